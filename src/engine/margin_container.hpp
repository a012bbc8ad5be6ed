#pragma once
// MarginContainer: every child fills the rect less the "margin_left", "margin_top",
// "margin_right" and "margin_bottom" constants (theme or overrides).
#include <string>

#include "engine/container.hpp"

namespace eng {

class MarginContainer : public Container {
 public:
  explicit MarginContainer(std::string name = "MarginContainer") : Container(std::move(name)) {}

  std::string_view theme_type() const override { return "MarginContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;

 private:
  // Left, top, right, bottom.
  Rect2 _inner() const;
};

}  // namespace eng
