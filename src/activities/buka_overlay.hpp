#pragma once
// How an outing's overlay opens: a new overlay of type T (made from args) on its own layer
// (T::LAYER) at the root of the tree, awaited until it sends its result on the signal, then its
// layer freed. Callers refuse a second one themselves, before calling.
#include <memory>

#include "core/layar_penuh.hpp"
#include "core/music_player.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace padaro {

template <class T, class R, class... Args>
[[nodiscard]] eng::Task<R> buka_overlay(eng::SceneTree& tree, const char* nama, eng::Signal<R> T::*sinyal,
                                        Args... args) {
  auto layer = std::make_unique<eng::CanvasLayer>(nama);
  layer->set_layer(T::LAYER);
  eng::NodeRef<T> ref = layer->add_child(std::make_unique<T>(args...));
  eng::NodeRef<eng::CanvasLayer> lapisan = tree.root()->add_child(std::move(layer));
  R hasil = co_await (ref.get()->*sinyal).wait();
  if (eng::CanvasLayer* l = lapisan.get()) l->queue_free();
  co_return hasil;
}

// What an outing's overlay holds while it is in the tree: its place in the open-screens registry
// and the outings' music over the map's.
class SesiOverlay {
 public:
  void masuk(const char* nama) {
    _layar = LayarPenuh::buka(nama);
    if (!_musik) {
      MusicPlayer::tumpuk("serangga");
      _musik = true;
    }
  }
  void keluar() {
    if (_musik) {
      MusicPlayer::lepas("serangga");
      _musik = false;
    }
    _layar.lepas();
  }

 private:
  LayarPenuh::Tiket _layar;
  bool _musik = false;
};

}  // namespace padaro
