#pragma once
// ExchangePanel: changing banknotes from the cash drawer into other denominations at a trader.
// For now it never opens; the window comes with its own issue.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct ExchangePanel {
  static bool is_open() { return false; }
  // The number of exchanges made; 0 when none, or when the window was already open.
  static eng::Task<int> open_exchange(eng::SceneTree& tree, std::string nama) {
    (void)tree, (void)nama;
    co_return 0;
  }
};

}  // namespace padaro
