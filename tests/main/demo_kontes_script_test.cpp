// The kite fight's and the shoot-out's scripted runs, played as the headless game plays them (the
// real-time clock stepping with the frame): the same swipes and drags give the same game, so the
// pictures of the scripts show a caught kite and a finished shoot-out on every machine.
#include <gtest/gtest.h>

#include <string>

#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoKontesScriptTest : public padaro_test::DemoSkripTest {
 protected:
  // Plays the script against the demo and gives the demo's result line.
  std::string hasil(const std::string& demo, const std::string& skrip) {
    EXPECT_TRUE(mainkan("demo/" + demo, skrip, {}, 2));
    std::string baris;
    for (const std::string& t : screen_texts())
      if (t.rfind(demo + ": ", 0) == 0) baris = t;
    return baris;
  }
};

TEST_F(DemoKontesScriptTest, TheKiteFightScriptCatchesJamalsKite) {
  EXPECT_EQ(hasil("layangan", "layangan.txt"), R"(layangan: {"peringkat": 4, "bonus": 1})");
}

TEST_F(DemoKontesScriptTest, TheShootOutScriptPlaysAllTenShots) {
  EXPECT_EQ(hasil("bola", "bola.txt"),
            R"(bola: {"gol": 1, "gol_jamal": 4, "tembakan": 5, "main": true, "tuntas": true, "hasil": -1})");
}

}  // namespace
}  // namespace padaro
