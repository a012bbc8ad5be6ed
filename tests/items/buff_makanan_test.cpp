// Café boosts: eating one from the bag sets it waiting for its activity, the activity's next
// start takes it once, and a save keeps only café ids.
#include <gtest/gtest.h>

#include <set>

#include "core/inventory.hpp"
#include "items/buff_makanan.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class BuffMakananTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
};

TEST_F(BuffMakananTest, TheTableCoversSixActivities) {
  std::set<std::string_view> targets;
  for (const MenuKafe& m : BuffMakanan::ITEM) {
    EXPECT_TRUE(m.id.starts_with(BuffMakanan::AWALAN)) << m.id;
    EXPECT_NE(BuffMakanan::nama_target(m.target), m.target) << m.target;
    targets.insert(m.target);
  }
  EXPECT_EQ(targets.size(), BuffMakanan::NAMA_TARGET.size());
  EXPECT_EQ(BuffMakanan::nama("kafe_mie_goreng"), "Mie Goreng Spesial");
  EXPECT_EQ(BuffMakanan::nama("mujair"), "mujair");
}

TEST_F(BuffMakananTest, OneBoostWaitsPerActivityAndIsTakenOnce) {
  Inventory::add("kafe_es_campur");
  Inventory::add("kafe_kopi_susu");
  Inventory::add("kafe_teh_manis");
  EXPECT_TRUE(BuffMakanan::konsumsi("kafe_es_campur"));
  EXPECT_TRUE(BuffMakanan::konsumsi("kafe_kopi_susu"));  // replaces the waiting Es Campur
  EXPECT_TRUE(BuffMakanan::konsumsi("kafe_teh_manis"));
  EXPECT_EQ(Inventory::count("kafe_es_campur"), 0);

  EXPECT_EQ(BuffMakanan::intip("serangga"), "kafe_kopi_susu");
  EXPECT_EQ(BuffMakanan::ambil("serangga"), "kafe_kopi_susu");
  EXPECT_EQ(BuffMakanan::ambil("serangga"), "");
  EXPECT_EQ(BuffMakanan::ambil("mancing"), "kafe_teh_manis");
}

TEST_F(BuffMakananTest, NothingIsEatenThatTheBagLacksOrTheCafeDoesNotSell) {
  EXPECT_FALSE(BuffMakanan::konsumsi("kafe_roti_bakar"));
  Inventory::add("mujair");
  EXPECT_FALSE(BuffMakanan::konsumsi("mujair"));
  EXPECT_EQ(Inventory::count("mujair"), 1);
  EXPECT_TRUE(BuffMakanan::aktif.empty());
}

TEST_F(BuffMakananTest, ASaveKeepsOnlyCafeIds) {
  BuffMakanan::aktif = {{"rumput", "kafe_roti_bakar"}, {"warung", "kafe_mie_goreng"}};
  eng::Dictionary d = BuffMakanan::to_dict();
  BuffMakanan::reset();
  BuffMakanan::from_dict(d);
  EXPECT_EQ(BuffMakanan::aktif.size(), 2u);
  EXPECT_EQ(BuffMakanan::intip("warung"), "kafe_mie_goreng");

  eng::Dictionary asing{{"aktif", eng::Dictionary{{"mancing", "vitamin"}, {"sapu", 5}, {"iqro", "kafe_susu_jahe"}}}};
  BuffMakanan::from_dict(asing);
  EXPECT_EQ(BuffMakanan::aktif, (std::map<std::string, std::string>{{"iqro", "kafe_susu_jahe"}}));
}

}  // namespace
