#include "engine/ui_texture.hpp"

#include "engine/canvas_item.hpp"
#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace eng {

const Texture* UiTexture::get(const CanvasItem& owner) const {
  if (_path.empty()) return _texture;
  Viewport* vp = owner.viewport();
  RenderContext* context = vp ? vp->render_context() : nullptr;
  // Asked again after the context freed a texture: a big picture may have gone.
  if (context != _loaded_by || (context && context->texture_generation() != _loaded_generation)) {
    _loaded_by = context;
    _loaded_generation = context ? context->texture_generation() : 0;
    _texture = context ? context->load_texture(_path) : nullptr;
    if (context && !_texture) log::warn("UI", owner.name() + ": cannot load '" + _path + "'");
  }
  return _texture;
}

Vector2 UiTexture::size(const CanvasItem& owner) const {
  const Texture* t = get(owner);
  return t ? t->size() : Vector2{};
}

void UiTexture::set(const Texture* texture) {
  _path.clear();
  _texture = texture;
  _loaded_by = nullptr;
}

void UiTexture::set_path(std::string path) {
  _path = std::move(path);
  _texture = nullptr;
  _loaded_by = nullptr;
}

}  // namespace eng
