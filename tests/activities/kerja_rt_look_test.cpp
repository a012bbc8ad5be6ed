// The sweeping field as the player sees it in a gust: the paving, the bin and the wind's white
// streaks over the field. With PADARO_SHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include "activities/kerja_rt_minigame.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class KerjaRTLookTest : public padaro_test::GameSceneShot {
 protected:
  // Pale pixels over the field: the paving alone is darker than the streaks over it.
  static int pucat(const eng::Image& img, eng::Vector2 asal) {
    const eng::Rect2 a = KerjaRTMinigame::AREA;
    int n = 0;
    for (int y = int(a.position.y + asal.y); y < int(a.end().y + asal.y); y += 2)
      for (int x = int(a.position.x + asal.x); x < int(a.end().x + asal.x); x += 2)
        if (img.get_pixel(x, y).luminance() > 0.9f) ++n;
    return n;
  }
};

TEST_F(KerjaRTLookTest, TheSweepingFieldInAGust) {
  eng::spawn(*root(), KerjaRTMinigame::kerja(tree(), KerjaRTMinigame::Mode::SAPU));
  step();
  KerjaRTMinigame* m = KerjaRTMinigame::instance.get();
  ASSERT_NE(m, nullptr);
  const eng::Vector2 asal = m->get_screen_rect().position + (m->size() - KerjaRTMinigame::WIN) * 0.5f;
  m->mulai();
  run_seconds(5.5);
  ASSERT_FALSE(m->angin());
  const auto tenang = foto("kerja_sapu_tenang");
  ASSERT_TRUE(tenang);
  run_seconds(0.7);
  ASSERT_TRUE(m->angin());
  const auto angin = foto("kerja_sapu_angin");
  ASSERT_TRUE(angin);
  EXPECT_GT(pucat(*angin, asal), pucat(*tenang, asal) + 100);
  // The bin is green at its middle.
  const eng::Vector2 tong = KerjaRTMinigame::TONG.center() + asal + eng::Vector2{0, 30};
  const eng::Color c = angin->get_pixel(int(tong.x), int(tong.y));
  EXPECT_GT(c.g, c.r + 0.15f);
}

}  // namespace
