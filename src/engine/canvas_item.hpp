#pragma once
// CanvasItem: the base of every node that draws, in the world (Node2D and its kin) and in the
// UI (Control). It owns what drawing needs from the tree: visibility, modulate, z order, blend
// mode, top-level placement and a local transform that subclasses supply. The Viewport walks
// the tree each frame, sets up the canvas for each visible item and calls _draw.
//
// The canvas chain: an item's transform, modulate, visibility and z are relative to its
// nearest CanvasItem ancestor; plain Nodes in between pass everything through. A CanvasLayer
// starts a fresh chain (its own transform, z 0, white modulate and its own visibility: an
// overlay layer below a hidden item still shows). Global coordinates are the coordinates of the item's layer (the world,
// or a CanvasLayer), without the camera view.
#include <functional>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/node.hpp"
#include "engine/rect2.hpp"
#include "engine/signal.hpp"
#include "engine/transform2d.hpp"

namespace eng {

class Viewport;

// A clip an item puts on its children: a rect in the item's local space, rounded when
// corner_radius is above 0.
struct CanvasClip {
  Rect2 rect;
  float corner_radius = 0.0f;
};

class CanvasItem : public Node {
 public:
  static constexpr int Z_MIN = -4096;
  static constexpr int Z_MAX = 4096;

  using Node::Node;

  // --- Visibility --------------------------------------------------------------------------
  bool is_visible() const { return _visible; }
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // In the tree, visible, and no CanvasItem or CanvasLayer above it is hidden.
  bool is_visible_in_tree() const;

  // --- Colour and blending -----------------------------------------------------------------
  // Multiplies this item and everything below it.
  Color modulate() const { return _modulate; }
  void set_modulate(Color modulate) { _modulate = modulate; }
  // Multiplies this item's own drawing only.
  Color self_modulate() const { return _self_modulate; }
  void set_self_modulate(Color modulate) { _self_modulate = modulate; }
  // This item's own drawing only; ADD is the glow of lamps and fireflies.
  BlendMode blend_mode() const { return _blend; }
  void set_blend_mode(BlendMode mode) { _blend = mode; }

  // --- Order ---------------------------------------------------------------------------------
  // Within a layer, lower z draws first; equal z keeps tree order (parents before children).
  int z_index() const { return _z; }
  void set_z_index(int z);
  // Relative (default): the z adds to the parent's effective z.
  bool is_z_relative() const { return _z_relative; }
  void set_z_as_relative(bool relative) { _z_relative = relative; }
  // The z the viewport sorts by.
  int absolute_z_index() const;

  // --- Placement -----------------------------------------------------------------------------
  // A top-level item ignores its parents' transforms (modulate and visibility still apply).
  bool is_top_level() const { return _top_level; }
  void set_top_level(bool on) { _top_level = on; }
  // Placement relative to the parent; identity here, subclasses say otherwise.
  virtual Transform2D local_transform() const { return {}; }
  // Placement in the coordinates of the item's layer.
  Transform2D global_transform() const;

  // --- Drawing -------------------------------------------------------------------------------
  // Every frame is drawn afresh, so this only exists for callers written against redraw-on-
  // demand canvases.
  void queue_redraw() {}
  // Runs after _draw with the same canvas setup; for items built in code that draw without
  // subclassing. It must not capture locals by reference.
  void set_draw_callback(std::function<void(Canvas&)> fn) { _draw_callback = std::move(fn); }

  // On: the viewport leaves out everything below this item (overlay layers aside); the item
  // draws it itself, painted once into a texture through Viewport::paint_children.
  bool children_in_picture() const { return _children_in_picture; }
  void set_children_in_picture(bool on) { _children_in_picture = on; }

  // On for a panel whose opening fades, scales or turns it. While it is see-through, scaled or
  // turned, the viewport paints it and everything below it once, as they stand at rest, into a
  // picture and draws that under the fade and transform: one copy a frame instead of all its
  // drawing, whose shapes would be new to every drawing cache at each step. Painted again when
  // a rect, fade or visibility below it changes; at rest it is drawn as ever.
  bool is_animated_as_picture() const { return _animated_as_picture; }
  void set_animated_as_picture(bool on) { _animated_as_picture = on; }

  // The viewport that draws this item's tree; null outside a tree or without one.
  Viewport* viewport() const;

  // When this item's own visible flag changes.
  Signal<> visibility_changed;

 protected:
  // Draws the item in its local coordinates; the viewport has already applied the transform,
  // modulate and blend mode.
  virtual void _draw(Canvas& /*canvas*/) {}
  // A clip for everything below this item (not for its own drawing); none by default.
  virtual std::optional<CanvasClip> _children_clip() const { return std::nullopt; }

  // The transform of the parent chain this item sits in (identity at the top of a layer).
  Transform2D parent_global_transform() const;
  // Its placement without its own scale and turn, and whether it has neither now; items that
  // know no rest place are always at it.
  virtual Transform2D _rest_transform() const { return local_transform(); }
  virtual bool _at_rest_place() const { return true; }

 private:
  friend class Viewport;
  // False for nodes that only steer drawing (cameras, the world tint): the viewport skips
  // their own draw, not their children.
  virtual bool _is_drawn() const { return true; }

  std::function<void(Canvas&)> _draw_callback;
  Color _modulate = Canvas::WHITE;
  Color _self_modulate = Canvas::WHITE;
  BlendMode _blend = BlendMode::MIX;
  int _z = 0;
  bool _z_relative = true;
  bool _visible = true;
  bool _top_level = false;
  bool _children_in_picture = false;
  bool _animated_as_picture = false;
};

}  // namespace eng
