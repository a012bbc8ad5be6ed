// Writes a slot fixture: slot 1 of a new game on its first day, as the game saves it, with the
// opening marked as seen so that continuing it goes straight to play. With a map and a point
// the player stands there (tests/fixtures/slots/kuli_awal.dat, beside the labourer job);
// without, the game starts where a new game does (tests/fixtures/slots/cloud_awal.dat).
// Run with PADARO_DATA_DIR set to a scratch folder; the slot is written there and copied out.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/scene_tree.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: gen_cloud_fixture OUT.dat [MAP X Y]\n");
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
  const std::filesystem::path slot = eng::UserData::root() / padaro::SaveGame::path_slot(1);
  if (argc == 5) {
    // The saved place is the router's; without one it is written into the slot here.
    std::ifstream in(slot, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    eng::Serializer ser;
    std::optional<eng::Variant> v = ser.decode(bytes);
    if (!v || !v->is_dictionary()) {
      std::fprintf(stderr, "reading the slot back failed\n");
      return 1;
    }
    eng::Dictionary d = v->as_dictionary();
    d.set("map", std::string("scenes/maps/") + argv[2]);
    d.set("pos", eng::Vector2{std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr)});
    d.set("dir", padaro::SaveGame::ARAH_AWAL);
    if (!padaro::SaveGame::_tulis_aman(padaro::SaveGame::path_slot(1), d)) {
      std::fprintf(stderr, "save failed\n");
      return 1;
    }
  }
  std::filesystem::copy_file(slot, argv[1], std::filesystem::copy_options::overwrite_existing);
  return 0;
}
