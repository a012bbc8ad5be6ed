// The change panel driven through real taps on the drawer, the tray and its buttons, working on
// the stall's real cash drawer.
#include "stall/change_panel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/progress_bar.hpp"
#include "stall/padaro_state.hpp"
#include "stall/uang_lembar.hpp"
#include "support/test_game.hpp"
#include "widgets/shop_ui.hpp"

namespace {

using padaro::ChangePanel;
using padaro::PadaroState;
using padaro::UangLembar;

class ChangePanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::siapkan_kas();
    panel = root()->add_child(std::make_unique<ChangePanel>());
    panel->selesai.connect([this] { ++selesai; });
    step();
  }

  void buka(std::vector<int64_t> bayar, int64_t total) {
    // The copy is taken before open, because open already puts the customer's notes into the
    // drawer. Later checks count from this state.
    sebelum = PadaroState::kas;
    panel->open("Bu Yani", std::move(bayar), total, "Ini uangnya, kembaliannya ya!");
    step();
    wait_until_tappable(panel);
  }

  // The piece of that name now on screen (a rebuilt tray leaves its old pieces until the
  // frame ends).
  UangLembar* lembar(const std::string& nama) {
    for (UangLembar* u : panel->find_descendants<UangLembar>()) {
      if (u->name() == nama && u->is_visible_in_tree()) return u;
    }
    return nullptr;
  }
  void ketuk(eng::Control* c) {
    // The ASSERT returns from this helper only, so a missing piece marks the test as failed
    // without a null access while the test body runs on.
    ASSERT_NE(c, nullptr);
    // The point is read once, so the release does not touch the control again, which a tray
    // rebuilt by the tap may have replaced.
    const eng::Vector2 p = c->get_screen_rect().center();
    pointer_down(p);
    pointer_up(p);
  }
  // Pieces in the drawer are named Laci plus their value, the groups on the tray Nampan plus
  // theirs.
  void ambil(int64_t nilai) { ketuk(lembar("Laci" + std::to_string(nilai))); }
  eng::Button* serah() { return panel->get_node_as<eng::Button>("Isi/Tengah/Kartu/Kolom/TombolSerah"); }
  std::string teks(const std::string& nama) {
    for (eng::Label* l : panel->find_descendants<eng::Label>()) {
      if (l->name() == nama && l->is_visible_in_tree()) return l->text();
    }
    return "";
  }

  ChangePanel* panel = nullptr;
  PadaroState::Kas sebelum;
  int selesai = 0;
};

TEST_F(ChangePanelTest, TwelveThousandPaidWithTwentyIsCountedOutAndHandedOver) {
  // Read before the customer pays, so that the last check can compare the drawer across the whole
  // sale.
  const int64_t kas_awal = PadaroState::total_kas();
  buka({20000}, 12000);
  EXPECT_EQ(teks("Total"), "Rp 12.000");
  EXPECT_EQ(teks("Tunai"), "Rp 20.000");
  EXPECT_EQ(teks("Kembali"), "Rp 8.000");
  EXPECT_EQ(PadaroState::kas[20000], sebelum[20000] + 1);
  EXPECT_EQ(panel->kembalian(), 8000);

  ambil(5000);
  EXPECT_EQ(serah()->text(), "Kurang Rp 3.000");
  EXPECT_TRUE(serah()->is_disabled());
  ambil(2000);
  ambil(1000);
  EXPECT_EQ(serah()->text(), "Serahkan Kembalian ✓");
  ASSERT_FALSE(serah()->is_disabled());
  EXPECT_EQ(teks("Jumlah"), "Rp 8.000 / Rp 8.000");

  ketuk(serah());
  EXPECT_EQ(selesai, 1);
  EXPECT_EQ(panel->hasil, "cash");
  EXPECT_FALSE(panel->is_visible());
  // The drawer took in 20.000 and gave out 8.000, so exactly the price of the order stays.
  EXPECT_EQ(PadaroState::total_kas(), kas_awal + 12000);
}

TEST_F(ChangePanelTest, TooMuchOnTheTrayTurnsTheBarRedAndBlocksTheHandOver) {
  buka({10000, 10000}, 12000);
  ambil(10000);
  EXPECT_EQ(serah()->text(), "Kelebihan Rp 2.000 — tap uang di nampan untuk ambil lagi");
  EXPECT_TRUE(serah()->is_disabled());
  auto* bar = panel->find_descendant<eng::ProgressBar>();
  ASSERT_NE(bar, nullptr);
  // With 10.000 on the tray and 8.000 owed the bar stops at its maximum, which leaves the red fill
  // to show the excess.
  EXPECT_EQ(bar->value(), bar->max_value());
  ASSERT_NE(bar->get_theme_stylebox("fill"), nullptr);
  EXPECT_EQ(bar->get_theme_stylebox("fill")->bg_color, padaro::ShopUI::MERAH);
  // A press on the disabled button settles nothing.
  ketuk(serah());
  EXPECT_EQ(selesai, 0);
}

TEST_F(ChangePanelTest, PiecesOfOneValueLieAsOneGroupAndGoBackOneByOne) {
  buka({5000}, 3000);
  ambil(1000);
  ambil(1000);
  EXPECT_EQ(panel->nampan().size(), 2u);
  UangLembar* grup = lembar("Nampan1000");
  ASSERT_NE(grup, nullptr);
  EXPECT_EQ(grup->badge(), 2);
  // Pieces leave the drawer as soon as they are laid on the tray, not at the hand-over, and a tap
  // on the group returns one of them at once.
  EXPECT_EQ(PadaroState::kas[1000], sebelum[1000] - 2);

  ketuk(grup);
  EXPECT_EQ(panel->nampan(), (std::vector<int64_t>{1000}));
  EXPECT_EQ(PadaroState::kas[1000], sebelum[1000] - 1);
  // The group is looked up again, since grup may point to a piece of the old tray that is about to
  // go.
  ASSERT_NE(lembar("Nampan1000"), nullptr);
  EXPECT_EQ(lembar("Nampan1000")->badge(), 1);
}

TEST_F(ChangePanelTest, SuggestingQrPutsTheDrawerBackCountByCount) {
  buka({20000, 1000}, 12000);
  ambil(20000);  // the customer's own note can go back as change
  ambil(5000);
  ASSERT_TRUE(tap_control_with_text("Saranin bayar QRIS"));
  EXPECT_EQ(selesai, 1);
  EXPECT_EQ(panel->hasil, "qris");
  EXPECT_FALSE(panel->is_visible());
  // Comparing the whole count by denomination is stricter than comparing totals: the 20.000 and
  // 5.000 from the tray must be back and the customer's 20.000 and 1.000 out again.
  EXPECT_EQ(PadaroState::kas, sebelum);
}

TEST_F(ChangePanelTest, AnEmptyDenominationTakesNoTapAndTheTrayStartsEmpty) {
  // Emptied before the panel opens, so that the first drawing already shows the piece dimmed. The
  // tap below must not push the count to -1.
  PadaroState::kas[50000] = 0;
  buka({20000}, 12000);
  EXPECT_TRUE(lembar("Laci50000")->redup());
  ambil(50000);
  EXPECT_TRUE(panel->nampan().empty());
  EXPECT_EQ(PadaroState::kas[50000], 0);
  EXPECT_EQ(teks("Kosong"), "Nampan pelanggan masih kosong");
}

TEST_F(ChangePanelTest, EachOpeningStartsAfresh) {
  buka({20000}, 12000);
  // A piece is laid before the first closing, so a tray carried over would show in the second
  // opening.
  ambil(5000);
  ASSERT_TRUE(tap_control_with_text("Saranin bayar QRIS"));
  buka({10000}, 9000);
  EXPECT_TRUE(panel->nampan().empty());
  EXPECT_EQ(teks("Kembali"), "Rp 1.000");
  EXPECT_EQ(panel->hasil, "qris");  // the last settlement's, until this one settles
  ambil(1000);
  EXPECT_FALSE(serah()->is_disabled());
}

TEST(ChangePanelCount, GroupsPiecesByDenominationAscending) {
  EXPECT_EQ(ChangePanel::_sum({}), 0);
  EXPECT_EQ(ChangePanel::_sum({1000, 500, 1000}), 2500);
  EXPECT_TRUE(ChangePanel::_count({}).empty());
  // The two 1000 pieces lie apart in the input and must be merged into one entry. A value that
  // does not occur gets no entry at all.
  EXPECT_EQ(ChangePanel::_count({20000, 1000, 500, 1000}),
            (PadaroState::Kas{{500, 1}, {1000, 2}, {20000, 1}}));
}

}  // namespace
