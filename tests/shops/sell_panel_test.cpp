// Selling to a villager: only what has a price gets a card, this week's price never below 100,
// whole stacks leaving their card, and the text once everything is sold.
#include <gtest/gtest.h>

#include "core/inventory.hpp"
#include "engine/label.hpp"
#include "shops/sell_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// Opens the selling window over a bag with known contents and sells from it through jual, checking
// cards, selection, cash and the closing text. The bag is filled before opening, because the cards
// are made from what it holds. Each test empties Inventory first, so that only its own items can
// appear.
class SellPanelTest : public padaro_test::TestGame {
 protected:
  SellPanel* buka() {
    eng::spawn(*root(), SellPanel::open_sell(tree(), "Jual Ikan ke Kang Cecep"));
    step(3);
    return SellPanel::instance.get();
  }
  static bool ada_teks(SellPanel& w, const std::string& teks) {
    for (eng::Label* l : w.find_descendants<eng::Label>()) {
      // Hidden labels do not count, so a text that is present but not shown fails the test.
      if (l->is_visible_in_tree() && l->text() == teks) return true;
    }
    return false;
  }
};

TEST_F(SellPanelTest, OnlyPricedItemsAndWholeStacksGo) {
  Inventory::reset();
  for (const char* id : {"sepatu_bekas", "kembung", "pancing_bambu", "vitamin", "kafe_kopi_susu", "bandeng"}) {
    Inventory::add(id, 3);
  }
  auto* p = root()->make_child<Player>();
  SellPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_TRUE(p->can_control);  // the villager looks after it
  EXPECT_EQ(w->card_order(), (std::vector<std::string>{"kembung", "bandeng"}));
  EXPECT_GE(SellPanel::harga("kembung"), 100);
  // A price of 0 means the item cannot be sold: it gets no card, and jual refuses it as well.
  EXPECT_EQ(SellPanel::harga("sepatu_bekas"), 0);
  EXPECT_FALSE(w->jual("sepatu_bekas", 1));
  // Asking for four of three is refused whole; it does not sell the three.
  EXPECT_FALSE(w->jual("kembung", 4));
  EXPECT_EQ(Inventory::count("kembung"), 3);

  const int64_t kas = PadaroState::total_kas();
  w->select("kembung");
  // The quantity is held at the stack's size, three.
  w->atur_qty(10);
  EXPECT_EQ(w->qty, 3);
  EXPECT_TRUE(w->jual("kembung", 1));
  // Two are left, so the card and the selection stay. Selling those two removes the card and moves
  // the selection to "bandeng".
  EXPECT_EQ(w->selected, "kembung");
  EXPECT_EQ(PadaroState::total_kas(), kas + SellPanel::harga("kembung"));
  EXPECT_TRUE(w->jual("kembung", 2));
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"bandeng"});
  EXPECT_EQ(w->selected, "bandeng");
  EXPECT_TRUE(w->jual("bandeng", 3));
  step();
  EXPECT_TRUE(ada_teks(*w, "Semuanya udah habis terjual!"));
  EXPECT_EQ(Inventory::count("sepatu_bekas"), 3);
}

TEST_F(SellPanelTest, NothingToSellSaysSo) {
  Inventory::reset();
  // The bag is not empty, but nothing in it has a price, and that must give the same text as an
  // empty one.
  Inventory::add("sepatu_bekas", 1);
  SellPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->card_order().empty());
  EXPECT_TRUE(ada_teks(*w, "Belum ada ikan buat dijual.\nMancing dulu di dermaga!"));
}

}  // namespace
