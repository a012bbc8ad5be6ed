/*
 * Turns a read Tiled map into a tree of nodes. The root comes first and is handed to the build
 * context, then the picture is added, then the objects in the order the map lists them, each under
 * its layer's node. Warnings raised on the way collect in the context and are appended to the
 * reader's at the end. Building from a path, and through the scene registry, ends in the same
 * build from map data.
 */
#include "engine/map_builder.hpp"

#include <filesystem>
#include <map>

#include "engine/map_build_context.hpp"
#include "engine/node_registry.hpp"
#include "engine/render_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_registry.hpp"
#include "engine/sprite2d.hpp"

namespace eng {

namespace {

// The root: the registered class when it makes a MapRoot, else a plain MapRoot. The map's
// properties are its settings, read like an object's (an object in no layer).
std::unique_ptr<MapRoot> build_root(const TiledMapData& map, MapBuildContext& ctx) {
  TiledObject settings;
  settings.name = std::filesystem::path(map.path).stem().string();
  settings.properties = map.properties;
  const Variant* named = map.properties.find(Variant("class"));
  if (named && !named->is_string()) ctx.warn(settings, "property 'class' should be a string");
  // A missing or empty class falls back to the default without a word; one that is not a string
  // has just been warned about and falls back too.
  const bool explicit_class = named && named->is_string() && !named->string_ptr()->empty();
  settings.class_name = explicit_class ? *named->string_ptr() : std::string(MapBuilder::DEFAULT_ROOT_CLASS);

  std::unique_ptr<MapRoot> root;
  std::optional<NodeRegistry::NodeClass> c = NodeRegistry::find(settings.class_name);
  if (c && c->factory) {
    std::unique_ptr<Node> made = c->factory(settings, ctx);
    if (auto* as_root = dynamic_cast<MapRoot*>(made.get())) {
      // Ownership passes from the Node pointer to the MapRoot pointer for the same object. When
      // the cast fails, `made` keeps the node and destroys it at the end of this block.
      made.release();
      root.reset(as_root);
    } else {
      ctx.warn(settings, "class '" + settings.class_name + "' does not make a map root; built as a plain MapRoot");
      // Forgetting the class also skips its apply step below, which would otherwise run on a root
      // that its factory did not make.
      c.reset();
    }
  } else if (explicit_class) {
    // Without the game's map class the engine still builds the map, silently unless it was asked for.
    ctx.warn(settings, "unknown map class '" + settings.class_name + "'; built as a plain MapRoot");
  }
  if (!root) root = std::make_unique<MapRoot>();
  root->set_name(settings.name.empty() ? std::string("Map") : settings.name);
  root->set_map_info(map.path, settings.class_name, map.properties);
  if (map.walkable) root->set_walkable_grid(*map.walkable);
  ctx.set_root(root.get());
  // Apply runs last, so it finds the name, map info and grid set and the root known to the
  // context.
  if (c && c->apply) c->apply(*root, settings, ctx);
  return root;
}

void add_base_map(const TiledMapData& map, MapRoot& root, MapBuildContext& ctx) {
  if (map.base_image.empty()) return;  // the reader has warned
  // A missing picture is only a warning: the sprite is still added, so MapRoot::base_map() finds
  // it.
  if (!Resources::exists(map.base_image)) ctx.warn("the base picture '" + map.base_image + "' does not exist");
  auto base = std::make_unique<Sprite2D>(std::string(MapBuilder::BASE_MAP));
  base->set_centered(false);
  base->set_position(map.base_offset);
  base->set_texture_path(map.base_image);
  root.add_child(std::move(base));
}

// The node for a layer path ("Dekor/Lampu"), made on first use.
class LayerNodes {
 public:
  explicit LayerNodes(MapRoot& root) : _root(root) {}

  Node& get(const TiledObject& object, MapBuildContext& ctx) {
    if (object.layer == MapBuilder::ROOT_LAYER) return _root;
    auto it = _made.find(object.layer);
    if (it != _made.end()) return *it->second;
    Node* parent = &_root;
    std::string path;
    size_t start = 0;
    // "Dekor/Lampu" has 11 characters: the first pass takes "Dekor" and sets start to 6, the
    // second takes "Lampu" and sets it to 12, which ends the loop.
    while (start <= object.layer.size()) {
      size_t slash = object.layer.find('/', start);
      if (slash == std::string::npos) slash = object.layer.size();
      std::string part = object.layer.substr(start, slash - start);
      start = slash + 1;
      // Empty parts are skipped, so "A//B" leads to the same node as "A/B".
      if (part.empty()) continue;
      path += (path.empty() ? "" : "/") + part;
      auto found = _made.find(path);
      if (found != _made.end()) {
        parent = found->second;
        continue;
      }
      Node* layer = parent->add_child(std::make_unique<Node2D>(part));
      // add_child renames on a clash, but the map is keyed by the file's path, so later objects
      // still find this layer.
      if (layer->name() != part) {
        ctx.warn("layer '" + path + "' clashes with a node of the same name; it is '" + layer->name() + "'");
      }
      _made.emplace(path, layer);
      parent = layer;
    }
    if (parent == &_root) ctx.warn(object, "the layer has no name; the object goes under the root");
    // The spelling used in the file is remembered too. For a nameless layer this stores the root,
    // so its warning appears once per spelling.
    _made.emplace(object.layer, parent);
    return *parent;
  }

 private:
  MapRoot& _root;
  std::map<std::string, Node*, std::less<>> _made;
};

}  // namespace

MapBuildResult MapBuilder::build(std::string_view path) { return build(TiledMap::read_map(path)); }

MapBuildResult MapBuilder::build(const TiledMapData& map) {
  MapBuildResult out;
  out.warnings = map.warnings;
  if (!map.loaded) return out;

  MapBuildContext ctx(map);
  out.root = build_root(map, ctx);
  add_base_map(map, *out.root, ctx);
  LayerNodes layers(*out.root);
  for (const TiledObject& object : map.objects) {
    Node& parent = layers.get(object, ctx);
    std::unique_ptr<Node> node = NodeRegistry::build(object, ctx);
    // Copied before the move, because add_child may rename the node; unnamed objects are numbered
    // without a warning.
    const std::string wanted = node->name();
    Node* added = parent.add_child(std::move(node));
    if (!object.name.empty() && added->name() != wanted) {
      ctx.warn(object, "another node in the layer has this name; this one is '" + added->name() + "'");
    }
  }
  out.warnings.insert(out.warnings.end(), ctx.warnings().begin(), ctx.warnings().end());
  return out;
}

void MapBuilder::prefetch_picture(std::string_view path, RenderContext& context) {
  const TiledMapData map = TiledMap::read_map(path);
  if (map.loaded && !map.base_image.empty() && Resources::exists(map.base_image)) {
    context.prefetch_texture(map.base_image);
  }
}

void MapBuilder::register_scenes() {
  // Only the root is passed on, and it is null when the map could not be read.
  SceneRegistry::register_prefix(std::string(SCENE_PREFIX), [](const std::string& path) -> std::unique_ptr<Node> {
    return build(path).root;
  });
}

}  // namespace eng
