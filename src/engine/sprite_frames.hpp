#pragma once
// SpriteFrames: the named animations of a figure ("idle_down", "walk_left", ...), each a list
// of frames shown at a rate, looping or not. A frame is a texture path and, optionally, the
// region of that texture it shows (frames of one sheet share the path). Stored as JSON:
//
//   {"animations": {
//     "walk_down": {"fps": 8, "loop": true, "frames": [
//       {"texture": "assets/characters/x/sheet.png", "region": [0, 0, 128, 192]},
//       {"texture": "assets/characters/x/sheet.png", "region": [128, 0, 128, 192]}]},
//     "idle_down": {"fps": 2, "frames": [{"texture": "assets/characters/x/idle.png"}]}}}
//
// "fps" (a number >= 0) defaults to 5, "loop" to true; a frame without "region" shows its
// whole texture; "region" is [x, y, w, h] in texture pixels with w and h above 0. Texture paths
// are data paths (relative, no ".."). Loading is forgiving: a bad field is logged as a warning
// naming the file, animation and frame, and skipped (a bad frame is left out, a bad fps or loop
// keeps the default); nothing throws. Loaded sets are shared and immutable.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/rect2.hpp"

namespace eng {

class Texture;

struct SpriteFrame {
  std::string texture_path;
  std::optional<Rect2> region;  // none: the whole texture
  // For frames built in code from a texture at hand; used instead of the path when set.
  const Texture* texture = nullptr;
};

struct SpriteAnimation {
  double fps = 5.0;
  bool loop = true;
  std::vector<SpriteFrame> frames;
};

class SpriteFrames {
 public:
  // A data path through Resources, so "assets/characters/x/x_frames" finds x_frames.json.
  // Cached per path, failures too, until clear_cache or a change of the data root. Null when the file is missing, is not JSON or has no
  // "animations" object.
  static std::shared_ptr<const SpriteFrames> load(std::string_view path);
  static void clear_cache();
  // From parsed JSON; source names the file in warnings. Nothing when json is not an object
  // with an "animations" object.
  static std::optional<SpriteFrames> from_json(const nlohmann::json& json,
                                               std::string_view source = "sprite frames");

  bool has_animation(std::string_view name) const { return animation(name) != nullptr; }
  // Null when there is no such animation.
  const SpriteAnimation* animation(std::string_view name) const;
  // Sorted by name.
  std::vector<std::string> animation_names() const;
  int frame_count(std::string_view name) const;

  // Adds or replaces an animation (for sets built in code).
  SpriteAnimation& add_animation(const std::string& name);

 private:
  std::map<std::string, SpriteAnimation, std::less<>> _animations;
};

}  // namespace eng
