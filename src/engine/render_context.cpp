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
  if (it != _by_path.end()) return it->second.get();
  std::unique_ptr<Texture> tex;
  if (!path.empty()) tex = create_texture_from_file(resolve_data_path(path));
  if (tex) set_texture_path(*tex, path);
  return _by_path.emplace(path, std::move(tex)).first->second.get();
}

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
