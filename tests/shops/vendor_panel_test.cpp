// The grocer's window: which goods show, Bu Lala's discount, the online delivery fee, the
// quantity, what a purchase puts into the stall, and the purchases it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "phone/order_online.hpp"
#include "shops/diskon_lala.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// The goods Bu Lala's market stall sells in person, as her placement on the map names them.
std::vector<std::string> jualan_lapak_lala() {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/scenes/npc/bu_lala.tj");
  // With exceptions turned off, a missing or broken file gives a discarded value and then an empty
  // list, which the test using it rejects.
  const nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
  std::vector<std::string> out;
  if (j.is_discarded()) return out;
  for (const auto& p : j["object"]["properties"]) {
    if (p.value("name", "") != "jualan") continue;
    // One id per line, as in the maps.
    std::stringstream isi(p.value("value", ""));
    for (std::string id; std::getline(isi, id);) out.push_back(id);
  }
  return out;
}

// Copies the shop's ids into strings of their own, as open_shop takes a list it can keep.
std::vector<std::string> barang_lala() {
  const OrderOnline::Toko* t = OrderOnline::toko("bu_lala");
  return {t->item.begin(), t->item.end()};
}

class VendorPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  // toko names an online shop, pemilik the owner of a stall visited in person; with both empty it
  // is a plain shop without discount or delivery fee.
  VendorPanel* buka(const std::string& toko = {}, const std::string& pemilik = {},
                    std::vector<std::string> ids = barang_lala()) {
    eng::spawn(*root(), VendorPanel::open_shop(tree(), "Warung Sembako Bu Lala", std::move(ids), toko, pemilik));
    step(3);
    return VendorPanel::instance.get();
  }
  void tutup() {
    // The frames after closed let the task end. Without them the next buka would find the window
    // still open and return the old one.
    if (VendorPanel::instance) VendorPanel::instance->closed.emit();
    step(2);
  }
  bool tampil(const std::string& teks) {
    // Compares whole texts, so a price inside a longer label does not match.
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  void stall_aktif() {
    PadaroState::peralatan["stall_minuman"] = 1;  // owned without a build: active at once
  }
  GameCalendar* cal = nullptr;
};

TEST_F(VendorPanelTest, TheGridShowsWhatCanBeBoughtToday) {
  VendorPanel* w = buka();
  ASSERT_TRUE(w);
  // A reference into the window, so it must not be used after tutup; the later checks ask the new
  // window again.
  const auto& kartu = w->card_order();
  auto ada = [&](const char* id) { return std::find(kartu.begin(), kartu.end(), id) != kartu.end(); };
  EXPECT_TRUE(ada("nasi"));
  EXPECT_TRUE(ada("minyak"));
  EXPECT_FALSE(ada("perkedel")) << "its recipe is not learned";
  EXPECT_FALSE(ada("kerang_hijau")) << "sold from day 8";
  EXPECT_FALSE(ada("mnm_teh")) << "no drinks corner yet";
  // A missing tool keeps the card and puts the need in place of the price, whereas an unlearned
  // recipe or a missing drinks corner hides the card altogether.
  EXPECT_EQ(w->card_sub("sambal_merah"), "Butuh wadah sambal merah");
  EXPECT_EQ(w->card_sub("nasi"), "Rp 1.500 / porsi");
  tutup();

  GameFlags::set_flag("resep_perkedel");
  GameFlags::set_flag("resep_kerang_hijau");
  cal->day = 8;
  // The corner is now owned but unfinished, which is not yet enough for drink ingredients.
  PadaroLevel2::mulai_pembangunan();
  w = buka();
  EXPECT_TRUE(std::count(w->card_order().begin(), w->card_order().end(), "perkedel"));
  EXPECT_TRUE(std::count(w->card_order().begin(), w->card_order().end(), "kerang_hijau"));
  EXPECT_FALSE(std::count(w->card_order().begin(), w->card_order().end(), "mnm_teh")) << "still being built";
  tutup();
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  cal->day = 1;  // the market's first week: normal prices
  w = buka();
  EXPECT_EQ(w->card_sub("mnm_teh"), "Rp 8.000 / paket (2,00 L)");
  tutup();
}

TEST_F(VendorPanelTest, HerMarketStallSellsAllHerOnlineShopDoesAndDrinkIngredientsOnceTheCornerIsBuilt) {
  // The drinks texts and the recipe app send the player to her market stall for every
  // ingredient and learned dish: it sells all her online shop sells.
  const std::vector<std::string> lapak = jualan_lapak_lala();
  ASSERT_FALSE(lapak.empty());
  for (std::string_view id : BahanMinuman::ids()) {
    EXPECT_TRUE(std::count(lapak.begin(), lapak.end(), id)) << id;
  }
  for (const std::string& id : barang_lala()) EXPECT_TRUE(std::count(lapak.begin(), lapak.end(), id)) << id;
  // Opened as her stall in person: no online shop, only an owner.
  VendorPanel* w = buka("", "bu_lala", lapak);
  ASSERT_TRUE(w);
  EXPECT_FALSE(std::count(w->card_order().begin(), w->card_order().end(), "mnm_es")) << "no drinks corner yet";
  tutup();
  // The corner is added between two openings, so the second window makes its cards from the new
  // state.
  stall_aktif();
  w = buka("", "bu_lala", lapak);
  for (std::string_view id : BahanMinuman::ids()) {
    EXPECT_TRUE(std::count(w->card_order().begin(), w->card_order().end(), id)) << id;
  }
  tutup();
}

TEST_F(VendorPanelTest, ADishWithoutItsToolCannotBeBought) {
  VendorPanel* w = buka();
  w->select("sambal_merah");
  step(2);
  EXPECT_TRUE(tampil("Belum punya wadah sambal merah! Beli dulu alatnya."));
  EXPECT_TRUE(tampil("Butuh"));
  // buy checks the tool itself and does not rely on the button being disabled.
  EXPECT_FALSE(w->buy("sambal_merah", 1));
  PadaroState::peralatan["wadah_sambal_merah"] = 1;
  // The same window sells the dish now, since the tool is looked up at each purchase.
  EXPECT_TRUE(w->buy("sambal_merah", 1));
  tutup();
}

TEST_F(VendorPanelTest, BuLalasDiscountOnlyAtHerStallAndHerOnlineShop) {
  // The flag alone gives no discount; the shop must also be hers, online or in person, as the
  // cases below show.
  GameFlags::set_flag(DiskonLala::FLAG);
  struct Case {
    const char* toko;
    const char* pemilik;
    bool diskon;
  };
  for (Case c : {Case{"", "bu_lala", true}, Case{"bu_lala", "", true}, Case{"", "kang_cecep", false},
                 Case{"kang_cecep", "", false}}) {
    VendorPanel* w = buka(c.toko, c.pemilik);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->diskon_lala, c.diskon) << c.toko << "/" << c.pemilik;
    // 1,500 less 10 percent is 1,350, rounded up to 1,400; 18,000 gives 16,200 and needs no
    // rounding.
    EXPECT_EQ(w->harga_satuan("nasi"), c.diskon ? 1400 : 1500);
    EXPECT_EQ(w->harga_satuan("minyak"), c.diskon ? 16200 : 18000);
    // Closed within the loop, or the next case would test this window again.
    tutup();
  }
  GameFlags::flags.erase(DiskonLala::FLAG);
  EXPECT_FALSE(buka("", "bu_lala")->diskon_lala);
  tutup();
}

TEST_F(VendorPanelTest, TheDeliveryFeeIsPaidOnceADayPerShop) {
  VendorPanel* w = buka("bu_lala");
  const int64_t bank = PadaroState::saldo_bank;
  EXPECT_FALSE(w->buy("nasi", 1, "cash")) << "an online shop takes QRIS only";
  EXPECT_TRUE(w->buy("nasi", 2, "qris"));
  // The first order pays 3,000 for the rice and 8,000 for delivery. The second adds only 1,500, so
  // the total becomes 12,500.
  EXPECT_EQ(bank - PadaroState::saldo_bank, 2 * 1500 + 8000);
  EXPECT_TRUE(w->buy("nasi", 1, "qris"));
  EXPECT_EQ(bank - PadaroState::saldo_bank, 3 * 1500 + 8000);
  // The bank entry carries the title that was handed to open_shop.
  EXPECT_EQ(PadaroState::mutasi.front().teks_tampil(), "Order online di Warung Sembako Bu Lala");
  w->select("nasi");
  step(2);
  EXPECT_TRUE(tampil("Gratis (ongkir hari ini sudah dibayar)"));
  EXPECT_FALSE(tampil("Bayar Cash"));
  EXPECT_EQ(OrderOnline::ongkir_untuk("kang_cecep"), 8000) << "another shop has its own fee";
  // The fee paid on day 1 no longer covers day 2.
  cal->day = 2;
  EXPECT_EQ(OrderOnline::ongkir_untuk("bu_lala"), 8000);
  OrderOnline::pending.push_back({"bu_lala", "nasi", 5, 3});
  EXPECT_EQ(OrderOnline::ongkir_untuk("bu_lala"), 0) << "a delivery comes tomorrow anyway";
  tutup();
}

TEST_F(VendorPanelTest, TheQuantityStaysWithinOneToNinetyNine) {
  VendorPanel* w = buka();
  w->select("nasi");
  step(2);
  // The button bears the minus sign, not a hyphen; a hyphen here would find no button.
  EXPECT_TRUE(tap_control_with_text("−"));
  EXPECT_EQ(w->qty, 1);
  // Nine taps lead from 1 to 91, +5 to 96 and one minus to 95. Another +10 would make 105 and is
  // held at 99.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(tap_control_with_text("+10"));
  EXPECT_TRUE(tap_control_with_text("+5"));
  EXPECT_TRUE(tap_control_with_text("−"));
  EXPECT_EQ(w->qty, 95);
  EXPECT_TRUE(tap_control_with_text("+10"));
  EXPECT_EQ(w->qty, 99);
  EXPECT_TRUE(tap_control_with_text("+"));
  EXPECT_EQ(w->qty, 99);
  // 99 portions at 1,500 each.
  EXPECT_TRUE(tampil("Rp 148.500"));
  EXPECT_TRUE(tampil("Cash kurang")) << "50,000 in the drawer";
  tutup();
}

TEST_F(VendorPanelTest, APurchaseFillsTheStallAndRefreshesTheCards) {
  // Needed for the tea bought further down: drink ingredients are sold only with an active corner.
  stall_aktif();
  VendorPanel* w = buka();
  const int64_t nasi = PadaroState::stok["nasi"];
  const int64_t kas = PadaroState::total_kas();
  w->select("nasi");
  step(2);
  // Raises the quantity from 1 to 2, so the cash payment is 3,000.
  ASSERT_TRUE(tap_control_with_text("+"));
  ASSERT_TRUE(tap_control_with_text("Bayar Cash"));
  step(2);
  EXPECT_EQ(PadaroState::stok["nasi"], nasi + 2);
  EXPECT_EQ(PadaroState::total_kas(), kas - 3000);
  EXPECT_EQ(w->qty, 2) << "the quantity stays as chosen";
  EXPECT_TRUE(tampil(eng::formatv("Stok: %d", nasi + 2)));

  const int64_t minyak = PadaroState::minyak;
  EXPECT_TRUE(w->buy("minyak", 1));
  EXPECT_TRUE(w->buy("gas_3kg", 1, "qris"));
  // One oil purchase adds 10 and one gas cylinder 15 to the same count.
  EXPECT_EQ(PadaroState::minyak, minyak + 10 + 15) << "oil and gas feed one count";
  const int64_t teh = BahanMinuman::stok("mnm_teh");
  EXPECT_TRUE(w->buy("mnm_teh", 2, "qris"));
  // A pack holds 2.00 L and the stock counts millilitres, so two packs add 4,000.
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), teh + 4000);
  // Cash and QRIS purchases go into the same sum: rice, oil, gas, and two packs of tea at 8,000.
  EXPECT_EQ(DailyReport::keluar[0], 3000 + 18000 + 22000 + 16000);
  tutup();
}

TEST_F(VendorPanelTest, NothingIsBoughtOrStockedForACountOutsideOneToNinetyNine) {
  // Built directly and never opened, so cash and stock have to be set up by hand before buy is
  // called.
  VendorPanel w;
  PadaroState::siapkan_kas();
  PadaroState::siapkan_stok(*w.menu);
  // A copy of the whole stock, so a change to any good would show and not only one to rice.
  const auto stok = PadaroState::stok;
  const int64_t kas = PadaroState::total_kas();
  for (int n : {0, -3, 100}) EXPECT_FALSE(w.buy("nasi", n)) << n;
  EXPECT_FALSE(w.buy("batu_bata", 1));
  // The same object now acts as an online shop. A count of 0 has to be refused before the fee is
  // taken, hence the checks on the bank and on ongkir_hari below.
  w.online_toko = "bu_lala";
  EXPECT_FALSE(w.buy("nasi", 0, "qris")) << "no fee for nothing";
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL);
  // terapkan_barang is called past buy's own check. The three ids stand for three places where
  // goods go: the stock map, the oil count and the drink ingredients. A negative count must not
  // take anything away.
  for (int64_t n : {0, -5}) {
    VendorPanel::terapkan_barang("nasi", n);
    VendorPanel::terapkan_barang("minyak", n);
    VendorPanel::terapkan_barang("mnm_es", n);
  }
  EXPECT_EQ(PadaroState::stok, stok);
  EXPECT_EQ(PadaroState::minyak, PadaroState::MINYAK_AWAL);
  EXPECT_TRUE(OrderOnline::ongkir_hari.empty());
}

TEST_F(VendorPanelTest, TheWindowLeavesThePlayersControlToItsCaller) {
  auto p = std::make_unique<Player>();
  p->can_control = true;
  Player* pemain = root()->add_child(std::move(p));
  buka();
  ASSERT_TRUE(VendorPanel::is_open());
  // Unlike the café's window, this one leaves can_control alone, so whoever opens it must take
  // control and give it back.
  EXPECT_TRUE(pemain->can_control);
  VendorPanel* pertama = VendorPanel::instance.get();
  buka();
  EXPECT_EQ(VendorPanel::instance.get(), pertama);
  tutup();
  EXPECT_FALSE(VendorPanel::is_open());
}

}  // namespace
