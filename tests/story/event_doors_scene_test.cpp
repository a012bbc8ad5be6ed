// On the real game scene, on each event's day, nobody is stuck on the event field: in the
// morning and at midday every door of the event map has the host ask whether the player leaves
// (and skipping leads home), and in the evening gathering every door leads home to bed or, for
// a closed shop, says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/gui.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "support/baca_sampai.hpp"
#include "support/game_scene_shot.hpp"
#include "world/game_map.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/shop_door.hpp"

using namespace padaro;

namespace {

class EventDoorsSceneTest : public padaro_test::BacaSampai<padaro_test::GameSceneShot> {
 protected:
  SceneRouter& router() { return *SceneRouter::instance; }
  std::string peta() { return router().current_map()->scene_path(); }
  // Puts the player on the event map; its doors, in the map's order.
  size_t ke_lapangan(const EventKampung& e) {
    EXPECT_TRUE(router().load_map(EventKampung::map_untuk(e.map_asli), "TitikKembali"));
    step(5);
    EXPECT_EQ(peta(), e.map_event);
    return router().current_map()->find_descendants<MapDoor>().size();
  }
  MapDoor* pintu(size_t i) { return router().current_map()->find_descendants<MapDoor>().at(i); }
};

TEST_F(EventDoorsSceneTest, EveryDoorOfEachEventMapSpeaksOrLeadsHome) {
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(cal, nullptr);
  ASSERT_EQ(EventKampung::semua().size(), 3u);
  for (const EventKampung& e : EventKampung::semua()) {
    SCOPED_TRACE(e.id);
    cal->season = static_cast<Season>(e.musim);
    cal->day = e.hari;
    for (Phase fase : {Phase::PAGI, Phase::SIANG}) {
      cal->set_phase(fase);
      const size_t n = ke_lapangan(e);
      ASSERT_GT(n, 0u);
      for (size_t i = 0; i < n; ++i) {
        pintu(i)->interact(*router().player());
        step(3);
        EXPECT_TRUE(DialogueBox::is_active()) << "door " << i;
        EXPECT_TRUE(sampai([] { return !EventDirector::berjalan && !DialogueBox::is_active(); }, "2. Eh, ikut deh!"));
        EXPECT_EQ(peta(), e.map_event);
      }
    }
    // Skipping at the confirmation leads home.
    ke_lapangan(e);
    pintu(0)->interact(*router().player());
    EXPECT_TRUE(sampai([&] { return peta() == EventDirector::MAP_KAMAR && !EventDirector::berjalan; }, "1. Ya, aku nggak ikut"));
    GameFlags::flags.erase(e.kunci_selesai());
    GameFlags::flags.erase(EventKampung::FLAG_WAJIB_TIDUR);

    // The evening gathering: every door leads home.
    cal->set_phase(Phase::MALAM);
    for (size_t i = 0;; ++i) {
      GameFlags::set_flag(EventKampung::FLAG_PASCA, e.id);
      GameFlags::flags.erase(EventKampung::FLAG_WAJIB_TIDUR);
      if (i >= ke_lapangan(e)) break;
      // A closed shop says so; every other door leads home to bed.
      const bool toko_tutup = dynamic_cast<ShopDoor*>(pintu(i)) && !static_cast<ShopDoor*>(pintu(i))->sedang_buka();
      pintu(i)->interact(*router().player());
      if (toko_tutup) {
        step(3);
        EXPECT_TRUE(DialogueBox::is_active()) << "door " << i;
        EXPECT_TRUE(sampai([] { return !DialogueBox::is_active(); }));
        continue;
      }
      EXPECT_TRUE(sampai([&] { return peta() == EventDirector::MAP_KAMAR && !EventDirector::berjalan; })) << "door " << i;
      EXPECT_TRUE(EventKampung::wajib_tidur());
    }
    GameFlags::flags.erase(EventKampung::FLAG_PASCA);
  }
}

}  // namespace
