/*
 * Resolves a sprite's texture on demand and turns its frame, region and offset into a source
 * rectangle and a destination rectangle. The setters only store state; a path is loaded when
 * texture() first runs with a render context at hand, and the result is kept with the context and
 * generation it came from. _draw and get_rect use the same two rectangle helpers, so the reported
 * bounds match what is drawn.
 */
#include "engine/sprite2d.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace eng {

const Texture* Sprite2D::texture() const {
  if (_path.empty()) return _texture;
  RenderContext* context = _context_now();
  // Asked again after the context freed a texture: a big picture may have gone.
  if (context != _loaded_by || (context && context->texture_generation() != _loaded_generation)) {
    // A failed load is recorded like a good one, so the warning appears once per context and
    // generation instead of on each draw.
    _loaded_by = context;
    _loaded_generation = context ? context->texture_generation() : 0;
    _texture = context ? context->load_texture(_path) : nullptr;
    if (context && !_texture) log::warn("Sprite2D", name() + ": cannot load '" + _path + "'");
  }
  return _texture;
}

void Sprite2D::set_texture(const Texture* texture) {
  _path.clear();
  _texture = texture;
  _loaded_by = nullptr;
}

void Sprite2D::set_texture_path(std::string path) {
  _path = std::move(path);
  _texture = nullptr;
  // With no context on record, the next texture() call that finds one loads the new path.
  _loaded_by = nullptr;
}

void Sprite2D::set_hframes(int count) {
  _hframes = std::max(count, 1);
  // Fits the current frame to the new grid: going from 4 columns to 2 with one row turns frame 3
  // into frame 1.
  set_frame(_frame);
}

void Sprite2D::set_vframes(int count) {
  _vframes = std::max(count, 1);
  set_frame(_frame);
}

void Sprite2D::set_frame(int frame) { _frame = std::clamp(frame, 0, _hframes * _vframes - 1); }

Rect2 Sprite2D::_source_rect(Vector2 texture_size) const {
  Rect2 base = _region_enabled ? _region : Rect2({}, texture_size);
  Vector2 size{base.size.x / float(_hframes), base.size.y / float(_vframes)};
  // With 4 columns, frame 6 is cell (2, 1); at 32 × 32 pixels it starts at (64, 32) from the base
  // corner.
  Vector2 cell{float(_frame % _hframes), float(_frame / _hframes)};
  return {base.position + cell * size, size};
}

Rect2 Sprite2D::get_rect() const {
  // Before its first draw the size is enough: a picture still decoding is not waited for.
  const bool loaded = _path.empty() || (_loaded_by && _loaded_by == _context_now() &&
                                        _loaded_by->texture_generation() == _loaded_generation);
  if (!loaded) {
    if (RenderContext* context = _context_now()) {
      if (std::optional<Vector2> size = context->picture_size(_path)) return _dest_rect(_source_rect(*size).size);
    }
  }
  const Texture* tex = texture();
  return tex ? _dest_rect(_source_rect(tex->size()).size) : Rect2();
}

RenderContext* Sprite2D::_context_now() const {
  Viewport* vp = viewport();
  return vp ? vp->render_context() : nullptr;
}

Rect2 Sprite2D::_dest_rect(Vector2 size) const {
  Vector2 origin = _offset;
  if (_centered) origin -= size * 0.5f;
  return {origin, size};
}

void Sprite2D::_draw(Canvas& canvas) {
  const Texture* tex = texture();
  if (!tex) return;
  Rect2 src = _source_rect(tex->size());
  canvas.draw_texture_rect_region(*tex, _dest_rect(src.size), src, Canvas::WHITE, _flip_h, _flip_v);
}

}  // namespace eng
