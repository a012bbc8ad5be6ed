/*
 * Turns loosely typed save values into checked C++ ones and back. Readers look a field up, test
 * its type and then hold it to a range or an entry limit, so a bad field gives an empty result or
 * a default instead of stopping the load. The map readers count the usable entries they meet and
 * report the surplus through lapor_dibuang. The saturating helpers at the end serve sums and
 * products that could leave int64.
 */
#include "core/baca_simpanan.hpp"

#include <algorithm>
#include <limits>

#include "engine/log.hpp"
#include "engine/text_format.hpp"

namespace padaro::simpanan {

namespace {
constexpr int64_t MAKS = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
}  // namespace

const eng::Dictionary* dict_di(const eng::Dictionary& d, const eng::Variant& key) {
  const eng::Variant* v = d.find(key);
  return v ? v->dictionary_ptr() : nullptr;
}

const eng::Array* array_di(const eng::Dictionary& d, const eng::Variant& key) {
  const eng::Variant* v = d.find(key);
  return v ? v->array_ptr() : nullptr;
}

std::optional<int64_t> angka(const eng::Variant& v) {
  if (v.is_int()) return v.as_int();
  if (v.is_float()) {
    // as_int refuses NaN and values beyond int64 by handing back the default.
    constexpr int64_t TANDA = MIN;
    // MIN doubles as the refusal mark, so a float of exactly −2^63 is refused too, while an int of
    // that value has already been returned above.
    int64_t n = v.as_int(TANDA);
    if (n == TANDA) return std::nullopt;
    return n;
  }
  return std::nullopt;
}

Rentang rentang(Jenis j) {
  switch (j) {
    case Jenis::UANG: return {-UANG_MAKS, UANG_MAKS};
    case Jenis::JUMLAH: return {0, JUMLAH_MAKS};
    case Jenis::HARI: return {-HARI_MAKS, HARI_MAKS};
    case Jenis::POIN: return {-POIN_MAKS, POIN_MAKS};
  }
  // Reached only if j holds a value outside the enum; the empty range then clamps every number to
  // 0.
  return {0, 0};
}

std::optional<int64_t> angka(const eng::Variant& v, Jenis j) {
  const std::optional<int64_t> n = angka(v);
  if (!n) return std::nullopt;
  const Rentang r = rentang(j);
  // Out-of-range numbers are pulled to the nearest limit, not rejected: as JUMLAH, −5 becomes 0
  // and 2,000,000 becomes 1,000,000.
  return std::clamp(*n, r.min, r.max);
}

int64_t angka_di(const eng::Dictionary& d, const eng::Variant& key, Jenis j, int64_t def) {
  const eng::Variant* v = d.find(key);
  if (!v) return def;
  return angka(*v, j).value_or(def);
}

// Counts recursively, the container itself included: {"a": [1, 2]} is 1 for the dictionary, 1 for
// the key and 3 for the array, 5 in all.
size_t hitung_nilai(const eng::Variant& v) {
  size_t n = 1;
  if (const eng::Array* a = v.array_ptr()) {
    for (const eng::Variant& e : *a) n += hitung_nilai(e);
  } else if (const eng::Dictionary* d = v.dictionary_ptr()) {
    for (const auto& [k, e] : *d) n += hitung_nilai(k) + hitung_nilai(e);
  }
  return n;
}

void lapor_dibuang(std::string_view bagian, size_t ada, size_t dimuat) {
  // Both counts are unsigned, so dimuat must not exceed ada or the difference wraps round.
  eng::log::warn("SaveGame", eng::formatv("slot memuat %d %s, lebih dari yang bisa disimpan: %d dimuat, %d dibuang",
                                          int64_t(ada), std::string(bagian), int64_t(dimuat), int64_t(ada - dimuat)));
}

std::map<std::string, int64_t> peta_angka(const eng::Variant& v, Jenis j, std::string_view bagian) {
  // The other overload has already dropped bad entries, applied the limit and given any warning,
  // so only the clamping is left here.
  std::map<std::string, int64_t> out = peta_angka(v, bagian);
  const Rentang r = rentang(j);
  for (auto& [k, n] : out) n = std::clamp(n, r.min, r.max);
  return out;
}

std::map<std::string, int64_t> peta_angka(const eng::Variant& v, std::string_view bagian) {
  std::map<std::string, int64_t> out;
  const eng::Dictionary* d = v.dictionary_ptr();
  if (!d) return out;
  size_t ada = 0;
  for (const auto& [k, val] : *d) {
    const std::string* key = k.string_ptr();
    std::optional<int64_t> n = angka(val);
    if (!key || !n) continue;
    // ada keeps counting past the limit so that the warning can give the full number: of 2,003
    // usable entries, 2,000 are loaded and 3 reported as dropped. Entries of the wrong type were
    // skipped above and are not counted.
    if (++ada <= JENIS_MAKS) out[*key] = *n;
  }
  if (ada > JENIS_MAKS) lapor_dibuang(bagian, ada, JENIS_MAKS);
  return out;
}

eng::Dictionary dict_angka(const std::map<std::string, int64_t>& m) {
  eng::Dictionary d;
  for (const auto& [k, v] : m) d.set(k, v);
  return d;
}

std::map<std::string, std::string> peta_teks(const eng::Variant& v, std::string_view bagian, size_t maks) {
  std::map<std::string, std::string> out;
  const eng::Dictionary* d = v.dictionary_ptr();
  if (!d) return out;
  size_t ada = 0;
  for (const auto& [k, val] : *d) {
    const std::string* key = k.string_ptr();
    const std::string* s = val.string_ptr();
    if (!key || !s) continue;
    if (++ada <= maks) out[*key] = *s;
  }
  if (ada > maks) lapor_dibuang(bagian, ada, maks);
  return out;
}

eng::Dictionary dict_teks(const std::map<std::string, std::string>& m) {
  eng::Dictionary d;
  for (const auto& [k, v] : m) d.set(k, v);
  return d;
}

std::vector<std::string> daftar_teks(const eng::Variant& v) {
  std::vector<std::string> out;
  const eng::Array* a = v.array_ptr();
  if (!a) return out;
  out.reserve(a->size());
  for (const eng::Variant& e : *a) out.push_back(e.is_string() ? *e.string_ptr() : std::string());
  return out;
}

eng::Array array_teks(const std::vector<std::string>& v) {
  eng::Array a;
  for (const std::string& s : v) a.push_back(s);
  return a;
}

int64_t tambah_jenuh(int64_t a, int64_t b) {
  int64_t r = 0;
  // A sum overflows only when both terms have the same sign, so the sign of b alone tells which
  // end was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MAKS : MIN;
  return r;
}

int64_t kali_jenuh(int64_t a, int64_t b) {
  int64_t r = 0;
  // An overflowing product has no zero factor, so equal signs mean it ran past the top and unequal
  // ones past the bottom: MAKS × −2 gives MIN.
  if (__builtin_mul_overflow(a, b, &r)) return (a > 0) == (b > 0) ? MAKS : MIN;
  return r;
}

int64_t uang(int64_t rupiah) { return std::clamp(rupiah, -UANG_MAKS, UANG_MAKS); }

int64_t jumlah(int64_t n) { return std::min(n, JUMLAH_MAKS); }

}  // namespace padaro::simpanan
