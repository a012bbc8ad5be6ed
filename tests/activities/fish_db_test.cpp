// The fishing and insect catalogues as the bag, the shops and the icons read them: records from
// an untrusted list, lookups by item id, the rod in use, and the one display name of any item.
#include <gtest/gtest.h>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/inventory.hpp"
#include "engine/log.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Sound and broken records are mixed on purpose: a string among the rods, a price that is text, a
// numeric motif, a colour channel of 2, a repeated id, two rods sharing level 2, and a fish whose
// id is also an insect's.
constexpr const char* DAFTAR_IKAN = R"({
  "pancingan": [
    {"id": "bambu", "nama": "Pancing Bambu", "level": 0},
    {"id": "fiber", "nama": "Pancing Fiber", "level": 2, "harga": 150000},
    {"id": "karbon", "nama": "Pancing Karbon", "level": 2},
    "bukan rekaman"
  ],
  "umpan": [{"id": "cacing", "nama": "Umpan Cacing", "harga": 2000}],
  "ikan": [
    {"id": "mujair", "nama": "Ikan Mujair", "harga_jual": 9000, "warna": [0.4, 0.5, 0.3], "motif": "BELANG"},
    {"id": "sepatu", "nama": "Sepatu Bekas", "sampah": true, "harga_jual": "mahal", "motif": 7,
     "warna": [2, 0, 0]},
    {"id": "mujair", "nama": "Mujair Kedua"},
    {"id": "serangga_capung", "nama": "Ikan Capung"}
  ]
})";

// The second id lacks the serangga_ prefix, so it is listed here and yet must not count as an
// insect.
constexpr const char* DAFTAR_SERANGGA = R"({
  "serangga": [
    {"id": "serangga_capung", "nama": "Capung"},
    {"id": "kupu", "nama": "Kupu Tanpa Awalan"}
  ]
})";

class FishDBTest : public ::testing::Test {
 protected:
  // The reset comes before the lists are written, and it leaves the bag empty, which the rod test
  // relies on when it first expects no rod.
  void SetUp() override {
    padaro_test::reset_all_services();
    root.write("assets/fishing/fish_list.json", DAFTAR_IKAN);
    root.write("assets/serangga/serangga_list.json", DAFTAR_SERANGGA);
  }
  test_support::TempDataRoot root;
};

TEST_F(FishDBTest, RecordsKeepTheirDefaultsWhereTheListIsWrong) {
  // The capture has to exist before the first call to data(), because reading the list is what
  // logs the bad price.
  eng::log::Capture log;
  const FishList& d = FishDB::data();
  // Four entries are listed, but the bare string is dropped instead of becoming a blank rod.
  ASSERT_EQ(d.pancingan.size(), 3u);
  // Both mujair records stay in the list; only the lookup by id settles on one.
  ASSERT_EQ(d.ikan.size(), 4u);
  EXPECT_TRUE(log.contains("harga_jual"));

  const FishItem* mujair = FishDB::get_fish("mujair");
  ASSERT_NE(mujair, nullptr);
  EXPECT_EQ(mujair->nama, "Ikan Mujair");  // the first of a repeated id
  EXPECT_EQ(mujair->motif, FishItem::Motif::BELANG);
  EXPECT_FLOAT_EQ(mujair->warna.g, 0.5f);

  const FishItem* sepatu = FishDB::get_fish("sepatu");
  ASSERT_NE(sepatu, nullptr);
  EXPECT_TRUE(sepatu->sampah);
  // A price given as text leaves the default of 8000 in place, and the rest of the record is still
  // used.
  EXPECT_EQ(sepatu->harga_jual, 8000);
  EXPECT_EQ(sepatu->motif, FishItem::Motif::POLOS);
  // The red of 2 is neither taken nor clamped to 1: the colour keeps its default red.
  EXPECT_FLOAT_EQ(sepatu->warna.r, 0.55f);
}

TEST_F(FishDBTest, GearIsFoundByItsBagId) {
  ASSERT_NE(FishDB::rod_by_barang("pancing_fiber"), nullptr);
  EXPECT_EQ(FishDB::rod_by_barang("pancing_fiber")->harga, 150000);
  // A lookup needs the bag id, prefix included; the bare list id finds nothing, and neither does a
  // rod's id behind the bait prefix.
  EXPECT_EQ(FishDB::rod_by_barang("fiber"), nullptr);
  EXPECT_EQ(FishDB::rod_by_barang("umpan_fiber"), nullptr);
  ASSERT_NE(FishDB::bait_by_barang("umpan_cacing"), nullptr);
  EXPECT_EQ(FishDB::bait_by_barang("umpan_"), nullptr);
  // Gear is told by its prefix alone, so an unlisted rod counts as gear although looking it up
  // could give null.
  EXPECT_TRUE(FishDB::is_gear("pancing_tidak_ada"));
  EXPECT_FALSE(FishDB::is_gear("mujair"));
}

TEST_F(FishDBTest, TheRodInUseIsTheFirstOfTheHighestLevelHeld) {
  EXPECT_FALSE(FishDB::punya_pancing());
  // A rod comes back even from an empty bag, so whoever needs a rod really held must ask
  // punya_pancing() as well.
  EXPECT_EQ(FishDB::current_rod().id, "bambu");
  Inventory::add("pancing_karbon");
  Inventory::add("pancing_bambu");
  EXPECT_TRUE(FishDB::punya_pancing());
  EXPECT_EQ(FishDB::current_rod().id, "karbon");
  // Fiber and karbon tie at level 2. Fiber is added last and still wins, so list order decides,
  // not the order of adding.
  Inventory::add("pancing_fiber");
  EXPECT_EQ(FishDB::current_rod().id, "fiber");
}

TEST_F(FishDBTest, EveryItemHasOneDisplayNameTriedInAFixedOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"nasi_bungkus:nasi,ayam", "Nasi Bungkus"},
      {"vitamin", "Vitamin"},
      {"amplop_mei_besar", "Amplop dari Mei"},
      {"surat_dani", "Surat dari Dani"},
      {"syal_laras", "Syal Rajutan Laras"},
      {"mujair", "Ikan Mujair"},
      {"serangga_capung", "Ikan Capung"},  // fish come before insects
      {"kafe_roti_bakar", "Roti Bakar"},
      {"hadiah_peci", "Peci Bordir"},
      {"pancing_fiber", "Pancing Fiber"},
      {"umpan_cacing", "Umpan Cacing"},
      {"kupu", "kupu"},  // an insect id needs its prefix
      {"barang_asing", "barang_asing"},
  };
  for (const auto& [id, nama] : cases) EXPECT_EQ(FishDB::nama_barang(id), nama) << id;
  // The insect record does exist, so the fish's name above won by order and not for want of a
  // rival.
  EXPECT_NE(SeranggaDB::get_item("serangga_capung"), nullptr);
  EXPECT_FALSE(SeranggaDB::adalah("kupu"));
}

TEST(FishDBKosong, AMissingListIsAnEmptyCatalogue) {
  padaro_test::reset_all_services();
  test_support::TempDataRoot root;
  EXPECT_TRUE(FishDB::data().ikan.empty());
  EXPECT_EQ(FishDB::current_rod().id, "bambu");
  EXPECT_TRUE(SeranggaDB::data().serangga.empty());
  // With no catalogue to search, the name falls back to the id itself.
  EXPECT_EQ(FishDB::nama_barang("mujair"), "mujair");
}

}  // namespace
