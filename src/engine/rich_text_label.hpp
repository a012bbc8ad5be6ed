#pragma once
// RichTextLabel: text with inline bracket tags (see bbcode.hpp): bold, italic, underline,
// colour, background colour and line alignment, wrapped at word boundaries. The whole source
// text passes through TranslationServer::tr first (tags included, so translators keep them).
// [i] uses the DejaVu Sans Oblique face when it is installed (else the normal face) unless the
// theme gives an "italics_font"; [b] uses the bold face of the normal font unless the theme
// gives a "bold_font". visible_characters counts the characters shown, never the tags. With
// fit_content the minimum height is the height of the laid-out text; without it the text is
// clipped to the rect (there is no scrolling). It lets the pointer pass to its parents.
// Theme: normal_font, bold_font, italics_font, normal_font_size, bold_font_size,
// italics_font_size, default_color, font_outline_color, outline_size, line_separation, style
// box "normal".
#include <string>
#include <vector>

#include "engine/bbcode.hpp"
#include "engine/control.hpp"
#include "engine/label.hpp"

namespace eng {

class RichTextLabel : public Control {
 public:
  explicit RichTextLabel(std::string name = "RichTextLabel");

  const std::string& text() const { return _text; }
  void set_text(std::string text);
  // Off: the text is shown as written, brackets and all.
  bool is_bbcode_enabled() const { return _bbcode; }
  void set_bbcode_enabled(bool on);
  // The text as shown, translated and without tags.
  std::string get_parsed_text() const;

  AutowrapMode autowrap_mode() const { return _autowrap; }
  void set_autowrap_mode(AutowrapMode mode);
  bool is_fit_content() const { return _fit_content; }
  void set_fit_content(bool fit);

  int visible_characters() const { return _visible_chars; }
  void set_visible_characters(int count) { _visible_chars = count; }
  float visible_ratio() const;
  void set_visible_ratio(float ratio);
  int get_total_character_count() const;

  // At the current width.
  float get_content_height() const;
  int get_line_count() const { return int(_layout().lines.size()); }

  std::string_view theme_type() const override { return "RichTextLabel"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  bool _min_size_depends_on_width() const override {
    return _fit_content && _autowrap != AutowrapMode::OFF;
  }
  void _on_locale_changed() override;
  void _theme_changed() override { _valid = false; }

 private:
  struct Piece {
    std::string text;
    size_t span = 0;
    float x = 0, width = 0;
    int code_points = 0;
    bool drawn = true;  // false for a space dropped at a line break (still counted)
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0, ascent = 0;
    HAlign align = HAlign::LEFT;
  };
  struct Layout {
    std::vector<RichTextSpan> spans;
    std::vector<Line> lines;
    float width = 0, height = 0;
    int characters = 0;
  };
  struct Face {
    Font* font = nullptr;
    int size = 0;
  };

  const Layout& _layout() const;
  void _build(Layout& out, float width) const;
  Face _face(const RichTextStyle& style) const;
  float _wrap_width() const;
  void _changed();

  std::string _text;
  bool _bbcode = true;
  AutowrapMode _autowrap = AutowrapMode::WORD;
  bool _fit_content = false;
  int _visible_chars = -1;

  mutable Layout _cache;
  mutable float _cache_width = -1.0f;
  mutable bool _valid = false;
};

}  // namespace eng
