// The stall's drink order as the player sees it over the game: the panel slid in at the right
// edge, the world to its left dimmed but still there.
#include <gtest/gtest.h>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "stall/padaro_state.hpp"
#include "support/game_scene_shot.hpp"
#include "support/task_hasil.hpp"

namespace {

class EsTehPesananShotTest : public padaro_test::GameSceneShot {};

TEST_F(EsTehPesananShotTest, TheOrderViewSlidesInOverADimmedWorld) {
  for (std::string_view id : padaro::BahanMinuman::ids()) padaro::PadaroState::stok[std::string(id)] = 900;
  step(10);
  const auto sebelum = foto("minuman_sebelum");
  ASSERT_TRUE(sebelum);
  auto hasil = padaro_test::mulai(*root(), padaro::EsTehMinigame::layani(tree(), 3, "Bu Yani"));
  run_seconds(0.4);
  padaro::EsTehMinigame* g = padaro::EsTehMinigame::instance.get();
  ASSERT_NE(g, nullptr);
  EXPECT_FLOAT_EQ(g->get_screen_rect().position.x, 1280 - 730);
  g->gelas().tekan(0);
  g->gelas().tekan(0);
  g->gelas().pulihkan({{"susu", 0.45}, {"kopi", 0.2}}, 2, {});
  run_seconds(0.6);
  const auto sesudah = foto("minuman_pesanan");
  ASSERT_TRUE(sesudah);
  // Left of the panel the world shows through the 28 % dimmer.
  for (eng::Vector2 p : {eng::Vector2{120, 400}, eng::Vector2{400, 600}}) {
    const eng::Color a = sebelum->get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    const eng::Color b = sesudah->get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_NEAR(b.r, a.r * 0.72f, 0.02f);
    EXPECT_NEAR(b.g, a.g * 0.72f, 0.02f);
  }
  g->keluar();
  run_seconds(0.5);
  EXPECT_TRUE(hasil->has_value());
}

}  // namespace
