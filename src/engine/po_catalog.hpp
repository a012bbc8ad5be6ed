#pragma once
// A gettext PO file read into a lookup table of translations. The reader is lenient: broken
// input never throws; it keeps every entry it could read and lists the problems by line.
// Fuzzy entries and empty translations are left out, as gettext itself ignores them.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct PoError {
  int line = 0;
  std::string message;
};

struct PoEntry {
  std::string context;
  std::string msgid;
  std::string msgid_plural;
  // msgstr, or for a plural entry the forms msgstr[0] (one) and msgstr[1] (other).
  std::vector<std::string> msgstr;
  int line = 0;  // of the msgid

  bool is_plural() const { return !msgid_plural.empty(); }
};

class PoCatalog {
 public:
  // Far past any real catalogue or text on screen: a file or an entry beyond them is refused
  // (with an error) rather than read into memory.
  static constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;
  static constexpr size_t MAX_ENTRY_BYTES = size_t{4} << 10;

  static PoCatalog parse(std::string_view text);
  // nullopt when the file cannot be read or is over MAX_FILE_BYTES (with a warning); parse
  // problems are in errors().
  static std::optional<PoCatalog> load(const std::string& path);

  // The translated entry, or nullptr when there is none.
  const PoEntry* find(std::string_view msgid, std::string_view context = {}) const;
  // Every translated entry, in no particular order (for checks and tools).
  std::vector<const PoEntry*> entries() const;
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // The header entry's text ("Language: en\nPlural-Forms: ...").
  const std::string& header() const { return _header; }
  // One header field, trimmed; empty when absent.
  std::string header_field(std::string_view name) const;

  const std::vector<PoError>& errors() const { return _errors; }

 private:
  friend class PoParser;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::string _key(std::string_view msgid, std::string_view context);

  std::unordered_map<std::string, PoEntry, KeyHash, std::equal_to<>> _entries;
  std::string _header;
  std::vector<PoError> _errors;
};

}  // namespace eng
