#include "stall/review_warung.hpp"

#include "core/baca_simpanan.hpp"

namespace padaro {

eng::Dictionary ReviewWarung::to_dict() {
  eng::Array a;
  for (const Review& r : daftar) a.push_back(eng::Dictionary{{"bintang", r.bintang}, {"teks", r.teks}});
  return eng::Dictionary{{"daftar", std::move(a)}};
}

void ReviewWarung::from_dict(const eng::Dictionary& d) {
  reset();
  const eng::Array* a = simpanan::array_di(d, "daftar");
  if (!a) return;
  for (const eng::Variant& e : *a) {
    const eng::Dictionary* r = e.dictionary_ptr();
    if (!r) continue;
    std::optional<int64_t> bintang = simpanan::angka(r->get("bintang"));
    const eng::Variant* teks = r->find("teks");
    if (!bintang || !teks || !teks->is_string()) continue;
    daftar.push_back({*bintang, *teks->string_ptr()});
    if (daftar.size() >= MAKS) break;
  }
}

}  // namespace padaro
