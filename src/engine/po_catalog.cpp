/*
 * Turns gettext PO text into a table of translated entries and a header, collecting errors with
 * line numbers instead of stopping at the first. The parser works line by line: a keyword opens a
 * field of the current entry, quoted lines after it extend that field, and a blank line, a comment
 * or the next entry's keyword finishes the entry and stores it. Fuzzy, untranslated and duplicate
 * entries are left out of the table. Loading from disk only adds a size check and the reading
 * before the same parse.
 */
#include "engine/po_catalog.hpp"

#include <cstdint>
#include <fstream>

#include "engine/log.hpp"
#include "engine/utf8_text.hpp"

namespace eng {

namespace {

constexpr int MAX_PLURAL_FORM = 9;  // msgstr[0] … msgstr[9] are read; only [0] and [1] kept

bool is_space(char c) { return c == ' ' || c == '\t'; }

// Strips '\r' as well, so CRLF line ends leave nothing behind. The result is a view into s and
// lives no longer than its text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (is_space(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (is_space(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one C string literal from the start of s (after blanks) into out. Returns an error
// message, or empty on success; out holds what could be read either way.
std::string read_quoted(std::string_view s, std::string& out) {
  s = trim(s);
  if (s.empty() || s.front() != '"') return "expected a quoted string";
  std::string error;
  // Starts past the opening quote. The loop stops at the closing quote or at the end of s, and the
  // check after it tells the two apart.
  size_t i = 1;
  for (; i < s.size() && s[i] != '"'; ++i) {
    char c = s[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character leaves i at the end, so it is reported as an unterminated
    // string.
    if (++i >= s.size()) break;
    char e = s[i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '"': case '\\': case '\'': case '?': out += e; break;
      case 'x': {
        int v = 0, digits = 0;
        // Takes at most two digits, where C would take as many as follow: \x414 gives 'A' and then
        // '4'.
        while (digits < 2 && i + 1 < s.size() && hex_value(s[i + 1]) >= 0) {
          v = v * 16 + hex_value(s[++i]);
          ++digits;
        }
        if (digits == 0) error = "bad \\x escape";
        else out += static_cast<char>(v);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int v = e - '0';
          // Up to three octal digits, counting the one already read: \101 runs 1, 8, 65 and gives
          // 'A'. The mask below cuts \777, which is 511, to 255.
          for (int d = 1; d < 3 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++d) {
            v = v * 8 + (s[++i] - '0');
          }
          out += static_cast<char>(v & 0xff);
        } else {
          // Reading goes on with the character itself kept, so \q adds a q.
          if (error.empty()) error = std::string("unknown escape \\") + e;
          out += e;
        }
    }
  }
  // A missing closing quote or trailing text is reported in place of an escape error met earlier.
  if (i >= s.size()) return "unterminated string";
  if (!trim(s.substr(i + 1)).empty()) return "text after the closing quote";
  return error;
}

}  // namespace

// One pass over the lines; an entry is complete when the next one (or a comment, a blank
// line, or the end) begins.
class PoParser {
 public:
  explicit PoParser(PoCatalog& out) : _out(out) {}

  void run(std::string_view text) {
    // A byte order mark would otherwise become part of the first keyword.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t pos = 0;
    // With <= the piece after the last newline is handled too, even when it is empty; pos passes
    // the size only after that.
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      ++_line;
      _line_text(text.substr(pos, end - pos));
      pos = end + 1;
    }
    // Stores an entry that runs up to the end of the text with no blank line after it.
    _finish();
  }

 private:
  void _error(int line, std::string message) {
    _out._errors.push_back({line, std::move(message)});
  }

  void _line_text(std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.empty()) {
      _finish();
      return;
    }
    if (line.front() == '#') {
      // A comment belongs to the entry after it, so the current one is stored first. With no entry
      // started, _finish is not called, because it would clear a fuzzy flag read from an earlier
      // line of the same comment block.
      if (_started) _finish();
      if (line.substr(0, 2) == "#,") _read_flags(line.substr(2));
      return;
    }
    if (line.front() == '"') {
      // Strings after a rejected keyword are dropped silently, so one mistake gives one error.
      if (_skipping) return;
      if (!_field) {
        _error(_line, "string without a keyword");
        return;
      }
      std::string piece;
      std::string err = read_quoted(line, piece);
      if (!err.empty()) _error(_line, err);
      // What could be read is kept even when an error was reported.
      _append(piece);
      return;
    }
    // A quote ends the keyword as well as a blank, so msgid"x" is accepted.
    size_t kw_end = 0;
    while (kw_end < line.size() && !is_space(line[kw_end]) && line[kw_end] != '"') ++kw_end;
    _keyword(line.substr(0, kw_end), line.substr(kw_end));
  }

  void _read_flags(std::string_view flags) {
    size_t pos = 0;
    while (pos <= flags.size()) {
      size_t comma = flags.find(',', pos);
      if (comma == std::string_view::npos) comma = flags.size();
      // Only ever sets the flag, since several flag lines may precede one entry; _finish clears
      // it.
      if (trim(flags.substr(pos, comma - pos)) == "fuzzy") _fuzzy = true;
      pos = comma + 1;
    }
  }

  void _keyword(std::string_view kw, std::string_view rest) {
    // Each keyword starts afresh: a branch that rejects it sets _skipping and leaves no field for
    // continuation strings.
    _skipping = false;
    _field = nullptr;
    if (kw == "msgctxt") {
      // A context comes first in its entry, so one that follows a msgid or another context begins
      // a new entry, even without a blank line.
      if (_has_msgid || _has_context) _finish();
      _start();
      _has_context = true;
      _field = &_entry.context;
    } else if (kw == "msgid") {
      // A context alone does not end the entry here, because this msgid belongs to it.
      if (_has_msgid) _finish();
      _start();
      _has_msgid = true;
      _entry.line = _line;
      _field = &_entry.msgid;
    } else if (kw == "msgid_plural") {
      if (!_has_msgid || _has_msgstr) {
        _error(_line, "msgid_plural out of place");
        _skipping = true;
        return;
      }
      _has_plural = true;
      _field = &_entry.msgid_plural;
    } else if (kw == "msgstr" || kw.substr(0, 7) == "msgstr[") {
      if (!_has_msgid) {
        _error(_line, "msgstr without msgid");
        _skipping = true;
        return;
      }
      size_t index = 0;
      if (kw != "msgstr") {
        std::string_view num = kw.substr(7);
        // After "msgstr[" exactly one digit and the bracket must remain: "0]" passes, while "10]"
        // has three characters and is rejected.
        if (num.size() != 2 || num[0] < '0' || num[0] > '0' + MAX_PLURAL_FORM || num[1] != ']') {
          _error(_line, "bad plural index " + std::string(kw));
          _skipping = true;
          return;
        }
        index = static_cast<size_t>(num[0] - '0');
        if (!_has_plural) _error(_line, "msgstr[] without msgid_plural");
      } else if (_has_plural) {
        // Reported, but the text is still kept as form 0.
        _error(_line, "plural entry needs msgstr[0]");
      } else if (_has_msgstr) {
        _error(_line, "second msgstr");
        index = 2;  // keep the first, as with duplicate entries
      }
      _has_msgstr = true;
      // Higher forms are read into a scratch string, so their syntax and length are still checked.
      if (index >= 2) {
        _discard.clear();
        _field = &_discard;
      } else {
        // Resizing may move the strings, so _field is taken only afterwards. If msgstr[1] comes
        // first, form 0 exists and is empty.
        if (_entry.msgstr.size() <= index) _entry.msgstr.resize(index + 1);
        _field = &_entry.msgstr[index];
        _field->clear();
      }
    } else {
      _error(_line, "unknown keyword '" + std::string(kw.substr(0, 40)) + "'");
      _skipping = true;
      return;
    }
    std::string piece;
    std::string err = read_quoted(rest, piece);
    if (!err.empty()) _error(_line, err);
    _append(piece);
  }

  void _append(const std::string& piece) {
    if (_too_long) return;
    // The limit applies to each field by itself. Once it is passed, later pieces are ignored until
    // _finish resets the flag, so a huge entry cannot grow further.
    if (_field->size() + piece.size() > PoCatalog::MAX_ENTRY_BYTES) {
      _too_long = true;
      _field->clear();
      return;
    }
    *_field += piece;
  }

  void _start() {
    // Keeps the line of the first keyword, for errors in an entry that has no msgid.
    if (!_started) _start_line = _line;
    _started = true;
  }

  void _finish() {
    if (!_started) {
      _fuzzy = false;  // flags of a comment block with no entry after it
      return;
    }
    _store();
    // _store may have moved the entry into the table, so a fresh one replaces it. _field pointed
    // into the old one and is cleared below.
    _entry = PoEntry{};
    _started = _has_context = _has_msgid = _has_plural = _has_msgstr = _fuzzy = _too_long = false;
    _skipping = false;
    _field = nullptr;
  }

  void _store() {
    // The entry's line stays 0 until a msgid is seen.
    int line = _entry.line ? _entry.line : _start_line;
    if (_too_long) {
      _error(line, "entry longer than " + std::to_string(PoCatalog::MAX_ENTRY_BYTES) + " bytes");
      return;
    }
    if (!_has_msgid) {
      _error(line, "msgctxt without msgid");
      return;
    }
    if (!_has_msgstr) {
      _error(line, "msgid without msgstr");
      return;
    }
    // Broken text is repaired and kept, not dropped, so the steps below see the repaired strings.
    for (std::string& s : _entry.msgstr) {
      if (!utf8_is_valid(s)) {
        _error(line, "invalid UTF-8 in msgstr");
        s = utf8_repair(s);
      }
    }
    // An empty msgid with a context is an ordinary entry; only one without a context is the
    // header.
    if (_entry.msgid.empty() && !_has_context) {
      // The header, kept even when marked fuzzy (fresh PO files are).
      if (!_out._header.empty()) _error(line, "second header entry");
      else if (!_entry.msgstr.empty()) _out._header = _entry.msgstr[0];
      return;
    }
    // Fuzzy entries are skipped without an error, so find returns null for them.
    if (_fuzzy) return;
    bool translated = false;
    // One non-empty form is enough to keep a plural entry.
    for (const std::string& s : _entry.msgstr) translated = translated || !s.empty();
    if (!translated) return;
    std::string key = PoCatalog::_key(_entry.msgid, _entry.context);
    // The first definition wins, and later ones are only reported.
    if (_out._entries.count(key)) {
      _error(line, "duplicate msgid");
      return;
    }
    _out._entries.emplace(std::move(key), std::move(_entry));
  }

  PoCatalog& _out;
  PoEntry _entry;
  std::string _discard;          // forms past msgstr[1]
  std::string* _field = nullptr;  // where continuation strings go
  int _line = 0;
  int _start_line = 0;
  bool _started = false;
  bool _has_context = false;
  bool _has_msgid = false;
  bool _has_plural = false;
  bool _has_msgstr = false;
  bool _fuzzy = false;
  bool _skipping = false;  // continuation lines of a rejected keyword
  bool _too_long = false;  // a field of the entry ran past the limit: the entry is dropped
};

std::string PoCatalog::_key(std::string_view msgid, std::string_view context) {
  // An empty context gives the same key as no context at all. With context "menu" and id "Open"
  // the key is menu, the separator byte, Open.
  if (context.empty()) return std::string(msgid);
  // gettext's own separator between context and id.
  std::string key(context);
  key += '\x04';
  key += msgid;
  return key;
}

PoCatalog PoCatalog::parse(std::string_view text) {
  PoCatalog catalog;
  if (text.size() > MAX_FILE_BYTES) {
    catalog._errors.push_back({0, "catalogue larger than " + std::to_string(MAX_FILE_BYTES >> 20) +
                                      " MB"});
    return catalog;
  }
  PoParser(catalog).run(text);
  return catalog;
}

// nullopt means the file could not be read or was too large. Syntax errors do not lead to it: they
// come back inside the catalogue.
std::optional<PoCatalog> PoCatalog::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 when the stream has failed, for example because it cannot seek.
  if (size < 0) return std::nullopt;
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (static_cast<uint64_t>(size) > MAX_FILE_BYTES) {
    log::warn("PoCatalog", path + " is larger than " + std::to_string(MAX_FILE_BYTES >> 20) +
                               " MB");
    return std::nullopt;
  }
  in.seekg(0);
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), size);
  if (in.bad()) return std::nullopt;
  // Keeps only the bytes that arrived, should the file have shrunk since it was measured.
  text.resize(static_cast<size_t>(in.gcount()));
  return parse(text);
}

const PoEntry* PoCatalog::find(std::string_view msgid, std::string_view context) const {
  // Without a context the msgid is itself the key, so no string has to be built.
  auto it = context.empty() ? _entries.find(msgid) : _entries.find(_key(msgid, context));
  return it == _entries.end() ? nullptr : &it->second;
}

std::vector<const PoEntry*> PoCatalog::entries() const {
  std::vector<const PoEntry*> out;
  out.reserve(_entries.size());
  // The pointers lead into the table and hold only while the catalogue keeps these entries.
  for (const auto& [key, entry] : _entries) out.push_back(&entry);
  return out;
}

std::string PoCatalog::header_field(std::string_view name) const {
  std::string_view h = _header;
  size_t pos = 0;
  while (pos < h.size()) {
    size_t end = h.find('\n', pos);
    if (end == std::string_view::npos) end = h.size();
    std::string_view line = h.substr(pos, end - pos);
    size_t colon = line.find(':');
    // Splits at the first colon, so the value may contain more of them. The name must match
    // exactly, case included. An absent field and an empty one both give an empty string.
    if (colon != std::string_view::npos && trim(line.substr(0, colon)) == name) {
      return std::string(trim(line.substr(colon + 1)));
    }
    pos = end + 1;
  }
  return {};
}

}  // namespace eng
