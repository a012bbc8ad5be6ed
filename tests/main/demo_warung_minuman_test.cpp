// The level-2 stall demo's script, played as the headless game plays it: a dish's price set in
// "Kelola Warung", then rice, an omelette and an Es Teh made in the drink panel, served and paid.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "drinks/minuman_data.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoWarungMinumanTest : public padaro_test::DemoSkripTest {};

TEST_F(DemoWarungMinumanTest, TheScriptSetsAPriceAndServesRiceWithADrinkFromThePanel) {
  std::map<std::string, int64_t> stats;
  EXPECT_TRUE(mainkan("demo/warung_minuman", "warung_minuman.txt", [&stats] {
    if (PadaroShop* s = PadaroShop::instance.get()) stats = s->stats;
  }));
  EXPECT_EQ(PadaroState::harga["nasi"], 4500);
  EXPECT_EQ(stats["dilayani"], 1);
  EXPECT_EQ(stats["sempurna"], 1);
  EXPECT_EQ(stats["pendapatan"], 4500 + 4000 + MinumanData::harga(0));
}

}  // namespace
}  // namespace padaro
