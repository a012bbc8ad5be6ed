/*
 * Checks what text controls show and how they count it, with one test for translation and one for
 * labels. The first puts three controls with the same text in the tree and switches the locale,
 * stepping a frame each time before it reads texts and sizes. The second works on a single label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/translation_server.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

class UiControlsTest : public TestGame {};

using Texts = std::vector<std::string>;

TEST_F(UiControlsTest, TextControlsTranslateAndLayOutAgainOnLocaleChange) {
  // Loaded before any text is set; until the locale becomes en the controls show the msgid.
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
  const float narrow = label->size().x;
  EXPECT_EQ(screen_texts(), (Texts{"Mulai", "Mulai", "Mulai"}));

  TranslationServer::set_locale("en");
  step();
  EXPECT_EQ(screen_texts(), (Texts{"Start the game", "Mulai", "Start the game"}));
  EXPECT_GT(label->size().x, narrow);
  // text() keeps the untranslated source, which is what lets the label return to its first text
  // and width later.
  EXPECT_EQ(label->text(), "Mulai");
  EXPECT_TRUE(tap_control_with_text("Start the game"));

  TranslationServer::set_locale("id");
  step();
  EXPECT_EQ(label->displayed_text(), "Mulai");
  EXPECT_EQ(label->size().x, narrow);
}

TEST_F(UiControlsTest, LabelRevealsCharactersAndCountsCodePoints) {
  auto* label = root()->make_child<Label>();
  label->set_text("Halo, こんにちは");
  step();
  // Five characters of Halo with its comma, one space and five kana, though the kana take several
  // bytes each.
  EXPECT_EQ(label->get_total_character_count(), 11);
  label->set_visible_ratio(0.5f);
  // Half of 11 is 5.5, cut down to 5.
  EXPECT_EQ(label->visible_characters(), 5);
  label->set_visible_ratio(1.0f);
  // A full ratio is stored as -1, for no limit, and not as 11.
  EXPECT_EQ(label->visible_characters(), -1);
  // Multi-line text counts the characters of its lines, not the breaks.
  label->set_text("ab\ncd");
  EXPECT_EQ(label->get_total_character_count(), 4);
  EXPECT_EQ(label->get_line_count(), 2);
}

}  // namespace
