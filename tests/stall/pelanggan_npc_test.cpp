// Who may come to the counter: the named villagers by weekday and phase, and the generic rows.
#include "stall/pelanggan_npc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_game.hpp"

namespace {

using padaro::PelangganNpc;
using padaro::WargaBustup;

// Compares the answers for chosen weekdays (0 to 6) and phases (0 to 2) with fixed expectations.
// Villagers are asked about one id at a time, while the generic rows come back as a list of
// pointers already filtered for that day and phase. Picture lookup is tested inside a game
// fixture, and an empty string is its answer for no picture.
TEST(PelangganNpcTest, VisitingRulesByWeekdayAndPhase) {
  struct Kasus {
    const char* id;
    int hari, fase;
    bool boleh;
  };
  // Day and phase must both fit: mei is accepted at (4, 1) but refused when either value alone
  // changes, at (3, 1) and (4, 2).
  const Kasus kasus[] = {
      {"mei", 4, 1, true},    {"mei", 3, 1, false},   {"mei", 4, 2, false},   {"jamal", 0, 0, false},
      {"jamal", 5, 0, true},  {"jamal", 2, 1, true},  {"laras", 0, 1, false}, {"laras", 0, 2, true},
      {"joko", 1, 1, false},  {"joko", 1, 2, true},   {"ustad_saipul", 1, 1, false},
      {"kang_cecep", 2, 2, false}, {"kang_cecep", 3, 2, true}, {"tirto", 1, 1, false}, {"bukan", 0, 1, false},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(PelangganNpc::aturan_boleh(k.id, k.hari, k.fase), k.boleh) << k.id;
  EXPECT_EQ(PelangganNpc::semua().size(), 13u);
}

TEST(WargaBustupTest, GenericRowsByWeekdayAndPhase) {
  EXPECT_EQ(WargaBustup::daftar().size(), 24u);
  EXPECT_EQ(WargaBustup::kandidat(0, 1).size(), 23u);
  EXPECT_EQ(WargaBustup::kandidat(5, 1).size(), 21u);
  EXPECT_EQ(WargaBustup::kandidat(2, 2).size(), 21u);
  auto punya = [](int hari, int fase, const char* nama) {
    auto v = WargaBustup::kandidat(hari, fase);
    // Building a std::string makes the comparison one of text, not of pointers.
    return std::any_of(v.begin(), v.end(), [&](const WargaBustup::Warga* w) { return std::string(w->nama) == nama; });
  };
  for (int h = 0; h < 7; ++h) {
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(punya(h, f, "Mbak Laras"));
  }
  EXPECT_FALSE(punya(0, 2, "Dek Arif"));
  EXPECT_FALSE(punya(0, 2, "Dek Nisa"));
  EXPECT_TRUE(punya(0, 2, "Dek Raka"));
  EXPECT_FALSE(punya(5, 1, "Dek Arif"));
  EXPECT_TRUE(punya(5, 1, "Dek Raka"));
}

class WargaBustupGambarTest : public padaro_test::TestGame {};

TEST_F(WargaBustupGambarTest, APortraitOnlyForARealPictureInItsFolder) {
  EXPECT_EQ(WargaBustup::gambar("warga_01"), "assets/bustup/warga/warga_01.png");
  EXPECT_EQ(WargaBustup::gambar("warga_99"), "");
  // Joined to the folder, this name would step up out of assets/bustup/warga, so it must give no
  // path.
  EXPECT_EQ(WargaBustup::gambar("../warga_01"), "");
  EXPECT_EQ(WargaBustup::gambar(""), "");
}

}  // namespace
