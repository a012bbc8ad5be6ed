#pragma once
// CheckBox: a toggle button drawn as a box (ticked when on) before its text.
// Theme (besides Button's): colours toggle_on_color, toggle_off_color, toggle_disabled_color,
// knob_color (the tick); constants check_size, h_separation (box to text).
#include <string>

#include "engine/button.hpp"

namespace eng {

class CheckBox : public Button {
 public:
  explicit CheckBox(std::string name = "CheckBox");

  std::string_view theme_type() const override { return "CheckBox"; }

 protected:
  Vector2 _extra_size() const override;
  bool _extra_on_left() const override { return true; }
  void _draw_extra(Canvas& canvas, const Rect2& room) override;
};

}  // namespace eng
