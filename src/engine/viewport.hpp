#pragma once
// Viewport: draws a SceneTree into a Canvas, once a frame (the window calls draw from the
// tree's frame_drawn). It walks the tree, keeps the visible CanvasItems, and draws them by
// layer (the world is layer 0, each CanvasLayer has its number), then z index, then tree
// order. The world, and layers that follow the viewport, are seen through the active
// Camera2D; the world takes the CanvasModulate tint. Each item is drawn under its transform,
// accumulated modulate, blend mode and the clips of its ancestors.
//
// It also holds what nodes ask of the screen: the logical size (1280×720 unless set; the
// window sets the size expanded to its aspect) and the RenderContext that loads textures by
// path. One viewport per tree; nodes find it through CanvasItem::viewport().
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/object.hpp"
#include "engine/transform2d.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Camera2D;
class RenderContext;
class SceneTree;

class Viewport {
 public:
  static constexpr Vector2 DEFAULT_SIZE{1280.0f, 720.0f};

  explicit Viewport(SceneTree& tree, RenderContext* context = nullptr);
  ~Viewport();
  Viewport(const Viewport&) = delete;
  Viewport& operator=(const Viewport&) = delete;

  // The viewport of tree (the latest made that is still alive); null when none.
  static Viewport* find(const SceneTree* tree);

  // Null once the tree is gone.
  SceneTree* tree() const { return _tree.get(); }
  // Logical size in canvas units.
  Vector2 size() const { return _size; }
  void set_size(Vector2 size) { _size = size; }
  // Where textures given by path are loaded; null draws such sprites as nothing.
  RenderContext* render_context() const { return _context; }
  void set_render_context(RenderContext* context);

  // The active camera of the tree, if any.
  Camera2D* camera() const;
  // World coordinates to canvas coordinates: the camera's view, or the identity.
  Transform2D canvas_transform() const;

  // Draws every visible item. _draw must not add or remove nodes. The canvas's modulate and
  // blend mode come back as they were; its current transform and clip enclose everything.
  void draw(Canvas& canvas);
  // Draws the children of item (one whose children are in a picture) as draw() would, item at
  // the canvas's origin, under the canvas's modulate, for painting them once into a texture; a
  // _draw may call it. A picture drawn later under the item's modulate is painted under white.
  void paint_children(Canvas& canvas, const CanvasItem& item);
  // Items drawn by the last draw.
  size_t drawn_item_count() const { return _items.size(); }
  // While set, the layers numbered below it are not drawn (the world is layer 0): a screen held
  // black while the pictures under it get ready. Nodes keep their visibility meanwhile.
  std::optional<int> held_below() const { return _held_below; }
  void hold_below(std::optional<int> layer) {
    _held_below = layer;
    _warm_below.reset();
  }
  // While held, the layers numbered below warm are drawn all the same and then covered in the
  // clear colour: their first drawing (pictures painted once, tinted copies) is done unseen, a
  // frame before they show.
  void warm_below(std::optional<int> layer, Color clear = Color(0, 0, 0, 1)) {
    _warm_below = layer;
    _warm_clear = clear;
  }

 private:
  // What a child inherits from the chain above it.
  struct Chain {
    int layer = 0;          // index into _layers
    Transform2D transform;  // in the layer's coordinates
    Color modulate = Canvas::WHITE;
    int z = 0;
    int clip = -1;          // index into _clips
  };
  struct Layer {
    int number = 0;
    Transform2D transform;  // layer coordinates to canvas coordinates
    bool tinted = false;
  };
  struct Clip {
    int parent = -1;
    Transform2D transform;  // to canvas coordinates
    CanvasClip clip;
  };
  struct Item {
    CanvasItem* item = nullptr;
    Transform2D transform;  // to canvas coordinates
    Color modulate;
    int layer = 0;
    int z = 0;
    int clip = -1;
    // Drawn from its picture (an item animated as one): rest is its transform at rest.
    bool picture = false;
    Transform2D rest;
  };
  // A picture's backdrop (ColorRect::is_picture_backdrop): its rect in the picture's pixels and
  // its colour with the fades between it and the picture's item.
  struct Backdrop {
    const CanvasItem* item = nullptr;
    Rect2 rect;
    Color color;
  };
  // An animated item's picture, kept while it is drawn from it.
  struct Picture {
    std::weak_ptr<const void> life;  // the item's, so that a new item at its address starts afresh
    std::unique_ptr<Texture> texture;
    RenderContext* context = nullptr;
    Rect2 box;                       // in the item's coordinates at the screen's scale
    uint64_t look = 0;               // what the rects, fades and visibility below it hashed to
    uint64_t drawn = 0;              // the draw it was last used in
  };

  void _collect_children(const Node* node, const Chain& chain);
  void _visit(Node* node, const Chain& chain);
  void _collect_layers_only(const Node* node);
  void _sort();
  void _draw_items(Canvas& canvas, Color base_modulate, Color tint);
  // Draws item and everything below it under top (its placement) and base_modulate, with the
  // frame's own lists set aside meanwhile.
  void _paint_tree(Canvas& canvas, CanvasItem& item, const Transform2D& top, Color base_modulate);
  void _draw_picture(Canvas& canvas, const Item& it);
  // Where the controls below a picture's item lie, in its pixels: those that draw, and those
  // that only lay out (or hold a backdrop).
  struct Boxes {
    Rect2 drawn, layout;
    bool has_drawn = false, has_layout = false;
    void add(const Boxes& o);
    // A control's rect: among those that draw, or those that only lay out (or hold a backdrop).
    void add_control(const Rect2& r, bool layout_only);
    void clip(const Rect2& r);
  };
  // The boxes of the controls below node as they show (xf: node's coordinates to the picture's,
  // modulate: the fades between), the backdrops, and a hash, into look, of what decides their
  // look from outside their drawing: placement, size, fades, visibility. True when a backdrop
  // was found below node.
  static bool _measure(const Node& node, const Transform2D& xf, Color modulate, Boxes& boxes, uint64_t& look,
                       std::vector<Backdrop>& backdrops);
  // Makes the canvas clip stack match clip (an index into _clips, -1 for none).
  void _switch_clip(Canvas& canvas, int clip);

  WeakRef<SceneTree> _tree;
  RenderContext* _context = nullptr;
  Vector2 _size = DEFAULT_SIZE;

  // Per-frame scratch, kept to reuse its memory.
  std::vector<Layer> _layers;
  std::vector<Clip> _clips;
  std::vector<Item> _items;
  std::vector<int> _open_clips;
  std::vector<int> _clip_chain;
  std::optional<Color> _tint;
  std::optional<int> _held_below;
  std::optional<int> _warm_below;
  Color _warm_clear;
  std::vector<Item> _warmed;
  std::unordered_map<const CanvasItem*, Picture> _pictures;
  // A backdrop a picture's paint starts from as its clear colour, not drawn again.
  const CanvasItem* _painted_as_clear = nullptr;
  uint64_t _draws = 0;
};

}  // namespace eng
