// Every scripted run under tests/fixtures/scripts/minigame/ played through the launcher as the
// headless game plays it: a "_menang" run ends with 3 stars, "_kalah" with 1, "_lewati" with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/script_player.hpp"
#include "main/demo_minigame.hpp"
#include "minigames/mei_minigame.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

// Replays each script in the fixture folder against a real scene tree and compares the closing
// text on screen with the stars its file name promises. The name gives both the game to open and
// the expected result, so a new script needs no change here as long as its name keeps that form.
// Each run must ask to quit and leave no minigame open before the next one starts.
class MinigameScriptTest : public padaro_test::TestGame {};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string baca(const std::filesystem::path& p) {
  std::string isi;
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return isi;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) isi.append(buf, n);
  std::fclose(f);
  return isi;
}

TEST_F(MinigameScriptTest, EveryScriptEndsWithItsStars) {
  const std::filesystem::path folder =
      std::filesystem::path(eng::Engine::data_root()) / "tests/fixtures/scripts/minigame";
  std::vector<std::filesystem::path> berkas;
  for (const auto& e : std::filesystem::directory_iterator(folder)) berkas.push_back(e.path());
  // Directory order is unspecified, so sorting keeps the runs in the same order everywhere.
  std::sort(berkas.begin(), berkas.end());
  ASSERT_FALSE(berkas.empty());
  register_minigame_demo();
  int dimainkan = 0;
  for (const std::filesystem::path& p : berkas) {
    const std::string nama = p.stem().string();
    // Keys may contain underscores themselves, so the split is at the last one:
    // "stok_vitamin_menang" gives "stok_vitamin" and "menang".
    const size_t garis = nama.rfind('_');
    const std::string kunci = nama.substr(0, garis);
    const std::string akhir = nama.substr(garis + 1);
    const int harap = akhir == "menang" ? 3 : akhir == "kalah" ? 1 : 0;
    ASSERT_TRUE(MeiMinigame::terdaftar(kunci)) << nama;

    std::string error;
    std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(baca(p), &error);
    ASSERT_TRUE(sp) << nama << ": " << error;
    // Lets a script aim at a control by the text it shows; the point is the control's centre on
    // screen, or nothing while no control shows that text.
    sp->find_text = [](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
      eng::Control* c = eng::Gui::of(t).find_control_showing(text);
      if (!c) return std::nullopt;
      return c->get_screen_rect().center();
    };
    ASSERT_TRUE(tree().change_scene("demo/minigame/" + kunci));
    // The cap of 18000 frames, 5 minutes at 60 a second, turns a stuck script into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 60 * 300 && !sp->finished() && !sp->wants_quit(); ++i) {
      // The script acts before the step, so its input is there for the frame that follows.
      sp->before_frame(tree());
      step();
      (void)sp->take_shots();
    }
    EXPECT_TRUE(sp->wants_quit()) << nama << " ran to its end";
    const std::string harapan = "MinigameDemo: " + kunci + " selesai, " + std::to_string(harap) + " bintang";
    const auto teks = screen_texts();
    EXPECT_NE(std::find(teks.begin(), teks.end(), harapan), teks.end()) << nama;
    EXPECT_FALSE(MeiMinigame::is_open()) << nama;
    ++dimainkan;
  }
  EXPECT_GE(dimainkan, 3);
}

}  // namespace
}  // namespace padaro
