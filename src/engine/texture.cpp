/*
 * Frees the SDL handle along with its texture and reads pixels back through the owning context.
 */
#include "engine/texture.hpp"

#include <SDL2/SDL.h>

#include "engine/render_context.hpp"

namespace eng {

Texture::~Texture() {
  if (_handle) SDL_DestroyTexture(_handle);
}

std::optional<Image> Texture::to_image() const {
  if (!_owner) return std::nullopt;
  return _owner->read_texture(*this);
}

}  // namespace eng
