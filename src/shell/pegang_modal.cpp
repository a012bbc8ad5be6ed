/*
 * Saves the pause flag and the player's control before overriding them, then writes the saved
 * values back on destruction, so overlapping holders must end in reverse order.
 */
#include "shell/pegang_modal.hpp"

#include "engine/scene_tree.hpp"
#include "world/player.hpp"

namespace padaro {

PegangModal::PegangModal(eng::SceneTree& tree, std::unique_ptr<eng::CanvasLayer> layer, bool jeda)
    : _tree(&tree), _jeda(jeda) {
  if (_jeda) {
    _jeda_dulu = tree.is_paused();
    tree.set_pause(true);
  }
  _layer = tree.root()->add_child(std::move(layer));
  // With no player in the group the cast gives null, and control is left alone.
  _player = dynamic_cast<Player*>(tree.get_first_node_in_group(Player::GROUP));
  if (_player) {
    _kendali = _player->can_control;
    _player->can_control = false;
  }
}

PegangModal::~PegangModal() {
  // Without `jeda`, a pause set elsewhere meanwhile stays untouched.
  if (_jeda) _tree->set_pause(_jeda_dulu);
  if (_player) _player->can_control = _kendali;
  if (_layer) _layer->queue_free();
}

}  // namespace padaro
