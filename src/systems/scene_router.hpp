#pragma once
// SceneRouter: swaps the current map under the world node and moves the player between maps
// behind a fade. `instance` is set on entering the tree and never cleared.
//
// So far this holds the node's registration, the busy flag and what the save asks of it; map
// loading, transfers and the fade come with the world.
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class SceneRouter : public eng::Node {
 public:
  SceneRouter() : eng::Node("SceneRouter") {}

  static inline eng::NodeRef<SceneRouter> instance;

  // Where the save puts the player back: the map's scene path, position and facing.
  struct TitikSimpan {
    std::string map;
    eng::Vector2 pos;
    int dir = 2;
  };
  // Empty until a map is loaded and a player handed over.
  virtual std::optional<TitikSimpan> titik_simpan() const { return std::nullopt; }

  bool busy = false;

  eng::Signal<eng::Node*> map_changed;
  eng::Signal<eng::Node*> transfer_finished;

 protected:
  void _enter_tree() override { instance = this; }
};

}  // namespace padaro
