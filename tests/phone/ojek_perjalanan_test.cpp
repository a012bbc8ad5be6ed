// The ride's travel scene as a clock: its length, its stages and speed, the cars and the
// chatter, its fixed scenery per destination, and that it holds the world at normal speed and
// keeps every tap from what lies below.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_speed.hpp"
#include "core/layar_penuh.hpp"
#include "core/player_profile.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/engine.hpp"
#include "engine/input_event.hpp"
#include "engine/task.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using Tahap = OjekPerjalanan::Tahap;

namespace {

class OjekPerjalananTest : public padaro_test::TestGame {
 protected:
  // Opens a ride as the service does; the callback counts its calls.
  void naik(std::string tujuan, double lama) {
    // The lambda is no coroutine itself; it hands the fixture pointer to a static one, whose frame
    // keeps its own copy. A coroutine lambda would reach its captures through the closure and so
    // depend on how long that lives.
    auto gelap = [this] { return _catat_gelap(this); };
    eng::spawn(*root(), _main(this, std::move(tujuan), lama, std::move(gelap)));
  }
  static eng::Task<> _catat_gelap(OjekPerjalananTest* self) {
    ++self->gelap;
    co_return;
  }
  // The name and the callback are taken by value so that they live in this coroutine's frame for
  // as long as the ride runs. The counter rises whenever main() returns, including for a ride that
  // was turned away.
  static eng::Task<> _main(OjekPerjalananTest* self, std::string tujuan, double lama, OjekPerjalanan::SaatGelap cb) {
    co_await OjekPerjalanan::main(self->tree(), std::move(tujuan), lama, std::move(cb));
    ++self->selesai_main;
  }
  // A scene on its own, not played through.
  OjekPerjalanan* adegan(const std::string& tujuan) {
    // Each scene gets a CanvasLayer of its own, which owns it, so several can stand side by side.
    // Its clock runs with step(), but with no main() around it there is no callback and no
    // clean-up at the end.
    return root()->make_child<eng::CanvasLayer>()->add_child(std::make_unique<OjekPerjalanan>(tujuan, 3.0));
  }

  int gelap = 0;
  int selesai_main = 0;
};

TEST_F(OjekPerjalananTest, TheCruiseIsClampedAndTheSameForEveryDistance) {
  for (int jarak : {0, 1, 6}) EXPECT_DOUBLE_EQ(OjekPerjalanan::lama_untuk(jarak), 3.0);
  // The first number is the length asked for, the second the one used: 1.0 is raised to 2.0, 30.0
  // is cut to 12.0, and 3.0 lies within the limits and passes unchanged.
  const std::pair<double, double> cases[] = {{1.0, 2.0}, {30.0, 12.0}, {3.0, 3.0}};
  for (const auto& [lama, detik] : cases) {
    naik("Pasar", lama);
    step();
    ASSERT_TRUE(OjekPerjalanan::is_open());
    EXPECT_DOUBLE_EQ(OjekPerjalanan::instance->detik, detik);
    // The ride must be gone before the next turn, or naik() would be refused as a second ride.
    // Freeing the parent takes the scene along, and the step carries out the queued free.
    OjekPerjalanan::instance->parent()->queue_free();
    step();
  }
}

TEST_F(OjekPerjalananTest, ARideRunsItsStagesAndCallsBackOnceWhileBlack) {
  naik("Pasar", 3.0);
  OjekPerjalanan* s = OjekPerjalanan::instance.get();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(LayarPenuh::terbuka("ojek"));
  double selesai_pada = -1, t = 0;
  // The signal fires inside step(), before t is advanced, so the noted time lags by one frame. The
  // tolerance of two frames below allows for that.
  s->selesai.connect([&] { selesai_pada = t; });
  std::vector<Tahap> tahap{s->tahap()};
  double kec_awal_jalan = -1, kec_penuh = -1;
  while (OjekPerjalanan::is_open() && t < 10) {
    step();
    t += FRAME;
    // The step may have freed the scene, so the instance is checked and the pointer fetched again
    // before s is used.
    if (!OjekPerjalanan::instance) break;
    s = OjekPerjalanan::instance.get();
    if (s->tahap() != tahap.back()) tahap.push_back(s->tahap());
    if (s->tahap() == Tahap::JALAN && kec_awal_jalan < 0 && s->waktu() > 0.5 * FRAME) kec_awal_jalan = s->kecepatan();
    // waktu() counts from the start of the stage, so with a 3.0 s cruise the sample is taken 0.36
    // s in, at the first frame that reaches it.
    if (s->tahap() == Tahap::JALAN && s->waktu() >= 0.12 * 3.0 && kec_penuh < 0) kec_penuh = s->kecepatan();
    if (s->tahap() == Tahap::JALAN) {
      EXPECT_EQ(gelap, 0);
    }
  }
  EXPECT_EQ(tahap, (std::vector<Tahap>{Tahap::BERANGKAT, Tahap::JALAN, Tahap::TIBA, Tahap::SELESAI}));
  // The road eases off after the set-off and is at full speed after 12 % of the cruise.
  EXPECT_NEAR(kec_awal_jalan, 0.35, 0.05);
  EXPECT_NEAR(kec_penuh, 1.0, 0.01);
  // The 4.8 s are 0.9 s for setting off, 3.0 s of cruise and 0.9 s for arriving.
  EXPECT_NEAR(selesai_pada, 4.8, 2 * FRAME);
  EXPECT_EQ(gelap, 1);
  // 0.35 s to black, 0.15 s on black, 0.45 s back: gone a second after the arrival.
  EXPECT_NEAR(t, 4.8 + 0.95, 4 * FRAME);
  step();
  EXPECT_EQ(selesai_main, 1);
  EXPECT_FALSE(LayarPenuh::ada());
}

TEST_F(OjekPerjalananTest, ASecondRideWhileOneIsOnScreenReturnsAtOnce) {
  naik("Pasar", 3.0);
  naik("Taman", 3.0);
  step();
  // Only the refused ride has returned so far, and its callback never ran: a caller that swaps the
  // map in the callback does nothing when turned away.
  EXPECT_EQ(selesai_main, 1);
  EXPECT_EQ(gelap, 0);
  EXPECT_EQ(OjekPerjalanan::instance->tujuan, "Pasar");
  run_seconds(7.0);
  EXPECT_EQ(gelap, 1);
  EXPECT_EQ(selesai_main, 2);
}

TEST_F(OjekPerjalananTest, OneDestinationAlwaysShowsTheSameScenery) {
  OjekPerjalanan* a = adegan("Pasar");
  OjekPerjalanan* b = adegan("Pasar");
  OjekPerjalanan* c = adegan("Taman");
  EXPECT_EQ(a->hiasan(), b->hiasan());
  EXPECT_EQ(a->gedung(), b->gedung());
  EXPECT_EQ(a->gunung(), b->gunung());
  EXPECT_EQ(a->awan(), b->awan());
  EXPECT_EQ(a->bintang(), b->bintang());
  EXPECT_NE(a->hiasan(), c->hiasan());
  EXPECT_NE(a->bintang(), c->bintang());
  EXPECT_EQ(a->awan().size(), 6u);
  EXPECT_EQ(a->bintang().size(), 40u);
  for (const OjekPerjalanan::Hiasan& h : a->hiasan()) {
    EXPECT_GE(h.jenis, 0);
    EXPECT_LE(h.jenis, 6);
    EXPECT_LT(h.x, OjekPerjalanan::POLA - 120);
  }
}

TEST_F(OjekPerjalananTest, CarsJoinOnlyDuringTheCruiseAndDriveOnThroughTheArrival) {
  OjekPerjalanan* s = adegan("Pasar");
  size_t n = 0;
  double t = 0, pertama = -1;
  bool jalan_saat_tiba = false;
  while (s->tahap() != Tahap::SELESAI) {
    // The position is kept from before the step. A smaller x afterwards means the front car moved
    // left in that frame, which must still happen while the motorbike is arriving.
    const float x0 = s->mobil().empty() ? 0 : s->mobil().front().x;
    step();
    t += FRAME;
    if (s->mobil().size() > n) {
      EXPECT_EQ(s->tahap(), Tahap::JALAN) << "a car added at " << t;
      if (pertama < 0) pertama = t;
    }
    if (s->tahap() == Tahap::TIBA && !s->mobil().empty() && s->mobil().front().x < x0) jalan_saat_tiba = true;
    // The count is renewed every frame, also when a car has left the list, so a later car is still
    // noticed as an addition.
    n = s->mobil().size();
  }
  // The cruise starts at 0.9 s, so the first car joins about 0.1 s into it.
  EXPECT_NEAR(pertama, 1.0, 2 * FRAME);
  EXPECT_TRUE(jalan_saat_tiba);
}

TEST_F(OjekPerjalananTest, CountdownAndBubbleFollowTheStages) {
  OjekPerjalanan* s = adegan("Pasar");
  // The countdown covers the cruise alone and rounds up: it stands at 3 before the cruise, still
  // shows 3 with 2.8 s left, and shows 2 with 1.2 s left.
  EXPECT_EQ(s->sisa_detik(), 3);
  EXPECT_EQ(s->ucapan(), "");
  EXPECT_EQ(s->kemajuan(), 0.0);
  run_seconds(0.9 + 0.2);
  ASSERT_EQ(s->tahap(), Tahap::JALAN);
  EXPECT_EQ(s->ucapan(), OjekPerjalanan::NASIHAT[0]);
  EXPECT_EQ(s->sisa_detik(), 3);
  run_seconds(1.4);  // 1.6 s into the cruise: the pause between lines
  EXPECT_EQ(s->ucapan(), "");
  run_seconds(0.2);
  EXPECT_EQ(s->ucapan(), OjekPerjalanan::NASIHAT[1]);
  EXPECT_EQ(s->sisa_detik(), 2);
  EXPECT_NEAR(s->kemajuan(), 1.8 / 3.0, 0.02);
  // The runs add up to 4.1 s, which is 0.2 s past the end of the cruise at 3.9 s.
  run_seconds(1.4);
  ASSERT_EQ(s->tahap(), Tahap::TIBA);
  EXPECT_EQ(s->ucapan(), OjekPerjalanan::UCAPAN_TIBA);
  EXPECT_EQ(s->sisa_detik(), 0);
  EXPECT_EQ(s->kemajuan(), 1.0);
}

TEST_F(OjekPerjalananTest, ThePassengerAndTheLightFollowThePlayerAndThePhase) {
  EXPECT_EQ(adegan("Pasar")->fase(), Phase::SIANG) << "no calendar: midday";
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  EXPECT_EQ(adegan("Pasar")->penumpang(), OjekPerjalanan::Penumpang::COWOK);
  // pastikan() puts a calendar in the tree, so the midday fallback had to be checked before this
  // call.
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->phase = Phase::MALAM;
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  OjekPerjalanan* s = adegan("Pasar");
  EXPECT_EQ(s->fase(), Phase::MALAM);
  EXPECT_EQ(s->penumpang(), OjekPerjalanan::Penumpang::CEWEK);
}

TEST_F(OjekPerjalananTest, TapsReachNothingBelowAndTheGameStaysAtNormalSpeed) {
  root()->make_child<GameSpeed>();
  GameSpeed::aktif = true;
  auto* bawah = root()->make_child<eng::CanvasLayer>();
  bawah->set_layer(10);
  auto* tombol = bawah->make_child<eng::Button>();
  // The button fills the screen on a lower layer, so a tap that got through the ride anywhere
  // would be counted.
  tombol->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  int ditekan = 0;
  tombol->pressed.connect([&] { ++ditekan; });
  step();
  // This proves that the faster speed really was on; without it the 1.0 expected during the ride
  // would say nothing.
  EXPECT_DOUBLE_EQ(eng::Engine::time_scale, GameSpeed::KALI);

  naik("Pasar", 3.0);
  for (int i = 0; i < 4; ++i) {
    step(20);
    EXPECT_DOUBLE_EQ(eng::Engine::time_scale, 1.0);
    // Press and release go out in separate frames, as a full click, so the button would count it
    // whether it reacts to the press or to the release.
    push(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = {640, 360}, .pressed = true});
    step();
    push(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = {640, 360}, .pressed = false});
    step();
  }
  EXPECT_EQ(ditekan, 0);
  run_seconds(7.0);
  EXPECT_FALSE(OjekPerjalanan::is_open());
  // The speed gets one more frame to return after the scene has closed.
  step();
  EXPECT_DOUBLE_EQ(eng::Engine::time_scale, GameSpeed::KALI);
}

}  // namespace
