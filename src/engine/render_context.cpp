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
    if (auto big = std::find(_big.begin(), _big.end(), path); big != _big.end()) std::rotate(big, big + 1, _big.end());
    return it->second.get();
  }
  std::unique_ptr<Texture> tex;
  if (auto pending = _decoding.find(path); pending != _decoding.end()) {
    // Waits for the rest of the decoding, if any, then only makes the texture.
    tex = texture_from_decoded(pending->second.get());
    _decoding.erase(pending);
  }
  if (!tex && !path.empty()) {
    tex = create_texture_from_file(resolve_data_path(path));
  }
  if (tex) set_texture_path(*tex, path);
  const bool big = tex && int64_t(tex->width()) * tex->height() >= BIG_AREA;
  Texture* made = _by_path.emplace(path, std::move(tex)).first->second.get();
  if (big) _keep_big_bounded(path);
  return made;
}

void RenderContext::_keep_big_bounded(const std::string& loaded) {
  _big.push_back(loaded);
  while (_big.size() > BIG_KEPT) {
    _by_path.erase(_big.front());
    _big.erase(_big.begin());
    ++_generation;
  }
}

void RenderContext::prefetch_texture(const std::string& path) {
  if (path.empty() || _by_path.count(path) || _decoding.count(path)) return;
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
  _big.clear();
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
