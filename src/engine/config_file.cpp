/*
 * Keeps the settings in a toml++ table and converts to and from Variant at its edges. Values go in
 * through put_value and come out through from_toml, which accept the same types. Loading runs
 * through parse, which first empties the table, so a failure leaves nothing of the old content.
 * Saving runs through to_text, whose layout is written here by write_body and its helpers. The
 * table sits behind _impl, which every method uses without a null check.
 */
#include "engine/config_file.hpp"

#include <fstream>
#include <locale>
#include <optional>
#include <sstream>

#include <toml++/toml.h>
#include <utf8.h>

#include "engine/user_data.hpp"

namespace eng {

// Holds the toml++ type here, so code that includes the header does not need that library.
struct ConfigFile::Impl {
  toml::table root;
};

namespace {

// Well under the parser's own nesting limit, so whatever we write loads again.
constexpr int MAX_ARRAY_DEPTH = 32;

bool is_utf8(std::string_view s) { return utf8::is_valid(s.begin(), s.end()); }

// The TOML form of a settings value, built whole before anything is stored.
std::optional<toml::array> to_toml_array(const Array& a, int depth);

// Converts v and hands the result to put, which is called once on success and not at all on
// failure. It is a template because put receives a different C++ type for each case. Arrays
// recurse through to_toml_array, one level deeper each time.
template <typename Put>
bool put_value(const Variant& v, int depth, Put&& put) {
  switch (v.type()) {
    case Variant::Type::BOOL: put(v.as_bool()); return true;
    case Variant::Type::INT: put(v.as_int()); return true;
    case Variant::Type::FLOAT: put(v.as_float()); return true;
    case Variant::Type::STRING:
      if (!is_utf8(*v.string_ptr())) return false;
      put(*v.string_ptr());
      return true;
    case Variant::Type::ARRAY: {
      std::optional<toml::array> arr = to_toml_array(*v.array_ptr(), depth + 1);
      if (!arr) return false;
      put(std::move(*arr));
      return true;
    }
    default: return false;
  }
}

std::optional<toml::array> to_toml_array(const Array& a, int depth) {
  // set_value starts at depth 0 and the outermost array is depth 1, so 32 nested arrays are
  // accepted and a 33rd is refused.
  if (depth > MAX_ARRAY_DEPTH) return std::nullopt;
  toml::array out;
  for (const Variant& item : a) {
    // One item that cannot be converted refuses the whole array, so a list is not stored with
    // gaps.
    if (!put_value(item, depth, [&](auto&& x) { out.push_back(std::forward<decltype(x)>(x)); })) {
      return std::nullopt;
    }
  }
  return out;
}

// The reverse of put_value. An array holding one item of another kind is unreadable as a whole,
// and get_value then answers with its default.
std::optional<Variant> from_toml(const toml::node& n) {
  if (const auto* b = n.as_boolean()) return Variant(b->get());
  if (const auto* i = n.as_integer()) return Variant(i->get());
  if (const auto* f = n.as_floating_point()) return Variant(f->get());
  if (const auto* s = n.as_string()) return Variant(s->get());
  if (const auto* a = n.as_array()) {
    Array out;
    for (const toml::node& item : *a) {
      std::optional<Variant> v = from_toml(item);
      if (!v) return std::nullopt;
      out.push_back(std::move(*v));
    }
    return Variant(std::move(out));
  }
  return std::nullopt;  // tables, dates and times are not settings values
}

// The document is laid out here and only the leaf values and the quoting of keys are left to
// toml++: its own table printer writes keys holding a line break, a tab or a single quote
// without quotes, which would not load again.
constexpr auto FORMAT_FLAGS = toml::format_flags::allow_unicode_strings;  // plain quoted strings

void write_leaf(std::ostream& out, const toml::node& n) {
  out << toml::toml_formatter(n, FORMAT_FLAGS);
}

// Tells whether TOML allows the key without quotes. An empty key needs them, and so does one with
// a dot, which would otherwise be read as a path of two keys.
bool is_bare_key(std::string_view k) {
  if (k.empty()) return false;
  for (char c : k) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void write_key(std::ostream& out, std::string_view k) {
  if (is_bare_key(k)) {
    out << k;
  } else {
    // Formatting the key as a string value gives it the quotes and escapes it needs.
    write_leaf(out, toml::value<std::string>(std::string(k)));
  }
}

// Writes a value on one line, with nested tables as "{ a = 1, b = 2 }" and an empty one as "{}".
// Tables reach this point inside arrays that hold other things too, where a header could not
// express them.
void write_inline(std::ostream& out, const toml::node& n) {
  if (const toml::array* a = n.as_array()) {
    out << '[';
    bool first = true;
    for (const toml::node& item : *a) {
      out << (first ? "" : ", ");
      first = false;
      write_inline(out, item);
    }
    out << ']';
  } else if (const toml::table* t = n.as_table()) {
    out << '{';
    bool first = true;
    for (const auto& [k, v] : *t) {
      out << (first ? " " : ", ");
      first = false;
      write_key(out, k.str());
      out << " = ";
      write_inline(out, v);
    }
    out << (first ? "}" : " }");
  } else {
    write_leaf(out, n);
  }
}

// An empty array must not count: it would be written as no headers at all and so vanish from the
// file.
bool is_table_array(const toml::node& n) {
  const toml::array* a = n.as_array();
  return a && !a->empty() && a->is_array_of_tables();
}

void write_header(std::ostream& out, const std::vector<std::string_view>& path, bool array) {
  out << (array ? "[[" : "[");
  for (size_t i = 0; i < path.size(); ++i) {
    if (i) out << '.';
    write_key(out, path[i]);
  }
  out << (array ? "]]\n" : "]\n");
}

// Plain entries of a table first, then its sub-tables and arrays of tables under headers.
void write_body(std::ostream& out, const toml::table& t, std::vector<std::string_view> path) {
  // TOML gives the lines after a header to that header's table, so a plain entry written after a
  // sub-table would load as part of it.
  for (const auto& [k, v] : t) {
    if (v.is_table() || is_table_array(v)) continue;
    write_key(out, k.str());
    out << " = ";
    write_inline(out, v);
    out << '\n';
  }
  for (const auto& [k, v] : t) {
    // path grows by this key for the headers below and shrinks again at the end of each turn. Its
    // views point at keys inside the table, which must not change while it is written.
    path.push_back(k.str());
    if (const toml::table* sub = v.as_table()) {
      out << '\n';
      write_header(out, path, false);
      write_body(out, *sub, path);
    } else if (is_table_array(v)) {
      // Each element repeats the same [[path]] header, and headers of its own sub-tables attach to
      // the element written last.
      for (const toml::node& item : *v.as_array()) {
        out << '\n';
        write_header(out, path, true);
        write_body(out, *item.as_table(), path);
      }
    }
    path.pop_back();
  }
}

}  // namespace

ConfigFile::ConfigFile() : _impl(std::make_unique<Impl>()) {}
ConfigFile::ConfigFile(const ConfigFile& o) : _impl(std::make_unique<Impl>(*o._impl)) {}
// The source gets a fresh empty table, so its _impl is not null and it can still be used.
ConfigFile::ConfigFile(ConfigFile&& o) noexcept
    : _impl(std::exchange(o._impl, std::make_unique<Impl>())) {}
ConfigFile& ConfigFile::operator=(const ConfigFile& o) {
  if (this != &o) *_impl = *o._impl;
  return *this;
}
ConfigFile& ConfigFile::operator=(ConfigFile&& o) noexcept {
  // Swapping keeps both pointers set; the source is left with this object's former content.
  std::swap(_impl, o._impl);
  return *this;
}
ConfigFile::~ConfigFile() = default;

bool ConfigFile::parse(std::string_view text) {
  _impl->root.clear();
  _error.clear();
  if (text.size() > MAX_TEXT_BYTES) {
    _error = "ConfigFile: text larger than the limit";
    return false;
  }
  try {
    _impl->root = toml::parse(text);
    return true;
  } catch (const toml::parse_error& e) {
    // parse_error is itself a std::exception, so it has to be caught first or the line and column
    // would be lost.
    const toml::source_position& at = e.source().begin;
    _error = "ConfigFile: line " + std::to_string(at.line) + ", column " +
             std::to_string(at.column) + ": " + std::string(e.description());
  } catch (const std::exception&) {
    _error = "ConfigFile: cannot read the text";
  }
  _impl->root.clear();
  return false;
}

std::string ConfigFile::to_text() const {
  std::ostringstream out;
  // A new stream starts with the global locale; the classic one keeps the text independent of it.
  out.imbue(std::locale::classic());
  write_body(out, _impl->root, {});
  return out.str();
}

bool ConfigFile::load(std::string_view user_file) {
  std::optional<std::string> text = UserData::read_text(user_file, MAX_TEXT_BYTES);
  if (!text) {
    // clear() does not touch the error text, which is set right after it.
    clear();
    _error = "ConfigFile: " + UserData::last_error();
    return false;
  }
  return parse(*text);
}

bool ConfigFile::load_file(const std::filesystem::path& path) {
  clear();
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) {
    // Room for one byte more than the limit: a file that is too large fills it, and parse then
    // refuses the text without the rest being read.
    text.resize(MAX_TEXT_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
  }
  // A file shorter than the buffer ends with both the fail and end-of-file bits set, which is the
  // normal case. A fail bit without end of file means that opening or reading went wrong.
  if (!in && !in.eof()) {
    _error = "ConfigFile: cannot read " + path.filename().string();
    return false;
  }
  return parse(text);
}

bool ConfigFile::save(std::string_view user_file) const {
  std::string text = to_text();
  // The span only borrows the bytes, so text must stay alive until the write returns.
  auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!UserData::write_bytes_atomic(user_file, bytes)) {
    _error = "ConfigFile: " + UserData::last_error();
    return false;
  }
  _error.clear();
  return true;
}

Variant ConfigFile::get_value(std::string_view section, std::string_view key,
                              const Variant& def) const {
  // A section that is missing, or a top-level value that is not a table, gives null here and leads
  // to def. The type of a stored value is not compared with that of def.
  const toml::table* t = _impl->root[section].as_table();
  const toml::node* n = t ? t->get(key) : nullptr;
  if (!n) return def;
  std::optional<Variant> v = from_toml(*n);
  return v ? std::move(*v) : def;
}

bool ConfigFile::set_value(std::string_view section, std::string_view key, const Variant& value) {
  if (!is_utf8(section) || !is_utf8(key)) return false;
  // put_value converts the whole value before calling back, so a refused one changes nothing.
  return put_value(value, 0, [&](auto&& x) {
    // A top-level value with the section's name that is not a table is replaced by a new table.
    toml::table* t = _impl->root[section].as_table();
    if (!t) t = _impl->root.insert_or_assign(section, toml::table{}).first->second.as_table();
    t->insert_or_assign(key, std::forward<decltype(x)>(x));
  });
}

bool ConfigFile::has_section(std::string_view section) const {
  return _impl->root[section].is_table();
}

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
  const toml::table* t = _impl->root[section].as_table();
  return t && t->contains(key);
}

bool ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
  toml::table* t = _impl->root[section].as_table();
  if (!t || t->erase(key) == 0) return false;
  // t points at the table erased here and must not be used afterwards.
  if (t->empty()) _impl->root.erase(section);
  return true;
}

std::vector<std::string> ConfigFile::sections() const {
  std::vector<std::string> out;
  for (const auto& [name, node] : _impl->root) {
    // Top-level values share the root with the sections and are skipped.
    if (node.is_table()) out.emplace_back(name.str());
  }
  return out;
}

std::vector<std::string> ConfigFile::section_keys(std::string_view section) const {
  std::vector<std::string> out;
  if (const toml::table* t = _impl->root[section].as_table()) {
    for (const auto& [name, node] : *t) out.emplace_back(name.str());
  }
  return out;
}

void ConfigFile::clear() { _impl->root.clear(); }

}  // namespace eng
