// The slots scripts continue from, each a first day past the opening: the outings script's
// (tests/fixtures/scripts/outings.txt), standing beside the jetty's fishing spot on a morning
// with a bamboo rod and five worms and beside the mountain-top insect spot at midday; and the
// labourer job's, the passers-by's and the rescue's (kerja_kuli.txt, orang_lewat.txt,
// unstuck.txt), in the builders' yard on Jalan Serba Ada below the job on a Monday morning; and
// the money changer's (tukar_uang.txt), below the ATM on pasar that morning; and the lessons'
// (pelajaran.txt), beside Rani's class at the school on a Thursday morning and below the Ustad
// by the mosque on a Friday morning, already acquainted with him; and the chores' (kerja.txt),
// below the park's long grass on a Monday morning that Pak RT has it mown.
// PADARO_UPDATE_GOLDEN=1 writes them anew; otherwise each committed slot is checked and loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "activities/pekerjaan_rt.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/engine.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

struct Slot {
  const char* file;
  const char* map;
  eng::Vector2 pos;  // just below the spot
  Phase phase;
  bool gear;
  int day = 1;  // of the first season: 4 is a Thursday, 5 a Friday
  const char* kenal = nullptr;  // a villager already met
  const char* kerja = nullptr;  // Pak RT's chore on offer that day
};
constexpr Slot SLOTS[] = {
    {"outing_dermaga.dat", "scenes/maps/dermaga", {1248, 1350}, Phase::PAGI, true},
    {"outing_gunung2.dat", "scenes/maps/gunung2", {1600, 800}, Phase::SIANG, false},
    {"kuli_awal.dat", "scenes/maps/jalan_serba_ada", {1940, 1150}, Phase::PAGI, false},
    {"atm_awal.dat", "scenes/maps/pasar", {688, 455}, Phase::PAGI, false},
    {"kelas_kamis.dat", "scenes/maps/sekolah", {2100, 640}, Phase::PAGI, false, 4},
    {"iqro_jumat.dat", "scenes/maps/jalan2", {1400, 720}, Phase::PAGI, false, 5, "ustad_saipul"},
    {"kerja_taman.dat", "scenes/maps/taman", {768, 790}, Phase::PAGI, false, 1, nullptr, "rumput"},
};

std::vector<uint8_t> baca(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class OutingSlotFixture : public padaro_test::TestGame {};

TEST_F(OutingSlotFixture, TheScriptsSlotsStandBesideTheirSpots) {
  for (const Slot& s : SLOTS) {
    const std::filesystem::path fixture =
        std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots" / s.file;
    if (std::getenv("PADARO_UPDATE_GOLDEN")) {
      padaro_test::reset_all_services();
      GameCalendar* cal = GameCalendar::pastikan(tree());
      SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Siti");
      GameFlags::set_flag("intro_warisan");
      PadaroState::siapkan_kas();
      cal->day = s.day;
      cal->set_phase(s.phase);
      if (s.kenal) Relationship::kenalan(s.kenal);
      // The game's own seed draws the chores' days: the first that puts this one on the day.
      for (int64_t seed = 1; s.kerja && seed < 1000; ++seed) {
        GameFlags::set_flag(PekerjaanRT::FLAG_SEED, seed);
        if (PekerjaanRT::terjadwal(s.kerja)) break;
      }
      ASSERT_TRUE(!s.kerja || PekerjaanRT::terjadwal(s.kerja)) << s.file;
      if (s.gear) {
        Inventory::add("pancing_bambu");
        Inventory::add("umpan_cacing", 5);
      }
      SaveGame::slot = 1;
      ASSERT_TRUE(SaveGame::save());
      eng::Serializer ser;
      std::optional<eng::Variant> v = ser.decode(baca(eng::UserData::root() / SaveGame::path_slot(1)));
      ASSERT_TRUE(v && v->is_dictionary());
      eng::Dictionary d = v->as_dictionary();
      d.set("map", s.map);
      d.set("pos", s.pos);
      d.set("dir", 2);
      ASSERT_TRUE(SaveGame::_tulis_aman(SaveGame::path_slot(1), d));
      std::filesystem::copy_file(eng::UserData::root() / SaveGame::path_slot(1), fixture,
                                 std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    padaro_test::reset_all_services();
    GameCalendar* cal = GameCalendar::pastikan(tree());
    std::filesystem::copy_file(fixture, eng::UserData::root() / SaveGame::path_slot(2),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2))) << s.file;
    EXPECT_EQ(SaveGame::pending_map, s.map);
    EXPECT_EQ(SaveGame::pending_pos, s.pos);
    EXPECT_TRUE(GameFlags::has("intro_warisan"));
    SaveGame::pulihkan_kalender();
    EXPECT_EQ(cal->phase, s.phase) << s.file;
    EXPECT_EQ(cal->day, s.day) << s.file;
    EXPECT_EQ(Inventory::count("pancing_bambu"), s.gear ? 1 : 0);
    EXPECT_EQ(Inventory::count("umpan_cacing"), s.gear ? 5 : 0);
    if (s.kerja) {
      EXPECT_TRUE(PekerjaanRT::tersedia(s.kerja)) << s.file;
    }
  }
  if (std::getenv("PADARO_UPDATE_GOLDEN")) GTEST_SKIP() << "wrote the scripts' slots";
}

}  // namespace
