/*
 * Lays out a tree's controls, finds the control under a point and hands input events to it. A
 * change sets a dirty flag, and a layout pass then walks the tree from the root down, run from a
 * deferred call or at the start of routing and hit testing, so rects are current before a point is
 * tested against them. route() picks a target by capture, hit test or focus, and _deliver()
 * carries a pointer event up from it. Handlers may free controls, so controls remembered between
 * events are held by weak reference.
 */
#include "engine/gui.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/container.hpp"
#include "engine/control.hpp"
#include "engine/label.hpp"
#include "engine/deferred.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tooltip.hpp"
#include "engine/viewport.hpp"

namespace eng {
namespace {

// Controls whose minimum depends on their width can need a second pass; more than a few
// means the layout does not settle and the last pass stands.
constexpr int MAX_PASSES = 4;

// Raw pointers that own nothing: the constructor adds a Gui and the destructor erases it, which
// keeps find() from returning a dead one.
std::vector<Gui*>& live_guis() {
  static std::vector<Gui*> all;
  return all;
}

// A TOUCH control is skipped for mouse events and a MOUSE control for emulated touches and drags,
// though it still gets real ones. Other modes and other event types pass.
bool wants(const Control* c, const InputEvent& event) {
  PointerInput in = c->pointer_input();
  if (event.is<MouseButtonEvent>() || event.is<MouseMotionEvent>()) return in != PointerInput::TOUCH;
  if (const auto* t = event.as<TouchEvent>()) return !t->emulated || in != PointerInput::MOUSE;
  if (const auto* d = event.as<DragEvent>()) return !d->emulated || in != PointerInput::MOUSE;
  return true;
}

bool is_wheel(MouseButton b) { return b == MouseButton::WHEEL_UP || b == MouseButton::WHEEL_DOWN; }

// The layer node a node draws in (null for the base canvas).
const CanvasLayer* layer_of(const Node* node) {
  // The walk starts at the node itself, so a CanvasLayer counts as being in its own layer.
  for (const Node* n = node; n; n = n->parent()) {
    if (auto* l = dynamic_cast<const CanvasLayer*>(n)) return l;
  }
  return nullptr;
}

int layer_number(const CanvasLayer* layer) { return layer ? layer->layer() : 0; }

}  // namespace

Gui::Gui(SceneTree& tree) : _tree(&tree) { live_guis().push_back(this); }

Gui::~Gui() { std::erase(live_guis(), this); }

Gui* Gui::find(const SceneTree* tree) {
  if (!tree) return nullptr;
  for (Gui* g : live_guis()) {
    if (g->tree() == tree) return g;
  }
  return nullptr;
}

// The stage's function object holds the shared_ptr, so the Gui lives until the tree drops that
// function and the returned reference is good only that long.
Gui& Gui::of(SceneTree& tree) {
  if (Gui* g = find(&tree)) return *g;
  auto gui = std::make_shared<Gui>(tree);
  Gui& result = *gui;
  std::function<bool(const InputEvent&)> previous = std::move(tree.ui_input_stage);
  tree.ui_input_stage = [gui, previous](const InputEvent& event) {
    std::shared_ptr<Gui> keep = gui;  // a handler may replace the stage while it runs
    if (keep->route(event)) return true;
    return previous ? previous(event) : false;
  };
  std::function<bool(const Node&)> gate_before = std::move(tree.input_gate);
  // Weak, because a strong reference here would keep the Gui alive after its stage is gone. The
  // gates combine: a node gets input only if this Gui and the gate installed earlier both allow
  // it.
  std::weak_ptr<Gui> weak = gui;
  tree.input_gate = [weak, gate_before](const Node& node) {
    if (std::shared_ptr<Gui> g = weak.lock(); g && !g->allows_input(node)) return false;
    return gate_before ? gate_before(node) : true;
  };
  return result;
}

Vector2 Gui::screen_size() const {
  Viewport* vp = Viewport::find(tree());
  return vp ? vp->size() : _screen_size;
}

void Gui::set_screen_size(Vector2 size) {
  _screen_size = size;
  queue_layout();
}

// --- Layout ----------------------------------------------------------------------------------

void Gui::queue_layout() {
  // Set before the early return, so a change made during a layout pass makes the running loop in
  // update_layout() go round again.
  _dirty = true;
  if (_in_layout) return;
  SceneTree* t = tree();
  uint64_t frame = t ? t->frame() : 0;
  // One deferred call per frame is enough. A call still marked as queued from an earlier frame
  // does not block a new one.
  if (_queued && _queued_frame == frame) return;
  _queued = true;
  _queued_frame = frame;
  call_deferred(
      [this] {
        _queued = false;
        update_layout();
      },
      lifetime());
}

void Gui::update_layout() {
  SceneTree* t = tree();
  if (!t || _in_layout) return;
  Vector2 screen = screen_size();
  // Comparing sizes on each call catches a resized viewport without anyone having to report it.
  if (screen != _laid_out_screen) {
    _laid_out_screen = screen;
    _dirty = true;
  }
  if (!_dirty) return;
  _in_layout = true;
  for (int pass = 0; pass < MAX_PASSES && _dirty; ++pass) {
    _dirty = false;
    _layout_node(t->root(), Rect2({}, screen));
  }
  // Cleared even when the passes ran out, so an unsettled layout is not retried until something
  // changes again.
  _dirty = false;
  _in_layout = false;
  // Runs after _in_layout is off, so a resized handler can change sizes and queue or run a new
  // layout.
  _emit_resized();
}

void Gui::_lazy_layout() {
  if (_in_layout || !_dirty) return;
  // Must be set before the call, since _emit_resized() reads it at the end of update_layout().
  _defer_signals = true;
  update_layout();
  _defer_signals = false;
}

// Places the children of node, then goes into each. parent_rect is what they anchor to: a control
// passes its own size, a layer the screen, another canvas item an empty rect, and a plain node
// hands on what it was given.
void Gui::_layout_node(Node* node, const Rect2& parent_rect) {
  const bool container = dynamic_cast<Container*>(node) != nullptr;
  const Rect2 screen{{}, _laid_out_screen};
  for (size_t i = 0; i < node->child_count(); ++i) {
    Node* child = node->child(i);
    if (auto* c = dynamic_cast<Control*>(child)) {
      // Hidden controls keep their rect (showing one queues a pass); overlay layers below one
      // still show.
      if (!c->is_visible()) {
        _layout_layers_below(c);
        continue;
      }
      // A container's children already got their rects from its _sort_children(), so anchors apply
      // only outside containers and to top-level controls.
      if (!container || c->is_top_level()) {
        c->_set_layout_rect(c->_anchored_rect(c->is_top_level() ? screen : parent_rect));
      }
      // The minimum was measured at another width than the one just given, say at 0 and now 300.
      // The parent was sized from that old minimum earlier in this pass, so another pass is
      // needed.
      if (c->_min_size_depends_on_width() && c->_min_valid && c->_min_width_used != c->_size.x) {
        c->_invalidate_minimum_size();
        _dirty = true;
      }
      // Sorting comes before the descent because the children's own layout starts from the rects
      // set here.
      c->_sort_children();
      _layout_node(c, Rect2({}, c->_size));
    } else if (dynamic_cast<CanvasItem*>(child)) {
      _layout_node(child, Rect2{});
    } else if (dynamic_cast<CanvasLayer*>(child)) {
      _layout_node(child, screen);
    } else {
      _layout_node(child, parent_rect);
    }
  }
}

// Goes down through everything that is not a layer, leaving its rects alone, and lays out each
// layer it meets against the whole screen.
void Gui::_layout_layers_below(Node* node) {
  for (size_t i = 0; i < node->child_count(); ++i) {
    Node* child = node->child(i);
    if (dynamic_cast<CanvasLayer*>(child)) {
      _layout_node(child, Rect2({}, _laid_out_screen));
    } else {
      _layout_layers_below(child);
    }
  }
}

void Gui::_control_resized(Control* control) { _resized.emplace_back(control); }

// The list is swapped out first, so handlers that cause new resizes fill a fresh one. A control
// resized in several passes is reported once, and one freed by an earlier handler is skipped.
void Gui::_emit_resized() {
  std::vector<WeakRef<Control>> list;
  list.swap(_resized);
  std::unordered_set<Control*> seen;
  for (const WeakRef<Control>& ref : list) {
    Control* c = ref.get();
    if (!c || !seen.insert(c).second) continue;
    if (_defer_signals) {
      call_deferred(
          [ref] {
            if (Control* live = ref.get()) live->resized.emit();
          },
          c->lifetime());
    } else {
      c->resized.emit();
    }
  }
}

// --- Hit testing -------------------------------------------------------------------------------

Control* Gui::control_at(Vector2 point) {
  update_layout();
  SceneTree* t = tree();
  if (!t) return nullptr;
  Viewport* vp = Viewport::find(t);
  const Transform2D view = vp ? vp->canvas_transform() : Transform2D();
  // Drawing order of the best hit so far, compared as (layer number, layer index, z). The index
  // counts layers as they are visited, with 0 for the base canvas, so a control at z 5 on the base
  // canvas, (0, 0, 5), loses to one at z 0 in a first layer numbered 0, (0, 1, 0).
  struct Best {
    Control* control = nullptr;
    int number = 0, index = 0, z = 0;
  } best;
  int layers = 0;
  auto visit_layer = [&](auto& visit, Node* node, CanvasLayer* layer) {
    // A hidden layer hides everything in it, nested layers included.
    if (!layer->is_visible()) return;
    Transform2D lxf = layer->is_following_viewport() ? view * layer->transform() : layer->transform();
    // The item transform and z start afresh, because a layer does not inherit them from the items
    // above it.
    visit(visit, node, lxf, layer->layer(), ++layers, Transform2D(), 0);
  };
  // A hidden item hides its own subtree, but not the overlay layers inside it.
  auto layers_below = [&](auto& self, auto& visit, Node* node) -> void {
    for (size_t i = 0; i < node->child_count(); ++i) {
      Node* child = node->child(i);
      if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
        visit_layer(visit, child, layer);
      } else {
        self(self, visit, child);
      }
    }
  };
  // Visits in tree order, as the viewport draws: at equal layer and z the later one is on top.
  auto visit = [&](auto& self, Node* node, const Transform2D& layer_xf, int number, int index,
                   const Transform2D& chain, int z) -> void {
    for (size_t i = 0; i < node->child_count(); ++i) {
      Node* child = node->child(i);
      if (auto* item = dynamic_cast<CanvasItem*>(child)) {
        if (!item->is_visible()) {
          layers_below(layers_below, self, child);
          continue;
        }
        // xf is relative to the layer, not the screen; layer_xf is applied only when the point is
        // mapped back into the item's own space.
        Transform2D xf = item->is_top_level() ? item->local_transform() : chain * item->local_transform();
        // A relative z adds to the parent's: a child with 2 under an item at 3 gets 5, then is
        // clamped.
        int iz = std::clamp(item->is_z_relative() ? z + item->z_index() : item->z_index(),
                            CanvasItem::Z_MIN, CanvasItem::Z_MAX);
        if (auto* c = dynamic_cast<Control*>(item)) {
          Vector2 local = (layer_xf * xf).affine_inverse().xform(point);
          // The >= lets a later control win a tie, which matches drawing order and puts children
          // above their parents at equal z.
          if (c->mouse_filter() != MouseFilter::IGNORE && c->has_point(local) &&
              (!best.control ||
               std::tie(number, index, iz) >= std::tie(best.number, best.index, best.z))) {
            best = {c, number, index, iz};
          }
          // Outside a clipping control nothing below it is drawn, so its subtree cannot be hit
          // either.
          if (c->_clips_children() && !Rect2({}, c->_size).has_point(local)) continue;
        }
        self(self, child, layer_xf, number, index, xf, iz);
      } else if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
        visit_layer(self, child, layer);
      } else {
        self(self, child, layer_xf, number, index, chain, z);
      }
    }
  };
  visit(visit, t->root(), view, 0, 0, Transform2D(), 0);
  return best.control;
}

// --- Modal controls --------------------------------------------------------------------------------

void Gui::_add_modal(Control* control) {
  // Removing first avoids duplicates and moves a control that is added again to the end, where it
  // wins ties in modal().
  _remove_modal(control);
  _modals.emplace_back(control);
}

void Gui::_remove_modal(Control* control) {
  std::erase_if(_modals, [control](const WeakRef<Control>& r) { return !r || r.get() == control; });
}

Control* Gui::modal() const {
  Control* top = nullptr;
  for (const WeakRef<Control>& r : _modals) {
    Control* c = r.get();
    // A hidden modal stays in the list and blocks nothing until it shows again.
    if (!c || !c->is_visible_in_tree()) continue;
    if (!top || layer_number(layer_of(c)) >= layer_number(layer_of(top))) top = c;
  }
  return top;
}

// With a modal in a layer numbered 10, nodes on the base canvas (0) and in a different layer node
// also numbered 10 are refused, while those in a layer numbered 11 get input.
bool Gui::allows_input(const Node& node) const {
  const Control* top = modal();
  if (!top) return true;
  const CanvasLayer* own = layer_of(top);
  const CanvasLayer* at = layer_of(&node);
  return at == own || layer_number(at) > layer_number(own);
}

// --- Routing -------------------------------------------------------------------------------------

bool Gui::route(const InputEvent& event) {
  if (!tree()) return false;
  update_layout();
  if (event.is<KeyEvent>()) {
    Control* f = _focus.get();
    if (!f || !f->is_visible_in_tree() || !allows_input(*f)) return false;
    _accepted = false;
    // Listeners of the signal run first and may accept the event or free the control; in both
    // cases the control's own handler is skipped.
    WeakRef<Control> keep(f);
    f->gui_input.emit(event);
    if (!_accepted && keep) f->_gui_input(event);
    return _accepted;
  }
  if (const auto* b = event.as<MouseButtonEvent>()) {
    if (is_wheel(b->button)) {
      // Wheel events go to the capturing control if there is one, and leave held buttons, capture
      // and focus alone.
      Control* target = _mouse_capture ? _mouse_capture.get() : control_at(b->position);
      return _deliver(target, event, true);
    }
    uint32_t bit = mouse_button_mask(b->button);
    _mouse_position = b->position;
    if (b->pressed) {
      Control* target = _mouse_capture.get();
      if (!target) {
        target = control_at(b->position);
        // Only the first button can start a swallowed press. Buttons pressed while it lasts are
        // swallowed too, and it ends when the last one is up: press left, press right, release
        // left, and the release of right is still taken.
        if (_mouse_swallowed || (_mouse_buttons == 0 && target && target->is_press_guarded())) {
          _mouse_swallowed = true;
          _mouse_buttons |= bit;
          _hover_pressed = true;
          return true;
        }
        _mouse_capture = target;
        _set_hovered(target);
        if (b->button == MouseButton::LEFT) _focus_on_press(target);
      }
      _mouse_buttons |= bit;
      _hover_pressed = true;
      return _deliver(target, event, false);
    }
    if (_mouse_swallowed) {
      _mouse_buttons &= ~bit;
      if (_mouse_buttons == 0) _mouse_swallowed = false;
      return true;
    }
    // The target is read before the capture is dropped, so the last release still reaches the
    // control that was pressed. With two buttons down, the first release keeps the capture.
    Control* target = _mouse_capture ? _mouse_capture.get() : control_at(b->position);
    _mouse_buttons &= ~bit;
    if (_mouse_buttons == 0) _mouse_capture.reset();
    bool taken = _deliver(target, event, false);
    // Hover was limited to the captured control during the press. It is looked up again after
    // delivery, as the handler may have moved or hidden controls.
    if (!_mouse_capture) _set_hovered(control_at(b->position));
    return taken;
  }
  if (const auto* m = event.as<MouseMotionEvent>()) {
    _mouse_position = m->position;
    if (Control* cap = _mouse_capture.get()) {
      _set_hovered(cap->has_point(cap->screen_to_local(m->position)) ? cap : nullptr);
      return _deliver(cap, event, false);
    }
    Control* hit = control_at(m->position);
    _set_hovered(hit);
    return _deliver(hit, event, false);
  }
  if (const auto* t = event.as<TouchEvent>()) {
    // The kind is part of the key, so an emulated finger 0 and a real finger 0 have separate
    // captures.
    PointerKey key{t->emulated ? PointerKey::EMULATED : PointerKey::TOUCH, t->finger};
    if (t->pressed) {
      Control* hit = control_at(t->position);
      if (hit && hit->is_press_guarded()) {
        _captures.erase(key);
        _swallowed.insert(key);
        return true;
      }
      _captures[key] = hit;
      if (!t->emulated) _focus_on_press(hit);
      return _deliver(hit, event, false);
    }
    if (_swallowed.erase(key)) return true;
    auto it = _captures.find(key);
    // An entry with a null control sends the release nowhere; only a finger with no entry is hit
    // tested here.
    Control* target = it != _captures.end() ? it->second.get() : control_at(t->position);
    if (it != _captures.end()) _captures.erase(it);
    return _deliver(target, event, false);
  }
  if (const auto* d = event.as<DragEvent>()) {
    PointerKey key{d->emulated ? PointerKey::EMULATED : PointerKey::TOUCH, d->finger};
    if (_swallowed.contains(key)) return true;
    auto it = _captures.find(key);
    // A finger that went down outside every control drags nothing.
    Control* target = it != _captures.end() ? it->second.get() : control_at(d->position);
    return _deliver(target, event, false);
  }
  return false;
}

// With a null target the loop does not run and the result is false, so the event stays free for
// later stages.
bool Gui::_deliver(Control* target, const InputEvent& event, bool wheel) {
  bool stop = false;
  for (Node* n = target; n;) {
    Node* up = n->parent();
    // The parent is fetched before the handlers run, because they may free this node; the weak
    // reference tells whether the parent itself survived.
    WeakRef<Node> up_ref(up);
    if (auto* c = dynamic_cast<Control*>(n)) {
      if (c->mouse_filter() != MouseFilter::IGNORE) {
        if (wants(c, event)) {
          Transform2D to_local = c->get_screen_transform().affine_inverse();
          // Mapped from the original screen event for each control, so every handler sees
          // positions in its own space.
          InputEvent local = event.mapped([&to_local](Vector2 p) { return to_local.xform(p); });
          WeakRef<Control> keep(c);
          _accepted = false;
          c->gui_input.emit(local);
          if (!_accepted && keep) c->_gui_input(local);
          // A control that freed itself while handling the event took it.
          if (_accepted || !keep) return true;
        }
        if (c->mouse_filter() == MouseFilter::STOP) {
          stop = true;
          // Wheel events keep climbing past a STOP control, but stop remains set and the event
          // counts as taken even if no one accepts it.
          if (!wheel) break;
        }
      }
      if (c->is_top_level()) break;
    }
    if (!up || !up_ref || dynamic_cast<CanvasLayer*>(up)) break;
    n = up;
  }
  return stop;
}

void Gui::_focus_on_press(Control* hit) {
  if (hit && hit->focus_mode() != FocusMode::NONE) {
    _set_focus(hit);
  } else if (_focus) {
    _set_focus(nullptr);
  }
}

void Gui::_set_focus(Control* control) {
  Control* old = _focus.get();
  if (old == control) return;
  _focus = control;
  if (old) old->focus_exited.emit();
  if (control) control->focus_entered.emit();
  focus_changed.emit(control);
}

// Staying on the same control returns early and keeps _hover_pressed. The new state is stored
// before the signals, so their handlers already see it.
void Gui::_set_hovered(Control* control) {
  Control* old = _hovered.get();
  if (old == control) return;
  _hovered = control;
  _hover_pressed = false;
  if (control && !control->tooltip_text().empty()) _ensure_tooltip();
  if (old) old->mouse_exited.emit();
  if (control) control->mouse_entered.emit();
}

void Gui::_ensure_tooltip() {
  SceneTree* t = tree();
  // The flag covers the time between the request and the deferred call, when the root has no
  // Tooltip child to find yet.
  if (_tooltip_queued || !t || !t->root()) return;
  for (const auto& child : t->root()->children()) {
    if (dynamic_cast<Tooltip*>(child.get())) return;
  }
  // Added after the event has been routed, not while the tree is being walked.
  _tooltip_queued = true;
  WeakRef<SceneTree> weak(t);
  call_deferred(
      [this, weak] {
        _tooltip_queued = false;
        if (SceneTree* live = weak.get(); live && live->root()) live->root()->make_child<Tooltip>();
      },
      lifetime());
}

// Hover and focus go through their setters so that the exit signals fire.
void Gui::_control_leaving(Control* control, bool hidden) {
  // Hiding spares the overlay layers below the control; leaving the tree takes everything.
  auto covers = [control, hidden](Control* c) {
    if (!c) return false;
    if (c == control) return true;
    return control->is_ancestor_of(c) && (!hidden || !c->is_visible_in_tree());
  };
  if (covers(_hovered.get())) _set_hovered(nullptr);
  if (covers(_focus.get())) _set_focus(nullptr);
  if (covers(_mouse_capture.get())) _mouse_capture.reset();
  for (auto& [key, ref] : _captures) {
    // The entry stays with a null control, so the finger's later drags go nowhere instead of to
    // whatever lies beneath.
    if (covers(ref.get())) ref.reset();
  }
}

namespace {
template <class T>
std::vector<Control*> controls_showing(Node* root, const std::string& text) {
  std::vector<Control*> out;
  for (T* c : root->find_descendants<T>()) {
    if (c->is_visible_in_tree() && c->displayed_text() == text) out.push_back(c);
  }
  return out;
}
}  // namespace

// Labels are searched only when no visible button shows the text. If a tap would reach none of the
// matches, the last one found is returned.
Control* Gui::find_control_showing(const std::string& text) {
  SceneTree* t = tree();
  if (!t) return nullptr;
  update_layout();
  std::vector<Control*> found = controls_showing<Button>(t->root(), text);
  if (found.empty()) found = controls_showing<Label>(t->root(), text);
  if (found.empty()) return nullptr;
  for (Control* c : found) {
    Control* hit = control_at(c->get_screen_rect().center());
    // A hit on a descendant counts, since a child may cover the control's centre.
    if (hit && (hit == c || c->is_ancestor_of(hit))) return c;
  }
  return found.back();
}

}  // namespace eng
