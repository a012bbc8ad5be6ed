#pragma once
// The walkable cells of a map: width × height cells of cell_size px in the map's local frame,
// cell (0, 0) at the local origin. The map node keeps origin and scale equal to its global
// position and scale, so that figures can test global points. Paths are A* over the eight
// neighbours of a cell; a diagonal step never cuts the corner of a blocked cell.
// Path finding reuses scratch buffers held by the grid, so one grid serves one thread.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/vector2.hpp"

namespace eng {

class WalkableGrid {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Cell&) const = default;
  };

  // How far a blocked start or goal of a path may be moved to a walkable cell.
  static constexpr int SNAP_RADIUS_CELLS = 3;
  static constexpr int UNLIMITED = std::numeric_limits<int>::max();

  WalkableGrid() = default;
  // Every cell starts blocked; a cell size that is not positive becomes 1.
  WalkableGrid(int width, int height, Vector2 cell_size);

  int width() const { return _width; }
  int height() const { return _height; }
  Cell grid_size() const { return {_width, _height}; }
  Vector2 cell_size() const { return _cell_size; }
  bool empty() const { return _cells.empty(); }

  Vector2 origin() const { return _origin; }
  void set_origin(Vector2 origin) { _origin = origin; }
  Vector2 scale() const { return _scale; }
  void set_scale(Vector2 scale) { _scale = scale; }

  // Cells outside the grid are blocked.
  bool is_walkable_cell(int x, int y) const;
  bool is_walkable_cell(Cell c) const { return is_walkable_cell(c.x, c.y); }
  bool is_walkable_local(Vector2 local) const { return is_walkable_cell(local_to_cell(local)); }
  bool is_walkable_global(Vector2 global) const { return is_walkable_local(global_to_local(global)); }
  // Ignored outside the grid.
  void set_cell(int x, int y, bool walkable);

  // The cell holding a point; it may lie outside the grid (non-finite points do).
  Cell local_to_cell(Vector2 local) const;
  Vector2 cell_to_local(Cell c) const;  // the cell's centre
  Vector2 local_to_global(Vector2 local) const;
  Vector2 global_to_local(Vector2 global) const;
  Cell global_to_cell(Vector2 global) const { return local_to_cell(global_to_local(global)); }
  Vector2 cell_to_global(Cell c) const { return local_to_global(cell_to_local(c)); }

  // The walkable cell whose centre is nearest to the point (plain distance), searched ring by
  // ring up to max_radius_cells from the point's cell; on equal distances the upper row, then
  // the left column wins.
  std::optional<Cell> nearest_walkable_cell(Vector2 local, int max_radius_cells = UNLIMITED) const;
  // The point itself when it is walkable, else the centre of nearest_walkable_cell.
  std::optional<Vector2> nearest_walkable(Vector2 local, int max_radius_cells = UNLIMITED) const;

  // Cell centres from the start's cell to the goal's, in local coordinates, keeping only the
  // points where the direction changes. A blocked start or goal snaps to a walkable cell within
  // SNAP_RADIUS_CELLS; empty when there is none or the goal cannot be reached.
  std::vector<Vector2> get_path(Vector2 from_local, Vector2 to_local) const;

 private:
  struct HeapEntry {
    float f;
    int32_t cell;
  };
  // Per-search state; a copied grid starts with fresh buffers.
  struct Scratch {
    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
    struct Node {
      float g;
      int32_t parent;
      uint32_t seen;    // == generation: g and parent belong to this search
      uint32_t closed;  // == generation: expanded in this search
    };
    std::vector<Node> nodes;  // one per cell, together for locality
    std::vector<HeapEntry> heap;
    std::vector<int32_t> cells;
    uint32_t generation = 0;
  };

  std::optional<Cell> _snap(Vector2 local) const;
  bool _search(int32_t start, int32_t goal) const;

  int _width = 0;
  int _height = 0;
  Vector2 _cell_size{1.0f, 1.0f};
  Vector2 _origin;
  Vector2 _scale{1.0f, 1.0f};
  std::vector<uint8_t> _cells;  // row-major, 1 = walkable
  mutable Scratch _scratch;
};

}  // namespace eng
