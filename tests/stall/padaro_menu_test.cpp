// The stall's menu record: defaults and bad rows, the selling price with the player's own
// price, and the content check of the game's own menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::MenuItem;
using padaro::PadaroMenu;
using padaro::PadaroState;
using padaro::SupplyItem;

namespace {

// Prices, the language and the like are shared by the whole program, so they are reset on both
// sides of a test: nothing leaks in from an earlier test or out to a later one.
class PadaroMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

// Builds a menu from text. The path is just the source name that warnings quote; no such file is
// read.
PadaroMenu baca(const char* json) {
  return PadaroMenu::from_json(nlohmann::json::parse(json), "assets/minigame/uji.json");
}

TEST_F(PadaroMenuTest, ARecordAtItsDefaultsAndFieldsOfTheWrongType) {
  const PadaroMenu m = baca(R"({"items": [
      {"id": "polos"},
      {"id": "rusak", "nama": 7, "jenis": "LAUK", "harga": "mahal", "stok_awal": 1.5,
       "tersedia_hari": null, "peluang_dipesan": "sering", "butuh_alat": false},
      "bukan baris", null,
      {"id": "goreng", "jenis": "GORENG", "peluang_dipesan": 0.33}],
    "perlengkapan": [{"id": "minyak"}, {"id": "gas", "jenis": "GAS", "isi_kali_masak": 50}, 5]})");
  ASSERT_EQ(m.items.size(), 3u);  // rows that are no records are skipped
  // "polos" leaves its fields out and "rusak" fills them with the wrong type or an unknown kind.
  // Both must end at the same defaults, so one bad field costs neither the row nor the menu.
  for (const char* id : {"polos", "rusak"}) {
    const MenuItem* it = m.get_item(id);
    ASSERT_NE(it, nullptr) << id;
    EXPECT_EQ(it->nama, "") << id;
    EXPECT_EQ(it->jenis, MenuItem::Jenis::ETALASE) << id;
    EXPECT_EQ(it->harga, 3000) << id;
    EXPECT_EQ(it->harga_modal, 1500) << id;
    EXPECT_EQ(it->stok_awal, 15) << id;
    EXPECT_EQ(it->tersedia_hari, 1) << id;
    EXPECT_EQ(it->butuh_alat, "") << id;
    EXPECT_DOUBLE_EQ(it->peluang_dipesan, 0.3) << id;
  }
  EXPECT_EQ(m.get_item("goreng")->jenis, MenuItem::Jenis::GORENG);
  // 0.33 / 0.05 = 6.6, which rounds to 7 steps, and 7 * 0.05 = 0.35.
  EXPECT_DOUBLE_EQ(m.get_item("goreng")->peluang_dipesan, 0.35);  // the editor's steps of 0.05
  EXPECT_EQ(m.get_item("tidak_ada"), nullptr);

  const SupplyItem* minyak = m.get_supply("minyak");
  ASSERT_NE(minyak, nullptr);
  EXPECT_EQ(minyak->harga, 18000);
  EXPECT_EQ(minyak->isi_kali_masak, 10);
  EXPECT_EQ(m.get_supply("gas")->jenis, SupplyItem::Jenis::GAS);
  EXPECT_EQ(m.get_supply("gas")->isi_kali_masak, 50);
  // Dishes and supplies are looked up apart, so a dish id finds no supply.
  EXPECT_EQ(m.get_supply("polos"), nullptr);

  // A list where a record is expected gives an empty menu, not an exception.
  EXPECT_TRUE(PadaroMenu::from_json(nlohmann::json::array()).items.empty());
}

TEST_F(PadaroMenuTest, AListPriceOffTheHundredIsRaisedWithAWarning) {
  // The capture has to start before the menu is read, since the warning is written during reading.
  eng::log::Capture log;
  const PadaroMenu m = baca(R"({"items": [{"id": "ganjil", "harga": 2550}, {"id": "genap", "harga": 2500}]})");
  // 2550 goes up to 2600, while 2500 already ends on a whole hundred and stays. That is why
  // exactly one warning is expected, naming the source and the dish.
  EXPECT_EQ(m.get_item("ganjil")->harga, 2600);
  EXPECT_EQ(m.get_item("genap")->harga, 2500);
  ASSERT_EQ(log.count(eng::log::Level::WARNING), 1u);
  EXPECT_TRUE(log.contains("assets/minigame/uji.json"));
  EXPECT_TRUE(log.contains("ganjil"));
}

TEST_F(PadaroMenuTest, TheSellingPriceIsThePlayersRoundedTo500ElseTheListPrice) {
  const PadaroMenu m = baca(R"({"items": [{"id": "telur", "harga": 4000, "sebutan": "telur dadar"},
                                           {"id": "tahu"}]})");
  struct Case {
    int64_t pemain;
    int64_t jual;
  };
  // The player's price goes to the nearest 500, with halves going up: 2250 / 500 = 4.5 gives 5
  // steps, 2500, while 2740 / 500 = 5.48 gives 5 steps, also 2500. The list price of 4000 plays no
  // part once the player has set one.
  for (Case c : {Case{2250, 2500}, Case{2750, 3000}, Case{2740, 2500}, Case{2000, 2000}, Case{12249, 12000}}) {
    PadaroState::harga["telur"] = c.pemain;
    EXPECT_EQ(m.harga("telur"), c.jual) << c.pemain;
  }
  // Neither a player's price nor a list price is given here, so the default of 3000 applies.
  EXPECT_EQ(m.harga("tahu"), 3000);
  PadaroState::harga["rendang"] = 9000;
  EXPECT_EQ(m.harga("rendang"), 0);  // not on the menu

  EXPECT_EQ(m.sebutan("telur"), "telur dadar");
  EXPECT_EQ(m.sebutan("tahu"), "tahu");  // no spoken name: the id
  EXPECT_EQ(m.sebutan("rendang"), "rendang");
}

// The game's own menu: the dishes and supplies the rest of the game names, prices that end on a
// whole hundred, and an English entry for every text a player reads.
TEST_F(PadaroMenuTest, TheGamesMenuPassesTheContentCheck) {
  eng::log::Capture log;
  // The menu is forgotten first so that it is loaded again while the capture listens; a warning
  // from an earlier load would go unseen.
  PadaroMenu::lupakan();
  const PadaroMenu& m = PadaroMenu::muat();
  EXPECT_EQ(log.count(eng::log::Level::WARNING), 0u) << (log.lines().empty() ? "" : log.lines()[0]);

  std::vector<std::string> ids;
  for (const MenuItem& it : m.items) ids.push_back(it.id);
  // The order counts as well as the names, so adding, removing or moving a dish in the game's menu
  // means changing this list too.
  EXPECT_EQ(ids, (std::vector<std::string>{"nasi", "telur", "ayam", "ikan", "empal_goreng", "bihun", "oreg",
                                           "kentang", "kangkung", "telur_balado", "perkedel", "tahu_goreng",
                                           "tempe_goreng", "terong_balado", "kerang_hijau", "udang_pedas",
                                           "sambal_merah", "sambal_hijau", "lalapan"}));
  std::vector<std::string> supplies;
  for (const SupplyItem& s : m.perlengkapan) supplies.push_back(s.id);
  EXPECT_EQ(supplies, (std::vector<std::string>{"minyak", "gas_3kg", "gas_12kg"}));

  const std::set<std::string> goreng = {"ayam", "ikan", "empal_goreng"};
  const std::set<std::string> pelengkap = {"sambal_merah", "sambal_hijau", "lalapan"};
  // A dish in neither set must be of the display kind, which is also the default. A fried dish or
  // a side whose kind is missing or misspelt in the data therefore fails here.
  for (const MenuItem& it : m.items) {
    const MenuItem::Jenis jenis = goreng.count(it.id)      ? MenuItem::Jenis::GORENG
                                  : pelengkap.count(it.id) ? MenuItem::Jenis::PELENGKAP
                                                           : MenuItem::Jenis::ETALASE;
    EXPECT_EQ(it.jenis, jenis) << it.id;
    EXPECT_GT(it.harga, it.harga_modal) << it.id;
    EXPECT_GE(it.stok_awal, 0) << it.id;
  }
  // The tutorial's first customer pays rice and egg with a 20,000 note and gets change.
  EXPECT_LT(m.get_item("nasi")->harga + m.get_item("telur")->harga, 20000);

  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  // A text counts as translated when it is empty or when the catalogue changes it. An English
  // entry spelt exactly like the original would fail, since it looks the same as a missing one.
  auto inggris = [](const std::string& t) { return t.empty() || eng::TranslationServer::tr(t) != t; };
  for (const MenuItem& it : m.items) {
    for (const std::string& t : {it.nama, it.sebutan, it.nama_bahan}) EXPECT_TRUE(inggris(t)) << it.id << ": " << t;
  }
  for (const SupplyItem& s : m.perlengkapan) {
    for (const std::string& t : {s.nama, s.keterangan}) EXPECT_TRUE(inggris(t)) << s.id << ": " << t;
  }
}

}  // namespace
