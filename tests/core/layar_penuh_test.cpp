// The registry of open full-screen screens: a screen counts while its handle lives, and the
// stall counts only while it is on screen.
#include "core/layar_penuh.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "stall/padaro_shop.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::LayarPenuh;

TEST(LayarPenuhTest, AScreenCountsWhileItsHandleLives) {
  LayarPenuh::reset();
  EXPECT_FALSE(LayarPenuh::ada());
  {
    LayarPenuh::Tiket a = LayarPenuh::buka("memancing");
    LayarPenuh::Tiket b = LayarPenuh::buka("minigame");
    EXPECT_TRUE(LayarPenuh::terbuka("memancing"));
    EXPECT_EQ(LayarPenuh::daftar(), (std::vector<std::string>{"memancing", "minigame"}));

    // Letting one go early leaves the other open; letting go twice is harmless.
    a.lepas();
    a.lepas();
    EXPECT_FALSE(LayarPenuh::terbuka("memancing"));
    EXPECT_TRUE(LayarPenuh::ada());

    // A moved handle carries the membership; the moved-from one no longer closes it.
    LayarPenuh::Tiket c = std::move(b);
    EXPECT_FALSE(b.aktif());
    b.lepas();
    EXPECT_TRUE(LayarPenuh::terbuka("minigame"));
    // Assigning over a live handle closes what it held.
    c = LayarPenuh::buka("ojek");
    EXPECT_EQ(LayarPenuh::daftar(), (std::vector<std::string>{"ojek"}));
  }
  EXPECT_FALSE(LayarPenuh::ada());
}

class LayarPenuhWarungTest : public padaro_test::TestGame {};

TEST_F(LayarPenuhWarungTest, TheStallCountsOnlyWhileOnScreen) {
  auto owned = std::make_unique<padaro::PadaroShop>();
  padaro::PadaroShop* shop = root()->add_child(std::move(owned));
  EXPECT_TRUE(LayarPenuh::terbuka("warung"));
  // Put aside: taken out of the tree and kept, the stall no longer holds the world.
  std::unique_ptr<eng::Node> kept = root()->remove_child(shop);
  EXPECT_FALSE(LayarPenuh::ada());
  root()->add_child(std::move(kept));
  EXPECT_TRUE(LayarPenuh::terbuka("warung"));
  shop->queue_free();
  step();
  EXPECT_FALSE(LayarPenuh::ada());
}

}  // namespace
