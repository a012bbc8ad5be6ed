#pragma once
// Jendela: what every window class shares with its opener. Each class W gets its own static
// `instance` (set while it is in the tree) and `is_open`; buka_jendela shows a new W on the
// overlay layer 15 and returns when it emits `closed`, then frees it. While one W is open a
// second call returns at once. The player's control is switched off meanwhile and put back
// as it was before, so a window a cutscene opened leaves the player to the scene; windows
// whose caller looks after control pass Kendali::BIARKAN.
#include <memory>

#include "engine/canvas_layer.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "shops/grid_detail_window.hpp"
#include "world/player.hpp"

namespace padaro {

enum class Kendali { AMBIL, BIARKAN };

template <class W, class Base = GridDetailWindow>
class Jendela : public Base {
 public:
  static constexpr int LAYER = 15;

  using Base::Base;

  static inline eng::NodeRef<W> instance;
  static bool is_open() { return bool(instance); }

 protected:
  void _enter_tree() override {
    Base::_enter_tree();
    instance = static_cast<W*>(this);
  }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
    Base::_exit_tree();
  }

  [[nodiscard]] static eng::Task<> buka_jendela(eng::SceneTree& tree, std::unique_ptr<W> jendela,
                                                Kendali kendali = Kendali::AMBIL, int layer_ = LAYER) {
    if (is_open() || !tree.root()) co_return;
    auto layer = std::make_unique<eng::CanvasLayer>("Jendela");
    layer->set_layer(layer_);
    eng::NodeRef<W> ref = layer->add_child(std::move(jendela));
    // Frees the layer however this ends: closed, or dropped with the caller.
    struct Pembuang {
      eng::NodeRef<eng::CanvasLayer> layer;
      ~Pembuang() {
        if (layer) layer->queue_free();
      }
    } pembuang{tree.root()->add_child(std::move(layer))};
    // Gives the control back however this ends, also when the caller goes first.
    struct Kembalikan {
      eng::NodeRef<Player> player;
      bool sebelumnya = true;
      ~Kembalikan() {
        if (player) player->can_control = sebelumnya;
      }
    } kembalikan;
    if (kendali == Kendali::AMBIL) {
      kembalikan.player = dynamic_cast<Player*>(tree.get_first_node_in_group(Player::GROUP));
      if (kembalikan.player) {
        kembalikan.sebelumnya = kembalikan.player->can_control;
        kembalikan.player->can_control = false;
      }
    }
    if (ref) co_await ref->closed.wait();
  }
};

}  // namespace padaro
