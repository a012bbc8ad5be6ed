// The cracker-eating race stepped at a fixed frame: the bite zone's edge, chokes, presses outside
// the race, the 7–7 finish, a lost race's bites and the frame's entry.
#include <gtest/gtest.h>

#include <cmath>

#include "activities/kerupuk_minigame.hpp"
#include "core/layar_penuh.hpp"
#include "engine/input_event.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using Fase = KerupukMinigame::Fase;

namespace {

// Starts a race for each test and keeps its answer in hasil; the optional stays empty until the
// race's task returns, so has_value() doubles as proof that it ended.
class KerupukTest : public padaro_test::TestGame {
 protected:
  KerupukMinigame* buka() {
    hasil = padaro_test::mulai(*root(), KerupukMinigame::main(tree()));
    step();
    KerupukMinigame* m = KerupukMinigame::instance.get();
    // The fixed seed makes the race's random draws repeat from run to run.
    if (m) m->rng().seed(5);
    return m;
  }
  // The cracker offset set to x px from the middle (|x| ≤ 190).
  static void taruh(KerupukMinigame& m, double x) { m.set_fase_ayun(std::asin(x / KerupukMinigame::AYUN_AMP)); }
  void spasi() { tap_key(eng::Key::SPACE); }
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
};

TEST_F(KerupukTest, BiteZoneEdgeCountsAndMissChokesWithoutProlonging) {
  KerupukMinigame* m = buka();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(LayarPenuh::terbuka("kerupuk"));
  m->tekan_mulai();
  taruh(*m, KerupukMinigame::ZONA);
  // The position goes in through an arcsine and comes back as an offset, so rounding could push it
  // just past the edge; this check rules that out before the bite is judged.
  EXPECT_LE(std::abs(m->offset()), KerupukMinigame::ZONA);
  m->gigit();
  EXPECT_EQ(m->gigitan(), 1);
  EXPECT_EQ(m->pesan(), "NYAM!");
  // One pixel beyond the edge and on the other side, so the zone has to hold for negative offsets
  // too.
  taruh(*m, -KerupukMinigame::ZONA - 1.0);
  m->gigit();
  EXPECT_EQ(m->gigitan(), 1);
  EXPECT_DOUBLE_EQ(m->tersedak(), KerupukMinigame::HUKUMAN);
  step(10);
  const double sisa = m->tersedak();
  EXPECT_GT(sisa, 0.0);
  // The cracker hangs dead centre, so only the choke can refuse this bite. No frame runs in
  // between, hence the remaining time must be exactly the same.
  taruh(*m, 0.0);
  m->gigit();
  EXPECT_EQ(m->gigitan(), 1);
  EXPECT_DOUBLE_EQ(m->tersedak(), sisa);
}

TEST_F(KerupukTest, SpaceOnlyDuringTheRace) {
  KerupukMinigame* m = buka();
  taruh(*m, 0.0);
  spasi();
  EXPECT_EQ(m->gigitan(), 0);
  EXPECT_EQ(m->fase(), Fase::BANNER);
  m->tekan_mulai();
  taruh(*m, 0.0);
  spasi();
  EXPECT_EQ(m->gigitan(), 1);
}

TEST_F(KerupukTest, SwingSpeedsUpWithEveryBite) {
  KerupukMinigame* m = buka();
  m->tekan_mulai();
  const double a0 = m->fase_ayun();
  step();
  const double laju0 = m->fase_ayun() - a0;
  taruh(*m, 0.0);
  m->gigit();
  // Read after taruh(), which itself sets the swing phase; an earlier reading would count that
  // jump as swing.
  const double a1 = m->fase_ayun();
  step();
  // Both differences span one frame, so the frame length cancels out and the ratio shows that one
  // bite adds AYUN_TAMBAH once.
  EXPECT_NEAR((m->fase_ayun() - a1) / laju0, (KerupukMinigame::AYUN_KEC + KerupukMinigame::AYUN_TAMBAH) /
                                                 KerupukMinigame::AYUN_KEC, 1e-9);
}

TEST_F(KerupukTest, AtSevenAllThePressHandledFirstWins) {
  KerupukMinigame* m = buka();
  m->tekan_mulai();
  for (int i = 0; i < 7; ++i) {
    taruh(*m, 0.0);
    m->gigit();
  }
  // Jamal has his 7th bite too; his 8th is due within the coming frame.
  while (m->gigitan_jamal() < 7) step();
  // One millisecond is less than a frame, so Jamal's bite would fall due in the next step; the
  // player's press comes before that step and must end the race first.
  m->set_timer_jamal(0.001);
  taruh(*m, 0.0);
  m->gigit();
  EXPECT_EQ(m->fase(), Fase::SELESAI);
  step();
  EXPECT_EQ(m->gigitan_jamal(), 7);
  EXPECT_TRUE(m->menang());
  EXPECT_EQ(m->pesan(), "KAMU MENANG!");
  m->gigit();
  EXPECT_EQ(m->gigitan(), 8);
  // TUTUP is in seconds and the steps are sixtieths; five spare frames let the overlay close and
  // the task return.
  step(int(KerupukMinigame::TUTUP * 60) + 5);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE((*hasil)->get_bool("menang", false));
  EXPECT_EQ((*hasil)->get_int("gigitan", -1), 8);
  EXPECT_FALSE(KerupukMinigame::instance);
  EXPECT_FALSE(LayarPenuh::terbuka("kerupuk"));
}

TEST_F(KerupukTest, LostRaceReturnsThePlayersBitesAtJamalsEighth) {
  KerupukMinigame* m = buka();
  m->tekan_mulai();
  for (int i = 0; i < 3; ++i) {
    taruh(*m, 0.0);
    m->gigit();
  }
  while (m->fase() == Fase::LOMBA) {
    taruh(*m, KerupukMinigame::AYUN_AMP);  // never in the zone: no bites for the rest
    step();
  }
  EXPECT_EQ(m->gigitan_jamal(), KerupukMinigame::GIGITAN_TOTAL);
  EXPECT_EQ(m->pesan(), "Jamal duluan...");
  step(int(KerupukMinigame::TUTUP * 60) + 5);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_FALSE((*hasil)->get_bool("menang", true));
  EXPECT_EQ((*hasil)->get_int("gigitan", -1), 3);
}

TEST_F(KerupukTest, SecondRaceWhileOneIsOpenIsLostAtOnce) {
  ASSERT_NE(buka(), nullptr);
  // No step follows this start, so the refusal must already be in the result when mulai() returns.
  auto kedua = padaro_test::mulai(*root(), KerupukMinigame::main(tree()));
  ASSERT_TRUE(kedua->has_value());
  EXPECT_FALSE((*kedua)->get_bool("menang", true));
  EXPECT_EQ((*kedua)->get_int("gigitan", -1), 0);
}

}  // namespace
