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

  // On for a panel's dim inside a panel animated as a picture: the picture then covers only the
  // rest of the panel, and the dim around it is filled with the fade as it is drawn, instead of
  // a screenful painted, read back and mixed. The dim must be the first thing drawn below the
  // animated item (the controls between draw nothing themselves).
  bool is_picture_backdrop() const { return _picture_backdrop; }
  void set_picture_backdrop(bool on) { _picture_backdrop = on; }

  std::string_view theme_type() const override { return "ColorRect"; }

 protected:
  void _draw(Canvas& canvas) override { canvas.draw_rect({{}, size()}, _color); }

 private:
  Color _color{1, 1, 1, 1};
  bool _picture_backdrop = false;
};

}  // namespace eng
