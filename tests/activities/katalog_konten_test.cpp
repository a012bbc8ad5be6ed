// The shipped fish and insect lists as the outings and the quest board need them: unique ids,
// at the lowest rod level some fish for every phase, season and weather, insect ids with their
// prefix, the rhinoceros beetle, and insects the quest board can ask for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "items/syal_laras.hpp"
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

TEST(KatalogKonten, InsectsCarryTheirPrefixAndTheBeetleIsListed) {
  padaro_test::reset_all_services();
  const SeranggaList& d = SeranggaDB::data();
  std::set<std::string> ids;
  std::set<int> bentuk;
  std::set<int> gerak;
  int untuk_papan = 0;
  for (const SeranggaItem& s : d.serangga) {
    EXPECT_TRUE(ids.insert(s.id).second) << s.id;
    EXPECT_TRUE(s.id.starts_with(SeranggaDB::AWALAN)) << s.id;
    EXPECT_FALSE(FishDB::is_fish(s.id)) << s.id;
    bentuk.insert(int(s.bentuk));
    gerak.insert(int(s.gerak));
    if (s.bobot >= 6 && !s.khusus_musim()) ++untuk_papan;
  }
  EXPECT_NE(SeranggaDB::get_item(SyalLaras::ID_BADAK), nullptr);
  EXPECT_EQ(bentuk.size(), 12u);
  EXPECT_EQ(gerak.size(), 7u);
  EXPECT_GE(untuk_papan, 2);
  for (int fase = 0; fase < 3; ++fase) EXPECT_NE(SeranggaDB::paling_umum(fase), nullptr) << fase;
}
