// The village-event director: the contests' scores and the champion, the formations, the
// contest played through on a small event map (line-up, prize, points, done marks, the
// evening), the leave confirmation, the way home and the must-sleep night, the music and the
// host's mark, and the day hook's flags and announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activities/layangan_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/music_player.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/gui.hpp"
#include "engine/node2d.hpp"
#include "hud/tanda_seru.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "support/baca_sampai.hpp"
#include "support/kontes_kalah.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using ED = EventDirector;

namespace {

// Checks the event director on two levels. The rule tests call its static functions with plain
// numbers and ids, while the scene tests write small maps into a temporary data root, build a
// calendar, router, player and director, and run the director's tasks frame by frame. An event's
// path goes from loading the event map through the contests, the prize and the done flag to the
// evening, and from there home to bed. Records, game flags, the cash total and the phone messages
// are shared static state, so a test that changes the record must do so before it loads the map or
// starts the contest.
TEST(EventDirectorRules, ThreeRoundContestsScoreFromTheirTotal) {
  struct Case {
    std::vector<int> tempat;  // the player's place in each round (1 wins)
    int skor;
  };
  // Crackers: a won round is place 1 (3 points), a lost one counts 1.
  const Case cases[] = {
      {{1, 1, 1}, 3}, {{1, 1, 3}, 2}, {{1, 3, 3}, 2}, {{3, 3, 3}, 1},  // 9, 7, 5, 3
      {{1, 1, 2}, 3}, {{2, 2, 3}, 2}, {{2, 3, 3}, 1},                  // sack race: 8, 5, 4
  };
  // Places turn into points first and the sum is then graded: place 1 gives 3, place 2 gives 2,
  // place 3 gives 1. The rows pin both borders: 1, 1, 2 sums to 8 and still scores 3, while 5
  // scores 2 and 4 drops to 1.
  for (const Case& c : cases) {
    int total = 0;
    for (int t : c.tempat) total += ED::poin_ronde(t);
    EXPECT_EQ(ED::skor_tiga_ronde(total), c.skor) << total;
  }
  EXPECT_EQ(ED::skor_layangan(1), 3);
  EXPECT_EQ(ED::skor_layangan(2), 2);
  EXPECT_EQ(ED::skor_layangan(4), 1);
  // A won quiz scores 5 whatever the second argument is worth. A lost one starts at 1 and gains
  // one per point of that argument up to a cap of 3, so 7 gives 3 and not 8.
  EXPECT_EQ(ED::skor_cerdas_cermat(true, 0), 5);
  EXPECT_EQ(ED::skor_cerdas_cermat(false, 0), 1);
  EXPECT_EQ(ED::skor_cerdas_cermat(false, 1), 2);
  EXPECT_EQ(ED::skor_cerdas_cermat(false, 7), 3);

  EventKampung e;  // threshold 5
  // The threshold is inclusive: 3 + 2 reaches 5 and wins, 2 + 2 stays below.
  EXPECT_TRUE(ED::juara_umum(3 + 2, e));
  EXPECT_FALSE(ED::juara_umum(2 + 2, e));
  EXPECT_TRUE(ED::juara_umum(ED::skor_cerdas_cermat(true, 0), e));  // the quiz alone
  EXPECT_FALSE(ED::juara_umum(0, e));                              // no contests
  e.skor_juara = 0;
  // With a threshold of 0 even an empty score makes a champion, because 0 reaches 0; no separate
  // rule demands that a contest was played.
  EXPECT_TRUE(ED::juara_umum(0, e));
}

TEST(EventDirectorRules, FormationsStandAroundTheCentre) {
  EXPECT_EQ(ED::formasi("kerupuk"), "baris");
  EXPECT_EQ(ED::formasi("balap_karung"), "baris");
  EXPECT_EQ(ED::formasi("layangan"), "busur");
  EXPECT_EQ(ED::formasi("cerdas_cermat"), "baris_ganda");
  // An unknown contest id falls back to the plain row instead of failing, so a record may name a
  // contest the table lacks.
  EXPECT_EQ(ED::formasi("entah"), "baris");

  const eng::Vector2 c(1000, 500);
  // Both the spacing and the drop below the centre grow with the scale. At scale 2 neighbours
  // stand 118 * 2 = 236 apart and the row lies 165 * 2 = 330 below, with the middle of three
  // members exactly at the centre's x.
  const std::vector<eng::Vector2> baris = ED::titik_formasi("baris", 3, c, 2.0f);
  ASSERT_EQ(baris.size(), 3u);
  EXPECT_FLOAT_EQ(baris[0].x, 1000 - 236);
  EXPECT_FLOAT_EQ(baris[1].x, 1000);
  EXPECT_FLOAT_EQ(baris[2].x, 1000 + 236);
  for (const eng::Vector2& p : baris) EXPECT_FLOAT_EQ(p.y, 500 + 330);

  // Five in two rows: three in front, two behind, each row centred.
  const std::vector<eng::Vector2> ganda = ED::titik_formasi("baris_ganda", 5, c, 1.0f);
  ASSERT_EQ(ganda.size(), 5u);
  EXPECT_FLOAT_EQ(ganda[0].y, 650);
  EXPECT_FLOAT_EQ(ganda[2].y, 650);
  EXPECT_FLOAT_EQ(ganda[3].y, 750);
  // The two in the back row lie mirrored around x = 1000, so their x values sum to 2000. A row
  // that reused the front row's three slots would break this.
  EXPECT_FLOAT_EQ(ganda[3].x + ganda[4].x, 2000);
  EXPECT_FLOAT_EQ(ganda[1].x, 1000);

  // The arc runs left to right below the centre, symmetric, on its radius.
  const std::vector<eng::Vector2> busur = ED::titik_formasi("busur", 4, c, 1.0f);
  ASSERT_EQ(busur.size(), 4u);
  for (const eng::Vector2& p : busur) {
    // With four members at scale 1 the radius is 134. Tolerances replace exact comparison here
    // because the points come from angles.
    EXPECT_NEAR(p.distance_to(c), 134.0f, 0.01f);
    EXPECT_GT(p.y, c.y - 0.01f);
  }
  EXPECT_LT(busur[0].x, busur[1].x);
  EXPECT_LT(busur[2].x, busur[3].x);
  EXPECT_NEAR(busur[0].x + busur[3].x, 2000, 0.01f);
  EXPECT_TRUE(ED::titik_formasi("baris", 0, c, 1.0f).empty());
  ASSERT_EQ(ED::titik_formasi("busur", 1, c, 1.0f).size(), 1u);  // one member: no division by zero
}

TEST(EventDirectorRules, KiteOpponentsComeFromTheParticipantsThenTheDefaults) {
  NpcData::DATA();
  // The result follows a fixed preference, not the order of the input: jamal comes out first
  // although rani is listed before him. Tirto and pak_damar are passed over, which leaves exactly
  // three opponents.
  const std::vector<std::string> semua = ED::lawan_layangan({"tirto", "pak_damar", "rani", "jamal", "mei"});
  ASSERT_EQ(semua.size(), 3u);
  EXPECT_EQ(semua[0], NpcData::get_npc("jamal").get_string("nama"));
  EXPECT_EQ(semua[1], NpcData::get_npc("rani").get_string("nama"));
  EXPECT_EQ(semua[2], NpcData::get_npc("mei").get_string("nama"));
  const std::vector<std::string> sepi = ED::lawan_layangan({"rani"});
  ASSERT_EQ(sepi.size(), 3u);
  // Filling up from the defaults must not repeat a participant: rani is already in, so Jamal and
  // Dani take the two free places.
  EXPECT_EQ(std::count(sepi.begin(), sepi.end(), "Rani"), 1);
  EXPECT_NE(std::find(sepi.begin(), sepi.end(), "Jamal"), sepi.end());
  EXPECT_NE(std::find(sepi.begin(), sepi.end(), "Dani"), sepi.end());
}

// A small event map "acara" (its host, five villagers, the event marker and the way back), its
// field "lapangan", the player's room and a street.
class EventDirectorTest : public padaro_test::BacaSampai<padaro_test::TestGame> {
 protected:
  static constexpr const char* ID = "uji_acara";

  void SetUp() override {
    BacaSampai::SetUp();
    NpcData::DATA();
    // The temporary data root has to exist before the maps are written into it, and it stays alive
    // until TearDown because the router loads from it during the tests.
    data.emplace();
    register_map_classes();
    test_support::PetaUji peta;
    peta.grid.assign(40, std::string(60, '.'));
    peta.spawns = {{"Awal", 960, 300}, {SPAWN_KEMBALI(), 960, 1100}};
    peta.pintu = {{"KeJalan", 100, 100, "jalan", "Awal"}};
    peta.properties = {{"event_id", ID}};
    peta.objek = {{"TitikAdegan", "CutsceneMarker", ED::TITIK_ACARA, 960, 600, {}}};
    const char* warga[] = {"rani", "jamal", "mei", "tirto", "bu_yani"};
    // These positions deliberately disagree with the order of the names. Sorted by x they give
    // jamal 300, bu_yani 600, mei 900, tirto 1200 and rani 1500, so a line-up that merely followed
    // the map's order would fail the sorting check.
    const float xs[] = {1500, 300, 900, 1200, 600};
    for (int i = 0; i < 5; ++i) {
      peta.objek.push_back({"NPC", "NPC", warga[i], xs[i], 900,
                            {{"npc_id", warga[i]}, {"behavior", "DIAM"}, {"lama_fade", 0.0}, {"hadir_saat", 7}, {"libur_hari", 0}}});
    }
    // The host's node is called Damar while his id is pak_damar. Looking up the node needs the
    // first, relationship points and the record need the second.
    peta.objek.push_back({"NPC", "NPC", "Damar", 700, 500,
                          {{"npc_id", "pak_damar"}, {"display_name", "Pak Damar"}, {"behavior", "DIAM"}, {"lama_fade", 0.0}}});
    test_support::tulis_peta(*data, "acara", peta);
    test_support::PetaUji biasa;
    biasa.grid.assign(20, std::string(30, '.'));
    biasa.spawns = {{"Awal", 300, 300}, {ED::SPAWN_KAMAR, 200, 200}};
    biasa.pintu = {{"Keluar", 500, 500, "jalan", "Awal"}};
    test_support::tulis_peta(*data, "kamar_mc", biasa);
    test_support::tulis_peta(*data, "jalan", biasa);
    test_support::tulis_peta(*data, "lapangan", biasa);

    EventKampung e;
    e.id = ID;
    e.musim = 0;
    e.hari = 17;
    e.map_event = "scenes/maps/acara";
    e.musik = "assets/audio/acara_uji";
    e.sms_hari_h = "Hari ini lomba!";
    e.sms_sehari_sebelum = "Besok lomba!";
    // A chance of 1 takes the attendance draw out of play: all five villagers take part, and the
    // line-up's size and places can be calculated.
    e.peluang_hadir = 1.0;
    e.minigame = {"kerupuk", "balap_karung"};
    // Hands the record over directly, so no event file is read. A test that wants other contests
    // or thresholds copies this record, changes it and sets it again.
    EventKampung::set_records({e});

    calendar = root()->make_child<GameCalendar>();
    calendar->season = Season::PANAS;
    calendar->day = 17;
    calendar->phase = Phase::PAGI;
    musik = root()->make_child<MusicPlayer>();
    auto* world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    root()->make_child<DialogueBox>();
    inbox = root()->make_child<SmsInbox>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
    adegan = root()->make_child<SceneDirector>();
    director = root()->make_child<EventDirector>();
    root()->make_child<padaro_test::KontesKalah>();
    // The cash total begins at 0, which lets the tests compare it directly with the prize.
    PadaroState::siapkan_kas({});
    step();
  }
  void TearDown() override {
    // The records are static and would outlive the fixture, so they are dropped here together with
    // the temporary root.
    EventKampung::reset();
    data.reset();
    BacaSampai::TearDown();
  }
  static const char* SPAWN_KEMBALI() { return ED::SPAWN_KEMBALI; }

  // Returns void because ASSERT_TRUE can only leave such a function. The extra frames let the
  // map's nodes and the director react to the load before a test looks at them.
  void ke_acara() {
    ASSERT_TRUE(router->load_map("scenes/maps/acara", "Awal"));
    step(5);
  }
  // Searches the current map on each call instead of keeping a pointer, since loading another map
  // replaces the villagers.
  NPC* warga(const std::string& nama) const {
    return dynamic_cast<NPC*>(router->current_map()->find_child("NPC")->find_child(nama));
  }
  // Each of the small maps has a single door, so the first is the one meant. After a change of map
  // the same call returns the new map's door.
  MapDoor* pintu() const { return router->current_map()->find_descendants<MapDoor>().front(); }
  std::string peta() const { return router->current_map()->scene_path(); }

  // Runs a director task to its end while dialogue is read along; pilihan is the answer to pick
  // when a choice appears. A task that never finishes fails the assertion instead of hanging the
  // suite.
  void jalankan(eng::Task<> t, const std::string& pilihan = {}) {
    auto hasil = jalan(*director, std::move(t));
    ASSERT_TRUE(sampai([&] { return hasil->has_value(); }, pilihan));
  }

  std::optional<test_support::TempDataRoot> data;
  GameCalendar* calendar = nullptr;
  MusicPlayer* musik = nullptr;
  Player* player = nullptr;
  SmsInbox* inbox = nullptr;
  SceneRouter* router = nullptr;
  SceneDirector* adegan = nullptr;
  EventDirector* director = nullptr;
};

TEST_F(EventDirectorTest, TheContestLinesUpTheCrowdPaysThePrizeAndBeginsTheEvening) {
  ke_acara();
  const EventKampung& e = EventKampung::semua().front();
  // The player stands at index 5 / 3 = 1 of the line-up, sorted by x: jamal, the player, bu_yani…
  bool dikunci = false;
  // The task is started without waiting for its end, so the locks can be checked after one frame:
  // the running flag, the playing scene and the player's lost control.
  auto hasil = jalan(*director, director->mulai());
  step();
  dikunci = ED::berjalan && adegan->playing && !player->can_control;
  // Stops at the opening talk. With the fade gone and jamal under the director's control, the
  // line-up has been placed and positions can be measured before the contests begin.
  ASSERT_TRUE(sampai([&] { return router->fade_alpha() == 0.0f && warga("jamal")->dikendalikan && DialogueBox::is_active(); }));
  EXPECT_TRUE(dikunci);
  std::vector<float> xs = {warga("jamal")->global_position().x, player->global_position().x,
                           warga("bu_yani")->global_position().x, warga("mei")->global_position().x,
                           warga("tirto")->global_position().x, warga("rani")->global_position().x};
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  // Six stand in the row, so index 1 lies 1 - 2.5 = -1.5 places from the middle: 960 - 177 = 783.
  // The tolerance leaves room for small shifts of the standing place.
  EXPECT_NEAR(player->global_position().x, 960 - 118 * 1.5f, 33.0f);
  NPC* damar = warga("Damar");
  EXPECT_LT(damar->global_position().distance_to({960, 600}), 33.0f);
  EXPECT_TRUE(damar->dikendalikan);
  EXPECT_FALSE(TandaSeru::ada(damar));

  ASSERT_TRUE(sampai([&] { return hasil->has_value(); }));
  // Every round is lost: 1 + 1, no champion.
  EXPECT_EQ(PadaroState::total_kas(), e.hadiah_peserta);
  EXPECT_TRUE(GameFlags::has(e.kunci_selesai()));
  EXPECT_FALSE(GameFlags::has("juara_" + e.kunci_selesai()));
  // Taking part earns each villager the same 3 points, and the host is included although he does
  // not stand in the row.
  for (const char* id : {"rani", "jamal", "mei", "tirto", "bu_yani", "pak_damar"}) EXPECT_EQ(Relationship::get_poin(id), 3) << id;
  // The evening: night, the gathering on, the villagers their own again, still on the event map.
  EXPECT_EQ(calendar->phase, Phase::MALAM);
  EXPECT_EQ(GameFlags::flags.get_string(EventKampung::FLAG_PASCA), ID);
  // Compares addresses: the gathering must return the stored record itself, which is why e above
  // is a reference and not a copy.
  EXPECT_EQ(EventKampung::pasca_acara(), &e);
  EXPECT_FALSE(warga("jamal")->dikendalikan);
  EXPECT_EQ(peta(), "scenes/maps/acara");
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/acara");
  EXPECT_FALSE(ED::berjalan);
  EXPECT_FALSE(adegan->playing);
  EXPECT_TRUE(player->can_control);
  // Done: a second start does nothing.
  jalankan(director->mulai());
  // An unchanged total shows that the done flag stops the second start before any prize is paid.
  EXPECT_EQ(PadaroState::total_kas(), e.hadiah_peserta);
}

TEST_F(EventDirectorTest, AChampionTakesTheBigPrizeAndTheFlag) {
  EventKampung e = EventKampung::semua().front();
  e.minigame = {"lomba_baru", "lomba_lain"};  // unknown contests score 1 each
  // Two unknown contests give 1 + 1 = 2, which just reaches the lowered threshold, so the
  // champion's path can be tested without winning a round.
  e.skor_juara = 2;
  EventKampung::set_records({e});
  ke_acara();
  jalankan(director->mulai());
  EXPECT_EQ(PadaroState::total_kas(), 50000);
  EXPECT_TRUE(GameFlags::has("juara_" + e.kunci_selesai()));
}

TEST_F(EventDirectorTest, AKiteCaughtInTheKiteFightPaysItsBonusIntoTheDrawer) {
  EventKampung e = EventKampung::semua().front();
  e.minigame = {"layangan"};
  EventKampung::set_records({e});
  ke_acara();
  // Started without waiting because the test has to step into the running minigame; the condition
  // below plays the catch while it polls.
  auto hasil = jalan(*director, director->mulai());
  // As the first round takes off, Jamal's line gives and the player catches his kite; then
  // every round is lost.
  ASSERT_TRUE(sampai(
      [&] {
        using LM = LayanganMinigame;
        // Null until the minigame opens, hence the check before each use. The test on bonus()
        // makes the catch happen once: after it the bonus is no longer 0 and the rounds run on
        // undisturbed.
        LM* m = LM::instance.get();
        if (m && m->fase() == LM::Fase::TERBANG && m->bonus() == 0 && m->kites()[0].hidup) {
          EXPECT_EQ(m->kites()[1].nama, "Jamal");
          // The order matters: the line is cut first, then the touch goes down at the loose kite's
          // own position and is lifted again. Index 0 is the player's kite, index 1 the first
          // opponent.
          m->putuskan(1);
          m->sentuh_turun(0, m->kites()[1].pos);
          m->sentuh_naik(0);
        }
        return hasil->has_value();
      },
      {}, 120.0));
  // One lost contest scores 1, below the threshold of 5, so the participant's prize is paid and
  // the caught kite's money comes on top.
  EXPECT_EQ(PadaroState::total_kas(), e.hadiah_peserta + LayanganMinigame::UANG_BONUS);
}

TEST_F(EventDirectorTest, WithoutAHostTheContestRunsWithoutALineUp) {
  ke_acara();
  warga("Damar")->queue_free();
  // A freed node leaves the tree at the end of a frame, so without this step the director would
  // still find the host.
  step();
  const eng::Vector2 jamal = warga("jamal")->global_position();
  jalankan(director->mulai());
  // Exact equality is meant: without a host nobody is moved, not even by a rounding error.
  EXPECT_EQ(warga("jamal")->global_position(), jamal);
  EXPECT_TRUE(GameFlags::has(EventKampung::semua().front().kunci_selesai()));
}

TEST_F(EventDirectorTest, TheLeaveConfirmationSkipsHomeOrKeepsThePlayer) {
  ke_acara();
  const EventKampung& e = EventKampung::semua().front();
  // Staying: back at the way back, the event still on.
  pintu()->interact(*player);
  // Waits for three things, since the running flag alone could clear while the talk is still open
  // or the player still locked.
  ASSERT_TRUE(sampai([&] { return !ED::berjalan && player->can_control && !DialogueBox::is_active(); }, "2. Eh, ikut deh!"));
  EXPECT_EQ(peta(), "scenes/maps/acara");
  EXPECT_LT(player->global_position().distance_to({960, 1100}), 1.0f);
  // Declining leaves no trace in the event's state, so the same door can ask again below.
  EXPECT_EQ(EventKampung::berlangsung(), &e);

  // Skipping: done, home at night, no evening, no prize, and every door refuses until the bed.
  pintu()->interact(*player);
  ASSERT_TRUE(sampai([&] { return peta() == "scenes/maps/kamar_mc" && !ED::berjalan && player->can_control; }, "1. Ya, aku nggak ikut"));
  EXPECT_TRUE(GameFlags::has(e.kunci_selesai()));
  EXPECT_FALSE(GameFlags::has(EventKampung::FLAG_PASCA));
  EXPECT_TRUE(EventKampung::wajib_tidur());
  EXPECT_EQ(calendar->phase, Phase::MALAM);
  EXPECT_EQ(PadaroState::total_kas(), 0);
  EXPECT_FALSE(adegan->playing);
  // This is now the room's door. The following frames give a change of map time to happen, so the
  // unchanged map shows a refusal and not mere slowness.
  pintu()->interact(*player);
  step(30);
  EXPECT_EQ(peta(), "scenes/maps/kamar_mc");
  // The bed's new day clears the night.
  calendar->sleep();
  EXPECT_FALSE(EventKampung::wajib_tidur());
}

TEST_F(EventDirectorTest, TheEveningsDoorsAndTalkLeadHomeToBed) {
  ke_acara();
  jalankan(director->mulai());
  pintu()->interact(*player);
  // No answer is passed: in the evening the door leads home without asking, unlike during the
  // event.
  ASSERT_TRUE(sampai([&] { return peta() == "scenes/maps/kamar_mc" && !ED::berjalan && player->can_control; }));
  EXPECT_TRUE(EventKampung::wajib_tidur());
  EXPECT_EQ(EventKampung::pasca_acara(), nullptr);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan");
  EXPECT_LT(player->global_position().distance_to({200, 200}), 1.0f);
  // Outside an evening the way home does nothing.
  jalankan(director->pulang());
  EXPECT_EQ(peta(), "scenes/maps/kamar_mc");
}

TEST_F(EventDirectorTest, TheEventMapPlaysItsMusicAndMarksTheHostWhileTheEventRuns) {
  // Reads the key on top of the music stack, or an empty text when nothing is stacked, so the
  // comparisons need no check of their own.
  auto kunci_atas = [&] { return musik->tumpukan().empty() ? std::string() : musik->tumpukan().back().key; };
  ke_acara();
  EXPECT_EQ(kunci_atas(), ED::KUNCI_MUSIK);
  EXPECT_TRUE(TandaSeru::ada(warga("Damar")));
  EXPECT_FALSE(TandaSeru::ada(warga("rani")));
  ASSERT_TRUE(router->load_map("scenes/maps/jalan", "Awal"));
  step(5);
  EXPECT_NE(kunci_atas(), ED::KUNCI_MUSIK);
  // After the contest no mark comes back.
  ke_acara();
  jalankan(director->mulai());
  // Loads the event map by its own path after the contest, which shows that mark and music depend
  // on the event still running and not on the map alone.
  ASSERT_TRUE(router->load_map("scenes/maps/acara", "Awal"));
  step(5);
  EXPECT_FALSE(TandaSeru::ada(warga("Damar")));
  EXPECT_NE(kunci_atas(), ED::KUNCI_MUSIK);
}

TEST_F(EventDirectorTest, TheDayHookClearsTheNightAndSendsTheAnnouncements) {
  struct Case {
    int musim, hari;
    std::vector<std::string> pesan;  // newest first
  };
  const Case cases[] = {
      {0, 17, {"Hari ini lomba!"}},
      {0, 16, {"Besok lomba!"}},
      {0, 10, {}},
  };
  for (const Case& c : cases) {
    // The inbox is static, so messages from the previous row would be counted again without this.
    SmsInbox::pesan.clear();
    // Both flags are set anew for each row, so the clearing is also checked on day 10, when no
    // event is near.
    GameFlags::set_flag(EventKampung::FLAG_PASCA, ID);
    GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR, true);
    calendar->season = static_cast<Season>(c.musim);
    calendar->day = c.hari;
    // Emits the signal directly instead of sleeping, so the hook sees exactly the season and day
    // set above.
    calendar->day_changed.emit(c.hari);
    EXPECT_FALSE(GameFlags::has(EventKampung::FLAG_PASCA));
    EXPECT_FALSE(GameFlags::has(EventKampung::FLAG_WAJIB_TIDUR));
    // Has to be an ASSERT: the loop below indexes the inbox by the expected count.
    ASSERT_EQ(SmsInbox::pesan.size(), c.pesan.size()) << c.hari;
    for (size_t i = 0; i < c.pesan.size(); ++i) {
      EXPECT_EQ(SmsInbox::pesan[i].as_dictionary().get_string("teks"), c.pesan[i]);
      EXPECT_EQ(SmsInbox::pesan[i].as_dictionary().get_string("dari"), ED::PENGIRIM);
    }
  }
  // The eve across a season's end: day 28 of the last season announces day 1 of the first.
  EventKampung e = EventKampung::semua().front();
  e.hari = 1;
  EventKampung::set_records({e});
  SmsInbox::pesan.clear();
  calendar->season = Season::HUJAN;
  calendar->day = 28;
  calendar->day_changed.emit(28);
  ASSERT_EQ(SmsInbox::pesan.size(), 1u);
  EXPECT_EQ(SmsInbox::pesan[0].as_dictionary().get_string("teks"), "Besok lomba!");
  // Done this year: the day's message stays away.
  SmsInbox::pesan.clear();
  calendar->season = Season::PANAS;
  calendar->day = 1;
  // The key carries the year, so this holds back the message for the current year's event alone.
  GameFlags::set_flag(e.kunci_selesai());
  calendar->day_changed.emit(1);
  EXPECT_TRUE(SmsInbox::pesan.empty());
}

}  // namespace
