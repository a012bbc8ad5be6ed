#pragma once
// Rendered text runs of one renderer, drawn white so that one texture serves every colour
// (the canvas tints it). Keyed by face, size, outline and text; bounded, least recently used
// first out, so the same labels every frame render nothing new.
#include <memory>
#include <string>

#include "engine/font.hpp"
#include "engine/lru_cache.hpp"
#include "engine/texture.hpp"

namespace eng {

class SdlRenderer;

class SdlTextCache {
 public:
  static constexpr size_t CAPACITY = 2048;

  explicit SdlTextCache(SdlRenderer& renderer) : _renderer(renderer) {}
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The run's texture at a pixel size and outline radius; null when it draws nothing.
  const Texture* get(const TextRun& run, int size, int outline);

  size_t size() const { return _runs.size(); }
  size_t hits() const { return _runs.hits(); }
  size_t misses() const { return _runs.misses(); }
  void clear() { _runs.clear(); }

 private:
  SdlRenderer& _renderer;
  LruCache<std::string, std::unique_ptr<Texture>> _runs{CAPACITY};
};

}  // namespace eng
