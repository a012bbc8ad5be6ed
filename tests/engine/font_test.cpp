#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lru_cache.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"

using namespace eng;

namespace {

Font& sans() {
  Font* f = Font::get_default();
  EXPECT_TRUE(f) << "DejaVu Sans is not installed";
  return *f;
}

std::vector<std::string> run_texts(const TextLine& line) {
  std::vector<std::string> out;
  for (const TextRun& r : line.runs) out.push_back(r.text);
  return out;
}

}  // namespace

TEST(Font, FallbackPicksTheFaceThatHasTheGlyph) {
  struct Case {
    char32_t code_point;
    std::string face;
  };
  const std::vector<Case> cases{
      {U'A', "DejaVuSans"},
      {U'★', "DejaVuSans"},
      {U'✓', "DejaVuSans"},
      {U'ب', "NotoNaskhArabic-Regular"},  // DejaVu has basic Arabic forms; Naskh shapes it
      {U'あ', "VL-Gothic-Regular"},
      {U'漢', "VL-Gothic-Regular"},
      {U'\U0001F96D', "placeholder"},  // no face has a mango
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Font::face_name(sans().face_for(c.code_point)), c.face) << uint32_t(c.code_point);
  }
}

TEST(Font, LinesSplitIntoRunsByFaceAndDirection) {
  const TextLine& line = sans().layout_line("Harga بسم الله ok あ", 16);
  ASSERT_EQ(run_texts(line), (std::vector<std::string>{"Harga ", "بسم الله", " ok ", "あ"}));
  EXPECT_FALSE(line.runs[0].rtl);
  EXPECT_TRUE(line.runs[1].rtl);  // one run, so HarfBuzz orders the words right to left
  float x = 0.0f;
  for (const TextRun& r : line.runs) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_GT(r.width, 0.0f);
    x += r.width;
  }
  EXPECT_FLOAT_EQ(line.width, x);

  // Control characters, broken UTF-8 and joiners no face has are dropped, not drawn.
  EXPECT_EQ(run_texts(sans().layout_line("a\x01\tb\xff", 16)),
            (std::vector<std::string>{"a b\xEF\xBF\xBD"}));
  const TextLine& boxes = sans().layout_line("x\U0001F96D\U0001F96D", 16);
  ASSERT_EQ(boxes.runs.size(), 2u);
  EXPECT_EQ(boxes.runs[1].face, TextRun::PLACEHOLDER);
  EXPECT_EQ(boxes.runs[1].code_points, 2);
  EXPECT_TRUE(sans().layout_line("", 16).runs.empty());
}

TEST(Font, LoadsByNameOrPathAndMeasures) {
  EXPECT_EQ(Font::get("DejaVu Sans"), &sans());
  EXPECT_EQ(sans().bold()->name(), "DejaVuSans-Bold");
  EXPECT_EQ(Font::get("monospace")->name(), "DejaVuSansMono");
  EXPECT_EQ(Font::get("/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf")->name(), "VL-Gothic-Regular");
  EXPECT_EQ(Font::get("No Such Family"), nullptr);
  EXPECT_EQ(Font::get("assets/fonts/none.ttf"), nullptr);

  Vector2 one = sans().get_string_size("Halo", 20), two = sans().get_string_size("Halo Halo", 20);
  EXPECT_GT(two.x, 2 * one.x);
  EXPECT_FLOAT_EQ(one.y, sans().get_height(20));
  EXPECT_GT(sans().get_string_size("Halo", 40).x, 1.8f * one.x);
  EXPECT_GT(sans().get_ascent(20), sans().get_descent(20));
  EXPECT_LE(sans().get_ascent(20) + sans().get_descent(20), sans().get_height(20) + 1);
}

TEST(Font, WrapsAtSpacesAndBreaksLongWords) {
  Font& mono = *Font::get("DejaVu Sans Mono");
  const float ch = mono.get_string_size("x", 10).x;  // every glyph this wide
  struct Case {
    std::string text;
    float chars;  // line width in glyphs; 0: no wrapping
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"aaa bbb ccc", 7.5f, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 20, {"aaa bbb ccc"}},
      {"aaaaaaaaaaaa", 5.5f, {"aaaaa", "aaaaa", "aa"}},
      {"ab cdefghij", 4.5f, {"ab", "cdef", "ghij"}},
      {"a\n\nb c", 20, {"a", "", "b c"}},
      {"", 20, {""}},
      {"panjang sekali", 0, {"panjang sekali"}},
      {"dua\ntiga", 0, {"dua", "tiga"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mono.wrap_lines(c.text, c.chars * ch, 10), c.lines) << c.text;
  }
  // Kana carries no spaces: it breaks between code points.
  const float kana = sans().get_string_size("あ", 16).x;
  EXPECT_EQ(sans().wrap_lines("あいうえお", kana * 2.5f, 16),
            (std::vector<std::string>{"あい", "うえ", "お"}));
  EXPECT_EQ(mono.get_multiline_string_size("aaa bbb ccc", 7.5f * ch, 10),
            Vector2(7 * ch, 2 * mono.get_height(10)));
}

TEST(Font, RepeatedLabelsRenderOnlyOnce) {
  auto renderer = SdlRenderer::create_software(320, 200);
  ASSERT_TRUE(renderer);
  SdlCanvas canvas(*renderer);
  auto frame = [&](Color color) {
    for (int i = 0; i < 50; ++i) {
      canvas.draw_string(nullptr, {4, 20.0f + float(i % 10) * 18}, "Label " + std::to_string(i),
                         HAlign::LEFT, -1, 14, color);
    }
  };
  SdlTextCache& cache = renderer->text_cache();
  frame(Color(1, 1, 1));
  const size_t rendered = cache.misses();
  EXPECT_EQ(rendered, 50u);
  frame(Color(1, 1, 1));
  frame(Color(1, 0, 0));  // another colour tints the same white runs
  EXPECT_EQ(cache.misses(), rendered);
  EXPECT_GE(cache.hits(), 100u);
  // Scaled text is rasterised at its screen size: a new entry, sharp rather than stretched.
  canvas.push_transform(Transform2D::scaling({2, 2}));
  canvas.draw_string(nullptr, {4, 20}, "Label 0", HAlign::LEFT, -1, 14);
  canvas.pop_transform();
  EXPECT_EQ(cache.misses(), rendered + 1);

  std::optional<Image> shot = renderer->read_output();
  bool lit = false;
  for (int x = 4; x < 60 && !lit; ++x) lit = shot->get_pixel(x, 15).r > 0.5f;
  EXPECT_TRUE(lit) << "the first label left no pixels";
}

TEST(Font, OutlineSurroundsTheTextItOutlines) {
  auto renderer = SdlRenderer::create_software(80, 80);
  SdlCanvas canvas(*renderer);
  canvas.clear(Color(0, 0, 0));
  canvas.draw_string_outline(nullptr, {30, 60}, "I", HAlign::LEFT, -1, 48, 8, Color(1, 0, 0));
  canvas.draw_string(nullptr, {30, 60}, "I", HAlign::LEFT, -1, 48, Color(1, 1, 1));
  std::optional<Image> shot = renderer->read_output();
  const int row = 45;
  int left = -1, right = -1;
  for (int x = 0; x < 80; ++x) {
    if (shot->get_pixel(x, row).b > 0.9f) {
      if (left < 0) left = x;
      right = x;
    }
  }
  ASSERT_GE(left, 0) << "no text drawn";
  // Four pixels of outline on each side of the stem.
  EXPECT_GT(shot->get_pixel(left - 2, row).r, 0.9f);
  EXPECT_GT(shot->get_pixel(right + 2, row).r, 0.9f);
  EXPECT_LT(shot->get_pixel(left - 2, row).g, 0.1f);
  EXPECT_LT(shot->get_pixel(left - 7, row).r, 0.1f);
}

TEST(Font, MultilineStringsStepByLineHeightAndAlign) {
  Font& mono = *Font::get("DejaVu Sans Mono");
  const float ch = mono.get_string_size("x", 10).x, h = mono.get_height(10);
  RecordingCanvas rec;
  rec.draw_multiline_string(&mono, {100, 50}, "aaa bbb ccc dd ee", HAlign::RIGHT, 7.5f * ch, 10, 2);
  RecordingCanvas want;  // the third line is past max_lines
  want.draw_string(&mono, {100 + 0.5f * ch, 50}, "aaa bbb", HAlign::LEFT, -1, 10);
  want.draw_string(&mono, {100 + 1.5f * ch, 50 + h}, "ccc dd", HAlign::LEFT, -1, 10);
  EXPECT_EQ(rec.commands(), want.commands());
}

TEST(LruCache, EvictsTheLeastRecentlyUsed) {
  LruCache<int, std::string> cache(2);
  cache.put(1, "a");
  cache.put(2, "b");
  ASSERT_TRUE(cache.find(1));  // 1 is now newer than 2
  cache.put(3, "c");
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_FALSE(cache.find(2));
  EXPECT_EQ(*cache.find(1), "a");
  EXPECT_EQ(*cache.find(3), "c");
  cache.put(3, "d");
  EXPECT_EQ(*cache.find(3), "d");
  EXPECT_EQ(cache.size(), 2u);
}

// Pictures cost their bytes: a big one pushes out as many old ones as it needs, a replaced
// entry gives its cost back, and one bigger than the whole budget is still kept alone.
TEST(LruCache, BoundsTheSumOfCosts) {
  LruCache<int, std::string> cache(10);
  cache.put(1, "a", 4);
  cache.put(2, "b", 4);
  cache.put(2, "b2", 1);  // 5 in use
  cache.put(3, "c", 5);
  EXPECT_EQ(cache.size(), 3u);
  cache.put(4, "d", 5);  // 1 and 2 go, oldest first
  EXPECT_FALSE(cache.find(1));
  EXPECT_FALSE(cache.find(2));
  EXPECT_TRUE(cache.find(3));
  cache.put(5, "e", 50);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.find(5), "e");
}
