/*
 * Checks goods ordered by phone: the delivery fee, orders that take effect at once, deliveries
 * still waiting in a loaded save, and the messages that announce them. The fixture gives each test
 * a calendar, an emptied inbox and a stocked stall; the tests then set cal->day and read the
 * shared static state of PadaroState, OrderOnline and SmsInbox. OrderOnline::tambah books goods
 * directly, while the entries in pending come from from_dict or are put there by a test. They
 * leave the queue when kirim_jatuh_tempo runs on their day or later, which books the goods and
 * sends one message per shop.
 */
#include "phone/order_online.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "phone/sms_inbox.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class OrderOnlineTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    inbox = root()->make_child<SmsInbox>();
    step();
    // Cleared only after the step, so that a message posted while the inbox starts up is not
    // counted as a delivery notice.
    SmsInbox::pesan.clear();
    // The temporary panel lives until the end of this statement, long enough for its menu to be
    // read.
    PadaroState::siapkan_stok(*VendorPanel().menu);
  }
  std::vector<std::string> teks_pesan() const {
    std::vector<std::string> out;
    // Oldest first, as they were sent.
    for (size_t i = SmsInbox::pesan.size(); i-- > 0;) {
      // The inbox keeps the newest message first, hence the backward walk. The loop tests i before
      // lowering it, so the unsigned index cannot wrap, and an empty inbox gives an empty list.
      const eng::Dictionary m = SmsInbox::pesan[i].as_dictionary();
      out.push_back(m.get_string("dari") + ": " + SmsInbox::teks_tampil(m));
      EXPECT_TRUE(m.get_bool("sistem", false)) << "a delivery notice cannot be answered";
    }
    return out;
  }
  GameCalendar* cal = nullptr;
  SmsInbox* inbox = nullptr;
};

TEST_F(OrderOnlineTest, TheFeeIsChargedOncePerShopAndDay) {
  struct Kasus {
    const char* langkah;
    int day;
    const char* pesan_dari;  // the shop ordered from before asking, or empty
    int64_t lala, cecep;
  };
  // The rows build on each other: the fee paid to Bu Lala in the second is still paid in the
  // third, and only the new day in the last brings both back to 8000. Their order must stay.
  const std::vector<Kasus> kasus = {
        {"a new game charges every shop", 1, "", 8000, 8000},
        {"Bu Lala's fee is paid for today", 1, "bu_lala", 0, 8000},
        {"Kang Cecep charges on his own", 1, "kang_cecep", 0, 0},
        {"the next day both charge again", 2, "", 8000, 8000},
  };
  for (const Kasus& k : kasus) {
    cal->day = k.day;
    // The first character is tested, so an empty name means that nothing is ordered before asking.
    if (*k.pesan_dari) OrderOnline::tambah(k.pesan_dari, "nasi", 1);
    EXPECT_EQ(OrderOnline::ongkir_untuk("bu_lala"), k.lala) << k.langkah;
    EXPECT_EQ(OrderOnline::ongkir_untuk("kang_cecep"), k.cecep) << k.langkah;
  }
  EXPECT_EQ(OrderOnline::ongkir_untuk("toko_lain"), OrderOnline::ONGKIR) << "an unknown shop charges like any other";
}

TEST_F(OrderOnlineTest, AnOrderTakesEffectAtOnceAndFurnitureCountsUp) {
  // The starting amounts come from the stall's own setup, so the test compares differences and not
  // fixed totals.
  const int64_t nasi = PadaroState::stok["nasi"];
  OrderOnline::tambah("bu_lala", "nasi", 3);
  EXPECT_EQ(PadaroState::stok["nasi"], nasi + 3);
  const int64_t nampan = PadaroState::jumlah_alat("nampan");
  OrderOnline::tambah("mei", "nampan", 2);
  EXPECT_EQ(PadaroState::jumlah_alat("nampan"), nampan + 2);
  EXPECT_TRUE(OrderOnline::pending.empty()) << "ordering never queues";
}

TEST_F(OrderOnlineTest, ALoadedDeliveryWaitsThroughASaveAndArrivesOnItsDay) {
  cal->day = 4;
  eng::Dictionary slot{{"pending", eng::Array{
                                         eng::Dictionary{{"toko", "bu_lala"}, {"id", "nasi"}, {"n", 5}, {"kirim", 5}},
                                         eng::Dictionary{{"toko", "bu_lala"}, {"id", "telur"}, {"n", 2}, {"kirim", 5}},
                                         eng::Dictionary{{"toko", "mei"}, {"id", "nampan"}, {"n", 1}, {"kirim", 5}},
                                   }}};
  OrderOnline::from_dict(slot);
  EXPECT_EQ(OrderOnline::ongkir_untuk("bu_lala"), 0) << "tomorrow's delivery brings today's goods along";
  EXPECT_EQ(OrderOnline::ongkir_untuk("kang_cecep"), 8000);
  // Today is day 4 and the entries are due on day 5, so this run must leave all three in place.
  OrderOnline::kirim_jatuh_tempo();
  EXPECT_EQ(OrderOnline::pending.size(), 3u) << "not due yet";
  // Saved and loaded again before its day: nothing lost.
  OrderOnline::from_dict(OrderOnline::to_dict());
  ASSERT_EQ(OrderOnline::pending.size(), 3u);

  const int64_t nasi = PadaroState::stok["nasi"];
  const int64_t nampan = PadaroState::jumlah_alat("nampan");
  cal->day = 5;
  OrderOnline::kirim_jatuh_tempo();
  EXPECT_TRUE(OrderOnline::pending.empty());
  EXPECT_EQ(PadaroState::stok["nasi"], nasi + 5);
  EXPECT_EQ(PadaroState::jumlah_alat("nampan"), nampan + 1);
  const std::vector<std::string> pesan = teks_pesan();
  ASSERT_EQ(pesan.size(), 2u) << "one message per shop";
  // Shops are served from the queue's end: Mei's entry is the last one.
  EXPECT_EQ(pesan[0].rfind("Mei: Pesanan onlinemu sudah sampai! 1× ", 0), 0u) << pesan[0];
  EXPECT_NE(pesan[0].find("Sudah masuk perabot warungmu."), std::string::npos);
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with the text. The 5 is the amount of nasi from the first entry; the 2 below is that of
  // telur.
  EXPECT_EQ(pesan[1].rfind("Bu Lala: Pesanan onlinemu sudah sampai! 5× ", 0), 0u) << pesan[1];
  EXPECT_NE(pesan[1].find(", 2× "), std::string::npos) << "both of her entries in one message, in queue order";
  EXPECT_NE(pesan[1].find("Sudah masuk stok warung."), std::string::npos);
  EXPECT_EQ(pesan[1].find("{panggilan}"), std::string::npos) << "the inbox fills the address";

  OrderOnline::kirim_jatuh_tempo();
  EXPECT_EQ(PadaroState::stok["nasi"], nasi + 5) << "a second run on the same day delivers nothing twice";
  EXPECT_EQ(SmsInbox::pesan.size(), 2u);
}

TEST_F(OrderOnlineTest, AnEntryWithoutADayArrivesAtTheFirstRunAndBadEntriesAreDropped) {
  cal->day = 1;
  // Of the seven entries only the first survives. The others have an amount of 0 or -4, no id, no
  // shop, a number as the shop, or are no dictionary at all. The fee record is a string here and
  // is read as empty.
  OrderOnline::from_dict(eng::Dictionary{
        {"pending",
         eng::Array{eng::Dictionary{{"toko", "kang_cecep"}, {"id", "ayam"}},  // n 1, day 0
                    eng::Dictionary{{"toko", "kang_cecep"}, {"id", "ikan"}, {"n", 0}},
                    eng::Dictionary{{"toko", "kang_cecep"}, {"id", "ikan"}, {"n", -4}},
                    eng::Dictionary{{"toko", "kang_cecep"}, {"n", 2}}, eng::Dictionary{{"id", "ayam"}},
                    eng::Dictionary{{"toko", 7}, {"id", "ayam"}}, eng::Variant("ayam")}},
        {"ongkir_hari", "rusak"}});
  ASSERT_EQ(OrderOnline::pending.size(), 1u);
  EXPECT_EQ(OrderOnline::pending[0].n, 1);
  // Day 0 lies before every day of the game, so a missing day makes the entry due at the first
  // run.
  EXPECT_EQ(OrderOnline::pending[0].kirim, 0);
  EXPECT_TRUE(OrderOnline::ongkir_hari.empty());
  OrderOnline::kirim_jatuh_tempo();
  EXPECT_TRUE(OrderOnline::pending.empty());
  EXPECT_EQ(teks_pesan().size(), 1u);
}

TEST_F(OrderOnlineTest, WithoutAnInboxTheGoodsStillArrive) {
  inbox->queue_free();
  step();
  // The instance must be empty once the node is freed; delivering has to cope with that and still
  // book the goods.
  ASSERT_FALSE(SmsInbox::instance);
  const int64_t nasi = PadaroState::stok["nasi"];
  OrderOnline::pending.push_back({"bu_lala", "nasi", 2, 0});
  OrderOnline::kirim_jatuh_tempo();
  EXPECT_EQ(PadaroState::stok["nasi"], nasi + 2);
  // The message list is static and outlives the node, so it can still be read here.
  EXPECT_TRUE(SmsInbox::pesan.empty());
}

TEST_F(OrderOnlineTest, PendingCountsSumEveryShopAndTheSummaryListsEachEntry) {
  // The fields are shop, item, amount and day. Nasi is queued at two shops for different days, and
  // 3 + 2 gives the 5 expected below, so neither shop nor day splits the sum.
  OrderOnline::pending = {{"bu_lala", "nasi", 3, 6}, {"kang_cecep", "ayam", 1, 6}, {"toko_x", "nasi", 2, 7}};
  EXPECT_EQ(OrderOnline::jumlah_pending("nasi"), 5);
  EXPECT_EQ(OrderOnline::jumlah_pending("ayam"), 1);
  EXPECT_EQ(OrderOnline::jumlah_pending("telur"), 0);
  const std::vector<std::string> r = OrderOnline::ringkasan();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].rfind("Bu Lala: 3× ", 0), 0u) << r[0];
  EXPECT_NE(r[0].find("(tiba hari ke-6)"), std::string::npos);
  EXPECT_EQ(r[2].rfind("toko_x: 2× ", 0), 0u) << "an unknown shop is named by its id";
}

TEST_F(OrderOnlineTest, AFailedPaymentOrdersNothing) {
  VendorPanel w;
  // The funds are set up first, because the balance chosen below has to be the one that counts.
  PadaroState::siapkan_kas();
  w.online_toko = "bu_lala";
  // 100 does not even cover the delivery fee of 8000, so the purchase fails whatever the goods
  // cost.
  PadaroState::saldo_bank = 100;
  const int64_t nasi = PadaroState::stok["nasi"];
  EXPECT_FALSE(w.buy("nasi", 2, "qris"));
  EXPECT_EQ(PadaroState::stok["nasi"], nasi);
  EXPECT_EQ(PadaroState::saldo_bank, 100);
  // The fee counts as paid only after a successful order. If the failed attempt had marked it, the
  // next order that day would be delivered free.
  EXPECT_EQ(OrderOnline::ongkir_untuk("bu_lala"), OrderOnline::ONGKIR) << "the fee was not paid";
}

}  // namespace
}  // namespace padaro
