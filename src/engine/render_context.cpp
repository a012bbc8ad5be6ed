#include "engine/render_context.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/sdl_renderer.hpp"

namespace eng {

RenderContext::~RenderContext() = default;

std::unique_ptr<RenderContext> RenderContext::create_headless(int width, int height) {
  return SdlRenderer::create_software(width, height);
}

std::unique_ptr<Texture> RenderContext::create_opaque_target(int width, int height) {
  std::unique_ptr<Texture> t = create_render_target(width, height);
  if (t) t->_opaque = true;
  return t;
}

Texture* RenderContext::load_texture(const std::string& path) {
  auto it = _by_path.find(path);
  if (it != _by_path.end()) {
    if (it->second) mark_drawn(*it->second);
    return it->second.get();
  }
  // Room is made before the new picture is decoded, not after: the pictures left behind and the
  // new one never stand side by side.
  _keep_within_budget(path);
  std::unique_ptr<Texture> tex;
  if (auto pending = _decoding.find(path); pending != _decoding.end()) {
    // Waits for the rest of the decoding, if any, then only makes the texture.
    tex = texture_from_decoded(pending->second.decoded.get());
    _decoding.erase(pending);
  }
  if (!tex && !path.empty()) {
    tex = create_texture_from_file(resolve_data_path(path));
  }
  if (tex) {
    set_texture_path(*tex, path);
    mark_drawn(*tex);
  }
  const bool made_one = tex != nullptr;
  Texture* made = _by_path.emplace(path, std::move(tex)).first->second.get();
  if (made_one) _keep_within_budget();
  return made;
}

namespace {

size_t texture_bytes(const Texture& texture) {
  const size_t one = size_t(texture.width()) * size_t(texture.height()) * 4u;
  return texture.has_tinted_copy() ? 2 * one : one;
}

}  // namespace

size_t RenderContext::loaded_bytes() const {
  size_t total = 0;
  for (const auto& [path, texture] : _by_path) {
    if (texture) total += texture_bytes(*texture);
  }
  for (const auto& [path, pending] : _decoding) total += pending.bytes->load();
  return total;
}

void RenderContext::_keep_within_budget(const std::string& spare) {
  // Runs when a picture is loaded or asked for, and each frame while decodes are pending, over
  // a few hundred entries at most.
  size_t total = loaded_bytes();
  while (total > TEXTURE_BUDGET) {
    auto oldest = _by_path.end();
    for (auto it = _by_path.begin(); it != _by_path.end(); ++it) {
      if (!it->second || it->second->_used_frame + 1 >= _frame) continue;
      if (oldest == _by_path.end() || it->second->_used_frame < oldest->second->_used_frame) oldest = it;
    }
    // A picture decoded ahead and never loaded, if older: only a finished one, which holds its
    // memory and lets go of it without waiting.
    auto ahead = _decoding.end();
    for (auto it = _decoding.begin(); it != _decoding.end(); ++it) {
      const Pending& p = it->second;
      if (p.frame + 1 >= _frame || it->first == spare || p.bytes->load() == 0) continue;
      if (p.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
      if (ahead == _decoding.end() || p.frame < ahead->second.frame) ahead = it;
    }
    if (ahead != _decoding.end() && (oldest == _by_path.end() || ahead->second.frame < oldest->second->_used_frame)) {
      total -= ahead->second.bytes->load();
      _decoding.erase(ahead);
      continue;
    }
    // All in use: over the budget until some of them are no longer drawn.
    if (oldest == _by_path.end()) return;
    total -= texture_bytes(*oldest->second);
    _by_path.erase(oldest);
    ++_generation;
  }
}

std::unique_ptr<Texture> RenderContext::release_tinted_copies(uint64_t drawn_before, int width, int height) {
  std::unique_ptr<Texture> reused;
  for (auto& [path, texture] : _by_path) {
    if (!texture || !texture->_tinted || texture->_tint_used_frame >= drawn_before) continue;
    if (!reused && texture->_tinted->_width == width && texture->_tinted->_height == height) {
      reused = std::move(texture->_tinted);
    }
    texture->_tinted.reset();
    texture->_tinted_tiles = {};
  }
  return reused;
}

void RenderContext::end_frame() {
  // Only the copy is let go: the picture stays, and is tinted again if drawn tinted again.
  release_tinted_copies(_frame - 1);
  ++_frame;
  // Pictures decoded ahead finish between frames, and count from then on.
  if (!_decoding.empty()) _keep_within_budget();
}

void RenderContext::prefetch_texture(const std::string& path) {
  if (auto loaded = _by_path.find(path); loaded != _by_path.end()) {
    // About to be drawn: the budget keeps it, as if drawn in this frame.
    if (loaded->second) mark_drawn(*loaded->second);
    return;
  }
  if (path.empty()) return;
  if (auto pending = _decoding.find(path); pending != _decoding.end()) {
    // Asked again (the map about to show it): as new to the budget as a first asking.
    pending->second.frame = _frame;
    return;
  }
  _keep_within_budget();
  prepare_decoding();
  auto bytes = std::make_shared<std::atomic<size_t>>(0);
  _decoding.emplace(path, Pending{std::async(std::launch::async,
                                             [this, bytes, file = resolve_data_path(path)] {
                                               std::unique_ptr<Decoded> d = decode_file(file);
                                               if (d) bytes->store(d->bytes());
                                               return d;
                                             }),
                                  ++_asked, _frame, bytes});
}

bool RenderContext::make_decoded(size_t bytes) {
  size_t made = 0;
  bool any = false;
  while (made < bytes || !any) {
    auto earliest = _decoding.end();
    for (auto it = _decoding.begin(); it != _decoding.end(); ++it) {
      if (!_in_order && it->second.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
      if (earliest == _decoding.end() || it->second.asked < earliest->second.asked) earliest = it;
    }
    if (earliest == _decoding.end()) break;
    // One that failed to decode is taken all the same: it stays failed, as a load would leave it.
    if (const Texture* t = load_texture(std::string(earliest->first))) {
      made += size_t(t->width()) * size_t(t->height()) * 4u;
    }
    any = true;
  }
  return any;
}

namespace {

uint32_t big_endian(const unsigned char* b, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[i];
  return v;
}

// The width and height a PNG or JPEG file's header gives, without decoding its pixels.
std::optional<Vector2> header_size(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 4)) return std::nullopt;
  if (b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    if (!in.read(reinterpret_cast<char*>(b + 4), 20) || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = big_endian(b + 16, 4), h = big_endian(b + 20, 4);
    if (w == 0 || h == 0) return std::nullopt;
    return Vector2(float(w), float(h));
  }
  if (b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  // JPEG: segments up to the frame header (SOFn) that holds the size.
  in.seekg(2);
  for (;;) {
    int c = in.get();
    if (c != 0xFF) return std::nullopt;
    int marker = in.get();
    while (marker == 0xFF) marker = in.get();
    if (marker < 0 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (!in.read(reinterpret_cast<char*>(b), 2)) return std::nullopt;
    const uint32_t length = big_endian(b, 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || !in.read(reinterpret_cast<char*>(b), 5)) return std::nullopt;
      const uint32_t h = big_endian(b + 1, 2), w = big_endian(b + 3, 2);
      if (w == 0 || h == 0) return std::nullopt;
      return Vector2(float(w), float(h));
    }
    in.seekg(std::streamoff(length - 2), std::ios::cur);
    if (!in) return std::nullopt;
  }
}

}  // namespace

std::optional<Vector2> RenderContext::picture_size(const std::string& path) {
  if (auto it = _by_path.find(path); it != _by_path.end()) {
    if (it->second) return it->second->size();
    return std::nullopt;
  }
  auto known = _sizes.find(path);
  if (known == _sizes.end()) known = _sizes.emplace(path, header_size(resolve_data_path(path))).first;
  return known->second;
}

void RenderContext::release_cached_textures() {
  // Decodings still under way are waited for: they read through this context.
  for (auto& [path, pending] : _decoding) pending.decoded.wait();
  _decoding.clear();
  _by_path.clear();
  ++_generation;
}

std::unique_ptr<RenderContext::Decoded> RenderContext::decode_file(const std::string&) const { return nullptr; }

std::unique_ptr<Texture> RenderContext::texture_from_decoded(std::unique_ptr<Decoded>) { return nullptr; }

std::unique_ptr<Texture> RenderContext::create_texture_from_file(const std::string& path) {
  auto img = Image::load(path);
  return img ? create_texture(*img) : nullptr;
}

bool RenderContext::save_screenshot(const std::string& path, int jpg_quality) {
  auto img = read_output();
  if (!img) return false;
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  auto ends_with = [&](const std::string& s) {
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
  };
  if (ends_with(".jpg") || ends_with(".jpeg")) return img->save_jpg(path, jpg_quality);
  return img->save_png(path);
}

std::string resolve_data_path(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  const std::string& root = Engine::data_root();
  if (root.empty()) return path;
  return root.back() == '/' ? root + path : root + "/" + path;
}

}  // namespace eng
