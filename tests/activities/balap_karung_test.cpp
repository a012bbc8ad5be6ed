// The sack race stepped at a fixed frame: stumbles and what they block, the countdown's calls,
// nothing moving outside the race, the player's place and time, and the frame's entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/balap_karung_minigame.hpp"
#include "core/layar_penuh.hpp"
#include "engine/input_event.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using BK = BalapKarungMinigame;
using Fase = BK::Fase;
using Sisi = BK::Sisi;

namespace {

class BalapKarungTest : public padaro_test::TestGame {
 protected:
  BK* buka() {
    hasil = padaro_test::mulai(*root(), BK::main(tree()));
    step();
    BK* m = BK::instance.get();
    if (m) m->rng().seed(5);
    return m;
  }
  // Past the banner and the 3.5 s countdown.
  BK* buka_lomba() {
    BK* m = buka();
    m->tekan_mulai();
    while (m->fase() == Fase::HITUNG) step();
    return m;
  }
  // Valid taps, alternating from the side after the last one.
  static void lompat(BK& m, int n) {
    for (int i = 0; i < n; ++i) m.ketuk(m.sisi_terakhir() == Sisi::KIRI ? Sisi::KANAN : Sisi::KIRI);
  }
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
};

TEST_F(BalapKarungTest, TheSameSideStumblesAndTapsDuringAStumbleAreIgnored) {
  BK* m = buka_lomba();
  ASSERT_EQ(m->fase(), Fase::LOMBA);
  EXPECT_TRUE(LayarPenuh::terbuka("balap_karung"));
  m->ketuk(Sisi::KANAN);  // the first tap may be either side
  EXPECT_EQ(m->lompatan(), 1);
  m->ketuk(Sisi::KANAN);
  EXPECT_EQ(m->lompatan(), 1);
  EXPECT_DOUBLE_EQ(m->sandung(), BK::HUKUMAN);
  EXPECT_EQ(m->pesan(), "Tersandung!");
  step(6);
  const double sisa = m->sandung();
  m->ketuk(Sisi::KIRI);
  m->ketuk(Sisi::KANAN);
  EXPECT_EQ(m->lompatan(), 1);
  EXPECT_DOUBLE_EQ(m->sandung(), sisa);
  while (m->sandung() > 0.0) step();
  // The last side is still "kanan": it stumbles again, only "kiri" counts.
  m->ketuk(Sisi::KANAN);
  EXPECT_EQ(m->lompatan(), 1);
  while (m->sandung() > 0.0) step();
  m->ketuk(Sisi::KIRI);
  EXPECT_EQ(m->lompatan(), 2);
  EXPECT_DOUBLE_EQ(m->kemajuan(0), 2.0 / BK::LOMPATAN);
}

TEST_F(BalapKarungTest, CountdownCallsAndNothingMovesBeforeTheRace) {
  BK* m = buka();
  step(30);
  m->ketuk(Sisi::KIRI);
  press_key(eng::Key::LEFT);
  step();
  EXPECT_EQ(m->fase(), Fase::BANNER);
  EXPECT_EQ(m->lompatan(), 0);
  EXPECT_EQ(m->lompatan_lawan(0), 0);
  release_key(eng::Key::LEFT);
  m->tekan_mulai();
  std::vector<std::string> seruan;
  while (m->fase() == Fase::HITUNG) {
    m->ketuk(Sisi::KANAN);
    if (seruan.empty() || seruan.back() != m->pesan()) seruan.push_back(m->pesan());
    step();
  }
  EXPECT_EQ(seruan, (std::vector<std::string>{"3", "2", "1", "MULAI!"}));
  EXPECT_EQ(m->lompatan(), 0);
  EXPECT_EQ(m->lompatan_lawan(0) + m->lompatan_lawan(1), 0);
  EXPECT_DOUBLE_EQ(m->waktu(), 0.0);
  EXPECT_EQ(m->pesan(), "");
  // The arrow keys count once the race runs; a held key's repeats do not.
  tap_key(eng::Key::RIGHT);
  EXPECT_EQ(m->lompatan(), 1);
}


class BalapKarungTempat : public BalapKarungTest, public ::testing::WithParamInterface<int> {};

TEST_P(BalapKarungTempat, ThePlaceCountsTheOpponentsAlreadyHomeAndTheTimeLeavesOutTheCountdownAndTail) {
  const int di_depan = GetParam();
  BK* m = buka_lomba();
  // Opponents who should finish first jump every frame; the others never before the player.
  for (int j = 0; j < 2; ++j) m->set_timer_lawan(j, j < di_depan ? 0.0 : 1e9);
  int frames = 0;
  while (int(m->urutan_finis().size()) < di_depan) {
    for (int j = 0; j < di_depan; ++j) m->set_timer_lawan(j, 0.0);
    step();
    ++frames;
  }
  for (int j = 0; j < di_depan; ++j) EXPECT_EQ(m->lompatan_lawan(j), BK::LOMPATAN);
  lompat(*m, BK::LOMPATAN - 1);
  step(30);
  frames += 30;
  lompat(*m, 1);
  EXPECT_EQ(m->fase(), Fase::FINIS);
  EXPECT_EQ(m->peringkat(), di_depan + 1);
  EXPECT_EQ(m->pesan(), "JUARA " + std::to_string(di_depan + 1) + "!");
  const double waktu = m->waktu();
  const int lawan = m->lompatan_lawan(1);
  lompat(*m, 3);
  step(int(BK::TUTUP * 60) - 5);
  EXPECT_FALSE(hasil->has_value());
  EXPECT_EQ(m->lompatan_lawan(1), lawan);  // opponents stop at the player's finish
  step(10);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ((*hasil)->get_int("peringkat", 0), di_depan + 1);
  EXPECT_NEAR((*hasil)->get_float("waktu", -1.0), waktu, 1e-9);
  EXPECT_NEAR(waktu, frames * FRAME, 1e-9);
  EXPECT_FALSE(BK::instance);
  EXPECT_FALSE(LayarPenuh::terbuka("balap_karung"));
}

INSTANTIATE_TEST_SUITE_P(Tempat, BalapKarungTempat, ::testing::Values(0, 1, 2));

TEST_F(BalapKarungTest, ASecondRaceWhileOneIsOpenComesLastAtOnce) {
  ASSERT_NE(buka(), nullptr);
  auto kedua = padaro_test::mulai(*root(), BK::main(tree()));
  ASSERT_TRUE(kedua->has_value());
  EXPECT_EQ((*kedua)->get_int("peringkat", 0), 3);
  EXPECT_DOUBLE_EQ((*kedua)->get_float("waktu", -1.0), 0.0);
}

}  // namespace
