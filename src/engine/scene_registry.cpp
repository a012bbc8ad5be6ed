/*
 * Maps scene paths to builder functions in one process-wide table. A lookup tries the exact paths
 * first and falls back to the longest registered prefix.
 */
#include "engine/scene_registry.hpp"

#include <algorithm>
#include <map>

#include "engine/node.hpp"

namespace eng {

namespace {
struct Registry {
  // The transparent comparator lets has() search with a string_view without making a string.
  std::map<std::string, SceneRegistry::Builder, std::less<>> exact;
  std::vector<std::pair<std::string, SceneRegistry::PrefixBuilder>> prefixes;
};
// Built on first use, so static initialisers elsewhere can register in whatever order they run.
Registry& reg() {
  static Registry r;
  return r;
}
const SceneRegistry::PrefixBuilder* find_prefix(std::string_view path) {
  // The longest matching prefix wins.
  const SceneRegistry::PrefixBuilder* best = nullptr;
  size_t best_len = 0;
  for (auto& [prefix, builder] : reg().prefixes) {
    // The path must be longer than the prefix. For "scenes/maps/pasar", "scenes/maps/" (12) beats
    // "scenes/" (7).
    if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix &&
        prefix.size() >= best_len) {
      best = &builder;
      best_len = prefix.size();
    }
  }
  return best;
}
}  // namespace

void SceneRegistry::register_scene(std::string path, Builder builder) {
  reg().exact[std::move(path)] = std::move(builder);
}

// A repeated prefix replaces its builder, so two entries never tie.
void SceneRegistry::register_prefix(std::string prefix, PrefixBuilder builder) {
  for (auto& [p, b] : reg().prefixes) {
    if (p == prefix) {
      b = std::move(builder);
      return;
    }
  }
  reg().prefixes.emplace_back(std::move(prefix), std::move(builder));
}

bool SceneRegistry::has(std::string_view path) {
  return reg().exact.find(path) != reg().exact.end() || find_prefix(path) != nullptr;
}

std::unique_ptr<Node> SceneRegistry::build(const std::string& path) {
  // An exact match settles it: if its builder returns null, no prefix is tried.
  if (auto it = reg().exact.find(path); it != reg().exact.end()) return it->second();
  if (auto* b = find_prefix(path)) return (*b)(path);
  return nullptr;
}

std::vector<std::string> SceneRegistry::paths() {
  std::vector<std::string> out;
  for (auto& [p, b] : reg().exact) out.push_back(p);
  return out;
}

void SceneRegistry::clear() {
  reg().exact.clear();
  reg().prefixes.clear();
}

}  // namespace eng
