// The drink menu's money: the ingredient cost at the first week's market, the price bounds, the
// player's price on a whole 500, the price status at its bounds, how many the stock can make,
// the ingredient line, menu ids, and the chance a customer asks for a hot drink.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "weather/cuaca.hpp"

using padaro::MinumanData;
using padaro::PadaroState;

namespace {

// The tests ask MinumanData for prices, availability and texts by menu index, and steer the
// answers through shared state: stock and player prices in PadaroState, the weather override in
// Cuaca, and a GameCalendar added to the tree. The base SetUp runs first; then the market cache is
// emptied, because it is static and prices left by an earlier test would change the costs expected
// here.
class MinumanDataTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    padaro::MarketPrice::_cache.clear();
  }
};

// Positions in MENU(), so reordering the menu breaks these tests.
constexpr int ES_TEH = 0, ES_JERUK = 1, AMERICANO = 2, SUSU_HANGAT = 9;

TEST_F(MinumanDataTest, PricesAtTheFirstWeeksMarket) {
  struct Case {
    int idx;
    int64_t modal, min, maks, saran, bawah, atas;
  };
  // In these rows the least price is the cost raised to a whole 500 (5100 gives 5500, while 1500
  // stays), and the highest is four times the suggested one: 4 * 6000 = 24000.
  for (Case c : {Case{ES_TEH, 1500, 1500, 20000, 5000, 4500, 6500},
                 Case{SUSU_HANGAT, 5100, 5500, 24000, 6000, 5000, 7500},
                 Case{ES_JERUK, 2800, 3000, 32000, 8000, 7000, 10000}}) {
    SCOPED_TRACE(MinumanData::nama(c.idx));
    EXPECT_EQ(MinumanData::modal(c.idx), c.modal);
    EXPECT_EQ(MinumanData::harga_min(c.idx), c.min);
    EXPECT_EQ(MinumanData::harga_maks(c.idx), c.maks);
    EXPECT_EQ(MinumanData::saran(c.idx), c.saran);
    EXPECT_EQ(MinumanData::batas_bawah(c.idx), c.bawah);
    EXPECT_EQ(MinumanData::batas_atas(c.idx), c.atas);
  }
  // The last index is 10; one outside the menu gives 0 instead of reading past the table.
  EXPECT_EQ(MinumanData::modal(11), 0);
  EXPECT_EQ(MinumanData::harga(-1), 0);
}

TEST_F(MinumanDataTest, ThePlayersPriceIsAWhole500WithinTheBounds) {
  EXPECT_EQ(MinumanData::harga(ES_TEH), 5000);  // nothing set: the list price
  struct Case {
    int64_t set, disimpan;
  };
  // Rounding goes to the nearest 500 with the half going up: 6249 gives 6000 and 6250 gives 6500.
  // Then the bounds apply, so 0 becomes 1500 and 100000 becomes 20000.
  for (Case c : {Case{1250, 1500}, Case{100000, 20000}, Case{0, 1500}, Case{6249, 6000}, Case{6250, 6500}}) {
    MinumanData::set_harga(ES_TEH, c.set);
    // The stored value is already rounded and bounded, not just the one read back.
    EXPECT_EQ(PadaroState::harga[MinumanData::id_menu(ES_TEH)], c.disimpan) << c.set;
    EXPECT_EQ(MinumanData::harga(ES_TEH), c.disimpan) << c.set;
  }
  // A stored price below this week's cost sells at the least allowed price.
  PadaroState::harga[MinumanData::id_menu(ES_TEH)] = 700;
  // This price was written past set_harga, so harga() has to apply the lower bound on reading too;
  // costs can rise after a price was saved.
  EXPECT_EQ(MinumanData::harga(ES_TEH), 1500);
}

TEST_F(MinumanDataTest, BothBoundsCountAsFair) {
  EXPECT_EQ(MinumanData::status(ES_TEH, 4500), 0);
  EXPECT_EQ(MinumanData::status(ES_TEH, 6500), 0);
  EXPECT_EQ(MinumanData::status(ES_TEH, 4499), -1);
  EXPECT_EQ(MinumanData::status(ES_TEH, 6501), 1);
}

TEST_F(MinumanDataTest, StockLimitsHowManyCanBeMade) {
  PadaroState::stok["mnm_kopi"] = 3000;
  PadaroState::stok["mnm_es"] = 7;
  // The scarcest ingredient decides: 3000 / 90 allows 33 coffees, but 7 cubes at 3 each allow only
  // 2.
  EXPECT_EQ(MinumanData::bisa_dibuat(AMERICANO), 2);
  PadaroState::stok.clear();
  EXPECT_EQ(MinumanData::bisa_dibuat(ES_JERUK), 0);

  // With true, only drinks the stock can make are listed, and the stock was just cleared; false
  // lists the whole kind.
  EXPECT_TRUE(MinumanData::tersedia("panas", true).empty());
  EXPECT_EQ(MinumanData::tersedia("panas", false), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(MinumanData::tersedia("es", false), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MinumanDataTest, MenuIdsAndTheIngredientLine) {
  EXPECT_EQ(MinumanData::id_menu(AMERICANO), "minuman_es_kopi_americano");
  EXPECT_EQ(MinumanData::idx_dari_id("minuman_es_teh"), 0);
  EXPECT_EQ(MinumanData::idx_dari_id("minuman_teh_manis_panas"), 4);
  // The start of a real id is not enough; the whole id has to match.
  EXPECT_FALSE(MinumanData::adalah_id("minuman_es"));
  // Water is named here although the stock needs leave it out.
  EXPECT_EQ(MinumanData::bahan_teks(ES_JERUK), "Es Batu, Jeruk, Gula Cair, Air putih (gratis)");
  EXPECT_EQ(MinumanData::bahan_teks(SUSU_HANGAT), "Susu, Gula Aren");
}

TEST_F(MinumanDataTest, HotDrinksAreLikelierOnRainyNights) {
  using padaro::Cuaca;
  using padaro::Phase;
  using padaro::Season;
  // Must come before the calendar is added below, as it checks the fallback value.
  EXPECT_DOUBLE_EQ(MinumanData::peluang_panas(), 0.35);  // no calendar

  auto* cal = root()->add_child(std::make_unique<padaro::GameCalendar>());
  struct Case {
    bool hujan;
    Phase fase;
    Season musim;
    double peluang;
  };
  // The first and last rows differ only in season, which adds 0.1 on a rainy night.
  for (Case c : {Case{true, Phase::MALAM, Season::PANAS, 0.8}, Case{false, Phase::SIANG, Season::PANAS, 0.15},
                 Case{false, Phase::PAGI, Season::HUJAN, 0.35}, Case{true, Phase::MALAM, Season::HUJAN, 0.9}}) {
    Cuaca::paksa_aktif = true;
    Cuaca::paksa = c.hujan ? Cuaca::Jenis::HUJAN : Cuaca::Jenis::CERAH;
    cal->phase = c.fase;
    cal->season = c.musim;
    EXPECT_NEAR(MinumanData::peluang_panas(), c.peluang, 1e-9);
  }
}

}  // namespace
