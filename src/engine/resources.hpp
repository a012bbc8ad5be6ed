#pragma once
// Loads content by path relative to the data root (Engine::data_root()): "assets/…", "scenes/…".
// Every path is confined to the root: "..", absolute paths, backslashes, NUL bytes and anything
// that leads outside the root through a symlink are refused. A path without an extension is
// probed with the usual content extensions. Lookups (misses included) and parsed JSON are
// cached until clear_cache() or a change of the data root. Single-threaded, like the frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Resources {
 public:
  Resources() = delete;

  // Tried in this order when the last path component has no extension.
  static constexpr const char* PROBE_EXTENSIONS[] = {".png", ".jpg", ".json", ".ogg", ".wav", ".tmj"};
  static constexpr size_t MAX_NAME_LENGTH = 128;

  // Absolute path of the regular file a data path names, or nothing.
  static std::optional<std::string> resolve(std::string_view path);
  static bool exists(std::string_view path) { return resolve(path).has_value(); }

  // Sorted names of the entries of a data folder ("" is the root); hidden entries are skipped.
  static std::vector<std::string> list_dir(std::string_view folder);

  static std::optional<std::string> read_text(std::string_view path);
  static std::optional<std::vector<uint8_t>> read_bytes(std::string_view path);
  // Parse errors are logged with the file name.
  static std::optional<nlohmann::json> load_json(std::string_view path);

  static void clear_cache();

  // The path in its plain form ("a/b/c": no empty or "." components), or nothing when it is
  // not a safe relative path. Does not touch the file system.
  static std::optional<std::string> normalize(std::string_view path);

  // Item and sound names that become part of a path: [a-z0-9_:,-], 1 to MAX_NAME_LENGTH chars.
  static bool is_safe_name(std::string_view name);
};

}  // namespace eng
