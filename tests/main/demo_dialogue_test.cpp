// The dialogue demo plays the shipped warung dialogue: a choice, its answer, and the action it
// ends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogue/dialogue_box.hpp"
#include "engine/panel_container.hpp"
#include "engine/rich_text_label.hpp"
#include "main/demo_scenes.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoDialogueTest : public padaro_test::TestGame {
 protected:
  bool shows(const std::string& text) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  void tap_panel() {
    eng::Rect2 r = DialogueBox::instance->root_panel()->get_screen_rect();
    eng::Vector2 at{r.position.x + 80, r.position.y + r.size.y - 30};
    for (bool down : {true, false}) {
      for (auto& e : eng::emulate_touch_from_mouse(eng::MouseButtonEvent{.position = at, .pressed = down}))
        tree().push_input(e);
      step();
    }
  }
  // Taps on until text shows, at most limit times.
  bool tap_until(const std::string& text, int limit = 20) {
    for (int i = 0; i < limit && !shows(text); ++i) tap_panel();
    return shows(text);
  }
};

TEST_F(DemoDialogueTest, WarungDialogueGoesThroughRamesToPaying) {
  register_demo_scenes();
  ASSERT_TRUE(tree().change_scene("demo/dialogue"));
  step(2);
  ASSERT_TRUE(DialogueBox::is_active());
  DialogueBox::instance->char_time = 0;

  ASSERT_TRUE(tap_until("1. Nasi rames, Bu. Masih hangat."));
  EXPECT_TRUE(shows("3. Maaf, Bu, lauknya belum matang."));
  ASSERT_TRUE(tap_control_with_text("1. Nasi rames, Bu. Masih hangat."));
  EXPECT_EQ(DialogueBox::instance->text_label()->text(), "Boleh, satu porsi. Sambalnya yang banyak, ya.");

  // The unnamed line after the narration speaks as the default speaker.
  ASSERT_TRUE(tap_until("Hmm, baunya harum sekali."));
  EXPECT_TRUE(shows("Bu Lala"));
  ASSERT_TRUE(tap_until("last_action: bayar"));
  EXPECT_FALSE(DialogueBox::is_active());
}

}  // namespace
}  // namespace padaro
