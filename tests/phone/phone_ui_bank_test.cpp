// The phone's bank app: the balance card, the cash line and the ledger as the ATM leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "phone/atm_panel.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

class BankAppTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    GameCalendar::pastikan(tree());
    root()->make_child<SmsInbox>();
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    root()->add_child(std::make_unique<Player>());
    step();
  }
  // Presses P for the phone, then calls _open_app() directly instead of tapping the icon. The
  // assertion leaves this helper before a null instance could be used.
  void buka_bank() {
    tap_key(eng::Key::P);
    step(2);
    ASSERT_TRUE(PhoneUI::instance);
    PhoneUI::instance->_open_app("bank");
    step(2);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
};

TEST_F(BankAppTest, AnEmptyLedgerSaysSo) {
  // No transaction follows, so the card must still show the opening balance, BANK_AWAL, and the
  // ledger its empty line.
  PadaroState::siapkan_kas();
  buka_bank();
  EXPECT_TRUE(tampil("Bank Padaro"));
  EXPECT_TRUE(tampil(PadaroState::rupiah(PadaroState::BANK_AWAL)));
  EXPECT_TRUE(tampil("Cash di dompet: " + PadaroState::rupiah(PadaroState::total_kas())));
  EXPECT_TRUE(tampil("Belum ada transaksi."));
}

TEST_F(BankAppTest, TheLedgerShowsInAndOutNewestFirstInTheirColours) {
  // The withdrawal comes first and the deposit second, so newest-first order puts +Rp 20.000 at
  // index 0 and −Rp 50.000 at index 1.
  ASSERT_EQ(AtmPanel::tarik(50000), AtmPanel::Hasil::BERHASIL);
  ASSERT_EQ(AtmPanel::setor(20000), AtmPanel::Hasil::BERHASIL);
  buka_bank();
  EXPECT_FALSE(tampil("Belum ada transaksi."));
  std::vector<eng::Label*> jumlah;
  // The amounts are found by node name, since their text is what is under test. The order in which
  // find_descendants returns them is taken as the order of the rows.
  for (eng::Label* l : PhoneUI::instance->find_descendants<eng::Label>()) {
    if (l->name() == "Jumlah") jumlah.push_back(l);
  }
  ASSERT_EQ(jumlah.size(), 2u);
  EXPECT_EQ(jumlah[0]->text(), "+Rp 20.000");
  // The minus here is the typographic sign, not the keyboard hyphen; the two do not compare equal.
  EXPECT_EQ(jumlah[1]->text(), "−Rp 50.000");
  const eng::Color masuk = jumlah[0]->get_theme_color("font_color");
  const eng::Color keluar = jumlah[1]->get_theme_color("font_color");
  // Only the stronger channel is compared, so a shade may change as long as money in stays greener
  // than red and money out redder than green.
  EXPECT_GT(masuk.g, masuk.r) << "money in is green";
  EXPECT_GT(keluar.r, keluar.g) << "money out is red";
  EXPECT_TRUE(tampil("Tarik tunai ATM"));
  EXPECT_TRUE(tampil("Setor tunai ATM"));
}

}  // namespace
}  // namespace padaro
