// An insect drawn in code: its body shape in the 36-unit frame, faded by its opacity, turned by
// its facing, the firefly's glow, and a record's picture in place of the shape.
#include <gtest/gtest.h>

#include <string>

#include "activities/serangga_db.hpp"
#include "engine/image.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class SeranggaGambarTest : public padaro_test::TestGame {};

int hitung(const std::string& dump, const std::string& kata) {
  int n = 0;
  for (size_t at = dump.find(kata); at != std::string::npos; at = dump.find(kata, at + 1)) ++n;
  return n;
}

SeranggaItem serangga(SeranggaItem::Bentuk b) {
  SeranggaItem s;
  s.bentuk = b;
  return s;
}

TEST_F(SeranggaGambarTest, EveryShapeDrawsInItsFrameAndOpacityZeroDrawsNothing) {
  for (int b = 0; b < 12; ++b) {
    const SeranggaItem s = serangga(SeranggaItem::Bentuk(b));
    eng::RecordingCanvas c;
    s.gambar(c, {100, 50}, 72, 1.0f, 0.5f, 1.0f, 0.5f);
    const std::string d = c.dump();
    EXPECT_EQ(c.commands().front(), "push_transform origin=(100, 50) scale=(2, 2)") << b;
    EXPECT_EQ(c.commands().back(), "pop_transform") << b;
    EXPECT_GE(c.commands().size(), 6u) << b;
    // Half opacity: nothing is drawn more solid than half.
    EXPECT_EQ(hitung(d, "ff]"), 0) << d;
    eng::RecordingCanvas kosong;
    s.gambar(kosong, {100, 50}, 72, 1.0f, 0.5f, 1.0f, 0.0f);
    EXPECT_TRUE(kosong.commands().empty()) << b;
  }
  // An ellipse is 18 points: the ladybird's shell is the first polygon after its legs.
  eng::RecordingCanvas c;
  serangga(SeranggaItem::Bentuk::KEPIK).gambar(c, {0, 0}, 36);
  for (const std::string& cmd : c.commands()) {
    if (cmd.starts_with("polygon")) {
      EXPECT_EQ(hitung(cmd, "("), 18) << cmd;
      EXPECT_NE(cmd.find("(13, 0)"), std::string::npos) << cmd;  // 13 units across
      break;
    }
  }
}

TEST_F(SeranggaGambarTest, TheFireflysCoreStillGlowsWhenItsLightIsOut) {
  const SeranggaItem s = serangga(SeranggaItem::Bentuk::KUNANG);
  eng::RecordingCanvas gelap, terang;
  s.gambar(gelap, {0, 0}, 36, 1.0f, 0.0f, 0.0f);
  s.gambar(terang, {0, 0}, 36, 1.0f, 0.0f, 1.0f);
  // Core at 0.35 (0x59) in the dark, both outer rings gone; at full glow all three show.
  EXPECT_EQ(hitung(gelap.dump(), "circle (-10, 0)"), 1);
  EXPECT_NE(gelap.dump().find("circle (-10, 0) r=5.2 #ffffa659"), std::string::npos) << gelap.dump();
  EXPECT_EQ(hitung(terang.dump(), "circle (-10, 0)"), 3);
  EXPECT_NE(terang.dump().find("r=5.2 #ffffa6ff"), std::string::npos);
  // Wings open: the butterfly's wing centres move away from the body.
  const SeranggaItem kupu = serangga(SeranggaItem::Bentuk::KUPU);
  eng::RecordingCanvas tutup, buka;
  kupu.gambar(tutup, {0, 0}, 36, 1.0f, 0.0f);
  kupu.gambar(buka, {0, 0}, 36, 1.0f, 1.0f);
  EXPECT_NE(tutup.dump(), buka.dump());
}

TEST_F(SeranggaGambarTest, FacingLeftPutsTheHornOnTheLeftAndAPictureReplacesTheShape) {
  test_support::TempDataRoot root;
  auto screen = eng::SdlRenderer::create_software(80, 40);
  ASSERT_TRUE(screen);
  eng::Viewport viewport(tree(), screen.get());
  eng::SdlCanvas canvas(*screen);
  // The beetle's black horn is ahead of its body: right of centre facing right, left when mirrored.
  auto gelap_di = [&](float hadap) {
    canvas.clear(eng::Color(1, 1, 1, 1));
    serangga(SeranggaItem::Bentuk::KUMBANG).gambar(canvas, {40, 20}, 36, hadap);
    eng::Image img = *screen->read_output();
    int kiri = 0, kanan = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 80; ++x) {
        const eng::Color p = img.get_pixel(x, y);
        if (p.r < 0.2f && p.g < 0.2f) (x < 40 ? kiri : kanan)++;
      }
    }
    return kanan - kiri;
  };
  EXPECT_GT(gelap_di(1.0f), 0);
  EXPECT_LT(gelap_di(-1.0f), 0);

  ASSERT_TRUE(eng::Image::create(10, 20, eng::Color(1, 0, 0, 1)).save_png(root.prepare("assets/serangga/foto.png").string()));
  SeranggaItem foto = serangga(SeranggaItem::Bentuk::KUMBANG);
  foto.gambar_tekstur = "assets/serangga/foto";
  eng::RecordingCanvas c;
  foto.gambar(c, {40, 20}, 30, -1.0f, 0.0f, 1.0f, 0.5f);
  ASSERT_EQ(c.commands().size(), 1u) << c.dump();
  EXPECT_NE(c.commands()[0].find("(32.5, 5, 15, 30)"), std::string::npos) << c.commands()[0];
  EXPECT_NE(c.commands()[0].find("#ffffff80 flip_h"), std::string::npos) << c.commands()[0];
  foto.gambar_tekstur = "../luar";
  eng::RecordingCanvas luar;
  foto.gambar(luar, {40, 20}, 30);
  EXPECT_EQ(luar.commands().front().substr(0, 14), "push_transform");
}

}  // namespace
