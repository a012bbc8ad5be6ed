#pragma once
// PanelContainer: draws its "panel" style box and fits every child inside the box's content
// margins; its minimum size is the largest child's plus those margins. It stops the pointer.
#include <string>

#include "engine/container.hpp"

namespace eng {

class PanelContainer : public Container {
 public:
  explicit PanelContainer(std::string name = "PanelContainer");

  std::string_view theme_type() const override { return "PanelContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;
  void _draw(Canvas& canvas) override;
};

}  // namespace eng
