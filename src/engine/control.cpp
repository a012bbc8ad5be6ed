/*
 * Implements the base of the user interface: rects from anchors and offsets, cached minimum sizes,
 * focus, press guards, translation and theme lookup. Setters store a value and queue a layout with
 * the tree's Gui; the layout then hands rects back through _set_layout_rect. A change of minimum
 * size invalidates the caches of the control and its parent controls before the layout is queued.
 * Outside the tree there is no Gui, so the setters just store, and _on_entered catches up when the
 * control joins. Theme getters ask the control's own overrides first, then the default theme.
 */
#include "engine/control.hpp"

#include <algorithm>

#include "engine/canvas_layer.hpp"
#include "engine/gui.hpp"
#include "engine/scene_tree.hpp"
#include "engine/theme.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"

namespace eng {
namespace {

constexpr int L = int(Side::LEFT), T = int(Side::TOP), R = int(Side::RIGHT), B = int(Side::BOTTOM);

// The four anchors are written left, top, right, bottom and copied straight into _anchor, so Side
// must number the sides in that order.
struct PresetAnchors {
  float a[4];
  GrowDirection h, v;
};

// The grow direction points away from the anchored edge: a control held at the right grows toward
// the begin, and one held at the middle grows both ways.
PresetAnchors preset_anchors(LayoutPreset p) {
  using G = GrowDirection;
  switch (p) {
    case LayoutPreset::TOP_LEFT: return {{0, 0, 0, 0}, G::END, G::END};
    case LayoutPreset::TOP_RIGHT: return {{1, 0, 1, 0}, G::BEGIN, G::END};
    case LayoutPreset::BOTTOM_LEFT: return {{0, 1, 0, 1}, G::END, G::BEGIN};
    case LayoutPreset::BOTTOM_RIGHT: return {{1, 1, 1, 1}, G::BEGIN, G::BEGIN};
    case LayoutPreset::CENTER_LEFT: return {{0, 0.5f, 0, 0.5f}, G::END, G::BOTH};
    case LayoutPreset::CENTER_TOP: return {{0.5f, 0, 0.5f, 0}, G::BOTH, G::END};
    case LayoutPreset::CENTER_RIGHT: return {{1, 0.5f, 1, 0.5f}, G::BEGIN, G::BOTH};
    case LayoutPreset::CENTER_BOTTOM: return {{0.5f, 1, 0.5f, 1}, G::BOTH, G::BEGIN};
    case LayoutPreset::CENTER: return {{0.5f, 0.5f, 0.5f, 0.5f}, G::BOTH, G::BOTH};
    case LayoutPreset::LEFT_WIDE: return {{0, 0, 0, 1}, G::END, G::END};
    case LayoutPreset::TOP_WIDE: return {{0, 0, 1, 0}, G::END, G::END};
    case LayoutPreset::RIGHT_WIDE: return {{1, 0, 1, 1}, G::BEGIN, G::END};
    case LayoutPreset::BOTTOM_WIDE: return {{0, 1, 1, 1}, G::END, G::BEGIN};
    case LayoutPreset::VCENTER_WIDE: return {{0, 0.5f, 1, 0.5f}, G::END, G::BOTH};
    case LayoutPreset::HCENTER_WIDE: return {{0.5f, 0, 0.5f, 1}, G::BOTH, G::END};
    case LayoutPreset::FULL_RECT: return {{0, 0, 1, 1}, G::END, G::END};
  }
  return {{0, 0, 0, 0}, G::END, G::END};
}

// Where a preset puts the control along one axis: at the start, the end, the middle, or
// stretched across.
enum class Place { BEGIN, END, MIDDLE, WIDE };

// Exact comparison works because the presets use 0, 0.5 and 1, which floats hold exactly. It is
// meant for anchors just set from a preset.
Place place_of(float a0, float a1) {
  if (a0 != a1) return Place::WIDE;
  if (a0 == 0.0f) return Place::BEGIN;
  if (a0 == 1.0f) return Place::END;
  return Place::MIDDLE;
}

// Start and length along one axis of a preset placement within a parent length.
std::pair<float, float> place_span(Place place, float parent, float length, float margin) {
  // In a parent 200 long with length 50 and margin 10, BEGIN starts at 10, END at 140 and MIDDLE
  // at 75, where the margin plays no part. WIDE ignores the length and gives 180 from 10.
  switch (place) {
    case Place::BEGIN: return {margin, length};
    case Place::END: return {parent - length - margin, length};
    case Place::MIDDLE: return {(parent - length) * 0.5f, length};
    case Place::WIDE: return {margin, parent - 2.0f * margin};
  }
  return {0.0f, length};
}

}  // namespace

Control::Control() : CanvasItem("Control") { _init_control(); }
Control::Control(std::string name) : CanvasItem(std::move(name)) { _init_control(); }
Control::~Control() = default;

void Control::_init_control() {
  // Through the node's own signals, so subclasses may override the tree callbacks freely.
  tree_entered.connect([this] { _on_entered(); });
  tree_exiting.connect([this] { _on_exiting(); });
  visibility_changed.connect([this] { _on_visibility_changed(); });
}

void Control::_on_entered() {
  // Stored before the rest, since the modal step at the end uses the reference directly.
  _gui_ref = &Gui::of(*tree());
  // The control listens for locale changes only while it is in the tree; _on_exiting ends the
  // connection.
  if (_follows_locale) {
    _locale_connection = TranslationServer::locale_changed().connect(*this, [this] {
      _on_locale_changed();
    });
  }
  // The new child may enlarge its parent, so the cached sizes up the chain are dropped.
  update_minimum_size();
  restart_press_guard();
  if (_modal) _gui_ref->_add_modal(this);
}

void Control::_on_exiting() {
  // The parent can still be reached at this point, and its minimum may shrink without this child.
  if (Control* p = get_parent_control()) p->update_minimum_size();
  if (Gui* g = _gui()) {
    // The flag tells the two ways of leaving apart: false for an exit from the tree, true for
    // being hidden.
    g->_control_leaving(this, false);
    if (_modal) g->_remove_modal(this);
    g->queue_layout();
  }
  if (_locale_connection) TranslationServer::locale_changed().disconnect(_locale_connection);
  _locale_connection = {};
  // Dropped last, because the steps above still need the Gui. A later entry, perhaps into another
  // tree, stores a new one.
  _gui_ref.reset();
}

void Control::_on_visibility_changed() {
  // Containers leave hidden children out, so the parent's minimum changes with visibility. The
  // layout is queued separately for a control that has no parent control.
  if (Control* p = get_parent_control()) p->update_minimum_size();
  _queue_layout();
  if (!is_visible()) {
    if (Gui* g = _gui()) g->_control_leaving(this, true);
  } else {
    // The guard counts from the moment the control appears, not from when it was set.
    restart_press_guard();
  }
}

void Control::set_modal(bool modal) {
  // Returning early keeps the control from being added to or removed from the Gui's modal list
  // twice. Outside the tree only the flag changes, and _on_entered registers the control.
  if (modal == _modal) return;
  _modal = modal;
  if (Gui* g = _gui()) {
    if (modal) {
      g->_add_modal(this);
    } else {
      g->_remove_modal(this);
    }
  }
}

void Control::set_press_guard(double seconds) {
  _press_guard = std::max(0.0, seconds);
  restart_press_guard();
}

void Control::restart_press_guard() {
  // Outside the tree there is no clock to read; _on_entered calls this again.
  if (_press_guard > 0 && is_inside_tree()) _shown_at = tree()->real_time();
}

bool Control::is_press_guarded() const {
  if (!is_inside_tree()) return false;
  const double now = tree()->real_time();
  // A guard on a panel covers everything inside it, so each ancestor is asked. With 0.5 seconds on
  // a panel shown at 10.0, a button in it is guarded at 10.25 and free at 10.5.
  for (const Node* n = this; n; n = n->parent()) {
    const auto* c = dynamic_cast<const Control*>(n);
    if (c && c->_press_guard > 0 && now - c->_shown_at < c->_press_guard) return true;
  }
  return false;
}

// Null outside the tree, which callers must check. Inside, it fetches the Gui again when the
// stored reference is empty, for instance when called before _on_entered has run.
Gui* Control::_gui() const {
  if (!is_inside_tree()) return nullptr;
  Gui* g = _gui_ref.get();
  if (!g) {
    g = &Gui::of(*tree());
    _gui_ref = g;
  }
  return g;
}

void Control::_queue_layout() {
  if (Gui* g = _gui()) g->queue_layout();
}

void Control::update_layout() {
  if (Gui* g = _gui()) g->update_layout();
}

void Control::move_child(Node* child, int to_index) {
  Node::move_child(child, to_index);
  // Containers place children in child order, so a new order needs a new layout.
  _queue_layout();
}

// Finds the control whose layout this one takes part in. Plain nodes in between are passed over,
// but a canvas item of another kind or a canvas layer ends the search. Control is tested first
// because it is a CanvasItem too.
Control* Control::get_parent_control() const {
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* c = dynamic_cast<Control*>(n)) return c;
    if (dynamic_cast<CanvasItem*>(n) || dynamic_cast<CanvasLayer*>(n)) return nullptr;
  }
  return nullptr;
}

// --- Rect ------------------------------------------------------------------------------------

Rect2 Control::_parent_rect() const {
  // The nearest control gives its size, at origin zero because children use local coordinates.
  // Another canvas item in between gives an empty rect, so the anchors all fall on its origin. A
  // canvas layer, a top-level control or no such ancestor means the screen, or the default size
  // without a Gui.
  if (!is_top_level()) {
    for (Node* n = parent(); n; n = n->parent()) {
      if (auto* c = dynamic_cast<Control*>(n)) return {{}, c->size()};
      if (dynamic_cast<CanvasItem*>(n)) return {};
      if (dynamic_cast<CanvasLayer*>(n)) break;
    }
  }
  Gui* g = _gui();
  return {{}, g ? g->screen_size() : Viewport::DEFAULT_SIZE};
}

// Works out the rect from anchors and offsets, then enlarges it to the minimum size. In a parent
// 200 wide, both anchors at 1 with offsets -60 and -10 put the edges at 140 and 190, a width of
// 50.
Rect2 Control::_anchored_rect(const Rect2& parent) const {
  float edge[4];
  for (int s = 0; s < 4; ++s) {
    bool horizontal = s == L || s == R;
    float origin = horizontal ? parent.position.x : parent.position.y;
    float length = horizontal ? parent.size.x : parent.size.y;
    edge[s] = origin + _anchor[s] * length + _offset[s];
  }
  Vector2 pos{edge[L], edge[T]};
  Vector2 size{edge[R] - edge[L], edge[B] - edge[T]};
  Vector2 min = get_combined_minimum_size();
  // Moves the start so that the enlargement goes the chosen way. For start 140, size 50 and
  // minimum 80, BEGIN starts at 110 and keeps the end at 190, BOTH starts at 125, and END stays at
  // 140.
  auto grow = [](float& p, float& s, float m, GrowDirection dir) {
    if (m <= s) return;
    if (dir == GrowDirection::BEGIN) p += s - m;
    if (dir == GrowDirection::BOTH) p += 0.5f * (s - m);
    s = m;
  };
  grow(pos.x, size.x, min.x, _grow_h);
  grow(pos.y, size.y, min.y, _grow_v);
  return {pos, size};
}

// The reverse of _anchored_rect: finds the offsets that give rect with the current anchors, so the
// next layout arrives at the same place.
void Control::_compute_offsets(const Rect2& rect, const Rect2& parent) {
  _offset[L] = rect.position.x - (parent.position.x + _anchor[L] * parent.size.x);
  _offset[T] = rect.position.y - (parent.position.y + _anchor[T] * parent.size.y);
  _offset[R] = rect.end().x - (parent.position.x + _anchor[R] * parent.size.x);
  _offset[B] = rect.end().y - (parent.position.y + _anchor[B] * parent.size.y);
}

// Takes the rect of a layout pass and leaves the offsets alone, so a container does not overwrite
// what the anchors say. The Gui hears of a new size but not of a mere move.
void Control::_set_layout_rect(const Rect2& rect) {
  _pos = rect.position;
  if (rect.size == _size) return;
  _size = rect.size;
  if (Gui* g = _gui()) g->_control_resized(this);
}

void Control::set_position(Vector2 position) {
  // Moving the control rewrites its offsets; otherwise the next layout would put it back where the
  // anchors say.
  _compute_offsets({position, _size}, _parent_rect());
  _pos = position;
  _queue_layout();
}

void Control::set_size(Vector2 size) {
  Vector2 min = get_combined_minimum_size();
  // A size below the minimum is raised to it, so the size afterwards can differ from the one asked
  // for.
  size = {std::max(size.x, min.x), std::max(size.y, min.y)};
  _compute_offsets({_pos, size}, _parent_rect());
  // Queued even when the size stays the same, because the offsets may have changed.
  _queue_layout();
  if (size == _size) return;
  _size = size;
  // A control whose height follows from its width, as with wrapped text, has to be measured again.
  // The cache is dropped before the signal, so listeners get the new minimum.
  if (_min_size_depends_on_width()) _invalidate_minimum_size();
  resized.emit();
}

void Control::set_rect(const Rect2& rect) {
  // This step still uses the old size; the next one computes all four offsets again from the new
  // position and size.
  set_position(rect.position);
  set_size(rect.size);
}

Rect2 Control::get_global_rect() const { return global_transform().xform_rect({{}, _size}); }

// Maps local points to the screen. The nearest canvas layer above decides whether the viewport's
// canvas transform applies: a layer that follows the viewport has it put in front of its own, and
// another layer uses its own alone. Without a layer, the viewport's transform is used.
Transform2D Control::get_screen_transform() const {
  Viewport* vp = viewport();
  Transform2D view = vp ? vp->canvas_transform() : Transform2D();
  Transform2D layer = view;
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* l = dynamic_cast<CanvasLayer*>(n)) {
      layer = l->is_following_viewport() ? view * l->transform() : l->transform();
      break;
    }
  }
  return layer * global_transform();
}

Rect2 Control::get_screen_rect() const { return get_screen_transform().xform_rect({{}, _size}); }

Vector2 Control::screen_to_local(Vector2 screen_point) const {
  return get_screen_transform().affine_inverse().xform(screen_point);
}

bool Control::has_point(Vector2 p) const { return Rect2({}, _size).has_point(p); }

// --- Anchors -----------------------------------------------------------------------------------

void Control::set_anchor(Side side, float value) {
  // The offset is kept, so the edge moves along with its anchor: going from 0 to 1 in a parent 200
  // wide shifts it by 200.
  _anchor[int(side)] = value;
  _queue_layout();
}

void Control::set_offset(Side side, float value) {
  _offset[int(side)] = value;
  _queue_layout();
}

void Control::set_offsets(float left, float top, float right, float bottom) {
  _offset[L] = left;
  _offset[T] = top;
  _offset[R] = right;
  _offset[B] = bottom;
  _queue_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
  // The offsets stay as they are and now count from the new anchors. Use
  // set_anchors_and_offsets_preset to place the control as well.
  PresetAnchors p = preset_anchors(preset);
  std::copy(std::begin(p.a), std::end(p.a), _anchor);
  _grow_h = p.h;
  _grow_v = p.v;
  _queue_layout();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, PresetMode mode, float margin) {
  // Comes first, because both the placement and the offsets below are worked out from the new
  // anchors.
  set_anchors_preset(preset);
  Vector2 size = _size;
  Vector2 min = get_combined_minimum_size();
  // Each KEEP mode preserves one axis, so KEEP_HEIGHT shrinks the width to its minimum and
  // KEEP_WIDTH the height. MINSIZE shrinks both.
  if (mode == PresetMode::MINSIZE || mode == PresetMode::KEEP_HEIGHT) size.x = min.x;
  if (mode == PresetMode::MINSIZE || mode == PresetMode::KEEP_WIDTH) size.y = min.y;
  Rect2 parent = _parent_rect();
  auto [x, w] = place_span(place_of(_anchor[L], _anchor[R]), parent.size.x, size.x, margin);
  auto [y, h] = place_span(place_of(_anchor[T], _anchor[B]), parent.size.y, size.y, margin);
  Rect2 rect{parent.position + Vector2{x, y}, {w, h}};
  _compute_offsets(rect, parent);
  // The position is taken over at once, while the size follows from the offsets in the layout
  // queued above.
  _pos = rect.position;
}

void Control::set_h_grow_direction(GrowDirection dir) {
  _grow_h = dir;
  _queue_layout();
}

void Control::set_v_grow_direction(GrowDirection dir) {
  _grow_v = dir;
  _queue_layout();
}

Transform2D Control::local_transform() const {
  // The viewport asks every item for its transform before drawing: the first control asked
  // settles a pending layout, so a frame never draws a stale one.
  if (Gui* g = _gui_ref.get(); g && g->is_layout_pending()) g->_lazy_layout();
  // Rotation and scale turn about the pivot, which itself stays in place. At position (100, 50)
  // with pivot (10, 10) and scale 2, the pivot remains at (110, 60) and the top left corner goes
  // to (90, 40).
  Transform2D t = Transform2D::from(_pos + _pivot, _rotation, _scale);
  if (_pivot != Vector2{}) t = t * Transform2D::translation(-_pivot);
  return t;
}

// --- Minimum size --------------------------------------------------------------------------------

void Control::set_custom_minimum_size(Vector2 size) {
  if (size == _custom_min) return;
  _custom_min = size;
  update_minimum_size();
}

// Measures on the first call after an invalidation and answers from the cache until the next. For
// a container the measurement asks the children in turn, so one call can refresh a whole branch.
Vector2 Control::get_combined_minimum_size() const {
  if (!_min_valid) {
    Vector2 own = _get_minimum_size();
    _min_cache = {std::max(own.x, _custom_min.x), std::max(own.y, _custom_min.y)};
    // Remembers the width the measurement was made with, for controls whose minimum depends on it.
    _min_width_used = _size.x;
    _min_valid = true;
  }
  return _min_cache;
}

void Control::_invalidate_minimum_size() {
  // A container's minimum is built from its children's, so every parent control up the chain has
  // to be measured again too.
  for (Control* c = this; c; c = c->get_parent_control()) c->_min_valid = false;
}

// To be called after any change to what _get_minimum_size reads. The caches are invalid before the
// signal goes out, so a listener that asks for the size gets a new one.
void Control::update_minimum_size() {
  _invalidate_minimum_size();
  _queue_layout();
  minimum_size_changed.emit();
}

void Control::set_size_flags_horizontal(int flags) {
  // Flags change how a parent places the control, not how small it can be, so the cached minimum
  // stays valid.
  _flags_h = flags;
  _queue_layout();
}

void Control::set_size_flags_vertical(int flags) {
  _flags_v = flags;
  _queue_layout();
}

void Control::set_size_flags_stretch_ratio(float ratio) {
  // A negative ratio becomes 0.
  _stretch_ratio = std::max(ratio, 0.0f);
  _queue_layout();
}

// --- Input ---------------------------------------------------------------------------------------

void Control::accept_event() {
  if (Gui* g = _gui()) g->_accept_event();
}

bool Control::is_hovered() const {
  Gui* g = _gui();
  return g && g->hovered() == this;
}

void Control::set_focus_mode(FocusMode mode) {
  _focus_mode = mode;
  // A control that can no longer take focus must not go on holding it.
  if (mode == FocusMode::NONE) release_focus();
}

bool Control::grab_focus() {
  Gui* g = _gui();
  // False when the control is outside the tree or does not accept focus.
  if (!g || _focus_mode == FocusMode::NONE) return false;
  g->_set_focus(this);
  return true;
}

void Control::release_focus() {
  // The check keeps this from taking the focus away from another control, and it also means that
  // _gui() is not null here.
  if (has_focus()) _gui()->_set_focus(nullptr);
}

bool Control::has_focus() const {
  Gui* g = _gui();
  return g && g->focus_owner() == this;
}

// Reduces mouse and touch events to one form, so a control can handle both with the same code.
// Other mouse buttons and other events give nothing.
std::optional<Control::Pointer> Control::primary_pointer(const InputEvent& event) {
  if (const auto* b = event.as<MouseButtonEvent>()) {
    if (b->button != MouseButton::LEFT) return std::nullopt;
    return Pointer{b->pressed ? Pointer::PRESS : Pointer::RELEASE, b->position, b->pressed};
  }
  if (const auto* m = event.as<MouseMotionEvent>()) {
    // Plain hovering is reported as well; the last field tells whether the left button is held
    // during the motion.
    return Pointer{Pointer::MOTION, m->position,
                   (m->button_mask & mouse_button_mask(MouseButton::LEFT)) != 0};
  }
  if (const auto* t = event.as<TouchEvent>()) {
    // Taking an emulated touch along with the event it stands for would report one press twice.
    if (t->emulated) return std::nullopt;
    return Pointer{t->pressed ? Pointer::PRESS : Pointer::RELEASE, t->position, t->pressed, t->finger};
  }
  if (const auto* d = event.as<DragEvent>()) {
    if (d->emulated) return std::nullopt;
    return Pointer{Pointer::MOTION, d->position, true, d->finger};
  }
  return std::nullopt;
}

// --- Clip and translation ------------------------------------------------------------------------

std::optional<CanvasClip> Control::_children_clip() const {
  if (!_clips_children()) return std::nullopt;
  return CanvasClip{Rect2({}, _size), 0.0f};
}

void Control::set_auto_translate(bool on) {
  if (on == _auto_translate) return;
  _auto_translate = on;
  // Switching translation changes the shown text just as a new locale does, so it takes the same
  // path.
  _on_locale_changed();
}

void Control::set_translation_context(std::string context) {
  if (context == _translation_context) return;
  _translation_context = std::move(context);
  _on_locale_changed();
}

std::string Control::atr(std::string_view text) const {
  return _auto_translate ? TranslationServer::tr(text, _translation_context) : std::string(text);
}

// --- Theme ---------------------------------------------------------------------------------------

void Control::set_theme_type_variation(std::string variation) {
  // Lookups try this name before the control's own theme type, so both look and size can change.
  _type_variation = std::move(variation);
  _theme_changed();
  update_minimum_size();
}

ThemeItems& Control::_own_theme() {
  // Created with the first override, so a control without any carries just a null pointer, which
  // the getters and removers check.
  if (!_overrides) _overrides = std::make_unique<ThemeItems>();
  return *_overrides;
}

void Control::add_theme_stylebox_override(std::string_view name, const StyleBoxFlat& style) {
  // Stores a copy, so changing the caller's style later has no effect on this control.
  _own_theme().styleboxes.insert_or_assign(std::string(name), style);
  _theme_changed();
  update_minimum_size();
}
void Control::add_theme_color_override(std::string_view name, Color color) {
  _own_theme().colors.insert_or_assign(std::string(name), color);
  // A colour does not affect the size, so unlike the other overrides this one leaves the minimum
  // alone.
  _theme_changed();
}
void Control::add_theme_font_size_override(std::string_view name, int size) {
  _own_theme().font_sizes.insert_or_assign(std::string(name), size);
  _theme_changed();
  update_minimum_size();
}
void Control::add_theme_constant_override(std::string_view name, int value) {
  _own_theme().constants.insert_or_assign(std::string(name), value);
  _theme_changed();
  update_minimum_size();
}
void Control::add_theme_font_override(std::string_view name, Font* font) {
  // Keeps the bare pointer, so the font must outlive the override. A null font counts as no
  // override in the lookups.
  _own_theme().fonts.insert_or_assign(std::string(name), font);
  _theme_changed();
  update_minimum_size();
}

namespace {
// One helper for all five tables, chosen by a member pointer. Null items means that nothing was
// ever overridden.
template <class Table>
void erase_item(ThemeItems* items, Table ThemeItems::*table, std::string_view name) {
  if (!items) return;
  auto& t = items->*table;
  if (auto it = t.find(name); it != t.end()) t.erase(it);
}
template <class Table>
bool has_item(const ThemeItems* items, Table ThemeItems::*table, std::string_view name) {
  return items && (items->*table).find(name) != (items->*table).end();
}
}  // namespace

void Control::remove_theme_stylebox_override(std::string_view name) {
  erase_item(_overrides.get(), &ThemeItems::styleboxes, name);
  _theme_changed();
  update_minimum_size();
}
void Control::remove_theme_color_override(std::string_view name) {
  erase_item(_overrides.get(), &ThemeItems::colors, name);
  _theme_changed();
}
void Control::remove_theme_font_size_override(std::string_view name) {
  erase_item(_overrides.get(), &ThemeItems::font_sizes, name);
  _theme_changed();
  update_minimum_size();
}
void Control::remove_theme_constant_override(std::string_view name) {
  erase_item(_overrides.get(), &ThemeItems::constants, name);
  _theme_changed();
  update_minimum_size();
}
void Control::remove_theme_font_override(std::string_view name) {
  erase_item(_overrides.get(), &ThemeItems::fonts, name);
  _theme_changed();
  update_minimum_size();
}
bool Control::has_theme_stylebox_override(std::string_view name) const {
  return has_item(_overrides.get(), &ThemeItems::styleboxes, name);
}
bool Control::has_theme_color_override(std::string_view name) const {
  return has_item(_overrides.get(), &ThemeItems::colors, name);
}

// Searches the default theme from the most specific type to the most general: the variation if one
// is set, then theme_type(), then "Control". find picks the kind of item. Null means that none of
// them has the name.
template <class V, class F>
const V* Control::_theme_lookup(std::string_view name, F find) const {
  const Theme& theme = Theme::get_default();
  if (!_type_variation.empty()) {
    if (const V* v = find(theme, _type_variation, name)) return v;
  }
  if (const V* v = find(theme, theme_type(), name)) return v;
  return find(theme, "Control", name);
}

// The pointer leads into the overrides or the default theme, so fetch it again after either
// changes. It is null when the name is not found.
const StyleBoxFlat* Control::get_theme_stylebox(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->styleboxes.find(name); it != _overrides->styleboxes.end()) {
      return &it->second;
    }
  }
  return _theme_lookup<StyleBoxFlat>(name, [](const Theme& t, std::string_view type,
                                              std::string_view n) { return t.find_stylebox(type, n); });
}

Color Control::get_theme_color(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->colors.find(name); it != _overrides->colors.end()) return it->second;
  }
  const Color* c = _theme_lookup<Color>(name, [](const Theme& t, std::string_view type,
                                                 std::string_view n) { return t.find_color(type, n); });
  // A name that nobody defines shows as opaque white.
  return c ? *c : Color{1, 1, 1, 1};
}

int Control::get_theme_font_size(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->font_sizes.find(name); it != _overrides->font_sizes.end()) {
      return it->second;
    }
  }
  const int* v = _theme_lookup<int>(name, [](const Theme& t, std::string_view type,
                                             std::string_view n) { return t.find_font_size(type, n); });
  if (v) return *v;
  // Named sizes ("normal_font_size") fall back to the general one.
  if (name != "font_size") return get_theme_font_size("font_size");
  // Reached with the general name alone, so the fallback above recurses at most once.
  return Theme::DEFAULT_FONT_SIZE;
}

int Control::get_theme_constant(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->constants.find(name); it != _overrides->constants.end()) {
      return it->second;
    }
  }
  const int* v = _theme_lookup<int>(name, [](const Theme& t, std::string_view type,
                                             std::string_view n) { return t.find_constant(type, n); });
  // A missing constant reads as 0, the same as one set to 0.
  return v ? *v : 0;
}

// Asks about this very name, without the step to "font" that get_theme_font takes.
bool Control::has_theme_font(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->fonts.find(name); it != _overrides->fonts.end() && it->second) return true;
  }
  Font* const* f = _theme_lookup<Font*>(name, [](const Theme& t, std::string_view type,
                                                 std::string_view n) { return t.find_font(type, n); });
  return f && *f;
}

Font* Control::get_theme_font(std::string_view name) const {
  if (_overrides) {
    if (auto it = _overrides->fonts.find(name); it != _overrides->fonts.end() && it->second) {
      return it->second;
    }
  }
  Font* const* f = _theme_lookup<Font*>(name, [](const Theme& t, std::string_view type,
                                                 std::string_view n) { return t.find_font(type, n); });
  if (f && *f) return *f;
  // A named font falls back to the general one, again in a single step, and that one to the
  // built-in default.
  if (name != "font") return get_theme_font("font");
  return Font::get_default();
}

// --- Drawing helpers -------------------------------------------------------------------------------

void Control::_draw_style(Canvas& canvas, const StyleBoxFlat* style, const Rect2& rect) {
  if (style && !style_box_is_empty(*style)) canvas.draw_style_box(*style, rect);
}

// Where the content starts inside the style's margins. Without a style it starts at the corner,
// and _style_size likewise adds nothing.
Vector2 Control::_style_begin(const StyleBoxFlat* style) {
  if (!style) return {};
  return {style->get_content_margin(Side::LEFT), style->get_content_margin(Side::TOP)};
}

Vector2 Control::_style_size(const StyleBoxFlat* style) {
  return style ? style->get_minimum_size() : Vector2{};
}

}  // namespace eng
