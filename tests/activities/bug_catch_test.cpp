// An insect-netting outing, stepped at a fixed frame: the consolation insect, the net's hits
// and slots, the swing cooldown, what cannot be netted and what a miss scares off, the two
// buffs, spawning and the spot's action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "activities/bug_catch_minigame.hpp"
#include "activities/bug_spot.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/layar_penuh.hpp"
#include "items/buff_makanan.hpp"
#include "quests/daily_quest.hpp"
#include "support/task_hasil.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;
using Bug = BugCatchMinigame::Bug;
using S = BugCatchMinigame::S;
using Tahap = BugCatchMinigame::Tahap;

namespace {

// The grasshopper's weight of 30 against 5 makes it the commonest. The last two come at midday
// only, and their prices sit on either side of 15000, where the length of stay changes.
constexpr const char* DAFTAR = R"({"serangga": [
  {"id": "serangga_belalang", "nama": "Belalang", "bobot": 30, "gerak": "LOMPAT"},
  {"id": "serangga_kunang", "nama": "Kunang", "bobot": 5, "gerak": "KEDIP", "kecepatan": 0},
  {"id": "serangga_capung", "nama": "Capung", "bobot": 5, "gerak": "MELESAT"},
  {"id": "serangga_tonggeret", "nama": "Tonggeret", "bobot": 5, "gerak": "HINGGAP", "harga_jual": 5000},
  {"id": "serangga_emas", "nama": "Emas", "bobot": 0, "harga_jual": 15000, "waktu": 2},
  {"id": "serangga_perak", "nama": "Perak", "bobot": 0, "harga_jual": 14999, "waktu": 2}
]})";

// Sets the flag once pakai has run to its end. The parameters are held in the coroutine's frame,
// so the shared flag stays valid while pakai is suspended.
eng::Task<> pakai_lalu(BugSpot* spot, Player* player, std::shared_ptr<bool> selesai) {
  co_await spot->pakai(player);
  *selesai = true;
}

// Runs each test against the DAFTAR insects in a temporary data root. hasil holds the outcome of
// the outing opened last and stays without a value until that outing's task finishes.
class BugCatchTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    data->write("assets/serangga/serangga_list.json", DAFTAR);
  }
  // The game is torn down first, so the data root outlives whatever may still read from it.
  void TearDown() override {
    TestGame::TearDown();
    data.reset();
  }
  // Returns null when no outing opened. The fixed seed makes the draws after opening repeat from
  // run to run; calling it again replaces hasil, so a test must close one outing before it opens
  // the next.
  BugCatchMinigame* buka() {
    hasil = padaro_test::mulai(*root(), BugCatchMinigame::tangkap(tree()));
    step();
    BugCatchMinigame* m = BugCatchMinigame::instance.get();
    if (m) m->rng().seed(3);
    return m;
  }
  // Starts play on an empty field where nothing new comes.
  BugCatchMinigame* buka_kosong() {
    BugCatchMinigame* m = buka();
    m->mulai();
    // mulai has already put insects out, so the clearing has to follow it; a jumlah_aktif of 0
    // then keeps the field from filling up again.
    m->bugs().clear();
    m->jumlah_aktif = 0;
    return m;
  }
  // An insect of id still at p, fully shown, staying long.
  Bug& taruh(BugCatchMinigame& m, const char* id, eng::Vector2 p) {
    Bug b;
    b.item = SeranggaDB::get_item(id);
    b.pos = p;
    b.alfa = 1.0;
    b.t = 100.0;
    b.tinggal = 100.0;
    // The returned reference points into this vector and may dangle once another insect is added,
    // so a test sets an insect's state before it places the next one.
    m.bugs().push_back(b);
    return m.bugs().back();
  }
  // Matches a whole text on the screen, not a part of one.
  bool tampak(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  bool melayang(const BugCatchMinigame& m, const std::string& teks) {
    return std::any_of(m.teks_apung().begin(), m.teks_apung().end(),
                       [&](const BugCatchMinigame::TeksApung& t) { return t.teks == teks; });
  }
  std::optional<test_support::TempDataRoot> data;
  std::shared_ptr<std::optional<std::vector<std::string>>> hasil;
};

TEST_F(BugCatchTest, GoingHomeEmptyHandedBringsTheCommonestInsectAndSpendsTheAction) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  // Two actions, so that spending exactly one shows as 1 at the end.
  cal->actions_left = 2;
  auto* spot = root()->make_child<BugSpot>();
  auto* player = root()->make_child<Player>();
  auto selesai = std::make_shared<bool>(false);
  eng::spawn(*root(), pakai_lalu(spot, player, selesai));
  step();
  BugCatchMinigame* m = BugCatchMinigame::instance.get();
  ASSERT_TRUE(m);
  EXPECT_TRUE(LayarPenuh::terbuka("serangga"));
  EXPECT_FALSE(player->can_control);
  ASSERT_TRUE(tap_control_with_text("Mulai!"));
  EXPECT_EQ(m->tahap(), Tahap::MAIN);
  m->jumlah_aktif = 0;
  m->bugs().clear();
  // The first press only turns the button into "Yakin?"; the outing ends on the second.
  ASSERT_TRUE(tap_control_with_text("Pulang"));
  EXPECT_EQ(m->tahap(), Tahap::MAIN);
  ASSERT_TRUE(tap_control_with_text("Yakin?"));
  EXPECT_EQ(m->tahap(), Tahap::HASIL);
  EXPECT_TRUE(m->hiburan());
  EXPECT_TRUE(tampak("Dapat 1 ekor!"));
  EXPECT_TRUE(tampak("Tangan kosong... untung ada 1 yang nyasar ke dalam tas."));
  // The consolation insect really goes into the bag, and it is the one with the highest weight.
  EXPECT_EQ(Inventory::count("serangga_belalang"), 1);
  ASSERT_TRUE(tap_control_with_text("Selesai"));
  // The closing has to travel back through tangkap and pakai before the flag, the action count and
  // the player's control can be checked.
  step(2);
  EXPECT_TRUE(*selesai);
  EXPECT_FALSE(BugCatchMinigame::is_open());
  EXPECT_EQ(cal->actions_left, 1);
  EXPECT_TRUE(player->can_control);

  cal->actions_left = 0;
  EXPECT_EQ(spot->alasan_tolak(), BugSpot::TEKS_CAPEK);
}

TEST_F(BugCatchTest, TheTimeOutAlsoBringsTheConsolationInsect) {
  BugCatchMinigame* m = buka_kosong();
  run_seconds(29.0);
  EXPECT_EQ(m->tahap(), Tahap::MAIN);
  ASSERT_TRUE(tap_control_with_text("Pulang"));  // once: only "Yakin?" for 2 s
  // 29 + 2.5 = 31.5 s passes the limit of 30 s, so the clock ends the outing and not the single
  // press.
  run_seconds(2.5);
  EXPECT_TRUE(tampak("Waktu habis!"));
  EXPECT_TRUE(tampak("Tangan kosong... untung ada 1 yang nyasar ke dalam tas."));
  EXPECT_TRUE(tampak("Belalang"));
  EXPECT_FALSE(tampak("Pulang"));
  ASSERT_TRUE(tap_control_with_text("Selesai"));
  step(2);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(**hasil, std::vector<std::string>{"serangga_belalang"});
}

TEST_F(BugCatchTest, ThreeHitsWithOneSlotLeftCatchTheFirstAndEndShortlyAfter) {
  BugCatchMinigame* m = buka_kosong();
  // The six stand at x = 300 to 325, all within the plain net radius of 58, so one swing takes
  // them all and leaves one of the seven slots.
  for (int i = 0; i < 6; ++i) taruh(*m, "serangga_tonggeret", {300.0f + 5 * float(i), 400});
  m->ayun({300, 400});
  step(10);
  ASSERT_EQ(m->ditangkap().size(), 6u);
  EXPECT_TRUE(melayang(*m, "Dobel!"));
  // Lets the swing cooldown run out; a swing made too early would not count.
  step(30);
  // Allows spawning again, since the later check that nothing new comes would prove nothing with a
  // target of 0.
  m->jumlah_aktif = 5;
  // The dragonfly is placed first and at the net's centre; the other two are 10 away, within reach
  // but without a slot.
  taruh(*m, "serangga_capung", {800, 400});
  taruh(*m, "serangga_tonggeret", {810, 400});
  taruh(*m, "serangga_belalang", {790, 400});
  m->ayun({800, 400});
  step(9);
  ASSERT_EQ(m->ditangkap().size(), 7u);
  EXPECT_EQ(m->ditangkap().back(), "serangga_capung");
  EXPECT_TRUE(melayang(*m, "Dapat! Capung"));
  EXPECT_GT(m->akhir_hitung(), 0.0);
  const size_t di_lapangan = m->bugs().size();
  // The seventh catch starts a short countdown instead of ending play at once: after 0.7 s the
  // field is still open, and 0.2 s later the result shows.
  run_seconds(0.7);
  EXPECT_EQ(m->tahap(), Tahap::MAIN);
  EXPECT_LE(m->bugs().size(), di_lapangan);  // nothing spawns during the countdown
  run_seconds(0.2);
  EXPECT_EQ(m->tahap(), Tahap::HASIL);
  EXPECT_TRUE(tampak("Dapat 7 ekor!"));
  EXPECT_FALSE(m->hiburan());
  // Still six: the cicada under the second swing was not taken along with the dragonfly.
  EXPECT_EQ(Inventory::count("serangga_tonggeret"), 6);
}

TEST_F(BugCatchTest, WhatMovesOrIsDarkIsMissedAndTheMissScaresWhatIsNear) {
  BugCatchMinigame* m = buka_kosong();
  const eng::Vector2 p{640, 400};
  Bug& kunang = taruh(*m, "serangga_kunang", p);
  // 2.2 × 0.13 = 0.286 short of 3π/2, the point where a sine is at its lowest.
  kunang.fase = 1.5 * 3.14159265 - 2.2 * 0.13;  // its light is out as the net lands
  kunang.state = S::TERBANG;
  Bug& belalang = taruh(*m, "serangga_belalang", p + eng::Vector2{10, 0});
  belalang.state = S::LONCAT;
  // A hop from a place to itself, lasting 100 s, keeps the grasshopper in mid-jump under the net
  // for the whole swing.
  belalang.dari = belalang.ke = belalang.pos;
  belalang.dur = 100.0;
  belalang.t = 0.0;
  Bug& capung = taruh(*m, "serangga_capung", p + eng::Vector2{-10, 0});
  capung.state = S::MELESAT;
  // A dash without direction: the dragonfly counts as darting but stays within reach.
  capung.arah = {0, 0};
  capung.dur = 100.0;
  capung.t = 0.0;
  // These two bracket the reach of the scare: the one 150 away must flee, the one 200 away must
  // not notice.
  taruh(*m, "serangga_tonggeret", p + eng::Vector2{150, 0});
  taruh(*m, "serangga_tonggeret", p + eng::Vector2{0, 200});
  m->ayun(p);
  // Aimed right at the cicada 150 away, which sits still and would be caught if this swing
  // counted.
  m->ayun(p + eng::Vector2{150, 0});  // within the cooldown: no swing at all
  EXPECT_EQ(m->ayunan().size(), 1u);
  step(9);
  EXPECT_TRUE(m->ditangkap().empty());
  EXPECT_TRUE(melayang(*m, "Meleset!"));
  // Nothing was caught or added, so the indices follow the order of placing: three under the net,
  // then the near and the far cicada.
  const std::vector<Bug>& b = m->bugs();
  ASSERT_EQ(b.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_GT(b[size_t(i)].panik, 0.0) << i;
  EXPECT_EQ(b[3].state, S::KABUR);
  EXPECT_EQ(b[4].state, S::DIAM);
  EXPECT_DOUBLE_EQ(b[4].panik, 0.0);
  const float x = b[3].pos.x;
  step();
  // It flees at 460 px per second, to the right and so away from the net: about 7.67 px in one
  // frame.
  EXPECT_NEAR(b[3].pos.x - x, 460.0 / 60.0, 1e-3);
}

TEST_F(BugCatchTest, TheCoffeeWidensTheNetAndTheIceLengthensTheTime) {
  struct Kasus {
    const char* buff;
    double radius;
    double waktu;
    const char* baris;
  };
  // 78.3 is 1.35 times the plain radius of 58. Each treat must leave the other value alone: the
  // coffee keeps 30 s, the ice keeps 58.
  for (const Kasus k : {Kasus{"kafe_kopi_susu", 78.3, 30.0, "• Dapat maksimal 7 ekor atau sampai waktu habis (30 detik)."},
                        Kasus{"kafe_es_campur", 58.0, 40.0, "• Dapat maksimal 7 ekor atau sampai waktu habis (40 detik)."}}) {
    Inventory::add(k.buff);
    // Eaten before the outing opens, because radius, time and the rule text are already checked
    // before mulai.
    ASSERT_TRUE(BuffMakanan::konsumsi(k.buff));
    BugCatchMinigame* m = buka();
    EXPECT_EQ(m->buff(), k.buff);
    EXPECT_EQ(BuffMakanan::intip("serangga"), "");
    EXPECT_NEAR(m->radius_jaring, k.radius, 1e-9);
    EXPECT_DOUBLE_EQ(m->sisa(), k.waktu);
    EXPECT_TRUE(tampak(k.baris)) << k.buff;
    m->mulai();
    // Two presses, to ask and to confirm; closing the result then makes room for the next case's
    // outing.
    m->tekan_pulang();
    m->tekan_pulang();
    m->selesai_tekan();
    step(2);
    EXPECT_FALSE(BugCatchMinigame::is_open());
  }
}

TEST_F(BugCatchTest, FiveInsectsAtTheFirstFrameAndDearOnesStayShorter) {
  BugCatchMinigame* m = buka();
  m->mulai();
  // mulai puts out four insects by itself; the fifth comes with the first frame.
  EXPECT_EQ(m->bugs().size(), 4u);
  step();
  EXPECT_EQ(m->bugs().size(), 5u);
  m->bugs().clear();
  // Midday has only the two equal-weighted ones, either side of 15000.
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->phase = Phase::SIANG;
  // The morning outing is closed and another opened under the new phase; the assert on fase_hari
  // confirms it before anything is drawn.
  m->tekan_pulang();
  m->tekan_pulang();
  m->selesai_tekan();
  step(2);
  m = buka();
  ASSERT_EQ(m->fase_hari(), 1);
  for (int i = 0; i < 40; ++i) m->spawn();
  for (const Bug& b : m->bugs()) {
    // The limit is inclusive: at 15000 an insect stays 7 to 10 s, at 14999 it stays 9 to 14 s.
    if (b.item->harga_jual >= 15000) {
      EXPECT_GE(b.tinggal, 7.0);
      EXPECT_LE(b.tinggal, 10.0);
    } else {
      EXPECT_GE(b.tinggal, 9.0);
      EXPECT_LE(b.tinggal, 14.0);
    }
  }
}

TEST_F(BugCatchTest, ThreeLiveCopiesOfOneInsectComeOnlyWhenSixDrawsInARowNameIt) {
  // Morning: the grasshopper (30) and three others (5 each); two grasshoppers already live.
  BugCatchMinigame* m = buka_kosong();
  int ketiga = 0;
  constexpr int N = 200;
  for (int i = 0; i < N; ++i) {
    // Every round starts again from exactly two live grasshoppers, so the rounds don't influence
    // each other.
    m->bugs().clear();
    taruh(*m, "serangga_belalang", {100, 200});
    taruh(*m, "serangga_belalang", {900, 500});
    m->spawn();
    // spawn appends, so back() is the insect just drawn.
    ketiga += m->bugs().back().item->id == "serangga_belalang";
  }
  // Six grasshopper draws in a row come (30/45)^6, about 9 % of the time; without the rule, 67 %.
  EXPECT_LT(ketiga, N / 5);
  // The rule makes a third copy rare but does not forbid it.
  EXPECT_GT(ketiga, 0);
}

TEST_F(BugCatchTest, ARunningInsectQuestBringsItsInsectFourTimesInFive) {
  // The gold one never comes in the morning by itself.
  GameFlags::set_flag(DailyQuest::KUNCI, eng::Dictionary{{"tipe", "serangga"},
                                                         {"npc", "pak_yanto"},
                                                         {"item", "serangga_emas"},
                                                         {"jumlah", 2},
                                                         {"batas", 99}});
  // Makes sure the quest is recognised as running before its effect is counted.
  ASSERT_EQ(DailyQuest::buruan("serangga"), "serangga_emas");
  BugCatchMinigame* m = buka_kosong();
  auto emas = [m](int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
      // An empty field for every draw keeps the limit on live copies of one insect out of the
      // count.
      m->bugs().clear();
      m->spawn();
      k += m->bugs().back().item->id == "serangga_emas";
    }
    return k;
  };
  constexpr int N = 1000;
  const int dicari = emas(N);
  // Four in five of 1000 is 800; the bounds of 750 and 850 leave about four standard deviations on
  // each side.
  EXPECT_GT(dicari, N * 0.75);
  EXPECT_LT(dicari, N * 0.85);
  // Two in the bag are all the quest asks for.
  Inventory::add("serangga_emas", 2);
  // With the quest's two in hand the draw is no longer steered, and the gold insect is back to not
  // coming in the morning, so exactly 0 is expected.
  EXPECT_EQ(emas(N), 0);
}

}  // namespace
