// The shipped fish list as the outings and the quest board need it: unique ids, and at the
// lowest rod level some fish for every phase, season and weather.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/fish_db.hpp"
#include "support/test_game.hpp"

using namespace padaro;

TEST(KatalogKonten, EveryMomentHasAFishAndNoIdRepeats) {
  padaro_test::reset_all_services();
  const FishList& d = FishDB::data();
  ASSERT_FALSE(d.ikan.empty());
  ASSERT_FALSE(d.pancingan.empty());
  ASSERT_FALSE(d.umpan.empty());
  EXPECT_EQ(d.pancingan.front().level, 0);
  EXPECT_EQ(FishDB::current_bait().id, "cacing");
  std::set<std::string> ids;
  for (const FishItem& f : d.ikan) EXPECT_TRUE(ids.insert(f.id).second) << f.id;
  for (const FishingRod& p : d.pancingan) EXPECT_TRUE(ids.insert(p.id_barang()).second) << p.id;
  for (const FishingBait& u : d.umpan) EXPECT_TRUE(ids.insert(u.id_barang()).second) << u.id;
  for (const char* id : {"bandeng", "tenggiri", "kerapu", "kakap_merah", "kembung", "sepatu_bekas"}) {
    EXPECT_NE(FishDB::get_fish(id), nullptr) << id;
  }
  for (int w = 0; w < 3; ++w) {
    for (int m = 0; m < 3; ++m) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(FishDB::kandidat(w, m, c, 0).empty()) << w << m << c;
      }
    }
  }
}
