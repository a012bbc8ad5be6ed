#pragma once
// The SDL backend of RenderContext: owns an SDL_Renderer, made for a window by the window code
// or as a software renderer onto a surface in memory (headless runs, tests, art tools). Holds
// the cache of rendered text runs. Engine-only: game code uses RenderContext.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render_context.hpp"
#include "engine/sdl_text_cache.hpp"

namespace eng {

class SdlRenderer final : public RenderContext {
 public:
  // A width×height RGBA surface drawn by SDL's software rasteriser; null on bad sizes.
  static std::unique_ptr<SdlRenderer> create_software(int width, int height);
  // Takes ownership of a renderer made for a window (the window stays the caller's).
  static std::unique_ptr<SdlRenderer> adopt(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  // Memory blocks from this size up (a character sheet, a map picture, a full-screen painting)
  // are mapped on their own and given back to the system when freed.
  static constexpr int BIG_BLOCK = 2 << 20;

  SDL_Renderer* sdl() const { return _renderer; }
  // The picture a software context draws into; null for a window.
  SDL_Surface* surface() const { return _surface; }
  SdlTextCache& text_cache() { return *_text_cache; }
  // Texture with the surface's pixels; the surface stays the caller's. opaque: known already
  // (else the pixels are looked at).
  std::unique_ptr<Texture> create_texture_from_surface(SDL_Surface* surface, std::optional<bool> opaque = {});

  // A copy of an opaque texture, the same size, whose part part is the texture's multiplied by
  // tint. Kept with the texture and made in TINT_TILE squares, each tinted again only when the
  // tint changes: a moving view tints only the tiles it newly shows. Null when the texture's
  // pixels cannot be read (not opaque, not made here).
  static constexpr int TINT_TILE = 64;
  const Texture* tinted(const Texture& texture, SDL_Color tint, const SDL_Rect& part);

  int width() const override;
  int height() const override;
  std::unique_ptr<Texture> create_texture(const Image& image) override;
  std::unique_ptr<Texture> create_texture_from_file(const std::string& path) override;
  std::unique_ptr<Texture> create_render_target(int width, int height) override;
  std::optional<Image> read_output() override;
  std::optional<Image> read_texture(const Texture& texture) override;
  void present() override;

 protected:
  void prepare_decoding() override;
  std::unique_ptr<Decoded> decode_file(const std::string& path) const override;
  std::unique_ptr<Texture> texture_from_decoded(std::unique_ptr<Decoded> decoded) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  // Reads the whole of a target (null: the output) and puts the previous target back.
  std::optional<Image> read_target(SDL_Texture* target, int width, int height);

  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _surface = nullptr;
  std::unique_ptr<SdlTextCache> _text_cache;
};

}  // namespace eng
