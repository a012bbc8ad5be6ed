// Arbitrary bytes as a sprite-frames record: the reader must never crash, every animation it
// keeps has a finite, non-negative speed, and the lookups the characters make work on it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/sprite_frames.hpp"
#include "masukan.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  std::optional<eng::SpriteFrames> f = eng::SpriteFrames::from_json(j, "fuzz.json");
  if (!f) return 0;
  for (const std::string& name : f->animation_names()) {
    const eng::SpriteAnimation* a = f->animation(name);
    if (!a || !std::isfinite(a->fps) || a->fps < 0.0) __builtin_trap();
    if (f->frame_count(name) != static_cast<int>(a->frames.size())) __builtin_trap();
  }
  (void)f->has_animation("walk_down");
  return 0;
}
