// The phone's map app: it opens on the player's card (clamped at the canvas's top and left
// edges), "Kamu di sini" glides back there, a drag pans the view and a tap does nothing, and a
// player on no card sees the map unscrolled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/canvas_layer.hpp"
#include "phone/peta_kanvas.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

class PhonePetaTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    router = siapkan_dunia_dan_pemain();
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    step();
  }
  void buka_peta() {
    ASSERT_NO_FATAL_FAILURE(buka_aplikasi_ponsel("Peta"));
    run_seconds(0.9);
    ASSERT_TRUE(PhoneUI::instance->is_landscape());
    gulir = PhoneUI::instance->find_descendants<SwipeScroll>().front();
    kanvas = PhoneUI::instance->find_descendants<PetaKanvas>().front();
  }
  eng::Vector2 geser() const { return {float(gulir->get_h_scroll()), float(gulir->get_v_scroll())}; }
  // Where the player's card is centred in the view, never below 0.
  eng::Vector2 fokus() const {
    const eng::Vector2 p = kanvas->pusat(kanvas->posisi_pemain());
    return {std::max(0.0f, std::round(p.x - gulir->size().x * 0.5f)),
            std::max(0.0f, std::round(p.y - gulir->size().y * 0.5f))};
  }

  SceneRouter* router = nullptr;
  SwipeScroll* gulir = nullptr;
  PetaKanvas* kanvas = nullptr;
};

TEST_F(PhonePetaTest, TheMapOpensOnThePlayersCardClampedAtTheEdges) {
  struct Kasus {
    const char* map;
    bool kiri_nol;
    bool atas_nol;
  };
  const Kasus cases[] = {{"padaro", false, false}, {"sekolah", true, false}, {"gunung1", false, true}};
  for (const Kasus& k : cases) {
    ASSERT_TRUE(router->load_map(std::string("scenes/maps/") + k.map)) << k.map;
    buka_peta();
    const eng::Vector2 pusat = kanvas->pusat(k.map);
    EXPECT_EQ(kanvas->posisi_pemain(), k.map);
    EXPECT_EQ(geser(), fokus()) << k.map;
    EXPECT_EQ(geser().x == 0.0f, k.kiri_nol) << k.map;
    EXPECT_EQ(geser().y == 0.0f, k.atas_nol) << k.map;
    if (!k.kiri_nol) {
      EXPECT_NEAR(geser().x + gulir->size().x * 0.5f, pusat.x, 1.0f) << k.map;
    }
    PhoneUI::instance->tutup();
    step(2);
  }
}

TEST_F(PhonePetaTest, KamuDiSiniGlidesBackAfterADragAndATapDoesNothing) {
  ASSERT_TRUE(router->load_map("scenes/maps/pasar"));
  buka_peta();
  const eng::Vector2 tuju = geser();
  ASSERT_GT(tuju.x, 0.0f);

  // A tap on the canvas leaves everything as it is.
  const eng::Vector2 tengah = gulir->get_global_rect().center();
  pointer_down(tengah);
  pointer_up(tengah);
  step();
  EXPECT_EQ(geser(), tuju);
  EXPECT_TRUE(PhoneUI::is_open());

  // A drag to the right pans the view left.
  pointer_down(tengah);
  for (int i = 1; i <= 10; ++i) pointer_move(tengah + eng::Vector2(float(i) * 20.0f, 0));
  pointer_up(tengah + eng::Vector2(200, 0));
  run_seconds(1.5);
  const eng::Vector2 sesudah = geser();
  EXPECT_LT(sesudah.x, tuju.x - 100.0f);

  ASSERT_TRUE(tap_control_with_text("Kamu di sini"));
  run_seconds(0.1);
  EXPECT_GT(geser().x, sesudah.x);
  EXPECT_LT(geser().x, tuju.x);
  run_seconds(0.3);
  EXPECT_EQ(geser(), tuju);
}

TEST_F(PhonePetaTest, WithoutAKnownPlaceTheMapStaysUnscrolled) {
  buka_peta();  // no map loaded
  EXPECT_EQ(kanvas->posisi_pemain(), "");
  EXPECT_EQ(geser(), eng::Vector2());
  ASSERT_TRUE(tap_control_with_text("Kamu di sini"));
  run_seconds(0.5);
  EXPECT_EQ(geser(), eng::Vector2());
}

}  // namespace
}  // namespace padaro
