#pragma once
// The committed slots scripts continue from (tests/fixtures/slots/): a fixture test writes its
// slot anew under PADARO_UPDATE_GOLDEN=1, otherwise it loads the committed one and checks it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/engine.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "engine/vector2.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"

namespace padaro_test {

inline bool tulis_slot_baru() { return std::getenv("PADARO_UPDATE_GOLDEN") != nullptr; }

inline std::filesystem::path path_slot_fixture(const std::string& file) {
  return std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots" / file;
}

// A new game just past the opening, as every fixture starts: Siti, the stall taken over, the
// drawer set up.
inline void mulai_slot_baru() {
  padaro::SaveGame::new_game(padaro::PlayerProfile::Gender::CEWEK, "Siti");
  padaro::GameFlags::set_flag("intro_warisan");
  padaro::PadaroState::siapkan_kas();
}

// Saves the game as slot 1 with the player on map at pos facing dir, and copies it over the
// fixture.
inline void simpan_slot_fixture(const std::string& file, const std::string& map, eng::Vector2 pos, int dir) {
  padaro::SaveGame::slot = 1;
  ASSERT_TRUE(padaro::SaveGame::save());
  const std::filesystem::path slot = eng::UserData::root() / padaro::SaveGame::path_slot(1);
  std::ifstream f(slot, std::ios::binary);
  const std::vector<uint8_t> isi{std::istreambuf_iterator<char>(f), {}};
  f.close();
  eng::Serializer ser;
  std::optional<eng::Variant> v = ser.decode(isi);
  ASSERT_TRUE(v && v->is_dictionary());
  eng::Dictionary d = v->as_dictionary();
  d.set("map", map);
  d.set("pos", pos);
  d.set("dir", dir);
  ASSERT_TRUE(padaro::SaveGame::_tulis_aman(padaro::SaveGame::path_slot(1), d));
  std::filesystem::copy_file(slot, path_slot_fixture(file), std::filesystem::copy_options::overwrite_existing);
}

// Loads the committed fixture as slot 2; false when it does not load.
inline bool muat_slot_fixture(const std::string& file) {
  std::filesystem::copy_file(path_slot_fixture(file), eng::UserData::root() / padaro::SaveGame::path_slot(2),
                             std::filesystem::copy_options::overwrite_existing);
  return padaro::SaveGame::load_game(padaro::SaveGame::path_slot(2));
}

}  // namespace padaro_test
