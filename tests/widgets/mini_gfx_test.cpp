/*
 * Checks MiniGfx's drawing by what reaches the canvas. Most tests hand a RecordingCanvas to a
 * drawing call, pick out its printed commands with of_kind and look for fragments with has, so
 * positions, sizes, colours and drawing order are compared as text. Tests that load or make
 * textures use a fixture that builds a headless render context, a scene tree and a viewport in
 * that order and takes them down in reverse. The rules for money colours and labels, mood tints
 * and the wood image are checked on returned values, without a canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "support/temp_data_root.hpp"
#include "widgets/mini_gfx.hpp"

using eng::Color;
using eng::Rect2;
using eng::RecordingCanvas;
using eng::Vector2;
using padaro::MiniGfx;

namespace {

// Recorded commands that start with kind ("string", "style_box", "circle", ...).
std::vector<std::string> of_kind(const RecordingCanvas& c, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& line : c.commands()) {
    // With position 0, rfind can match only at the start of the line, so this is a prefix test.
    // The added space makes it match the whole word, not a longer command name that begins the
    // same way.
    if (line.rfind(kind + " ", 0) == 0) out.push_back(line);
  }
  return out;
}

// A plain substring test. Expected fragments that finish with a number often end in a space, so
// that "15 " cannot match 150.
bool has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// The values sit on both sides of each change: 999 is still silver with its full number, 1000 is
// gold and counted in thousands, 2000 is the first note. Thousands are cut, not rounded, so 1999
// reads 1K. Notes without a colour of their own, here 3000 and 150000, get OTHER.
TEST(MiniGfxMoney, CoinOrNoteColourAndLabelByValue) {
  constexpr Color GREY{0.62f, 0.64f, 0.68f}, BROWN{0.72f, 0.55f, 0.4f}, PURPLE{0.6f, 0.42f, 0.7f},
      GREEN{0.45f, 0.72f, 0.5f}, BLUE{0.4f, 0.62f, 0.85f}, RED{0.85f, 0.4f, 0.42f},
      OTHER{0.6f, 0.6f, 0.6f};
  struct Case {
    int64_t nilai;
    bool koin;
    Color warna;
    const char* label;
  };
  for (const Case& c : {Case{100, true, MiniGfx::WARNA_PERAK, "100"},
                        Case{500, true, MiniGfx::WARNA_PERAK, "500"},
                        Case{999, true, MiniGfx::WARNA_PERAK, "999"},
                        Case{1000, true, MiniGfx::WARNA_EMAS, "1K"},
                        Case{1999, true, MiniGfx::WARNA_EMAS, "1K"},
                        Case{2000, false, GREY, "2K"}, Case{3000, false, OTHER, "3K"},
                        Case{5000, false, BROWN, "5K"}, Case{10000, false, PURPLE, "10K"},
                        Case{20000, false, GREEN, "20K"}, Case{50000, false, BLUE, "50K"},
                        Case{100000, false, RED, "100K"}, Case{150000, false, OTHER, "150K"}}) {
    EXPECT_EQ(MiniGfx::is_koin(c.nilai), c.koin) << c.nilai;
    EXPECT_EQ(MiniGfx::warna_uang(c.nilai), c.warna) << c.nilai;
    EXPECT_EQ(MiniGfx::label_uang(c.nilai), c.label) << c.nilai;
  }
}

// Shapes are centred on (100, 100): a 68 by 38 note starts at 100 - 34 = 66 and 100 - 19 = 81, and
// at half scale a 34 by 19 one starts at 83 and 90.5. Boxes keep their fractions, but font sizes
// are cut to whole numbers: 15 · 0.5 = 7.5 gives 7, and 17 · 0.5 = 8.5 gives 8.
TEST(MiniGfxMoney, ScaleSizesTheCoinAndTruncatesTheLabelFont) {
  struct Case {
    int64_t nilai;
    float ukuran;
    bool angka;
    std::string label;  // empty: no text at all
    std::string shape;  // the coin disc or the note's box
  };
  for (const Case& c : {
           Case{500, 1.0f, true, "\"500\" DejaVuSans 15 ", "circle (100, 100) r=20 "},
           Case{500, 0.5f, true, "\"500\" DejaVuSans 7 ", "circle (100, 100) r=10 "},
           Case{1000, 1.0f, false, "", "circle (100, 100) r=20 "},
           Case{2000, 1.0f, true, "\"2K\" DejaVuSans 17 ", "style_box (66, 81, 68, 38) "},
           Case{2000, 0.5f, true, "\"2K\" DejaVuSans 8 ", "style_box (83, 90.5, 34, 19) "},
           Case{20000, 1.0f, false, "", "style_box (66, 81, 68, 38) "},
       }) {
    RecordingCanvas canvas;
    MiniGfx::uang(canvas, {100, 100}, c.nilai, c.ukuran, c.angka);
    const std::string dump = canvas.dump();
    const auto texts = of_kind(canvas, "string");
    if (c.label.empty()) {
      EXPECT_TRUE(texts.empty()) << dump;
    } else {
      ASSERT_EQ(texts.size(), 1u) << dump;
      EXPECT_TRUE(has(texts[0], c.label)) << dump;
    }
    EXPECT_TRUE(has(dump, c.shape)) << c.nilai << " x" << c.ukuran << "\n" << dump;
  }
}

// The border colour's alpha alone decides: red at alpha 0 yields widths of 0 just as transparent
// black does, although a width of 3 is passed. At alpha 0.5 the widths come through and the colour
// prints as #ff000080, 128 being hex 80.
TEST(MiniGfxBoxes, BorderOnlyForAVisibleBorderColourAndShadowOnRequest) {
  struct Case {
    Color tepi;
    bool bayang;
    const char* border;
    bool shadow;
  };
  for (const Case& c : {Case{Color(0, 0, 0, 0), true, "/0,0,0,0 ", true},
                        Case{Color(1, 0, 0, 0), false, "/0,0,0,0 ", false},
                        Case{Color(1, 0, 0, 0.5f), true, "#ff000080/3,3,3,3 ", true}}) {
    RecordingCanvas canvas;
    MiniGfx::kotak(canvas, Rect2(10, 10, 80, 40), Color(1, 1, 1), 14, c.tepi, 3, c.bayang);
    const auto boxes = of_kind(canvas, "style_box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(has(boxes[0], c.border)) << boxes[0];
    EXPECT_TRUE(has(boxes[0], "radius=14,14,14,14")) << boxes[0];
    EXPECT_EQ(has(boxes[0], "shadow=#00000047/7(0, 4)"), c.shadow) << boxes[0];
  }
}

// Pressing moves the box from y 20 to 23 at an unchanged size, and the label from 52.48 to 55.48,
// the same 3 px.
TEST(MiniGfxBoxes, PressedButtonSitsLowerWithoutShadowAndItsLabelMoves) {
  RecordingCanvas up, down;
  MiniGfx::tombol(up, Rect2(10, 20, 120, 50), "BERI", Color(0.3f, 0.7f, 0.3f));
  MiniGfx::tombol(down, Rect2(10, 20, 120, 50), "BERI", Color(0.3f, 0.7f, 0.3f), 22, true);
  const auto up_box = of_kind(up, "style_box"), down_box = of_kind(down, "style_box");
  ASSERT_EQ(up_box.size(), 1u);
  ASSERT_EQ(down_box.size(), 1u);
  EXPECT_TRUE(has(up_box[0], "(10, 20, 120, 50)") && has(up_box[0], "shadow=")) << up_box[0];
  EXPECT_TRUE(has(down_box[0], "(10, 23, 120, 50)") && !has(down_box[0], "shadow=")) << down_box[0];
  // The label moves with it.
  const auto up_text = of_kind(up, "string"), down_text = of_kind(down, "string");
  // Two strings for one label: the shadow first, then the white text, which is why index 1 is
  // checked below.
  ASSERT_EQ(up_text.size(), 2u);
  ASSERT_EQ(down_text.size(), 2u);
  EXPECT_TRUE(has(up_text[1], ", 52.48) #ffffffff")) << up_text[1];
  EXPECT_TRUE(has(down_text[1], ", 55.48) #ffffffff")) << down_text[1];
}

TEST(MiniGfxText, IsTranslatedBeforeDrawing) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog_text("en", "msgid \"Salah\"\nmsgstr \"Wrong\"\n"));
  eng::TranslationServer::set_locale("en");
  RecordingCanvas canvas;
  MiniGfx::teks(canvas, {0, 30}, "Salah", 200, 20, Color(1, 1, 1));
  MiniGfx::teks(canvas, {0, 60}, "Salah", 200, 20, Color(1, 1, 1), eng::HAlign::LEFT, false);
  // Catalog and locale are static and shared by the whole test program. They are cleared once the
  // drawing is recorded and before the next ASSERT, which could leave the test early and let
  // English reach later tests.
  eng::TranslationServer::clear();
  const auto texts = of_kind(canvas, "string");
  ASSERT_EQ(texts.size(), 3u);  // shadow and text, then the text alone
  for (const std::string& t : texts) EXPECT_TRUE(has(t, "\"Wrong\"")) << t;
  EXPECT_TRUE(has(texts[0], "#00000059")) << texts[0];  // the shadow at 0.35
}

// Both bounds are exclusive: exactly -0.1 and 0.1 stay white. The tint is a step, not a ramp, so
// -0.11 gives the same colour as -1. The happy tint exceeds 1 in red and green, so it must come
// back unclamped.
TEST(MiniGfxPortrait, MoodTintChangesOnlyBeyondATenth) {
  struct Case {
    float mood;
    Color tint;
  };
  for (const Case& c : {Case{-1.0f, Color(1, 0.78f, 0.78f)}, Case{-0.11f, Color(1, 0.78f, 0.78f)},
                        Case{-0.1f, Color(1, 1, 1)}, Case{0.0f, Color(1, 1, 1)},
                        Case{0.1f, Color(1, 1, 1)}, Case{0.11f, Color(1.05f, 1.05f, 1.0f)}}) {
    EXPECT_EQ(MiniGfx::tint_potret(c.mood), c.tint) << c.mood;
  }
}

// Pictures need a screen: a headless one drawn by a tree's viewport, as in the game.
class MiniGfxScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    context = eng::RenderContext::create_headless(64, 64);
    ASSERT_TRUE(context);
    tree = std::make_unique<eng::SceneTree>();
    viewport = std::make_unique<eng::Viewport>(*tree, context.get());
  }
  void TearDown() override {
    // The viewport was built from a reference to the tree and a bare pointer to the context, so it
    // goes first.
    viewport.reset();
    tree.reset();
    context.reset();
  }
  void write_picture(const std::string& data_path) {
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(eng::Image::create(100, 50, Color(0.2f, 0.4f, 0.6f)).save_png(data.prepare(data_path)));
  }

  test_support::TempDataRoot data;
  std::unique_ptr<eng::RenderContext> context;
  std::unique_ptr<eng::SceneTree> tree;
  std::unique_ptr<eng::Viewport> viewport;
};

TEST_F(MiniGfxScreen, PortraitCropsTheFaceAndAMissingPictureIsNotTriedAgain) {
  write_picture("assets/bustup/ada.png");
  RecordingCanvas canvas;
  MiniGfx::potret(canvas, "assets/bustup/ada", Rect2(0, 0, 110, 120), 0.0, 0.5f);
  EXPECT_EQ(of_kind(canvas, "style_box").size(), 1u);
  const auto pictures = of_kind(canvas, "texture");
  ASSERT_EQ(pictures.size(), 1u) << canvas.dump();
  // The picture fills the frame less 5 px on each side: 110 by 120 becomes 100 by 110. From the
  // 100 by 50 source it takes columns 12 to 87 and rows 1 to 31, dropping both sides and the lower
  // part.
  EXPECT_TRUE(has(pictures[0], "(5, 5, 100, 110) src=(12, 1, 76, 31)")) << pictures[0];
  EXPECT_EQ(of_kind(canvas, "arc").size(), 1u);  // the happy ring

  canvas.clear_commands();
  // No file exists yet. Even at the lowest mood, a missing picture leaves just the frame, with
  // neither a texture nor a ring.
  MiniGfx::potret(canvas, "assets/bustup/belum", Rect2(0, 0, 110, 120), 0.0, -1.0f);
  EXPECT_EQ(canvas.commands().size(), 1u) << canvas.dump();  // the frame alone
  write_picture("assets/bustup/belum.png");
  // The file is there now and the engine's cache is empty, so the null below can come only from
  // MiniGfx remembering the earlier miss.
  eng::Resources::clear_cache();
  EXPECT_EQ(MiniGfx::tex("assets/bustup/belum"), nullptr);

  // A new screen starts a fresh cache.
  viewport.reset();
  tree.reset();
  // The render context is kept; a new tree and viewport are enough to make the picture load.
  tree = std::make_unique<eng::SceneTree>();
  viewport = std::make_unique<eng::Viewport>(*tree, context.get());
  EXPECT_NE(MiniGfx::tex("assets/bustup/belum"), nullptr);
}

TEST_F(MiniGfxScreen, WoodIsMadeOnceAndTiledOverTheRect) {
  const eng::Texture* wood = MiniGfx::tex_kayu();
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->size(), Vector2(128, 128));
  // The same pointer again shows that the texture is reused, not built a second time.
  EXPECT_EQ(MiniGfx::tex_kayu(), wood);
  RecordingCanvas canvas;
  MiniGfx::kayu(canvas, Rect2(0, 0, 300, 20));
  ASSERT_FALSE(canvas.commands().empty());
  // Index 0 because the wood goes down first and the shade lies over it. A single tiled command
  // covers the 300 px width, although the texture is 128 wide.
  EXPECT_TRUE(has(canvas.commands()[0], "texture <128x128> (0, 0, 300, 20) tile")) << canvas.dump();
  // The top shade is as tall as the rect when that is under 24.
  EXPECT_TRUE(has(canvas.dump(), "polygon [(0, 0) (300, 0) (300, 20) (0, 20)] [#00000047 #00000047 "
                                 "#00000000 #00000000]"))
      << canvas.dump();
}

TEST(MiniGfxWood, PlankSeamsAndStaggeredJointsAreDarker) {
  const eng::Image& img = MiniGfx::gambar_kayu();
  ASSERT_EQ(img.width(), 128);
  ASSERT_EQ(img.height(), 128);
  auto lum = [&](int x, int y) { return img.get_pixel(x, y).luminance(); };
  for (int q = 0; q < 4; ++q) {
    // The column of the joint in plank q: 0, 87, 46 and 5 for the four planks. The outer remainder
    // turns the 128 of plank 0 into 0.
    const int joint = (128 - 41 * q % 128) % 128;
    // The first and last rows of a plank are its seams, dark all along, so only the 30 rows
    // between them can show the joint.
    for (int y = 32 * q + 1; y < 32 * q + 31; ++y) {
      // Neighbours only inside the tile: across its edge the grain does not continue.
      EXPECT_LT(lum(joint, y), lum(joint + 1, y)) << "plank " << q << " row " << y;
      if (joint > 0) {
        EXPECT_LT(lum(joint, y), lum(joint - 1, y)) << "plank " << q << " row " << y;
      }
    }
    for (int seam : {32 * q, 32 * q + 31}) {
      // Half a tile from the joint, wrapped at 128 (plank 1: 87 + 64 = 151, so 23), so the joint's
      // own darkness does not disturb the comparison of the seam with the row beside it.
      const int x = (joint + 64) % 128;
      const int inner = seam % 32 == 0 ? seam + 1 : seam - 1;
      EXPECT_LT(lum(x, seam), lum(x, inner) * 0.8f) << "plank " << q << " seam " << seam;
    }
  }
}

TEST(MiniGfxEffects, TextRisesAndFadesOverItsLife) {
  RecordingCanvas none;
  MiniGfx::efek_gambar(none, {});
  EXPECT_TRUE(none.commands().empty());

  MiniGfx::Efek fresh;
  fresh.posisi = {100, 200};
  fresh.teks = "+5K";
  // Copied after position and text are set, so the two effects differ only in age: one at its
  // start, one at the very end of its life.
  MiniGfx::Efek done = fresh;
  done.umur = done.durasi;
  const std::vector<MiniGfx::Efek> list{fresh, done};
  RecordingCanvas canvas;
  MiniGfx::efek_gambar(canvas, list);
  const auto texts = of_kind(canvas, "string");
  ASSERT_EQ(texts.size(), 4u) << canvas.dump();  // shadow and text of each
  EXPECT_TRUE(has(texts[1], ", 200) #ffffffff")) << texts[1];
  // Over a whole life the text climbs 50 px, from 200 to 150, and its alpha falls from ff to 00.
  // The shadow has to fade along with it, or a dark ghost would remain.
  EXPECT_TRUE(has(texts[3], ", 150) #ffffff00")) << texts[3];
  EXPECT_TRUE(has(texts[2], "#00000000")) << texts[2];
}

TEST(MiniGfxEffects, SparkFliesFallsAndShrinks) {
  MiniGfx::Efek spark;
  spark.jenis = MiniGfx::Efek::Jenis::PERCIKAN;
  spark.posisi = {100, 100};
  spark.kecepatan = {50, -100};
  spark.durasi = 1.0;
  // With durasi 1, the elapsed time and the share of life left are both 0.5, so position, radius
  // and alpha below all work from that one number.
  spark.umur = 0.5;
  spark.warna = Color(1, 0, 0);
  const std::vector<MiniGfx::Efek> list{spark};
  RecordingCanvas canvas;
  MiniGfx::efek_gambar(canvas, list);
  ASSERT_EQ(canvas.commands().size(), 1u);
  // 100 + 50·0.5 across, 100 − 100·0.5 + 80·0.25 down; radius 4.5·0.5, alpha 0.5.
  EXPECT_TRUE(has(canvas.commands()[0], "circle (125, 70) r=2.25 #ff000080")) << canvas.commands()[0];
}

}  // namespace
