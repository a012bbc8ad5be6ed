#pragma once
// BoxContainer: children in a row (HBoxContainer) or a column (VBoxContainer), "separation"
// apart. Along the axis each child gets its minimum size; children that EXPAND share what is
// left by their stretch ratios (one too small for its share drops out and keeps its minimum).
// Without expanding children the row sits at the begin, centre or end. Across the axis each
// child follows its own size flags.
#include <string>

#include "engine/container.hpp"

namespace eng {

enum class BoxAlignment { BEGIN, CENTER, END };

class BoxContainer : public Container {
 public:
  BoxContainer(bool vertical, std::string name);

  bool is_vertical() const { return _vertical; }
  BoxAlignment alignment() const { return _alignment; }
  void set_alignment(BoxAlignment alignment);

  std::string_view theme_type() const override { return "BoxContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;

 private:
  bool _vertical;
  BoxAlignment _alignment = BoxAlignment::BEGIN;
};

class VBoxContainer : public BoxContainer {
 public:
  explicit VBoxContainer(std::string name = "VBoxContainer") : BoxContainer(true, std::move(name)) {}
  std::string_view theme_type() const override { return "VBoxContainer"; }
};

class HBoxContainer : public BoxContainer {
 public:
  explicit HBoxContainer(std::string name = "HBoxContainer") : BoxContainer(false, std::move(name)) {}
  std::string_view theme_type() const override { return "HBoxContainer"; }
};

}  // namespace eng
