#pragma once
// ProgressBar: a Range drawn as its "background" style box with the "fill" box over the share
// of the width the value reaches, optionally with the percentage in the middle (off by
// default). It does not snap (step 0). Theme: background, fill, font, font_size, font_color.
#include <string>

#include "engine/range.hpp"

namespace eng {

class ProgressBar : public Range {
 public:
  explicit ProgressBar(std::string name = "ProgressBar");

  bool is_percentage_shown() const { return _show_percentage; }
  void set_show_percentage(bool show);

  std::string_view theme_type() const override { return "ProgressBar"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

 private:
  bool _show_percentage = false;
};

}  // namespace eng
