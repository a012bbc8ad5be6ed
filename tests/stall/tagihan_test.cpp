// The seasonal bills: fixed amounts per season, the reminder on day 22, the payment on day 1 from
// the bank then the drawer, and what could not be paid carried into the next bill.
#include "stall/tagihan.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::GameCalendar;
using padaro::GameFlags;
using padaro::PadaroState;
using padaro::Season;
using padaro::SmsInbox;
using padaro::Tagihan;

// Sets the calendar by hand and runs the daily bill step directly, so a test can jump from day 22
// to the next day 1 without playing the days between.
class TagihanTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    inbox = root()->add_child(std::make_unique<SmsInbox>());
    // The calendar and the inbox get a frame in the tree before the shared state is cleared. The
    // cash drawer is prepared after reset(), and the daily report is emptied so that its expenses
    // count from zero.
    step();
    PadaroState::reset();
    PadaroState::siapkan_kas();
    padaro::DailyReport::reset();
  }
  void hari(int day, Season season, int year = 1) {
    cal->day = day;
    cal->season = season;
    cal->year = year;
    Tagihan::harian();
  }
  // Index 0 is the newest message, so indices shift whenever another one arrives.
  std::string teks(size_t i) { return SmsInbox::teks_tampil(SmsInbox::pesan[i].as_dictionary()); }
  std::string dari(size_t i) { return SmsInbox::pesan[i].as_dictionary().get_string("dari"); }
  // Bank and drawer to exactly these amounts.
  void uang(int64_t bank, int64_t cash) {
    PadaroState::saldo_bank = bank;
    // The drawer is emptied by paying out its whole content and then filled with the wanted sum,
    // so it goes through the same calls as real cash.
    PadaroState::bayar_dari_kas(PadaroState::total_kas());
    PadaroState::terima_tunai(cash);
  }
  int64_t besar(int64_t p, const char* j) { return Tagihan::besar(p).get_int(j); }

  GameCalendar* cal = nullptr;
  SmsInbox* inbox = nullptr;
};

// The amounts for a period must come out the same on each call, since the reminder and the later
// payment both ask for them. Electricity runs from 20000 to 50000 in steps of 5000, water from
// 10000 to 22500 in steps of 2500.
TEST_F(TagihanTest, APeriodsAmountsStayTheSameAndInRange) {
  for (int64_t p = 0; p < 12; ++p) {
    EXPECT_EQ(Tagihan::besar(p), Tagihan::besar(p));
    const int64_t l = besar(p, "listrik"), a = besar(p, "air");
    EXPECT_TRUE(l >= 20000 && l <= 50000 && l % 5000 == 0) << l;
    EXPECT_TRUE(a >= 10000 && a <= 22500 && a % 2500 == 0) << a;
  }
  // Periods count seasons from 0 with three to a year: PANAS 0, CERAH 1, HUJAN 2, so HUJAN of year
  // 2 is 3 + 2 = 5.
  hari(5, Season::HUJAN, 2);
  EXPECT_EQ(Tagihan::periode(), 5);
}

TEST_F(TagihanTest, TheReminderComesOnceOnDay22AndListsBothBills) {
  hari(22, Season::PANAS);
  ASSERT_EQ(SmsInbox::pesan.size(), 1u);
  EXPECT_EQ(dari(0), Tagihan::PENGIRIM_NOTIF);
  const int64_t l = besar(0, "listrik"), a = besar(0, "air");
  EXPECT_NE(teks(0).find("Listrik: " + PadaroState::rupiah(l)), std::string::npos) << teks(0);
  EXPECT_NE(teks(0).find("Total: " + PadaroState::rupiah(l + a)), std::string::npos);
  // The same day run twice must not send a second reminder.
  hari(22, Season::PANAS);
  EXPECT_EQ(SmsInbox::pesan.size(), 1u);
  // The game's first day 1 has no season before it to pay.
  hari(1, Season::PANAS);
  EXPECT_EQ(SmsInbox::pesan.size(), 1u);
}

TEST_F(TagihanTest, APartialPaymentTakesBankThenCashAndCarriesTheRest) {
  // The arrears are chosen so that arrears plus this season's amount make 45000, whatever the
  // season's amount is.
  GameFlags::set_flag("tunggak_listrik", 45000 - besar(0, "listrik"));
  uang(30000, 10000);
  ASSERT_EQ(Tagihan::total_jenis(0, "listrik"), 45000);
  const int64_t air = besar(0, "air");

  // Day 1 of CERAH pays for period 0. Electricity goes first and takes 30000 from the bank and
  // 10000 from the drawer, leaving 5000 owed; nothing is left for water, so its full amount is
  // carried.
  hari(1, Season::CERAH);
  EXPECT_EQ(PadaroState::saldo_bank, 0);
  EXPECT_EQ(PadaroState::total_kas(), 0);
  EXPECT_EQ(Tagihan::tunggakan("listrik"), 5000);
  EXPECT_EQ(Tagihan::tunggakan("air"), air);
  // The report books the 40000 that was really paid, not the larger sum that was billed.
  EXPECT_EQ(padaro::DailyReport::total_keluar(), 40000);
  ASSERT_EQ(SmsInbox::pesan.size(), 2u);
  // Newest first: the water message, then the electricity one.
  EXPECT_EQ(dari(1), Tagihan::PENGIRIM_LISTRIK);
  EXPECT_NE(teks(1).find("baru terbayar Rp 40.000. Kurang Rp 5.000"), std::string::npos) << teks(1);
  EXPECT_EQ(dari(0), Tagihan::PENGIRIM_AIR);
  EXPECT_NE(teks(0).find("baru terbayar Rp 0. Kurang " + PadaroState::rupiah(air)), std::string::npos) << teks(0);

  // A second day change on the same day 1 pays nothing more.
  uang(1000000, 0);
  // Money is there again and arrears are open, yet the balance must not move: a period's bill is
  // handled once.
  hari(1, Season::CERAH);
  EXPECT_EQ(PadaroState::saldo_bank, 1000000);
  EXPECT_EQ(SmsInbox::pesan.size(), 2u);

  // The arrears are part of the next reminder and the next bill, which then clears them.
  hari(22, Season::CERAH);
  EXPECT_NE(teks(0).find("Air: " + PadaroState::rupiah(besar(1, "air") + air)), std::string::npos) << teks(0);
  hari(1, Season::HUJAN);
  // Both new amounts and both arrears leave the bank together. They come to at most 50000 + 5000 +
  // 22500 + 22500 = 100000, so the balance covers them and nothing is carried on.
  EXPECT_EQ(PadaroState::saldo_bank,
            1000000 - besar(1, "listrik") - 5000 - besar(1, "air") - air);
  EXPECT_EQ(Tagihan::tunggakan("listrik"), 0);
  EXPECT_EQ(Tagihan::tunggakan("air"), 0);
  EXPECT_NE(teks(0).find("sudah dibayar otomatis"), std::string::npos) << teks(0);
}

TEST_F(TagihanTest, BadArrearsFromTheSlotReadZero) {
  // A negative number, a text, a fraction and a bool are each read as no debt, so a damaged flag
  // cannot lower a bill or break the sum.
  for (const eng::Variant& v : {eng::Variant(-500), eng::Variant("9000"), eng::Variant(2.5), eng::Variant(true)}) {
    GameFlags::set_flag("tunggak_air", v);
    EXPECT_EQ(Tagihan::tunggakan("air"), 0) << v.to_debug_string();
  }
  // A whole number held as a double still counts as a debt.
  GameFlags::set_flag("tunggak_air", 7000.0);
  EXPECT_EQ(Tagihan::tunggakan("air"), 7000);
}

TEST_F(TagihanTest, WithoutAnInboxTheBillsAreStillPaid) {
  // queue_free() needs a frame to take effect, hence the step. The inbox pointer must not be used
  // after it.
  inbox->queue_free();
  step();
  uang(1000000, 0);
  hari(22, Season::PANAS);
  hari(1, Season::CERAH);
  EXPECT_TRUE(SmsInbox::pesan.empty());
  EXPECT_EQ(PadaroState::saldo_bank, 1000000 - besar(0, "listrik") - besar(0, "air"));
}

}  // namespace
