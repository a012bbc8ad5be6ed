// Pak RT's chores, stepped at a fixed frame: what mowing cuts and pays, a crash, a fully cut
// lawn, sweeping's leaves and bin, the two buffs, and the unpaid help-quest form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/kerja_rt_minigame.hpp"
#include "core/inventory.hpp"
#include "items/buff_makanan.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using Mode = KerjaRTMinigame::Mode;
using Tahap = KerjaRTMinigame::Tahap;

namespace {

class KerjaRTTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // A static outlives a test, so it is cleared here and a replacement left by another test
    // cannot stand in for the real game.
    KerjaRTMinigame::pengganti_uji = nullptr;
    PadaroState::siapkan_kas();
    // Read after the drawer is set up, so that the tests can compare what was added to it.
    kas_awal = PadaroState::total_kas();
  }
  KerjaRTMinigame* buka(Mode mode) {
    // The paid form, whose result is the wage; buka_quest() starts the unpaid one, whose result is
    // a percentage.
    upah = padaro_test::mulai(*root(), KerjaRTMinigame::kerja(tree(), mode));
    step();
    return KerjaRTMinigame::instance.get();
  }
  KerjaRTMinigame* buka_quest(Mode mode, double waktu) {
    persen = padaro_test::mulai(*root(), KerjaRTMinigame::kerja_quest(tree(), mode, waktu));
    step();
    return KerjaRTMinigame::instance.get();
  }
  // Stones far from everywhere the test mows.
  static void singkirkan_batu(KerjaRTMinigame& m) {
    m.batu().assign(6, eng::Vector2{-1000.0f, -1000.0f});
    // Cells marked 2 are the ones the stones block. With the stones gone they become uncut grass,
    // 0.
    std::replace(m.sel().begin(), m.sel().end(), 2, 0);
    // Stones and cells were changed behind the game's back, so its totals must be counted again or
    // the shares would be wrong.
    m.hitung_ulang();
  }
  void makan(const char* buff) {
    // Eating takes the item from the bag, so it is put there first. The game picks the buff up on
    // opening, so this has to run before buka().
    Inventory::add(buff);
    ASSERT_TRUE(BuffMakanan::konsumsi(buff));
  }

  // Empty until the task ends, so a wage of 0 differs from a game still open.
  std::shared_ptr<std::optional<int64_t>> upah;
  std::shared_ptr<std::optional<int>> persen;
  int64_t kas_awal = 0;
};

TEST_F(KerjaRTTest, MowingWithoutInputCutsTheFourCellsAtTheStartAndPaysIntoTheDrawer) {
  KerjaRTMinigame* m = buka(Mode::RUMPUT);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(KerjaRTMinigame::is_open());
  singkirkan_batu(*m);
  m->mulai();
  step();
  EXPECT_EQ(m->dipotong(), 4);
  // One second beyond the 40 of the chore.
  run_seconds(41);
  EXPECT_EQ(m->tahap(), Tahap::HASIL);
  EXPECT_EQ(m->upah(), 8000);
  // The money is in the drawer as soon as the card shows, before the button is pressed.
  EXPECT_EQ(PadaroState::total_kas(), kas_awal + 8000);
  EXPECT_FALSE(upah->has_value());  // the card waits for "Selesai"
  m->selesai_tekan();
  step(2);
  ASSERT_TRUE(upah->has_value());
  EXPECT_EQ(**upah, 8000);
  EXPECT_FALSE(KerjaRTMinigame::is_open());
}

TEST_F(KerjaRTTest, AFullyCutLawnEndsAtOnceAndTheToastAddsThreeTenths) {
  for (const auto& [buff, bayar] : {std::pair{"", int64_t{30000}}, std::pair{"kafe_roti_bakar", int64_t{39000}}}) {
    if (*buff) makan(buff);
    KerjaRTMinigame* m = buka(Mode::RUMPUT);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->buff(), buff);
    // Marks all the open grass as cut and leaves the stones' cells alone, so a full lawn does not
    // depend on them.
    std::replace(m->sel().begin(), m->sel().end(), 0, 1);
    m->hitung_ulang();
    m->mulai();
    step();
    EXPECT_EQ(m->tahap(), Tahap::HASIL) << buff;
    // Almost all of the 40 seconds remain, so it was the full lawn that ended the game and not the
    // clock.
    EXPECT_GT(m->sisa(), 39.0);
    EXPECT_EQ(m->upah(), bayar) << buff;
    m->selesai_tekan();
    step(2);
  }
  // 30000 plain and 30000 x 1.3 = 39000 with the toast: 69000 together.
  EXPECT_EQ(PadaroState::total_kas(), kas_awal + 69000);
}

TEST_F(KerjaRTTest, ACrashPushesStallsAndGivesAMomentOfImmunity) {
  KerjaRTMinigame* m = buka(Mode::RUMPUT);
  ASSERT_NE(m, nullptr);
  singkirkan_batu(*m);
  m->mulai();
  m->taruh_alat({500, 300});
  m->batu()[0] = {530, 300};
  step();
  // The stone lies to the right at the same height, so the push is purely to the left: 500 - 46 =
  // 454.
  EXPECT_NEAR(m->alat().x, 454.0f, 0.01f);  // 46 px straight away from the stone
  EXPECT_NEAR(m->macet(), 0.9, 1e-9);
  EXPECT_NEAR(m->kebal(), 1.4, 1e-9);
  // It cut where it was pushed to (column 9, row 5), not at the start.
  EXPECT_EQ(m->sel()[5 * KerjaRTMinigame::KOLOM + 9], 1);
  // Row times KOLOM plus column: this is row 10, column 1, one of the cells at the start.
  EXPECT_EQ(m->sel()[10 * KerjaRTMinigame::KOLOM + 1], 0);
  // Held toward the stone, it does not move while stalled, and does not crash again while immune.
  m->tekan({530, 300});
  // Still inside the 0.9 s stall, so holding has no effect yet.
  run_seconds(0.8);
  EXPECT_NEAR(m->alat().x, 454.0f, 0.01f);
  // 1.0 s after the crash the stall is over while about 0.4 s of immunity is left, so it can move
  // toward the stone again.
  run_seconds(0.2);
  EXPECT_GT(m->alat().x, 454.0f);
  EXPECT_GT(m->kebal(), 0.0);
}

TEST_F(KerjaRTTest, PayRoundsToFiveHundredFromWholeShares) {
  KerjaRTMinigame* m = buka(Mode::SAPU);
  ASSERT_NE(m, nullptr);
  struct Kasus {
    int64_t bagian, dari, upah;
  };
  // The pay runs from 6000 to 22500. One leaf of 30 adds 550, and 6550 rounds to 6500; 29 add
  // 15950, and 21950 rounds to 22000.
  for (const Kasus k : {Kasus{0, 30, 6000}, Kasus{30, 30, 22500}, Kasus{29, 30, 22000}, Kasus{20, 30, 17000},
                        Kasus{1, 30, 6500}})
    EXPECT_EQ(m->hitung_upah(k.bagian, k.dari), k.upah) << k.bagian;
  // 7 of 40 is exactly 17.5 %: a half rounds up.
  EXPECT_EQ(KerjaRTMinigame::persen_bulat(7, 40), 18);
  EXPECT_EQ(KerjaRTMinigame::persen_bulat(1, 3), 33);
  // Nothing out of nothing is 0 percent, with no division by zero.
  EXPECT_EQ(KerjaRTMinigame::persen_bulat(0, 0), 0);
}

TEST_F(KerjaRTTest, ALeafBouncesOffTheEdgeAtHalfSpeedAndCountsOnceInTheBin) {
  KerjaRTMinigame* m = buka(Mode::SAPU);
  ASSERT_NE(m, nullptr);
  m->mulai();
  // The leaves present from the start are removed so that the two placed here can be followed by
  // index and count.
  m->daun().clear();
  m->daun().push_back({{42.0f, 300.0f}, {-600.0f, 0.0f}});
  // Flies into the bin within one step, which should remove it from the list.
  m->daun().push_back({{765.0f, 500.0f}, {600.0f, 0.0f}});
  step();
  ASSERT_EQ(m->daun().size(), 2u);  // the one at the edge and the first new leaf
  const auto& tepi = m->daun()[0];
  EXPECT_GT(tepi.vel.x, 0.0f);
  // Half of 600 is 300, and the leaf has already slowed a little below that.
  EXPECT_LT(tepi.vel.x, 300.0f);
  EXPECT_GE(tepi.pos.x, KerjaRTMinigame::AREA.position.x);
  EXPECT_EQ(m->terkumpul(), 1);
  step(5);
  EXPECT_EQ(m->terkumpul(), 1);
}

// Pak RT's card before the chore: its title, its rules, the time, and a buff's effect when one
// was eaten; nothing moves until "Mulai!".
TEST_F(KerjaRTTest, TheIntroCardNamesTheChoreItsRulesTheTimeAndTheBuff) {
  struct Kasus {
    Mode mode;
    const char* buff;
    std::vector<std::string> teks;
  };
  const Kasus kasus[] = {
      {Mode::RUMPUT, nullptr,
       {"Potong Rumput di Taman",
        "• TAHAN lalu GESER jari / mouse: mesin pemotong mengikuti dan memotong rumput di jalurnya.",
        "• Hindari BATU! Kalau menabrak, mesin mogok sebentar.",
        "• Makin banyak rumput terpotong sebelum waktu habis, makin besar upah dari Pak RT.", "• Waktu: 40 detik.",
        "Mulai!"}},
      {Mode::SAPU, "kafe_pisang_goreng",
       {"Sapu Lapangan", "• TAHAN lalu GESER jari / mouse: sapu mendorong daun yang dilewatinya.",
        "• Dorong daun ke TEMPAT SAMPAH di kanan bawah.",
        "• Daun baru terus berjatuhan dan kadang ada ANGIN yang meniup daun. Makin banyak terkumpul, makin besar upah.",
        "• Waktu: 50 detik.",
        "• Efek " + BuffMakanan::nama("kafe_pisang_goreng") + " aktif: " +
            std::string(BuffMakanan::data("kafe_pisang_goreng")->efek)}},
  };
  for (const Kasus& k : kasus) {
    // Eaten before opening, because the card shows the buff the game took as it opened.
    if (k.buff) makan(k.buff);
    KerjaRTMinigame* m = buka(k.mode);
    ASSERT_NE(m, nullptr);
    step();
    const std::vector<std::string> teks = screen_texts();
    for (const std::string& t : k.teks) EXPECT_NE(std::find(teks.begin(), teks.end(), t), teks.end()) << t;
    const double sisa = m->sisa();
    run_seconds(1.0);
    EXPECT_EQ(m->tahap(), Tahap::INTRO);
    // The clock stands still on the card, so reading the rules costs no time.
    EXPECT_DOUBLE_EQ(m->sisa(), sisa);
    ASSERT_TRUE(tap_control_with_text("Mulai!"));
    EXPECT_EQ(m->tahap(), Tahap::MAIN);
    // Runs for whatever time the game itself reports, which suits both chores and the lengthened
    // one.
    run_seconds(m->sisa() + 0.1);
    ASSERT_TRUE(tap_control_with_text("Selesai"));
    step(2);
    EXPECT_FALSE(KerjaRTMinigame::is_open());
  }
}

TEST_F(KerjaRTTest, SweepingLeavesComeEveryStepAndTheBananaFrittersAddTenSeconds) {
  makan("kafe_pisang_goreng");
  KerjaRTMinigame* m = buka_quest(Mode::SAPU, 25.0);
  ASSERT_NE(m, nullptr);
  // The quest's 25 seconds plus the 10 from the fritters.
  EXPECT_DOUBLE_EQ(m->sisa(), 35.0);
  EXPECT_EQ(BuffMakanan::intip("sapu"), "");
  m->mulai();
  run_seconds(25.5);
  // The game is still running after 25.5 s, which it would not be without the added time.
  EXPECT_EQ(m->daun_dibuat(), 22 + 20);
  // The game frees itself when its time is up: its count is read while it lasts.
  eng::NodeRef<KerjaRTMinigame> ref(m);
  int dibuat = 0, terkumpul = 0;
  for (int f = 0; f < 12 * 60; ++f) {
    // The reference turns null when the game is freed, whereas m would be left dangling; the last
    // values read are kept for the checks.
    if (ref) {
      dibuat = ref->daun_dibuat();
      terkumpul = ref->terkumpul();
    }
    step();
  }
  // 12 seconds of frames are more than the 9.5 that were left.
  EXPECT_FALSE(ref);
  EXPECT_EQ(dibuat, 46);
  ASSERT_TRUE(persen->has_value());
  // 30 leaves make a full score: 15 give 50 percent, and 36 still give 100.
  EXPECT_EQ(**persen, KerjaRTMinigame::persen_bulat(std::min(terkumpul, 30), 30));
}

TEST_F(KerjaRTTest, AHelpQuestAnswersThePercentagePaysNothingAndRefusesASecondOne) {
  makan("kafe_roti_bakar");
  KerjaRTMinigame* m = buka_quest(Mode::RUMPUT, 25.0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(BuffMakanan::intip("rumput"), "");
  // With one game open, both forms end at once: the quest answers TIDAK_JALAN, the paid chore 0.
  auto kedua = padaro_test::mulai(*root(), KerjaRTMinigame::kerja_quest(tree(), Mode::SAPU, 25.0));
  auto dibayar = padaro_test::mulai(*root(), KerjaRTMinigame::kerja(tree(), Mode::SAPU));
  step();
  ASSERT_TRUE(kedua->has_value() && dibayar->has_value());
  EXPECT_EQ(**kedua, KerjaRTMinigame::TIDAK_JALAN);
  EXPECT_EQ(**dibayar, 0);
  singkirkan_batu(*m);
  // Read after the stones are gone, as that changes the total, and before the run, since a quest
  // game frees itself at the end.
  const int bisa = m->bisa_dipotong();
  m->mulai();
  // One second past the quest's 25: the toast lengthens nothing.
  run_seconds(26);
  ASSERT_TRUE(persen->has_value());
  // Without input only the four cells at the start are cut.
  EXPECT_EQ(**persen, KerjaRTMinigame::persen_bulat(4, bisa));
  EXPECT_EQ(PadaroState::total_kas(), kas_awal);
  step(2);
  EXPECT_FALSE(KerjaRTMinigame::is_open());
}

}  // namespace
