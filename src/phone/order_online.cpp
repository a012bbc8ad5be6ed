/*
 * Keeps the phone shops' deliveries and hands the goods to the stall. Two shared stores drive it:
 * the pending queue, and the day of each shop's latest direct order, which decides whether
 * delivery is free. tambah bypasses the queue and supplies goods at once, while kirim_jatuh_tempo
 * empties the queue of what is due and sends one message per shop. Days come from the game
 * calendar, and both stores go through to_dict and from_dict when saving and loading.
 */
#include "phone/order_online.hpp"

#include <algorithm>
#include <limits>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "phone/sms_inbox.hpp"
#include "shops/perabot_list.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

int64_t hari_ini() { return GameCalendar::instance ? GameCalendar::instance->get_total_day() : 0; }

// An unknown shop id gives false, so its goods are handled as stock.
bool toko_perabot(std::string_view id) {
  const OrderOnline::Toko* t = OrderOnline::toko(id);
  return t && t->jenis == "perabot";
}

std::string nama_toko(std::string_view id) {
  const OrderOnline::Toko* t = OrderOnline::toko(id);
  return std::string(t ? t->nama : id);
}

// The goods of one order or delivery reach the stall: furniture as owned tools, the rest as stock.
void terapkan(std::string_view toko, const std::string& id, int64_t n) {
  if (n < 1) return;
  if (toko_perabot(toko)) {
    // Compares before adding, because signed overflow is undefined. Owning max - 1 and receiving 5
    // stores max instead of wrapping.
    const int64_t ada = PadaroState::jumlah_alat(id);
    PadaroState::peralatan[id] = ada > std::numeric_limits<int64_t>::max() - n ? std::numeric_limits<int64_t>::max() : ada + n;
  } else {
    VendorPanel::terapkan_barang(id, n);
  }
}

}  // namespace

// The ids are saved as text in the queue and the fee days, so renaming one would leave older saves
// pointing at an unknown shop.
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

// The pointer refers into TOKO, so callers don't own it; an unknown id gives nullptr.
const OrderOnline::Toko* OrderOnline::toko(std::string_view id) {
  for (const Toko& t : TOKO) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Free if the shop already had an order today, or has a delivery queued for tomorrow: on day 12,
// an entry with kirim 13 is enough. It only quotes and records nothing.
int64_t OrderOnline::ongkir_untuk(std::string_view toko) {
  const int64_t hari = hari_ini();
  if (auto it = ongkir_hari.find(std::string(toko)); it != ongkir_hari.end() && it->second == hari) return 0;
  for (const Kiriman& k : pending) {
    if (k.toko == toko && k.kirim == hari + 1) return 0;
  }
  return ONGKIR;
}

// Marks the day, so the fee must be asked for before this call; afterwards ongkir_untuk returns 0
// until the day changes. An n below 1 leaves the day unmarked.
void OrderOnline::tambah(std::string_view toko_id, const std::string& id, int64_t n) {
  if (n < 1) return;
  ongkir_hari[std::string(toko_id)] = hari_ini();
  terapkan(toko_id, id, n);
}

// Overdue entries count as due too. They leave pending before their goods are applied, so a second
// call on the same day does not deliver them again.
void OrderOnline::kirim_jatuh_tempo() {
  const int64_t hari = hari_ini();
  // Walking backwards and putting each entry in front keeps every shop's group in queue order.
  std::vector<std::pair<std::string, std::vector<Kiriman>>> grup;
  // The test comes before the decrement, so the unsigned index stops cleanly at 0 and an empty
  // queue is skipped. Erasing at i shifts only entries already visited.
  for (size_t i = pending.size(); i-- > 0;) {
    if (pending[i].kirim > hari) continue;
    Kiriman k = std::move(pending[i]);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    auto it = std::find_if(grup.begin(), grup.end(), [&](const auto& g) { return g.first == k.toko; });
    // A queue of A1, B1, A2 gives group A with A1, A2, then group B with B1: shops rank by their
    // last due entry.
    if (it == grup.end()) it = grup.insert(grup.end(), {k.toko, {}});
    it->second.insert(it->second.begin(), std::move(k));
  }
  for (const auto& [toko_id, isi] : grup) {
    // Each line a value of its own, so the goods read in the language shown.
    std::vector<eng::Variant> baris;
    for (const Kiriman& k : isi) {
      terapkan(toko_id, k.id, k.n);
      baris.emplace_back(SmsInbox::teks_isi("%d× %s", eng::Array{k.n, nama_barang(toko_id, k.id)}));
    }
    // Checked after the goods are applied, so without an inbox the delivery still arrives, only
    // unannounced.
    if (!SmsInbox::instance) continue;
    const std::string ke = toko_perabot(toko_id) ? "perabot warungmu" : "stok warung";
    SmsInbox::instance->send(nama_toko(toko_id),
                             "Pesanan onlinemu sudah sampai! %s. Sudah masuk %s. Terima kasih sudah belanja, {panggilan}!",
                             {}, eng::Dictionary{{"sistem", true}}, eng::Array{SmsInbox::daftar(baris, ", "), ke});
  }
}

std::string OrderOnline::nama_barang(std::string_view toko_id, std::string_view id) {
  if (toko_perabot(toko_id)) {
    const PerabotList daftar = PerabotList::muat();
    // Returned as a copy, since the list is local to this block. An id not found serves as its own
    // name.
    if (const PerabotItem* p = daftar.cari(id)) return p->nama;
    return std::string(id);
  }
  return NasiBungkus::nama_isian(id);
}

std::vector<std::string> OrderOnline::ringkasan() {
  std::vector<std::string> out;
  for (const Kiriman& k : pending) {
    out.push_back(trf("%s: %d× %s (tiba hari ke-%d)", nama_toko(k.toko), k.n,
                               nama_barang(k.toko, k.id), k.kirim));
  }
  return out;
}

// Sums over all shops, whatever the delivery day.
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

// Resets first, so loading replaces the current state rather than adding to it. Bad entries are
// skipped one by one and the rest still load.
void OrderOnline::from_dict(const eng::Dictionary& d) {
  reset();
  ongkir_hari = simpanan::peta_angka(d.get("ongkir_hari"), simpanan::Jenis::HARI, "ongkir harian");
  const eng::Array* a = simpanan::array_di(d, "pending");
  if (!a) return;
  for (const eng::Variant& e : *a) {
    const eng::Dictionary* k = e.dictionary_ptr();
    if (!k || !k->has("toko") || !k->has("id")) continue;
    const eng::Variant toko = k->get("toko");
    const eng::Variant id = k->get("id");
    if (!toko.is_string() || !id.is_string()) continue;
    // An entry without n counts as one item; a count that reads below 1 drops the entry.
    const int64_t n = k->has("n") ? simpanan::angka_di(*k, "n", simpanan::Jenis::JUMLAH) : 1;
    if (n < 1) continue;
    // Tested before each push, so the queue never grows past the limit; the first valid entry
    // beyond it is reported and ends the loop.
    if (pending.size() == simpanan::JENIS_MAKS) {
      simpanan::lapor_dibuang("pesanan online", a->size(), pending.size());
      break;
    }
    pending.push_back({toko.as_string(), id.as_string(), n, simpanan::angka_di(*k, "kirim", simpanan::Jenis::HARI)});
  }
}

}  // namespace padaro
