// The furniture records: the price ladder with the first days' discount, caps and locks, when a
// piece shows; the list read from untrusted content; and the shipped list and goods lists
// checked against what the stall knows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/tiled_map.hpp"
#include "items/item_icon_gambar.hpp"
#include "phone/order_online.hpp"
#include "shops/diskon_lala.hpp"
#include "shops/diskon_perabot.hpp"
#include "shops/perabot_list.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Tests the furniture records in three ways: records built by hand for prices, caps and
// visibility, a list parsed from malformed JSON, and the shipped list and maps compared with what
// the stall knows. Prices follow the calendar's day, while caps and visibility follow
// PadaroState::peralatan and GameFlags, so a test sets that shared state first and then asks the
// record. The records hold no copy of it: the same object answers differently once a day passes or
// a tool is bought.
class PerabotTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  // Sets the day directly on the calendar that the discount reads, without running the days in
  // between.
  void hari(int total) { cal->day = total; }
  GameCalendar* cal = nullptr;
};

// Builds a record with only a starting count, a cap and a price ladder; other fields keep their
// defaults. The fixed id plays no part in the sums.
PerabotItem tangga(int64_t awal, int64_t maks, std::vector<int32_t> harga) {
  PerabotItem p;
  p.id_alat = "wajan";
  p.jumlah_awal = awal;
  p.maks = maks;
  p.harga = std::move(harga);
  return p;
}

TEST_F(PerabotTest, TheLadderPricesEachUnitByItselfWithTheFirstDaysDiscount) {
  // The first price is for the first unit beyond the three a new game owns, the second for the
  // next, and the last price repeats from there on.
  const PerabotItem p = tangga(3, 10, {37500, 100000});
  struct Case {
    int hari;
    int64_t dimiliki, n, total;
  };
  // On day 1 the fourth unit costs 37,500 less 15 percent, 31,875, rounded to 31,900. Owning 9
  // points past the end of the ladder and gives the last price; owning 0 points before its start
  // and gives the first. Day 10 still has the discount, day 11 does not.
  for (Case c : {Case{1, 3, 1, 31900}, Case{1, 4, 1, 85000}, Case{1, 9, 1, 85000}, Case{1, 3, 2, 31900 + 85000},
                 Case{10, 3, 2, 116900}, Case{11, 3, 1, 37500}, Case{11, 3, 2, 137500}, Case{11, 0, 1, 37500}}) {
    hari(c.hari);
    EXPECT_EQ(p.total_harga(c.dimiliki, c.n), c.total) << "day " << c.hari << ", " << c.dimiliki << " owned";
  }
  hari(11);
  // With an empty ladder there is no price to look up, and the answer is 0.
  EXPECT_EQ(tangga(0, 3, {}).total_harga(0, 2), 0);
  EXPECT_EQ(tangga(0, 3, {}).harga_berikut(0), 0);
}

TEST_F(PerabotTest, TheDiscountRunsTenDaysAndRoundsToHundreds) {
  // Day 10 is the last discounted day, and sisa_hari counts it, hence 1 and not 0.
  hari(10);
  EXPECT_TRUE(DiskonPerabot::aktif());
  EXPECT_EQ(DiskonPerabot::sisa_hari(), 1);
  EXPECT_EQ(DiskonPerabot::terapkan(100000), 85000);
  EXPECT_EQ(DiskonPerabot::terapkan(37500), 31900);
  hari(11);
  EXPECT_FALSE(DiskonPerabot::aktif());
  EXPECT_EQ(DiskonPerabot::sisa_hari(), 0);
  EXPECT_EQ(DiskonPerabot::terapkan(37500), 37500);
  // This discount is 10 percent and has its own rule: it still applies on day 11, when the
  // furniture discount has ended.
  EXPECT_EQ(DiskonLala::terapkan(8000), 7200);
  EXPECT_EQ(DiskonLala::terapkan(1500), 1400);  // 1,350 rounds up
}

TEST_F(PerabotTest, TraysStopAtEightUntilTheExtraDisplayIsOwned) {
  PerabotItem nampan = tangga(3, 16, {20000});
  nampan.maks_tanpa_syarat = 8;
  nampan.syarat_alat = "etalase_tambahan";
  // Without the extra display the lower cap counts; owning it raises the cap to maks.
  EXPECT_EQ(nampan.maks_efektif(), 8);
  EXPECT_FALSE(nampan.terkunci(7));
  // Stock is the cap in force less the number owned: 8 - 7 = 1 here, and 16 - 8 = 8 once the
  // display is there.
  EXPECT_EQ(nampan.stok(7), 1);
  EXPECT_TRUE(nampan.terkunci(8));
  EXPECT_EQ(nampan.stok(8), 0);
  PadaroState::peralatan["etalase_tambahan"] = 1;
  EXPECT_EQ(nampan.maks_efektif(), 16);
  EXPECT_FALSE(nampan.terkunci(8));
  EXPECT_EQ(nampan.stok(8), 8);
  EXPECT_EQ(nampan.stok(16), 0);
  EXPECT_FALSE(nampan.terkunci(16));  // sold out, not locked
}

TEST_F(PerabotTest, TheMeasuringGlassWaitsForTheFinishedDrinksCorner) {
  PerabotItem gelas = tangga(0, 1, {40000});
  gelas.muncul_setelah_alat = "stall_minuman";
  EXPECT_FALSE(gelas.terlihat());
  // Starting the build records the tool as owned at once, so ownership alone cannot tell that the
  // corner is finished. The record therefore also waits for the flag set below.
  PadaroLevel2::mulai_pembangunan();
  EXPECT_TRUE(PadaroState::punya("stall_minuman"));
  EXPECT_FALSE(gelas.terlihat());  // bought, still being built
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  EXPECT_TRUE(gelas.terlihat());
  PerabotItem lain = tangga(0, 1, {1000});
  // Any other tool has no building time: owning it is enough to show the piece.
  lain.muncul_setelah_alat = "papan_pesanan";
  EXPECT_FALSE(lain.terlihat());
  PadaroState::peralatan["papan_pesanan"] = 1;
  EXPECT_TRUE(lain.terlihat());
}

TEST_F(PerabotTest, AnUntrustedListKeepsDefaultsAndReadsNegativesAsZero) {
  // The capture has to exist before the list is parsed, or the warnings would be missed.
  eng::log::Capture log;
  // Row 0 shows the fallbacks: a wrong type keeps the default, a negative becomes 0. In its price
  // list -500 stays as 0, while "x" and 2.5 are dropped, which leaves {1000, 0}.
  const auto j = nlohmann::json::parse(R"({"items": [
      {"id_alat": "wajan", "nama": 5, "jumlah_awal": -2, "maks": "tiga", "harga": [1000, -500, "x", 2.5]},
      "bukan rekaman",
      {"id_alat": "nampan", "harga": "mahal", "maks_tanpa_syarat": 99999999999}
  ]})");
  // The second argument is the name that the warnings begin with. The row that is no record is
  // left out but keeps its number in the log, so "nampan", row 2 of the input, ends up as
  // items[1].
  const PerabotList list = PerabotList::from_json(j, "perabot_uji");
  ASSERT_EQ(list.items.size(), 2u);
  const PerabotItem& w = list.items[0];
  EXPECT_EQ(w.nama, "");
  EXPECT_EQ(w.jumlah_awal, 0);
  EXPECT_EQ(w.maks, 1);
  EXPECT_EQ(w.harga, (std::vector<int32_t>{1000, 0}));
  const PerabotItem& n = list.items[1];
  // A price list of the wrong type keeps the default ladder of one price.
  EXPECT_EQ(n.harga, (std::vector<int32_t>{10000}));
  // Too large for 32 bits, so the value is held at the limit and does not wrap round.
  EXPECT_EQ(n.maks_tanpa_syarat, std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(log.contains("perabot_uji row 0: jumlah_awal is below 0"));
  EXPECT_TRUE(log.contains("perabot_uji row 0: harga[1] is below 0"));
  EXPECT_TRUE(log.contains("perabot_uji row 1: is no record"));
  // cari points into the list itself, so the result must not outlive the list.
  EXPECT_EQ(list.cari("nampan"), &list.items[1]);
  EXPECT_EQ(list.cari("kursi"), nullptr);
  EXPECT_TRUE(PerabotList::from_json(nlohmann::json(42)).items.empty());
}

TEST_F(PerabotTest, TheShippedListSellsEveryToolButTheDrinksStallInPlainHundreds) {
  eng::log::Capture log;
  const PerabotList list = PerabotList::muat();
  // Parsing repairs bad values and only logs them, so a warning is the sign of a mistake in the
  // shipped list.
  EXPECT_EQ(log.count(eng::log::Level::WARNING), 0u);
  ASSERT_EQ(list.items.size(), 12u);
  std::set<std::string> ids;
  for (const PerabotItem& p : list.items) {
    SCOPED_TRACE(p.id_alat);
    EXPECT_TRUE(ids.insert(p.id_alat).second) << "twice";
    EXPECT_TRUE(PadaroState::alat_dikenal(p.id_alat)) << "a tool the stall does not know";
    EXPECT_NE(p.id_alat, "stall_minuman");
    EXPECT_TRUE(ikon::ada_gambar_tetap("perabot_" + p.id_alat)) << "no icon";
    EXPECT_FALSE(p.nama.empty());
    EXPECT_FALSE(p.deskripsi.empty());
    EXPECT_FALSE(p.harga.empty());
    for (int32_t h : p.harga) EXPECT_EQ(h % 100, 0);
    // The ladder is counted from jumlah_awal; if it differed from the stall's own starting count,
    // the first purchase would get the wrong price.
    EXPECT_EQ(p.jumlah_awal, PadaroState::jumlah_alat(p.id_alat)) << "a new game's count";
    EXPECT_GT(p.maks, p.jumlah_awal);
    if (!p.syarat_alat.empty()) {
      // The tool that lifts a cap has to be sold in this same list.
      EXPECT_TRUE(list.cari(p.syarat_alat)) << "prerequisite " << p.syarat_alat;
    }
  }
  const PerabotItem* nampan = list.cari("nampan");
  ASSERT_TRUE(nampan);
  EXPECT_EQ(nampan->maks, PadaroState::MAKS_NAMPAN);
  EXPECT_EQ(nampan->maks_tanpa_syarat, 8);
  EXPECT_EQ(nampan->syarat_alat, "etalase_tambahan");
  EXPECT_TRUE(std::is_sorted(nampan->harga.begin(), nampan->harga.end()));
  EXPECT_EQ(list.cari("gelas_takar")->muncul_setelah_alat, "stall_minuman");
}

TEST_F(PerabotTest, EveryGoodOnSaleIsAnIngredientASupplyOrADish) {
  const PadaroMenu& menu = PadaroMenu::muat();
  // Three sources are tried in turn: drink ingredients, the menu's supplies, then its dishes. An
  // id found in none of them is a typing mistake in a shop's list or on a map.
  auto dijual = [&](std::string_view id) {
    return BahanMinuman::adalah(id) || menu.get_supply(id) != nullptr || menu.get_item(id) != nullptr;
  };
  for (const OrderOnline::Toko& t : OrderOnline::TOKO) {
    for (std::string_view id : t.item) EXPECT_TRUE(dijual(id)) << t.id << ": " << id;
  }
  for (const std::string& entry : eng::Resources::list_dir("scenes/maps")) {
    if (!entry.ends_with(".tmj")) continue;
    // read_map takes the name without its ending, so the four characters of ".tmj" are cut off.
    const eng::TiledMapData data = eng::TiledMap::read_map("scenes/maps/" + entry.substr(0, entry.size() - 4));
    for (const eng::TiledObject& o : data.objects) {
      if (!o.properties.has("jualan")) continue;
      // The property holds one id per line; empty lines are skipped below.
      std::istringstream in(o.properties.get("jualan").as_string());
      for (std::string id; std::getline(in, id);) {
        if (!id.empty()) {
          EXPECT_TRUE(dijual(id)) << entry << " " << o.name << ": " << id;
        }
      }
    }
  }
}

}  // namespace
