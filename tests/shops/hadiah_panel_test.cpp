// The gift shop on a headless tree: the quantity's bounds, the payment buttons against the
// drawer and the bank, buying by QRIS with its ledger line and expense, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "quests/hadiah_data.hpp"
#include "shops/hadiah_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// Buys gifts through the window and by direct calls, and checks that the bank, drawer, ledger,
// expenses and bag agree afterwards. Selecting a card resets the quantity, and the quantity times
// the price decides which payment buttons are enabled. beli() repeats the limits itself, which the
// last test shows on a panel outside the tree. The money and the bag are static state, so tests
// set them or note their values before buying.
class HadiahPanelTest : public padaro_test::TestGame {
 protected:
  HadiahPanel* buka() {
    eng::spawn(*root(), HadiahPanel::buka(tree()));
    step(3);
    return HadiahPanel::instance.get();
  }
  bool ada(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Uses the open window without a check, so call it after buka(). The whole text must match,
  // since a button that cannot be used changes its label to say why.
  eng::Button* tombol(const char* nama) {
    for (eng::Button* b : HadiahPanel::instance->find_descendants<eng::Button>()) {
      if (b->text() == nama && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
};

TEST_F(HadiahPanelTest, OpensOnceOverTheTwentyGiftsAndHoldsThePlayer) {
  auto p = std::make_unique<Player>();
  Player* pemain = root()->add_child(std::move(p));
  HadiahPanel* w = buka();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(pemain->can_control);
  EXPECT_EQ(w->card_order().size(), HadiahData::ITEM.size());
  EXPECT_EQ(w->selected, "hadiah_boneka_beruang");
  EXPECT_EQ(w->card_sub("hadiah_jam_meja"), "Rp 60.000");
  // buka() hands out the current instance, so an equal pointer shows that the second call made no
  // new window.
  EXPECT_EQ(buka(), w);  // a second opening does nothing
  w->closed.emit();
  step(2);
  EXPECT_FALSE(HadiahPanel::is_open());
  EXPECT_TRUE(pemain->can_control);
}

TEST_F(HadiahPanelTest, TheQuantityStaysWithinOneAndNine) {
  HadiahPanel* w = buka();
  ASSERT_NE(w, nullptr);
  // This is the minus sign "−", not the hyphen other shops use; the text must match the button's
  // for the tap to find it. At one, the tap is accepted but changes nothing.
  EXPECT_TRUE(tap_control_with_text("−"));
  EXPECT_EQ(w->qty, 1);
  // Ten taps from 1 would reach 11; the quantity stops at 9.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(tap_control_with_text("+"));
  EXPECT_EQ(w->qty, 9);
  EXPECT_TRUE(ada("Rp 315.000"));  // 9 × 35,000
  EXPECT_TRUE(tap_control_with_text("Pulpen Mewah"));  // another card starts again at one
  EXPECT_EQ(w->qty, 1);
}

TEST_F(HadiahPanelTest, ButtonsAreDisabledByTheCashAndTheBalance) {
  // The drawer maps each note to its number: two of 50,000 make 100,000. That covers one pair of
  // glasses at 55,000 but not five, while the bank's 50,000 covers neither.
  PadaroState::kas = {{50000, 2}};
  PadaroState::saldo_bank = 50000;
  HadiahPanel* w = buka();
  ASSERT_NE(w, nullptr);
  w->select("hadiah_kacamata_hitam");
  step();
  ASSERT_NE(tombol("Bayar Cash"), nullptr);  // 55,000: cash only
  EXPECT_FALSE(tombol("Bayar Cash")->is_disabled());
  ASSERT_NE(tombol("Saldo kurang"), nullptr);
  EXPECT_TRUE(tombol("Saldo kurang")->is_disabled());
  w->atur_qty(5);  // 275,000
  ASSERT_NE(tombol("Cash kurang"), nullptr);
  EXPECT_TRUE(tombol("Cash kurang")->is_disabled());
  EXPECT_TRUE(tombol("Saldo kurang")->is_disabled());
}

TEST_F(HadiahPanelTest, AQrisPurchaseWritesTheLedgerTheExpenseAndFillsTheBag) {
  HadiahPanel* w = buka();
  ASSERT_NE(w, nullptr);
  const int64_t bank = PadaroState::saldo_bank, kas = PadaroState::total_kas();
  EXPECT_TRUE(tap_control_with_text("Buket Bunga Kain"));
  // The mark shows how many are already in the bag, and it becomes ×3 after the purchase without
  // reopening the window.
  EXPECT_TRUE(ada("×0"));
  // The quantity starts at 1, so two taps make three: 3 × 25,000 = 75,000.
  EXPECT_TRUE(tap_control_with_text("+"));
  EXPECT_TRUE(tap_control_with_text("+"));
  EXPECT_TRUE(tap_control_with_text("Bayar QRIS"));
  EXPECT_EQ(PadaroState::saldo_bank, bank - 75000);
  EXPECT_EQ(PadaroState::total_kas(), kas);
  ASSERT_FALSE(PadaroState::mutasi.empty());
  EXPECT_EQ(PadaroState::mutasi.front().teks_tampil(), "Beli Buket Bunga Kain di Toko Hadiah Pelangi");
  // Money going out is negative in the ledger but positive in the day's expenses below.
  EXPECT_EQ(PadaroState::mutasi.front().jumlah, -75000);
  EXPECT_EQ(DailyReport::total_keluar(), 75000);
  EXPECT_EQ(Inventory::count("hadiah_buket_bunga"), 3);
  EXPECT_TRUE(ada("×3"));
  EXPECT_EQ(w->qty, 1);
}

TEST_F(HadiahPanelTest, APurchaseThatCannotBePaidChangesNothing) {
  HadiahPanel w;
  w.title = HadiahPanel::JUDUL;
  PadaroState::kas = {{10000, 1}};
  PadaroState::saldo_bank = 20000;
  // 0 and 10 lie just outside the range of one to nine, and the café drink is no gift. The
  // umbrella then costs more than either the drawer or the bank holds.
  EXPECT_FALSE(w.beli("hadiah_payung", 0));
  EXPECT_FALSE(w.beli("hadiah_payung", 10));
  EXPECT_FALSE(w.beli("kafe_teh_manis", 1));
  EXPECT_FALSE(w.beli("hadiah_payung", 1, "cash"));
  EXPECT_FALSE(w.beli("hadiah_payung", 1, "qris"));
  EXPECT_EQ(PadaroState::total_kas(), 10000);
  EXPECT_EQ(PadaroState::saldo_bank, 20000);
  EXPECT_TRUE(PadaroState::mutasi.empty());
  EXPECT_EQ(DailyReport::total_keluar(), 0);
  // The key ring costs exactly the 10,000 in the drawer, so paying with the last note is allowed
  // and leaves zero.
  EXPECT_TRUE(w.beli("hadiah_gantungan_kunci", 1, "cash"));
  EXPECT_EQ(PadaroState::total_kas(), 0);
  EXPECT_EQ(Inventory::count("hadiah_gantungan_kunci"), 1);
}

}  // namespace
