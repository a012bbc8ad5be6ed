#pragma once
// CenterContainer: every child at its minimum size, centred in the rect.
#include <string>

#include "engine/container.hpp"

namespace eng {

class CenterContainer : public Container {
 public:
  explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}

  std::string_view theme_type() const override { return "CenterContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;
};

}  // namespace eng
