// Arbitrary bytes as a sprite-frames record: the reader must never crash, every animation it
// keeps has a finite, non-negative speed, and the lookups the characters make work on it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/sprite_frames.hpp"

// Every input is full of problems; printing each message would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return 0;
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
