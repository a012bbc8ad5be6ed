#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/walkable_grid.hpp"

using namespace eng;
using Cell = WalkableGrid::Cell;

namespace {

constexpr float CELL = 10.0f;
const float SQRT2 = std::sqrt(2.0f);

// '#' is blocked; every other character walks. 'S' and 'G' mark a start and a goal.
struct Ascii {
  WalkableGrid grid;
  Cell start, goal;
};

Ascii parse(const std::vector<std::string>& rows) {
  Ascii a{WalkableGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {CELL, CELL}), {}, {}};
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      char ch = rows[y][x];
      a.grid.set_cell(x, y, ch != '#');
      if (ch == 'S') a.start = {x, y};
      if (ch == 'G') a.goal = {x, y};
    }
  }
  return a;
}

// Walks a path cell by cell: every point a cell centre, every leg a straight run of one of
// the eight steps over walkable cells, no diagonal past a blocked corner. Returns its cost in
// cells, or a negative value when the path is not legal.
float legal_cost(const WalkableGrid& g, const std::vector<Vector2>& path) {
  float cost = 0.0f;
  std::vector<Cell> cells;
  for (Vector2 p : path) {
    Cell c = g.local_to_cell(p);
    if (g.cell_to_local(c) != p || !g.is_walkable_cell(c)) return -1.0f;
    cells.push_back(c);
  }
  for (size_t i = 1; i < cells.size(); ++i) {
    int dx = cells[i].x - cells[i - 1].x, dy = cells[i].y - cells[i - 1].y;
    int n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0 || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) return -1.0f;
    int sx = dx / n, sy = dy / n;
    Cell c = cells[i - 1];
    for (int k = 0; k < n; ++k) {
      Cell next{c.x + sx, c.y + sy};
      if (!g.is_walkable_cell(next)) return -1.0f;
      if (sx != 0 && sy != 0) {
        if (!g.is_walkable_cell(c.x + sx, c.y) || !g.is_walkable_cell(c.x, c.y + sy)) return -1.0f;
        cost += SQRT2;
      } else {
        cost += 1.0f;
      }
      c = next;
    }
  }
  return cost;
}

// Reference: Dijkstra over the same moves, no heuristic, no shared buffers.
float dijkstra_cost(const WalkableGrid& g, Cell from, Cell to) {
  const int w = g.width(), h = g.height();
  std::vector<float> dist(static_cast<size_t>(w) * h, std::numeric_limits<float>::infinity());
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[from.y * w + from.x] = 0.0f;
  open.push({0.0f, from.y * w + from.x});
  while (!open.empty()) {
    auto [d, i] = open.top();
    open.pop();
    if (d > dist[i]) continue;
    int x = i % w, y = i / w;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !g.is_walkable_cell(x + dx, y + dy)) continue;
        if (dx != 0 && dy != 0 && (!g.is_walkable_cell(x + dx, y) || !g.is_walkable_cell(x, y + dy))) continue;
        float nd = d + (dx != 0 && dy != 0 ? SQRT2 : 1.0f);
        int j = (y + dy) * w + x + dx;
        if (nd < dist[j]) {
          dist[j] = nd;
          open.push({nd, j});
        }
      }
    }
  }
  return dist[to.y * w + to.x];
}

}  // namespace

TEST(WalkableGrid, PathsOnSmallGrids) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float cost;     // in cells; negative: no path
    size_t points;  // after dropping collinear points
  };
  const Case cases[] = {
      {"straight", {"S...G"}, 4.0f, 2},
      {"open diagonal", {"S..", "...", "..G"}, 2 * SQRT2, 2},
      {"around a wall, no corner cut", {"S#G", ".#.", "..."}, 6.0f, 4},
      {"knight move", {"S..", "..G"}, 1 + SQRT2, 3},
      {"squeeze between two blocked corners", {"S#", "#G"}, -1.0f, 0},
      {"walled off", {"S.#..", "..#.G", "..#.."}, -1.0f, 0},
      {"start is goal", {".S."}, 0.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ascii a = parse(c.rows);
    if (std::string(c.name) == "start is goal") a.goal = a.start;
    std::vector<Vector2> path = a.grid.get_path(a.grid.cell_to_local(a.start), a.grid.cell_to_local(a.goal));
    if (c.cost < 0.0f) {
      EXPECT_TRUE(path.empty());
      continue;
    }
    ASSERT_EQ(path.size(), c.points);
    EXPECT_EQ(path.front(), a.grid.cell_to_local(a.start));
    EXPECT_EQ(path.back(), a.grid.cell_to_local(a.goal));
    EXPECT_NEAR(legal_cost(a.grid, path), c.cost, 1e-4);
  }
}

TEST(WalkableGrid, BlockedEndsSnapWithinAFewCells) {
  Ascii a = parse({"#.......", "####....", "########"});
  // A start on a wall snaps to the nearest walkable cell; so does a goal off the grid.
  std::vector<Vector2> path = a.grid.get_path({5, 5}, {8 * CELL + 12, 5});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), a.grid.cell_to_local({1, 0}));
  EXPECT_EQ(path.back(), a.grid.cell_to_local({7, 0}));
  // More than SNAP_RADIUS_CELLS away from anything walkable: no path.
  Ascii far = parse({"#####...."});
  EXPECT_TRUE(far.grid.get_path({5, 5}, {85, 5}).empty());
  EXPECT_TRUE(WalkableGrid().get_path({0, 0}, {1, 1}).empty());
}

TEST(WalkableGrid, PathsMatchDijkstraOnRandomGrids) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    WalkableGrid g(31, 17, {CELL, CELL});
    std::bernoulli_distribution wall(0.3);
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x) g.set_cell(x, y, !wall(rng));
    std::uniform_int_distribution<int> rx(0, g.width() - 1), ry(0, g.height() - 1);
    // Many queries on one grid also exercise the reused search buffers.
    for (int q = 0; q < 20; ++q) {
      Cell s{rx(rng), ry(rng)}, t{rx(rng), ry(rng)};
      if (!g.is_walkable_cell(s) || !g.is_walkable_cell(t)) continue;
      SCOPED_TRACE(testing::Message() << "round " << round << " from " << s.x << "," << s.y << " to " << t.x
                                      << "," << t.y);
      float expected = dijkstra_cost(g, s, t);
      std::vector<Vector2> path = g.get_path(g.cell_to_local(s), g.cell_to_local(t));
      if (std::isinf(expected)) {
        EXPECT_TRUE(path.empty());
      } else {
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(legal_cost(g, path), expected, 1e-3);
      }
    }
  }
}

TEST(WalkableGrid, NearestWalkable) {
  Ascii a = parse({"....#", "#####", "##.##"});
  const WalkableGrid& g = a.grid;
  // A walkable point is kept exactly; a blocked one moves to the nearest centre.
  EXPECT_EQ(g.nearest_walkable({13, 7}), Vector2(13, 7));
  EXPECT_EQ(g.nearest_walkable({44, 4}), g.cell_to_local({3, 0}));
  // Equidistant from (2, 0) and (2, 2): the upper row wins.
  EXPECT_EQ(g.nearest_walkable({25, 15}), g.cell_to_local({2, 0}));
  // A point on a shared corner: all four cells are equally near, and the upper-left one wins
  // even over the point's own cell.
  EXPECT_EQ(parse({"..", ".."}).grid.nearest_walkable_cell({10, 10}), Cell(0, 0));
  // Closer to (2, 2) by plain distance, though both are one ring away.
  EXPECT_EQ(g.nearest_walkable({25, 19}), g.cell_to_local({2, 2}));
  // The radius bounds the search; far outside the grid still finds something when unbounded.
  EXPECT_FALSE(g.nearest_walkable_cell({45, 25}, 1).has_value());
  EXPECT_EQ(g.nearest_walkable_cell({45, 25}, 2), Cell(2, 2));
  EXPECT_EQ(g.nearest_walkable_cell({-5000, -5000}), Cell(0, 0));
  EXPECT_FALSE(g.nearest_walkable({std::nanf(""), 0}).has_value());
  EXPECT_FALSE(WalkableGrid(3, 3, {CELL, CELL}).nearest_walkable({5, 5}).has_value());
}

TEST(WalkableGrid, NearestMatchesAFullScanOnRandomGrids) {
  std::mt19937 rng(11);
  WalkableGrid g(23, 13, {16, 8});
  std::bernoulli_distribution walk(0.08);
  std::uniform_real_distribution<float> px(-100, 23 * 16 + 100), py(-100, 13 * 8 + 100);
  for (int round = 0; round < 200; ++round) {
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x) g.set_cell(x, y, walk(rng));
    Vector2 p{px(rng), py(rng)};
    // The full scan: row by row, keep the strictly nearest centre.
    std::optional<Cell> expected;
    double best = 0.0;
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x) {
        if (!g.is_walkable_cell(x, y)) continue;
        Vector2 c = g.cell_to_local({x, y});
        double dx = double{c.x} - p.x, dy = double{c.y} - p.y;
        double d2 = dx * dx + dy * dy;
        if (!expected || d2 < best) {
          expected = Cell{x, y};
          best = d2;
        }
      }
    }
    EXPECT_EQ(g.nearest_walkable_cell(p), expected) << p.x << "," << p.y;
  }
}

TEST(WalkableGrid, ConversionsAndCellTests) {
  Ascii a = parse({"#.", ".."});
  WalkableGrid& g = a.grid;
  g.set_origin({100, 50});
  g.set_scale({2, 2});
  EXPECT_EQ(g.grid_size(), Cell(2, 2));
  EXPECT_EQ(g.cell_size(), Vector2(CELL, CELL));
  EXPECT_EQ(g.local_to_cell({-0.1f, 19.9f}), Cell(-1, 1));  // floors, also below zero
  EXPECT_EQ(g.cell_to_local({1, 0}), Vector2(15, 5));
  EXPECT_EQ(g.local_to_global({15, 5}), Vector2(130, 60));
  EXPECT_EQ(g.global_to_local({130, 60}), Vector2(15, 5));
  EXPECT_EQ(g.global_to_cell({139, 69}), Cell(1, 0));
  EXPECT_EQ(g.cell_to_global({0, 1}), Vector2(110, 80));

  EXPECT_FALSE(g.is_walkable_global({110, 60}));  // cell (0, 0)
  EXPECT_TRUE(g.is_walkable_global({130, 60}));
  EXPECT_FALSE(g.is_walkable_global({99, 60}));   // left of the grid
  EXPECT_FALSE(g.is_walkable_local({15, 20}));    // just below it
  EXPECT_FALSE(g.is_walkable_local({std::nanf(""), 5}));
  EXPECT_FALSE(g.is_walkable_local({1e30f, 5}));
  EXPECT_FALSE(g.is_walkable_cell(5, 0));
  g.set_scale({0, 0});
  EXPECT_FALSE(g.is_walkable_global({130, 60}));
  g.set_cell(9, 9, true);  // outside: ignored
  EXPECT_FALSE(g.is_walkable_cell(9, 9));
}
