// The next insect in the netting field: candidates by phase and season, the weighted draw, the
// most common one, and the share Laras's scarf gives the rhinoceros beetle.
#include <gtest/gtest.h>

#include "activities/serangga_db.hpp"
#include "core/inventory.hpp"
#include "engine/random_number_generator.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Each test writes its own insect list into a temporary data root before its first query. Services
// are reset first, so an item put in the inventory by one test cannot sway the draw in the next.
class SeranggaDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void tulis(const char* json) { root.write("assets/serangga/serangga_list.json", json); }
  test_support::TempDataRoot root;
};

TEST_F(SeranggaDrawTest, CandidatesFollowPhaseAndSeasonAndTiesKeepTheFirst) {
  tulis(R"({"serangga": [
    {"id": "serangga_a", "bobot": 20, "waktu": 1, "musim": 1, "gerak": "KEDIP", "bentuk": "LARON"},
    {"id": "serangga_b", "bobot": 20, "waktu": 3},
    {"id": "serangga_c", "bobot": 30, "waktu": 4, "bentuk": "nggak ada"}
  ]})");
  // waktu is a bit mask over the phases: 1 is phase 0 only, 3 is phases 0 and 1, 4 is phase 2
  // only. Phase 0 therefore finds a and b; in season 1 it loses a, whose musim of 1 covers season
  // 0 only.
  EXPECT_EQ(SeranggaDB::kandidat(0).size(), 2u);
  EXPECT_EQ(SeranggaDB::kandidat(0, 1).size(), 1u);
  EXPECT_EQ(SeranggaDB::kandidat(1, 0).size(), 1u);
  EXPECT_EQ(SeranggaDB::paling_umum(0)->id, "serangga_a");
  EXPECT_EQ(SeranggaDB::paling_umum(2)->id, "serangga_c");
  const SeranggaItem* a = SeranggaDB::get_item("serangga_a");
  EXPECT_EQ(a->gerak, SeranggaItem::Gerak::KEDIP);
  EXPECT_EQ(a->bentuk, SeranggaItem::Bentuk::LARON);
  EXPECT_TRUE(a->khusus_musim());
  // An unknown bentuk falls back to BELALANG and the insect stays in the list.
  EXPECT_EQ(SeranggaDB::get_item("serangga_c")->bentuk, SeranggaItem::Bentuk::BELALANG);
  EXPECT_FALSE(SeranggaDB::get_item("serangga_b")->khusus_musim());
  eng::RandomNumberGenerator rng(3);
  // Phase 2 has a single candidate, so the result does not depend on the seed.
  EXPECT_EQ(SeranggaDB::pick(rng, 2)->id, "serangga_c");
}

TEST_F(SeranggaDrawTest, TheScarfRaisesTheBeetleToItsShareAndBonus) {
  tulis(R"({"serangga": [
    {"id": "serangga_kumbang_badak", "bobot": 2, "waktu": 3},
    {"id": "serangga_lain", "bobot": 98},
    {"id": "serangga_malam", "bobot": 30, "waktu": 4},
    {"id": "serangga_kunang", "bobot": 10, "waktu": 4}
  ]})");
  const auto pagi = SeranggaDB::kandidat(0);
  EXPECT_DOUBLE_EQ(SeranggaDB::bobot_dengan_syal(pagi, 100.0), -1.0);  // no scarf
  Inventory::add("syal_laras");
  // The beetle's share of 2 in 100 gains five points to 7 %. Against the other 98 that takes a
  // weight of 98 * 0.07 / 0.93 = 7.376344.
  EXPECT_NEAR(SeranggaDB::bobot_dengan_syal(pagi, 100.0), 7.376344, 1e-6);
  EXPECT_DOUBLE_EQ(SeranggaDB::bobot_dengan_syal(SeranggaDB::kandidat(2), 40.0), -1.0);  // absent
  const std::vector<const SeranggaItem*> sendiri = {pagi[0]};
  // With no other insect there is no share to gain, so -1 again means that the stored weight
  // stands.
  EXPECT_DOUBLE_EQ(SeranggaDB::bobot_dengan_syal(sendiri, 2.0), -1.0);  // the beetle alone

  // 40 in all with the beetle 30: its share rises from 75 % to 80 %.
  test_support::TempDataRoot lain;
  lain.write("assets/serangga/serangga_list.json",
             R"({"serangga": [{"id": "serangga_kumbang_badak", "bobot": 30}, {"id": "serangga_lain", "bobot": 10}]})");
  eng::RandomNumberGenerator rng(11);
  int badak = 0;
  constexpr int N = 20000;
  // The scarf added above is still held, so the beetle weighs 40 against 10. The tolerance of 0.01
  // is about 3.5 standard deviations at this N, and an unraised 75 % would fail.
  for (int i = 0; i < N; ++i) badak += SeranggaDB::pick(rng, 0)->id == "serangga_kumbang_badak";
  EXPECT_NEAR(double(badak) / N, 0.80, 0.01);
}

TEST_F(SeranggaDrawTest, ANonInsectIdOrNoCandidateGivesNothing) {
  tulis(R"({"serangga": [{"id": "serangga_a", "waktu": 1}]})");
  // The id must be given whole; the missing prefix is not filled in.
  EXPECT_EQ(SeranggaDB::get_item("a"), nullptr);
  eng::RandomNumberGenerator rng(1);
  EXPECT_EQ(SeranggaDB::pick(rng, 1), nullptr);
  EXPECT_EQ(SeranggaDB::paling_umum(1), nullptr);
}

}  // namespace
