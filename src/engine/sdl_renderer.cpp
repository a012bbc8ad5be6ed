#include "engine/sdl_renderer.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/sdl_init.hpp"

namespace eng {
namespace {

bool all_opaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return s->format->palette == nullptr && !SDL_HasColorKey(s);
  if (s->format->BytesPerPixel != 4) return false;
  const Uint32 mask = s->format->Amask;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// SDL's own blocks of a picture's size (a texture's pixels, a decoded picture) are mapped apart,
// starting on a 2 MiB boundary and marked for the system's large pages where it offers them: a
// new map picture or tinted copy is then written through a handful of page faults instead of
// thousands, which cost the door's frames more than the pixels did. Smaller blocks, and those
// SDL had before, stay with the C library.
struct BigBlocks {
  std::mutex mutex;
  std::unordered_map<void*, size_t> sizes;

  static BigBlocks& get() {
    static BigBlocks* blocks = new BigBlocks;  // SDL may free into it until the very end
    return *blocks;
  }
  static constexpr size_t ALIGN = size_t(2) << 20;

  static void* map(size_t bytes) {
    const size_t page = 4096, length = (bytes + page - 1) & ~(page - 1);
    void* raw = mmap(nullptr, length + ALIGN, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + ALIGN - 1) & ~(ALIGN - 1);
    if (aligned > start) munmap(raw, aligned - start);
    if (const size_t tail = start + length + ALIGN - (aligned + length)) munmap(reinterpret_cast<void*>(aligned + length), tail);
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, length, MADV_HUGEPAGE);
    BigBlocks& b = get();
    const std::lock_guard lock(b.mutex);
    b.sizes.emplace(block, length);
    return block;
  }
  // The block's length when it is one of these, else 0.
  static size_t length(void* block) {
    if (!block) return 0;
    BigBlocks& b = get();
    const std::lock_guard lock(b.mutex);
    auto it = b.sizes.find(block);
    return it == b.sizes.end() ? 0 : it->second;
  }
  static bool unmap(void* block) {
    size_t length = 0;
    {
      BigBlocks& b = get();
      const std::lock_guard lock(b.mutex);
      auto it = b.sizes.find(block);
      if (it == b.sizes.end()) return false;
      length = it->second;
      b.sizes.erase(it);
    }
    munmap(block, length);
    return true;
  }

  static void* sdl_malloc(size_t bytes) { return bytes >= size_t(SdlRenderer::BIG_BLOCK) ? map(bytes) : std::malloc(bytes); }
  static void* sdl_calloc(size_t count, size_t size) {
    if (size && count > SIZE_MAX / size) return nullptr;
    // Fresh mappings are zeroed already.
    return count * size >= size_t(SdlRenderer::BIG_BLOCK) ? map(count * size) : std::calloc(count, size);
  }
  static void* sdl_realloc(void* block, size_t bytes) {
    const size_t old = length(block);
    if (!old && bytes < size_t(SdlRenderer::BIG_BLOCK)) return std::realloc(block, bytes);
    void* moved = sdl_malloc(bytes);
    if (!moved) return nullptr;
    if (block) {
      std::memcpy(moved, block, std::min(bytes, old ? old : malloc_usable_size(block)));
      sdl_free(block);
    }
    return moved;
  }
  static void sdl_free(void* block) {
    if (block && !unmap(block)) std::free(block);
  }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface), _text_cache(std::make_unique<SdlTextCache>(*this)) {
  // Pictures are big blocks, freed and decoded again as the player changes maps: each goes back
  // to the system when freed, instead of leaving a hole in the heap that the next picture, of
  // another size, does not fit (the heap then only grows). The smaller blocks that come and go
  // every frame keep some free room at the heap's top, or each would be paged in anew. Once per
  // process.
  static const bool big_blocks_apart =
      mallopt(M_MMAP_THRESHOLD, BIG_BLOCK) == 1 && mallopt(M_TRIM_THRESHOLD, 4 * BIG_BLOCK) == 1 &&
      SDL_SetMemoryFunctions(BigBlocks::sdl_malloc, BigBlocks::sdl_calloc, BigBlocks::sdl_realloc,
                             BigBlocks::sdl_free) == 0;
  (void)big_blocks_apart;
}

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

std::unique_ptr<Texture> SdlRenderer::create_texture_from_surface(SDL_Surface* surface, std::optional<bool> known) {
  if (!surface) return nullptr;
  const bool opaque = known ? *known : all_opaque(surface);
  SDL_Texture* handle = nullptr;
  if (opaque) {
    // Streaming, so that its pixels can be read back to tint it.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->Amask == 0 &&
        !surface->format->palette) {
      // A picture without alpha (a JPEG) is converted straight into the texture's pixels: no
      // second copy of it is made on the way.
      handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 surface->w, surface->h);
      void* pixels = nullptr;
      int pitch = 0;
      if (handle && SDL_LockTexture(handle, nullptr, &pixels, &pitch) == 0) {
        SDL_LockSurface(surface);
        const bool ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                          surface->pixels, surface->pitch,
                                          SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        SDL_UnlockSurface(surface);
        SDL_UnlockTexture(handle);
        if (!ok) {
          SDL_DestroyTexture(handle);
          handle = nullptr;
        }
      } else if (handle) {
        SDL_DestroyTexture(handle);
        handle = nullptr;
      }
    }
    SDL_Surface* argb = handle || surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb && !handle) {
      handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 surface->w, surface->h);
      if (handle && SDL_UpdateTexture(handle, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(handle);
        handle = nullptr;
      }
      if (argb != surface) SDL_FreeSurface(argb);
    }
  }
  if (!handle) handle = SDL_CreateTextureFromSurface(_renderer, surface);
  if (!handle) return nullptr;
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  auto texture = std::unique_ptr<Texture>(new Texture(this, handle, surface->w, surface->h, false));
  texture->_opaque = opaque;
  return texture;
}

const Texture* SdlRenderer::tinted(const Texture& texture, SDL_Color tint, const SDL_Rect& part) {
  // The top bit marks a tile as made: black is a tint too.
  const uint32_t key = 0x80000000u | uint32_t(tint.r) << 16 | uint32_t(tint.g) << 8 | tint.b;
  if (!texture._opaque || texture._owner != this || part.w <= 0 || part.h <= 0 || part.x < 0 ||
      part.y < 0 || part.x + part.w > texture._width || part.y + part.h > texture._height) {
    return nullptr;
  }
  const int cols = (texture._width + TINT_TILE - 1) / TINT_TILE;
  const int rows = (texture._height + TINT_TILE - 1) / TINT_TILE;
  const int c0 = part.x / TINT_TILE, c1 = (part.x + part.w - 1) / TINT_TILE;
  const int r0 = part.y / TINT_TILE, r1 = (part.y + part.h - 1) / TINT_TILE;
  if (texture._tinted) {
    bool ready = true;
    for (int r = r0; r <= r1 && ready; ++r) {
      for (int c = c0; c <= c1; ++c) {
        if (texture._tinted_tiles[size_t(r) * size_t(cols) + size_t(c)] != key) {
          ready = false;
          break;
        }
      }
    }
    if (ready) {
      texture._tint_used_frame = frame();
      return texture._tinted.get();
    }
  }
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(texture._handle, &format, &access, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
    return nullptr;
  }
  if (!texture._tinted) {
    // A new picture under a tint (the next map): the last one's copy goes first, unless it was
    // drawn in this frame too, so the two never stand side by side; one of the same size is
    // taken over as it is, its memory already in place.
    texture._tinted = release_tinted_copies(frame(), texture._width, texture._height);
    if (!texture._tinted) {
      SDL_Texture* handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, texture._width, texture._height);
      if (!handle) return nullptr;
      SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
      texture._tinted.reset(new Texture(this, handle, texture._width, texture._height, false));
      texture._tinted->_opaque = true;
    }
    texture._tinted_tiles.assign(size_t(cols) * size_t(rows), 0u);
  }
  // Both pictures opened once over the tiles in view; only the stale tiles are written.
  const SDL_Rect span{c0 * TINT_TILE, r0 * TINT_TILE,
                      std::min((c1 + 1) * TINT_TILE, texture._width) - c0 * TINT_TILE,
                      std::min((r1 + 1) * TINT_TILE, texture._height) - r0 * TINT_TILE};
  void* from = nullptr;
  void* to = nullptr;
  int from_pitch = 0, to_pitch = 0;
  if (SDL_LockTexture(texture._handle, &span, &from, &from_pitch) != 0) return nullptr;
  if (SDL_LockTexture(texture._tinted->_handle, &span, &to, &to_pitch) != 0) {
    SDL_UnlockTexture(texture._handle);
    return nullptr;
  }
  // The same rounding as SDL's colour modulation: channel * tint / 255.
  auto mul = [](uint32_t c, uint32_t m) {
    uint32_t x = c * m;
    return (x + 1 + (x >> 8)) >> 8;
  };
  const uint32_t tr = tint.r, tg = tint.g, tb = tint.b;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      uint32_t& made = texture._tinted_tiles[size_t(r) * size_t(cols) + size_t(c)];
      if (made == key) continue;
      made = key;
      const int x0 = c * TINT_TILE - span.x, y0 = r * TINT_TILE - span.y;
      const int w = std::min(TINT_TILE, texture._width - c * TINT_TILE);
      const int h = std::min(TINT_TILE, texture._height - r * TINT_TILE);
      for (int y = y0; y < y0 + h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from) + size_t(y) * size_t(from_pitch)) + x0;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) + size_t(y) * size_t(to_pitch)) + x0;
        for (int x = 0; x < w; ++x) {
          const uint32_t p = in[x];
          out[x] = 0xff000000u | mul((p >> 16) & 0xff, tr) << 16 | mul((p >> 8) & 0xff, tg) << 8 | mul(p & 0xff, tb);
        }
      }
    }
  }
  SDL_UnlockTexture(texture._tinted->_handle);
  SDL_UnlockTexture(texture._handle);
  texture._tint_used_frame = frame();
  return texture._tinted.get();
}

namespace {

// A picture file in the screen's own format, with whether it is opaque.
struct DecodedSurface final : RenderContext::Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  ~DecodedSurface() override {
    if (surface) SDL_FreeSurface(surface);
  }
  size_t bytes() const override { return surface ? size_t(surface->h) * size_t(surface->pitch) : 0; }
};

}  // namespace

void SdlRenderer::prepare_decoding() { sdl_init::ensure_image(); }

std::unique_ptr<RenderContext::Decoded> SdlRenderer::decode_file(const std::string& path) const {
  // Runs on a decoding worker: SDL keeps per-thread state (its error text) that it frees only
  // when asked, so the worker gives it back before it ends.
  struct TlsBersih {
    ~TlsBersih() { SDL_TLSCleanup(); }
  } tls_bersih;
  // Straight from the decoded file into the screen's own format, or as decoded when it can go
  // into its texture that way: a big map picture is never held as an extra image.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  if (loaded->w > Image::MAX_SIDE || loaded->h > Image::MAX_SIDE) {
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  auto out = std::make_unique<DecodedSurface>();
  out->opaque = all_opaque(loaded);
  if (out->opaque && loaded->format->Amask == 0 && !loaded->format->palette) {
    // A picture without alpha (a JPEG map) is kept as decoded and converted straight into its
    // texture: no screen-format copy of it is held beside the decoded one.
    out->surface = loaded;
    return out;
  }
  out->surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!out->surface) return nullptr;
  return out;
}

std::unique_ptr<Texture> SdlRenderer::texture_from_decoded(std::unique_ptr<Decoded> decoded) {
  auto* d = dynamic_cast<DecodedSurface*>(decoded.get());
  return d ? create_texture_from_surface(d->surface, d->opaque) : nullptr;
}

std::unique_ptr<Texture> SdlRenderer::create_texture_from_file(const std::string& path) {
  // Image decoding is set up on this thread before any worker decodes.
  if (!sdl_init::ensure_image()) return nullptr;
  // Loaded here and now (the title picture): straight from the file's pixels into the texture.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  std::unique_ptr<Texture> texture;
  if (loaded->w <= Image::MAX_SIDE && loaded->h <= Image::MAX_SIDE) {
    texture = create_texture_from_surface(loaded, all_opaque(loaded));
  }
  SDL_FreeSurface(loaded);
  return texture;
}

std::unique_ptr<Texture> SdlRenderer::create_texture(const Image& image) {
  if (image.is_empty()) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(),
                                                      image.height(), 32, image.pitch(),
                                                      SDL_PIXELFORMAT_RGBA32);
  auto tex = create_texture_from_surface(s);
  SDL_FreeSurface(s);
  constexpr int SHARED_MAX_AREA = 256 * 256;
  if (tex && image.width() * image.height() <= SHARED_MAX_AREA) {
    // FNV-1a over the size and the pixels; the top bit keeps it apart from serials.
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (int v : {image.width(), image.height()}) {
      for (int i = 0; i < 4; ++i) add(uint8_t(v >> (8 * i)));
    }
    const uint8_t* px = image.data();
    for (size_t i = 0, n = size_t(image.pitch()) * size_t(image.height()); i < n; ++i) add(px[i]);
    tex->_content_key = h | (1ull << 63);
  }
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
  end_frame();
}

}  // namespace eng
