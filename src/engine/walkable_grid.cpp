/*
 * Keeps a grid of walkable and blocked cells and answers two questions about it: which open cell
 * lies nearest a point, and which way leads from one point to another. Points become cells through
 * local_to_cell and come back as cell centres through cell_to_local. get_path snaps both ends to
 * open cells, runs an A* search over cell indices (y * width + x), then walks the parent links
 * back from the goal and keeps the corners. The search leaves its nodes in _scratch, which the
 * next search reuses, so the links must be read before then.
 */
#include "engine/walkable_grid.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Cells are indexed with int32; far larger than any map.
constexpr int64_t MAX_CELLS = int64_t{1} << 26;
// Keeps cell coordinates of far-away points representable without overflow.
constexpr double CELL_LIMIT = double{1 << 30};

// Clamping comes before the cast because converting a double outside int's range is undefined.
// Floor, not truncation, keeps points just left of or above the grid out of it: -0.5 gives -1,
// where truncation would give cell 0.
int to_cell_coord(double v) {
  if (!(v >= -CELL_LIMIT)) return static_cast<int>(-CELL_LIMIT);  // also NaN
  if (v > CELL_LIMIT) return static_cast<int>(CELL_LIMIT);
  return static_cast<int>(std::floor(v));
}

struct Step {
  int dx, dy;
};
constexpr Step STEPS[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

WalkableGrid::WalkableGrid(int width, int height, Vector2 cell_size) {
  _cell_size = {cell_size.x > 0.0f ? cell_size.x : 1.0f, cell_size.y > 0.0f ? cell_size.y : 1.0f};
  // The product is taken in 64 bits so that large sizes cannot overflow before the test. A refused
  // size leaves _cells empty, which nearest_walkable_cell checks for.
  if (width <= 0 || height <= 0 || int64_t{width} * height > MAX_CELLS) return;
  _width = width;
  _height = height;
  _cells.assign(static_cast<size_t>(width) * height, 0);
}

bool WalkableGrid::is_walkable_cell(int x, int y) const {
  // Outside counts as blocked, so _search can probe neighbours past the edge without bounds checks
  // of its own.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return false;
  return _cells[static_cast<size_t>(y) * _width + x] != 0;
}

void WalkableGrid::set_cell(int x, int y, bool walkable) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _cells[static_cast<size_t>(y) * _width + x] = walkable ? 1 : 0;
}

WalkableGrid::Cell WalkableGrid::local_to_cell(Vector2 local) const {
  return {to_cell_coord(double{local.x} / _cell_size.x), to_cell_coord(double{local.y} / _cell_size.y)};
}

Vector2 WalkableGrid::cell_to_local(Cell c) const {
  // The half puts the point at the cell's centre: cell 2 at width 16 gives 2.5 * 16 = 40.
  return {(static_cast<float>(c.x) + 0.5f) * _cell_size.x, (static_cast<float>(c.y) + 0.5f) * _cell_size.y};
}

Vector2 WalkableGrid::local_to_global(Vector2 local) const { return _origin + local * _scale; }

// A zero scale gives non-finite points, which lie outside every grid.
Vector2 WalkableGrid::global_to_local(Vector2 global) const {
  Vector2 d = global - _origin;
  return {d.x / _scale.x, d.y / _scale.y};
}

std::optional<WalkableGrid::Cell> WalkableGrid::nearest_walkable_cell(Vector2 local, int max_radius_cells) const {
  if (_cells.empty() || max_radius_cells < 0 || !std::isfinite(local.x) || !std::isfinite(local.y)) {
    return std::nullopt;
  }
  const Cell c = local_to_cell(local);
  const int64_t cx = c.x, cy = c.y, w = _width, h = _height;
  // Rings that miss the grid entirely are skipped; the last ring reaches its far corner.
  const int64_t k_first = std::max({int64_t{0}, -cx, cx - (w - 1), -cy, cy - (h - 1)});
  // With the point outside and max_radius_cells too small to reach the grid, k_last is below
  // k_first, the loop never runs and the result is empty.
  const int64_t k_last = std::min<int64_t>(max_radius_cells, std::max({cx, w - 1 - cx, cy, h - 1 - cy}));
  const double min_cell = std::min(_cell_size.x, _cell_size.y);

  std::optional<Cell> best;
  double best_d2 = 0.0;
  auto consider = [&](int64_t x, int64_t y) {
    if (_cells[static_cast<size_t>(y * w + x)] == 0) return;
    Cell cell{static_cast<int>(x), static_cast<int>(y)};
    Vector2 centre = cell_to_local(cell);
    double dx = double{centre.x} - local.x, dy = double{centre.y} - local.y;
    double d2 = dx * dx + dy * dy;
    // Ties go to the lower row, then the lower column, so the result does not depend on the order
    // of visiting.
    if (!best || d2 < best_d2 || (d2 == best_d2 && (y < best->y || (y == best->y && x < best->x)))) {
      best = cell;
      best_d2 = d2;
    }
  };
  for (int64_t k = k_first; k <= k_last; ++k) {
    // Every centre of ring k lies at least (k - 0.5) cells from the point.
    double bound = (static_cast<double>(k) - 0.5) * min_cell;
    // The first hit need not be the nearest, as a ring's corners lie farther out than its sides.
    // With 16-unit cells and a best distance of 16, ring 1 (bound 8) is still searched and ring 2
    // (bound 24) ends the loop.
    if (best && bound > 0.0 && bound * bound > best_d2) break;
    const int64_t y0 = std::max(cy - k, int64_t{0}), y1 = std::min(cy + k, h - 1);
    const int64_t x0 = std::max(cx - k, int64_t{0}), x1 = std::min(cx + k, w - 1);
    for (int64_t y = y0; y <= y1; ++y) {
      // Compared with the unclamped ring edges: when the ring's top is cut off by the grid, row 0
      // is an inner row and only its two side cells belong to the ring.
      if (y == cy - k || y == cy + k) {
        for (int64_t x = x0; x <= x1; ++x) consider(x, y);
      } else {
        if (cx - k >= 0) consider(cx - k, y);
        if (k > 0 && cx + k < w) consider(cx + k, y);
      }
    }
  }
  return best;
}

std::optional<Vector2> WalkableGrid::nearest_walkable(Vector2 local, int max_radius_cells) const {
  // A point already on open ground comes back unchanged, not moved to its cell's centre.
  if (is_walkable_local(local)) return local;
  std::optional<Cell> cell = nearest_walkable_cell(local, max_radius_cells);
  if (!cell) return std::nullopt;
  return cell_to_local(*cell);
}

std::optional<WalkableGrid::Cell> WalkableGrid::_snap(Vector2 local) const {
  Cell c = local_to_cell(local);
  if (is_walkable_cell(c)) return c;
  return nearest_walkable_cell(local, SNAP_RADIUS_CELLS);
}

std::vector<Vector2> WalkableGrid::get_path(Vector2 from_local, Vector2 to_local) const {
  std::optional<Cell> from = _snap(from_local);
  std::optional<Cell> to = _snap(to_local);
  if (!from || !to) return {};
  const int32_t start = from->y * _width + from->x;
  const int32_t goal = to->y * _width + to->x;
  if (start == goal) return {cell_to_local(*to)};
  if (!_search(start, goal)) return {};

  std::vector<int32_t>& cells = _scratch.cells;
  cells.clear();
  for (int32_t i = goal; i != start; i = _scratch.nodes[i].parent) cells.push_back(i);
  cells.push_back(start);
  std::reverse(cells.begin(), cells.end());

  std::vector<Vector2> path;
  auto centre = [&](int32_t i) { return cell_to_local({i % _width, i / _width}); };
  path.push_back(centre(cells.front()));
  auto step = [&](int32_t a, int32_t b) { return Cell{b % _width - a % _width, b / _width - a / _width}; };
  // Cells (0,0), (1,0), (2,0), (3,1) become (0,0), (2,0), (3,1): the step changes only at (2,0).
  for (size_t i = 1; i + 1 < cells.size(); ++i) {
    // Same step in and out: the cell lies on a straight run and adds nothing.
    if (step(cells[i - 1], cells[i]) != step(cells[i], cells[i + 1])) path.push_back(centre(cells[i]));
  }
  path.push_back(centre(cells.back()));
  return path;
}

bool WalkableGrid::_search(int32_t start, int32_t goal) const {
  Scratch& s = _scratch;
  if (s.nodes.size() != _cells.size()) {
    s.nodes.assign(_cells.size(), {0.0f, -1, 0, 0});
    s.generation = 0;
  }
  // Nodes stamped with an older generation count as untouched, which spares clearing the grid for
  // each search. When the counter wraps to 0, old stamps could match again, so they are wiped and
  // counting restarts at 1.
  if (++s.generation == 0) {
    for (Scratch::Node& n : s.nodes) n.seen = n.closed = 0;
    s.generation = 1;
  }
  const uint32_t gen = s.generation;

  const float cost_x = _cell_size.x, cost_y = _cell_size.y;
  const float cost_d = std::hypot(cost_x, cost_y);
  const int gx = goal % _width, gy = goal / _width;
  // Octile distance: exact on open ground, so it never overestimates.
  auto heuristic = [&](int x, int y) {
    // Diagonal steps cover the shorter axis and straight ones the rest: on unit cells dx 5, dy 2
    // costs 2 * 1.414 + 3, about 5.83.
    int dx = std::abs(x - gx), dy = std::abs(y - gy);
    int m = std::min(dx, dy);
    return static_cast<float>(m) * cost_d + static_cast<float>(dx - m) * cost_x +
           static_cast<float>(dy - m) * cost_y;
  };
  // Min-heap on f. A slight discount on g makes the deeper of two equal entries come first,
  // which expands far fewer cells on open ground, and keeps the comparison to one float;
  // paths stay within a hundred-thousandth of the shortest.
  constexpr float DEPTH_DISCOUNT = 1e-5f;
  auto after = [](const HeapEntry& a, const HeapEntry& b) { return a.f > b.f; };

  s.heap.clear();
  s.nodes[start] = {0.0f, -1, gen, 0};
  s.heap.push_back({heuristic(start % _width, start / _width), start});
  while (!s.heap.empty()) {
    std::pop_heap(s.heap.begin(), s.heap.end(), after);
    const int32_t cur = s.heap.back().cell;
    s.heap.pop_back();
    Scratch::Node& node = s.nodes[cur];
    // A cheaper route pushes a second entry instead of updating the first, so leftovers of settled
    // cells are dropped here.
    if (node.closed == gen) continue;
    node.closed = gen;
    if (cur == goal) return true;
    const int x = cur % _width, y = cur / _width;
    for (const Step& st : STEPS) {
      const int nx = x + st.dx, ny = y + st.dy;
      if (!is_walkable_cell(nx, ny)) continue;
      const bool diagonal = st.dx != 0 && st.dy != 0;
      // No cutting corners: going from (2,2) to (3,3) needs both (3,2) and (2,3) open.
      if (diagonal && !(is_walkable_cell(nx, y) && is_walkable_cell(x, ny))) continue;
      const int32_t next = ny * _width + nx;
      Scratch::Node& nn = s.nodes[next];
      if (nn.closed == gen) continue;
      const float g = node.g + (diagonal ? cost_d : (st.dx != 0 ? cost_x : cost_y));
      if (nn.seen != gen || g < nn.g) {
        nn = {g, cur, gen, 0};
        // Only the heap key is discounted; the node keeps the full g. Of two entries totalling 10,
        // g 8 gets 9.99992 and g 2 gets 9.99998, so the deeper one pops first.
        s.heap.push_back({g * (1.0f - DEPTH_DISCOUNT) + heuristic(nx, ny), next});
        std::push_heap(s.heap.begin(), s.heap.end(), after);
      }
    }
  }
  return false;
}

}  // namespace eng
