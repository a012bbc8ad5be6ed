// Drink ingredients: stock that never goes negative or leaks past its bounds, the needs of a
// recipe without water, low-stock edges, the amount texts in both languages, and old saves
// counted in glasses.
#include <gtest/gtest.h>

#include <string>

#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::BahanMinuman;
using padaro::MinumanData;
using padaro::PadaroState;

namespace {

// The tests call BahanMinuman's static functions directly and use PadaroState::stok as the shared
// store: a test writes amounts into it, calls a function, then reads the effect from the return
// value, from the store or through stok(). Liquids are counted in millilitres and ice in cubes.
// The store and the locale outlive a single test, so the fixture resets the services on both sides
// of each one, and the tests rely on starting with no stock.
class BahanMinumanTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

TEST_F(BahanMinumanTest, StockOperationsStayWithinTheirBounds) {
  EXPECT_EQ(BahanMinuman::pakai_ml("mnm_es", 1), 0);
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), 0);

  PadaroState::stok["mnm_kopi"] = 20;
  // The return value is what was really taken: 50 asked with 20 left gives 20, so a caller must
  // use the result and not its own request.
  EXPECT_EQ(BahanMinuman::pakai_ml("mnm_kopi", 50), 20);
  EXPECT_EQ(BahanMinuman::stok("mnm_kopi"), 0);

  PadaroState::stok["mnm_teh"] = 300;
  // 300 - 500 would be -200; the stock stops at 0 instead.
  BahanMinuman::tambah("mnm_teh", -500);
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 0);

  PadaroState::stok["ayam"] = 4;
  // An id outside the drink table is ignored in both directions, so drink code can't change the
  // stall's other stock.
  BahanMinuman::tambah("ayam", 10);
  EXPECT_EQ(PadaroState::stok["ayam"], 4);
  EXPECT_EQ(BahanMinuman::pakai_ml("ayam", 2), 0);

  BahanMinuman::kembalikan("mnm_susu", 0);
  // A negative amount is ignored here, whereas tambah accepts one and subtracts it.
  BahanMinuman::kembalikan("mnm_susu", -40);
  EXPECT_EQ(BahanMinuman::stok("mnm_susu"), 0);
  BahanMinuman::kembalikan("mnm_susu", 40);
  EXPECT_EQ(BahanMinuman::stok("mnm_susu"), 40);
}

TEST_F(BahanMinumanTest, TableDefaultsAndKeys) {
  EXPECT_EQ(BahanMinuman::nama("mnm_gula"), "Gula Cair");
  EXPECT_EQ(BahanMinuman::nama("ayam"), "ayam");
  EXPECT_EQ(BahanMinuman::harga("ayam"), 0);
  EXPECT_EQ(BahanMinuman::satuan("mnm_es"), "kubus");
  EXPECT_EQ(BahanMinuman::satuan("ayam"), "ml");
  EXPECT_EQ(BahanMinuman::id_dari_kunci("aren"), "mnm_aren");
  EXPECT_EQ(BahanMinuman::id_dari_kunci("air"), "");
}

TEST_F(BahanMinumanTest, RecipeNeedsLeaveWaterOut) {
  const auto es_teh = BahanMinuman::butuh(MinumanData::MENU()[0]);
  // Shares of a 300 ml vessel: tea 0.78 * 300 = 234 and sugar 0.12 * 300 = 36. Ice stays a count
  // of cubes.
  const BahanMinuman::Kebutuhan harap_teh = {{"mnm_es", 3}, {"mnm_teh", 234}, {"mnm_gula", 36}};
  EXPECT_EQ(es_teh, harap_teh);
  const auto americano = BahanMinuman::butuh(MinumanData::MENU()[2]);
  const BahanMinuman::Kebutuhan harap_kopi = {{"mnm_es", 3}, {"mnm_kopi", 90}};
  EXPECT_EQ(americano, harap_kopi);

  PadaroState::stok["mnm_es"] = 3;
  PadaroState::stok["mnm_teh"] = 234;
  EXPECT_FALSE(BahanMinuman::cukup(MinumanData::MENU()[0]));
  EXPECT_EQ(BahanMinuman::kurang(MinumanData::MENU()[0]), std::vector<std::string>{"Gula Cair"});
  PadaroState::stok["mnm_gula"] = 36;
  EXPECT_TRUE(BahanMinuman::cukup(MinumanData::MENU()[0]));
}

TEST_F(BahanMinumanTest, LowStockEdges) {
  struct Case {
    const char* id;
    int64_t stok;
    bool rendah;
  };
  // Each limit itself still counts as low: 300 ml for a liquid, 5 cubes for ice.
  for (Case c : {Case{"mnm_teh", 300, true}, Case{"mnm_teh", 301, false}, Case{"mnm_es", 5, true},
                 Case{"mnm_es", 6, false}, Case{"mnm_kopi", 0, true}}) {
    PadaroState::stok[c.id] = c.stok;
    EXPECT_EQ(BahanMinuman::rendah(c.id), c.rendah) << c.id << " " << c.stok;
  }
}

TEST_F(BahanMinumanTest, AmountTextsFollowTheLanguage) {
  eng::TranslationServer::set_locale("id");
  EXPECT_EQ(BahanMinuman::teks_liter(1500), "1,50 L");
  EXPECT_EQ(BahanMinuman::teks_pendek("mnm_kopi", 540), "0,54L");
  EXPECT_EQ(BahanMinuman::teks_pendek("mnm_es", 7), "7");
  EXPECT_EQ(BahanMinuman::teks_isi("mnm_teh"), "2,00 L");
  EXPECT_EQ(BahanMinuman::teks_isi("mnm_es"), "80 kubus");
  // 1.005 has no exact binary form and lies just below it, so plain two-decimal formatting would
  // print 1,00; the half must round up.
  EXPECT_EQ(BahanMinuman::teks_liter(1005), "1,01 L");

  ASSERT_TRUE(eng::TranslationServer::load_catalog_text("en", "msgid \"kubus\"\nmsgstr \"cubes\"\n"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(BahanMinuman::teks_liter(1500), "1.50 L");
  EXPECT_EQ(BahanMinuman::teks_isi("mnm_es"), "80 cubes");
}

TEST_F(BahanMinumanTest, OldGlassesBecomeMillilitresAndCubes) {
  PadaroState::stok = {{"mnm_kopi", 3}, {"mnm_es", 2}, {"ayam", 5}};
  BahanMinuman::migrasi_gelas_ke_ml();
  // An old glass is worth 90 ml or 4 cubes: 3 * 90 = 270 and 2 * 4 = 8. Other stock keeps its
  // number.
  EXPECT_EQ(PadaroState::stok["mnm_kopi"], 270);
  EXPECT_EQ(PadaroState::stok["mnm_es"], 8);
  EXPECT_EQ(PadaroState::stok["ayam"], 5);

  BahanMinuman::beri_semua();
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 1800);
  // The gift is added to what is there: 8 migrated cubes + 80 = 88.
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), 88);
  EXPECT_TRUE(PadaroState::punya(BahanMinuman::ALAT));
}

}  // namespace
