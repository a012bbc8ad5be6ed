// The developer toolbox: the tools' caps, the small change, the developer slots (never the
// player's slot number), the day jump that really closes days, the jump to a cutscene with its
// date search and refusals, and the forced offers of the quest board.
#include <gtest/gtest.h>

#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/user_data.hpp"
#include "main/main.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_bantu.hpp"
#include "save/save_game.hpp"
#include "shell/dev_tools.hpp"
#include "shell/login_harian.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "story/special_scene.hpp"
#include "villagers/relationship.hpp"
#include "support/test_game.hpp"
#include "world/game_map.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

// Calls the developer toolbox directly, without its panel, and checks the game state it leaves
// behind. The fixture starts a full game past the opening and keeps the router, calendar and
// director at hand; ke_hari() and adegan() then set the date and the single scene a test needs.
// Tests of jumps first read the returned text, where an empty one means success, and then step a
// few frames so that the scene can play and set its flag. The tool caps and the small change need
// no running game, so those tests stand apart and reset the services themselves.
class DevToolsAlatTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    router = siapkan_dunia();
    GameFlags::set_flag("intro_warisan");  // past the opening of a new game
    tree().change_scene_to(Main::build(), Main::SCENE);
    step();
    cal = GameCalendar::instance.get();
    director = SceneDirector::instance.get();
    ASSERT_NE(cal, nullptr);
    ASSERT_NE(director, nullptr);
    ASSERT_NE(router->current_map(), nullptr);
  }

  // Puts the calendar on a total day, morning, without any signal.
  void ke_hari(int t) {
    // Works from t - 1 so that the divisions start at zero: t = 1 gives year 1, the first season
    // and day 1. Fields are written directly, and actions_left keeps its old value.
    cal->year = (t - 1) / GameCalendar::DAYS_PER_YEAR + 1;
    cal->season = static_cast<Season>((t - 1) / GameCalendar::DAYS_PER_SEASON % GameCalendar::SEASON_COUNT);
    cal->day = (t - 1) % GameCalendar::DAYS_PER_SEASON + 1;
    cal->phase = Phase::PAGI;
  }

  // A scene on padaro with no steps, the director's only record.
  SpecialScene& adegan(const std::string& id) {
    SpecialScene sc;
    sc.id = id;
    sc.map = "scenes/maps/padaro";
    // Replaces the whole list, so no other scene can play instead. The returned reference points
    // into this vector: tests fill in conditions through it, and it is valid only until the list
    // is assigned again.
    director->scenes = {sc};
    return director->scenes.front();
  }

  SceneRouter* router = nullptr;
  GameCalendar* cal = nullptr;
  SceneDirector* director = nullptr;
};

// --- Tools and money ----------------------------------------------------------------------------

struct Alat {
  const char* alat;
  int64_t awal;
  // Whether the extra display case is owned, which raises the cap of "nampan" from 8 to 16.
  bool etalase_tambahan;
  int64_t n;
  int64_t akhir;
};

class DevToolsCapTest : public ::testing::TestWithParam<Alat> {
 protected:
  // This fixture does not derive from TestGame, so the shared tool counts have to be cleared here
  // or they would leak into the next case.
  void TearDown() override { padaro_test::reset_all_services(); }
};

TEST_P(DevToolsCapTest, HoldsTheCountBetweenZeroAndTheToolsCap) {
  const Alat& k = GetParam();
  PadaroState::peralatan[k.alat] = k.awal;
  if (k.etalase_tambahan) PadaroState::peralatan["etalase_tambahan"] = 1;
  DevTools::tambah_alat(k.alat, k.n);
  EXPECT_EQ(PadaroState::jumlah_alat(k.alat), k.akhir);
}

// For example 3 + 20 is cut to 8, and 1 - 5 to 0. The last case starts at INT64_MAX, where adding
// first and limiting afterwards would overflow.
INSTANTIATE_TEST_SUITE_P(Kasus, DevToolsCapTest,
                         ::testing::Values(Alat{"nampan", 3, false, 20, 8}, Alat{"nampan", 3, true, 20, 16},
                                           Alat{"nampan", 3, false, 1, 4}, Alat{"wajan", 1, false, 5, 2},
                                           Alat{"wajan", 1, false, -5, 0}, Alat{"penyimpanan", 0, false, 3, 1},
                                           Alat{"nampan", INT64_MAX, false, 1, 8}));

TEST(DevToolsUangTest, SmallChangeOfTwentyThousandGoesInHalvesThenHundreds) {
  DevTools::tambah_cash(20000, DevTools::Uang::RECEH);
  PadaroState::Kas harap = PadaroState::modal_awal();
  // Each coin takes half of what is left: 10000 as 2 x 5000, then 5000 allows 2 x 2000, 3000 gives
  // 3 x 1000, 1500 gives 3 x 500, and the last 1500 goes in 15 x 100. The sum is 20000, on top of
  // the starting cash.
  harap[5000] += 2;
  harap[2000] += 2;
  harap[1000] += 3;
  harap[500] += 3;
  harap[100] += 15;
  EXPECT_EQ(PadaroState::kas, harap);

  DevTools::tambah_cash(50000);
  EXPECT_EQ(PadaroState::kas[50000], harap[50000] + 1);
  padaro_test::reset_all_services();
}

// --- Developer slots ----------------------------------------------------------------------------

TEST_F(DevToolsAlatTest, DeveloperSlotsNeverChangeThePlayersSlot) {
  SaveGame::slot = 3;
  EXPECT_EQ(DevTools::slot_path(0), "dev_slot_1.dat");
  EXPECT_EQ(DevTools::slot_path(4), "dev_slot_5.dat");
  // Indexes count from zero while file names count from one. Those out of range are pulled to the
  // nearest end, so -2 gives the first slot and 99 the fifth.
  EXPECT_EQ(DevTools::slot_path(-2), "dev_slot_1.dat");
  EXPECT_EQ(DevTools::slot_path(99), "dev_slot_5.dat");

  EXPECT_EQ(DevTools::ringkasan_slot(1), "kosong");
  EXPECT_FALSE(DevTools::muat_slot(1));

  PadaroState::siapkan_kas();
  ASSERT_TRUE(DevTools::simpan_slot(1));
  EXPECT_TRUE(eng::UserData::exists("dev_slot_2.dat"));
  // The player's slot is 3 here, so a save that went through the current slot would show up as
  // this file.
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(3)));
  EXPECT_EQ(DevTools::ringkasan_slot(1), "Tgl 1 Pagi · Cash Rp 50.000");

  DevTools::tambah_cash(50000);
  ASSERT_TRUE(DevTools::muat_slot(1));
  EXPECT_EQ(PadaroState::total_kas(), 50000);
  EXPECT_EQ(SaveGame::slot, 3);

  director->playing = true;
  EXPECT_FALSE(DevTools::simpan_slot(2));
  EXPECT_EQ(DevTools::ringkasan_slot(2), "kosong");
  director->playing = false;
}

// --- Day jump ----------------------------------------------------------------------------------

struct Lompat {
  int dari;
  // A target day, not a number of days to add. In the cases below the end day is the greater of n
  // and dari + 1: from 1 with n = 3 it is 3, from 5 with n = 3 it is 6.
  int n;
  int ke;
};

class DevToolsLompatHariTest : public DevToolsAlatTest, public ::testing::WithParamInterface<Lompat> {};

TEST_P(DevToolsLompatHariTest, ClosesEverySkippedDayAndEndsInTheMorning) {
  const Lompat& k = GetParam();
  ke_hari(k.dari);
  // Starts in the middle of a day with one action left, so that the morning and the full allowance
  // checked below must come from the jump.
  cal->phase = Phase::SIANG;
  cal->actions_left = 1;
  int hari_ganti = 0;
  cal->day_changed.connect([&](int) { ++hari_ganti; });
  const size_t riwayat = DailyReport::riwayat.size();

  DevTools::lompat_hari(k.n);

  EXPECT_EQ(cal->get_total_day(), k.ke);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_EQ(cal->actions_left, GameCalendar::jatah_action());
  EXPECT_EQ(hari_ganti, k.ke - k.dari);
  // Each closed day is filed, none waits to be shown.
  EXPECT_EQ(DailyReport::riwayat.size(), riwayat + size_t(k.ke - k.dari));
  EXPECT_TRUE(DailyReport::pending.empty());
  EXPECT_FALSE(DailyReport::senyap);
}

INSTANTIATE_TEST_SUITE_P(Kasus, DevToolsLompatHariTest,
                         ::testing::Values(Lompat{1, 3, 3}, Lompat{5, 3, 6}, Lompat{3, 3, 4}, Lompat{26, 30, 30},
                                           Lompat{82, 84, 84}));

// --- Cutscene jump -------------------------------------------------------------------------------

TEST_F(DevToolsAlatTest, CutsceneOnAHotSeasonSaturdayLandsOnDaySixAndPlays) {
  ke_hari(50);
  // Has to follow ke_hari(), which sets the year itself. Starting in year 3 shows that the search
  // goes back to the earliest fitting date, not forward from today.
  cal->year = 3;
  SpecialScene& sc = adegan("tes_sabtu");
  // The masks hold one bit per value, counted from zero: bit 5 is the sixth weekday, bit 0 the
  // first season and bit 1 the second phase.
  sc.hari_minggu = 1 << 5;  // Sabtu
  sc.musim = 1 << 0;        // Panas
  sc.fase = 1 << 1;         // Siang

  EXPECT_EQ(DevTools::lompat_adegan(&sc), "");
  EXPECT_EQ(cal->year, 1);
  EXPECT_EQ(cal->season, Season::PANAS);
  EXPECT_EQ(cal->day, 6);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  step(3);
  EXPECT_TRUE(GameFlags::has("tes_sabtu"));
}

TEST_F(DevToolsAlatTest, CutsceneJumpMeetsItsConditionsAndMakesASeenSceneDueAgain) {
  SpecialScene& sc = adegan("tes_syarat");
  sc.relasi_npc = "mei";
  sc.relasi_level_min = 3;
  sc.relasi_poin_min = 12;
  sc.butuh_flag = "mei_kenal_lama";
  sc.tanpa_flag = "mei_marah";
  sc.kunci_sekali = "mei_sekali";
  sc.reputasi_min = 40;
  // The flags start out against the scene: a day stamp beside the required flag, the forbidden
  // flag, and the once key as if already seen. The jump has to deal with them before the scene can
  // play.
  GameFlags::set_flag("mei_kenal_lama@hari", int64_t{99});
  GameFlags::set_flag("mei_marah");
  GameFlags::set_flag("mei_sekali");

  EXPECT_EQ(DevTools::lompat_adegan(&sc), "");
  // Above the 12 points asked for, because the level of 3 has to be met as well.
  EXPECT_EQ(Relationship::get_poin("mei"), 30);
  EXPECT_TRUE(Relationship::sudah_kenal("mei"));
  EXPECT_FALSE(GameFlags::has("mei_kenal_lama@hari"));
  EXPECT_FALSE(GameFlags::has("mei_marah"));
  EXPECT_EQ(PadaroState::reputasi, 40);
  step(3);
  EXPECT_TRUE(GameFlags::has("mei_sekali"));
}

TEST_F(DevToolsAlatTest, CutsceneJumpRefusesWhileBusyAndChangesNothing) {
  SpecialScene& sc = adegan("tes_sibuk");
  // Serves as a probe: a jump that went ahead would set this flag, so its absence shows that the
  // refusal came before any change.
  sc.butuh_flag = "tes_butuh";
  ke_hari(10);
  router->busy = true;
  EXPECT_EQ(DevTools::lompat_adegan(&sc), DevTools::GAGAL_SIBUK);
  router->busy = false;
  director->playing = true;
  EXPECT_EQ(DevTools::lompat_adegan(&sc), DevTools::GAGAL_SIBUK);
  director->playing = false;
  EXPECT_EQ(DevTools::lompat_adegan(nullptr), DevTools::GAGAL_BELUM_SIAP);
  EXPECT_FALSE(GameFlags::has("tes_butuh"));
  EXPECT_EQ(cal->get_total_day(), 10);
}

TEST_F(DevToolsAlatTest, CutsceneJumpOntoAVillageEventDoesNotPlayTheScene) {
  // The village fair runs on day 17 of the hot season, morning and midday.
  SpecialScene& sc = adegan("tes_acara");
  sc.hari_min = 17;
  sc.fase = 1 << 0;
  sc.map = "scenes/maps/lapangan";
  // The jump itself succeeds and lands on the date; it is only the scene that gives way to the
  // event.
  EXPECT_EQ(DevTools::lompat_adegan(&sc), "");
  EXPECT_EQ(cal->day, 17);
  step(3);
  EXPECT_FALSE(GameFlags::has("tes_acara"));
}

TEST_F(DevToolsAlatTest, CutsceneJumpWhoseConditionFailsKeepsWhatItChanged) {
  SpecialScene& sc = adegan("tes_hujan_saja");
  sc.cuaca = 1 << 2;  // only in rain, which the date search always skips
  sc.butuh_flag = "tes_butuh";
  EXPECT_EQ(DevTools::lompat_adegan(&sc), DevTools::GAGAL_SYARAT);
  // Conditions are met first and checked last, so a refusal at that final check does not undo the
  // flag already set.
  EXPECT_TRUE(GameFlags::has("tes_butuh"));
}

TEST_F(DevToolsAlatTest, TomorrowsLoginMovesTheForcedDayOnByOneEachTime) {
  LoginHarian::hari_paksa = -1;
  const int64_t hari = LoginHarian::hari_ini();
  DevTools::login_besok();
  EXPECT_EQ(LoginHarian::hari_ini(), hari + 1);
  // Goes on from the forced day. Counting from the real day again would give hari + 1 a second
  // time.
  DevTools::login_besok();
  EXPECT_EQ(LoginHarian::hari_ini(), hari + 2);
}

// --- Quest board -------------------------------------------------------------------------------

TEST_F(DevToolsAlatTest, ForcedHelpJobTakesItsOfferEveryDayUntilTheBoardIsReset) {
  const eng::Dictionary flags = GameFlags::flags;
  EXPECT_EQ(DevTools::pasang_quest_bantu("x", 0), "Quest tidak dikenal.");
  EXPECT_EQ(GameFlags::flags, flags);
  EXPECT_TRUE(DailyQuest::dev_paksa.empty());

  const PekerjaanBantu& job = QuestBantu::DAFTAR().front();
  // Marks the job's villager as already used this week, which the forced offer must clear.
  GameFlags::set_flag(QuestBantu::kunci_minggu(job.npc), int64_t{1});
  EXPECT_EQ(DevTools::pasang_quest_bantu(job.id, 1), "Slot 2 papan = " + QuestBantu::judul(job.id));
  EXPECT_TRUE(GameFlags::has("kenal_" + job.npc));
  EXPECT_FALSE(GameFlags::has(QuestBantu::kunci_minggu(job.npc)));
  // The index 1 is the second slot on the board. Days 1, 2 and 9 show that the offer holds beyond
  // the day it was forced and into a later week.
  for (int hari : {1, 2, 9}) {
    const auto offers = DailyQuest::tawaran(hari);
    ASSERT_GE(offers.size(), 2u);
    EXPECT_EQ(offers[1].get("bantu").as_string(), job.id);
    EXPECT_EQ(offers[1].get("durasi").as_int(), 1);
  }

  // Sets up a taken quest with its day and the weekly key, so that the reset has each of them to
  // remove before a new quest can be taken.
  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "bantu"}});
  GameFlags::set_flag(DailyQuest::KUNCI_HARI, int64_t{1});
  GameFlags::set_flag(QuestBantu::kunci_minggu(job.npc), int64_t{1});
  DevTools::reset_papan();
  EXPECT_TRUE(DailyQuest::dev_paksa.empty());
  EXPECT_FALSE(GameFlags::has(DailyQuest::KUNCI));
  EXPECT_FALSE(GameFlags::has(DailyQuest::KUNCI_HARI));
  EXPECT_FALSE(GameFlags::has(QuestBantu::kunci_minggu(job.npc)));
  EXPECT_TRUE(DailyQuest::bisa_ambil());
}

}  // namespace
