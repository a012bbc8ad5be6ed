#include "villagers/relationship.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"
#include "core/game_flags.hpp"
#include "stall/daily_report.hpp"

namespace padaro {

namespace {

template <class Map>
eng::Dictionary angka_ke_dict(const Map& m) {
  eng::Dictionary d;
  for (const auto& [k, v] : m) d.set(k, v);
  return d;
}

template <class Map>
void dict_ke_angka(const eng::Variant& v, Map& out) {
  for (auto& [k, n] : simpanan::peta_angka(v)) out.emplace(k, n);
}

}  // namespace

void Relationship::reset() {
  poin.clear();
  hari_ngobrol.clear();
  hari_hadiah.clear();
  selera_terungkap.clear();
}

eng::Dictionary Relationship::to_dict() {
  eng::Dictionary terungkap;
  for (const auto& [id, selera] : selera_terungkap) terungkap.set(id, simpanan::dict_teks(selera));
  return eng::Dictionary{{"poin", angka_ke_dict(poin)},
                         {"ngobrol", angka_ke_dict(hari_ngobrol)},
                         {"hadiah", angka_ke_dict(hari_hadiah)},
                         {"terungkap", std::move(terungkap)}};
}

void Relationship::from_dict(const eng::Dictionary& d) {
  reset();
  dict_ke_angka(d.get("poin"), poin);
  for (auto& [id, n] : poin) n = std::clamp<int64_t>(n, 0, POIN_MAKS);
  dict_ke_angka(d.get("ngobrol"), hari_ngobrol);
  dict_ke_angka(d.get("hadiah"), hari_hadiah);
  if (const eng::Dictionary* t = simpanan::dict_di(d, "terungkap")) {
    for (const auto& [k, v] : *t) {
      if (!k.is_string()) continue;
      std::map<std::string, std::string> selera;
      for (auto& [item, rasa] : simpanan::peta_teks(v)) {
        if (rasa == "suka" || rasa == "tidak_suka") selera.emplace(item, rasa);
      }
      if (!selera.empty()) selera_terungkap.emplace(*k.string_ptr(), std::move(selera));
    }
  }
}

void Relationship::kenalan(std::string_view npc_id) {
  if (npc_id.empty()) return;
  GameFlags::set_flag("kenal_" + std::string(npc_id));
}

bool Relationship::sudah_kenal(std::string_view npc_id) {
  return GameFlags::has("kenal_" + std::string(npc_id)) || get_poin(npc_id) > 0;
}

int64_t Relationship::get_poin(std::string_view npc_id) {
  auto it = poin.find(npc_id);
  return it == poin.end() ? 0 : it->second;
}

int Relationship::level(std::string_view npc_id) {
  return static_cast<int>(std::min<int64_t>(get_poin(npc_id) / POIN_PER_LEVEL, LEVEL_MAKS));
}

void Relationship::tambah(std::string_view npc_id, int64_t n) {
  if (npc_id.empty()) return;
  const int64_t lama = get_poin(npc_id);
  const int64_t baru = std::clamp<int64_t>(simpanan::tambah_jenuh(lama, n), 0, POIN_MAKS);
  poin[std::string(npc_id)] = baru;
  DailyReport::catat_relasi(npc_id, baru - lama);
}

}  // namespace padaro
