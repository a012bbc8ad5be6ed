#pragma once
// Where drawing ends up: a window's renderer or, headless, a picture in memory. It makes and
// owns textures (those loaded by path are cached for its whole life) and reads pixels back for
// screenshots. Game code sees only this interface; the SDL backend is SdlRenderer.
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/image.hpp"
#include "engine/texture.hpp"
#include "engine/vector2.hpp"

namespace eng {

class RenderContext {
 public:
  // A picture file decoded, ready to become a texture on the drawing thread (backend-made).
  struct Decoded {
    virtual ~Decoded() = default;
    // Memory it holds, counted in the texture budget while it waits to be loaded.
    virtual size_t bytes() const { return 0; }
  };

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
  // failed stays failed. Null when missing or unreadable. Loaded pictures (with their tinted
  // copies) are kept within TEXTURE_BUDGET bytes, the longest undrawn freed first, but never one
  // drawn or loaded in this frame or the previous one: a run of map changes keeps only what is
  // in use and the latest of the rest. A tinted copy goes once it was not drawn in this frame or
  // the previous one, or when another picture needs one and it was not drawn in this frame.
  // Whoever keeps a loaded texture across frames asks again when texture_generation() has moved.
  Texture* load_texture(const std::string& path);
  // Starts decoding the picture of a later load_texture(path) on a worker thread (a map's
  // picture while the door fades out), so that the frame that needs it only makes the texture.
  // Nothing more when it is under way already or loaded: either counts as drawn in this frame,
  // as it is about to be.
  void prefetch_texture(const std::string& path);
  // True from prefetch_texture(path) until load_texture(path) takes its picture.
  bool is_prefetched(const std::string& path) const { return _decoding.count(path) > 0; }
  // True once load_texture(path) has run, or make_decoded made it ahead, loaded or failed.
  bool is_loaded(const std::string& path) const { return _by_path.count(path) > 0; }
  // Some picture asked for by prefetch_texture is not yet a texture.
  bool decodes_pending() const { return !_decoding.empty(); }
  // Makes the textures of pictures decoded ahead, earliest asked first, before anything draws
  // them, until about bytes of them are made (always one at least): a screen held black while a
  // map's pictures get ready makes them over a few frames, not all in the frame that first draws
  // them. It takes those whose decoding has finished; in order (headless runs) it waits for each
  // instead, so that every run makes them at the same frames. False when none was made.
  bool make_decoded(size_t bytes);
  void set_decodes_in_order(bool in_order) { _in_order = in_order; }
  bool decodes_in_order() const { return _in_order; }
  // The size of the picture a later load_texture(path) gives, without waiting for it: the
  // loaded texture's, else read from the file's header (PNG, JPEG). Empty when unknown.
  std::optional<Vector2> picture_size(const std::string& path);
  static constexpr size_t TEXTURE_BUDGET = size_t(40) << 20;
  // Moves whenever a loaded texture is freed.
  uint64_t texture_generation() const { return _generation; }
  // Counts shown frames (present()).
  uint64_t frame() const { return _frame; }
  // Marks a texture as drawn in this frame: the budget leaves it alone until two frames later.
  void mark_drawn(const Texture& texture) const { texture._used_frame = _frame; }
  // Bytes held by the pictures loaded by path, tinted copies included, and by those decoded
  // ahead and not yet loaded. A picture decoded ahead counts in the budget as one last drawn in
  // the frame it was asked for: one never loaded goes in its turn, as an undrawn one does.
  size_t loaded_bytes() const;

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
  // Backends call this from present(), once a frame.
  void end_frame();
  // Frees the tinted copies of loaded pictures last drawn tinted before frame drawn_before; one
  // of width×height, if there is one, is handed back instead, to be tinted for another picture.
  std::unique_ptr<Texture> release_tinted_copies(uint64_t drawn_before, int width = 0, int height = 0);
  // Backends call this first in their destructor, while the handles are still valid.
  void release_cached_textures();

  // Called on the drawing thread before a worker decodes.
  virtual void prepare_decoding() {}
  // Safe on any thread once prepare_decoding ran; null when missing or unreadable.
  virtual std::unique_ptr<Decoded> decode_file(const std::string& path) const;
  virtual std::unique_ptr<Texture> texture_from_decoded(std::unique_ptr<Decoded> decoded);

 private:
  // spare: a picture about to be loaded, kept whatever its age.
  void _keep_within_budget(const std::string& spare = {});

  std::unordered_map<std::string, std::unique_ptr<Texture>> _by_path;
  struct Pending {
    std::future<std::unique_ptr<Decoded>> decoded;
    uint64_t asked = 0;  // the order prefetch_texture was called in
    uint64_t frame = 0;  // the frame it was asked in
    // Set by the worker once decoded: what the picture holds until it is loaded.
    std::shared_ptr<std::atomic<size_t>> bytes;
  };
  std::unordered_map<std::string, Pending> _decoding;
  uint64_t _asked = 0;
  bool _in_order = false;
  std::unordered_map<std::string, std::optional<Vector2>> _sizes;
  uint64_t _generation = 0;
  // From 2, so that a texture never drawn (stamp 0) is older than the previous frame.
  uint64_t _frame = 2;
};

// A relative path joined to the data root; absolute paths are kept.
std::string resolve_data_path(const std::string& path);

}  // namespace eng
