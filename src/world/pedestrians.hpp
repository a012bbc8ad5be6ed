#pragma once
// Pedestrians: faint passers-by that cross an outdoor map along its walkable grid. The map adds
// one, named "OrangLewat", when it is loaded on a dry day; they block nobody and are not saved.
//
// So far this holds the map and its rectangle; the walkers come with the passers-by.
#include <string>

#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "world/game_map.hpp"

namespace padaro {

class Pedestrians : public eng::Node2D {
 public:
  explicit Pedestrians(std::string name = "OrangLewat") : eng::Node2D(std::move(name)) {}

  void setup(GameMap* m, const eng::Rect2& r) {
    map = m;
    rect = r;
  }

  eng::NodeRef<GameMap> map;
  eng::Rect2 rect;
};

}  // namespace padaro
