#pragma once
// PanelModal<T>: a full-screen panel there is at most one of at a time. `instance` finds it while
// it is in the tree, and it closes once: "closed" fires a single time, from its own close button
// or the cancel key. The panel turns on unhandled input in its _ready for the cancel key.
#include <string>

#include "engine/control.hpp"
#include "engine/input_event.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"

namespace padaro {

template <class T>
class PanelModal : public eng::Control {
 public:
  explicit PanelModal(std::string name) : eng::Control(std::move(name)) {}

  static bool is_open() { return bool(instance); }
  static inline eng::NodeRef<T> instance;

  void tutup() {
    if (_ditutup) return;
    _ditutup = true;
    closed.emit();
  }

  eng::Signal<> closed;

 protected:
  void _enter_tree() override {
    eng::Control::_enter_tree();
    instance = static_cast<T*>(this);
  }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
    eng::Control::_exit_tree();
  }
  void _unhandled_input(const eng::InputEvent& event) override {
    if (!event.is_action_pressed("ui_cancel")) return;
    if (eng::SceneTree* t = tree()) t->set_input_as_handled();
    tutup();
  }

  bool _ditutup = false;
};

}  // namespace padaro
