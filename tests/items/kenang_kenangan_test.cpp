// The keepsakes that do something: Mei's envelopes paying into the drawer, and Laras's scarf
// raising the rhinoceros beetle's share only while it is carried in the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/serangga_db.hpp"
#include "core/inventory.hpp"
#include "items/amplop_mei.hpp"
#include "items/penyimpanan.hpp"
#include "items/syal_laras.hpp"
#include "stall/padaro_state.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Each test starts from reset services and works on shared static state: the bag, the drawer and
// the storage box. The envelope tests fill the bag, open envelopes and compare the drawer before
// and after. The scarf test writes its own insect list to a temporary data root, loads the
// candidate pool from it and lets peluang_badak turn the weight the game returns into a share.
class KenangKenanganTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
};

TEST_F(KenangKenanganTest, AnEnvelopePaysAWholeThousandWithinItsSizesRange) {
  struct Kasus {
    std::string_view id;
    int64_t min, maks;
  };
  for (const Kasus k : {Kasus{AmplopMei::KECIL, 10000, 20000}, Kasus{AmplopMei::BESAR, 25000, 50000}}) {
    Inventory::add(k.id, 200);
    PadaroState::siapkan_kas();
    // One draw could land in range by luck, so 200 are sampled for each size. The bag was given
    // exactly 200, so the count must end at zero, one used per opening.
    for (int i = 0; i < 200; ++i) {
      const int64_t sebelum = PadaroState::total_kas();
      const int64_t isi = AmplopMei::buka(k.id);
      ASSERT_EQ(isi % 1000, 0) << isi;
      ASSERT_GE(isi, k.min);
      ASSERT_LE(isi, k.maks);
      ASSERT_EQ(PadaroState::total_kas(), sebelum + isi);
    }
    EXPECT_EQ(Inventory::count(k.id), 0);
  }
}

TEST_F(KenangKenanganTest, DrawsRoundToTheNearestThousandWithHalvesUp) {
  // 10499 lies nearer to 10000 and 10500 is the first value that goes up to 11000. Both ends of
  // the small envelope's range are whole thousands, so rounding can't push an amount outside it.
  for (const auto& [tarikan, hasil] : std::vector<std::pair<int64_t, int64_t>>{
           {10000, 10000}, {10499, 10000}, {10500, 11000}, {19499, 19000}, {19500, 20000}, {20000, 20000}}) {
    EXPECT_EQ(AmplopMei::bulatkan_ribuan(tarikan), hasil) << tarikan;
  }
}

TEST_F(KenangKenanganTest, AnEnvelopeNotInTheBagChangesNothing) {
  PadaroState::siapkan_kas();
  const PadaroState::Kas kas = PadaroState::kas;
  EXPECT_EQ(AmplopMei::buka(AmplopMei::KECIL), 0);
  Inventory::add("syal_laras");
  EXPECT_EQ(AmplopMei::buka("syal_laras"), 0);  // not an envelope
  EXPECT_EQ(Inventory::count("syal_laras"), 1);
  EXPECT_EQ(PadaroState::kas, kas);
}

TEST_F(KenangKenanganTest, FifteenThousandArrivesInSmallChange) {
  PadaroState::siapkan_kas();
  PadaroState::Kas sebelum = PadaroState::kas;
  PadaroState::terima_receh(15000);
  // 5000 + 2x2000 + 3x1000 + 3x500 + 15x100 = 15000. Checking each denomination catches a split
  // that has the right sum but the wrong notes and coins.
  const PadaroState::Kas harap = {{5000, 1}, {2000, 2}, {1000, 3}, {500, 3}, {100, 15}};
  for (const auto& [nilai, n] : harap) EXPECT_EQ(PadaroState::kas[nilai] - sebelum[nilai], n) << nilai;
  EXPECT_EQ(PadaroState::total(PadaroState::kas) - PadaroState::total(sebelum), 15000);
}

// The beetle's chance with the scarf: the weight it is given over the new total.
double peluang_badak(const std::vector<const SeranggaItem*>& pool) {
  double total = 0.0, badak = 0.0;
  for (const SeranggaItem* s : pool) {
    total += s->bobot;
    if (s->id == SyalLaras::ID_BADAK) badak = s->bobot;
  }
  // A negative result means the scarf changes nothing, so the plain share is used. Otherwise q
  // replaces the beetle's own weight in the total: with weights 10 and 90, a share of 0.15 needs q
  // of about 15.88, as 15.88 / (90 + 15.88) is 0.15.
  const double q = SeranggaDB::bobot_dengan_syal(pool, total);
  if (q < 0.0) return badak / total;
  return q / (total - badak + q);
}

TEST_F(KenangKenanganTest, TheScarfAddsFivePointsToTheBeetlesShareUpToNinetyFive) {
  struct Kasus {
    const char* json;
    double tanpa, dengan;
  };
  const Kasus kasus[] = {
      {R"({"serangga": [{"id": "serangga_kumbang_badak", "bobot": 10}, {"id": "serangga_a", "bobot": 90}]})", 0.10,
       0.15},
      {R"({"serangga": [{"id": "serangga_kumbang_badak", "bobot": 93}, {"id": "serangga_a", "bobot": 7}]})", 0.93,
       0.95},
  };
  for (const Kasus& k : kasus) {
    // SetUp runs once per test, not once per case. Without this reset the second case would start
    // with the scarves of the first still in the bag and the box.
    padaro_test::reset_all_services();
    test_support::TempDataRoot root;
    root.write("assets/serangga/serangga_list.json", k.json);
    const auto pool = SeranggaDB::kandidat(0);
    EXPECT_NEAR(peluang_badak(pool), k.tanpa, 1e-9);
    Penyimpanan::from_dict(eng::Dictionary{{std::string(SyalLaras::ID), 1}});  // in the storage box it does nothing
    EXPECT_NEAR(peluang_badak(pool), k.tanpa, 1e-9);
    Inventory::add(SyalLaras::ID);
    // In the second case 0.93 + 0.05 would be 0.98, so the result shows the cap at 0.95.
    EXPECT_NEAR(peluang_badak(pool), k.dengan, 1e-9);
    Inventory::add(SyalLaras::ID);  // a second scarf adds nothing
    EXPECT_NEAR(peluang_badak(pool), k.dengan, 1e-9);
  }
}

}  // namespace
