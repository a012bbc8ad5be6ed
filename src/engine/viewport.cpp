#include "engine/viewport.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/box_container.hpp"
#include "engine/canvas_modulate.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/grid_container.hpp"
#include "engine/h_flow_container.hpp"
#include "engine/margin_container.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture.hpp"

namespace eng {
namespace {

std::vector<Viewport*>& live_viewports() {
  static std::vector<Viewport*> all;
  return all;
}

// Pixels kept around a picture for the anti-aliased rims drawn just outside the rects.
constexpr float PICTURE_MARGIN = 4.0f;
// Pictures bigger than this many screens are not worth painting: such an item draws as ever.
constexpr int64_t PICTURE_MAX_SCREENS = 2;
// Around a picture over a backdrop: the drop shadows panels cast (a few pixels down and out)
// must land inside it, the backdrop being filled flat outside.
constexpr float BACKDROP_MARGIN = 16.0f;

struct LookHash {
  uint64_t h = 1469598103934665603ull;
  template <typename T>
  void add(const T& v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
};

// Controls that only lay out their children draw nothing of their own: their rect (often the
// whole screen, to centre a panel) says nothing of where the picture has pixels. Exact types:
// a subclass may draw.
bool lays_out_only(const Control& c) {
  const std::type_info& t = typeid(c);
  return t == typeid(Control) || t == typeid(VBoxContainer) || t == typeid(HBoxContainer) ||
         t == typeid(CenterContainer) || t == typeid(MarginContainer) || t == typeid(GridContainer) ||
         t == typeid(HFlowContainer);
}

// The smallest box holding both; an unset box (boxed false) takes r as it is.
void add_box(Rect2& box, bool& boxed, const Rect2& r) {
  box = boxed ? box.merged(r) : r;
  boxed = true;
}

// A paint nested inside draw() sets the frame's own lists aside and gives them back after,
// with the frame's tint.
template <class Layers, class Clips, class Items, class Open, class Tint>
class ListsAside {
 public:
  ListsAside(Layers& layers, Clips& clips, Items& items, Open& open, Tint& tint)
      : _layers(layers), _clips(clips), _items(items), _open(open), _tint(tint), _tint_kept(tint) {
    swap_all();
  }
  ~ListsAside() {
    swap_all();
    _tint = _tint_kept;
  }
  ListsAside(const ListsAside&) = delete;
  ListsAside& operator=(const ListsAside&) = delete;

 private:
  void swap_all() {
    std::swap(_layers, _layers_kept);
    std::swap(_clips, _clips_kept);
    std::swap(_items, _items_kept);
    std::swap(_open, _open_kept);
  }
  Layers& _layers;
  Clips& _clips;
  Items& _items;
  Open& _open;
  Tint& _tint;
  Layers _layers_kept;
  Clips _clips_kept;
  Items _items_kept;
  Open _open_kept;
  Tint _tint_kept;
};

}  // namespace

Viewport::Viewport(SceneTree& tree, RenderContext* context) : _tree(&tree), _context(context) {
  live_viewports().push_back(this);
}

Viewport::~Viewport() { std::erase(live_viewports(), this); }

void Viewport::set_render_context(RenderContext* context) {
  if (context != _context) _pictures.clear();  // textures of the old context go with it
  _context = context;
}

Viewport* Viewport::find(const SceneTree* tree) {
  if (!tree) return nullptr;
  auto& all = live_viewports();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if ((*it)->tree() == tree) return *it;
  }
  return nullptr;
}

Camera2D* Viewport::camera() const { return Camera2D::current_in(tree()); }

Transform2D Viewport::canvas_transform() const {
  Camera2D* cam = camera();
  return cam ? cam->view_transform(_size) : Transform2D();
}

void Viewport::draw(Canvas& canvas) {
  _layers.clear();
  _clips.clear();
  _items.clear();
  _tint.reset();
  SceneTree* t = tree();
  if (!t) return;

  Transform2D view = canvas_transform();
  _layers.push_back({0, view, true});
  _collect_children(t->root(), Chain{});
  if (_held_below) {
    std::erase_if(_items, [this](const Item& it) {
      const int number = _layers[size_t(it.layer)].number;
      if (number >= *_held_below) return false;
      if (_warm_below && number < *_warm_below) _warmed.push_back(it);
      return true;
    });
  }
  if (!_warmed.empty()) {
    std::swap(_items, _warmed);
    _sort();
    _draw_items(canvas, canvas.modulate(), _tint.value_or(Canvas::WHITE));
    std::swap(_items, _warmed);
    _warmed.clear();
    canvas.clear(_warm_clear);
  }
  _sort();

  _draw_items(canvas, canvas.modulate(), _tint.value_or(Canvas::WHITE));
  // Pictures of items no longer animating go.
  std::erase_if(_pictures, [this](const auto& p) { return p.second.drawn != _draws; });
  ++_draws;
}

void Viewport::_paint_tree(Canvas& canvas, CanvasItem& item, const Transform2D& top, Color base_modulate) {
  const ListsAside aside(_layers, _clips, _items, _open_clips, _tint);

  _layers.push_back({0, Transform2D(), false});
  if (item._is_drawn()) _items.push_back({&item, top, item._self_modulate, 0, 0, -1, false, {}});
  Chain chain;
  chain.transform = top;
  if (auto clip = item._children_clip()) {
    _clips.push_back({-1, top, *clip});
    chain.clip = 0;
  }
  for (const auto& child : item.children()) _visit(child.get(), chain);
  std::erase_if(_items, [](const Item& it) { return it.layer != 0; });
  _sort();
  _draw_items(canvas, base_modulate, Canvas::WHITE);
}

void Viewport::Boxes::add(const Boxes& o) {
  if (o.has_drawn) add_box(drawn, has_drawn, o.drawn);
  if (o.has_layout) add_box(layout, has_layout, o.layout);
}

void Viewport::Boxes::add_control(const Rect2& r, bool layout_only) {
  if (layout_only) {
    add_box(layout, has_layout, r);
  } else {
    add_box(drawn, has_drawn, r);
  }
}

void Viewport::Boxes::clip(const Rect2& r) {
  auto cut = [&r](Rect2& box, bool& has) {
    if (!has) return;
    box = box.intersection(r);
    has = box.size.x > 0.0f && box.size.y > 0.0f;
  };
  cut(drawn, has_drawn);
  cut(layout, has_layout);
}

bool Viewport::_measure(const Node& node, const Transform2D& xf, Color modulate, Boxes& boxes, uint64_t& look,
                        std::vector<Backdrop>& backdrops) {
  LookHash h{look};
  bool backdrop_below = false;
  for (const auto& child : node.children()) {
    if (dynamic_cast<const CanvasLayer*>(child.get())) continue;  // drawn by the frame itself
    const auto* item = dynamic_cast<const CanvasItem*>(child.get());
    if (!item) {
      backdrop_below |= _measure(*child, xf, modulate, boxes, h.h, backdrops);
      continue;
    }
    h.add(item);
    h.add(item->is_visible());
    if (!item->is_visible()) continue;
    const Transform2D cx = xf * item->local_transform();
    const Color m = modulate * item->modulate();
    h.add(cx);
    h.add(item->modulate());
    h.add(item->self_modulate());
    const auto* c = dynamic_cast<const Control*>(item);
    if (c) h.add(c->size());
    if (const auto* b = dynamic_cast<const ColorRect*>(item);
        b && b->is_picture_backdrop() && cx.is_axis_aligned() && b->children().empty()) {
      h.add(b->color());
      backdrops.push_back({b, cx.xform_rect(Rect2({}, b->size())), b->color() * m * item->self_modulate()});
      backdrop_below = true;
      continue;
    }
    Boxes below;
    const bool holds_backdrop = _measure(*child, cx, m, below, h.h, backdrops);
    backdrop_below |= holds_backdrop;
    if (c) {
      const Rect2 r = cx.xform_rect(Rect2({}, c->size()));
      // A control holding a backdrop draws nothing of its own: the backdrop covers it.
      boxes.add_control(r, holds_backdrop || (lays_out_only(*c) && !item->_draw_callback));
    }
    // What lies below a clipping item shows only inside its clip: a scrolled view's wide
    // content does not make the picture wider than the view.
    if (const auto clip = item->_children_clip()) below.clip(cx.xform_rect(clip->rect));
    boxes.add(below);
  }
  look = h.h;
  return backdrop_below;
}

void Viewport::_draw_picture(Canvas& canvas, const Item& it) {
  CanvasItem& item = *it.item;
  // The picture is painted in the item's own coordinates at the scale its parents and the
  // screen give it, so that moving the item (a phone sliding in) keeps it.
  const Transform2D at_rest = canvas.transform() * it.rest;
  const Transform2D scale{at_rest.x, at_rest.y, {}};
  LookHash look;
  std::vector<Backdrop> backdrops;
  Boxes boxes;
  const bool holds_backdrop = _measure(item, scale, Canvas::WHITE, boxes, look.h, backdrops);
  if (const auto clip = item._children_clip()) boxes.clip(scale.xform_rect(clip->rect));
  if (const auto* c = dynamic_cast<const Control*>(&item)) {
    look.add(c->size());
    boxes.add_control(scale.xform_rect(Rect2({}, c->size())),
                      holds_backdrop || (lays_out_only(*c) && !item._draw_callback));
  }
  Rect2 box = boxes.drawn;
  bool boxed = boxes.has_drawn;
  if (!backdrops.empty() && boxed) {
    // Only what draws over the dim is painted, with room for the shadows it casts past its
    // rects.
    box = box.grown(BACKDROP_MARGIN - PICTURE_MARGIN);
  } else {
    // Without a dim to fill around it, the picture holds every control below it; a dim with
    // nothing over it is painted whole.
    if (boxes.has_layout) add_box(box, boxed, boxes.layout);
    for (const Backdrop& b : backdrops) add_box(box, boxed, b.rect);
    backdrops.clear();
  }
  const float sw = float(_context->width()), sh = float(_context->height());
  if (!boxed) box = Rect2(scale.origin, {sw, sh});  // nothing tells its size: a screenful
  box = box.grown(PICTURE_MARGIN);
  const float x0 = std::floor(box.position.x), y0 = std::floor(box.position.y);
  box = Rect2(x0, y0, std::ceil(box.end().x) - x0, std::ceil(box.end().y) - y0);
  const int w = int(box.size.x), h = int(box.size.y);
  if (w <= 0 || h <= 0) return;
  Picture* p = nullptr;
  if (int64_t(w) * h <= PICTURE_MAX_SCREENS * int64_t(sw) * int64_t(sh) && w <= 8192 && h <= 8192) {
    p = &_pictures[&item];
    const auto life = item.lifetime();
    const bool same_item = !p->life.owner_before(life) && !life.owner_before(p->life) && !p->life.expired();
    if (!same_item || !p->texture || p->context != _context || p->box != box || p->look != look.h) {
      p->life = life;
      p->context = _context;
      p->box = box;
      p->look = look.h;
      p->texture = _context->create_render_target(w, h);
      if (p->texture) {
        canvas.begin_target(*p->texture);
        // A backdrop under the whole box is where the paint starts: the target is cleared to it,
        // as blending it over the clear target would leave it (colours times alpha).
        Color start(0, 0, 0, 0);
        const Rect2& r = backdrops.empty() ? Rect2() : backdrops[0].rect;
        if (backdrops.size() == 1 && r.position.x <= box.position.x && r.position.y <= box.position.y &&
            r.end().x >= box.end().x && r.end().y >= box.end().y) {
          const Color b = backdrops[0].color;
          start = Color(b.r * b.a, b.g * b.a, b.b * b.a, b.a);
          _painted_as_clear = backdrops[0].item;
        }
        canvas.clear(start);
        _paint_tree(canvas, item, Transform2D::translation(-box.position) * scale, Canvas::WHITE);
        _painted_as_clear = nullptr;
        canvas.end_target();
      }
    }
    p->drawn = _draws;
  }
  if (!p || !p->texture) {
    _paint_tree(canvas, item, it.transform, canvas.modulate());
    return;
  }
  // The picture's pixels stand where the rest placement puts them; the transform now moves,
  // scales and turns them from there.
  canvas.push_transform(it.transform * scale.affine_inverse());
  canvas.draw_picture(*p->texture, box);
  // The dims around the picture, as the picture would have mixed them: one flat colour each.
  for (const Backdrop& b : backdrops) {
    const Rect2& r = b.rect;
    const float top = std::clamp(box.position.y, r.position.y, r.end().y);
    const float bottom = std::clamp(box.end().y, r.position.y, r.end().y);
    const float left = std::clamp(box.position.x, r.position.x, r.end().x);
    const float right = std::clamp(box.end().x, r.position.x, r.end().x);
    const Rect2 pieces[] = {{r.position.x, r.position.y, r.size.x, top - r.position.y},
                            {r.position.x, bottom, r.size.x, r.end().y - bottom},
                            {r.position.x, top, left - r.position.x, bottom - top},
                            {right, top, r.end().x - right, bottom - top}};
    for (const Rect2& piece : pieces) {
      if (piece.size.x > 0.0f && piece.size.y > 0.0f) canvas.draw_rect(piece, b.color);
    }
  }
  canvas.pop_transform();
}

void Viewport::paint_children(Canvas& canvas, const CanvasItem& item) {
  // Called from inside draw(): the frame's own lists are set aside meanwhile.
  const ListsAside aside(_layers, _clips, _items, _open_clips, _tint);

  _layers.push_back({0, Transform2D(), false});
  for (const auto& child : item.children()) _visit(child.get(), Chain{});
  // Overlay layers below the item stay on the screen, drawn by the frame itself.
  std::erase_if(_items, [](const Item& it) { return it.layer != 0; });
  _sort();
  _draw_items(canvas, canvas.modulate(), Canvas::WHITE);
}

void Viewport::_draw_items(Canvas& canvas, Color base_modulate, Color tint) {
  const BlendMode base_blend = canvas.blend_mode();
  for (const Item& it : _items) {
    if (it.item == _painted_as_clear) continue;
    _switch_clip(canvas, it.clip);
    Color m = base_modulate * it.modulate;
    if (_layers[size_t(it.layer)].tinted) m = m * tint;
    if (canvas.modulate() != m) canvas.set_modulate(m);
    if (it.picture) {
      if (canvas.blend_mode() != BlendMode::MIX) canvas.set_blend_mode(BlendMode::MIX);
      _draw_picture(canvas, it);
      continue;
    }
    if (canvas.blend_mode() != it.item->_blend) canvas.set_blend_mode(it.item->_blend);
    canvas.push_transform(it.transform);
    it.item->_draw(canvas);
    if (it.item->_draw_callback) it.item->_draw_callback(canvas);
    canvas.pop_transform();
  }
  _switch_clip(canvas, -1);
  if (canvas.modulate() != base_modulate) canvas.set_modulate(base_modulate);
  if (canvas.blend_mode() != base_blend) canvas.set_blend_mode(base_blend);
}

void Viewport::_collect_children(const Node* node, const Chain& chain) {
  for (const auto& child : node->children()) _visit(child.get(), chain);
}

void Viewport::_collect_layers_only(const Node* node) {
  for (const auto& child : node->children()) {
    if (dynamic_cast<CanvasLayer*>(child.get())) {
      _visit(child.get(), Chain{});
    } else {
      _collect_layers_only(child.get());
    }
  }
}

void Viewport::_visit(Node* node, const Chain& chain) {
  if (auto* item = dynamic_cast<CanvasItem*>(node)) {
    if (!item->_visible) {
      // Overlay layers stand on their own: one below a hidden item still shows.
      _collect_layers_only(item);
      return;
    }
    Chain own = chain;
    own.transform = item->_top_level ? item->local_transform()
                                     : chain.transform * item->local_transform();
    own.modulate = chain.modulate * item->_modulate;
    own.z = std::clamp(item->_z_relative ? chain.z + item->_z : item->_z, CanvasItem::Z_MIN,
                       CanvasItem::Z_MAX);
    const Layer& layer = _layers[size_t(chain.layer)];
    if (item->_animated_as_picture && _context &&
        (item->_modulate != Canvas::WHITE || !item->_at_rest_place())) {
      const Transform2D rest = item->_top_level ? item->_rest_transform()
                                                : chain.transform * item->_rest_transform();
      _items.push_back({item, layer.transform * own.transform, own.modulate, chain.layer, own.z,
                        chain.clip, true, layer.transform * rest});
      _collect_layers_only(item);
      return;
    }
    if (item->_is_drawn()) {
      _items.push_back({item, layer.transform * own.transform,
                        own.modulate * item->_self_modulate, chain.layer, own.z, chain.clip, false, {}});
    } else if (!_tint && layer.tinted) {
      if (auto* tint = dynamic_cast<CanvasModulate*>(item)) _tint = tint->color();
    }
    if (auto clip = item->_children_clip()) {
      _clips.push_back({chain.clip, layer.transform * own.transform, *clip});
      own.clip = int(_clips.size()) - 1;
    }
    if (item->_children_in_picture) {
      _collect_layers_only(item);
    } else {
      _collect_children(item, own);
    }
  } else if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
    if (!layer->is_visible()) return;
    Transform2D xf = layer->transform();
    if (layer->is_following_viewport()) xf = _layers.front().transform * xf;
    _layers.push_back({layer->layer(), xf, layer->layer() == 0});
    Chain own;
    own.layer = int(_layers.size()) - 1;
    _collect_children(layer, own);
  } else {
    _collect_children(node, chain);
  }
}

void Viewport::_sort() {
  auto before = [this](const Item& a, const Item& b) {
    const Layer& la = _layers[size_t(a.layer)];
    const Layer& lb = _layers[size_t(b.layer)];
    if (la.number != lb.number) return la.number < lb.number;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.z < b.z;
  };
  // Most frames are already in order (one layer, z 0); stable keeps tree order within a z.
  if (!std::is_sorted(_items.begin(), _items.end(), before)) {
    std::stable_sort(_items.begin(), _items.end(), before);
  }
}

void Viewport::_switch_clip(Canvas& canvas, int clip) {
  int open = _open_clips.empty() ? -1 : _open_clips.back();
  if (open == clip) return;
  _clip_chain.clear();
  for (int c = clip; c >= 0; c = _clips[size_t(c)].parent) _clip_chain.push_back(c);
  std::reverse(_clip_chain.begin(), _clip_chain.end());
  size_t common = 0;
  while (common < _open_clips.size() && common < _clip_chain.size() &&
         _open_clips[common] == _clip_chain[common]) {
    ++common;
  }
  while (_open_clips.size() > common) {
    canvas.pop_clip();
    _open_clips.pop_back();
  }
  for (size_t i = common; i < _clip_chain.size(); ++i) {
    const Clip& c = _clips[size_t(_clip_chain[i])];
    canvas.push_transform(c.transform);
    if (c.clip.corner_radius > 0.0f) {
      canvas.push_clip_rounded(c.clip.rect, c.clip.corner_radius);
    } else {
      canvas.push_clip_rect(c.clip.rect);
    }
    canvas.pop_transform();
    _open_clips.push_back(_clip_chain[i]);
  }
}

}  // namespace eng
