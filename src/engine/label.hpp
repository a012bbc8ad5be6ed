#pragma once
// Label: text in one font and colour, on one line or wrapped at word boundaries, aligned
// horizontally and vertically in its rect, with an optional outline. The text passes through
// TranslationServer::tr when it is laid out (set_auto_translate(false) for names and data),
// and the label lays out again when the locale changes. visible_characters reveals a prefix
// (dialogue typing). Theme: font, font_size, font_color, font_outline_color, outline_size,
// line_spacing, style box "normal".
#include <string>
#include <vector>

#include "engine/control.hpp"

namespace eng {

enum class AutowrapMode { OFF, WORD };

class Label : public Control {
 public:
  explicit Label(std::string name = "Label");

  const std::string& text() const { return _text; }
  void set_text(std::string text);
  // What is shown: the text translated when auto-translate is on.
  const std::string& displayed_text() const;

  AutowrapMode autowrap_mode() const { return _autowrap; }
  void set_autowrap_mode(AutowrapMode mode);
  HAlign horizontal_alignment() const { return _halign; }
  void set_horizontal_alignment(HAlign align) { _halign = align; }
  VAlign vertical_alignment() const { return _valign; }
  void set_vertical_alignment(VAlign align) { _valign = align; }
  // Clip the text to the rect and ask for no width.
  bool is_clipping_text() const { return _clip_text; }
  void set_clip_text(bool clip);

  // Characters shown from the start; -1 shows all. Counted in code points of the lines drawn.
  int visible_characters() const { return _visible_chars; }
  void set_visible_characters(int count) { _visible_chars = count; }
  // The same as a share of all characters (0–1).
  float visible_ratio() const;
  void set_visible_ratio(float ratio);
  int get_total_character_count() const;

  // Lines at the current width.
  int get_line_count() const { return int(_lines().size()); }
  float get_line_height() const;

  std::string_view theme_type() const override { return "Label"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  bool _min_size_depends_on_width() const override { return _autowrap != AutowrapMode::OFF; }
  void _on_locale_changed() override;
  void _theme_changed() override { _lines_valid = false; }

 private:
  // The lines of the displayed text at the current width (cached).
  const std::vector<std::string>& _lines() const;
  float _wrap_width() const;
  void _text_changed();

  std::string _text;
  AutowrapMode _autowrap = AutowrapMode::OFF;
  HAlign _halign = HAlign::LEFT;
  VAlign _valign = VAlign::TOP;
  bool _clip_text = false;
  int _visible_chars = -1;

  mutable std::string _shown;
  mutable bool _shown_valid = false;
  mutable std::vector<std::string> _line_cache;
  mutable float _lines_width = -1.0f;
  mutable int _lines_size = 0;
  mutable bool _lines_valid = false;
};

}  // namespace eng
