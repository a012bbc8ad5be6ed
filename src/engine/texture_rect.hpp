#pragma once
// TextureRect: a picture in a rect, given directly or by path (loaded through the viewport's
// render context), optionally a region of its texture. Its minimum size is the picture's size
// (KEEP_SIZE) or nothing (IGNORE_SIZE); the stretch mode says how the picture fills the rect.
// It lets the pointer pass to its parents.
#include <string>

#include "engine/control.hpp"
#include "engine/ui_texture.hpp"

namespace eng {

enum class ExpandMode { KEEP_SIZE, IGNORE_SIZE };
enum class StretchMode {
  SCALE,                 // fills the rect
  TILE,                  // repeats at its own size (the whole texture; the region is ignored)
  KEEP,                  // own size at the top-left corner
  KEEP_CENTERED,         // own size, centred
  KEEP_ASPECT,           // as large as fits, at the top-left corner
  KEEP_ASPECT_CENTERED,  // as large as fits, centred
  KEEP_ASPECT_COVERED,   // covers the rect, centred, the overflow cut off
};

class TextureRect : public Control {
 public:
  explicit TextureRect(std::string name = "TextureRect");

  const Texture* texture() const { return _texture.get(*this); }
  void set_texture(const Texture* texture);
  void set_texture_path(std::string path);
  const std::string& texture_path() const { return _texture.path(); }
  // The part of the texture shown, in texture pixels; an empty rect shows all of it.
  Rect2 region() const { return _region; }
  void set_region(const Rect2& region);

  ExpandMode expand_mode() const { return _expand; }
  void set_expand_mode(ExpandMode mode);
  StretchMode stretch_mode() const { return _stretch; }
  void set_stretch_mode(StretchMode mode) { _stretch = mode; }
  bool is_flipped_h() const { return _flip_h; }
  void set_flip_h(bool flip) { _flip_h = flip; }
  bool is_flipped_v() const { return _flip_v; }
  void set_flip_v(bool flip) { _flip_v = flip; }

  std::string_view theme_type() const override { return "TextureRect"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

 private:
  Rect2 _source(const Texture& texture) const;

  UiTexture _texture;
  Rect2 _region;
  ExpandMode _expand = ExpandMode::KEEP_SIZE;
  StretchMode _stretch = StretchMode::SCALE;
  bool _flip_h = false;
  bool _flip_v = false;
};

}  // namespace eng
