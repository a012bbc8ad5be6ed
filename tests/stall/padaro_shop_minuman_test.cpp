// Drinks at the level-2 stall: who orders one, the drink made in the panel over the stall and
// played through the pointer, judged and billed with the meal, and the stock of a glass that is
// never served.
#include <gtest/gtest.h>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/progress_bar.hpp"
#include "engine/rich_text_label.hpp"
#include "stall/shop_customer.hpp"
#include "stall/tatakan.hpp"
#include "warung_fixture.hpp"

namespace padaro {
namespace {

// Takes a drink order from the customer's choice to the bill, mostly by playing the panel with
// pointer presses at real screen positions. A scripted customer fixes the meal and the drink, the
// panel pours from the shared stock, and the shop keeps the result until the plate is served or
// the customer leaves. Stock is compared before and after, since a glass uses it up while being
// filled but must give it back if it is never served. The last test skips the panel and sets
// results directly to check the label, judgement and price.
constexpr int ES_TEH = 0;

// Each test starts with every drink ingredient in stock. The pointer helpers need an open panel,
// so buka_panel() comes before any tap or pour.
class PadaroShopMinumanTest : public WarungTest {
 protected:
  void SetUp() override {
    WarungTest::SetUp();
    BahanMinuman::beri_semua(20);
  }
  // Advances the game in 0.1 s slices and stops as soon as the state is reached, so a short-lived
  // state is not run past. The final comparison tells success from running out of time, and a
  // state that already holds returns true without moving time.
  bool tunggu_cust(PadaroShop::Cust c, double detik = 20.0) {
    for (double t = 0; t < detik && shop->cust != c; t += 0.1) run_seconds(0.1);
    return shop->cust == c;
  }
  // A scripted customer at the counter who wants rice, an omelette and this drink.
  void pelanggan_minum(int idx = ES_TEH) {
    buka_shift();
    // A long spawn timer keeps random arrivals away, leaving the scripted customer as the one at
    // the counter.
    shop->spawn_timer = 1000.0;
    PadaroShop::SkripPelanggan s;
    s.items = {"nasi", "telur"};
    s.bungkus = false;
    s.bayar = "pas";
    s.minuman = idx;
    shop->tutorial_pelanggan(s);
    ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::PESAN, 3.0));
  }
  // Matches the scripted order exactly, so any fault in the judgement comes from the drink.
  void piring_penuh() {
    Tatakan* t = shop->tatakan();
    t->set_mode(Tatakan::Mode::PIRING);
    t->tambah("nasi");
    t->tambah("telur");
  }
  // A full copy of the drink stock by id, so one comparison of two maps catches a change in any
  // ingredient.
  std::map<std::string, int64_t> stok_minuman() {
    std::map<std::string, int64_t> out;
    for (std::string_view id : BahanMinuman::ids()) out[std::string(id)] = BahanMinuman::stok(id);
    return out;
  }

  // The panel, played as a player would.
  EsTehMinigame* game() { return EsTehMinigame::instance.get(); }
  // Panel layout is in design coordinates but the pointer works in screen coordinates, so points
  // go through the play area's transform.
  eng::Vector2 layar(eng::Vector2 design) { return game()->area()->get_screen_transform().xform(design); }
  eng::Vector2 kotak(const char* kunci) { return layar(EsTehTata::kotak_panel(EsTehTata::rak_dari_kunci(kunci)).center()); }
  void tap(eng::Vector2 at) {
    pointer_down(at);
    pointer_up(at);
  }
  void tap_tombol(const char* nama) { tap(game()->tombol(nama)->get_screen_rect().center()); }
  // Fires the button's signal directly, then gives the panel 0.4 s to open before it is touched.
  void buka_panel() {
    shop->btn_minuman()->pressed.emit();
    run_seconds(0.4);
  }
  // Holds the pointer on an ingredient until the glass counts one more exact pour, for at most 900
  // steps. The pointer is released before the assertion, so a failed pour does not leave it
  // pressed for what follows.
  void tuang_sampai_pas(const char* kunci) {
    const int sebelum = game()->gelas().pas_kali;
    pointer_down(kotak(kunci));
    for (int n = 0; n < 900 && game()->gelas().pas_kali == sebelum; ++n) step();
    pointer_up(kotak(kunci));
    ASSERT_GT(game()->gelas().pas_kali, sebelum) << kunci;
  }
  void buat_es_teh() {
    tuang_sampai_pas("teh");
    tuang_sampai_pas("gula");
    for (int i = 0; i < 3; ++i) tap(kotak("es"));
    step(60);
  }
};

// The choice is random, so shares are checked with a margin: of 600 draws, 408 to 492 must order.
// At three in four the mean is 450 with a deviation of about 10.6, which puts each bound four
// deviations away and makes a chance failure rare.
TEST_F(PadaroShopMinumanTest, AboutThreeInFourCustomersOrderADrinkOnlyWithTheDrinksCorner) {
  buka();
  const auto hitung = [this](int n, auto&& cek) {
    int ada = 0;
    for (int i = 0; i < n; ++i) {
      const std::optional<int> m = shop->_pilih_minuman(std::nullopt);
      if (m) {
        ++ada;
        cek(*m);
      }
    }
    return ada;
  };
  const int dengan = hitung(600, [](int m) { EXPECT_TRUE(MinumanData::ada(m)); });
  EXPECT_GT(dengan, 600 * 0.68);
  EXPECT_LT(dengan, 600 * 0.82);

  // Every iced drink has a hot twin of the same liquids, so only the ice can run short: out of
  // ice, a customer who first picks an iced drink gets a hot one.
  PadaroState::stok["mnm_es"] = 0;
  EXPECT_TRUE(MinumanData::tersedia("es").empty());
  const int panas = hitung(600, [](int m) { EXPECT_TRUE(MinumanData::panas(m)) << m; });
  EXPECT_GT(panas, 600 * 0.68) << "the iced first picks fell back to hot drinks";

  for (std::string_view id : BahanMinuman::ids()) PadaroState::stok[std::string(id)] = 0;
  EXPECT_EQ(hitung(100, [](int) {}), 0) << "nothing can be made";

  // The shelf is filled again after the tool is removed, so a count of zero is down to the missing
  // corner and not to empty stock.
  PadaroState::peralatan.erase(BahanMinuman::ALAT);
  BahanMinuman::beri_semua(20, false);
  EXPECT_EQ(hitung(300, [](int) {}), 0) << "no drinks corner";

  PadaroShop::SkripPelanggan s;
  EXPECT_FALSE(shop->_pilih_minuman(s)) << "a script without a drink";
  s.minuman = 4;
  // The drinks corner is still gone here, yet the scripted drink comes back: a script bypasses
  // both the draw and the availability check.
  EXPECT_EQ(shop->_pilih_minuman(s), 4);
}

TEST_F(PadaroShopMinumanTest, ADrinkMadeInThePanelIsServedWithTheMealAndBilled) {
  pelanggan_minum();
  eng::Button* b = shop->btn_minuman();
  ASSERT_TRUE(b->is_visible());
  EXPECT_EQ(b->text(), "Minuman");
  const auto baris = shop->_isi_pesanan_visual();
  ASSERT_EQ(baris.size(), 3u);
  EXPECT_EQ(baris.back().id, "minuman_es");
  EXPECT_EQ(baris.back().nama, "Es Teh");

  piring_penuh();
  // The plate is complete but the drink has not been made, so serving is refused and the customer
  // stays at the counter.
  shop->serve();
  EXPECT_EQ(shop->teks_toast(), "Buat minumannya dulu (tombol Minuman), atau tutup panel dengan X.");
  EXPECT_EQ(shop->cust, PadaroShop::Cust::PESAN);

  const int64_t teh = BahanMinuman::stok("mnm_teh");
  buka_panel();
  ASSERT_NE(game(), nullptr);
  EXPECT_TRUE(shop->paused()) << "the shift stands still while the drink is made";
  EXPECT_EQ(game()->nama_pelanggan(), shop->cust_nama);
  // Read with the panel already open, so the later increase can only come from time spent in it,
  // although the shop is paused.
  const double tunggu = shop->waited;
  buat_es_teh();
  tap_tombol("sajikan");
  run_seconds(1.5);
  ASSERT_EQ(game(), nullptr);
  EXPECT_FALSE(shop->paused());
  EXPECT_GT(shop->waited, tunggu) << "time in the panel counts as waiting";
  EXPECT_TRUE(shop->_minuman_dibuat);
  EXPECT_EQ(b->text(), "Minuman ✓");
  const int64_t dipakai = teh - BahanMinuman::stok("mnm_teh");
  EXPECT_GT(dipakai, 200);

  const int64_t kas = PadaroState::total_kas();
  shop->serve();
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::REAKSI, 5.0));
  EXPECT_FALSE(b->is_visible());
  // The meal's 8000 and the drink's price are booked together in one payment.
  EXPECT_EQ(PadaroState::total_kas(), kas + 8000 + MinumanData::harga(ES_TEH));
  EXPECT_EQ(shop->stats["sempurna"], 1);
  // Checked after the customer has gone, because leaving is the point at which an unserved glass
  // would return its stock.
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::KOSONG, 5.0));
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), teh - dipakai) << "a served drink's ingredients stay used";
  EXPECT_FALSE(shop->order_minuman);
}

TEST_F(PadaroShopMinumanTest, WithoutTheIngredientsTheDrinkIsSkippedAndCountsMissing) {
  // Emptied before the customer arrives. The script still orders the drink, so the shortage is
  // first met when the button is pressed.
  PadaroState::stok["mnm_teh"] = 0;
  pelanggan_minum();
  buka_panel();
  EXPECT_EQ(game(), nullptr) << "no panel opens";
  EXPECT_EQ(shop->teks_toast(), "Bahan minuman ini habis.");
  EXPECT_TRUE(shop->_minuman_dilewati);
  EXPECT_FALSE(shop->_minuman_dibuat);
  const int64_t kas = PadaroState::total_kas();
  piring_penuh();
  shop->serve();
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::REAKSI, 5.0));
  EXPECT_EQ(PadaroState::total_kas(), kas + 8000) << "only the food is paid";
  EXPECT_EQ(shop->stats["salah"], 1);
  // Three stars, where a perfect sale books five; the order still goes through and the food is
  // paid in full.
  EXPECT_EQ(shop->stats["bintang"], 3);
  EXPECT_NE(shop->pelanggan()->teks()->text().find("Es Teh saya mana"), std::string::npos);
}

TEST_F(PadaroShopMinumanTest, PatienceRunningOutInThePanelReturnsEveryIngredient) {
  pelanggan_minum();
  const auto awal = stok_minuman();
  // Leaves 2 s of patience. About 1.4 s have gone at the first check, so the bar is under half,
  // and the next 1.5 s runs out while tea is still being poured.
  shop->patience = shop->waited + 2.0;
  buka_panel();
  ASSERT_NE(game(), nullptr);
  tap(kotak("es"));
  const eng::Vector2 teh = kotak("teh");
  pointer_down(teh);
  run_seconds(1.0);
  EXPECT_LT(BahanMinuman::stok("mnm_teh"), awal.at("mnm_teh"));
  EXPECT_LT(shop->pelanggan()->bar()->value(), 0.5) << "the bar follows the panel's count";
  run_seconds(1.5);
  pointer_up(teh);
  run_seconds(0.5);
  EXPECT_EQ(game(), nullptr);
  // Both the tapped ice and the unfinished pour must be back, hence the whole map is compared.
  EXPECT_EQ(stok_minuman(), awal);
  EXPECT_EQ(shop->cust, PadaroShop::Cust::PERGI);
  EXPECT_EQ(shop->stats["kabur"], 1);
  EXPECT_EQ(PadaroState::reputasi, -3);
}

TEST_F(PadaroShopMinumanTest, AGlassNeverServedGoesBackToStockAndASaveKeepsItsStock) {
  pelanggan_minum();
  const auto awal = stok_minuman();
  // Goes through the save path and reads the saved figure, which must count the glass's contents
  // as unused while the live stock is already lower.
  auto stok_tersimpan = [this](const char* id) {
    shop->_simpan_rak();
    return PadaroShop::padaro_untuk_simpan().get_dictionary("stok").get_int(id);
  };
  buka_panel();
  tuang_sampai_pas("teh");
  ASSERT_LT(BahanMinuman::stok("mnm_teh"), awal.at("mnm_teh"));
  EXPECT_EQ(stok_tersimpan("mnm_teh"), awal.at("mnm_teh")) << "saved while the panel is open";
  tap_tombol("x");
  run_seconds(1.0);
  ASSERT_EQ(game(), nullptr);
  EXPECT_TRUE(shop->_minuman_dibuat) << "a filled glass closed with X counts as served";
  EXPECT_EQ(shop->btn_minuman()->text(), "Minuman ✗");
  EXPECT_EQ(stok_tersimpan("mnm_teh"), awal.at("mnm_teh")) << "saved while the glass is kept";

  // Reopened, the kept glass comes back and nothing is taken twice.
  const int64_t sisa = BahanMinuman::stok("mnm_teh");
  buka_panel();
  ASSERT_NE(game(), nullptr);
  EXPECT_FALSE(game()->gelas().kosong());
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), sisa);
  tap_tombol("x");
  run_seconds(1.0);

  // Uses up the patience at once, so the customer leaves without the glass having been served.
  shop->waited = shop->patience;
  ASSERT_TRUE(tunggu_cust(PadaroShop::Cust::KOSONG, 5.0));
  EXPECT_EQ(shop->stats["kabur"], 1);
  EXPECT_EQ(stok_minuman(), awal) << "the customer ran off: the glass's stock is back";
}

// A drink's result as the panel hands it back.
eng::Dictionary hasil(int bintang, bool wadah = true, bool tumpah = false, bool kubus = false) {
  // The defaults describe a drink with nothing wrong, so each case names just its own faults.
  return eng::Dictionary{{"sajian", true}, {"bintang", bintang}, {"wadah_benar", wadah}, {"tumpah", tumpah}, {"kubus_salah", kubus}};
}

TEST_F(PadaroShopMinumanTest, TheButtonTheJudgementAndTheBillFollowTheDrink) {
  pelanggan_minum();
  struct Kasus {
    const char* nama;
    eng::Dictionary r;
    const char* tombol;
    int err;
    bool ditagih;
    const char* kata;  // part of the customer's words
  };
  // Two stars add no error even with the wrong ice, one star adds one, and zero stars add two and
  // take the drink off the bill.
  const Kasus kasus[] = {
      {"perfect", hasil(3), "Minuman ✓", 0, true, ""},
      {"wrong ice at 2 stars", hasil(2, true, false, true), "Minuman ✗", 0, true, ""},
      {"one star, spilled", hasil(1, true, true), "Minuman ✗", 1, true, "tumpah-tumpah"},
      {"one star, wrong ice", hasil(1, true, false, true), "Minuman ✗", 1, true, "Kurang dingin"},
      {"one star otherwise", hasil(1), "Minuman ✗", 1, true, "kurang pas rasanya"},
      {"disaster", hasil(0, false), "Minuman ✗", 2, false, "Ini minuman apa sih?"},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    shop->_hasil_minum = k.r;
    shop->_minuman_dibuat = shop->_minuman_dilewati = true;
    // The label is worked out from the stored result and flags, so they have to be set first.
    shop->_atur_tombol_minuman();
    EXPECT_EQ(shop->btn_minuman()->text(), k.tombol);
    // The dishes match the order, so err counts the drink's faults alone.
    const PadaroShop::Penilaian n = shop->evaluate({"nasi", "telur"}, false);
    EXPECT_EQ(n.err, k.err);
    EXPECT_EQ(shop->tagihan_minuman(), k.ditagih ? MinumanData::harga(ES_TEH) : 0);
    if (*k.kata) {
      EXPECT_NE(n.text.find(k.kata), std::string::npos) << n.text;
    }
  }
  // The wrong container, for an iced drink and a hot one: an angry customer.
  for (const int idx : {ES_TEH, 4}) {
    shop->order_minuman = idx;
    shop->_hasil_minum = hasil(1, false);
    const PadaroShop::Komentar k = shop->_komentar_minuman();
    EXPECT_EQ(k.mood, static_cast<int>(ShopCustomer::Mood::MARAH));
    EXPECT_NE(k.teks.find(idx == ES_TEH ? "panas" : "dingin"), std::string::npos) << k.teks;
  }
}

}  // namespace
}  // namespace padaro
