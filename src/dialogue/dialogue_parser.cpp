#include "dialogue/dialogue_parser.hpp"

#include <cstdint>
#include <cwchar>
#include <exception>
#include <filesystem>
#include <locale>
#include <system_error>
#include <unordered_set>

#include <utf8.h>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/utf8_text.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "Dialog";
constexpr std::string_view DASH = " — ";
constexpr std::string_view BOM = "\xEF\xBB\xBF";

bool is_space(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Speaker names may be written in any script, so "capitalised" needs Unicode case data. The
// C.UTF-8 locale's wide-character facet carries it; where that locale is missing only ASCII
// capitals count, which still covers every Indonesian name.
const std::ctype<wchar_t>* unicode_ctype() {
  static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
    try {
      static const std::locale loc("C.UTF-8");
      return &std::use_facet<std::ctype<wchar_t>>(loc);
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return facet;
}

// A letter that has distinct upper- and lower-case forms and is in its upper-case form
// (so "É" and "Ж" count, a digit, a brace or a kana does not, nor a title-case digraph).
bool is_upper_letter(char32_t cp) {
  const std::ctype<wchar_t>* ct = unicode_ctype();
  if (!ct || cp > static_cast<char32_t>(WCHAR_MAX)) return cp >= U'A' && cp <= U'Z';
  const auto wc = static_cast<wchar_t>(cp);
  return ct->tolower(wc) != wc && ct->toupper(wc) == wc;
}

// One to three words separated by runs of spaces, each starting with a capital. The text is
// valid UTF-8 here (lines are repaired before this).
bool is_speaker_name(std::string_view name) {
  int words = 0;
  size_t i = 0;
  while (i < name.size()) {
    if (name[i] == ' ') {
      ++i;
      continue;
    }
    if (++words > 3) return false;
    auto it = name.begin() + static_cast<std::ptrdiff_t>(i);
    if (!is_upper_letter(utf8::unchecked::next(it))) return false;
    size_t end = name.find(' ', i);
    i = end == std::string_view::npos ? name.size() : end;
  }
  return words > 0;
}

bool is_action(std::string_view target) { return !target.empty() && target.front() == '@'; }

std::string target_of(std::string_view text) {
  std::string_view t = trim(text);
  if (t.size() <= 7) {
    const std::string upper = eng::ascii_to_upper(t);
    for (std::string_view word : DialogueParser::END_WORDS) {
      if (upper == word) return {};
    }
  }
  return std::string(t);
}

// One pass over the text. The current entry is always the last one: every entry is appended
// and becomes current at once, and nothing else changes which entry is current.
class Reader {
 public:
  explicit Reader(std::string_view source) : _source(source) {}

  DialogueData read(std::string_view text) {
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
      ++number;
      if (number > DialogueParser::MAX_LINES || pos >= DialogueParser::MAX_TEXT_BYTES) {
        report(number, "teks terlalu panjang — sisanya dilewati");
        break;
      }
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view raw = text.substr(pos, end - pos);
      pos = end + 1;
      if (raw.size() > DialogueParser::MAX_LINE_BYTES) {
        report(number, "baris terlalu panjang (lebih dari " +
                           std::to_string(DialogueParser::MAX_LINE_BYTES) + " byte) — dilewati");
        continue;
      }
      if (number == 1 && raw.starts_with(BOM)) raw.remove_prefix(BOM.size());
      std::string repaired;
      if (!eng::utf8_is_valid(raw)) {
        report(number, "teks bukan UTF-8 yang sah — byte yang rusak diganti");
        repaired = eng::utf8_repair(raw);
        raw = repaired;
      }
      line(number, trim(raw));
    }
    check_targets();
    if (_data.entries.empty()) report("file kosong");
    return std::move(_data);
  }

 private:
  void line(int number, std::string_view s) {
    if (s.empty() || s.starts_with("//")) return;
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
      header(number, trim(s.substr(1, s.size() - 2)));
      return;
    }
    if (_data.entries.empty()) {
      report(number, "kalimat sebelum ada blok — tambahkan [start] di atasnya");
      _block = "start";
      add_entry(_block);  // start_id is already "start"
      _counter = 0;
    }
    DialogueEntry& cur = _data.entries.back();
    if (s.starts_with("->")) {
      cur.next_id = target_of(s.substr(2));
    } else if (s.front() == '-') {
      choice(number, cur, trim(s.substr(1)));
    } else {
      text_line(number, s);
    }
  }

  void header(int number, std::string_view name) {
    if (name.empty()) {
      // Ignored, but later continuation ids and messages use the empty name.
      report(number, "nama blok kosong");
      _block.clear();
      return;
    }
    if (_ids.contains(std::string(name))) {
      report(number, "blok [" + std::string(name) + "] sudah ada");
    }
    _block = name;
    _counter = 0;
    add_entry(_block);
    if (_data.entries.size() == 1) _data.start_id = _block;
  }

  void choice(int number, DialogueEntry& cur, std::string_view body) {
    DialogueChoice c;
    size_t arrow = body.find("->");
    if (arrow == std::string_view::npos) {
      c.text = body;
    } else {
      c.text = trim(body.substr(0, arrow));
      c.next_id = target_of(body.substr(arrow + 2));
    }
    if (c.text.empty()) report(number, "teks pilihan kosong");
    cur.choices.push_back(std::move(c));
  }

  void text_line(int number, std::string_view s) {
    DialogueEntry* cur = &_data.entries.back();
    if (!cur->choices.empty() || !cur->next_id.empty()) {
      report(number, "kalimat setelah pilihan / '->' di blok [" + _block +
                         "] — pindahkan ke atas, atau buat blok baru");
      return;
    }
    std::string_view speaker;
    std::string_view said = s;
    size_t colon = s.find(':');
    if (colon != std::string_view::npos && colon > 0) {
      std::string_view name = trim(s.substr(0, colon));
      if (is_speaker_name(name)) {
        speaker = name;
        said = trim(s.substr(colon + 1));
      }
    }
    if (cur->lines.empty()) {
      cur->speaker = speaker;
    } else if (cur->speaker != speaker) {
      std::string id = _block + "#" + std::to_string(++_counter);
      cur->next_id = id;
      cur = &add_entry(std::move(id));
      cur->speaker = speaker;
    }
    cur->lines.emplace_back(said);
  }

  DialogueEntry& add_entry(std::string id) {
    _ids.insert(id);
    DialogueEntry& e = _data.entries.emplace_back();
    e.id = std::move(id);
    return e;
  }

  // Runs after the last line, so forward jumps are fine; targets are only looked up.
  void check_targets() {
    auto missing = [this](const std::string& target) {
      return !target.empty() && !is_action(target) && !_ids.contains(target);
    };
    for (const DialogueEntry& e : _data.entries) {
      if (missing(e.next_id)) {
        report("blok [" + e.id + "] lompat ke [" + e.next_id + "] yang tidak ada");
      }
      for (const DialogueChoice& c : e.choices) {
        if (missing(c.next_id)) {
          report("pilihan \"" + c.text + "\" lompat ke [" + c.next_id + "] yang tidak ada");
        }
      }
    }
  }

  void report(int number, std::string_view msg) {
    emit(std::string(_source) + ":" + std::to_string(number) + std::string(DASH) + std::string(msg));
  }
  void report(std::string_view msg) {
    emit(std::string(_source) + std::string(DASH) + std::string(msg));
  }

  void emit(std::string text) {
    std::vector<std::string>& errors = DialogueParser::last_errors;
    if (errors.size() > DialogueParser::MAX_ERRORS) return;
    if (errors.size() == DialogueParser::MAX_ERRORS) {
      text = std::string(_source) + std::string(DASH) +
             "terlalu banyak masalah — sisanya tidak dilaporkan";
    }
    eng::log::error(AREA, text);
    errors.push_back(std::move(text));
  }

  std::string_view _source;
  DialogueData _data;
  std::unordered_set<std::string> _ids;
  std::string _block;
  int _counter = 0;
};

}  // namespace

DialogueData DialogueParser::parse(std::string_view text, std::string_view source) {
  last_errors.clear();
  return Reader(source).read(text);
}

std::optional<DialogueData> DialogueParser::load_file(std::string_view path) {
  std::optional<std::string> file = eng::Resources::resolve(path);
  if (!file) {
    eng::log::error(AREA, "file tidak ditemukan: " + std::string(path));
    return std::nullopt;
  }
  // Checked before reading so that a huge file is never loaded whole.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(*file, ec);
  if (!ec && size > MAX_TEXT_BYTES) {
    last_errors.clear();
    std::string msg = std::string(path) + std::string(DASH) + "file terlalu besar (lebih dari " +
                      std::to_string(MAX_TEXT_BYTES) + " byte)";
    eng::log::error(AREA, msg);
    last_errors.push_back(std::move(msg));
    return DialogueData{};
  }
  std::optional<std::string> text = eng::Resources::read_text(path);
  if (!text) {
    eng::log::error(AREA, "file tidak bisa dibaca: " + std::string(path));
    return std::nullopt;
  }
  return parse(*text, path);
}

}  // namespace padaro
