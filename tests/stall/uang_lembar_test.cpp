// How a piece of money draws itself and takes a tap.
#include "stall/uang_lembar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/button.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::UangLembar;

class UangLembarTest : public padaro_test::TestGame {
 protected:
  // Size and position are set before the piece joins the tree, and the step lets the layout
  // settle. The tree owns the piece; lembar points to the latest one.
  UangLembar* taruh(int64_t nilai, eng::Vector2 ukuran) {
    auto u = std::make_unique<UangLembar>(nilai);
    u->set_custom_minimum_size(ukuran);
    u->set_position({100, 100});
    lembar = root()->add_child(std::move(u));
    step();
    return lembar;
  }
  // Draws the whole tree, not just the piece, so anything else left under the root appears in the
  // text as well.
  std::string gambar() {
    eng::Viewport viewport(tree());
    eng::RecordingCanvas canvas;
    viewport.draw(canvas);
    return canvas.dump();
  }
  // The closing quote is part of the search, so the whole text must match: looking for "0" does
  // not find "500".
  static bool ada_teks(const std::string& dump, const std::string& teks) {
    return dump.find("string \"" + teks + "\"") != std::string::npos;
  }

  UangLembar* lembar = nullptr;
};

TEST(UangLembarJenis, CoinsBelowAThousandNotesFromIt) {
  struct Kasus {
    int64_t nilai;
    bool koin;
  };
  // 999 and 1000 pin the border between coins and notes from both sides.
  for (Kasus k : {Kasus{100, true}, {500, true}, {999, true}, {1000, false}, {100000, false}}) {
    EXPECT_EQ(UangLembar(k.nilai).is_koin(), k.koin) << k.nilai;
  }
  EXPECT_EQ(UangLembar::warna(3000), eng::Color(0.6f, 0.6f, 0.6f));
  EXPECT_EQ(UangLembar::warna(200), eng::Color(0.85f, 0.78f, 0.55f));
  EXPECT_EQ(UangLembar::teks_nilai(20000), "20.000");
}

TEST_F(UangLembarTest, NoteStyleFollowsItsWidth) {
  struct Kasus {
    float lebar;
    bool rupiah, singkat;
  };
  // Details come with width: 92 shows the value alone, 118 adds "RUPIAH", and 140 adds the short
  // form "50rb".
  for (Kasus k : {Kasus{92, false, false}, {118, true, false}, {140, true, true}, {150, true, true}}) {
    taruh(50000, {k.lebar, 62});
    const std::string d = gambar();
    EXPECT_TRUE(ada_teks(d, "50.000")) << k.lebar;
    EXPECT_EQ(ada_teks(d, "RUPIAH"), k.rupiah) << k.lebar;
    EXPECT_EQ(ada_teks(d, "50rb"), k.singkat) << k.lebar;
    // The piece is freed and a frame run, so the next drawing holds one piece and not two.
    lembar->queue_free();
    step();
  }
}

TEST_F(UangLembarTest, BadgeShowsTheCountAndZeroInGrey) {
  taruh(500, {118, 62});
  const std::string tanpa = gambar();
  EXPECT_EQ(tanpa.find("r=13"), std::string::npos);
  EXPECT_TRUE(ada_teks(tanpa, "500"));

  // Zero is a badge of its own, not the absence of one: the circle of radius 13 appears, but in
  // grey.
  lembar->set_badge(0);
  const std::string nol = gambar();
  EXPECT_TRUE(ada_teks(nol, "0"));
  EXPECT_NE(nol.find("r=13 #bfb8adff"), std::string::npos);  // grey (0.75, 0.72, 0.68)

  lembar->set_badge(12);
  const std::string dua_belas = gambar();
  EXPECT_TRUE(ada_teks(dua_belas, "12"));
  EXPECT_NE(dua_belas.find("r=13 #402914ff"), std::string::npos);  // dark brown
}

TEST_F(UangLembarTest, ADimmedPieceSwallowsATapWithoutReporting) {
  // The button lies under the piece and reaches past it on all sides. It is added first, so the
  // piece is on top, and a tap the piece let through would be counted here.
  auto tombol = std::make_unique<eng::Button>("Bawah");
  tombol->set_position({90, 90});
  tombol->set_size({200, 100});
  int tombol_ditekan = 0;
  tombol->pressed.connect([&] { ++tombol_ditekan; });
  root()->add_child(std::move(tombol));
  taruh(2000, {118, 62});
  int dilaporkan = 0;
  lembar->pressed.connect([&] { ++dilaporkan; });
  const eng::Vector2 p = lembar->get_screen_rect().center();

  pointer_down(p);
  pointer_up(p);
  EXPECT_EQ(dilaporkan, 1);

  lembar->set_redup(true);
  const std::string d = gambar();
  pointer_down(p);
  pointer_up(p);
  EXPECT_EQ(dilaporkan, 1);
  // Covers both taps: the piece keeps them to itself whether it is dimmed or not.
  EXPECT_EQ(tombol_ditekan, 0);
  EXPECT_EQ(d.find("shadow"), std::string::npos);
}

}  // namespace
