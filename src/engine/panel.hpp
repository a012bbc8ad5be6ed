#pragma once
// Panel: a plain control that draws its "panel" style box over its rect; it stops the pointer.
// Children are placed by their anchors (use PanelContainer to fit them inside the style).
#include <string>

#include "engine/control.hpp"

namespace eng {

class Panel : public Control {
 public:
  explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

  std::string_view theme_type() const override { return "Panel"; }

 protected:
  void _draw(Canvas& canvas) override;
};

}  // namespace eng
