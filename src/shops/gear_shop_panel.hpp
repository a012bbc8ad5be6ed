#pragma once
// GearShopPanel: the fishing-gear shop window. Until the shop is built, opening it logs that it
// is missing and returns at once, so a scene or a villager that offers it goes on.
#include <string>

#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class GearShopPanel {
 public:
  static constexpr const char* JUDUL = "Toko Pancing Pak Yanto";

  // Opens the shop with that title and returns when the player closes it.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);
  static bool is_open() { return false; }
};

}  // namespace padaro
