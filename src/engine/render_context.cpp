#include "engine/render_context.hpp"

#include <algorithm>
#include <cctype>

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
  _keep_within_budget();
  std::unique_ptr<Texture> tex;
  if (auto pending = _decoding.find(path); pending != _decoding.end()) {
    // Waits for the rest of the decoding, if any, then only makes the texture.
    tex = texture_from_decoded(pending->second.get());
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
  return total;
}

void RenderContext::_keep_within_budget() {
  // Runs only when a picture was loaded, over a few hundred entries at most.
  size_t total = loaded_bytes();
  while (total > TEXTURE_BUDGET) {
    auto oldest = _by_path.end();
    for (auto it = _by_path.begin(); it != _by_path.end(); ++it) {
      if (!it->second || it->second->_used_frame + 1 >= _frame) continue;
      if (oldest == _by_path.end() || it->second->_used_frame < oldest->second->_used_frame) oldest = it;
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
}

void RenderContext::prefetch_texture(const std::string& path) {
  if (path.empty() || _by_path.count(path) || _decoding.count(path)) return;
  _keep_within_budget();
  prepare_decoding();
  _decoding.emplace(path, std::async(std::launch::async, [this, file = resolve_data_path(path)] {
                      return decode_file(file);
                    }));
}

void RenderContext::release_cached_textures() {
  // Decodings still under way are waited for: they read through this context.
  for (auto& [path, pending] : _decoding) pending.wait();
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
