#include "engine/sdl_renderer.hpp"

namespace eng {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface), _text_cache(std::make_unique<SdlTextCache>(*this)) {}

std::unique_ptr<SdlRenderer> SdlRenderer::create_software(int width, int height) {
  if (width < 1 || height < 1 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

std::unique_ptr<SdlRenderer> SdlRenderer::adopt(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

SdlRenderer::~SdlRenderer() {
  // Every texture first: destroying the renderer frees their handles under them.
  _text_cache.reset();
  release_cached_textures();
  SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

int SdlRenderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return w;
}

int SdlRenderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return h;
}

std::unique_ptr<Texture> SdlRenderer::create_texture_from_surface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* handle = SDL_CreateTextureFromSurface(_renderer, surface);
  if (!handle) return nullptr;
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return std::unique_ptr<Texture>(new Texture(this, handle, surface->w, surface->h, false));
}

std::unique_ptr<Texture> SdlRenderer::create_texture(const Image& image) {
  if (image.is_empty()) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(),
                                                      image.height(), 32, image.pitch(),
                                                      SDL_PIXELFORMAT_RGBA32);
  auto tex = create_texture_from_surface(s);
  SDL_FreeSurface(s);
  return tex;
}

std::unique_ptr<Texture> SdlRenderer::create_render_target(int width, int height) {
  if (width < 1 || height < 1 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) return nullptr;
  SDL_Texture* handle =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!handle) return nullptr;
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, handle);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  SDL_SetRenderTarget(_renderer, previous);
  return std::unique_ptr<Texture>(new Texture(this, handle, width, height, true));
}

std::optional<Image> SdlRenderer::read_target(SDL_Texture* target, int width, int height) {
  Image img = Image::create(width, height);
  if (img.is_empty()) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  bool ok = SDL_SetRenderTarget(_renderer, target) == 0 &&
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), img.pitch()) == 0;
  SDL_SetRenderTarget(_renderer, previous);
  if (!ok) return std::nullopt;
  return img;
}

std::optional<Image> SdlRenderer::read_output() { return read_target(nullptr, width(), height()); }

std::optional<Image> SdlRenderer::read_texture(const Texture& texture) {
  if (texture.is_render_target()) return read_target(texture.sdl(), texture.width(), texture.height());
  // A static texture cannot be read directly: copy it into a target first.
  auto copy = create_render_target(texture.width(), texture.height());
  if (!copy) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, copy->sdl());
  SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl(), 255);
  SDL_RenderCopy(_renderer, texture.sdl(), nullptr, nullptr);
  SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(_renderer, previous);
  return read_target(copy->sdl(), copy->width(), copy->height());
}

void SdlRenderer::present() {
  if (_surface) {
    SDL_RenderFlush(_renderer);
  } else {
    SDL_RenderPresent(_renderer);
  }
}

}  // namespace eng
