#pragma once
// A sectioned key-value settings file, stored as TOML: each section is a table ("[audio]") of
// typed values (bool, int, float, string, and arrays of those). Quoting and escaping are left
// to the TOML library, so any UTF-8 text is safe as a section, key or value.
//
// Sections and keys are kept sorted by name. Content the game does not read (dates, nested
// tables, top-level values) survives a load and save untouched. A settings file is untrusted:
// a malformed one fails to load and leaves the file empty, so the caller keeps its defaults.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace eng {

class ConfigFile {
 public:
  static constexpr size_t MAX_TEXT_BYTES = size_t{4} << 20;

  ConfigFile();
  ConfigFile(const ConfigFile& o);
  ConfigFile(ConfigFile&& o) noexcept;
  ConfigFile& operator=(const ConfigFile& o);
  ConfigFile& operator=(ConfigFile&& o) noexcept;
  ~ConfigFile();

  // Replaces the content with the parsed text; false (and empty) when it is not valid TOML.
  bool parse(std::string_view text);
  std::string to_text() const;
  // A file in the user folder, by name (see UserData).
  bool load(std::string_view user_file);
  // Any readable file, such as shipped defaults.
  bool load_file(const std::filesystem::path& path);
  // Writes to the user folder with a safe replace.
  bool save(std::string_view user_file) const;

  // The stored value, or def when missing or of a type the game does not read.
  Variant get_value(std::string_view section, std::string_view key, const Variant& def = {}) const;
  // False for values other than bool, int, float, string and arrays of those, or text that is
  // not UTF-8. Creates the section when needed.
  bool set_value(std::string_view section, std::string_view key, const Variant& value);
  bool has_section(std::string_view section) const;
  bool has_section_key(std::string_view section, std::string_view key) const;
  // Removes the key, and the section once it is empty; false when the key was not there.
  bool erase_section_key(std::string_view section, std::string_view key);
  std::vector<std::string> sections() const;
  std::vector<std::string> section_keys(std::string_view section) const;
  void clear();

  // Why the last load, parse or save failed.
  const std::string& last_error() const { return _error; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  mutable std::string _error;
};

}  // namespace eng
