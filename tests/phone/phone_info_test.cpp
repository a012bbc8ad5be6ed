// The phone's reading apps: the stall's reviews with their stars and the reputation line, the
// wiki's tabs, and the recipe shop, which after a purchase comes back at the same place with
// the new bank balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/style_box_flat.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "phone/wiki_isi.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_isi.hpp"
#include "stall/resep_lauk.hpp"
#include "stall/review_warung.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

// Each test here opens a phone app on a small tree made of a calendar, a HUD with the phone
// button, and a player. The stall's state is static, so a test sets the balance, reputation or
// reviews first and then calls buka, which opens the app and lets time run. Results are read back
// in two ways: tampil matches a whole text on screen, and bernama finds a visible node by its
// name.
class PhoneInfoTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    GameCalendar::pastikan(tree());
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    root()->make_child<Player>();
    step();
  }
  void buka(const std::string& app, double tunggu = 0.1) {
    ASSERT_NO_FATAL_FAILURE(buka_aplikasi_ponsel(app));
    run_seconds(tunggu);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  template <class T>
  T* bernama(const std::string& nama) {
    // The visibility check skips nodes of the same name that are hidden. Null means that no
    // visible match exists.
    for (T* c : PhoneUI::instance->find_descendants<T>()) {
      if (c->name() == nama && c->is_visible_in_tree()) return c;
    }
    return nullptr;
  }
};

TEST_F(PhoneInfoTest, StarsFillFromTheLeft) {
  const std::pair<int64_t, const char*> cases[] = {{1, "★☆☆☆☆"}, {3, "★★★☆☆"}, {5, "★★★★★"}};
  for (const auto& [n, s] : cases) EXPECT_EQ(PhoneUI::garis_bintang(n), s) << n;
}

TEST_F(PhoneInfoTest, WithoutReviewsTheAppSaysSoUnderANegativeReputation) {
  PadaroState::reputasi = -3;
  buka("Review");
  EXPECT_TRUE(tampil("Review Warung"));
  EXPECT_TRUE(tampil("Reputasi warung  ★ -3"));
  EXPECT_TRUE(tampil("Belum ada ulasan. Layani pelanggan di warung dulu!"));
}

TEST_F(PhoneInfoTest, ReviewsShowNewestFirstWithTheirStars) {
  ReviewWarung::tambah(5, "Enak banget!");
  ReviewWarung::tambah(3, "Lumayan, agak lama.");
  buka("Review");
  EXPECT_FALSE(tampil("Belum ada ulasan. Layani pelanggan di warung dulu!"));
  // Adding the two reviews through tambah leaves the reputation at 0.
  EXPECT_EQ(bernama<eng::Label>("Reputasi")->text(), "Reputasi warung  ★ 0");
  auto* pertama = bernama<eng::Control>("Review0");
  ASSERT_NE(pertama, nullptr);
  // Review0 is the review added last, so its first label shows three stars, not five.
  EXPECT_EQ(pertama->find_descendants<eng::Label>().front()->text(), "★★★☆☆");
  EXPECT_TRUE(tampil("Lumayan, agak lama."));
  EXPECT_TRUE(tampil("★★★★★"));
}

TEST_F(PhoneInfoTest, TheWikiOpensOnHowToPlayAndEachTabRebuildsItInPlace) {
  buka("Wiki", 0.9);
  ASSERT_TRUE(PhoneUI::instance->is_landscape());
  // The tab is looked up by name on each call, so after a tap the colour comes from the button
  // then on screen, not from a pointer kept across the rebuild.
  auto warna = [&](const char* kunci) {
    return bernama<eng::Button>(std::string("Tab_") + kunci)->get_theme_stylebox("normal")->bg_color;
  };
  for (const WikiIsi::Tab& t : WikiIsi::TAB) ASSERT_NE(bernama<eng::Button>(std::string("Tab_") + t.kunci), nullptr);
  const eng::Color kuning = warna("cara");
  EXPECT_NE(warna("ikan"), kuning);
  ASSERT_TRUE(tap_control_with_text("Ikan"));
  step(2);
  EXPECT_TRUE(PhoneUI::instance->is_landscape());
  EXPECT_EQ(warna("ikan"), kuning);
  EXPECT_NE(warna("cara"), kuning);
  // A rebuild that left the old page beside the new one would count two here.
  EXPECT_EQ(PhoneUI::instance->find_descendants<SwipeScroll>().size(), 1u);
}

TEST_F(PhoneInfoTest, ARecipeBoughtHalfwayDownKeepsThePlaceAndShowsTheNewBalance) {
  PadaroState::saldo_bank = 5'000'000;
  buka("Resep", 0.9);
  SwipeScroll* gulir = bernama<SwipeScroll>("GulirResep");
  ASSERT_NE(gulir, nullptr);
  // The range must exceed 200, or the offset set below could not be reached and the last check
  // would fail for the wrong reason.
  ASSERT_GT(gulir->get_v_scroll_max(), 200);
  gulir->set_v_scroll(200);
  step();
  const std::vector<std::string> urutan = ResepIsi::urutan();
  const std::string id = urutan[urutan.size() / 2];
  ASSERT_FALSE(ResepLauk::terbuka(id));
  eng::Button* beli = nullptr;
  for (eng::Button* b : bernama<eng::Control>(id)->find_descendants<eng::Button>()) beli = b;
  ASSERT_NE(beli, nullptr);
  // Emitting the signal directly works even when the row is scrolled out of view, where a tap
  // would miss.
  beli->pressed.emit();
  step();
  ASSERT_TRUE(tap_control_with_text("Beli"));
  step();
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  EXPECT_TRUE(ResepLauk::terbuka(id));
  const int64_t sisa = 5'000'000 - ResepLauk::harga(id);
  EXPECT_EQ(PadaroState::saldo_bank, sisa);
  EXPECT_EQ(bernama<eng::Label>("Saldo")->text(), "Saldo bank: " + PadaroState::rupiah(sisa));
  // The scroll is fetched again because the purchase may have replaced the one held above.
  gulir = bernama<SwipeScroll>("GulirResep");
  ASSERT_NE(gulir, nullptr);
  EXPECT_EQ(gulir->get_v_scroll(), 200);
}

}  // namespace
}  // namespace padaro
