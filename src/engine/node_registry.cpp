/*
 * Keeps one process-wide table from class name to factory and optional settings step, and turns
 * map objects into nodes with it. Registration, lookup and building all reach the table through
 * one accessor, which fills in the built-in classes on first use, so they work in whatever order
 * they come. Building copies the entry, runs its factory, falls back to a placeholder, then names,
 * places and configures the node in that order.
 */
#include "engine/node_registry.hpp"

#include <algorithm>
#include <map>

#include "engine/marker2d.hpp"
#include "engine/placeholder_node.hpp"
#include "engine/sprite2d.hpp"

namespace eng {

namespace {

using Classes = std::map<std::string, NodeRegistry::NodeClass, std::less<>>;

// The empty list says that the class has no settings of its own.
void apply_no_settings(Node&, const TiledObject& o, MapBuildContext& ctx) { ctx.check_known_properties(o, {}); }

void apply_sprite(Sprite2D& s, const TiledObject& o, MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"texture", "centered"});
  // A rectangle object's position is its top-left corner: the picture fills it from there.
  s.set_centered(ctx.prop_bool(o, "centered", o.point));
  std::string texture = ctx.prop_file(o, "texture");
  // An empty result leaves the sprite with the path it was constructed with.
  if (!texture.empty()) s.set_texture_path(std::move(texture));
}

void add_builtins(Classes& classes) {
  auto plain = [](auto make) {
    NodeRegistry::NodeClass c;
    c.factory = [make](const TiledObject&, MapBuildContext&) -> std::unique_ptr<Node> { return make(); };
    c.apply = apply_no_settings;
    return c;
  };
  classes["Node2D"] = plain([] { return std::make_unique<Node2D>(); });
  classes["Marker2D"] = plain([] { return std::make_unique<Marker2D>(); });
  NodeRegistry::NodeClass sprite;
  sprite.factory = [](const TiledObject&, MapBuildContext&) -> std::unique_ptr<Node> {
    return std::make_unique<Sprite2D>();
  };
  sprite.apply = [](Node& n, const TiledObject& o, MapBuildContext& ctx) {
    // The cast holds because build passes apply only a node that the same entry's factory made.
    apply_sprite(static_cast<Sprite2D&>(n), o, ctx);
  };
  classes["Sprite2D"] = std::move(sprite);
}

Classes& classes() {
  // Built on the first call, so static initialisers in other files may register classes too.
  // add_builtins takes the map as an argument because calling classes() from inside this
  // initialiser would re-enter it.
  static Classes c = [] {
    Classes init;
    add_builtins(init);
    return init;
  }();
  return c;
}

std::unique_ptr<Node> placeholder(const TiledObject& o) {
  return std::make_unique<PlaceholderNode>(o.class_name, o.properties);
}

}  // namespace

void NodeRegistry::register_class(std::string class_name, NodeClass node_class) {
  classes()[std::move(class_name)] = std::move(node_class);
}

void NodeRegistry::register_placeholder(std::string class_name) {
  // apply stays empty, and since a factory is present build gives no warning for this class.
  NodeClass c;
  c.factory = [](const TiledObject& o, MapBuildContext&) { return placeholder(o); };
  register_class(std::move(class_name), std::move(c));
}

bool NodeRegistry::unregister_class(std::string_view class_name) {
  // The transparent comparator std::less<> allows the search by string_view without building a
  // string.
  auto it = classes().find(class_name);
  if (it == classes().end()) return false;
  classes().erase(it);
  return true;
}

void NodeRegistry::reset() {
  classes().clear();
  add_builtins(classes());
}

bool NodeRegistry::has(std::string_view class_name) { return classes().find(class_name) != classes().end(); }

std::optional<NodeRegistry::NodeClass> NodeRegistry::find(std::string_view class_name) {
  auto it = classes().find(class_name);
  if (it == classes().end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> NodeRegistry::class_names() {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, c] : classes()) out.push_back(name);
  return out;
}

std::string NodeRegistry::node_name(const TiledObject& object) {
  std::string name = object.name.empty() ? object.class_name : object.name;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::unique_ptr<Node> NodeRegistry::build(const TiledObject& object, MapBuildContext& context) {
  std::unique_ptr<Node> node;
  // A copy: a factory may register classes while it runs.
  std::optional<NodeClass> c = find(object.class_name);
  if (!c || !c->factory) {
    context.warn(object, object.class_name.empty()
                             ? std::string("no class; kept as a placeholder")
                             : "unknown class '" + object.class_name + "'; kept as a placeholder");
  } else {
    node = c->factory(object, context);
    if (!node) context.warn(object, "class '" + object.class_name + "' could not make its node; kept as a placeholder");
  }
  // Must be read before the placeholder fills node: an apply step casts to its own class, which a
  // placeholder is not.
  const bool real = node != nullptr;
  if (!node) node = placeholder(object);

  node->set_name(node_name(object));
  // Nodes that are not a Node2D have no position to set and skip this.
  if (auto* n2d = dynamic_cast<Node2D*>(node.get())) n2d->set_position(object.position);
  if (real && c->apply) c->apply(*node, object, context);
  return node;
}

}  // namespace eng
