#pragma once
// The node classes that map objects name (their Tiled class). A class is a factory that makes
// the node from the object and an optional apply step that reads its settings; between the
// two the registry names the node after the object (the class name when unnamed) and puts a
// Node2D at the object's position, so apply may still move it. An object of an unregistered
// class becomes a PlaceholderNode with one warning; register_placeholder declares a class
// whose real node comes later, so its maps load without warnings meanwhile.
// Built in: "Node2D", "Marker2D", "Sprite2D" (settings "texture": file, "centered": bool,
// centred by default for point objects only). Registering a name again replaces it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map_build_context.hpp"
#include "engine/node.hpp"
#include "engine/tiled_map.hpp"

namespace eng {

class NodeRegistry {
 public:
  // Null means the node could not be made: the object becomes a placeholder, with a warning.
  using Factory = std::function<std::unique_ptr<Node>(const TiledObject&, MapBuildContext&)>;
  using Apply = std::function<void(Node&, const TiledObject&, MapBuildContext&)>;
  struct NodeClass {
    Factory factory;
    Apply apply;  // may be empty
  };

  NodeRegistry() = delete;

  static void register_class(std::string class_name, NodeClass node_class);
  // T made with its default constructor; apply (optional) reads the settings.
  template <class T>
  static void register_type(std::string class_name,
                            std::function<void(T&, const TiledObject&, MapBuildContext&)> apply = {}) {
    NodeClass c;
    c.factory = [](const TiledObject&, MapBuildContext&) -> std::unique_ptr<Node> { return std::make_unique<T>(); };
    if (apply) {
      c.apply = [apply = std::move(apply)](Node& n, const TiledObject& o, MapBuildContext& ctx) {
        apply(static_cast<T&>(n), o, ctx);
      };
    }
    register_class(std::move(class_name), std::move(c));
  }
  static void register_placeholder(std::string class_name);
  // False when the name was not registered.
  static bool unregister_class(std::string_view class_name);
  // Only the built-in classes again.
  static void reset();

  static bool has(std::string_view class_name);
  static std::optional<NodeClass> find(std::string_view class_name);
  static std::vector<std::string> class_names();

  // The node for object, named, placed and with its settings applied; a placeholder when the
  // class is unknown or its factory fails. Never null.
  static std::unique_ptr<Node> build(const TiledObject& object, MapBuildContext& context);
  // A node's name for an object: its name, else its class; '/' (the path separator) becomes '_'.
  static std::string node_name(const TiledObject& object);
};

}  // namespace eng
