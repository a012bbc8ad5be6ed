/*
 * Looks drink ingredients up in a constant table and moves amounts in and out of
 * PadaroState::stok, the map shared with the dishes. Additions go through tambah, which refuses
 * ids outside the table and keeps the result at 0 or more, while pakai_ml subtracts at most what
 * stok reports. A recipe becomes amounts in butuh, and bahan_resep, cukup and kurang build on that
 * one list, so the check before a drink and the shopping hint agree. Text helpers turn amounts
 * into litres or cubes. Migration rewrites the map directly and multiplies each count, so it must
 * run once per old save.
 */
#include "drinks/bahan_minuman.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/baca_simpanan.hpp"
#include "core/teks.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

const BahanMinuman::Item* BahanMinuman::_cari(std::string_view id) {
  for (const Item& it : ITEM) {
    if (it.id == id) return &it;
  }
  return nullptr;
}

bool BahanMinuman::adalah(std::string_view id) { return _cari(id) != nullptr; }

std::string BahanMinuman::nama(std::string_view id) {
  const Item* it = _cari(id);
  return std::string(it ? it->nama : id);
}

int64_t BahanMinuman::harga(std::string_view id) {
  const Item* it = _cari(id);
  return it ? it->harga : 0;
}

int64_t BahanMinuman::isi(std::string_view id) {
  const Item* it = _cari(id);
  return it ? it->isi : 0;
}

std::string BahanMinuman::satuan(std::string_view id) {
  const Item* it = _cari(id);
  return std::string(it ? it->satuan : "ml");
}

bool BahanMinuman::punya_stall() { return PadaroLevel2::aktif(); }

int64_t BahanMinuman::stok(std::string_view id) {
  // Lookup by find leaves the map unchanged, so asking about an unstocked id adds no entry. A
  // negative saved count reads as 0.
  auto it = PadaroState::stok.find(std::string(id));
  return it == PadaroState::stok.end() ? 0 : std::max<int64_t>(it->second, 0);
}

void BahanMinuman::tambah(std::string_view id, int64_t n) {
  if (!adalah(id)) return;
  // The subscript creates a missing entry at 0, which is why the id check has to come first.
  int64_t& stok = PadaroState::stok[std::string(id)];
  stok = std::max<int64_t>(simpanan::tambah_jenuh(stok, n), 0);
}

void BahanMinuman::tambah_gelas(std::string_view id, int64_t n) {
  tambah(id, simpanan::kali_jenuh(n, id == ES ? KUBUS_PER_GELAS_LAMA : ML_PER_GELAS_LAMA));
}

int64_t BahanMinuman::pakai_ml(std::string_view id, int64_t jumlah) {
  if (!adalah(id) || jumlah <= 0) return 0;
  // With 100 ml left, a request for 234 takes 100, returns 100 and leaves 0, so the caller must
  // use the returned amount and not the requested one.
  const int64_t ambil = std::min(jumlah, stok(id));
  if (ambil > 0) PadaroState::stok[std::string(id)] = stok(id) - ambil;
  return ambil;
}

void BahanMinuman::kembalikan(std::string_view id, int64_t jumlah) {
  if (jumlah > 0) tambah(id, jumlah);
}

std::string BahanMinuman::id_dari_kunci(std::string_view kunci) {
  for (const Item& it : ITEM) {
    if (it.kunci == kunci) return std::string(it.id);
  }
  return {};
}

BahanMinuman::Kebutuhan BahanMinuman::butuh(const Minuman& m) {
  Kebutuhan out;
  if (m.es > 0) out.emplace_back(std::string(ES), m.es);
  for (const auto& [kunci, bagian] : m.cair) {
    std::string id = id_dari_kunci(kunci);
    // Water's key maps to no id, so it is left out of the needs and can never make a drink short.
    if (id.empty()) continue;
    // 0.78 × 300 is 234 ml, not 235 from a fraction stored a hair above it.
    const auto ml = static_cast<int64_t>(std::ceil(bagian * ML_GELAS - 1e-9));
    out.emplace_back(std::move(id), ml);
  }
  return out;
}

std::vector<std::string> BahanMinuman::bahan_resep(const Minuman& m) {
  std::vector<std::string> out;
  for (auto& [id, n] : butuh(m)) out.push_back(id);
  return out;
}

bool BahanMinuman::cukup(const Minuman& m) {
  for (const auto& [id, n] : butuh(m)) {
    if (stok(id) < n) return false;
  }
  return true;
}

std::vector<std::string> BahanMinuman::kurang(const Minuman& m) {
  std::vector<std::string> out;
  for (const auto& [id, n] : butuh(m)) {
    if (stok(id) < n) out.push_back(nama(id));
  }
  return out;
}

bool BahanMinuman::rendah(std::string_view id) {
  // Ice counts as low at 5 cubes or fewer, a liquid at 300 ml or less.
  if (id == ES) return stok(id) <= KUBUS_PER_GELAS_LAMA + 1;
  return stok(id) <= static_cast<int64_t>(ML_GELAS);
}

namespace {
// Two decimals of a litre, worked in whole millilitres so 1005 ml is 1.01 and never 1.00.
std::string liter(int64_t ml, bool spasi) {
  // Rounds half up to hundredths of a litre: 1005 becomes 1010 / 10 = 101, printed as 1 and 01.
  // The sign is printed separately, so the division works on a positive number.
  const int64_t puluhan = (std::abs(ml) + 5) / 10;
  char buf[48];
  // A prefix test, so a regional locale such as id_ID gets the comma too.
  const bool koma = eng::TranslationServer::locale().rfind("id", 0) == 0;
  std::snprintf(buf, sizeof buf, "%s%lld%c%02lld%sL", ml < 0 ? "-" : "",
                static_cast<long long>(puluhan / 100), koma ? ',' : '.',
                static_cast<long long>(puluhan % 100), spasi ? " " : "");
  return buf;
}
}  // namespace

std::string BahanMinuman::teks_liter(int64_t ml) { return liter(ml, true); }

std::string BahanMinuman::teks_jumlah(std::string_view id, int64_t n) {
  if (id == ES) return eng::formatv("%d %s", n, tr("kubus"));
  return teks_liter(n);
}

std::string BahanMinuman::teks_pendek(std::string_view id, int64_t n) {
  if (id == ES) return std::to_string(n);
  return liter(n, false);
}

void BahanMinuman::migrasi_gelas_ke_ml() {
  for (std::string_view id : IDS) {
    auto it = PadaroState::stok.find(std::string(id));
    if (it == PadaroState::stok.end()) continue;
    // Nothing marks an entry as converted: 10 glasses of tea become 900 ml, and a second run would
    // make 81000.
    const int64_t kali = id == ES ? KUBUS_PER_GELAS_LAMA : ML_PER_GELAS_LAMA;
    int64_t ml = 0;
    // A tampered count must not overflow into a negative stock.
    if (__builtin_mul_overflow(it->second, kali, &ml)) {
      ml = it->second > 0 ? std::numeric_limits<int64_t>::max() : 0;
    }
    it->second = std::max<int64_t>(ml, 0);
  }
}

void BahanMinuman::beri_semua(int64_t n, bool pasang_stall) {
  // Adds to what is already there; the default 20 gives 80 cubes and 1800 ml of each liquid.
  for (std::string_view id : IDS) tambah_gelas(id, n);
  if (pasang_stall) PadaroState::peralatan[ALAT] = 1;
}

}  // namespace padaro
