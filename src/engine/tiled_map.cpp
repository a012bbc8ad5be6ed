/*
 * Turns a Tiled JSON map into TiledMapData, going on past bad content with a warning where it can.
 * read_map loads the text and read_map_text parses it, then a Reader walks the layer tree depth
 * first: the first 'Walkable' tile layer becomes the grid, the first 'BaseMap' image layer the
 * background, and object layers a flat list of objects. The map's size and tile size are read
 * before the layers because the grid needs them. File references pass through file_path, which
 * depends on the folder the Reader currently holds.
 */
#include "engine/tiled_map.hpp"

#include <cmath>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/color.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace eng {

namespace {

using nlohmann::json;

constexpr std::string_view AREA = "TiledMap";

// Takes whole numbers written either way: 3 and 3.0 both give 3, while 3.5 gives nothing.
std::optional<int64_t> as_int(const json& v) {
  if (v.is_number_integer()) {
    // A larger unsigned value would come out negative after the conversion.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT64_MAX}) return std::nullopt;
    return v.get<int64_t>();
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // The bound lies just under 2^53, up to which a double holds every whole number exactly; it
    // also keeps the cast in range.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

std::optional<double> as_number(const json& v) {
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

// A finite float from a number field; def when missing.
std::optional<float> float_field(const json& obj, const char* key, float def = 0.0f) {
  auto it = obj.find(key);
  // A missing key is normal and gives def; nullopt is kept for a value that is present but
  // unusable, so that callers can warn.
  if (it == obj.end()) return def;
  std::optional<double> d = as_number(*it);
  // Tested after narrowing: 1e300 is finite as a double but not as a float.
  if (!d || !std::isfinite(static_cast<float>(*d))) return std::nullopt;
  return static_cast<float>(*d);
}

// A missing key and a value of another type both give "".
std::string string_field(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int hex_digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Tiled writes colours as "#AARRGGBB", or "#RRGGBB" when opaque.
std::optional<Color> tiled_color(std::string_view s) {
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  if (s.size() != 6 && s.size() != 8) return std::nullopt;
  // Order is alpha, red, green, blue. Six digits start writing at index 1 and leave alpha at 255;
  // "80FF0000" fills 128, 255, 0, 0, which is half-transparent red.
  uint8_t bytes[4] = {255, 0, 0, 0};
  uint8_t* out = s.size() == 8 ? bytes : bytes + 1;
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    *out++ = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color::from_rgba8(bytes[1], bytes[2], bytes[3], bytes[0]);
}

// Reads one map into the TiledMapData it refers to, which must outlive it. The found flags and the
// template cache belong to that map, so each map needs its own Reader.
class Reader {
 public:
  Reader(TiledMapData& out, std::string_view map_path) : _out(out) {
    _out.path = std::string(map_path);
    // Without a normalized path _folder stays unset, and file_path then refuses each file.
    if (std::optional<std::string> norm = Resources::normalize(map_path)) {
      _folder = std::filesystem::path(*norm).parent_path().generic_string();
    } else {
      warn("the map path is not a safe data path; file properties are refused");
    }
  }

  void warn(const std::string& msg) {
    // At exactly MAX_WARNINGS entries the closing line is added in place of the message, and after
    // that nothing. The list therefore holds at most MAX_WARNINGS + 1 lines, and the log is
    // bounded with it.
    if (_out.warnings.size() > TiledMap::MAX_WARNINGS) return;
    std::string line = "map '" + _out.path + "': " +
                       (_out.warnings.size() == TiledMap::MAX_WARNINGS ? "further warnings omitted" : msg);
    log::warn(AREA, line);
    _out.warnings.push_back(std::move(line));
  }

  void read(const json& map) {
    if (!map.is_object()) {
      warn("not a Tiled map (expected a JSON object)");
      return;
    }
    // Set before the contents are checked: a map with faulty parts still counts as loaded, and the
    // warnings tell what is lacking.
    _out.loaded = true;
    std::string orientation = string_field(map, "orientation");
    if (!orientation.empty() && orientation != "orthogonal") {
      warn("orientation '" + orientation + "' is not supported; reading it as orthogonal");
    }
    if (auto it = map.find("infinite"); it != map.end() && it->is_boolean() && it->get<bool>()) {
      warn("infinite maps are not supported");
    }
    _out.width = size_field(map, "width", "map");
    _out.height = size_field(map, "height", "map");
    _out.tile_size = {static_cast<float>(size_field(map, "tilewidth", "map")),
                      static_cast<float>(size_field(map, "tileheight", "map"))};
    if (auto it = map.find("properties"); it != map.end()) _out.properties = properties(*it, "map");

    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) {
      warn("no layers");
    } else {
      read_layers(*layers, "", {}, 0);
    }
    // The flags say that a layer was seen, not that it was usable. A rejected one has already
    // given its own warning.
    if (!_found_walkable) warn("no tile layer 'Walkable'");
    if (!_found_base) warn("no image layer 'BaseMap'");
  }

 private:
  // A positive size in px or tiles; 0 with a warning otherwise.
  int size_field(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    std::optional<int64_t> v = it == obj.end() ? std::nullopt : as_int(*it);
    // The upper limit keeps the cast to int exact and lets two sizes be multiplied in int64
    // without overflow.
    if (!v || *v <= 0 || *v > 1'000'000) {
      warn(where + ": '" + key + "' is missing or not a positive integer");
      return 0;
    }
    return static_cast<int>(*v);
  }

  // Offsets add up and names join on the way down: layer "B" offset by (5, 0) in group "A" offset
  // by (10, 0) is read as "A/B" at (15, 0).
  void read_layers(const json& layers, const std::string& prefix, Vector2 offset, int depth) {
    // Bounds the recursion, since the nesting depth comes from the file. The map's own layers are
    // depth 0.
    if (depth > TiledMap::MAX_GROUP_DEPTH) {
      warn("groups nested deeper than " + std::to_string(TiledMap::MAX_GROUP_DEPTH) + " levels are skipped");
      return;
    }
    for (const json& layer : layers) {
      if (!layer.is_object()) {
        warn("a layer that is not a JSON object is skipped");
        continue;
      }
      const std::string name = string_field(layer, "name");
      const std::string type = string_field(layer, "type");
      const std::string where = "layer '" + prefix + name + "'";
      std::optional<float> ox = float_field(layer, "offsetx"), oy = float_field(layer, "offsety");
      if (!ox || !oy) {
        warn(where + ": offsets are not numbers");
        // One bad offset drops both, and the layer stays at its group's offset.
        ox = oy = 0.0f;
      }
      const Vector2 layer_offset = offset + Vector2(*ox, *oy);
      if (type == "tilelayer") {
        // Tile layers and image layers with other names are passed over without a warning.
        if (name == "Walkable") read_walkable(layer, where, layer_offset);
      } else if (type == "imagelayer") {
        if (name == "BaseMap") read_base(layer, where, layer_offset);
      } else if (type == "objectgroup") {
        read_objects(layer, prefix + name, layer_offset);
      } else if (type == "group") {
        auto inner = layer.find("layers");
        if (inner != layer.end() && inner->is_array()) read_layers(*inner, prefix + name + "/", layer_offset, depth + 1);
      } else {
        warn(where + ": unknown layer type '" + type + "'");
      }
    }
  }

  void read_walkable(const json& layer, const std::string& where, Vector2 offset) {
    if (_found_walkable) {
      warn(where + ": a second 'Walkable' layer is ignored");
      return;
    }
    // Set before the checks below, so the first layer of this name claims the grid even if it is
    // then rejected.
    _found_walkable = true;
    if (offset != Vector2()) warn(where + ": layer offsets are ignored for the walkable grid");
    if (layer.contains("chunks")) {
      warn(where + ": chunked (infinite) tile data is not supported");
      return;
    }
    if (std::string enc = string_field(layer, "encoding"); !enc.empty() && enc != "csv") {
      warn(where + ": '" + enc + "' tile data is not supported; save the layer as CSV");
      return;
    }
    // The layer's own size comes first. When it is present but invalid it gives 0 and no grid; the
    // map's size is used only when the key is absent.
    int w = layer.contains("width") ? size_field(layer, "width", where) : _out.width;
    int h = layer.contains("height") ? size_field(layer, "height", where) : _out.height;
    if (w <= 0 || h <= 0 || _out.tile_size.x <= 0.0f || _out.tile_size.y <= 0.0f) {
      warn(where + ": no grid without a valid size and tile size");
      return;
    }
    // Widened before multiplying: two sizes of 1,000,000 make 10^12, too much for an int.
    if (int64_t{w} * h > TiledMap::MAX_CELLS) {
      warn(where + ": " + std::to_string(w) + "x" + std::to_string(h) + " cells are too many");
      return;
    }
    auto data = layer.find("data");
    if (data == layer.end() || !data->is_array()) {
      warn(where + ": no tile data");
      return;
    }
    const size_t expected = static_cast<size_t>(w) * h;
    if (data->size() != expected) {
      warn(where + ": " + std::to_string(data->size()) + " cells, expected " + std::to_string(w) + "x" +
           std::to_string(h) + "; the missing ones are blocked");
    }
    WalkableGrid grid(w, h, _out.tile_size);
    bool bad_cell = false;
    // Short data leaves the remaining cells unset, and surplus data is ignored.
    const size_t n = std::min(expected, data->size());
    for (size_t i = 0; i < n; ++i) {
      const json& gid = (*data)[i];
      if (!gid.is_number_integer()) {
        // Only noted here, so that a layer full of bad cells costs one warning and not one for
        // each.
        bad_cell = true;
        continue;
      }
      // Any tile walks, whatever its flip flags.
      bool walk = gid.is_number_unsigned() ? gid.get<uint64_t>() != 0 : gid.get<int64_t>() != 0;
      // Cells are stored row by row: in a grid 5 wide, index 7 is column 2, row 1.
      if (walk) grid.set_cell(static_cast<int>(i % w), static_cast<int>(i / w), true);
    }
    if (bad_cell) warn(where + ": cells that are not tile numbers are blocked");
    _out.walkable = std::move(grid);
  }

  void read_base(const json& layer, const std::string& where, Vector2 offset) {
    if (_found_base) {
      warn(where + ": a second 'BaseMap' layer is ignored");
      return;
    }
    _found_base = true;
    // Kept even when the image is refused below.
    _out.base_offset = offset;
    std::string image = string_field(layer, "image");
    if (image.empty()) {
      warn(where + ": no image");
      return;
    }
    _out.base_image = file_path(image, where);
  }

  void read_objects(const json& layer, const std::string& layer_path, Vector2 offset) {
    auto objects = layer.find("objects");
    if (objects == layer.end()) return;
    if (!objects->is_array()) {
      warn("layer '" + layer_path + "': 'objects' is not a list");
      return;
    }
    for (const json& instance : *objects) {
      if (!instance.is_object()) {
        warn("layer '" + layer_path + "': an object that is not a JSON object is skipped");
        continue;
      }
      // An instance of an object template: the template's fields under the instance's own.
      const json* tmpl = nullptr;
      std::optional<std::string> tmpl_folder;
      json merged;
      if (auto it = instance.find("template"); it != instance.end()) {
        // Made from the id alone, because the name may come from the template, which is not merged
        // yet.
        const std::string where = "object id " + std::to_string(as_int(instance.value("id", json(0))).value_or(0)) +
                                  " in layer '" + layer_path + "'";
        const std::string path = it->is_string() ? file_path(it->get<std::string>(), where) : std::string();
        tmpl = path.empty() ? nullptr : template_object(path);
        if (!tmpl) {
          warn(where + ": template '" + (it->is_string() ? it->get<std::string>() : std::string("?")) +
               "' is missing or not an object template; the object keeps only its own fields");
        } else {
          // A copy, so the cached template stays unchanged for the next instance.
          merged = *tmpl;
          for (auto& [k, v] : instance.items()) {
            // Properties are left out because copying the key would replace the template's whole
            // list; they are combined one by one below.
            if (k != "template" && k != "properties") merged[k] = v;
          }
          tmpl_folder = std::filesystem::path(path).parent_path().generic_string();
        }
      }
      // From here on, plain objects and template instances are read by the same code.
      const json& o = tmpl ? merged : instance;
      TiledObject obj;
      obj.layer = layer_path;
      obj.name = string_field(o, "name");
      // "class" wins whenever the key is present, and "type" is read only without it.
      obj.class_name = o.contains("class") ? string_field(o, "class") : string_field(o, "type");
      if (auto it = o.find("id"); it != o.end()) obj.id = as_int(*it).value_or(0);
      const std::string where =
          "object '" + obj.name + "' (id " + std::to_string(obj.id) + ") in layer '" + layer_path + "'";
      std::optional<float> x = float_field(o, "x"), y = float_field(o, "y");
      std::optional<float> w = float_field(o, "width"), h = float_field(o, "height");
      // One warning covers all four fields. Each bad one becomes 0 and the good ones are kept.
      if (!x || !y || !w || !h) warn(where + ": position or size is not a finite number");
      obj.position = offset + Vector2(x.value_or(0.0f), y.value_or(0.0f));
      obj.size = {w.value_or(0.0f), h.value_or(0.0f)};
      if (auto it = o.find("point"); it != o.end() && it->is_boolean()) obj.point = it->get<bool>();
      if (tmpl) {
        // The template's file properties are relative to the template's own folder.
        if (auto it = tmpl->find("properties"); it != tmpl->end()) {
          // file_path reads _folder, so it is switched for the template's properties and put back
          // before the instance's own. "door.png" in a template under "templates" becomes
          // "templates/door.png", while the same text on the instance is resolved from the map's
          // folder.
          std::optional<std::string> map_folder = _folder;
          _folder = tmpl_folder;
          obj.properties = properties(*it, where + " (template)");
          _folder = map_folder;
        }
        if (auto it = instance.find("properties"); it != instance.end()) {
          // Set after the template's properties so that the instance's value wins for a shared
          // name; the template's others remain.
          for (const auto& [k, v] : properties(*it, where)) obj.properties.set(k, v);
        }
      } else if (auto it = o.find("properties"); it != o.end()) {
        obj.properties = properties(*it, where);
      }
      _out.objects.push_back(std::move(obj));
    }
  }

  Dictionary properties(const json& props, const std::string& where) {
    Dictionary dict;
    if (!props.is_array()) {
      warn(where + ": properties are not a list (re-save the map with a recent Tiled)");
      return dict;
    }
    for (const json& p : props) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        warn(where + ": a property without a name is skipped");
        continue;
      }
      const std::string name = p["name"].get<std::string>();
      // A property without a type is a string. A type that is not itself a string reads as "" and
      // ends in the unknown-type warning.
      const std::string type = p.contains("type") ? string_field(p, "type") : "string";
      const std::string label = where + " property '" + name + "'";
      auto vit = p.find("value");
      if (vit == p.end()) {
        warn(label + ": no value");
        continue;
      }
      const json& v = *vit;
      // A mismatched value is left out and not replaced by a default, so users of the dictionary
      // see the property as absent.
      auto wrong = [&] { warn(label + ": the value does not match its type '" + type + "'"); };
      if (type == "string") {
        if (v.is_string()) dict.set(name, v.get<std::string>()); else wrong();
      } else if (type == "int") {
        if (std::optional<int64_t> i = as_int(v)) dict.set(name, *i); else wrong();
      } else if (type == "float") {
        // Whole numbers are accepted too and stored as doubles.
        if (std::optional<double> d = as_number(v)) dict.set(name, *d); else wrong();
      } else if (type == "bool") {
        if (v.is_boolean()) dict.set(name, v.get<bool>()); else wrong();
      } else if (type == "color") {
        if (!v.is_string()) {
          wrong();
        } else if (!v.get_ref<const std::string&>().empty()) {  // empty: no colour chosen
          if (std::optional<Color> c = tiled_color(v.get_ref<const std::string&>())) dict.set(name, *c); else wrong();
        }
      } else if (type == "file") {
        if (!v.is_string()) {
          wrong();
        } else {
          const std::string& s = v.get_ref<const std::string&>();
          // An empty value means no file was chosen and is kept without a warning, as file_path
          // would refuse it. A refused path is also stored as "", but with a warning.
          dict.set(name, s.empty() ? std::string() : file_path(s, label));
        }
      } else {
        warn(label + ": unknown property type '" + type + "'");
      }
    }
    return dict;
  }

  // Tiled stores files relative to the map: resolve against its folder, then confine the
  // result to the data root. "" when it escapes.
  std::string file_path(const std::string& value, const std::string& where) {
    std::optional<std::string> rel;
    // A leading '/' has to be caught before joining, because joining an absolute path would
    // discard the folder.
    if (_folder && !value.empty() && value.find('\0') == std::string::npos && value.find('\\') == std::string::npos &&
        value.front() != '/') {
      std::filesystem::path joined = std::filesystem::path(*_folder) / value;
      // ".." is resolved in the text alone, without touching the disk: "../img/a.png" from
      // "maps/town" becomes "maps/img/a.png".
      rel = Resources::normalize(joined.lexically_normal().generic_string());
    }
    if (!rel || rel->empty()) {
      warn(where + ": file '" + value + "' lies outside the data root");
      return {};
    }
    return *rel;
  }

  // The "object" of a Tiled object template (.tj) at a data path, read once per map; null when
  // missing or not a template.
  const json* template_object(const std::string& path) {
    // The empty entry is made before loading and stays when loading fails, so a missing template
    // is tried only once. Map nodes do not move, so returned pointers hold for the Reader's life.
    auto [it, neu] = _templates.try_emplace(path);
    if (neu) {
      std::optional<json> j = Resources::load_json(path);
      if (j && j->is_object()) {
        // Copies the inner object, as the loaded document ends with this block.
        if (auto obj = j->find("object"); obj != j->end() && obj->is_object()) it->second = *obj;
      }
    }
    return it->second ? &*it->second : nullptr;
  }

  TiledMapData& _out;
  std::map<std::string, std::optional<json>> _templates;
  std::optional<std::string> _folder;  // the map's folder relative to the data root
  bool _found_walkable = false;
  bool _found_base = false;
};

}  // namespace

TiledMapData TiledMap::read_map_text(std::string_view text, std::string_view map_path) {
  TiledMapData out;
  // Made before parsing so that the path is filled in and a parse error can be reported like any
  // other warning.
  Reader reader(out, map_path);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const std::exception& e) {
    reader.warn(std::string("malformed JSON: ") + e.what());
    // Returns without reaching read(), so loaded is not set here.
    return out;
  }
  reader.read(doc);
  return out;
}

TiledMapData TiledMap::read_map(std::string_view path) {
  std::optional<std::string> text = Resources::read_text(path);
  if (!text) {
    TiledMapData out;
    // A temporary Reader is enough to record the path and the warning in out.
    Reader(out, path).warn("cannot read the file");
    return out;
  }
  return read_map_text(*text, path);
}

}  // namespace eng
