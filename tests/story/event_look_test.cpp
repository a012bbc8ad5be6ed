// The first village event as the player sees it on the real game scene: the host marked on the
// field, the crowd lined up for the contest, the prize, the evening gathering and the room at
// night after the way home. With PADARO_SHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/gui.hpp"
#include "hud/tanda_seru.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "support/baca_sampai.hpp"
#include "support/game_scene_shot.hpp"
#include "support/kontes_kalah.hpp"
#include "villagers/npc.hpp"
#include "world/game_map.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

class EventLookTest : public padaro_test::BacaSampai<padaro_test::GameSceneShot> {
 protected:
  bool tampil(const std::string& awal) {
    for (const std::string& s : screen_texts()) {
      if (s.starts_with(awal)) return true;
    }
    return false;
  }
};

TEST_F(EventLookTest, KampungMeriahFromTheFieldToBed) {
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(cal, nullptr);
  cal->season = Season::PANAS;
  cal->day = 17;
  cal->set_phase(Phase::PAGI);
  SceneRouter& router = *SceneRouter::instance;
  ASSERT_TRUE(router.load_map(EventKampung::map_untuk("scenes/maps/lapangan"), "TitikKembali"));
  run_seconds(1.0);
  ASSERT_EQ(router.current_map()->scene_path(), "scenes/maps/lapangan_meriah");
  NPC* damar = nullptr;
  for (NPC* n : router.current_map()->find_descendants<NPC>()) {
    if (n->npc_id == "pak_damar") damar = n;
  }
  ASSERT_NE(damar, nullptr);
  EXPECT_TRUE(TandaSeru::ada(damar));
  foto("acara_01_lapangan");

  EventDirector* d = EventDirector::instance.get();
  ASSERT_NE(d, nullptr);
  // The contests are watched, not played: each opens and is lost.
  root()->make_child<padaro_test::KontesKalah>();
  auto hasil = jalan(*d, d->mulai());
  ASSERT_TRUE(sampai([&] { return tampil("Lomba pertama"); }));
  run_seconds(1.5);  // the line typed out
  foto("acara_02_barisan");
  ASSERT_TRUE(sampai([&] { return tampil("Balap karung ronde 3/3"); }));
  run_seconds(1.5);  // the line typed out
  foto("acara_03_ronde");
  ASSERT_TRUE(sampai([&] { return tampil("Hadiah:"); }));
  run_seconds(1.5);  // the line typed out
  foto("acara_04_hadiah");
  EXPECT_EQ(PadaroState::total_kas() >= 12500, true);
  ASSERT_TRUE(sampai([&] { return hasil->has_value(); }));
  run_seconds(1.0);
  EXPECT_EQ(cal->phase, Phase::MALAM);
  foto("acara_05_malam");

  auto pulang = jalan(*d, d->pulang());
  ASSERT_TRUE(sampai([&] { return pulang->has_value(); }));
  run_seconds(1.0);
  EXPECT_EQ(router.current_map()->scene_path(), EventDirector::MAP_KAMAR);
  EXPECT_TRUE(EventKampung::wajib_tidur());
  foto("acara_06_kamar");
}

}  // namespace
