#include "phone/order_online.hpp"

#include "core/baca_simpanan.hpp"

namespace padaro {

eng::Dictionary OrderOnline::to_dict() {
  eng::Array a;
  for (const Kiriman& k : pending) {
    a.push_back(eng::Dictionary{{"toko", k.toko}, {"id", k.id}, {"n", k.n}, {"kirim", k.kirim}});
  }
  return eng::Dictionary{{"pending", std::move(a)}, {"ongkir_hari", simpanan::dict_angka(ongkir_hari)}};
}

void OrderOnline::from_dict(const eng::Dictionary& d) {
  reset();
  ongkir_hari = simpanan::peta_angka(d.get("ongkir_hari"));
  const eng::Array* a = simpanan::array_di(d, "pending");
  if (!a) return;
  for (const eng::Variant& e : *a) {
    const eng::Dictionary* k = e.dictionary_ptr();
    if (!k || !k->has("toko") || !k->has("id")) continue;
    const eng::Variant toko = k->get("toko");
    const eng::Variant id = k->get("id");
    if (!toko.is_string() || !id.is_string()) continue;
    pending.push_back({toko.as_string(), id.as_string(), simpanan::angka(k->get("n")).value_or(1),
                       simpanan::angka(k->get("kirim")).value_or(0)});
  }
}

}  // namespace padaro
