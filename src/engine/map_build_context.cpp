/*
 * Reads typed properties off map objects and gathers warnings about whatever doesn't fit. The
 * typed reads look a value up through _find: a missing one gives the default silently, one of the
 * wrong type gives it with a warning. Every warning ends in the one-argument warn, which adds the
 * map's path, logs the line and keeps it for the caller.
 */
#include "engine/map_build_context.hpp"

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace eng {

namespace {
constexpr std::string_view AREA = "MapBuilder";
}

void MapBuildContext::warn(std::string_view message) {
  std::string line = "map '" + _map.path + "': " + std::string(message);
  // Logging comes before the move, which leaves line without its text.
  log::warn(AREA, line);
  _warnings.push_back(std::move(line));
}

void MapBuildContext::warn(const TiledObject& object, std::string_view message) {
  if (object.layer.empty() && object.id == 0) {
    warn("map settings: " + std::string(message));
    return;
  }
  warn("object '" + object.name + "' (id " + std::to_string(object.id) + ") in layer '" + object.layer +
       "': " + std::string(message));
}

// Null means the property is absent, which lets callers tell that apart from a value of the wrong
// type.
const Variant* MapBuildContext::_find(const TiledObject& object, std::string_view name) const {
  return object.properties.find(Variant(name));
}

void MapBuildContext::_wrong_type(const TiledObject& object, std::string_view name, const char* expected,
                                  const Variant& got) {
  warn(object, "property '" + std::string(name) + "' should be " + expected + ", not " +
                   Variant::type_name(got.type()) + "; the default is kept");
}

bool MapBuildContext::prop_bool(const TiledObject& object, std::string_view name, bool def) {
  const Variant* v = _find(object, name);
  if (!v) return def;
  if (v->is_bool()) return v->as_bool();
  _wrong_type(object, name, "a bool", *v);
  return def;
}

int64_t MapBuildContext::prop_int(const TiledObject& object, std::string_view name, int64_t def) {
  const Variant* v = _find(object, name);
  if (!v) return def;
  if (v->is_int()) return v->as_int();
  _wrong_type(object, name, "an int", *v);
  return def;
}

double MapBuildContext::prop_float(const TiledObject& object, std::string_view name, double def) {
  const Variant* v = _find(object, name);
  if (!v) return def;
  // Wider than the check in prop_int: an int is accepted here and converted.
  if (v->is_number()) return v->as_float();
  _wrong_type(object, name, "a float", *v);
  return def;
}

std::string MapBuildContext::prop_string(const TiledObject& object, std::string_view name, std::string_view def) {
  const Variant* v = _find(object, name);
  if (!v) return std::string(def);
  // string_ptr gives null for a value that isn't a string, so one call both tests the type and
  // reads it.
  if (const std::string* s = v->string_ptr()) return *s;
  _wrong_type(object, name, "a string", *v);
  return std::string(def);
}

Color MapBuildContext::prop_color(const TiledObject& object, std::string_view name, Color def) {
  const Variant* v = _find(object, name);
  if (!v) return def;
  if (v->is_color()) return v->as_color();
  _wrong_type(object, name, "a color", *v);
  return def;
}

// The path comes back even when no such file exists; the warning is the only sign, so a caller
// must still cope with a failed load. A missing property gives an empty path.
std::string MapBuildContext::prop_file(const TiledObject& object, std::string_view name) {
  std::string path = prop_string(object, name);
  // An empty path is no file chosen, or one the reader refused (it has warned already).
  if (!path.empty() && !Resources::exists(path)) {
    warn(object, "property '" + std::string(name) + "': no file '" + path + "'");
  }
  return path;
}

// With the names "up" and "down", both the string "down" and the int 1 give 1, while "Down" or 2
// gives a warning and def. Names must match exactly, and def is returned as it is, without a check
// against names.
int MapBuildContext::prop_enum(const TiledObject& object, std::string_view name,
                               std::initializer_list<std::string_view> names, int def) {
  const Variant* v = _find(object, name);
  if (!v) return def;
  if (const std::string* s = v->string_ptr()) {
    int i = 0;
    for (std::string_view n : names) {
      if (n == *s) return i;
      ++i;
    }
    std::string choices;
    for (std::string_view n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    warn(object, "property '" + std::string(name) + "': '" + *s + "' is not one of " + choices +
                     "; the default is kept");
    return def;
  }
  if (v->is_int()) {
    int64_t i = v->as_int();
    // The range is checked on the 64-bit value before narrowing, so a huge number can't turn into
    // a valid index.
    if (i >= 0 && i < static_cast<int64_t>(names.size())) return static_cast<int>(i);
    warn(object, "property '" + std::string(name) + "': " + std::to_string(i) + " is out of range; the default is kept");
    return def;
  }
  _wrong_type(object, name, "an enum name", *v);
  return def;
}

// Only reports; the object keeps its unknown properties, and each one gets its own warning.
void MapBuildContext::check_known_properties(const TiledObject& object,
                                             std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.properties) {
    const std::string* name = key.string_ptr();
    bool listed = false;
    // A key that isn't a string has no name to compare, so it counts as unknown.
    for (std::string_view k : known) listed = listed || (name && *name == k);
    if (!listed) {
      warn(object, "unknown property '" + key.as_string() + "' for class '" + object.class_name + "'");
    }
  }
}

}  // namespace eng
