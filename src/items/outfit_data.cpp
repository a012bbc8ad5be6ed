/*
 * Answers questions about outfits from one constant table, looked up by id through get. An unknown
 * id gives a neutral answer (empty text, price 0, not owned) instead of an error. Ownership of the
 * standard outfits is not in the table but in GameFlags, under the key from flag_beli;
 * beli_standar sets that flag once the payment has gone through. Asset paths are not stored either
 * but derived from the id, so an id, its folder and its flag belong together.
 */
#include "items/outfit_data.hpp"

#include "core/game_flags.hpp"
#include "engine/resources.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "engine/text_format.hpp"

namespace padaro {

const std::vector<OutfitData::Outfit>& OutfitData::DAFTAR() {
  // Built on the first call and never changed afterwards, so the pointers get returns stay valid
  // for the rest of the run. Row order is what the player sees in the lists.
  static const std::vector<Outfit> daftar = {
      {"cowo_biasa", "cowok", Jenis::BAWAAN, "Pakaian Harian", 0, ""},
      {"cowo_special", "cowok", Jenis::SPESIAL, "Batik Padaro", 0, ""},
      {"cewe_biasa", "cewek", Jenis::BAWAAN, "Pakaian Harian", 0, ""},
      {"cewe_special", "cewek", Jenis::SPESIAL, "Batik Padaro", 0, ""},
      {"cewe_outfit1", "cewek", Jenis::STANDAR, "Celemek Hijau", 100000,
       "Celemek hijau segar dengan saku besar. Pas buat jaga padaro seharian."},
      {"cewe_outfit2", "cewek", Jenis::STANDAR, "Celemek Cokelat", 150000,
       "Celemek cokelat kalem yang gagah. Gaya klasik juragan padaro."},
      {"cewe_premium1", "cewek", Jenis::SPESIAL, "Gaun Pelayan Klasik", 0,
       "Gaun pelayan ala kafe klasik dengan pita merah dan celemek renda."},
      {"cewe_premium2", "cewek", Jenis::SPESIAL, "Cardigan Lavender", 0,
       "Cardigan lavender manis dengan rok biru lembut dan sepatu senada."},
      {"cewe_premium3", "cewek", Jenis::SPESIAL, "Overall Bunga", 0,
       "Overall denim berbunga yang ceria dan nyaman dipakai bergerak."},
      {"cowo_outfit1", "cowok", Jenis::STANDAR, "Celemek Hijau", 100000,
       "Celemek hijau lengkap dengan buku catatan pesanan dan lap di saku."},
      {"cowo_outfit2", "cowok", Jenis::STANDAR, "Celemek Cokelat", 150000,
       "Celemek cokelat tebal yang awet. Tampil rapi di balik etalase."},
      {"cowo_premium1", "cowok", Jenis::SPESIAL, "Jaket Petualang", 0,
       "Jaket biru dengan tas selempang dan celana kargo. Siap jalan ke mana saja."},
      {"cowo_premium2", "cowok", Jenis::SPESIAL, "Setelan Butler", 0,
       "Setelan hitam elegan dengan celemek emas. Layanan kelas atas."},
      {"cowo_premium3", "cowok", Jenis::SPESIAL, "Kemeja Putih Santai", 0,
       "Kemeja putih bersih dengan celana krem. Santai tapi tetap rapi."},
  };
  return daftar;
}

const OutfitData::Outfit* OutfitData::get(std::string_view id) {
  for (const Outfit& o : DAFTAR()) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

std::string OutfitData::bawaan(std::string_view gender) {
  return gender == "cowok" ? "cowo_biasa" : "cewe_biasa";
}

std::string OutfitData::nama_gender(PlayerProfile::Gender g) {
  return g == PlayerProfile::Gender::COWOK ? "cowok" : "cewek";
}

std::vector<std::string> OutfitData::untuk_gender(PlayerProfile::Gender g) {
  const std::string nama = nama_gender(g);
  std::vector<std::string> out;
  for (const Outfit& o : DAFTAR()) {
    if (o.gender == nama) out.emplace_back(o.id);
  }
  return out;
}

OutfitData::Jenis OutfitData::jenis(std::string_view id) {
  const Outfit* o = get(id);
  // BAWAAN as the fallback also makes beli_standar refuse an unknown id, as it sells STANDAR only.
  return o ? o->jenis : Jenis::BAWAAN;
}

std::string OutfitData::flag_beli(std::string_view id) {
  // "cewe_outfit1" gives "outfit_beli_cewe_outfit1". With another prefix, flags set under this one
  // would no longer be found and bought outfits would be locked again.
  return "outfit_beli_" + std::string(id);
}

bool OutfitData::terbuka(std::string_view id) {
  const Outfit* o = get(id);
  if (!o) return false;
  if (o->jenis == Jenis::STANDAR) return GameFlags::has(flag_beli(id));
  return true;
}

std::string OutfitData::nama(std::string_view id) {
  const Outfit* o = get(id);
  return o ? std::string(o->nama) : std::string();
}

int64_t OutfitData::harga(std::string_view id) {
  const Outfit* o = get(id);
  return o ? o->harga : 0;
}

bool OutfitData::diskon_aktif() { return GameFlags::has(DISKON_FLAG); }

int64_t OutfitData::harga_bayar(std::string_view id) {
  const int64_t h = harga(id);
  // Multiplied before dividing to stay in whole numbers: 150000 * 90 / 100 = 135000. A remainder
  // is rounded down.
  if (jenis(id) == Jenis::STANDAR && diskon_aktif()) return h * (100 - DISKON_PERSEN) / 100;
  return h;
}

std::string OutfitData::deskripsi(std::string_view id) {
  const Outfit* o = get(id);
  return o ? std::string(o->deskripsi) : std::string();
}

std::vector<std::string> OutfitData::dijual(PlayerProfile::Gender g) {
  const std::vector<std::string> semua = untuk_gender(g);
  std::vector<std::string> out;
  // One pass per kind, since the table has a special outfit ahead of the standard ones. For
  // "cewek" this gives cewe_outfit1, cewe_outfit2, cewe_special, then the three premium ones;
  // BAWAAN is in neither pass and is left out.
  for (Jenis j : {Jenis::STANDAR, Jenis::SPESIAL}) {
    for (const std::string& id : semua) {
      if (jenis(id) == j) out.push_back(id);
    }
  }
  return out;
}

bool OutfitData::beli_standar(std::string_view id, std::string_view metode) {
  // An outfit already owned is refused here, before any money moves, so it can't be paid for
  // twice.
  if (jenis(id) != Jenis::STANDAR || terbuka(id)) return false;
  PadaroState::siapkan_kas();
  // Worked out once, so the amount paid and the amount booked are the same even with a discount.
  const int64_t bayar = harga_bayar(id);
  // Payment comes before the booking and the flag: when it is refused, the report shows no expense
  // and the outfit stays locked.
  if (!PadaroState::bayar(bayar, metode, "Beli outfit %s di Butik", {nama(id)})) return false;
  DailyReport::catat_keluar("barang", bayar);
  GameFlags::set_flag(flag_beli(id), true);
  return true;
}

namespace {

// The default outfits use the plain character folder.
std::string folder(const OutfitData::Outfit& o) {
  std::string f = "karakter_" + std::string(o.id);
  // "cowo_biasa" becomes "karakter_cowo", while "cowo_outfit1" keeps its whole id as
  // "karakter_cowo_outfit1".
  if (o.jenis == OutfitData::Jenis::BAWAAN && f.ends_with("_biasa")) {
    f.resize(f.size() - std::string_view("_biasa").size());
  }
  return "assets/characters/" + f;
}

}  // namespace

std::string OutfitData::frames_path(std::string_view id) {
  const Outfit* o = get(id);
  if (!o) return {};
  const std::string f = folder(*o);
  // The folder's last part, slash included, is repeated as the file name:
  // "assets/characters/karakter_cowo/karakter_cowo_frames". Unlike preview, this does not check
  // that the path exists.
  return f + f.substr(f.rfind('/')) + "_frames";
}

std::string OutfitData::preview(std::string_view id) {
  const Outfit* o = get(id);
  if (!o) return {};
  std::string path = folder(*o) + "/idle_down";
  return eng::Resources::exists(path) ? path : std::string();
}

}  // namespace padaro
