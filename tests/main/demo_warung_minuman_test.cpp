// The level-2 stall's demos played by their scripts as the headless game plays them: a dish's
// price set in "Kelola Warung", then rice, an omelette and an Es Teh made in the drink panel,
// served and paid; and the drinks practice shift played by taps to its report.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game_flags.hpp"
#include "drinks/minuman_data.hpp"
#include "drinks/tutor_minuman.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoWarungMinumanTest : public padaro_test::DemoSkripTest {
 protected:
  // The open stall's counters and step, kept after it has gone.
  std::function<void()> catat() {
    return [this] {
      if (PadaroShop* s = PadaroShop::instance.get()) {
        stats = s->stats;
        if (s->tutor.get()) langkah = s->tutor->indeks();
      }
    };
  }
  std::map<std::string, int64_t> stats;
  int langkah = -1;
};

TEST_F(DemoWarungMinumanTest, TheScriptSetsAPriceAndServesRiceWithADrinkFromThePanel) {
  EXPECT_TRUE(mainkan("demo/warung_minuman", "warung_minuman.txt", catat()));
  EXPECT_EQ(PadaroState::harga["nasi"], 4500);
  EXPECT_EQ(stats["dilayani"], 1);
  EXPECT_EQ(stats["sempurna"], 1);
  EXPECT_EQ(stats["pendapatan"], 4500 + 4000 + MinumanData::harga(0));
}

TEST_F(DemoWarungMinumanTest, TheScriptPlaysTheDrinksPracticeShiftToItsEnd) {
  PadaroShop::register_scene();
  EXPECT_TRUE(mainkan("demo/warung_minuman_tutor", "warung_minuman_tutor.txt", catat()));
  EXPECT_EQ(langkah, 10) << "the last card";
  EXPECT_EQ(stats["dilayani"], 1);
  EXPECT_EQ(stats["sempurna"], 1);
  EXPECT_EQ(stats["pendapatan"], 16000) << "rice 4,000 and the iced coffee 12,000";
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  EXPECT_TRUE(GameFlags::has(TutorMinuman::FLAG));
  EXPECT_EQ(PadaroState::total_pendapatan, 0) << "the practice's takings stay in its sandbox";
}

}  // namespace
}  // namespace padaro
