// The village as the player sees it, drawn through the real renderer: night is darker than day,
// its lamps light the dark, and rain darkens a day. With PADARO_SHOT_DIR set the pictures are
// also written there, to be looked at.
#include <gtest/gtest.h>

#include <optional>

#include "core/game_calendar.hpp"
#include "support/game_scene_shot.hpp"
#include "weather/cuaca.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

class WorldLookTest : public padaro_test::GameSceneShot {
 protected:
  // Mean brightness of the screen after the light has settled; optionally kept as a picture.
  double tampak(const char* nama) {
    run_seconds(2.5);
    std::optional<eng::Image> img = foto(nama);
    if (!img) return -1;
    double total = 0;
    for (int y = 0; y < img->height(); y += 4) {
      for (int x = 0; x < img->width(); x += 4) {
        const eng::Color c = img->get_pixel(x, y);
        total += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
      }
    }
    return total / ((img->height() / 4) * (img->width() / 4));
  }
};

TEST_F(WorldLookTest, NightIsDarkerThanDayAndRainDarkensTheDay) {
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(cal, nullptr);
  ASSERT_TRUE(SceneRouter::instance->load_map("scenes/maps/jalan2"));

  cal->set_phase(Phase::PAGI);
  const double pagi = tampak("pagi");
  cal->set_phase(Phase::SIANG);
  const double siang = tampak("siang");
  cal->set_phase(Phase::MALAM);
  const double malam = tampak("malam");
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  cal->set_phase(Phase::SIANG);
  const double hujan = tampak("hujan");

  ASSERT_GT(pagi, 0.0);
  EXPECT_LT(malam, 0.7 * pagi);
  EXPECT_LT(malam, 0.7 * siang);
  EXPECT_LT(hujan, siang);
}

}  // namespace
