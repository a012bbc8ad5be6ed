// The slots of the daily-login and first-days scripts (tests/fixtures/scripts/login_harian.txt
// and tutorial_awal.txt). PADARO_UPDATE_GOLDEN=1 writes them anew; otherwise the committed
// slots are loaded and checked, so a change in the save format shows here first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/engine.hpp"
#include "save/save_game.hpp"
#include "shell/tutorial_director.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

// One row drives both runs: the writing run puts hari and flag into the slot, the checking run
// expects them back. Flags are checked for presence only, so an extra flag in a slot goes
// unnoticed.
struct Slot {
  const char* berkas;
  int hari;
  std::vector<const char*> flag;
};

// The day also decides the tutorial check: the day 2 row must not need the tutorial, the day 1
// row, with just its two intro flags, must.
const Slot SLOT[] = {
    {"login_hari2.dat", 2,
     {"intro_warisan", "intro_selesai", "tutor_warung", "tutor_action", "tutor_etalase", "tutor_layani",
      "tutor_selesai"}},
    {"tutorial_awal.dat", 1, {"intro_warisan", "intro_selesai"}},
};

class ShellSlotFixtureTest : public padaro_test::TestGame {};

TEST_F(ShellSlotFixtureTest, TheScriptsSlotsHoldTheirDayAndFlags) {
  const std::filesystem::path folder = std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots";
  for (const Slot& s : SLOT) {
    SCOPED_TRACE(s.berkas);
    // Both rows share one test, so state left by the first slot must not help the second one pass.
    padaro_test::reset_all_services();
    GameCalendar* cal = GameCalendar::pastikan(tree());
    if (std::getenv("PADARO_UPDATE_GOLDEN")) {
      SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Siti");
      for (const char* f : s.flag) GameFlags::set_flag(f);
      // The checking run expects this opening drawer to total 50000, so changing it means writing
      // the slots anew.
      PadaroState::siapkan_kas();
      cal->day = s.hari;
      SaveGame::slot = 1;
      ASSERT_TRUE(SaveGame::save());
      std::filesystem::copy_file(eng::UserData::root() / SaveGame::path_slot(1), folder / s.berkas,
                                 std::filesystem::copy_options::overwrite_existing);
      // A writing run skips the checks below; only a run without the variable tests the slots.
      continue;
    }
    // Loading works on a copy in the user data folder, so the committed slot stays untouched.
    std::filesystem::copy_file(folder / s.berkas, eng::UserData::root() / SaveGame::path_slot(2),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2)));
    SaveGame::pulihkan_kalender();
    EXPECT_EQ(cal->get_total_day(), s.hari);
    for (const char* f : s.flag) EXPECT_TRUE(GameFlags::has(f)) << f;
    EXPECT_EQ(TutorialDirector::perlu(), s.hari == 1);
    EXPECT_EQ(PadaroState::total(PadaroState::kas), 50000);
  }
}

}  // namespace
}  // namespace padaro
