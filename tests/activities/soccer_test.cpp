// The penalty shoot-out stepped at a fixed frame with the fake real-time clock: which swipes kick,
// the 100 ms of shaping after contact, the curl, the judging at the goal line, the player's
// gloves, leaving early and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "activities/soccer_minigame.hpp"
#include "core/layar_penuh.hpp"
#include "core/music_player.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using eng::Vector2;
using SM = SoccerMinigame;
using Fase = SM::Fase;

namespace {

class SoccerTest : public padaro_test::TestGame {
 protected:
  SM* buka() {
    hasil = padaro_test::mulai(*root(), SM::main(tree()));
    step();
    SM* m = SM::instance.get();
    if (m) m->rng().seed(5);
    return m;
  }
  // A swipe through the points, one every ms_per_titik of real time; lifted at the end.
  void swipe(SM& m, const std::vector<Vector2>& titik, uint64_t ms_per_titik = 16, bool angkat = true) {
    m.tekan(titik.front());
    for (size_t i = 1; i < titik.size(); ++i) {
      platform.ticks_usec += ms_per_titik * 1000;
      m.geser(titik[i]);
    }
    if (angkat) m.lepas(titik.back());
  }
  // A shot already at the goal line at x, judged in the coming frame.
  void di_garis(SM& m, double x) {
    m.terbangkan({float(x), float(SM::GARIS_GAWANG) + 4}, {0, -600});
    step();
  }
  // The rest of a shot's result, up to the next shot (or banner, or summary).
  void habiskan_hasil(SM& m) {
    for (int i = 0; i < 120 && m.fase() == Fase::HASIL; ++i) step();
  }
  // Round 1 played wide five times, up to round 2's banner.
  void ronde_satu_meleset(SM& m, int gol = 0) {
    m.tekan_mulai();
    for (int i = 0; i < SM::JUMLAH_TEMBAKAN; ++i) {
      m.set_kiper(SM::GAWANG_KANAN - 30, 1);
      m.set_kiper_baca(false);
      di_garis(m, i < gol ? SM::GAWANG_KIRI + 10 : 100);
      habiskan_hasil(m);
    }
  }
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
};

TEST_F(SoccerTest, OnlyAQuickRisingSwipeThroughTheBallKicks) {
  struct Kasus {
    const char* nama;
    std::vector<Vector2> titik;
    uint64_t ms;
    bool tendang;
  };
  const Vector2 b = SM::BOLA_AWAL;
  const std::vector<Kasus> kasus = {
      {"straight up, quick", {b + Vector2{0, 60}, b + Vector2{0, 20}, b + Vector2{0, -20}, b + Vector2{0, -60}}, 16, true},
      {"downward", {b + Vector2{0, -60}, b + Vector2{0, -20}, b + Vector2{0, 20}, b + Vector2{0, 60}}, 16, false},
      // 10° above the horizontal: too flat
      {"too flat", {b + Vector2{-90, 16}, b + Vector2{-30, 5}, b + Vector2{30, -5}, b + Vector2{90, -16}}, 16, false},
      // 20° above the horizontal is steep enough
      {"rising 20°", {b + Vector2{-90, 33}, b + Vector2{-30, 11}, b + Vector2{30, -11}, b + Vector2{90, -33}}, 16, true},
      {"too slow", {b + Vector2{0, 60}, b + Vector2{0, 20}, b + Vector2{0, -20}, b + Vector2{0, -60}}, 200, false},
      {"beside the ball", {b + Vector2{80, 60}, b + Vector2{80, 20}, b + Vector2{80, -20}, b + Vector2{80, -60}}, 16, false},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    SM* m = buka();
    ASSERT_NE(m, nullptr);
    m->tekan_mulai();
    swipe(*m, k.titik, k.ms);
    EXPECT_EQ(m->fase() == Fase::TERBANG, k.tendang);
    if (!k.tendang) {
      EXPECT_EQ(m->petunjuk(), "Swipe-nya kurang cepat / belum kena bola. Coba lagi!");
      EXPECT_EQ(m->fase(), Fase::BIDIK);
    }
    m->keluar();
    step();
  }
}

TEST_F(SoccerTest, TheSwipeShapesTheShotFor100MsAfterContact) {
  SM* m = buka();
  m->tekan_mulai();
  const Vector2 b = SM::BOLA_AWAL;
  // Touches the ball going straight up at 2500 px/s, and is still down.
  swipe(*m, {b + Vector2{0, 40}, b, b + Vector2{0, -40}}, 16, false);
  EXPECT_EQ(m->fase(), Fase::BIDIK);
  // 96 ms after the contact the finger has turned right: no kick yet.
  platform.ticks_usec += 40'000;
  m->geser(b + Vector2{40, -70});
  platform.ticks_usec += 40'000;
  m->geser(b + Vector2{90, -90});
  tree().step(0.0);
  EXPECT_EQ(m->fase(), Fase::BIDIK);
  // At 100 ms the frame kicks with the trail as it stands: up and to the right, curled right.
  platform.ticks_usec += 4'000;
  tree().step(0.0);
  ASSERT_EQ(m->fase(), Fase::TERBANG);
  EXPECT_GT(m->bola_vel().x, 0.0f);
  EXPECT_LT(m->bola_vel().y, 0.0f);
  EXPECT_GT(m->lengkung(), 0.0);
}

TEST_F(SoccerTest, CurlComesOnlyFromABentSwipeOfFourPointsOrMore) {
  EXPECT_DOUBLE_EQ(SM::lengkung_dari({{0, 0}, {0, -30}, {0, -60}, {0, -90}, {0, -120}}), 0.0);
  EXPECT_DOUBLE_EQ(SM::lengkung_dari({{0, 0}, {0, -30}, {60, -60}}), 0.0);
  // Bending right (clockwise on screen) curls right; a right angle is clamped to 2.4.
  EXPECT_NEAR(SM::lengkung_dari({{0, 0}, {0, -40}, {0, -80}, {10, -118}, {20, -156}}), 2.2 * 0.2573, 0.01);
  EXPECT_DOUBLE_EQ(SM::lengkung_dari({{0, 0}, {0, -40}, {0, -80}, {40, -80}, {80, -80}}), 2.4);
  EXPECT_DOUBLE_EQ(SM::lengkung_dari({{0, 0}, {0, -40}, {0, -80}, {-40, -80}, {-80, -80}}), -2.4);
}

TEST_F(SoccerTest, JudgingAtTheGoalLineInRoundOne) {
  struct Kasus {
    double kiper, x;
    const char* teks;
    int gol;
  };
  const std::vector<Kasus> kasus = {
      {500, SM::GAWANG_KIRI, "GOL!", 1},           // the post is inside
      {300, SM::GAWANG_KANAN, "GOL!", 1},
      {500, SM::GAWANG_KIRI - 1, "Meleset!", 0},
      {390, 390 + SM::KIPER_JANGKAUAN, "GOL!", 1},  // exactly his reach is beyond it
      {390, 390 + SM::KIPER_JANGKAUAN - 0.5, "Ditepis Jamal!", 0},
      {273.6, SM::GAWANG_KIRI, "Ditepis Jamal!", 0},  // at his bound he covers the post
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.teks);
    SM* m = buka();
    m->tekan_mulai();
    m->set_kiper_baca(false);
    m->set_kiper(k.kiper, 0);
    di_garis(*m, k.x);
    EXPECT_EQ(m->pesan(), k.teks);
    EXPECT_EQ(m->gol_kamu(), k.gol);
    EXPECT_EQ(m->tembakan_kamu(), 1);
    EXPECT_EQ(m->hasil_ronde(), std::vector<int>{k.gol});
    m->keluar();
    step();
  }
}

TEST_F(SoccerTest, JamalPatrolsBetweenHisBoundsAndTurnsThere) {
  SM* m = buka();
  m->tekan_mulai();
  m->set_kiper(500, 1);
  step(10);
  EXPECT_LT(m->kiper_x(), 506.4);
  EXPECT_GT(m->kiper_x(), 400.0);
  m->set_kiper(280, -1);
  step(5);
  EXPECT_GE(m->kiper_x(), 273.6);
  step(5);
  EXPECT_GT(m->kiper_x(), 280.0);
}

TEST_F(SoccerTest, AHardCurledShotThatTurnsAwayEndsAsAMiss) {
  SM* m = buka();
  m->tekan_mulai();
  // Rising 30° to the right at 600 px/s with the largest curl: it turns down before the line.
  m->terbangkan(SM::BOLA_AWAL, Vector2{0.866f, -0.5f} * 600.0f, SM::LENGKUNG_MAKS);
  for (int i = 0; i < 60 * 4 && m->fase() == Fase::TERBANG; ++i) step();
  EXPECT_EQ(m->fase(), Fase::HASIL);
  EXPECT_EQ(m->pesan(), "Meleset!");
  EXPECT_EQ(m->tembakan_kamu(), 1);
}

TEST_F(SoccerTest, RoundTwoWaitsForSiapThenTheGlovesSaveEvenAWideShot) {
  SM* m = buka();
  ronde_satu_meleset(*m);
  ASSERT_EQ(m->ronde(), 2);
  EXPECT_EQ(m->fase(), Fase::JEDA);
  EXPECT_TRUE(m->ada_banner());
  // Behind the banner the keeper stays put and nobody shoots.
  press_action("ui_left");
  step(120);
  release_action("ui_left");
  EXPECT_EQ(m->kiper_x(), 390.0);
  EXPECT_EQ(m->fase(), Fase::JEDA);
  m->tekan_mulai();
  ASSERT_EQ(m->fase(), Fase::BIDIK);
  // Jamal aims wide left; the keeper at the left bound reaches it with his glove.
  m->set_tembakan_jamal(200, 0.1);
  m->set_kiper(260);
  for (int i = 0; i < 120 && m->fase() != Fase::HASIL; ++i) step();
  EXPECT_EQ(m->pesan(), "Kamu tepis!");
  EXPECT_EQ(m->hasil_ronde(), std::vector<int>{1});
  EXPECT_EQ(m->gol_jamal(), 0);
  // Dragging moves the keeper at most 620 px/s toward the finger, within 260 to 520.
  habiskan_hasil(*m);
  m->set_tembakan_jamal(450, 10.0);
  m->tekan({700, 300});
  step(30);
  EXPECT_DOUBLE_EQ(m->kiper_x(), 520.0);
  m->lepas({700, 300});
}

TEST_F(SoccerTest, LeavingEarlyKeepsWhatWasPlayed) {
  MusicPlayer* musik = root()->make_child<MusicPlayer>();
  auto ada_bola = [musik] {
    const auto& t = musik->tumpukan();
    return std::any_of(t.begin(), t.end(), [](const MusicPlayer::Entri& e) { return e.key == "bola"; });
  };
  {
    SM* m = buka();
    EXPECT_TRUE(SM::is_open());
    EXPECT_TRUE(LayarPenuh::terbuka("bola"));
    EXPECT_TRUE(ada_bola());
    m->tekan_mulai();
    ASSERT_TRUE(tap_control_with_text("Keluar"));
    step();
    ASSERT_TRUE(hasil->has_value());
    EXPECT_FALSE((*hasil)->get_bool("main"));
    EXPECT_EQ((*hasil)->get_int("tembakan"), 0);
    EXPECT_FALSE(SM::is_open());
    EXPECT_FALSE(ada_bola());
  }
  SM* m = buka();
  ronde_satu_meleset(*m, 2);
  m->tekan_mulai();
  m->set_kiper(520);
  m->set_tembakan_jamal(390, 0.0);
  for (int i = 0; i < 120 && m->fase() != Fase::HASIL; ++i) step();
  m->keluar();
  step();
  ASSERT_TRUE(hasil->has_value());
  const eng::Dictionary& d = **hasil;
  EXPECT_TRUE(d.get_bool("main"));
  EXPECT_FALSE(d.get_bool("tuntas"));
  EXPECT_EQ(d.get_int("tembakan"), 5);
  EXPECT_EQ(d.get_int("gol"), 2);
  EXPECT_EQ(d.get_int("gol_jamal"), 1);
  EXPECT_EQ(d.get_int("hasil"), 1);
}

TEST_F(SoccerTest, EqualGoalsAfterTenShotsAreADraw) {
  SM* m = buka();
  // A second shoot-out is refused while this one is open.
  auto kedua = padaro_test::mulai(*root(), SM::main(tree()));
  step();
  ASSERT_TRUE(kedua->has_value());
  EXPECT_FALSE((*kedua)->get_bool("main"));
  ronde_satu_meleset(*m, 1);
  m->tekan_mulai();
  for (int i = 0; i < SM::JUMLAH_TEMBAKAN; ++i) {
    // Jamal scores his first into the empty right of the goal, then aims wide.
    m->set_kiper(260);
    m->set_tembakan_jamal(i == 0 ? 500 : 620, 0.0);
    for (int f = 0; f < 120 && m->fase() == Fase::BIDIK; ++f) step();
    for (int f = 0; f < 120 && m->fase() == Fase::TERBANG; ++f) step();
    habiskan_hasil(*m);
  }
  ASSERT_EQ(m->fase(), Fase::SELESAI);
  const auto teks = screen_texts();
  EXPECT_NE(std::find(teks.begin(), teks.end(), "SERI!"), teks.end());
  EXPECT_EQ(m->petunjuk(), "");
  ASSERT_TRUE(tap_control_with_text("Selesai"));
  step();
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE((*hasil)->get_bool("tuntas"));
  EXPECT_EQ((*hasil)->get_int("gol"), 1);
  EXPECT_EQ((*hasil)->get_int("gol_jamal"), 1);
  EXPECT_EQ((*hasil)->get_int("hasil"), 0);
}

}  // namespace
