/*
 * Shows a texture, or a region of it, inside the control's rect. The setters whose values feed
 * _get_minimum_size call update_minimum_size after storing them. _source picks the part shown for
 * both measuring and drawing, and _draw turns the stretch mode into a source rect in texture
 * pixels and a destination rect in the control's own coordinates.
 */
#include "engine/texture_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/texture.hpp"

namespace eng {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::PASS);
}

void TextureRect::set_texture(const Texture* texture) {
  _texture.set(texture);
  update_minimum_size();
}

void TextureRect::set_texture_path(std::string path) {
  _texture.set_path(std::move(path));
  update_minimum_size();
}

void TextureRect::set_region(const Rect2& region) {
  _region = region;
  update_minimum_size();
}

void TextureRect::set_expand_mode(ExpandMode mode) {
  _expand = mode;
  update_minimum_size();
}

Rect2 TextureRect::_source(const Texture& texture) const {
  // A region with either side zero or negative counts as unset.
  if (_region.size.x > 0 && _region.size.y > 0) return _region;
  return {{}, texture.size()};
}

Vector2 TextureRect::_get_minimum_size() const {
  if (_expand == ExpandMode::IGNORE_SIZE) return {};
  const Texture* t = texture();
  return t ? _source(*t).size : Vector2{};
}

void TextureRect::_draw(Canvas& canvas) {
  const Texture* t = texture();
  if (!t) return;
  Rect2 src = _source(*t);
  // The aspect modes below divide by these sizes.
  if (src.size.x <= 0 || src.size.y <= 0) return;
  const Vector2 area = size();
  Rect2 dst{{}, area};
  switch (_stretch) {
    case StretchMode::SCALE: break;
    case StretchMode::TILE:
      canvas.draw_texture_rect(*t, dst, true);
      return;
    case StretchMode::KEEP: dst.size = src.size; break;
    case StretchMode::KEEP_CENTERED:
      dst = {(area - src.size) * 0.5f, src.size};
      break;
    case StretchMode::KEEP_ASPECT:
    case StretchMode::KEEP_ASPECT_CENTERED: {
      // The smaller ratio fits both sides: a 100x50 picture in a 200x200 area scales by 2 to
      // 200x100, and centring puts it at y 50.
      float scale = std::min(area.x / src.size.x, area.y / src.size.y);
      dst.size = src.size * scale;
      if (_stretch == StretchMode::KEEP_ASPECT_CENTERED) dst.position = (area - dst.size) * 0.5f;
      break;
    }
    case StretchMode::KEEP_ASPECT_COVERED: {
      // The larger ratio leaves no gap, and the source is cropped instead: 100x50 in 200x200
      // scales by 4, so a 50x50 part starting 25 pixels in is shown.
      float scale = std::max(area.x / src.size.x, area.y / src.size.y);
      Vector2 shown = area / scale;  // in texture pixels
      src.position += (src.size - shown) * 0.5f;
      src.size = shown;
      break;
    }
  }
  canvas.draw_texture_rect_region(*t, dst, src, Canvas::WHITE, _flip_h, _flip_v);
}

}  // namespace eng
