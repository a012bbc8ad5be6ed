/*
 * Draws the night lamps into a recording canvas and judges them by the commands it collects, so no
 * screen is needed. The fixture holds one headless render context per test and turns a drawing
 * into text, where an empty string means nothing was drawn. Each test sets the brightness before
 * it draws, then looks at visibility, opacity or the number of commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "stall/lampu_malam.hpp"

using padaro::LampuMalam;

namespace {

class LampuMalamTest : public ::testing::Test {
 protected:
  std::string gambar(LampuMalam& lampu) {
    eng::RecordingCanvas canvas;
    lampu.gambar(canvas, context.get());
    return canvas.dump();
  }
  std::unique_ptr<eng::RenderContext> context = eng::RenderContext::create_headless(64, 64);
};

TEST_F(LampuMalamTest, DarkByDayAndShownAtNight) {
  LampuMalam lampu;
  lampu.titik = {{300, 120}};
  EXPECT_FALSE(lampu.is_visible());
  // A brightness just above zero still counts as dark, so visibility has a threshold somewhere
  // between 0.01 and 0.5.
  lampu.set_terang(0.01);
  EXPECT_FALSE(lampu.is_visible());
  EXPECT_EQ(gambar(lampu), "");
  lampu.set_terang(0.5);
  EXPECT_TRUE(lampu.is_visible());
  EXPECT_NE(gambar(lampu), "");
  EXPECT_EQ(lampu.blend_mode(), eng::BlendMode::ADD);
}

TEST_F(LampuMalamTest, HalfTheStrengthHalvesEveryOpacity) {
  LampuMalam penuh, separuh;
  for (LampuMalam* l : {&penuh, &separuh}) {
    l->titik = {{300, 120}, {900, 120}};
    l->set_terang(1.0);
  }
  penuh.kuat = 0.8f;
  separuh.kuat = 0.4f;
  eng::RecordingCanvas a, b;
  penuh.gambar(a, context.get());
  separuh.gambar(b, context.get());
  // Two lamps of cone, glow and core, and the strip's three bands.
  ASSERT_EQ(a.commands().size(), 9u);
  ASSERT_EQ(b.commands().size(), a.commands().size());
  // Collects the opacity of each colour in a command: after '#' come six digits of colour, then
  // two hex digits of alpha at i + 7. "#ffcc8840" gives 0x40, which is 64.
  auto alpha = [](const std::string& cmd) {
    std::vector<int> out;
    for (size_t i = cmd.find('#'); i != std::string::npos; i = cmd.find('#', i + 1)) {
      out.push_back(std::stoi(cmd.substr(i + 7, 2), nullptr, 16));
    }
    return out;
  };
  for (size_t i = 0; i < a.commands().size(); ++i) {
    const auto pa = alpha(a.commands()[i]), pb = alpha(b.commands()[i]);
    ASSERT_EQ(pa.size(), pb.size()) << a.commands()[i];
    // A command without a colour would otherwise pass by comparing nothing.
    ASSERT_FALSE(pa.empty()) << a.commands()[i];
    // The tolerance of 1 covers rounding to whole steps: 51 halves to 25.5, and both 25 and 26
    // pass.
    for (size_t k = 0; k < pa.size(); ++k) EXPECT_NEAR(pb[k], pa[k] / 2.0, 1.0) << a.commands()[i];
  }
}

TEST_F(LampuMalamTest, PartsFollowTheSettings) {
  LampuMalam lampu;
  lampu.set_terang(1.0);
  eng::RecordingCanvas c;
  lampu.gambar(c, context.get());
  EXPECT_EQ(c.commands().size(), 3u);  // no lamps: only the strip
  lampu.titik = {{300, 120}};
  lampu.kerucut = false;
  c.clear_commands();
  lampu.gambar(c, context.get());
  EXPECT_EQ(c.commands().size(), 5u);  // glow and core, no cone
}

}  // namespace
