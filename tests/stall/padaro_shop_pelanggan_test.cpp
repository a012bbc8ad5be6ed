// Customers in an open shift: arrivals, the order at the counter, running off, scripted
// customers paying exactly, by QR and with change, and the stall's takings.
#include <gtest/gtest.h>

#include "core/player_profile.hpp"
#include "stall/change_panel.hpp"
#include "villagers/relationship.hpp"
#include "stall/shop_customer.hpp"
#include "stall/tatakan.hpp"
#include "warung_fixture.hpp"

namespace padaro {
namespace {

// Runs customers through an open shift, from the queue to the counter, the plate, the payment and
// the way out, by waiting on the counter's state. Scripted customers fix the order and the way of
// paying, while a long spawn timer holds back random ones, so takings, stars and reputation can be
// checked as exact numbers. Several tests write patience, prices, stock or the counter state
// directly to reach a rare situation quickly. Stock, money and reputation are static state shared
// with the shop, so starting values are read or set before the action.
class PadaroShopPelangganTest : public WarungTest {
 protected:
  // Until the counter is in that state, at most `detik` seconds.
  bool tunggu_cust(PadaroShop::Cust c, double detik = 20.0) {
    // Steps by 0.1 s and stops at the first match, because states such as the reaction pass by
    // themselves. The return value must be checked, as the loop also ends when time runs out.
    for (double t = 0; t < detik && shop->cust != c; t += 0.1) run_seconds(0.1);
    return shop->cust == c;
  }
  void isi_tatakan(const std::vector<std::string>& ids, bool bungkus = false) {
    Tatakan* t = shop->tatakan();
    t->set_mode(bungkus ? Tatakan::Mode::BUNGKUS : Tatakan::Mode::PIRING);
    for (const std::string& id : ids) t->tambah(id);
  }
  // Always orders rice and an omelette to eat in, worth 8000 together, so tests vary just the
  // payment and what goes on the tray. The notes in lembar go with "tunai".
  PadaroShop::SkripPelanggan skrip(std::string bayar, std::vector<int64_t> lembar = {}) {
    PadaroShop::SkripPelanggan s;
    s.items = {"nasi", "telur"};
    s.bungkus = false;
    s.bayar = std::move(bayar);
    s.lembar = std::move(lembar);
    return s;
  }
};

TEST_F(PadaroShopPelangganTest, AnOpenShiftBringsACustomerWhoOrdersAndRunsOffWhenKeptWaiting) {
  buka_shift();
  // Starts at zero so that the loss for a customer who runs off reads as exactly -3.
  PadaroState::reputasi = 0;
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 10.0));
  EXPECT_FALSE(shop->order_items.empty());
  EXPECT_TRUE(shop->pelanggan()->is_visible());
  EXPECT_GT(shop->patience, 40.0);
  // An empty tray is refused with a toast, and the customer goes on waiting.
  shop->serve();
  EXPECT_EQ(shop->teks_toast(), "Tatakan masih kosong");
  // Jumps to 0.05 s before the limit, so the 0.2 s run crosses it without waiting out the 40 s or
  // more of patience.
  shop->waited = shop->patience - 0.05;
  run_seconds(0.2);
  EXPECT_EQ(shop->cust, PadaroShop::Cust::PERGI);
  EXPECT_EQ(shop->stats["kabur"], 1);
  EXPECT_EQ(PadaroState::reputasi, -3);
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::KOSONG, 4.0));
  EXPECT_FALSE(shop->pelanggan()->is_visible());
}

TEST_F(PadaroShopPelangganTest, AQueueEntryThatWaitsTooLongLeavesTheQueue) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  shop->tutorial_pelanggan(skrip("pas"));
  // The first customer takes the counter and this second one has to stay in the queue, where its
  // patience can run out.
  shop->tutorial_pelanggan(skrip("pas"));
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  ASSERT_EQ(shop->antrian.size(), 1u);
  shop->antrian[0].sabar = 1.0;
  // At half speed 1.0 of patience lasts 2.0 s, so 2.2 s is just enough. Giving up in the queue
  // costs 1 reputation, against 3 at the counter.
  run_seconds(2.2);  // counted at half speed
  EXPECT_TRUE(shop->antrian.empty());
  EXPECT_EQ(shop->stats["kabur_antri"], 1);
  EXPECT_EQ(PadaroState::reputasi, -1);
}

TEST_F(PadaroShopPelangganTest, AScriptedCustomerPaysExactCashAndTheSaleIsBooked) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  const int64_t kas = PadaroState::total_kas();
  shop->tutorial_pelanggan(skrip("pas"));
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  EXPECT_EQ(shop->pelanggan()->nama, "Bu Wati");
  isi_tatakan({"nasi", "telur"});
  shop->serve();
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::REAKSI, 5.0));
  // Exact cash needs no change panel: the 8000 is booked by the time the customer reacts.
  EXPECT_EQ(PadaroState::total_kas(), kas + 8000);
  EXPECT_EQ(shop->stats["pendapatan"], 8000);
  EXPECT_EQ(shop->stats["dilayani"], 1);
  EXPECT_EQ(shop->stats["sempurna"], 1);
  EXPECT_EQ(shop->stats["bintang"], 5);
  EXPECT_EQ(PadaroState::reputasi, 3);
  EXPECT_TRUE(shop->tatakan()->isi().empty());
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::KOSONG, 4.0));
}

TEST_F(PadaroShopPelangganTest, QrGoesToTheBankAndAMissingDishIsNotBilled) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  const int64_t bank = PadaroState::saldo_bank;
  shop->tutorial_pelanggan(skrip("qris"));
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  isi_tatakan({"nasi"});
  shop->serve();
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::REAKSI, 5.0));
  // The omelette is missing, so 4000 of the 8000 is charged, and it goes to the bank balance. The
  // "qris" figure adds up money, not the number of payments.
  EXPECT_EQ(PadaroState::saldo_bank, bank + 4000);
  EXPECT_EQ(shop->stats["qris"], 4000);
  EXPECT_EQ(shop->stats["salah"], 1);
  EXPECT_EQ(shop->stats["bintang"], 4);
}

TEST_F(PadaroShopPelangganTest, ALargeNoteOpensTheChangePanelAndPausesTheStall) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  shop->tutorial_pelanggan(skrip("tunai", {50000}));
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  // Cash and rice stock are read before the portions are taken and the note is handed over, as
  // this is the state a save has to restore.
  const int64_t kas = PadaroState::total_kas();
  const int64_t stok_nasi = PadaroState::stok["nasi"];
  ASSERT_TRUE(PadaroState::ambil_stok("nasi"));
  ASSERT_TRUE(PadaroState::ambil_stok("telur"));
  isi_tatakan({"nasi", "telur"});
  shop->serve();
  // Gives the payment time to open the panel. A 50000 note for an 8000 meal leaves 42000 to hand
  // back, so the sale stays open in BAYAR.
  run_seconds(1.5);
  EXPECT_EQ(shop->cust, PadaroShop::Cust::BAYAR);
  EXPECT_TRUE(shop->paused());
  EXPECT_TRUE(shop->panel_kembalian()->is_visible());
  EXPECT_EQ(PadaroState::total_kas(), kas + 50000) << "the customer's note is in the drawer";
  // A save now keeps the stall as it was when the plate went out: no note, no sale, the
  // plate's portions back in stock.
  const eng::Dictionary simpan = PadaroShop::padaro_untuk_simpan();
  // Loads the save over the live state, so the checks below see what a player would get on
  // continuing.
  PadaroState::from_dict(simpan);
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(PadaroState::stok["nasi"], stok_nasi);
}

TEST_F(PadaroShopPelangganTest, APlateOfOnlyUnorderedDishesPaysNothing) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  const int64_t kas = PadaroState::total_kas();
  shop->tutorial_pelanggan(skrip("pas"));
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  // Chicken was not ordered, so nothing on the plate can be billed, yet the customer still counts
  // as served.
  isi_tatakan({"ayam"});
  shop->serve();
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::REAKSI, 5.0));
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(shop->stats["pendapatan"], 0);
  EXPECT_EQ(shop->stats["dilayani"], 1);
  EXPECT_LE(shop->stats["bintang"], 2);
}

TEST_F(PadaroShopPelangganTest, AKnownVillagerComesOnceAScenePortraitAndAllAndGenericOnesRepeatLast) {
  buka_shift();
  shop->spawn_timer = 1000.0;
  // No time is run in the loop either, so the queue only grows and all forty entries are drawn
  // against those already waiting.
  shop->cust = PadaroShop::Cust::PERGI;  // nobody steps up while the queue is filled
  // At 1.0 a known villager is picked whenever one is still free, which uses them up early and
  // leaves the remaining places to the generic rows.
  shop->aturan.peluang_pelanggan_npc = 1.0;
  std::map<std::string, int> npc, warga;
  for (int i = 0; i < 40; ++i) {
    shop->_tambah_antrian();
    const PadaroShop::Antri& e = shop->antrian.back();
    if (!e.npc_id.empty()) {
      ++npc[e.npc_id];
      EXPECT_FALSE(e.gambar.empty()) << e.npc_id;
      EXPECT_FLOAT_EQ(e.wajah_kiri, 0.24f);
    } else if (!e.warga_id.empty()) {
      ++warga[e.warga_id];
    }
  }
  EXPECT_FALSE(npc.empty());
  for (const auto& [id, n] : npc) EXPECT_EQ(n, 1) << id;
  // Forty places: the named ones first, then every allowed generic row once before any repeats.
  for (const auto& [id, n] : warga) EXPECT_LE(n, 1) << id;
}

// Both kinds of customer face the same prices, with rice, omelette and chicken at 50000, and the
// villager's 80 points are what sets them apart. Eight alternating rounds allow for chance: the
// villager may never cancel, while the others must do so at least five times.
TEST_F(PadaroShopPelangganTest, AnAdmirerNeverCancelsOverPriceWhereOthersMostlyDo) {
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  Relationship::poin["dani"] = 80;
  buka_shift();
  shop->spawn_timer = 1000.0;
  for (const char* id : {"nasi", "telur", "ayam"}) PadaroState::harga[id] = 50000;
  int batal_dani = 0, batal_lain = 0;
  for (int i = 0; i < 8; ++i) {
    for (const char* npc : {"dani", ""}) {
      PadaroShop::Antri e;
      e.nama = npc[0] ? "Dani" : "Pelanggan";
      e.npc_id = npc;
      // Patience far beyond the test's length, so a departure can only be about the price.
      e.sabar = 9999.0;
      shop->antrian.push_back(e);
      // Either outcome will do: PESAN means the order stands, PERGI that the customer cancelled.
      ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 2.0) || shop->cust == PadaroShop::Cust::PERGI);
      if (shop->cust == PadaroShop::Cust::PERGI) ++(npc[0] ? batal_dani : batal_lain);
      shop->cust = PadaroShop::Cust::KOSONG;
      shop->waited = 0.0;
      run_seconds(2.0);
      // Set again after the 2 s run, so each round starts with a free counter whatever state the
      // last customer left behind.
      shop->cust = PadaroShop::Cust::KOSONG;
    }
  }
  EXPECT_EQ(batal_dani, 0);
  EXPECT_GE(batal_lain, 5);
  // The points are static and would carry over into later tests in the same process.
  Relationship::poin.clear();
}

TEST_F(PadaroShopPelangganTest, WhenNothingMakesAMealTheFirstCustomerClosesTheStall) {
  buka_shift();
  PadaroState::stok["nasi"] = 0;
  PadaroState::stok["ayam"] = 0;
  // Cleared first, so finding it true at the end proves that this shift set it.
  PadaroState::ucap_habis = false;
  // Long enough for the first arrival, who must neither stay in the queue nor take the counter.
  run_seconds(3.5);
  EXPECT_TRUE(shop->antrian.empty());
  EXPECT_EQ(shop->cust, PadaroShop::Cust::KOSONG);
  EXPECT_TRUE(PadaroState::ucap_habis) << "the sold-out card is up";
}

}  // namespace
}  // namespace padaro
