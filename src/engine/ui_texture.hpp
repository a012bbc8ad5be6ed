#pragma once
// UiTexture: the picture of a control (a TextureRect's texture, a button's icon), given
// directly or by path. A path is loaded through the render context of the viewport that draws
// the control's tree, when there is one, so controls can be built before any window exists.
#include <cstdint>
#include <string>

#include "engine/vector2.hpp"

namespace eng {

class CanvasItem;
class RenderContext;
class Texture;

class UiTexture {
 public:
  // Null when none is set or the path does not load (yet).
  const Texture* get(const CanvasItem& owner) const;
  // The texture's size, zero when there is none.
  Vector2 size(const CanvasItem& owner) const;
  void set(const Texture* texture);
  void set_path(std::string path);
  // The path last given to set_path, or that of a texture set that was loaded by path; empty
  // for other textures set directly.
  const std::string& path() const { return _path; }
  bool is_empty() const { return _path.empty() && !_texture; }

 private:
  std::string _path;
  mutable const Texture* _texture = nullptr;
  mutable RenderContext* _loaded_by = nullptr;
  bool _set_directly = false;  // a texture loaded by path given to set()
  mutable uint64_t _loaded_generation = 0;  // the context\'s texture generation then
};

}  // namespace eng
