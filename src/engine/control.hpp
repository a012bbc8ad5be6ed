#pragma once
// Control: the base of every UI widget. A control is a rectangle (position and size in its
// parent's coordinates), placed either by a container parent or by anchors and offsets against
// its parent control's rect (the screen's rect at the top of a layer, an empty rect under a
// Node2D). It has a minimum size that containers respect and that grows it past its anchors,
// filters pointer input (stop, pass, ignore), may take the keyboard focus (none by default),
// and reads its look from its own theme overrides, then from the Theme (its type variation
// first, then its class).
//
// Layout is settled by the tree's Gui in one pass: at the end of the frame in which something
// changed, before input is routed, before drawing, and on update_layout(). Rects read between
// a change and the next pass are those of the last pass.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas_item.hpp"
#include "engine/font.hpp"
#include "engine/input_event.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/style_box_flat.hpp"

namespace eng {

class Gui;
struct ThemeItems;

enum class VAlign { TOP, CENTER, BOTTOM };
enum class LayoutPreset {
  TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT,
  CENTER_LEFT, CENTER_TOP, CENTER_RIGHT, CENTER_BOTTOM, CENTER,
  LEFT_WIDE, TOP_WIDE, RIGHT_WIDE, BOTTOM_WIDE, VCENTER_WIDE, HCENTER_WIDE, FULL_RECT,
};
// How set_anchors_and_offsets_preset sizes the control.
enum class PresetMode { MINSIZE, KEEP_WIDTH, KEEP_HEIGHT, KEEP_SIZE };
// Which way a control grows when its minimum size is larger than its anchored rect.
enum class GrowDirection { BEGIN, END, BOTH };
// STOP takes pointer events; PASS takes them and lets its parents see those it does not
// accept; IGNORE is transparent (its children still take events).
enum class MouseFilter { STOP, PASS, IGNORE };
enum class FocusMode { NONE, CLICK, ALL };
// Which pointer events reach _gui_input. MOUSE: mouse events and real touches (touches made
// from the mouse are never delivered, so one click acts once). TOUCH: touch and drag events
// only, emulated ones included (the control tells them apart by their flag). ALL: everything.
enum class PointerInput { MOUSE, TOUCH, ALL };

class Control : public CanvasItem {
 public:
  enum SizeFlags : int {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = 3,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
  };

  Control();
  explicit Control(std::string name);
  ~Control() override;

  // --- Rect ----------------------------------------------------------------------------------
  Vector2 position() const { return _pos; }
  Vector2 size() const { return _size; }
  Rect2 get_rect() const { return {_pos, _size}; }
  // Move and resize by rewriting the offsets against the current anchors; a size below the
  // minimum is raised to it. Under a container the container's placement wins.
  void set_position(Vector2 position);
  void set_size(Vector2 size);
  void set_rect(const Rect2& rect);
  // In the coordinates of the control's layer (bounding box when rotated).
  Rect2 get_global_rect() const;
  Vector2 global_position() const { return global_transform().origin; }
  // Local to screen (canvas) coordinates: the layer's transform and the camera included.
  Transform2D get_screen_transform() const;
  Rect2 get_screen_rect() const;
  Vector2 screen_to_local(Vector2 screen_point) const;
  // A point in local coordinates that counts as inside (hit tests); the rect by default.
  virtual bool has_point(Vector2 local_point) const;

  // --- Anchors and offsets -------------------------------------------------------------------
  float anchor(Side side) const { return _anchor[int(side)]; }
  void set_anchor(Side side, float value);
  float offset(Side side) const { return _offset[int(side)]; }
  void set_offset(Side side, float value);
  void set_offsets(float left, float top, float right, float bottom);
  // Anchors (and grow directions) of a preset; offsets stay.
  void set_anchors_preset(LayoutPreset preset);
  // Anchors and offsets of a preset, sized by mode (MINSIZE: the minimum size), margin away
  // from the edges it sticks to.
  void set_anchors_and_offsets_preset(LayoutPreset preset, PresetMode mode = PresetMode::MINSIZE,
                                      float margin = 0.0f);
  GrowDirection h_grow_direction() const { return _grow_h; }
  void set_h_grow_direction(GrowDirection dir);
  GrowDirection v_grow_direction() const { return _grow_v; }
  void set_v_grow_direction(GrowDirection dir);

  // --- Transform (drawing and hit tests only; layout ignores it) ---------------------------
  Vector2 pivot_offset() const { return _pivot; }
  void set_pivot_offset(Vector2 pivot) { _pivot = pivot; }
  Vector2 scale() const { return _scale; }
  void set_scale(Vector2 scale) { _scale = scale; }
  float rotation() const { return _rotation; }
  void set_rotation(float radians) { _rotation = radians; }
  Transform2D local_transform() const override;

  // --- Minimum size and size flags -----------------------------------------------------------
  Vector2 custom_minimum_size() const { return _custom_min; }
  void set_custom_minimum_size(Vector2 size);
  // The control's own minimum (text, style margins, children for containers).
  Vector2 get_minimum_size() const { return _get_minimum_size(); }
  // max(custom minimum, own minimum): what containers and anchors respect.
  Vector2 get_combined_minimum_size() const;
  // Tells the layout that the minimum size may have changed (subclasses call it).
  void update_minimum_size();
  int size_flags_horizontal() const { return _flags_h; }
  void set_size_flags_horizontal(int flags);
  int size_flags_vertical() const { return _flags_v; }
  void set_size_flags_vertical(int flags);
  float size_flags_stretch_ratio() const { return _stretch_ratio; }
  void set_size_flags_stretch_ratio(float ratio);

  // --- Input ---------------------------------------------------------------------------------
  MouseFilter mouse_filter() const { return _mouse_filter; }
  void set_mouse_filter(MouseFilter filter) { _mouse_filter = filter; }
  PointerInput pointer_input() const { return _pointer_input; }
  void set_pointer_input(PointerInput input) { _pointer_input = input; }
  // Inside _gui_input or a gui_input listener: the event stops here.
  void accept_event();
  // For seconds of real time after this control appears (enters the tree or is shown), a
  // press that begins on it or inside it is swallowed, release included: the second tap of a
  // double tap that opened a panel must not land on what the panel put under the finger.
  void set_press_guard(double seconds);
  double press_guard() const { return _press_guard; }
  // Starts the guard again, as on appearing (a panel shown again after a card covered it).
  void restart_press_guard();
  // A press here now would be swallowed, by this control's guard or an ancestor's.
  bool is_press_guarded() const;
  // A modal control holds the player's input while it shows: nodes below its layer (and
  // outside its own layer node) get no _input, no _unhandled_input and no keys through the
  // focus, so a key never acts on what the panel covers. Pointers it stops itself (STOP).
  void set_modal(bool modal);
  bool is_modal() const { return _modal; }
  // A left-button or primary-finger action, from a mouse event or a real touch, as standard
  // controls read them; emulated touches and other buttons give none.
  struct Pointer {
    static constexpr int MOUSE = -1;
    enum Kind { PRESS, RELEASE, MOTION } kind = MOTION;
    Vector2 position;
    bool held = false;  // for motion: the left button or the finger is down
    int id = MOUSE;     // the finger, or MOUSE
  };
  static std::optional<Pointer> primary_pointer(const InputEvent& event);
  // The mouse is over this control (the top-most one under it).
  bool is_hovered() const;

  FocusMode focus_mode() const { return _focus_mode; }
  void set_focus_mode(FocusMode mode);
  // Refused (false) for FocusMode::NONE or outside the tree.
  bool grab_focus();
  void release_focus();
  bool has_focus() const;
  // Typed text goes here while focused (a backend shows the on-screen keyboard).
  virtual bool wants_text_input() const { return false; }

  // --- Clip, tooltip, translation ---------------------------------------------------------
  bool is_clipping_contents() const { return _clip_contents; }
  void set_clip_contents(bool clip) { _clip_contents = clip; }
  // Shown translated by the tree's Tooltip while the mouse rests on the control.
  const std::string& tooltip_text() const { return _tooltip; }
  void set_tooltip_text(std::string text) { _tooltip = std::move(text); }
  // Text controls pass their texts through TranslationServer::tr while this is on (default).
  bool is_auto_translating() const { return _auto_translate; }
  void set_auto_translate(bool on);
  // The catalogue context the texts are translated in: one word can need two translations
  // (a button's "close" and a sign's "closed").
  const std::string& translation_context() const { return _translation_context; }
  void set_translation_context(std::string context);
  // text translated when auto-translate is on, else as given.
  std::string atr(std::string_view text) const;

  // --- Theme ---------------------------------------------------------------------------------
  const std::string& theme_type_variation() const { return _type_variation; }
  void set_theme_type_variation(std::string variation);
  // The theme type of the class ("Button"); a variation falls back to it.
  virtual std::string_view theme_type() const { return "Control"; }

  void add_theme_stylebox_override(std::string_view name, const StyleBoxFlat& style);
  void add_theme_color_override(std::string_view name, Color color);
  void add_theme_font_size_override(std::string_view name, int size);
  void add_theme_constant_override(std::string_view name, int value);
  void add_theme_font_override(std::string_view name, Font* font);
  void remove_theme_stylebox_override(std::string_view name);
  void remove_theme_color_override(std::string_view name);
  void remove_theme_font_size_override(std::string_view name);
  void remove_theme_constant_override(std::string_view name);
  void remove_theme_font_override(std::string_view name);
  bool has_theme_stylebox_override(std::string_view name) const;
  bool has_theme_color_override(std::string_view name) const;

  // Override, then the theme; null style box when none (draw nothing, no margins), white,
  // the default font size, 0 and the default font otherwise.
  const StyleBoxFlat* get_theme_stylebox(std::string_view name) const;
  Color get_theme_color(std::string_view name) const;
  int get_theme_font_size(std::string_view name = "font_size") const;
  int get_theme_constant(std::string_view name) const;
  Font* get_theme_font(std::string_view name = "font") const;
  // An override or the theme names this font itself (no fallback to "font").
  bool has_theme_font(std::string_view name) const;

  // --- Layout --------------------------------------------------------------------------------
  // Settles the layout of this control's tree now.
  void update_layout();
  // Node::move_child, also re-sorting a container.
  void move_child(Node* child, int to_index);
  // The nearest CanvasItem ancestor when it is a Control (null at the top of a layer).
  Control* get_parent_control() const;

  // --- Signals -------------------------------------------------------------------------------
  Signal<> resized;
  Signal<> minimum_size_changed;
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> focus_entered;
  Signal<> focus_exited;
  // Each pointer or key event delivered, in local coordinates, before _gui_input.
  Signal<const InputEvent&> gui_input;

 protected:
  // Pointer events in local coordinates, and keys while focused. Call accept_event() to keep
  // an event from the parents (PASS) and from _unhandled_input.
  virtual void _gui_input(const InputEvent& /*event*/) {}
  virtual Vector2 _get_minimum_size() const { return {}; }
  // Containers place their children here (the size is already final).
  virtual void _sort_children() {}
  // True when the minimum size depends on the width (wrapping text, flowing children): the
  // layout then measures again after the width is known.
  virtual bool _min_size_depends_on_width() const { return false; }
  // The locale changed: text controls drop what they translated.
  virtual void _on_locale_changed() { update_minimum_size(); }
  // An override or the type variation changed: drop what was measured with the old look.
  virtual void _theme_changed() {}
  // Text controls call it from their constructor to follow locale changes.
  void _follow_locale() { _follows_locale = true; }

  std::optional<CanvasClip> _children_clip() const override;
  Transform2D _rest_transform() const override { return Transform2D::translation(_pos); }
  bool _at_rest_place() const override { return _scale == Vector2{1.0f, 1.0f} && _rotation == 0.0f; }
  // Forced on by controls that always clip (scroll containers).
  virtual bool _clips_children() const { return _clip_contents; }

  // The layout of the tree must run again (a placement input changed).
  void _queue_layout();
  // The Gui of the tree; null outside a tree.
  Gui* _gui() const;
  // Style boxes drawn only when they show something.
  static void _draw_style(Canvas& canvas, const StyleBoxFlat* style, const Rect2& rect);
  // Left/top and right/bottom content margins of a style box (zero for none).
  static Vector2 _style_begin(const StyleBoxFlat* style);
  static Vector2 _style_size(const StyleBoxFlat* style);

 private:
  friend class Gui;
  friend class Container;

  void _init_control();
  void _on_entered();
  void _on_exiting();
  void _on_visibility_changed();
  Rect2 _parent_rect() const;
  // Rect from anchors and offsets against parent (grown to the minimum size).
  Rect2 _anchored_rect(const Rect2& parent) const;
  void _compute_offsets(const Rect2& rect, const Rect2& parent);
  // Set by layout: records a resize for the Gui to announce.
  void _set_layout_rect(const Rect2& rect);
  void _invalidate_minimum_size();
  ThemeItems& _own_theme();
  template <class V, class F>
  const V* _theme_lookup(std::string_view name, F find) const;

  Vector2 _pos;
  Vector2 _size;
  float _anchor[4] = {0, 0, 0, 0};
  float _offset[4] = {0, 0, 0, 0};
  GrowDirection _grow_h = GrowDirection::END;
  GrowDirection _grow_v = GrowDirection::END;
  Vector2 _pivot;
  Vector2 _scale{1.0f, 1.0f};
  float _rotation = 0.0f;

  Vector2 _custom_min;
  mutable Vector2 _min_cache;
  mutable bool _min_valid = false;
  mutable float _min_width_used = 0.0f;  // the width the cached minimum was measured at
  int _flags_h = SIZE_FILL;
  int _flags_v = SIZE_FILL;
  float _stretch_ratio = 1.0f;

  MouseFilter _mouse_filter = MouseFilter::STOP;
  bool _modal = false;
  double _press_guard = 0.0;
  double _shown_at = 0.0;  // the tree's real time when it last appeared
  PointerInput _pointer_input = PointerInput::MOUSE;
  FocusMode _focus_mode = FocusMode::NONE;
  bool _clip_contents = false;
  bool _auto_translate = true;
  std::string _translation_context;
  bool _follows_locale = false;
  std::string _tooltip;

  std::string _type_variation;
  std::unique_ptr<ThemeItems> _overrides;

  mutable WeakRef<Gui> _gui_ref;
  Connection _locale_connection;
};

}  // namespace eng
