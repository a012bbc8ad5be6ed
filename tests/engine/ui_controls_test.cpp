/*
 * Runs the engine's controls inside a whole test game and checks them through input and the
 * screen. The fixture's helpers turn a gesture into events, push them and step the tree, so that a
 * test can read the control's state, its signals or the texts on screen straight afterwards.
 * Layout happens in a step, which is why tests step after building controls and before using sizes
 * or positions. The last test skips input and compares recorded drawing commands instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/check_button.hpp"
#include "engine/h_slider.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/option_button.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scroll_container.hpp"
#include "engine/texture.hpp"
#include "engine/texture_rect.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

class UiControlsTest : public TestGame {
 protected:
  // As the window sends a mouse event: with the touch made from it.
  void mouse(InputEvent event) {
    // The made events are pushed in the order returned, and a single step follows the lot, so
    // mouse and touch arrive in the same frame.
    for (InputEvent& e : emulate_touch_from_mouse(event)) push(std::move(e));
    step();
  }
  void press(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = true}); }
  void release(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = false}); }
  void drag_to(Vector2 at) {
    // The motion has to carry the held left button; without it this would be plain hovering.
    mouse(MouseMotionEvent{.position = at, .button_mask = mouse_button_mask(MouseButton::LEFT)});
  }
  void click(Vector2 at) {
    press(at);
    release(at);
  }
  void type(std::string text) {
    // Text without a key, so a field has to take its input from the text and not from the key
    // code.
    push(KeyEvent{.key = Key::NONE, .pressed = true, .text = std::move(text)});
    step();
  }
  void key(Key k) { tap_key(k); }
};

using Texts = std::vector<std::string>;

TEST_F(UiControlsTest, TextControlsTranslateAndLayOutAgainOnLocaleChange) {
  ASSERT_TRUE(TranslationServer::load_catalog_text(
      "en", "msgid \"Mulai\"\nmsgstr \"Start the game\"\n"));
  auto* label = root()->make_child<Label>();
  label->set_text("Mulai");
  auto* name = root()->make_child<Label>();
  name->set_text("Mulai");
  name->set_auto_translate(false);  // a player's name is data, not a text to translate
  name->set_position({0, 100});
  auto* go = root()->make_child<Button>();
  go->set_text("Mulai");
  go->set_position({0, 200});
  step();
  // The width of "Mulai", kept to show that the label grows with the longer translation and
  // returns to exactly this size.
  const float narrow = label->size().x;
  EXPECT_EQ(screen_texts(), (Texts{"Mulai", "Mulai", "Mulai"}));

  TranslationServer::set_locale("en");
  step();
  EXPECT_EQ(screen_texts(), (Texts{"Start the game", "Mulai", "Start the game"}));
  EXPECT_GT(label->size().x, narrow);
  // text() stays the source text, which is what lets a later locale change translate it afresh;
  // displayed_text() gives the translation.
  EXPECT_EQ(label->text(), "Mulai");
  EXPECT_TRUE(tap_control_with_text("Start the game"));

  TranslationServer::set_locale("id");
  step();
  EXPECT_EQ(label->displayed_text(), "Mulai");
  EXPECT_EQ(label->size().x, narrow);
}

TEST_F(UiControlsTest, AControlTranslatesInItsOwnContext) {
  // A shop's sign says "Closed"; the same word on a button means "Close".
  ASSERT_TRUE(TranslationServer::load_catalog_text(
      "en", "msgid \"Tutup\"\nmsgstr \"Closed\"\n\nmsgctxt \"tombol\"\nmsgid \"Tutup\"\nmsgstr \"Close\"\n"));
  TranslationServer::set_locale("en");
  auto* sign = root()->make_child<Label>();
  sign->set_text("Tutup");
  auto* button = root()->make_child<Button>();
  button->set_text("Tutup");
  // Changes which entry is looked up, not the text: both controls hold "Tutup" and the context
  // "tombol" finds "Close".
  button->set_translation_context("tombol");
  button->set_position({0, 100});
  step();
  EXPECT_EQ(screen_texts(), (Texts{"Closed", "Close"}));
  button->set_translation_context("");
  step();
  EXPECT_EQ(screen_texts(), (Texts{"Closed", "Closed"}));
}

TEST_F(UiControlsTest, LabelRevealsCharactersAndCountsCodePoints) {
  auto* label = root()->make_child<Label>();
  label->set_text("Halo, こんにちは");
  step();
  // "Halo, " is 6 characters with its space, and the Japanese word adds 5.
  EXPECT_EQ(label->get_total_character_count(), 11);
  label->set_visible_ratio(0.5f);
  // Half of 11 is 5.5, rounded down to 5. A ratio of 1 gives -1 below, meaning no limit, instead
  // of a count that a longer text would outgrow.
  EXPECT_EQ(label->visible_characters(), 5);
  label->set_visible_ratio(1.0f);
  EXPECT_EQ(label->visible_characters(), -1);
  // Arabic is measured through its fallback face like any other script.
  label->set_text("مرحبا بك");
  step();
  EXPECT_EQ(label->get_total_character_count(), 8);
  EXPECT_GT(label->size().x, 20);
  // Multi-line text counts the characters of its lines, not the breaks.
  label->set_text("ab\ncd");
  EXPECT_EQ(label->get_total_character_count(), 4);
  EXPECT_EQ(label->get_line_count(), 2);
}

TEST_F(UiControlsTest, LineEditLimitCountsCodePointsAndEditsAtTheCaret) {
  auto* field = root()->make_child<LineEdit>();
  field->set_size({300, 40});
  field->set_max_length(5);
  std::vector<std::string> changes, submitted;
  field->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
  field->text_submitted.connect([&](const std::string& t) { submitted.push_back(t); });
  step();
  type("x");
  EXPECT_EQ(field->text(), "");  // typing reaches it only once it has the focus
  // Taking the focus by a click also covers the way from a press to the caret.
  click({10, 10});
  ASSERT_TRUE(field->has_focus());
  type("é");
  type("あ");
  type("abcd");  // one too many: cut at the limit
  // The limit is 5 characters, not bytes: after "é" and "あ" three more fit, so "d" is cut, though
  // the text is 8 bytes long.
  EXPECT_EQ(field->text(), "éあabc");
  EXPECT_EQ(field->caret_column(), 5);
  type("z");
  // Typing "z" into the full field changes nothing and so emits nothing, leaving three changes.
  EXPECT_EQ(changes, (Texts{"é", "éあ", "éあabc"}));

  // From "éあabc": Backspace gives "éあab", Home and Delete give "あab", and Right puts the caret
  // after "あ", where the next character goes in.
  key(Key::BACKSPACE);
  key(Key::HOME);
  key(Key::DELETE);
  key(Key::RIGHT);
  type("Ω");
  EXPECT_EQ(field->text(), "あΩab");
  key(Key::END);
  key(Key::ENTER);
  EXPECT_EQ(submitted, Texts{"あΩab"});

  field->set_text("panjang sekali");
  // The limit holds for text set by code as well, cut to the first 5 characters.
  EXPECT_EQ(field->text(), "panja");
  EXPECT_EQ(changes.back(), "あΩab");  // set_text is not an edit
}

TEST_F(UiControlsTest, LineEditFiltersDigitsAndKeepsKeysFromTheGame) {
  std::vector<std::string> unhandled;
  struct World : Node {
    // Has no value until the test sets it right after creating the node, which must happen before
    // any key is pushed.
    std::vector<std::string>* log;
    void _unhandled_input(const InputEvent& e) override {
      // Records presses alone; a release would otherwise add a second line for the same key.
      if (const auto* k = e.as<KeyEvent>(); k && k->pressed) log->push_back(std::string(key_name(k->key)));
    }
  };
  root()->make_child<World>()->log = &unhandled;
  auto* field = root()->make_child<LineEdit>();
  field->set_size({300, 40});
  field->set_digits_only(true);
  field->set_placeholder_text("Jumlah");
  step();
  field->grab_focus();
  push(KeyEvent{.key = Key::E, .pressed = true, .text = "e"});
  push(KeyEvent{.key = Key::DIGIT_1, .pressed = true, .text = "1"});
  // Filtering goes character by character: "2x3" loses its "x" and keeps both digits, instead of
  // being refused as a whole.
  push(KeyEvent{.key = Key::NONE, .pressed = true, .text = "2x3"});
  push(KeyEvent{.key = Key::ESCAPE, .pressed = true});
  step();
  EXPECT_EQ(field->text(), "123");
  // Typing keys stay in the field; Escape goes on to the game (panels close on it).
  EXPECT_EQ(unhandled, Texts{"Escape"});
}

TEST_F(UiControlsTest, ScrollOffsetIsKeptAndClampedAcrossLayouts) {
  auto* scroll = root()->make_child<ScrollContainer>();
  scroll->set_size({200, 100});
  scroll->set_horizontal_scroll_mode(ScrollMode::DISABLED);
  auto* list = scroll->make_child<VBoxContainer>();
  // With no gap between the rows the heights are plain multiples of 40.
  list->add_theme_constant_override("separation", 0);
  std::vector<Control*> rows;
  auto add_row = [&] {
    auto* row = list->make_child<Control>();
    row->set_custom_minimum_size({0, 40});
    rows.push_back(row);
  };
  for (int i = 0; i < 10; ++i) add_row();
  scroll->set_v_scroll(250);  // before the first layout: kept until it can be clamped
  step();
  EXPECT_EQ(scroll->get_v_scroll(), 250);
  // Ten rows of 40 make 400, less the view of 100. The offset 250 is within range, so the list
  // sits at y = -250.
  EXPECT_EQ(scroll->get_v_scroll_max(), 300);
  EXPECT_EQ(list->position(), Vector2(0, -250));
  EXPECT_EQ(list->size(), Vector2(200, 400));

  add_row();
  step();
  // Growing content raises the maximum to 340 and must not move the view.
  EXPECT_EQ(scroll->get_v_scroll(), 250);
  // Rows are freed during the next step, and the layout in that step clamps the offset to the
  // shorter list.
  for (int i = 0; i < 6; ++i) rows[size_t(i)]->queue_free();
  step();
  EXPECT_EQ(scroll->get_v_scroll(), 100);  // 5 rows of 40 in a view of 100
  scroll->set_v_scroll(-20);
  // Once a layout exists the offset is clamped at once, without another step.
  EXPECT_EQ(scroll->get_v_scroll(), 0);
  // The container must not ask its parent for the height of what it scrolls, or it would never
  // need to scroll.
  EXPECT_EQ(scroll->get_combined_minimum_size(), Vector2(0, 0));
}

TEST_F(UiControlsTest, ScrollByWheelAndDragButTapsStillPress) {
  auto* scroll = root()->make_child<ScrollContainer>();
  scroll->set_size({200, 100});
  auto* list = scroll->make_child<VBoxContainer>();
  list->add_theme_constant_override("separation", 0);
  auto* top = list->make_child<Button>();
  top->set_text("Atas");
  top->set_custom_minimum_size({0, 40});
  int presses = 0;
  top->pressed.connect([&] { ++presses; });
  auto* filler = list->make_child<Control>();
  filler->set_custom_minimum_size({200, 400});
  // Lets events over the filler go on to the container; the drags below start at y = 80, which is
  // on the filler and not on the button.
  filler->set_mouse_filter(MouseFilter::PASS);
  step();

  // The wheel goes past the button, which does not want it, to the scroll container.
  mouse(MouseButtonEvent{.button = MouseButton::WHEEL_DOWN, .position = {20, 20}, .pressed = true});
  EXPECT_EQ(scroll->get_v_scroll(), ScrollContainer::WHEEL_STEP);
  scroll->set_v_scroll(0);

  press({100, 80});
  drag_to({100, 50});
  release({100, 50});
  // Moving the pointer up by 30 scrolls the content by the same 30, and this offset is what the
  // later clicks build on.
  EXPECT_EQ(scroll->get_v_scroll(), 30);

  scroll->set_drag_to_scroll(false);
  press({100, 80});
  drag_to({100, 20});
  release({100, 20});
  // The drag of 60 would have scrolled further; with dragging switched off the offset stays at 30.
  EXPECT_EQ(scroll->get_v_scroll(), 30);

  // The button is 10 px into view; a click on its visible part presses it, and scrolled out
  // of view it takes nothing.
  click({20, 5});
  EXPECT_EQ(presses, 1);
  // Now the button lies from -60 to -20, above the view, so y = 5 falls on the filler.
  scroll->set_v_scroll(60);
  click({20, 5});
  EXPECT_EQ(presses, 1);
}

TEST_F(UiControlsTest, SliderFollowsTheDragInSteps) {
  auto* slider = root()->make_child<HSlider>();
  slider->set_max(1.0);
  slider->set_step(0.05);
  slider->set_size({216, 20});  // grabber radius 8: the track runs from 8 to 208
  std::vector<double> values;
  slider->value_changed.connect([&](double v) { values.push_back(v); });
  std::vector<bool> ended;
  slider->drag_ended.connect([&](bool changed) { ended.push_back(changed); });
  step();
  // The press alone sets a value: (108 - 8) / 200 is 0.5. The drag to x = 900 is held at the end
  // of the track, 1.0, and the release there adds no further change, which makes three values.
  press({108, 10});
  drag_to({151, 10});  // 143/200 of the way: 0.715, snapped to 0.7
  drag_to({900, 10});
  release({900, 10});
  ASSERT_EQ(values.size(), 3u);
  EXPECT_DOUBLE_EQ(values[0], 0.5);
  EXPECT_NEAR(values[1], 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(values[2], 1.0);
  // Emitted once for the whole drag, and true because the value changed during it.
  EXPECT_EQ(ended, std::vector<bool>{true});
  slider->set_max(0.5);  // a lower bound clamps the value
  EXPECT_DOUBLE_EQ(slider->value(), 0.5);
}

TEST_F(UiControlsTest, CheckButtonTogglesAndOptionButtonPicksFromItsList) {
  auto* toggle = root()->make_child<CheckButton>();
  toggle->set_text("Mode hemat");
  std::vector<bool> toggles;
  toggle->toggled.connect([&](bool on) { toggles.push_back(on); });
  auto* language = root()->make_child<OptionButton>();
  language->set_position({0, 100});
  language->add_item("Otomatis", 10);
  language->add_item("Bahasa Indonesia", 20);
  language->add_item("English", 30);
  std::vector<int> picked;
  language->item_selected.connect([&](int i) { picked.push_back(i); });
  step();
  EXPECT_GT(toggle->get_combined_minimum_size().x, 40);  // text and switch
  EXPECT_TRUE(tap_control_with_text("Mode hemat"));
  EXPECT_TRUE(toggle->is_pressed());
  EXPECT_EQ(toggles, std::vector<bool>{true});

  // The first item added is selected without any choice by the player.
  EXPECT_EQ(language->get_selected_id(), 10);
  EXPECT_TRUE(tap_control_with_text("Otomatis"));
  ASSERT_TRUE(language->is_popup_open());
  EXPECT_TRUE(tap_control_with_text("English"));
  EXPECT_FALSE(language->is_popup_open());
  // The signal carries the index in the list, 2 for the third item, while get_selected_id() gives
  // the id passed to add_item, 30.
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(language->get_selected_id(), 30);
  EXPECT_EQ(language->displayed_text(), "English");

  // A press outside the list closes it and changes nothing.
  EXPECT_TRUE(tap_control_with_text("English"));
  ASSERT_TRUE(language->is_popup_open());
  click({900, 600});
  EXPECT_FALSE(language->is_popup_open());
  EXPECT_EQ(picked, std::vector<int>{2});
  // Also shows that the texts of the closed list are gone from the screen.
  EXPECT_EQ(screen_texts(), (Texts{"Mode hemat", "English"}));
}

struct StretchCase {
  const char* name;
  StretchMode mode;
  const char* expected;
};

TEST_F(UiControlsTest, TextureRectStretchModes) {
  std::unique_ptr<RenderContext> context = RenderContext::create_headless(64, 64);
  ASSERT_TRUE(context);
  // The rect is given a bare pointer to this texture, so the texture must stay alive while the
  // rect can draw. Being declared after the context, it is also destroyed before it.
  std::unique_ptr<Texture> picture = context->create_texture(Image::create(40, 20));
  ASSERT_TRUE(picture);
  Viewport viewport(tree());
  // The 40 by 20 picture goes into a 100 by 100 rect. Centred, it starts at ((100 - 40) / 2, (100
  // - 20) / 2) = (30, 40). Keeping the aspect scales by 2.5 to 100 by 50, centred at y = 25.
  // Covering scales by 5 to 200 by 100, so just the middle 20 by 20 of the source is drawn, from x
  // = 10.
  const std::vector<StretchCase> cases = {
      {"scale", StretchMode::SCALE, "texture <40x20> (0, 0, 100, 100)"},
      {"tile", StretchMode::TILE, "texture <40x20> (0, 0, 100, 100) tile"},
      {"keep", StretchMode::KEEP, "texture <40x20> (0, 0, 40, 20)"},
      {"keep centred", StretchMode::KEEP_CENTERED, "texture <40x20> (30, 40, 40, 20)"},
      {"keep aspect", StretchMode::KEEP_ASPECT, "texture <40x20> (0, 0, 100, 50)"},
      {"keep aspect centred", StretchMode::KEEP_ASPECT_CENTERED, "texture <40x20> (0, 25, 100, 50)"},
      {"keep aspect covered", StretchMode::KEEP_ASPECT_COVERED,
       "texture <40x20> (0, 0, 100, 100) src=(10, 0, 20, 20)"},
  };
  auto* rect = root()->make_child<TextureRect>();
  rect->set_texture(picture.get());
  rect->set_expand_mode(ExpandMode::IGNORE_SIZE);
  rect->set_size({100, 100});
  step();
  for (const StretchCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    rect->set_stretch_mode(tc.mode);
    // A fresh canvas for each mode, so commands of the previous one do not add to the count.
    RecordingCanvas canvas;
    viewport.draw(canvas);
    ASSERT_EQ(canvas.commands().size(), 3u) << canvas.dump();
    EXPECT_EQ(canvas.commands()[1], tc.expected);
  }
  rect->set_expand_mode(ExpandMode::KEEP_SIZE);
  rect->set_region({0, 0, 10, 10});
  // With KEEP_SIZE the minimum size follows the chosen region of 10 by 10, not the full 40 by 20
  // texture.
  EXPECT_EQ(rect->get_combined_minimum_size(), Vector2(10, 10));
  // Freed within the test, while the texture still exists: picture is destroyed when the body
  // ends, before the fixture's tree is taken down.
  rect->queue_free();
  step();
}

}  // namespace
