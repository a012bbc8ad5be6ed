// The recipe app's content inside a swiped list: the card order, and buying through the cards.
#include "stall/resep_isi.hpp"

#include <gtest/gtest.h>

#include "core/game_flags.hpp"
#include "engine/grid_container.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"

namespace {

using padaro::PadaroState;
using padaro::ResepIsi;
using padaro::ResepLauk;

// Builds the recipe cards inside a scrolling list and works them as a player would, by tapping
// visible texts and stepping frames so that dialogs can appear and close. The refresh callback
// only counts its calls, so the cards stay as built until a test calls bangun again. Card order is
// read from the names of the grid's children.
class ResepIsiTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::reset();
    gulir = root()->add_child(std::make_unique<padaro::SwipeScroll>());
    gulir->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
    bangun();
  }
  void bangun() {
    // On the first call there is nothing to release; later the old content is queued for deletion
    // before its replacement is added, and the following step lets that happen.
    if (isi) isi->queue_free();
    isi = gulir->add_child(ResepIsi::bangun(*gulir, [this] { ++segar; }));
    step();
  }
  std::vector<std::string> kartu() {
    std::vector<std::string> ids;
    auto* grid = isi->get_node_as<eng::GridContainer>("Kartu");
    for (size_t i = 0; i < grid->child_count(); ++i) ids.push_back(grid->child(i)->name());
    return ids;
  }

  padaro::SwipeScroll* gulir = nullptr;
  eng::Control* isi = nullptr;
  int segar = 0;
};

TEST_F(ResepIsiTest, LearnedRecipesGoLastInTheListsOrder) {
  ASSERT_EQ(kartu().size(), 8u);
  EXPECT_EQ(kartu().front(), "tahu_goreng");
  // The cards are rebuilt after the flag is set, since the order is settled while building.
  padaro::GameFlags::set_flag("resep_perkedel", true);
  bangun();
  const auto ids = kartu();
  EXPECT_EQ(ids.back(), "perkedel");
  EXPECT_EQ(ids[2], "terong_balado");
  EXPECT_EQ(ids, ResepIsi::urutan());
}

TEST_F(ResepIsiTest, BuyingThroughTheCardsConfirmsThenRefreshes) {
  // Exactly the price, so the purchase must succeed and leave 0. That empty balance also sets up
  // the refusal at the end.
  PadaroState::saldo_bank = 37500;
  run_seconds(0.5);
  ASSERT_TRUE(tap_control_with_text("Beli Resep · Rp 37.500"));
  step(2);
  // Cancelling changes nothing and refreshes nothing.
  ASSERT_TRUE(tap_control_with_text("Batal"));
  step(2);
  EXPECT_EQ(segar, 0);
  EXPECT_FALSE(ResepLauk::terbuka("tahu_goreng"));

  ASSERT_TRUE(tap_control_with_text("Beli Resep · Rp 37.500"));
  step(2);
  ASSERT_TRUE(tap_control_with_text("Beli"));
  step(2);
  EXPECT_TRUE(ResepLauk::terbuka("tahu_goreng"));
  EXPECT_EQ(PadaroState::saldo_bank, 0);
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  // The single refresh belongs to the completed purchase; the earlier cancel added none.
  EXPECT_EQ(segar, 1);

  // With too little in the bank the player is told before any confirmation.
  bangun();
  run_seconds(0.5);
  ASSERT_TRUE(tap_control_with_text("Beli Resep · Rp 37.500"));
  step(2);
  // The notice appears straight after the tap, with no "Beli" step in between, and closing it
  // neither refreshes nor unlocks anything.
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  EXPECT_EQ(segar, 1);
  EXPECT_FALSE(ResepLauk::terbuka("tempe_goreng"));
}

}  // namespace
