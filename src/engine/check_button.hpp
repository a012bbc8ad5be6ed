#pragma once
// CheckButton: a toggle button drawn as its text with a sliding switch at the right end.
// Theme (besides Button's): colours toggle_on_color, toggle_off_color, toggle_disabled_color,
// knob_color; constants switch_width, switch_height, h_separation (text to switch).
#include <string>

#include "engine/button.hpp"

namespace eng {

class CheckButton : public Button {
 public:
  explicit CheckButton(std::string name = "CheckButton");

  std::string_view theme_type() const override { return "CheckButton"; }

 protected:
  Vector2 _extra_size() const override;
  void _draw_extra(Canvas& canvas, const Rect2& room) override;
};

}  // namespace eng
