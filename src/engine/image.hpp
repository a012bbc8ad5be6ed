#pragma once
// Pixels on the CPU, RGBA with 8 bits a channel, rows top to bottom. Procedural textures are
// painted here before upload, and screenshots are read back into one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"

namespace eng {

class Image {
 public:
  static constexpr int MAX_SIDE = 16384;

  Image() = default;
  // A w×h image filled with fill; empty when a side is not in 1..MAX_SIDE.
  static Image create(int width, int height, Color fill = Color(0, 0, 0, 0));
  // PNG or JPG (anything SDL_image reads) from a file path as given, or from bytes in memory.
  static std::optional<Image> load(const std::string& path);
  static std::optional<Image> load_from_memory(const void* data, size_t size);

  bool save_png(const std::string& path) const;
  // quality 1–100; alpha is dropped.
  bool save_jpg(const std::string& path, int quality = 90) const;

  int width() const { return _width; }
  int height() const { return _height; }
  bool is_empty() const { return _width == 0 || _height == 0; }

  // Outside the image: get gives transparent black, set does nothing.
  Color get_pixel(int x, int y) const;
  void set_pixel(int x, int y, Color c);
  void fill(Color c);
  // Copies a w×h block of src from (src_x, src_y) to (dst_x, dst_y), replacing pixels (no
  // blending); clipped to both images.
  void blit(const Image& src, int src_x, int src_y, int w, int h, int dst_x, int dst_y);
  void blit(const Image& src, int dst_x, int dst_y) {
    blit(src, 0, 0, src.width(), src.height(), dst_x, dst_y);
  }

  // Raw bytes, width()·4 per row.
  const uint8_t* data() const { return _pixels.data(); }
  uint8_t* data() { return _pixels.data(); }
  int pitch() const { return _width * 4; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace eng
