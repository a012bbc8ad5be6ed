#pragma once
// Where drawing ends up: a window's renderer or, headless, a picture in memory. It makes and
// owns textures (those loaded by path are cached for its whole life) and reads pixels back for
// screenshots. Game code sees only this interface; the SDL backend is SdlRenderer.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/image.hpp"
#include "engine/texture.hpp"

namespace eng {

class RenderContext {
 public:
  RenderContext() = default;
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;
  virtual ~RenderContext();

  // Draws into a width×height picture in memory with the software rasteriser; needs no video
  // subsystem. Null when the sizes are unusable.
  static std::unique_ptr<RenderContext> create_headless(int width, int height);

  // Output size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Null on failure (empty image, out of memory).
  virtual std::unique_ptr<Texture> create_texture(const Image& image) = 0;
  // A transparent texture that a canvas can draw into.
  virtual std::unique_ptr<Texture> create_render_target(int width, int height) = 0;
  // A target for a picture that covers all of it (a backdrop): drawn as a plain copy, with no
  // blending, so the painter must fill every pixel opaquely. Null like create_render_target.
  std::unique_ptr<Texture> create_opaque_target(int width, int height);
  // Loads a PNG or JPG once per path (relative paths are under the data root); a path that
  // failed stays failed. Null when missing or unreadable.
  Texture* load_texture(const std::string& path);

  // A texture of the picture file at an absolute path; null when missing or unreadable.
  virtual std::unique_ptr<Texture> create_texture_from_file(const std::string& path);

  // Reads the output as drawn so far (pending drawing is finished first).
  virtual std::optional<Image> read_output() = 0;
  virtual std::optional<Image> read_texture(const Texture& texture) = 0;
  // Saves read_output() as PNG, or as JPG when the path ends in .jpg or .jpeg.
  bool save_screenshot(const std::string& path, int jpg_quality = 90);

  // Finishes the frame: runs queued drawing and shows it when there is a window.
  virtual void present() = 0;

 protected:
  static void set_texture_path(Texture& texture, std::string path) { texture._path = std::move(path); }
  // Backends call this first in their destructor, while the handles are still valid.
  void release_cached_textures() { _by_path.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<Texture>> _by_path;
};

// A relative path joined to the data root; absolute paths are kept.
std::string resolve_data_path(const std::string& path);

}  // namespace eng
