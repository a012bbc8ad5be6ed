#pragma once
// Scene paths ("scenes/main", "scenes/maps/pasar") name builders. Code scenes register one
// builder per path; data scenes (maps) register one builder for a path prefix.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

class SceneRegistry {
 public:
  using Builder = std::function<std::unique_ptr<Node>()>;
  using PrefixBuilder = std::function<std::unique_ptr<Node>(const std::string& path)>;

  static void register_scene(std::string path, Builder builder);
  static void register_prefix(std::string prefix, PrefixBuilder builder);
  static bool has(std::string_view path);
  // nullptr when no builder knows the path or the builder fails.
  static std::unique_ptr<Node> build(const std::string& path);
  static std::vector<std::string> paths();
  static void clear();
};

}  // namespace eng
