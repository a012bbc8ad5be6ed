#include "items/outfit_data.hpp"

#include "core/game_flags.hpp"

namespace padaro {

const std::vector<OutfitData::Outfit>& OutfitData::DAFTAR() {
  static const std::vector<Outfit> daftar = {
      {"cowo_biasa", "cowok", Jenis::BAWAAN},     {"cowo_special", "cowok", Jenis::SPESIAL},
      {"cewe_biasa", "cewek", Jenis::BAWAAN},     {"cewe_special", "cewek", Jenis::SPESIAL},
      {"cewe_outfit1", "cewek", Jenis::STANDAR},  {"cewe_outfit2", "cewek", Jenis::STANDAR},
      {"cewe_premium1", "cewek", Jenis::SPESIAL}, {"cewe_premium2", "cewek", Jenis::SPESIAL},
      {"cewe_premium3", "cewek", Jenis::SPESIAL}, {"cowo_outfit1", "cowok", Jenis::STANDAR},
      {"cowo_outfit2", "cowok", Jenis::STANDAR},  {"cowo_premium1", "cowok", Jenis::SPESIAL},
      {"cowo_premium2", "cowok", Jenis::SPESIAL}, {"cowo_premium3", "cowok", Jenis::SPESIAL},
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
  return o ? o->jenis : Jenis::BAWAAN;
}

std::string OutfitData::flag_beli(std::string_view id) {
  return "outfit_beli_" + std::string(id);
}

bool OutfitData::terbuka(std::string_view id) {
  const Outfit* o = get(id);
  if (!o) return false;
  if (o->jenis == Jenis::STANDAR) return GameFlags::has(flag_beli(id));
  return true;
}

std::string OutfitData::frames_path(std::string_view id) {
  const Outfit* o = get(id);
  if (!o) return {};
  // The default outfits use the plain character folder.
  std::string folder = "karakter_" + std::string(id);
  if (o->jenis == Jenis::BAWAAN && folder.ends_with("_biasa")) {
    folder.resize(folder.size() - std::string_view("_biasa").size());
  }
  return "assets/characters/" + folder + "/" + folder + "_frames";
}

}  // namespace padaro
