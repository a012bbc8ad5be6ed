// "Kelola Warung": the cards of each tab, the detail of a dish, a drink and the oil, the price
// stepper's limits and the market notes' suggestion; and no text of the game sends the player here
// to buy stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "core/game_flags.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/font.hpp"
#include "engine/label.hpp"
#include "engine/po_catalog.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"
#include "stall/resep_lauk.hpp"
#include "support/test_game.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {
namespace {

class KelolaPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::reset();
    menu = &PadaroMenu::muat();
  }
  // Opens the window on the game's menu, or on m where a test needs prices of its own. The
  // callback counts price changes in berubah, and the two frames let the spawned coroutine put the
  // window up.
  KelolaPanel* buka(const PadaroMenu* m = nullptr) {
    eng::spawn(*root(), KelolaPanel::buka(tree(), m ? m : menu, [this] { ++berubah; }));
    step(2);
    return panel();
  }
  KelolaPanel* panel() { return KelolaPanel::instance.get(); }
  // The label in the window reading exactly this.
  eng::Label* label(const std::string& teks) {
    for (eng::Label* l : panel()->find_descendants<eng::Label>()) {
      if (l->is_visible() && l->text() == teks) return l;
    }
    return nullptr;
  }
  eng::Color warna(const std::string& teks) {
    eng::Label* l = label(teks);
    // ASSERT cannot be used in a function that returns a value, so a missing label is reported
    // here and the default colour returned instead of reading through null.
    EXPECT_NE(l, nullptr) << teks;
    return l ? l->get_theme_color("font_color") : eng::Color();
  }

  const PadaroMenu* menu = nullptr;
  int berubah = 0;
};

TEST_F(KelolaPanelTest, WithoutTheDrinksCornerTheOwnedDishesAndTheOilHaveNoTabs) {
  PadaroState::stok["nasi"] = 15;
  buka();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->tombol_tab("minuman"), nullptr);
  std::vector<std::string> harap;
  // The expected cards come from the recipe rule in menu order, with the oil last, so the test
  // does not depend on a fixed list of dishes.
  for (const MenuItem& m : menu->items) {
    if (ResepLauk::terbuka(m.id)) harap.push_back(m.id);
  }
  // Guards the test itself: with every recipe open, nothing would show that locked dishes are left
  // out.
  ASSERT_LT(harap.size(), menu->items.size()) << "some recipes are still to be bought";
  harap.push_back("minyak");
  EXPECT_EQ(panel()->card_order(), harap);
  EXPECT_EQ(panel()->card_sub("nasi"), "Stok 15 · Rp 4.000");
  panel()->pilih_tab("minuman");
  EXPECT_EQ(panel()->card_order(), harap) << "no drinks without the corner";
}

TEST_F(KelolaPanelTest, TheDrinksTabHoldsElevenDrinksWithTheGlassesTheStockCanMake) {
  // Enough stock to go past 99 glasses, so that the cap on the shown count is really reached.
  BahanMinuman::beri_semua(400);  // some 150 glasses of iced tea
  buka();
  ASSERT_NE(panel()->tombol_tab("minuman"), nullptr);
  EXPECT_EQ(panel()->tab(), "makanan");
  panel()->tombol_tab("minuman")->pressed.emit();
  EXPECT_EQ(panel()->tab(), "minuman");
  ASSERT_EQ(panel()->card_order().size(), 11u);
  EXPECT_EQ(panel()->card_order().front(), MinumanData::id_menu(0));
  EXPECT_EQ(panel()->selected, MinumanData::id_menu(0));
  EXPECT_EQ(panel()->card_sub(MinumanData::id_menu(0)), "Bisa 99 · Rp 5.000") << "counts cap at 99";
  EXPECT_NE(label("99 gelas"), nullptr);
  const std::string pilihan = MinumanData::id_menu(3);
  // The fourth drink is chosen because it is not the one a freshly opened tab selects; a tab that
  // reset itself would jump back to the first.
  panel()->select(pilihan);
  panel()->pilih_tab("minuman");
  EXPECT_EQ(panel()->selected, pilihan) << "the current tab again changes nothing";

  // A drink's price goes through the drinks' own rule.
  const int64_t lama = MinumanData::harga(3);
  panel()->ubah_harga(KelolaPanel::LANGKAH_HARGA);
  EXPECT_EQ(MinumanData::harga(3), lama + 500);
  EXPECT_EQ(panel()->label_harga()->text(), PadaroState::rupiah(lama + 500));
  EXPECT_EQ(berubah, 1);

  panel()->tombol_tab("makanan")->pressed.emit();
  EXPECT_EQ(panel()->card_order().back(), "minyak");
}

TEST_F(KelolaPanelTest, TheStepperStaysBetweenTheCostAndFourTimesTheListPriceRoundingLast) {
  struct Kasus {
    int64_t sekarang, d, modal, daftar, harap;
  };
  // The columns are price, step, cost, list price and expected result. In the first row 12.500 is
  // cut to 4 × 3.000 = 12.000. In the last, 4.500 is cut to 4 × 1.100 = 4.400 and then rounds to
  // the nearest 500, which is 4.500 again.
  const Kasus kasus[] = {
      {12000, 500, 1500, 3000, 12000}, {1500, -500, 1500, 3000, 1500}, {3000, 500, 1500, 3000, 3500},
      // Rounded after the clamp: a cost of 1,700 stops at 1,500; 300 a portion still costs 500.
      {2000, -500, 1700, 3000, 1500},  {500, -500, 300, 1000, 500},    {4000, 500, 1200, 1100, 4500},
  };
  for (const Kasus& k : kasus) {
    EXPECT_EQ(KelolaPanel::harga_digeser(k.sekarang, k.d, k.modal, k.daftar), k.harap) << k.sekarang << " + " << k.d;
  }

  // A menu of one dish with known cost and list price fixes the limits at 1.500 and 12.000.
  PadaroMenu kecil;
  MenuItem m;
  m.id = "bihun";
  m.nama = "Bihun";
  m.harga = 3000;
  m.harga_modal = 1500;
  kecil.items.push_back(m);
  buka(&kecil);
  ASSERT_EQ(panel()->selected, "bihun");
  // From 3.000 it takes 18 presses to reach 12.000; the other 7 push against the limit and must
  // still call back.
  for (int i = 0; i < 25; ++i) panel()->ubah_harga(500);
  EXPECT_EQ(PadaroState::harga["bihun"], 12000);
  EXPECT_EQ(berubah, 25) << "every press emits, also at the limit";
  EXPECT_EQ(panel()->label_harga()->text(), "Rp 12.000");
  EXPECT_EQ(panel()->card_sub("bihun"), "Stok 0 · Rp 12.000");
  // The way down to the cost takes 21 presses, so the last 9 must leave the price where it is.
  for (int i = 0; i < 30; ++i) panel()->ubah_harga(-500);
  EXPECT_EQ(PadaroState::harga["bihun"], 1500);
  // The price now equals the cost, and a profit of exactly 0 already counts as none.
  EXPECT_EQ(panel()->label_untung()->text(), "Rp 0");
  EXPECT_EQ(panel()->label_untung()->get_theme_color("font_color"), ShopUI::MERAH) << "no profit shows red";
}

TEST_F(KelolaPanelTest, LowStockAndOilShowRed) {
  // 3 and 4 portions lie on either side of the warning: 3 shows red, 4 in the normal text colour.
  // Oil for 3 rounds of cooking is red too.
  PadaroState::stok["nasi"] = 3;
  PadaroState::stok["telur"] = 4;
  PadaroState::minyak = 3;
  buka();
  panel()->select("nasi");
  EXPECT_EQ(warna("3 porsi"), ShopUI::MERAH);
  panel()->select("telur");
  EXPECT_EQ(warna("4 porsi"), ShopUI::TEKS);
  panel()->select("minyak");
  EXPECT_EQ(warna("cukup 3x masak"), ShopUI::MERAH);
  EXPECT_EQ(panel()->label_harga(), nullptr) << "the oil has no price";
}

TEST_F(KelolaPanelTest, TheSuggestionButtonIsOffWhileThePriceIsTheSuggestion) {
  buka();
  panel()->select("nasi");
  EXPECT_EQ(panel()->tombol_saran(), nullptr) << "without the market notes";
  EXPECT_NE(label("Beli Catatan Pasar di Toko Perabotan Mei untuk melihat saran harga jual."), nullptr);
  // Emitting closed ends the first window and the two frames let it go, so the next buka shows one
  // opened with the market notes owned.
  panel()->closed.emit();
  step(2);
  ASSERT_FALSE(KelolaPanel::is_open());

  PadaroState::peralatan[SaranHarga::ID_ALAT] = 1;
  buka();
  panel()->select("nasi");
  ASSERT_NE(panel()->tombol_saran(), nullptr);
  const int64_t saran = SaranHarga::saran(*menu->get_item("nasi"));
  panel()->pakai_saran();
  EXPECT_EQ(menu->harga("nasi"), saran);
  // The button follows the price and not the press: it is off while the two agree and comes back
  // after the next step of 500.
  EXPECT_TRUE(panel()->tombol_saran()->is_disabled());
  EXPECT_NE(label("Saran harga: " + PadaroState::rupiah(saran)), nullptr);
  panel()->ubah_harga(500);
  EXPECT_FALSE(panel()->tombol_saran()->is_disabled());
  // Taking the suggestion calls back just like a step does, which makes two changes.
  EXPECT_EQ(berubah, 2);
}

// The window only sets prices: stock is bought at the market stalls and through the phone's Order
// app. Every clause of the catalogue that speaks of buying ingredients names somewhere else.
TEST(KelolaPanelTeks, NoTextPromisesBuyingStockInTheManagementWindow) {
  const std::optional<eng::PoCatalog> po =
      eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  int klausa_beli = 0;
  for (const eng::PoEntry* e : po->entries()) {
    size_t awal = 0;
    while (awal < e->msgid.size()) {
      // Cutting at punctuation lets a message speak of buying in one clause and of the window in
      // another. Without a further mark find_first_of gives npos, which min turns into the length,
      // so awal then moves past the end and the loop stops.
      const size_t akhir = std::min(e->msgid.find_first_of(".,;!?(", awal), e->msgid.size());
      const std::string k = e->msgid.substr(awal, akhir - awal);
      awal = akhir + 1;
      std::string kecil = k;
      // The cast to unsigned char is needed because tolower is undefined for negative values,
      // which the bytes of non-ASCII text can have. Only the search for buying phrases uses this
      // lowered copy; "Kelola" is looked for with its capital.
      std::transform(kecil.begin(), kecil.end(), kecil.begin(), [](unsigned char ch) { return std::tolower(ch); });
      const bool beli = kecil.find("beli bahan") != std::string::npos ||
                        kecil.find("bahan dibeli") != std::string::npos ||
                        kecil.find("belanja bahan") != std::string::npos;
      if (!beli) continue;
      ++klausa_beli;
      EXPECT_EQ(k.find("Kelola"), std::string::npos) << "line " << e->line << ": " << e->msgid;
    }
  }
  // Without a minimum the test would pass with nothing checked if the three phrases no longer
  // matched any text.
  EXPECT_GE(klausa_beli, 3) << "the morning text, the stall tutorial and the window's own note";
}

// Every dish's name shows whole on its card, on one line, the longest ("Sambal Goreng Kentang")
// too: a name wider than the card is set smaller instead of losing both ends to the card's edge.
TEST_F(KelolaPanelTest, EveryCardShowsItsWholeName) {
  // With all recipes open each dish of the menu has a card; a locked one would have no label to
  // find.
  ResepLauk::buka_semua();
  buka();
  ASSERT_NE(panel(), nullptr);
  run_seconds(0.5);
  int kecil = 0;
  for (const MenuItem& m : menu->items) {
    eng::Label* l = label(m.nama);
    ASSERT_NE(l, nullptr) << m.nama;
    const eng::Font* f = l->get_theme_font();
    ASSERT_NE(f, nullptr);
    // The label is found by its full text, but the width is measured on what it displays, at the
    // font size it really uses.
    EXPECT_LE(f->get_string_size(l->displayed_text(), l->get_theme_font_size()).x, l->size().x) << m.nama;
    EXPECT_GE(l->get_theme_font_size(), GridDetailWindow::UKURAN_NAMA_MIN) << m.nama;
    kecil += l->get_theme_font_size() < 14 ? 1 : 0;
  }
  // At least one name must have been set below size 14, or the shrinking would not have been tried
  // at all.
  EXPECT_GT(kecil, 0) << "a name too long for the card at the smaller size";
}

}  // namespace
}  // namespace padaro
