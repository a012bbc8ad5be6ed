// The phone's ride app: the destinations from here, the refusals in place of the list, the
// confirmation that stays when a departure is refused, and a ride ordered from the phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "support/test_game.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

// The world is set up with a router and a player, and buka_ojek loads a map before opening the
// ride app, since what the app offers depends on where the player stands. The tests then read the
// offered destinations from the names of the visible buttons. The last one follows an order from
// the confirmation through the ride to the new map, checking who holds the player's control.
class PhoneOjekTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    router = siapkan_dunia_dan_pemain();
    player = router->player();
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    step();
  }
  void buka_ojek(const std::string& map) {
    ASSERT_TRUE(router->load_map("scenes/maps/" + map)) << map;
    step();
    ASSERT_NO_FATAL_FAILURE(buka_aplikasi_ponsel("Ojek"));
    step(2);
  }
  std::vector<std::string> tujuan() {
    std::vector<std::string> out;
    for (eng::Button* b : PhoneUI::instance->find_descendants<eng::Button>()) {
      // The prefix is seven characters long, so Tujuan_padaro gives padaro.
      if (b->name().rfind("Tujuan_", 0) == 0 && b->is_visible_in_tree()) out.push_back(b->name().substr(7));
    }
    return out;
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }

  SceneRouter* router = nullptr;
  Player* player = nullptr;
};

TEST_F(PhoneOjekTest, FromTheCafeEightDestinationsAreListedWithoutItsOwnStreet) {
  buka_ojek("kafe");
  EXPECT_TRUE(tampil("Mau ke mana?"));
  EXPECT_TRUE(tampil("ojek GRATIS!"));
  const auto t = tujuan();
  EXPECT_EQ(t.size(), 8u);
  // The café counts as standing on jalan1, so a ride to that street is not offered.
  EXPECT_EQ(std::count(t.begin(), t.end(), "jalan1"), 0);
  EXPECT_EQ(t.front(), "padaro");  // in the table's order
  EXPECT_TRUE(tampil("GRATIS"));
}

TEST_F(PhoneOjekTest, OnTheMountainTheRefusalStandsInPlaceOfTheList) {
  buka_ojek("gunung1");
  EXPECT_TRUE(tampil("Ojek tidak bisa dipesan dari sini (mis. di Gunung). Turun dulu lewat angkot."));
  EXPECT_TRUE(tujuan().empty());
  EXPECT_FALSE(tampil("Mau ke mana?"));
}

TEST_F(PhoneOjekTest, ARefusedDepartureStaysOnTheConfirmationAndAnAcceptedOneRides) {
  buka_ojek("padaro");
  ASSERT_TRUE(tap_control_with_text("Pasar"));
  step();
  EXPECT_TRUE(tampil("Tujuan:"));
  EXPECT_TRUE(tampil("Tarif: GRATIS"));

  router->busy = true;  // a door's transfer has begun meanwhile
  ASSERT_TRUE(tap_control_with_text("Berangkat!"));
  step();
  // The refused order leaves the phone on the same confirmation, so the second tap needs no new
  // choice of destination.
  EXPECT_TRUE(PhoneUI::is_open());
  EXPECT_TRUE(tampil("Tujuan:"));
  EXPECT_FALSE(OjekPerjalanan::is_open());

  router->busy = false;
  ASSERT_TRUE(tap_control_with_text("Berangkat!"));
  step();
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(OjekPerjalanan::is_open());
  EXPECT_FALSE(player->can_control) << "the ride holds the player once the phone has let go";
  // Twelve seconds is enough for the whole ride, after which the window is gone, the map has
  // changed and control is back.
  run_seconds(12);
  EXPECT_FALSE(OjekPerjalanan::is_open());
  ASSERT_NE(router->current_map(), nullptr);
  EXPECT_EQ(router->current_map()->scene_path(), "scenes/maps/pasar");
  EXPECT_TRUE(player->can_control);
}

}  // namespace
}  // namespace padaro
