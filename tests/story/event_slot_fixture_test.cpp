// The slot the village-event script continues from (tests/fixtures/scripts/acara_kampung.txt):
// the first event day, Kampung Meriah on day 17 of the hot season, in the morning, the player
// on the field just below Pak Damar, having met everyone there. PADARO_UPDATE_GOLDEN=1 writes it anew; otherwise the
// committed slot is checked and loaded.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "save/save_game.hpp"
#include "story/event_kampung.hpp"
#include "support/slot_fixture.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

constexpr const char* FILE_SLOT = "acara_awal.dat";
constexpr const char* MAP = "scenes/maps/lapangan";
const eng::Vector2 POS{1296, 1104};

class EventSlotFixture : public padaro_test::TestGame {};

TEST_F(EventSlotFixture, TheScriptsSlotStandsOnTheFieldOnTheFirstEventDay) {
  padaro_test::reset_all_services();
  GameCalendar* cal = GameCalendar::pastikan(tree());
  if (padaro_test::tulis_slot_baru()) {
    padaro_test::mulai_slot_baru();
    // Everyone on the field has been met, so talking goes straight to the event.
    for (const char* id : {"pak_damar", "jamal", "dani", "rani", "bu_yani", "pak_yanto", "ustad_saipul", "mei", "tirto",
                           "laras", "joko"}) {
      Relationship::kenalan(id);
    }
    cal->season = Season::PANAS;
    cal->day = 17;
    cal->set_phase(Phase::PAGI);
    padaro_test::simpan_slot_fixture(FILE_SLOT, MAP, POS, 6);
    GTEST_SKIP() << "wrote the script's slot";
  }
  ASSERT_TRUE(padaro_test::muat_slot_fixture(FILE_SLOT));
  EXPECT_EQ(SaveGame::pending_map, MAP);
  EXPECT_EQ(SaveGame::pending_pos, POS);
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(cal->phase, Phase::PAGI);
  const EventKampung* e = EventKampung::berlangsung();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->id, "kampung_meriah");
  EXPECT_EQ(EventKampung::map_untuk(MAP), e->map_event);
  EXPECT_TRUE(Relationship::sudah_kenal("pak_damar"));
  EXPECT_TRUE(Relationship::sudah_kenal("rani"));
}

}  // namespace
