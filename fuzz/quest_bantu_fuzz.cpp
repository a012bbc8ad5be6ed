// Arbitrary bytes as the help jobs' table: the reader must never crash, keeps only jobs that
// can be asked and finished, with pay and settings in range, and what the quest board does with
// a job (offering it, its title, the pay for its stars, the thanks) works on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "akar_data.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/scene_tree.hpp"
#include "quests/quest_bantu.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"
#include "masukan.hpp"

using namespace padaro;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The villagers and the maps they stand on, so a job's villager can be found in the village.
  static const padaro_fuzz::AkarData akar({"assets/data/npc", "scenes/maps"});
  // Never destroyed: at exit the engine's own tables go first.
  static eng::SceneTree& tree = *new eng::SceneTree;
  static GameCalendar* cal = GameCalendar::pastikan(tree);
  akar.tulis(std::string(QuestBantu::PATH) + ".json", std::span(data, size));
  QuestBantu::muat_ulang();
  GameFlags::reset();
  Relationship::reset();

  const std::vector<PekerjaanBantu>& daftar = QuestBantu::DAFTAR();
  for (const PekerjaanBantu& p : daftar) {
    if (p.id.empty() || p.npc.empty() || p.ronde.empty()) __builtin_trap();
    for (int64_t u : p.upah) {
      if (u < 0 || u > 100'000'000) __builtin_trap();
    }
    if (p.mode < 0 || p.mode > 2 || !(p.waktu >= 0.0 && p.waktu <= 600.0)) __builtin_trap();
    if (QuestBantu::cari(p.id) == nullptr) __builtin_trap();
    Relationship::kenalan(p.npc);
  }
  // Helped long ago, this week, and never.
  if (!daftar.empty()) GameFlags::set_flag(QuestBantu::kunci_minggu(daftar.front().npc), int64_t{-5});
  if (daftar.size() > 1) GameFlags::set_flag(QuestBantu::kunci_minggu(daftar[1].npc), int64_t{9});
  for (Phase fase : {Phase::PAGI, Phase::SIANG, Phase::MALAM}) {
    cal->pasang_tanggal({10, Season::PANAS, 1, fase, 3});
    for (const std::string& id : QuestBantu::calon({})) {
      if (!QuestBantu::ada(id) || !QuestBantu::hadir(id)) __builtin_trap();
    }
  }
  for (const PekerjaanBantu& p : daftar) {
    (void)QuestBantu::judul(p.id);
    (void)QuestBantu::minta(p.id);
    (void)QuestBantu::nama_npc(p.id);
    const eng::Dictionary offer = QuestBantu::buat(p.id);
    if (offer.get_string("bantu") != p.id || offer.get_string("judul").empty()) __builtin_trap();
    for (int bintang = -1; bintang <= 4; ++bintang) {
      const int64_t upah = QuestBantu::upah_bintang(p.id, bintang);
      if (upah < 0) __builtin_trap();
      (void)QuestBantu::teks_sukses(p.id, bintang, upah);
    }
  }
  (void)QuestBantu::judul("tidak_ada");
  (void)QuestBantu::teks_sukses("tidak_ada", 2, 0);
  return 0;
}
