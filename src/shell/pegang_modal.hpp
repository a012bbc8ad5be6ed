#pragma once
// PegangModal: what a modal layer over the game holds while it is up. It puts the layer at the
// root, takes the player's control and, when asked, pauses the game; on the way out (closed, or
// dropped with the task that waited) it gives the pause and the control back as they were and
// frees the layer.
#include <memory>

#include "engine/canvas_layer.hpp"
#include "engine/object.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class Player;

class PegangModal {
 public:
  PegangModal(eng::SceneTree& tree, std::unique_ptr<eng::CanvasLayer> layer, bool jeda);
  ~PegangModal();
  PegangModal(const PegangModal&) = delete;
  PegangModal& operator=(const PegangModal&) = delete;

 private:
  eng::SceneTree* _tree;
  bool _jeda;
  bool _jeda_dulu = false;
  eng::NodeRef<eng::CanvasLayer> _layer;
  eng::NodeRef<Player> _player;
  bool _kendali = true;
};

}  // namespace padaro
