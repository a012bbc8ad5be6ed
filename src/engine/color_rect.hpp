#pragma once
// ColorRect: a rect filled with one colour (dims, flashes, swatches). It stops the pointer.
#include <string>

#include "engine/control.hpp"

namespace eng {

class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = "ColorRect") : Control(std::move(name)) {}

  Color color() const { return _color; }
  void set_color(Color color) { _color = color; }

  std::string_view theme_type() const override { return "ColorRect"; }

 protected:
  void _draw(Canvas& canvas) override { canvas.draw_rect({{}, size()}, _color); }

 private:
  Color _color{1, 1, 1, 1};
};

}  // namespace eng
