// The drink minigame's screens as the player sees them over the game: free play's intro, a
// pour under the HUD and the result after the clock ran out, and the drinks lesson darkening
// all but the order card. With PADARO_SHOT_DIR set each picture is kept to be looked at.
#include <gtest/gtest.h>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/button.hpp"
#include "engine/translation_server.hpp"
#include "support/game_scene_shot.hpp"
#include "support/task_hasil.hpp"

namespace {

class EsTehLayarShotTest : public padaro_test::GameSceneShot {
 protected:
  padaro::EsTehMinigame* game() { return padaro::EsTehMinigame::instance.get(); }
  static float terang(const eng::Image& img, int x, int y) {
    const eng::Color c = img.get_pixel(x, y);
    return c.r + c.g + c.b;
  }
};

TEST_F(EsTehLayarShotTest, FreePlayFromItsIntroToItsResult) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  auto total = padaro_test::mulai(*root(), padaro::EsTehMinigame::buka(tree()));
  step(2);
  ASSERT_NE(game(), nullptr);
  const auto intro = foto("minuman_bebas_intro");
  ASSERT_TRUE(intro);
  // The intro's panel dims the counter around it.
  EXPECT_GT(terang(*intro, 640, 400), terang(*intro, 100, 650) + 0.8f);

  game()->mulai();
  game()->gelas().tekan(padaro::EsTehTata::rak_dari_kunci("teh"));
  run_seconds(1.5);
  ASSERT_TRUE(foto("minuman_bebas_tuang"));
  EXPECT_GT(game()->gelas().total_level(), 0.1);
  game()->lepas();

  run_seconds(90);
  ASSERT_EQ(game()->tahap(), padaro::EsTehMinigame::Tahap::HASIL);
  ASSERT_TRUE(foto("minuman_bebas_hasil"));
  EXPECT_TRUE(game()->tombol("tutup")->is_visible());
  EXPECT_EQ(game()->tombol("tutup")->text(), "Close");  // a button, not the shops' sign
  EXPECT_FALSE(game()->tombol("x")->is_visible());
  game()->keluar();
  step(2);
  EXPECT_TRUE(total->has_value());
}

TEST_F(EsTehLayarShotTest, TheLessonDarkensAllButWhatItsStepIsAbout) {
  padaro::BahanMinuman::beri_semua(6);
  auto hasil = padaro_test::mulai(
      *root(), padaro::EsTehMinigame::layani(tree(), padaro::TutorMinuman::IDX_MENU, "Dani", "", true));
  run_seconds(0.4);
  const auto tanpa = foto("minuman_tutor_sebelum");
  padaro::TutorMinuman* t = padaro::TutorMinuman::pasang(tree());
  step();
  t->maju();  // the order card
  step();
  const auto dengan = foto("minuman_tutor_kartu");
  ASSERT_TRUE(tanpa && dengan);
  // The order card stays lit, the shelf below it is darkened to a third.
  const eng::Vector2 kartu = game()->area()->get_screen_transform().xform({365, 60});
  const eng::Vector2 rak = game()->area()->get_screen_transform().xform({95, 420});
  const int kx = static_cast<int>(kartu.x), ky = static_cast<int>(kartu.y);
  EXPECT_NEAR(terang(*dengan, kx, ky), terang(*tanpa, kx, ky), 0.05f);
  const int rx = static_cast<int>(rak.x), ry = static_cast<int>(rak.y);
  EXPECT_NEAR(terang(*dengan, rx, ry), terang(*tanpa, rx, ry) * 0.34f, 0.06f);
  game()->keluar();
  run_seconds(1.0);
  EXPECT_TRUE(hasil->has_value());
}

}  // namespace
