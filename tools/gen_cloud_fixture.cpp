// Writes tests/fixtures/slots/cloud_awal.dat: slot 1 of a new game on its first day, as the
// game saves it, with the opening marked as seen so that continuing it goes straight to play.
// Run with PADARO_DATA_DIR set to a scratch folder; the slot is written there and copied out.
#include <cstdio>
#include <filesystem>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/scene_tree.hpp"
#include "engine/user_data.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_cloud_fixture OUT.dat\n");
    return 2;
  }
  eng::SceneTree tree;
  padaro::GameCalendar::pastikan(tree);
  padaro::SaveGame::new_game(padaro::PlayerProfile::Gender::CEWEK, "Siti");
  padaro::GameFlags::set_flag("intro_warisan");
  padaro::PadaroState::siapkan_kas();  // the starting money a first autosave holds
  padaro::SaveGame::slot = 1;
  if (!padaro::SaveGame::save()) {
    std::fprintf(stderr, "save failed\n");
    return 1;
  }
  std::filesystem::copy_file(eng::UserData::root() / padaro::SaveGame::path_slot(1), argv[1],
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}
