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

#include "activities/pekerjaan_rt.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "save/save_game.hpp"
#include "support/slot_fixture.hpp"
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

class OutingSlotFixture : public padaro_test::TestGame {};

TEST_F(OutingSlotFixture, TheScriptsSlotsStandBesideTheirSpots) {
  for (const Slot& s : SLOTS) {
    if (padaro_test::tulis_slot_baru()) {
      padaro_test::reset_all_services();
      GameCalendar* cal = GameCalendar::pastikan(tree());
      padaro_test::mulai_slot_baru();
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
      padaro_test::simpan_slot_fixture(s.file, s.map, s.pos, 2);
      continue;
    }
    padaro_test::reset_all_services();
    GameCalendar* cal = GameCalendar::pastikan(tree());
    ASSERT_TRUE(padaro_test::muat_slot_fixture(s.file)) << s.file;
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
  if (padaro_test::tulis_slot_baru()) GTEST_SKIP() << "wrote the scripts' slots";
}

}  // namespace
