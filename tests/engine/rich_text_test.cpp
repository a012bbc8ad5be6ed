/*
 * Checks rich text from parsing to drawing. One table feeds tagged source to parse_bbcode and
 * compares the styled spans; the other tests put a RichTextLabel into a running game tree, step
 * it, and read back what a recording canvas was told to draw. That covers visible character
 * counts, wrapping, decoration order and translation. Labels are stepped before the first
 * measurement or drawing, and again after a change of locale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bbcode.hpp"
#include "engine/box_container.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

RichTextStyle bold() { return {.bold = true}; }

// One row of the parser table. A span is a text with its style, and {} stands for the default
// style, so neighbouring texts of equal style are expected as a single span.
struct TagCase {
  const char* name;
  const char* source;
  std::vector<RichTextSpan> expected;
};

TEST(RichTextTags, ParseTable) {
  const Color yellow = Color::html("#ffe27a");
  // The escapes [lb] and [rb] give literal brackets that are not parsed again: "[lb]b[rb] "
  // becomes the plain text "[b] ". The empty [b][/b] after it adds no span.
  const std::vector<TagCase> cases = {
      {"plain text", "biasa saja", {{"biasa saja", {}}}},
      {"bold in the middle", "a [b]tebal[/b] c", {{"a ", {}}, {"tebal", bold()}, {" c", {}}}},
      {"nested colour and underline", "[color=#ffe27a][u]casual dan santai[/u][/color].",
       {{"casual dan santai", {.underline = true, .color = yellow}}, {".", {}}}},
      {"named colour", "[color=red]merah[/color]", {{"merah", {.color = Color{1, 0, 0}}}}},
      {"background colour", "[bgcolor=5a4a10]x[/bgcolor]",
       {{"x", {.bgcolor = Color::html("#5a4a10")}}}},
      {"italic", "[i]miring[/i]", {{"miring", {.italic = true}}}},
      {"alignment", "[center]Judul[/center]\nisi",
       {{"Judul", {.align = HAlign::CENTER}}, {"\nisi", {}}}},
      {"unknown tags stay as text", "[ INFORMASI ] [wave]x[/wave]",
       {{"[ INFORMASI ] [wave]x[/wave]", {}}}},
      {"a colour that does not parse stays as text", "[color=kayu]x[/color]",
       {{"[color=kayu]x[/color]", {}}}},
      {"a close with nothing open stays as text", "x[/b]", {{"x[/b]", {}}}},
      {"unclosed lasts to the end", "[b]tebal", {{"tebal", bold()}}},
      {"closing the outer tag closes the inner", "[b][i]x[/b]y",
       {{"x", {.bold = true, .italic = true}}, {"y", {}}}},
      {"bracket escapes", "[lb]b[rb] [b][/b]", {{"[b] ", {}}}},
      {"unterminated bracket", "a [b", {{"a [b", {}}}},
  };
  for (const TagCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    EXPECT_EQ(parse_bbcode(tc.source), tc.expected);
  }
}

class RichTextTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The viewport is built on the tree, so the base set-up has to come first and TearDown
    // releases it before the base takes the game down.
    viewport = std::make_unique<Viewport>(tree());
  }
  void TearDown() override {
    viewport.reset();
    TestGame::TearDown();
  }
  // The returned pointer is not owning; the label belongs to the root node.
  RichTextLabel* label(const std::string& text, Vector2 size = {400, 100}) {
    auto* l = root()->make_child<RichTextLabel>();
    l->set_text(text);
    l->set_size(size);
    return l;
  }
  // The strings drawn, in order.
  std::vector<std::string> drawn_strings() {
    RecordingCanvas canvas;
    viewport->draw(canvas);
    std::vector<std::string> out;
    for (const std::string& c : canvas.commands()) {
      // The prefix 'string "' is 8 characters long, so the text starts at index 8 and runs to the
      // next quote. Test texts must therefore hold no double quote themselves.
      if (c.rfind("string \"", 0) == 0) out.push_back(c.substr(8, c.find('"', 8) - 8));
    }
    return out;
  }

  std::unique_ptr<Viewport> viewport;
};

using Strings = std::vector<std::string>;

TEST_F(RichTextTest, VisibleCharactersCountTextNotTags) {
  RichTextLabel* l = label("[b]Halo[/b] dunia");
  step();
  EXPECT_EQ(l->get_parsed_text(), "Halo dunia");
  // "Halo" is 4, the space 1 and "dunia" 5; the seven characters of the tags add nothing.
  EXPECT_EQ(l->get_total_character_count(), 10);
  l->set_visible_characters(0);
  EXPECT_EQ(drawn_strings(), Strings{});
  l->set_visible_characters(4);
  EXPECT_EQ(drawn_strings(), Strings{"Halo"});
  // Seven characters are "Halo", the space and two letters of "dunia", so the cut falls inside a
  // word.
  l->set_visible_characters(7);
  EXPECT_EQ(drawn_strings(), (Strings{"Halo", " ", "du"}));
  l->set_visible_ratio(1.0f);
  EXPECT_EQ(drawn_strings(), (Strings{"Halo", " ", "dunia"}));
}

TEST_F(RichTextTest, WrapsAtWordsAcrossStylesAndFitsItsHeight) {
  auto* column = root()->make_child<VBoxContainer>();
  // The width of 160 forces the text to wrap, and the height of 10 is too small for it, so the
  // label has to get its height from its content.
  column->set_size({160, 10});
  auto* l = column->make_child<RichTextLabel>();
  l->set_fit_content(true);
  l->set_text("Ini [b]masih versi awal[/b], [u]kontennya[/u] belum banyak.");
  step();
  ASSERT_GT(l->get_line_count(), 2);
  EXPECT_EQ(l->size().x, 160);
  EXPECT_EQ(l->size().y, std::ceil(l->get_content_height()));
  // Every character is still counted once, the spaces at the breaks included.
  EXPECT_EQ(l->get_total_character_count(), 45);
  Strings words = drawn_strings();
  EXPECT_EQ(words.front(), "Ini");
  EXPECT_EQ(words.back(), "banyak.");
}

TEST_F(RichTextTest, BackgroundAndUnderlineAreDrawnAroundTheText) {
  RichTextLabel* l = label("[bgcolor=#5a4a10][u]x[/u][/bgcolor]");
  step();
  RecordingCanvas canvas;
  viewport->draw(canvas);
  // The order matters: the background rectangle comes first so that it lies under the glyph, and
  // the underline follows the string. The baseline is at y 15 and the underline at 17, within the
  // 19 high background.
  EXPECT_EQ(canvas.dump(),
            "push_transform origin=(0, 0)\n"
            "push_clip (0, 0, 400, 100)\n"
            "rect (0, 0, 9, 19) #5a4a10ff\n"
            "string \"x\" DejaVuSans 16 at (0, 15) #ffffffff width=9\n"
            "line (0, 17) (9, 17) #ffffffff width=1\n"
            "pop_clip\n"
            "pop_transform\n");
  // With tags switched off the source is drawn literally, as one unstyled string.
  l->set_bbcode_enabled(false);
  EXPECT_EQ(drawn_strings(), Strings{"[bgcolor=#5a4a10][u]x[/u][/bgcolor]"});
}

TEST_F(RichTextTest, TheWholeTextIsTranslatedWithItsTags) {
  // The msgid holds the tags as well, so the lookup has to use the raw source and parse the
  // translation afterwards. The bold part moves to another word, which translating span by span
  // could not do.
  ASSERT_TRUE(TranslationServer::load_catalog_text(
      "en", "msgid \"Game [b]santai[/b]\"\nmsgstr \"A [b]relaxed[/b] game\"\n"));
  RichTextLabel* l = label("Game [b]santai[/b]");
  step();
  TranslationServer::set_locale("en");
  step();
  EXPECT_EQ(l->get_parsed_text(), "A relaxed game");
  EXPECT_EQ(screen_texts(), Strings{"A relaxed game"});
}

}  // namespace
