#pragma once
// Gui: the UI side of one SceneTree. It settles the layout of every Control in the tree and is
// the tree's UI input stage (SceneTree::ui_input_stage, between _input and _unhandled_input).
// It is made on first use by the first control that enters the tree and lives as long as the
// stage it installed (the tree owns it through that function object).
//
// Routing. Pointer events go to the top-most visible control under the point (highest layer,
// then z, then tree order) whose mouse filter is not IGNORE, then up its parents while each
// passes (PASS) and does not accept; a STOP control ends the walk and takes the event even
// when it does not accept it (wheel events go on up to a control that accepts them). A press
// captures its pointer: motion and the release go to the pressed control even outside it.
// Each finger is a pointer of its own. A press on a control under a fresh press guard
// (Control::set_press_guard) is taken and goes nowhere, nor do its drags and release. The
// mouse drives hover (mouse_entered/exited) and the tooltips (Tooltip). Keys go to the focused control. An event is taken (the stage returns true) when a control accepted
// it or a STOP control was reached.
#include <map>
#include <set>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "engine/signal.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Control;
class Node;
class SceneTree;
struct Transform2D;

class Gui : public Object {
 public:
  explicit Gui(SceneTree& tree);
  ~Gui() override;
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  // The Gui of tree, made and installed as its UI input stage when there is none yet. A stage
  // that was installed before is kept and runs after this one.
  static Gui& of(SceneTree& tree);
  static Gui* find(const SceneTree* tree);

  SceneTree* tree() const { return _tree.get(); }
  // What controls at the top of a layer anchor to: the viewport's logical size, or without a
  // viewport the size set here (1280×720 by default).
  Vector2 screen_size() const;
  void set_screen_size(Vector2 size);

  // --- Layout --------------------------------------------------------------------------------
  // Something changed: settle it at the end of this frame at the latest.
  void queue_layout();
  bool is_layout_pending() const { return _dirty; }
  // Runs the layout pass now when something changed; resized signals follow the pass.
  void update_layout();

  // --- Input ---------------------------------------------------------------------------------
  // The stage itself: true when a control took the event.
  bool route(const InputEvent& event);
  // The top-most control under a screen point that is not IGNORE; null when none.
  Control* control_at(Vector2 screen_point);
  // The visible button (else label) showing text, preferring one that a tap at its centre
  // would reach; null when none shows it. Scripted play and tests tap what a player sees.
  Control* find_control_showing(const std::string& text);
  Control* hovered() const { return _hovered.get(); }
  // Where the mouse was last seen, in screen coordinates.
  Vector2 mouse_position() const { return _mouse_position; }
  // A mouse button went down since the pointer entered the hovered control: its tooltip stays
  // away until the pointer moves to another control.
  bool is_hover_pressed() const { return _hover_pressed; }
  Control* focus_owner() const { return _focus.get(); }
  // The control holding the mouse since a press; null when no button is held.
  Control* mouse_capture() const { return _mouse_capture.get(); }

  // The top-most modal control showing (highest layer, then the latest); null when none.
  Control* modal() const;
  // Whether node may see input now: always without a modal, else when it is in the modal's
  // own layer node or in a higher layer.
  bool allows_input(const Node& node) const;

  // The focus owner changed (null when focus was released).
  Signal<Control*> focus_changed;

  // Used by Control.
  void _set_focus(Control* control);
  // control leaves the tree or is hidden: hover, focus and captures within it go.
  void _control_leaving(Control* control, bool hidden);
  void _accept_event() { _accepted = true; }
  void _add_modal(Control* control);
  void _remove_modal(Control* control);
  void _control_resized(Control* control);
  // Settles a pending layout from inside drawing: resized signals wait for the deferred calls.
  void _lazy_layout();

 private:
  struct PointerKey {
    enum Kind { MOUSE, TOUCH, EMULATED } kind = MOUSE;
    int finger = 0;
    auto operator<=>(const PointerKey&) const = default;
  };

  void _layout_node(Node* node, const Rect2& parent_rect);
  void _layout_layers_below(Node* node);
  bool _deliver(Control* target, const InputEvent& event, bool wheel);
  // A press moves the focus to a focusable control, or drops it.
  void _focus_on_press(Control* hit);
  void _set_hovered(Control* control);
  // The tree's Tooltip, added at its root on first need.
  void _ensure_tooltip();
  void _emit_resized();

  WeakRef<SceneTree> _tree;
  Vector2 _screen_size{1280.0f, 720.0f};
  Vector2 _laid_out_screen;
  bool _dirty = true;
  bool _in_layout = false;
  bool _defer_signals = false;
  uint64_t _queued_frame = 0;
  bool _queued = false;
  std::vector<WeakRef<Control>> _resized;

  std::map<PointerKey, WeakRef<Control>> _captures;
  // Pointers whose press a guarded control swallowed: their drags and release go nowhere.
  std::set<PointerKey> _swallowed;
  WeakRef<Control> _mouse_capture;
  uint32_t _mouse_buttons = 0;
  bool _mouse_swallowed = false;
  std::vector<WeakRef<Control>> _modals;
  WeakRef<Control> _hovered;
  Vector2 _mouse_position;
  bool _hover_pressed = false;
  bool _tooltip_queued = false;
  WeakRef<Control> _focus;
  bool _accepted = false;
};

}  // namespace eng
