#pragma once
// GridContainer: children in rows of `columns` cells, filled left to right. A column is as wide
// as its widest child and a row as tall as its tallest; columns (rows) holding a child that
// EXPANDs horizontally (vertically) share the space left over equally. Cells are
// "h_separation" and "v_separation" apart; each child follows its size flags in its cell.
#include <string>
#include <vector>

#include "engine/container.hpp"

namespace eng {

class GridContainer : public Container {
 public:
  explicit GridContainer(std::string name = "GridContainer") : Container(std::move(name)) {}

  int columns() const { return _columns; }
  // At least 1.
  void set_columns(int columns);

  std::string_view theme_type() const override { return "GridContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;

 private:
  struct Tracks {
    std::vector<float> col_min, row_min;
    std::vector<bool> col_expand, row_expand;
  };
  Tracks _tracks(const std::vector<Control*>& kids) const;

  int _columns = 1;
};

}  // namespace eng
