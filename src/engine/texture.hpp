#pragma once
// A picture on the drawing side, owned by the RenderContext that made it. A texture must not
// outlive its context. Render targets can be drawn into (Canvas::begin_target) and drawn from.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image.hpp"
#include "engine/vector2.hpp"

struct SDL_Texture;

namespace eng {

class RenderContext;

class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return _width; }
  int height() const { return _height; }
  Vector2 size() const { return {float(_width), float(_height)}; }
  bool is_render_target() const { return _render_target; }
  // Every pixel fully opaque: drawn as a plain copy where nothing shows through.
  bool is_opaque() const { return _opaque; }
  // Unique for the life of the program, unlike the address.
  uint64_t serial() const { return _serial; }
  // The same for textures made from the same small picture (each lamp makes its own glow),
  // else the serial: what drawing caches key pictures by.
  uint64_t content_key() const { return _content_key ? _content_key : _serial; }
  // The path it was loaded by; empty for textures made from images or as targets.
  const std::string& path() const { return _path; }
  RenderContext* owner() const { return _owner; }

  // Whether the software backend keeps a tinted copy of it.
  bool has_tinted_copy() const { return _tinted != nullptr; }

  // The pixels, read back through the owning context; empty on failure.
  std::optional<Image> to_image() const;

  // The backend handle; only the SDL backend files use it.
  SDL_Texture* sdl() const { return _handle; }

 private:
  friend class SdlRenderer;
  friend class SdlCanvas;
  friend class RenderContext;
  Texture(RenderContext* owner, SDL_Texture* handle, int width, int height, bool render_target)
      : _owner(owner), _handle(handle), _width(width), _height(height),
        _render_target(render_target), _serial(++_serials) {}

  static inline uint64_t _serials = 0;

  RenderContext* _owner = nullptr;
  SDL_Texture* _handle = nullptr;
  int _width = 0;
  int _height = 0;
  bool _render_target = false;
  bool _opaque = false;
  uint64_t _serial = 0;
  uint64_t _content_key = 0;
  std::string _path;
  // The frame it was last drawn or loaded in (RenderContext::frame()): what the loaded-picture
  // budget frees by, oldest first, never one of this or the previous frame.
  mutable uint64_t _used_frame = 0;
  // The software backend's tinted copy of an opaque picture, made tile by tile as the view
  // reaches them; each tile remembers the tint it was made under (0xRRGGBB, 0 for none yet).
  mutable std::unique_ptr<Texture> _tinted;
  mutable std::vector<uint32_t> _tinted_tiles;
  // The frame the tinted copy was last drawn in: a copy no longer drawn is let go (a map left
  // behind, the light back to plain day), as it doubles the picture's memory.
  mutable uint64_t _tint_used_frame = 0;
  // The software backend's reading of a picture (a target painted from clear, drawn through
  // Canvas::draw_picture): its pixels, colours times alpha, and a copy with plain alpha for
  // where they cannot be mixed in directly. Dropped when it is drawn into again.
  mutable std::vector<uint32_t> _picture_pixels;
  mutable std::unique_ptr<Texture> _picture_plain;
};

}  // namespace eng
