// The grid-and-detail window every shop builds on: what counts as a tap on a card, the fit to
// small and large screens, and a rebuild that keeps the selection and the grid's scroll.
#include <gtest/gtest.h>

#include <map>

#include "engine/canvas_layer.hpp"
#include "engine/font.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "shops/grid_detail_window.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"

using namespace padaro;

namespace {

// Exercises the shared window through a small subclass that fills it with numbered cards and opens
// its protected parts to the tests. The base class calls back into _fill_cards() to build the grid
// and into _fill_detail() for the selected key, and the subclass counts the latter calls. Taps,
// touches and rebuilds are then judged by the selected key and the scroll position. The placement
// arithmetic is tested apart, as a static function without a tree.
class JendelaUji : public GridDetailWindow {
 public:
  int jumlah = 40;
  int isi_detail = 0;
  std::vector<std::string> nama;  // card names; "Barang" for the rest

  // at() throws for a key without a card, so a mistyped key stops the test instead of giving an
  // empty rectangle.
  eng::Rect2 kartu(const std::string& key) { return _cards.at(key)->get_screen_rect(); }
  // Relies on the grid sitting directly inside the scroll container; another node between them
  // would make this null.
  SwipeScroll* gulir() { return dynamic_cast<SwipeScroll*>(_grid->parent()); }
  void bangun_ulang(const std::string& keep) { rebuild_cards(keep); }
  // Null means that the card was made without a stock line.
  eng::Label* stok(const std::string& key) { return _card_stok.count(key) ? _card_stok.at(key) : nullptr; }
  void ubah_stok(const std::string& key, const std::string& t) { set_card_stok(key, t); }

 protected:
  void _fill_cards() override {
    for (int i = 0; i < jumlah; ++i) {
      const std::string n = size_t(i) < nama.size() ? nama[size_t(i)] : "Barang";
      // Keys run from k0 up to k39 by default. k0 alone gets a stock text; the empty string on the
      // others leaves the line out.
      add_card("k" + std::to_string(i), "kafe_teh_manis", n, "Rp 1.000", i == 0 ? "Stok: 3" : "");
    }
  }
  void _fill_detail(const std::string& key) override {
    ++isi_detail;
    detail_header("kafe_teh_manis", key, "");
  }
};

class GridDetailWindowTest : public padaro_test::TestGame {
 protected:
  // The count and names must be set before the layer enters the tree, where the cards get built.
  // The tree then owns the window, and the returned pointer merely borrows it.
  JendelaUji* buka(int jumlah = 40, std::vector<std::string> nama = {}) {
    auto layer = std::make_unique<eng::CanvasLayer>("Jendela");
    layer->set_layer(15);
    auto w = std::make_unique<JendelaUji>();
    w->jumlah = jumlah;
    w->nama = std::move(nama);
    JendelaUji* out = layer->add_child(std::move(w));
    root()->add_child(std::move(layer));
    step(3);
    return out;
  }
};

TEST_F(GridDetailWindowTest, AReleaseNearItsPressSelectsAndAFartherOneDoesNot) {
  JendelaUji* w = buka();
  EXPECT_EQ(w->selected, "k0");
  const eng::Vector2 p = w->kartu("k1").center();
  wait_until_tappable(p);
  pointer_down(p);
  // 14 units from the press is too far for a tap and 13 is still one. The failing release comes
  // first, while k0 is selected, so a wrong selection would show.
  pointer_up(p + eng::Vector2{14, 0});
  EXPECT_EQ(w->selected, "k0");
  pointer_down(p);
  pointer_up(p + eng::Vector2{13, 0});
  EXPECT_EQ(w->selected, "k1");
}

TEST_F(GridDetailWindowTest, AFingerOnAPhoneSelectsACardToo) {
  JendelaUji* w = buka();
  const eng::Vector2 p = w->kartu("k2").center();
  wait_until_tappable(p);
  push(eng::TouchEvent{.finger = 0, .position = p, .pressed = true});
  step();
  push(eng::TouchEvent{.finger = 0, .position = p + eng::Vector2{0, 5}, .pressed = false});
  step();
  EXPECT_EQ(w->selected, "k2");
}

TEST_F(GridDetailWindowTest, AWindowWithoutCardsSelectsNothing) {
  JendelaUji* w = buka(0);
  EXPECT_EQ(w->selected, "");
  // With no key to show, the detail is not filled even once.
  EXPECT_EQ(w->isi_detail, 0);
}

TEST_F(GridDetailWindowTest, ARebuildKeepsTheSelectionAndTheScroll) {
  JendelaUji* w = buka();
  w->select("k25");
  step(2);
  w->gulir()->set_v_scroll(300);
  step(2);
  // Read back instead of assuming 300, since a scroll position may be limited by the content's
  // height.
  const int gulir = w->gulir()->get_v_scroll();
  ASSERT_GT(gulir, 0);
  w->bangun_ulang("k25");
  step(3);
  EXPECT_EQ(w->selected, "k25");
  EXPECT_EQ(w->gulir()->get_v_scroll(), gulir);
  // A key that no card has falls back to the first card.
  w->bangun_ulang("hilang");
  step(3);
  EXPECT_EQ(w->selected, "k0");
}

// A name of up to 16 characters is set at 17 and a longer one at 14, on one line; one that the
// card would still cut is set smaller until it fits.
TEST_F(GridDetailWindowTest, ALongNameIsSetSmallerToFitAndClippedNotWrapped) {
  const std::string pendek = "Lilin Kecil Lili", sedang = "Gantungan Kunci L", lebar = "Sambal Goreng Kentang";
  buka(3, {pendek, sedang, lebar});  // 16, 17 and 21 characters
  std::map<std::string, int> ukuran;
  for (eng::Label* l : root()->find_descendants<eng::Label>()) {
    // The detail is headed by the key, not the name, so the labels that pass this filter are those
    // of the cards.
    if (l->text() != pendek && l->text() != sedang && l->text() != lebar) continue;
    ukuran[l->text()] = l->get_theme_font_size();
    EXPECT_TRUE(l->is_clipping_text());
    EXPECT_EQ(l->autowrap_mode(), eng::AutowrapMode::OFF);
    const eng::Font* f = l->get_theme_font();
    ASSERT_NE(f, nullptr);
    // Measures the text at the chosen size: clipping is on, but nothing may actually be cut off.
    EXPECT_LE(f->get_string_size(l->text(), l->get_theme_font_size()).x, l->size().x) << l->text();
  }
  // Indexing the map gives 0 for a name whose label was not found, which fails these equality
  // checks.
  EXPECT_EQ(ukuran[pendek], 17);
  EXPECT_EQ(ukuran[sedang], 14);
  EXPECT_LT(ukuran[lebar], 14);
  EXPECT_GE(ukuran[lebar], GridDetailWindow::UKURAN_NAMA_MIN);
}

TEST_F(GridDetailWindowTest, OnlyCardsMadeWithAStockLineShowOne) {
  JendelaUji* w = buka(3);
  w->ubah_stok("k0", "Stok: 2");
  // k1 was made without a stock line, so setting one later neither creates it nor fails.
  w->ubah_stok("k1", "Stok: 9");
  ASSERT_NE(w->stok("k0"), nullptr);
  EXPECT_EQ(w->stok("k0")->text(), "Stok: 2");
  EXPECT_EQ(w->stok("k1"), nullptr);
}

TEST(GridDetailWindowLetak, TheWindowShrinksOnSmallScreensAndNeverGrows) {
  struct Case {
    eng::Vector2 layar, w;
    float skala;
  };
  // The window keeps 28 units free in total along an axis. At 800 × 480 the width allows 772 / 950
  // = 0.813 and the height 452 / 600 = 0.753; the smaller one wins. At 2560 × 1440 the scale stops
  // at 1.
  const Case cases[] = {
      {{1280, 720}, {950, 600}, 1.0f},
      {{1280, 720}, {1280, 600}, (1280 - 28) / 1280.0f},
      {{800, 480}, {950, 600}, std::min((800 - 28) / 950.0f, (480 - 28) / 600.0f)},
      {{2560, 1440}, {950, 600}, 1.0f},
  };
  for (const Case& c : cases) {
    const auto l = GridDetailWindow::hitung_letak(c.layar, c.w);
    EXPECT_FLOAT_EQ(l.skala, c.skala);
    // The position centres the unscaled size, so it can be negative: 950 wide on an 800 screen
    // gives -75.
    EXPECT_FLOAT_EQ(l.posisi.x, std::round((c.layar.x - c.w.x) / 2));
    EXPECT_FLOAT_EQ(l.posisi.y, std::round((c.layar.y - c.w.y) / 2));
  }
  // A width of zero gives scale 1 instead of a division by zero.
  EXPECT_FLOAT_EQ(GridDetailWindow::hitung_letak({1280, 720}, {0, 600}).skala, 1.0f);
}

}  // namespace
