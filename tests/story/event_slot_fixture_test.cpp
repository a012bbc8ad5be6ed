// The slot the village-event script continues from (tests/fixtures/scripts/acara_kampung.txt):
// the first event day, Kampung Meriah on day 17 of the hot season, in the morning, the player
// on the field just below Pak Damar, having met everyone there. PADARO_UPDATE_GOLDEN=1 writes it anew; otherwise the
// committed slot is checked and loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/engine.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

constexpr const char* FILE_SLOT = "acara_awal.dat";
constexpr const char* MAP = "scenes/maps/lapangan";
const eng::Vector2 POS{1296, 1104};

std::vector<uint8_t> baca(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class EventSlotFixture : public padaro_test::TestGame {};

TEST_F(EventSlotFixture, TheScriptsSlotStandsOnTheFieldOnTheFirstEventDay) {
  const std::filesystem::path fixture =
      std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots" / FILE_SLOT;
  padaro_test::reset_all_services();
  GameCalendar* cal = GameCalendar::pastikan(tree());
  if (std::getenv("PADARO_UPDATE_GOLDEN")) {
    SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Siti");
    GameFlags::set_flag("intro_warisan");
    // Everyone on the field has been met, so talking goes straight to the event.
    for (const char* id : {"pak_damar", "jamal", "dani", "rani", "bu_yani", "pak_yanto", "ustad_saipul", "mei", "tirto",
                           "laras", "joko"}) {
      Relationship::kenalan(id);
    }
    PadaroState::siapkan_kas();
    cal->season = Season::PANAS;
    cal->day = 17;
    cal->set_phase(Phase::PAGI);
    SaveGame::slot = 1;
    ASSERT_TRUE(SaveGame::save());
    eng::Serializer ser;
    std::optional<eng::Variant> v = ser.decode(baca(eng::UserData::root() / SaveGame::path_slot(1)));
    ASSERT_TRUE(v && v->is_dictionary());
    eng::Dictionary d = v->as_dictionary();
    d.set("map", MAP);
    d.set("pos", POS);
    d.set("dir", 6);
    ASSERT_TRUE(SaveGame::_tulis_aman(SaveGame::path_slot(1), d));
    std::filesystem::copy_file(eng::UserData::root() / SaveGame::path_slot(1), fixture,
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote the script's slot";
  }
  std::filesystem::copy_file(fixture, eng::UserData::root() / SaveGame::path_slot(2),
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2)));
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
