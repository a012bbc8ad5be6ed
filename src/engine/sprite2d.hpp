#pragma once
// Sprite2D: a texture, or a part of one, drawn at the node. The texture is given directly or
// by path; a path is loaded through the render context of the viewport that draws the tree,
// when there is one, so a sprite can be set up before any window exists. The picture can be
// a region of its texture and that region a grid of hframes × vframes frames.
#include <cstdint>
#include <string>

#include "engine/node2d.hpp"
#include "engine/rect2.hpp"

namespace eng {

class RenderContext;
class Texture;

class Sprite2D : public Node2D {
 public:
  using Node2D::Node2D;

  // The texture shown; null when none is set or the path does not load (yet). The texture
  // must outlive the sprite's use of it (those of a RenderContext live as long as it does).
  const Texture* texture() const;
  void set_texture(const Texture* texture);
  // The path last given to set_texture_path; empty when the texture was set directly.
  const std::string& texture_path() const { return _path; }
  void set_texture_path(std::string path);

  // Centred on the node (default) or with its top-left corner there; offset moves it further.
  bool is_centered() const { return _centered; }
  void set_centered(bool centered) { _centered = centered; }
  Vector2 offset() const { return _offset; }
  void set_offset(Vector2 offset) { _offset = offset; }
  bool is_flipped_h() const { return _flip_h; }
  void set_flip_h(bool flip) { _flip_h = flip; }
  bool is_flipped_v() const { return _flip_v; }
  void set_flip_v(bool flip) { _flip_v = flip; }

  // Only region_rect of the texture (in texture pixels) when enabled.
  bool is_region_enabled() const { return _region_enabled; }
  void set_region_enabled(bool enabled) { _region_enabled = enabled; }
  Rect2 region_rect() const { return _region; }
  void set_region_rect(const Rect2& rect) { _region = rect; }

  // The picture split into a grid; frames count left to right, then down. At least 1 each.
  int hframes() const { return _hframes; }
  void set_hframes(int count);
  int vframes() const { return _vframes; }
  void set_vframes(int count);
  int frame() const { return _frame; }
  // Clamped to the grid.
  void set_frame(int frame);

  // The drawn rectangle in local coordinates; empty without a texture. A picture by path not
  // drawn yet gives its file's size, without loading it.
  Rect2 get_rect() const;

 protected:
  void _draw(Canvas& canvas) override;

 private:
  // The part of the texture shown, in texture pixels.
  Rect2 _source_rect(Vector2 texture_size) const;
  RenderContext* _context_now() const;
  // Where a picture of size goes, in local coordinates.
  Rect2 _dest_rect(Vector2 size) const;

  std::string _path;
  mutable const Texture* _texture = nullptr;
  mutable const RenderContext* _loaded_by = nullptr;  // the context _texture came from
  mutable uint64_t _loaded_generation = 0;  // the context\'s texture generation then
  Vector2 _offset;
  Rect2 _region;
  int _hframes = 1;
  int _vframes = 1;
  int _frame = 0;
  bool _centered = true;
  bool _flip_h = false;
  bool _flip_v = false;
  bool _region_enabled = false;
};

}  // namespace eng
