#include "phone/order_online.hpp"

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
int64_t hari_ini() { return GameCalendar::instance ? GameCalendar::instance->get_total_day() : 1; }
}  // namespace

const std::vector<OrderOnline::Toko> OrderOnline::TOKO = {
      {"kang_cecep", "Kang Cecep", "Lapak Daging Kang Cecep", "vendor", {"ayam", "ikan", "empal_goreng"}},
      {"bu_lala",
       "Bu Lala",
       "Warung Sembako Bu Lala",
       "vendor",
       {"nasi", "telur", "bihun", "oreg", "kentang", "kangkung", "telur_balado", "perkedel", "tahu_goreng",
        "tempe_goreng", "terong_balado", "kerang_hijau", "udang_pedas", "sambal_merah", "sambal_hijau", "lalapan",
        "minyak", "mnm_teh", "mnm_kopi", "mnm_susu", "mnm_gula", "mnm_aren", "mnm_jeruk", "mnm_es"}},
      {"mei", "Mei", "Toko Perabotan Rumah Indah", "perabot", {}},
};

const OrderOnline::Toko* OrderOnline::toko(std::string_view id) {
  for (const Toko& t : TOKO) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

int64_t OrderOnline::ongkir_untuk(std::string_view toko) {
  const int64_t hari = hari_ini();
  if (auto it = ongkir_hari.find(std::string(toko)); it != ongkir_hari.end() && it->second == hari) return 0;
  for (const Kiriman& k : pending) {
    if (k.toko == toko && k.kirim == hari + 1) return 0;
  }
  return ONGKIR;
}

void OrderOnline::tambah(std::string_view toko_id, const std::string& id, int64_t n) {
  if (n < 1) return;
  ongkir_hari[std::string(toko_id)] = hari_ini();
  const Toko* t = toko(toko_id);
  if (t && t->jenis == "perabot") {
    PadaroState::peralatan[id] = PadaroState::jumlah_alat(id) + n;
  } else {
    VendorPanel::terapkan_barang(id, n);
  }
}

int64_t OrderOnline::jumlah_pending(std::string_view id) {
  int64_t n = 0;
  for (const Kiriman& k : pending) {
    if (k.id == id && k.n > 0) n += k.n;
  }
  return n;
}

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
