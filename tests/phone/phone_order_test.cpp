// The phone's online-order app: the shops and the fee, the deliveries on their way, and each
// shop's window in online mode after the phone has gone, the player held while it is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "phone/order_online.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "shops/vendor_panel.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

// The order app is opened on a small tree, and a tap on a shop's name closes the phone and brings
// up that shop's window. The player's can_control is followed through this handover: it must stay
// false while the window is up and return once the window reports closed.
class PhoneOrderTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    GameCalendar::pastikan(tree());
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    player = root()->make_child<Player>();
    step();
  }
  void buka_order() {
    ASSERT_NO_FATAL_FAILURE(buka_aplikasi_ponsel("Order"));
    step(2);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  Player* player = nullptr;
};

TEST_F(PhoneOrderTest, DeliveriesOnTheirWayAreListedOnlyWhenThereAreSome) {
  buka_order();
  EXPECT_TRUE(tampil("Ongkir Rp 8.000 per toko per hari · barang LANGSUNG masuk"));
  for (const char* nama : {"Kang Cecep", "Bu Lala", "Mei"}) EXPECT_TRUE(tampil(nama)) << nama;
  EXPECT_FALSE(tampil("Dalam perjalanan:"));

  // The delivery is put straight into the static list with no purchase, so the app has to be built
  // again to show it.
  OrderOnline::pending.push_back({"bu_lala", "telur", 3, 4});
  PhoneUI::instance->_order();
  step();
  EXPECT_TRUE(tampil("Dalam perjalanan:"));
  // The expected line comes from ringkasan itself, so a change in its wording does not break this
  // test.
  EXPECT_TRUE(tampil(OrderOnline::ringkasan().front()));
}

TEST_F(PhoneOrderTest, BuLalasShopOpensTheVendorWindowAndHoldsThePlayerUntilItCloses) {
  buka_order();
  ASSERT_TRUE(tap_control_with_text("Bu Lala"));
  step(2);
  EXPECT_FALSE(PhoneUI::is_open());
  ASSERT_TRUE(VendorPanel::is_open());
  EXPECT_EQ(VendorPanel::instance->title, "Order Online · Warung Sembako Bu Lala");
  EXPECT_EQ(VendorPanel::instance->online_toko, "bu_lala");
  EXPECT_FALSE(player->can_control);
  // Half a second more lets anything the closing phone still does run out, in case it would
  // release the player early.
  run_seconds(0.5);
  EXPECT_FALSE(player->can_control) << "the phone is gone, the hold is not";
  // Emitting closed stands in for the player closing the window.
  VendorPanel::instance->closed.emit();
  step(2);
  EXPECT_FALSE(VendorPanel::is_open());
  EXPECT_TRUE(player->can_control);
}

TEST_F(PhoneOrderTest, MeisShopOpensTheFurnitureWindowOnline) {
  buka_order();
  ASSERT_TRUE(tap_control_with_text("Mei"));
  step(2);
  EXPECT_FALSE(PhoneUI::is_open());
  ASSERT_TRUE(FurnitureShopPanel::is_open());
  EXPECT_EQ(FurnitureShopPanel::instance->title, "Order Online · Toko Perabotan Rumah Indah");
  EXPECT_FALSE(VendorPanel::is_open());
  EXPECT_FALSE(player->can_control);
  FurnitureShopPanel::instance->closed.emit();
  step(2);
  EXPECT_TRUE(player->can_control);
}

}  // namespace
}  // namespace padaro
