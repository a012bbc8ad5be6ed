// A ride as the player sees it, drawn through the real renderer in the game scene: from jalan2
// to the market in the morning, at midday and at night, arriving at the market's DariJalan2.
// With PADARO_SHOT_DIR set the cruise pictures are also written there, to be looked at.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/task.hpp"
#include "phone/ojek_online.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "support/game_scene_shot.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/spawn_point.hpp"

using namespace padaro;

namespace {

class OjekLookTest : public padaro_test::GameSceneShot {
 protected:
  // Draws the screen; mean brightness of the stage, optionally kept as a picture.
  double lihat(const std::string& nama) {
    std::optional<eng::Image> img = foto("ojek_" + nama);
    if (!img) return -1;
    double total = 0;
    int n = 0;
    for (int y = 120; y < 600; y += 4) {
      for (int x = 220; x < 1060; x += 4, ++n) {
        const eng::Color c = img->get_pixel(x, y);
        total += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
      }
    }
    return total / n;
  }
};

TEST_F(OjekLookTest, ARideFromJalan2ToTheMarketInEachPhase) {
  SceneRouter* router = SceneRouter::instance.get();
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(router, nullptr);
  ASSERT_NE(cal, nullptr);
  double terang[3] = {};
  const std::pair<Phase, const char*> fase[] = {{Phase::PAGI, "pagi"}, {Phase::SIANG, "siang"}, {Phase::MALAM, "malam"}};
  for (const auto& [f, nama] : fase) {
    SCOPED_TRACE(nama);
    cal->set_phase(f);
    ASSERT_TRUE(router->load_map("scenes/maps/jalan2", "DariPadaro"));
    step(10);
    ASSERT_EQ(OjekOnline::alasan_tidak_bisa(), "");
    eng::spawn(*router, OjekOnline::berangkat("pasar"));
    run_seconds(2.2);  // well into the cruise, the driver talking
    ASSERT_TRUE(OjekPerjalanan::is_open());
    terang[int(f)] = lihat(nama);
    run_seconds(5.0);
    EXPECT_FALSE(OjekPerjalanan::is_open());
    EXPECT_FALSE(router->busy);
    GameMap* pasar = router->current_map();
    ASSERT_NE(pasar, nullptr);
    EXPECT_EQ(pasar->map_path(), "scenes/maps/pasar");
    EXPECT_EQ(router->player()->global_position(), pasar->find_spawn("DariJalan2")->global_position());
    EXPECT_TRUE(router->player()->can_control);
  }
  EXPECT_GT(terang[0], 0.2);
  EXPECT_LT(terang[2], 0.6 * terang[1]) << "night is dark";
  EXPECT_LT(terang[0], terang[1]) << "the morning is warmer and lower-lit than midday";
}

}  // namespace
