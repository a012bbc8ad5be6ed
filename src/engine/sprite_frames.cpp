/*
 * Turns JSON descriptions of animations into SpriteFrames objects and keeps the results in a
 * process-wide cache. load tries the cache, reads the document through Resources on a miss and
 * hands it to from_json, which walks the animations and has a Parser check their fields and warn
 * about bad ones. The map has no lock, so load and clear_cache must be called from one thread at a
 * time.
 */
#include "engine/sprite_frames.hpp"

#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace eng {
namespace {

using json = nlohmann::json;

struct Cache {
  std::string data_root;  // the paths below are relative to it
  std::unordered_map<std::string, std::shared_ptr<const SpriteFrames>> by_path;
};

Cache& cache() {
  static Cache c;
  // Compared on each access, so a path is not answered with a set read under an earlier root. Sets
  // already handed out live on through their shared_ptr.
  if (c.data_root != Engine::data_root()) {
    c.by_path.clear();
    c.data_root = Engine::data_root();
  }
  return c;
}

// [x, y, w, h] with finite numbers, x and y >= 0, w and h > 0.
std::optional<Rect2> parse_region(const json& v) {
  if (!v.is_array() || v.size() != 4) return std::nullopt;
  float n[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!v[i].is_number()) return std::nullopt;
    double d = v[i].get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    n[i] = float(d);
  }
  if (n[0] < 0 || n[1] < 0 || n[2] <= 0 || n[3] <= 0) return std::nullopt;
  return Rect2(n[0], n[1], n[2], n[3]);
}

class Parser {
 public:
  explicit Parser(std::string_view source) : _source(source) {}

  // Starts from the defaults and overwrites a field only with a valid value. A bad frame is
  // dropped and later ones move up: if frame 1 of 3 is bad, the result holds two frames, while the
  // warning names the index used in the file.
  SpriteAnimation animation(const std::string& name, const json& v) {
    SpriteAnimation anim;
    std::string where = "animation '" + name + "'";
    if (auto it = v.find("fps"); it != v.end()) {
      // The type test must come first, since get<double> throws on a string.
      if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0.0) {
        anim.fps = it->get<double>();
      } else {
        warn(where, "\"fps\" must be a number >= 0; using 5");
      }
    }
    if (auto it = v.find("loop"); it != v.end()) {
      if (it->is_boolean()) {
        anim.loop = it->get<bool>();
      } else {
        warn(where, "\"loop\" must be true or false; looping");
      }
    }
    // Without a frame list the animation is still returned, so it can be found by name and has a
    // frame count of 0.
    auto frames = v.find("frames");
    if (frames == v.end() || !frames->is_array()) {
      warn(where, "\"frames\" must be a list; no frames");
      return anim;
    }
    for (size_t i = 0; i < frames->size(); ++i) {
      if (auto f = frame(where + " frame " + std::to_string(i), (*frames)[i])) {
        anim.frames.push_back(std::move(*f));
      }
    }
    return anim;
  }

  void warn(const std::string& where, const std::string& what) {
    log::warn("SpriteFrames", std::string(_source) + ": " + where + ": " + what);
  }

 private:
  std::optional<SpriteFrame> frame(const std::string& where, const json& v) {
    if (!v.is_object()) {
      warn(where, "must be an object; skipped");
      return std::nullopt;
    }
    auto tex = v.find("texture");
    std::optional<std::string> path;
    // A missing key and a value that is not a string both leave path unset, so the one test below
    // covers them together with an empty result from normalize.
    if (tex != v.end() && tex->is_string()) path = Resources::normalize(tex->get<std::string>());
    if (!path || path->empty()) {
      warn(where, "\"texture\" must be a relative data path; skipped");
      return std::nullopt;
    }
    SpriteFrame out;
    out.texture_path = std::move(*path);
    if (auto reg = v.find("region"); reg != v.end()) {
      // An invalid region rejects the frame, because leaving the region unset would mean showing
      // the whole texture.
      out.region = parse_region(*reg);
      if (!out.region) {
        warn(where, "\"region\" must be [x, y, w, h] with w and h above 0; skipped");
        return std::nullopt;
      }
    }
    return out;
  }

  // Only a view: the text behind it must outlive the parser.
  std::string_view _source;
};

}  // namespace

std::shared_ptr<const SpriteFrames> SpriteFrames::load(std::string_view path) {
  // The key is the path as given, so two spellings of one file are read and cached separately.
  std::string key(path);
  auto& by_path = cache().by_path;
  if (auto it = by_path.find(key); it != by_path.end()) return it->second;
  std::shared_ptr<const SpriteFrames> frames;
  if (auto doc = Resources::load_json(path)) {
    if (auto parsed = from_json(*doc, path)) {
      frames = std::make_shared<const SpriteFrames>(std::move(*parsed));
    }
  } else {
    // Only for a document that could not be had; one without an "animations" object has already
    // been warned about by from_json.
    log::warn("SpriteFrames", "cannot load '" + key + "'");
  }
  // A null is stored as well, so a failed path is not read again and its warnings are not
  // repeated.
  by_path.emplace(key, frames);
  return frames;
}

void SpriteFrames::clear_cache() { cache().by_path.clear(); }

std::optional<SpriteFrames> SpriteFrames::from_json(const nlohmann::json& json,
                                                    std::string_view source) {
  Parser parser(source);
  auto anims = json.is_object() ? json.find("animations") : json.end();
  if (!json.is_object() || anims == json.end() || !anims->is_object()) {
    parser.warn("top level", "needs an \"animations\" object");
    return std::nullopt;
  }
  SpriteFrames out;
  for (auto it = anims->begin(); it != anims->end(); ++it) {
    if (it.key().empty() || !it.value().is_object()) {
      parser.warn("animation '" + it.key() + "'", "must be a named object; skipped");
      continue;
    }
    out._animations[it.key()] = parser.animation(it.key(), it.value());
  }
  return out;
}

// Map nodes do not move, so the pointer stays good when other animations are added; it ends with
// the set.
const SpriteAnimation* SpriteFrames::animation(std::string_view name) const {
  auto it = _animations.find(name);
  return it == _animations.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteFrames::animation_names() const {
  std::vector<std::string> out;
  out.reserve(_animations.size());
  for (const auto& [name, anim] : _animations) out.push_back(name);
  return out;
}

int SpriteFrames::frame_count(std::string_view name) const {
  const SpriteAnimation* anim = animation(name);
  return anim ? int(anim->frames.size()) : 0;
}

// An existing entry is reset in place, so pointers to it from animation() then see an animation
// with default values and no frames.
SpriteAnimation& SpriteFrames::add_animation(const std::string& name) {
  SpriteAnimation& anim = _animations[name];
  anim = SpriteAnimation();
  return anim;
}

}  // namespace eng
