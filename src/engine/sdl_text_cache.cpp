#include "engine/sdl_text_cache.hpp"

#include "engine/sdl_font.hpp"
#include "engine/sdl_renderer.hpp"

namespace eng {

const Texture* SdlTextCache::get(const TextRun& run, int size, int outline) {
  std::string key = std::to_string(run.face) + ',' + std::to_string(size) + ',' +
                    std::to_string(outline) + ',' + run.text;
  if (auto* hit = _runs.find(key)) return hit->get();
  SDL_Surface* surface = sdl_font::render_run(run, size, outline);
  auto texture = _renderer.create_texture_from_surface(surface);
  if (surface) SDL_FreeSurface(surface);
  // Failures are kept too, so that a run that renders nothing is not retried every frame.
  return _runs.put(key, std::move(texture)).get();
}

}  // namespace eng
