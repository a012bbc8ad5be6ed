/*
 * Decodes image files or encoded bytes into one tightly packed RGBA array, edits that array on the
 * CPU and encodes it again as PNG or JPG. Both loaders hand the decoded SDL surface to
 * from_surface, which takes it over and copies its rows. Both savers go the other way through
 * borrow_surface, which wraps the pixels without copying them. SDL failures come back as nullopt
 * or false, and a size out of range gives an empty image.
 */
#include "engine/image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/sdl_init.hpp"

namespace eng {
namespace {

// Copies any SDL surface into an Image, converting the pixel format.
std::optional<Image> from_surface(SDL_Surface* loaded) {
  // Takes ownership of the surface, so the loaders can pass SDL_image's result straight in, null
  // included.
  if (!loaded) return std::nullopt;
  // RGBA32 means the bytes R, G, B, A in memory order on any endianness, the layout get_pixel
  // reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image img = Image::create(rgba->w, rgba->h);
  if (!img.is_empty()) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      // Copied row by row because SDL may pad its rows: rgba->pitch can be larger than width * 4.
      std::memcpy(img.data() + size_t(y) * img.pitch(),
                  static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                  size_t(img.pitch()));
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  if (img.is_empty()) return std::nullopt;
  return img;
}

// A surface that borrows the image's bytes; free it before the image changes.
SDL_Surface* borrow_surface(const Image& img) {
  // SDL wants a mutable pointer, but the savers only read through it. Freeing such a surface
  // leaves the pixels alone, since SDL does not own them.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.data()), img.width(),
                                            img.height(), 32, img.pitch(), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Image Image::create(int width, int height, Color fill_color) {
  Image img;
  if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return img;
  img._width = width;
  img._height = height;
  img._pixels.resize(size_t(width) * size_t(height) * 4);
  img.fill(fill_color);
  return img;
}

std::optional<Image> Image::load(const std::string& path) {
  if (!sdl_init::ensure_image()) return std::nullopt;
  return from_surface(IMG_Load(path.c_str()));
}

std::optional<Image> Image::load_from_memory(const void* data, size_t size) {
  if (!data || size == 0 || size > size_t(INT32_MAX) || !sdl_init::ensure_image()) {
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return std::nullopt;
  // The 1 makes SDL_image close rw, on failure too, so it must not be closed again here.
  return from_surface(IMG_Load_RW(rw, 1));
}

bool Image::save_png(const std::string& path) const {
  if (is_empty() || !sdl_init::ensure_image()) return false;
  SDL_Surface* s = borrow_surface(*this);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool Image::save_jpg(const std::string& path, int quality) const {
  if (is_empty() || !sdl_init::ensure_image()) return false;
  SDL_Surface* s = borrow_surface(*this);
  if (!s) return false;
  // The JPEG writer takes 24-bit RGB; drop alpha here rather than trust its conversion.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(s);
  if (!rgb) return false;
  bool ok = IMG_SaveJPG(rgb, path.c_str(), std::clamp(quality, 1, 100)) == 0;
  SDL_FreeSurface(rgb);
  return ok;
}

Color Image::get_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return Color(0, 0, 0, 0);
  // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
  return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
  p[0] = Color::to_byte(c.r);
  p[1] = Color::to_byte(c.g);
  p[2] = Color::to_byte(c.b);
  p[3] = Color::to_byte(c.a);
}

void Image::fill(Color c) {
  const uint8_t px[4] = {Color::to_byte(c.r), Color::to_byte(c.g), Color::to_byte(c.b),
                         Color::to_byte(c.a)};
  for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], px, 4);
}

void Image::blit(const Image& src, int src_x, int src_y, int w, int h, int dst_x, int dst_y) {
  if (&src == this) {  // overlapping rows: copy the source first
    // The copy has another address, so the nested call takes the ordinary path, and memcpy never
    // sees overlapping memory.
    Image copy = src;
    blit(copy, src_x, src_y, w, h, dst_x, dst_y);
    return;
  }
  // Clip the block against the source, then against this image, moving both corners together.
  if (src_x < 0) { w += src_x; dst_x -= src_x; src_x = 0; }
  if (src_y < 0) { h += src_y; dst_y -= src_y; src_y = 0; }
  // With dst_x = -3, w = 10 and src_x = 0, three columns fall off the left: w becomes 7, src_x 3
  // and dst_x 0.
  if (dst_x < 0) { w += dst_x; src_x -= dst_x; dst_x = 0; }
  if (dst_y < 0) { h += dst_y; src_y -= dst_y; dst_y = 0; }
  w = std::min({w, src._width - src_x, _width - dst_x});
  h = std::min({h, src._height - src_y, _height - dst_y});
  // A block wholly outside leaves w or h at zero or below; it must stop here, before w is cast to
  // size_t.
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    std::memcpy(&_pixels[(size_t(dst_y + row) * _width + dst_x) * 4],
                &src._pixels[(size_t(src_y + row) * src._width + src_x) * 4], size_t(w) * 4);
  }
}

}  // namespace eng
