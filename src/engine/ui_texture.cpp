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
  // Out of a tree, a texture set directly stays that of its own context.
  if (!context && _set_directly) context = _loaded_by;
  // Asked again after the context freed a texture: a picture not drawn lately may have gone.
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
  _set_directly = false;
  // A picture loaded by path is held by path: its context may free it while it is not drawn
  // (a card scrolled out of view) and load it again.
  if (texture && !texture->path().empty() && texture->owner()) {
    _path = texture->path();
    _loaded_by = texture->owner();
    _loaded_generation = _loaded_by->texture_generation();
    _set_directly = true;
  }
}

void UiTexture::set_path(std::string path) {
  _set_directly = false;
  _path = std::move(path);
  _texture = nullptr;
  _loaded_by = nullptr;
}

}  // namespace eng
