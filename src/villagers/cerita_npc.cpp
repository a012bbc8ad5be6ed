/*
 * Builds a villager's story from the scenes the director has loaded, judged afresh on each call.
 * _urutan picks, sorts and thins the scenes; daftar gives each one a status, hitung counts over
 * that list, and petunjuk walks the same order to the first scene not yet done. Without a director
 * the order is empty, so the count is 0 of 0 and the hint is blank.
 */
#include "villagers/cerita_npc.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "story/special_scene.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {


}  // namespace

std::string CeritaNpc::npc_dari_adegan(std::string_view id_adegan) {
  for (const auto& entry : NpcData::DATA()) {
    // The "_" keeps an id from claiming a longer word: bu_yani takes bu_yani_2 but not
    // bu_yanita_1.
    const std::string npc = entry.first.as_string() + "_";
    if (id_adegan.starts_with(npc)) return entry.first.as_string();
  }
  // Without a "_" find gives npos and the whole id is the part. For yani_2 it is yani, which
  // AWALAN turns into bu_yani.
  const std::string_view awalan = id_adegan.substr(0, id_adegan.find('_'));
  for (const auto& [pendek, npc] : AWALAN) {
    if (awalan == pendek) return std::string(npc);
  }
  return std::string(awalan);
}

std::vector<const SpecialScene*> CeritaNpc::_urutan(std::string_view npc_id) {
  std::vector<const SpecialScene*> out;
  const SceneDirector* director = SceneDirector::instance.get();
  if (!director) return out;
  for (const SpecialScene& s : director->scenes) {
    if (!s.id.empty() && npc_dari_adegan(s.id) == npc_id) out.push_back(&s);
  }
  // Ids compare as text, so yani_10 comes before yani_2.
  std::stable_sort(out.begin(), out.end(), [](const SpecialScene* a, const SpecialScene* b) { return a->id < b->id; });
  // Alternative versions of one story step share a once key: the first in id order stands.
  std::vector<std::string> kunci;
  // The keys are captured by reference because the algorithm may copy the predicate.
  std::erase_if(out, [&kunci](const SpecialScene* s) {
    if (std::find(kunci.begin(), kunci.end(), s->kunci()) != kunci.end()) return true;
    kunci.push_back(s->kunci());
    return false;
  });
  return out;
}

CeritaNpc::Status CeritaNpc::status_adegan(const SpecialScene& scene) {
  if (GameFlags::has(scene.kunci()) || GameFlags::has(scene.id)) return Status::SELESAI;
  return scene.syarat_cerita_terpenuhi() ? Status::SIAP : Status::BELUM;
}

std::vector<CeritaNpc::Entri> CeritaNpc::daftar(std::string_view npc_id) {
  std::vector<Entri> out;
  for (const SpecialScene* s : _urutan(npc_id)) out.push_back({s->id, status_adegan(*s)});
  return out;
}

std::pair<int, int> CeritaNpc::hitung(std::string_view npc_id) {
  const std::vector<Entri> entri = daftar(npc_id);
  const auto selesai = std::count_if(entri.begin(), entri.end(), [](const Entri& e) { return e.status == Status::SELESAI; });
  return {static_cast<int>(selesai), static_cast<int>(entri.size())};
}

std::string CeritaNpc::_syarat_kurang(const SpecialScene& s) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!s.relasi_npc.empty() && (Relationship::level(s.relasi_npc) < s.relasi_level_min ||
                                Relationship::get_poin(s.relasi_npc) < s.relasi_poin_min)) {
    return tr("butuh hubungan lebih dekat");
  }
  if (!s.butuh_flag.empty() && !GameFlags::has(s.butuh_flag)) {
    return tr("selesaikan cerita sebelumnya dulu");
  }
  // The flag is known to be set here. If it was set on day 5 and jeda_hari is 3, this reason holds
  // through day 7 and ends on day 8.
  if (s.jeda_hari > 0 && !s.butuh_flag.empty() && cal &&
      cal->get_total_day() < SpecialScene::hari_flag(s.butuh_flag) + s.jeda_hari) {
    return tr("tunggu beberapa hari setelah cerita sebelumnya");
  }
  if (s.hari_min > 0 && cal && cal->get_total_day() < s.hari_min) {
    return tr("belum waktunya, tunggu beberapa hari lagi");
  }
  if (s.reputasi_min > 0 && PadaroState::reputasi < s.reputasi_min) {
    return tr("butuh reputasi warung lebih tinggi");
  }
  // Reached when the scene is not ready for a reason the checks above do not name.
  return tr("syarat belum terpenuhi");
}

CeritaNpc::Petunjuk CeritaNpc::petunjuk(std::string_view npc_id) {
  for (const SpecialScene* s : _urutan(npc_id)) {
    switch (status_adegan(*s)) {
      case Status::SELESAI:
        // Moves the for loop on to the next scene, not the switch.
        continue;
      case Status::SIAP:
        return {true, trf("Cerita berikutnya siap: %s", s->teks_info_singkat())};
      case Status::BELUM:
        return {false, trf("Cerita berikutnya: %s", _syarat_kurang(*s))};
    }
  }
  return {};
}

}  // namespace padaro
