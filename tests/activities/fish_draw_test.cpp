// The bite draw: which fish can bite, how the moment, the rod's price bands and the rarity
// factors weigh them, and how many numbers a strike takes from the outing's generator.
#include <gtest/gtest.h>

#include "activities/fish_db.hpp"
#include "engine/random_number_generator.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

constexpr const char* DAFTAR = R"({
  "pancingan": [{"id": "bambu", "level": 0}, {"id": "pro", "level": 3, "kali_langka": 2.0}],
  "umpan": [{"id": "cacing"}, {"id": "udang", "kali_langka": 3.0}],
  "ikan": [
    {"id": "murah", "harga_jual": 7999, "bobot": 10},
    {"id": "tengah", "harga_jual": 8000, "bobot": 10},
    {"id": "mahal", "harga_jual": 20000, "bobot": 10},
    {"id": "langka", "harga_jual": 19999, "bobot": 10, "kesulitan": 0.6},
    {"id": "hampir", "harga_jual": 19999, "bobot": 10, "kesulitan": 0.55},
    {"id": "malam", "bobot": 10, "waktu": 4, "favorit_waktu": 4, "favorit_musim": 1, "favorit_cuaca": 1},
    {"id": "dalam", "bobot": 10, "pancing_min": 3, "waktu": 9, "kesulitan": 2}
  ]
})";

class FishDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    padaro_test::reset_all_services();
    root.write("assets/fishing/fish_list.json", DAFTAR);
  }
  static double bobot(const std::vector<KandidatIkan>& d, const char* id) {
    for (const KandidatIkan& k : d) {
      if (k.ikan->id == id) return k.bobot;
    }
    // Negative, because 0 is a weight a real candidate can have.
    return -1.0;  // not a candidate
  }
  test_support::TempDataRoot root;
};

TEST_F(FishDrawTest, PriceBandsFollowTheRodLevel) {
  struct Kasus {
    int level;
    double murah, tengah, mahal;
  };
  // Levels 0 and 4 show that a level without bands leaves the weight alone.
  for (const Kasus& k : {Kasus{2, 0.6, 1.5, 1.0}, Kasus{3, 0.25, 1.8, 4.0}, Kasus{4, 1.0, 1.0, 1.0},
                         Kasus{0, 1.0, 1.0, 1.0}}) {
    EXPECT_DOUBLE_EQ(FishDB::kali_harga_pancing(7999, k.level), k.murah) << k.level;
    EXPECT_DOUBLE_EQ(FishDB::kali_harga_pancing(8000, k.level), k.tengah) << k.level;
    EXPECT_DOUBLE_EQ(FishDB::kali_harga_pancing(20000, k.level), k.mahal) << k.level;
  }
  const auto d = FishDB::kandidat(0, 0, 0, 3);
  // 10 x 0.25 = 2.5 for the cheap fish, and 10 x 4.0 = 40 for the dear one.
  EXPECT_DOUBLE_EQ(bobot(d, "murah"), 2.5);
  EXPECT_DOUBLE_EQ(bobot(d, "mahal"), 40.0);
}

TEST_F(FishDrawTest, RarityFactorsFromDifficultyPointSix) {
  const FishList& l = FishDB::data();
  const auto tanpa = FishDB::kandidat(0, 0, 0, 0);
  const auto dengan = FishDB::kandidat(0, 0, 0, 0, &l.pancingan[1], &l.umpan[1]);
  EXPECT_DOUBLE_EQ(bobot(tanpa, "langka"), 10.0);
  // The rod's 2.0 and the bait's 3.0 multiply: 10 x 6 = 60. The level argument stays 0 although
  // this rod is level 3, so no price band joins in.
  EXPECT_DOUBLE_EQ(bobot(dengan, "langka"), 60.0);
  EXPECT_DOUBLE_EQ(bobot(dengan, "hampir"), 10.0);
}

TEST_F(FishDrawTest, ConditionsLeaveFishOutAndFavouritesMultiply) {
  // Phase 2 is bit 4 of the mask, while season 0 and weather 0 are bit 1. Each favourite doubles:
  // 10 x 2 x 2 x 2 = 80, and losing the season leaves 40.
  EXPECT_DOUBLE_EQ(bobot(FishDB::kandidat(2, 0, 0, 0), "malam"), 80.0);  // three favourites
  EXPECT_DOUBLE_EQ(bobot(FishDB::kandidat(2, 1, 0, 0), "malam"), 40.0);
  EXPECT_LT(bobot(FishDB::kandidat(0, 0, 0, 0), "malam"), 0.0);
  // A broken mask and difficulty keep their defaults; the rod level still gates.
  EXPECT_LT(bobot(FishDB::kandidat(0, 0, 0, 2), "dalam"), 0.0);
  // The fish lists no price; the default falls in the middle band, which gives 1.8 at level 3.
  EXPECT_DOUBLE_EQ(bobot(FishDB::kandidat(0, 0, 0, 3), "dalam"), 10.0 * 1.8);
  const FishItem* dalam = FishDB::get_fish("dalam");
  // 9 has a bit beyond the three phases, so the whole mask returns to 7, every phase, instead of
  // keeping its valid bit.
  EXPECT_EQ(dalam->waktu, 7);
  EXPECT_DOUBLE_EQ(dalam->kesulitan, 0.3);
  EXPECT_EQ(FishDB::current_bait().id, "cacing");
}

TEST_F(FishDrawTest, AStrikeWalksTheWeightsWithOneNumber) {
  const FishingRod& bambu = FishDB::data().pancingan[0];
  // Two generators with one seed: the second replays by hand the draw that pick() makes with the
  // first.
  eng::RandomNumberGenerator rng(7), sama(7);
  const FishItem* f = FishDB::pick(rng, 0, nullptr, &bambu);
  const auto d = FishDB::kandidat(0, 0, 0, 0, &bambu, nullptr);
  double total = 0;
  for (const auto& k : d) total += k.bobot;
  double sisa = sama.randf() * total;
  // The last candidate stands in case rounding leaves a little of the draw after all weights are
  // subtracted.
  const FishItem* harap = d.back().ikan;
  for (const auto& k : d) {
    // With weights of 10 and a draw of 25, the rest goes 15, 5, -5, so the third candidate bites.
    if ((sisa -= k.bobot) <= 0) {
      harap = k.ikan;
      break;
    }
  }
  EXPECT_EQ(f, harap);
  EXPECT_EQ(rng.state(), sama.state());  // no quest fish: exactly one number
}

TEST_F(FishDrawTest, NoCandidateOrNoWeight) {
  root.write("assets/fishing/fish_list.json",
             R"({"ikan": [{"id": "a", "bobot": 0, "waktu": 1}, {"id": "b", "bobot": 0, "waktu": 1}]})");
  eng::RandomNumberGenerator rng(1);
  const FishItem* f = FishDB::pick(rng, 0, nullptr);
  ASSERT_NE(f, nullptr);
  // The total is 0, so the draw is 0 and the first candidate already brings the rest to zero or
  // less.
  EXPECT_EQ(f->id, "a");
  // Both fish bite in phase 0 only. With no candidate at all the answer is null, which callers
  // have to handle.
  EXPECT_EQ(FishDB::pick(rng, 2, nullptr), nullptr);
  EXPECT_EQ(FishDB::current_rod().id, "bambu");  // no rods listed: the default rod
}

}  // namespace
