// The stall on the screen: the edge fill around a fitted stage, the HUD's clock by phase, the
// toast, the queue column and the night look.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui.hpp"
#include "engine/sprite2d.hpp"
#include "stall/antrian_hud.hpp"
#include "stall/lampu_malam.hpp"
#include "stall/warung_fixture.hpp"

namespace padaro {
namespace {

using PadaroShopLayarTest = WarungTest;

// Drives the opened stall by resizing the screen, changing phase and running time, then reads what
// is on show. The shop hands out its clock and toast texts, the queue column and the stage, while
// the edge strips, backdrop and lamps are found by node name. Most checks follow a step or a run,
// because the display is brought up to date as frames pass.
TEST_F(PadaroShopLayarTest, TheEdgeFillCoversOnlyTheBarsAroundTheStage) {
  struct Kasus {
    eng::Vector2 layar;
    bool kiri_kanan;
    bool atas_bawah;
  } kasus[] = {{{1280, 720}, false, false}, {{1560, 720}, true, false}, {{1280, 960}, false, true}};
  // Against the 1280x720 case, which has no bars, 1560 leaves 280 units spare in width and
  // 1280x960 leaves 240 in height, so one pair of strips shows at a time.
  buka();
  for (const Kasus& k : kasus) {
    eng::Gui::of(tree()).set_screen_size(k.layar);
    step();
    auto tampak = [this](const char* n) {
      auto* s = dynamic_cast<eng::Node2D*>(shop->find_child(n));
      return s && s->is_visible();
    };
    EXPECT_EQ(tampak("Pinggir0"), k.kiri_kanan) << k.layar.x << "x" << k.layar.y;
    EXPECT_EQ(tampak("Pinggir1"), k.kiri_kanan) << k.layar.x << "x" << k.layar.y;
    EXPECT_EQ(tampak("Pinggir2"), k.atas_bawah) << k.layar.x << "x" << k.layar.y;
    EXPECT_EQ(tampak("Pinggir3"), k.atas_bawah) << k.layar.x << "x" << k.layar.y;
    if (k.kiri_kanan) {
      auto* kiri = dynamic_cast<eng::Sprite2D*>(shop->find_child("Pinggir0"));
      EXPECT_FLOAT_EQ(kiri->region_rect().size.x, 4.0f);
      // The texture region is 4 wide, so scale times 4 is the drawn width, which must reach
      // exactly to the stage's left edge.
      EXPECT_FLOAT_EQ(kiri->scale().x * 4.0f, shop->panggung()->position().x) << "the strip spans the bar";
    }
  }
}

TEST_F(PadaroShopLayarTest, TheClockReadsByPhaseAndTheToastReplacesAndFades) {
  buka();
  EXPECT_EQ(shop->teks_jam(), "Persiapan");
  shop->start_shift();
  step();
  EXPECT_EQ(shop->teks_jam(), "5:00");
  run_seconds(1.5);
  // Part seconds round up: from 5:00, 1.5 s leaves about 298.5 s, shown as 4:59 and not 4:58.
  EXPECT_EQ(shop->teks_jam(), "4:59");

  shop->toast("Satu", 1.0);
  shop->toast("Dua", 1.0);
  EXPECT_EQ(shop->teks_toast(), "Dua");
  // The toast holds for its 1.0 s and then fades, so it is still visible at 1.1 s and gone by 1.4
  // s.
  run_seconds(1.1);
  EXPECT_TRUE(shop->toast_tampak()) << "fading out";
  run_seconds(0.3);
  EXPECT_FALSE(shop->toast_tampak());

  shop->end_shift(false);
  step();
  EXPECT_EQ(shop->teks_jam(), "Tutup");
}

TEST_F(PadaroShopLayarTest, TheQueueColumnShowsOnlyWithSomeoneQueuingInAShift) {
  buka();
  AntrianHud* a = shop->antrian_hud();
  ASSERT_NE(a, nullptr);
  shop->start_shift();
  step();
  EXPECT_FALSE(a->is_visible());
  a->set_antrian({AntrianHud::Entri{}}, 3);
  step();
  EXPECT_TRUE(a->is_visible());
  // A new entry comes in from above the top place and settles at the bottom one.
  EXPECT_LT(a->antrian()[0].y, a->tinggi_tempat(0));
  run_seconds(1.5);
  EXPECT_FLOAT_EQ(a->antrian()[0].y, a->tinggi_tempat(0));
  // The entry is not removed by the test, so ending the shift is what hides the column.
  shop->end_shift(false);
  step();
  EXPECT_FALSE(a->is_visible());
}

TEST_F(PadaroShopLayarTest, TheNightLookIsThereAtOnceAndFadesInWhenTheShiftGoesOn) {
  cal->set_phase(Phase::MALAM);
  buka();
  auto* latar = dynamic_cast<eng::Node2D*>(shop->panggung()->find_child("Latar"));
  auto* lampu = dynamic_cast<LampuMalam*>(shop->panggung()->find_child("LampuMalam"));
  ASSERT_NE(latar, nullptr);
  ASSERT_NE(lampu, nullptr);
  EXPECT_EQ(latar->modulate(), shop->warna_malam);
  EXPECT_DOUBLE_EQ(lampu->terang(), 1.0);

  cal->set_phase(Phase::SIANG);
  shop->_apply_night(true);
  EXPECT_DOUBLE_EQ(lampu->terang(), 0.0);
  cal->set_phase(Phase::MALAM);
  // With false the light ramps instead of jumping: partway after 1.0 s, full by 2.1 s.
  shop->_apply_night(false);
  run_seconds(1.0);
  EXPECT_GT(lampu->terang(), 0.2);
  EXPECT_LT(lampu->terang(), 0.8);
  run_seconds(1.1);
  EXPECT_NEAR(lampu->terang(), 1.0, 1e-6);
  EXPECT_NEAR(latar->modulate().b, shop->warna_malam.b, 1e-4);
}

}  // namespace
}  // namespace padaro
