// The building-supplies shop: paying for the level-2 stall in cash or by QRIS, the build's
// status on the card and the buttons, the card about the build, and a second purchase refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "shops/bangunan_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "widgets/info_kartu.hpp"

using namespace padaro;

namespace {

// Opens the shop on a headless tree, buys the level-2 stall and checks the money, the finance
// records and the texts on screen against the build's progress. buka() spawns the window and runs
// three frames before handing out the instance; tutup() emits closed and lets two frames pass.
// Between openings the tests change the calendar or a flag, so a new window has to read that state
// afresh. Cash, bank balance, report and flags are static state shared with the panel.
class BangunanPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  BangunanPanel* buka() {
    eng::spawn(*root(), BangunanPanel::buka(tree()));
    step(3);
    return BangunanPanel::instance.get();
  }
  void tutup() {
    if (BangunanPanel::instance) BangunanPanel::instance->closed.emit();
    step(2);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  GameCalendar* cal = nullptr;
};

TEST_F(BangunanPanelTest, CashShortQrisPaysAndTheBuildShowsItsStatus) {
  PadaroState::kas = PadaroState::modal_awal();
  PadaroState::_kas_siap = true;
  // Tops the drawer up by the difference, so it holds 2,499,900 whatever the opening float was:
  // 100 short of the price, the nearest miss in cash.
  PadaroState::terima_tunai(2499900 - PadaroState::total_kas());
  PadaroState::saldo_bank = 2500000;
  cal->day = 5;
  BangunanPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->card_sub("stall_minuman"), "Rp 2.500.000");
  EXPECT_TRUE(tampil("Belum dibeli"));
  EXPECT_TRUE(tampil("Cash kurang"));
  ASSERT_TRUE(tap_control_with_text("Bayar QRIS"));
  step(3);
  // The balance equalled the price, so a payment that empties the account is accepted.
  EXPECT_EQ(PadaroState::saldo_bank, 0);
  EXPECT_EQ(PadaroState::total_kas(), 2499900);
  EXPECT_EQ(DailyReport::keluar[0], 2500000) << "a stall expense";
  EXPECT_EQ(PadaroState::mutasi.front().teks_tampil(), "Beli Padaro Level 2 di Toko Bangunan Jaya Abadi");
  EXPECT_TRUE(PadaroLevel2::dalam_pembangunan());
  EXPECT_EQ(GameFlags::flags.get("padaro_lv2_beli@hari").as_int(), 5);
  EXPECT_TRUE(tampil("Toko Anda Sedang Dibangun"));
  EXPECT_EQ(w->card_sub("stall_minuman"), "Sedang dibangun · sisa 3 hari");
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(3);
  const auto texts = screen_texts();
  // std::count compares whole texts, so the card's longer "Sedang dibangun · sisa 3 hari" is not
  // among the two.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Sedang dibangun"), 2);
  EXPECT_FALSE(w->beli("stall_minuman", "cash"));
  tutup();

  // Bought on day 5 with 3 days to go, the build has none left on day 8, yet without the finished
  // flag the card says "Hampir selesai".
  cal->day = 8;
  w = buka();
  EXPECT_EQ(w->card_sub("stall_minuman"), "Hampir selesai");
  tutup();
  // The day stays at 8; the flag alone turns the status into owned.
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  w = buka();
  EXPECT_EQ(w->card_sub("stall_minuman"), "Sudah dimiliki");
  const auto jadi = screen_texts();
  EXPECT_EQ(std::count(jadi.begin(), jadi.end(), "Sudah dimiliki"), 3);  // the card and both buttons
  EXPECT_TRUE(tampil("Sudah jadi"));
  tutup();
}

TEST_F(BangunanPanelTest, ARefusedPurchaseChangesNothing) {
  BangunanPanel w;
  w.title = BangunanPanel::JUDUL;
  PadaroState::siapkan_kas();
  // One rupiah below the price, to test the edge of the balance check.
  PadaroState::saldo_bank = 2499999;
  EXPECT_FALSE(w.beli("stall_minuman", "qris"));
  EXPECT_FALSE(w.beli("stall_minuman", "cash"));
  EXPECT_FALSE(w.beli("semen", "qris"));
  EXPECT_EQ(PadaroState::saldo_bank, 2499999);
  EXPECT_FALSE(PadaroState::punya("stall_minuman"));
  EXPECT_EQ(DailyReport::keluar[0], 0);
  EXPECT_TRUE(PadaroState::mutasi.empty());
}

}  // namespace
