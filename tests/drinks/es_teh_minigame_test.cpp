// The drink minigame played through the pointer as a player would: one stall order made to its
// marks and served, the order view's endings (leaving, patience, resuming a kept drink), the
// actions refused during the feedback, and a free-play run to its end with its order and
// customer draws.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/layar_penuh.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/button.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using padaro::BahanMinuman;
using padaro::EsTehMinigame;
using padaro::EsTehTata;
using padaro::PadaroState;

namespace {

// The tests open the minigame with layani() or buka(), send pointer presses at points worked out
// from its current layout, and step frames so that pours, cubes and feedback can run. Pouring
// takes from PadaroState::stok, and the vessel records what it used. Serving, leaving or running
// out of patience closes the view and fills the optional that the opening call handed back. Points
// and vessel state must be read while the view is open, because game() is null afterwards.
class EsTehMinigameTest : public padaro_test::TestGame {
 protected:
  EsTehMinigame* game() { return EsTehMinigame::instance.get(); }

  // A design point of the open minigame on the screen.
  eng::Vector2 layar(eng::Vector2 design) { return game()->area()->get_screen_transform().xform(design); }
  // Uses the order panel's layout; free play places its containers elsewhere and needs
  // EsTehTata::slot instead.
  eng::Vector2 kotak(const char* kunci) {
    return layar(EsTehTata::kotak_panel(EsTehTata::rak_dari_kunci(kunci)).center());
  }
  // The name must belong to an existing button, as the pointer is used unchecked.
  eng::Vector2 tombol(const char* nama) {
    eng::Button* b = game()->tombol(nama);
    return b->get_screen_rect().center();
  }
  void tap(eng::Vector2 at) {
    pointer_down(at);
    pointer_up(at);
  }
  // Holds a container until the vessel is just right for it, then lets go.
  void tuang_sampai_pas(const char* kunci) {
    // pas_kali keeps counting from hold to hold, so a new cue is a rise above this value, not a
    // fixed number.
    const int sebelum = game()->gelas().pas_kali;
    pointer_down(kotak(kunci));
    // The limit of 900 frames turns a cue that never comes into a failed assertion instead of an
    // endless loop.
    for (int n = 0; n < 900 && game()->gelas().pas_kali == sebelum; ++n) step();
    // Released before the assertion, which would otherwise return with the pointer still down.
    pointer_up(kotak(kunci));
    ASSERT_GT(game()->gelas().pas_kali, sebelum) << kunci;
    step(30);
  }
  // Opens a stall order. A sabar of 0 means no time limit, and a filled isi resumes a kept drink.
  // The returned optional stays empty until the order ends.
  std::shared_ptr<std::optional<eng::Dictionary>> layani(int idx, double sabar = 0, eng::Dictionary isi = {}) {
    auto hasil = padaro_test::mulai(*root(), EsTehMinigame::layani(tree(), idx, "Bu Yani", "", true, sabar, isi));
    // Points are taken from the current screen transform, so one read during the slide would be
    // out of date by the time it is tapped.
    run_seconds(0.4);  // slid in
    return hasil;
  }
  // With 1000 of everything, the stock left reads directly as 1000 minus what was taken.
  void stok_penuh() {
    for (std::string_view id : BahanMinuman::ids()) PadaroState::stok[std::string(id)] = 1000;
  }
};

TEST_F(EsTehMinigameTest, AnOrderMadeToItsMarksEarnsThreeStarsAndItsStock) {
  stok_penuh();
  auto hasil = layani(0);
  ASSERT_NE(game(), nullptr);
  EXPECT_TRUE(padaro::LayarPenuh::terbuka("minuman"));
  EXPECT_EQ(game()->pesanan(), 0);

  tuang_sampai_pas("teh");
  tuang_sampai_pas("gula");
  for (int i = 0; i < 3; ++i) tap(kotak("es"));
  step(60);  // the cubes land
  tap(tombol("sajikan"));
  run_seconds(1.0);

  ASSERT_TRUE(hasil->has_value());
  const eng::Dictionary& r = **hasil;
  EXPECT_TRUE(r.get_bool("sajian"));
  EXPECT_EQ(r.get_int("bintang"), 3);
  EXPECT_TRUE(r.get_bool("wadah_benar"));
  EXPECT_FALSE(r.get_bool("kubus_salah"));
  // The key is absent, not false, when the player serves in time.
  EXPECT_FALSE(r.has("habis_waktu"));
  const eng::Dictionary dipakai = r.get_dictionary("isi").get_dictionary("dipakai");
  EXPECT_EQ(dipakai.get_int("mnm_es"), 3);
  // The mark is 0.78 * 300 = 234 ml. A cue within 0.04 of the mark may be 12 ml off, and whole
  // millilitres can add one more.
  EXPECT_NEAR(static_cast<double>(dipakai.get_int("mnm_teh")), 234, 13);
  EXPECT_NEAR(static_cast<double>(dipakai.get_int("mnm_gula")), 36, 13);
  // The stock taken is the stock handed over: none goes back when the view closes.
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 1000 - dipakai.get_int("mnm_teh"));
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), 997);
  EXPECT_EQ(game(), nullptr);
  EXPECT_FALSE(padaro::LayarPenuh::ada());
}

TEST_F(EsTehMinigameTest, LeavingJudgesWhatIsInTheVesselAndPatienceCanRunOut) {
  stok_penuh();
  {
    // Indexes are clamped to the menu at both ends: 20 becomes 10 here, and -3 becomes 0 below.
    auto hasil = layani(20);  // beyond the menu: the last drink
    EXPECT_EQ(game()->pesanan(), 10);
    tap(tombol("x"));
    run_seconds(0.5);
    ASSERT_TRUE(hasil->has_value());
    EXPECT_FALSE((*hasil)->get_bool("sajian"));
    EXPECT_EQ((*hasil)->get_int("idx"), 10);
    EXPECT_TRUE((*hasil)->get_dictionary("isi").empty());
    EXPECT_DOUBLE_EQ((*hasil)->get_float("waktu_pakai"), 0.0);  // no patience given
  }
  {
    auto hasil = layani(-3, 3.0);
    EXPECT_EQ(game()->pesanan(), 0);
    // Kept in a variable because the release comes after the view has closed, when kotak() would
    // have no game to ask.
    const eng::Vector2 teh_di = kotak("teh");
    pointer_down(teh_di);
    run_seconds(4.0);  // still holding when the patience ends
    ASSERT_TRUE(hasil->has_value());
    const eng::Dictionary& r = **hasil;
    EXPECT_TRUE(r.get_bool("habis_waktu"));
    // Running out of patience hands over what is in the vessel, so this counts as served, unlike
    // leaving by the x button.
    EXPECT_TRUE(r.get_bool("sajian"));
    EXPECT_NEAR(r.get_float("waktu_pakai"), 3.0, 0.05);
    pointer_up(teh_di);
    const int64_t teh = r.get_dictionary("isi").get_dictionary("dipakai").get_int("mnm_teh");
    EXPECT_GT(teh, 0);
    // The pour cut off by the closing view is still paid for in full, and nothing flows after it.
    EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 1000 - teh);
  }
}

TEST_F(EsTehMinigameTest, AKeptDrinkResumesAndPouringItAwayReturnsBothOpeningsStock) {
  stok_penuh();
  auto pertama = layani(3);
  tap(kotak("es"));
  tap(kotak("es"));
  tuang_sampai_pas("susu");
  tap(tombol("x"));
  run_seconds(0.5);
  ASSERT_TRUE(pertama->has_value());
  const eng::Dictionary isi = (*pertama)->get_dictionary("isi");
  EXPECT_EQ(isi.get_int("es"), 2);
  const int64_t susu = isi.get_dictionary("dipakai").get_int("mnm_susu");

  // The kept contents carry their own record of used stock. Resuming must not charge for the milk
  // again, yet must remember it so that it can be given back.
  auto kedua = layani(3, 0, isi);
  EXPECT_EQ(game()->gelas().kubus().size(), 2u);
  ASSERT_EQ(game()->gelas().lapis().size(), 1u);
  EXPECT_EQ(game()->gelas().lapis()[0].id, "susu");
  tuang_sampai_pas("kopi");
  const int64_t kopi = game()->gelas().dipakai().at("mnm_kopi");
  EXPECT_EQ(BahanMinuman::stok("mnm_susu"), 1000 - susu);
  EXPECT_EQ(BahanMinuman::stok("mnm_kopi"), 1000 - kopi);
  tap(tombol("buang"));
  // The milk was taken in the first opening and the coffee in the second; both return because the
  // record spans the two.
  EXPECT_EQ(BahanMinuman::stok("mnm_susu"), 1000);
  EXPECT_EQ(BahanMinuman::stok("mnm_kopi"), 1000);
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), 1000);
  tap(tombol("x"));
  run_seconds(0.5);
}

TEST_F(EsTehMinigameTest, TheVesselAndTheActionsFollowTheRules) {
  stok_penuh();
  auto hasil = layani(4);
  tap(tombol("sajikan"));  // an empty vessel is not served
  EXPECT_FALSE(game()->umpan_jalan());
  tap(kotak("es"));
  tap(tombol("cangkir"));  // ice in the glass: the cup is refused
  EXPECT_EQ(game()->gelas().wadah(), "gelas");
  EXPECT_EQ(game()->teks_info(), "Buang dulu isinya!");
  tap(tombol("buang"));
  tap(tombol("cangkir"));
  EXPECT_EQ(game()->gelas().wadah(), "cangkir");

  // Opening another while one is open answers at once.
  auto lagi = padaro_test::mulai(*root(), EsTehMinigame::layani(tree(), 1));
  step();
  ASSERT_TRUE(lagi->has_value());
  EXPECT_FALSE((*lagi)->get_bool("sajian"));
  EXPECT_EQ((*lagi)->get_int("idx"), 1);

  tap(kotak("es"));
  tap(tombol("sajikan"));
  EXPECT_TRUE(game()->umpan_jalan());
  // Read once the feedback is running, so the cube just dropped is already counted and any later
  // change would come from the refused taps.
  const int64_t es = BahanMinuman::stok("mnm_es");
  tap(kotak("es"));
  tap(tombol("buang"));
  tap(tombol("gelas"));
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), es);
  EXPECT_EQ(game()->gelas().kubus().size(), 1u);
  EXPECT_EQ(game()->gelas().wadah(), "cangkir");
  run_seconds(0.8);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE((*hasil)->get_bool("wadah_benar"));
}

TEST_F(EsTehMinigameTest, TheJustRightCueBuzzesAPhone) {
  // Set before the view opens; the fake platform records each vibration, which makes the cue
  // visible to the test.
  platform.features.push_back("mobile");
  stok_penuh();
  auto hasil = layani(0);
  tuang_sampai_pas("teh");
  EXPECT_NE(std::find(platform.vibrations.begin(), platform.vibrations.end(), 25), platform.vibrations.end());
  tap(tombol("x"));
  run_seconds(0.5);
}

// Adds nothing to the helpers; it only gives the free-play run a suite name of its own.
class EsTehBebasTest : public EsTehMinigameTest {};

TEST_F(EsTehBebasTest, AFreeRunDrawsFreshOrdersUntilTimeIsUp) {
  auto total = padaro_test::mulai(*root(), EsTehMinigame::buka(tree()));
  step();
  ASSERT_NE(game(), nullptr);
  // A fixed seed makes the order and customer draws the same on every run.
  game()->seed(7);
  EXPECT_EQ(game()->tahap(), EsTehMinigame::Tahap::INTRO);
  ASSERT_TRUE(tap_control_with_text("Mulai"));
  ASSERT_EQ(game()->tahap(), EsTehMinigame::Tahap::MAIN);
  EXPECT_EQ(game()->pesanan(), 0);  // the first order is always Es Teh

  // Worked out once for all rounds, so the containers must keep their places from one order to the
  // next.
  const eng::Vector2 es = layar(EsTehTata::slot(EsTehTata::rak_dari_kunci("es"), false));
  int sebelum = -1, pelanggan = game()->indeks_pelanggan();
  for (int n = 0; n < 12; ++n) {
    // One cube is enough, since only an empty vessel is refused; the drink need not match its
    // order.
    tap(es);
    tap(tombol("sajikan"));
    EXPECT_TRUE(game()->umpan_jalan());
    run_seconds(1.4);
    // The first round only records an order and a customer to compare with; from the second on,
    // neither may repeat directly.
    if (n > 0) {
      EXPECT_NE(game()->pesanan(), sebelum) << "order " << n;
      EXPECT_NE(game()->indeks_pelanggan(), pelanggan) << "order " << n;
    }
    sebelum = game()->pesanan();
    pelanggan = game()->indeks_pelanggan();
  }
  EXPECT_EQ(game()->sajian(), 12);
  run_seconds(90);
  EXPECT_EQ(game()->tahap(), EsTehMinigame::Tahap::HASIL);
  // Shows that the clock ended the run and not a lack of ingredients.
  EXPECT_FALSE(game()->bahan_habis());
  // Read before closing, as the game is gone after the tap.
  const int64_t uang = game()->total();
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step();
  ASSERT_TRUE(total->has_value());
  EXPECT_EQ(**total, uang);
  EXPECT_EQ(PadaroState::total_kas(), 0);  // free play pays nothing
}

}  // namespace
