/*
 * Loads fonts through SDL_ttf, lays text out as runs of one face each, and measures and wraps it.
 * Font::get turns a name or path into a chain of face indices: the primary first, then the
 * fallbacks. Layout picks a face from that chain for each code point, and sdl_font::open supplies
 * the handle for a face, size and outline. Faces, handles and Font objects sit in process-wide
 * tables and are reused. Text must pass through sanitized before the unchecked UTF-8 functions
 * walk it.
 */
#include "engine/font.hpp"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include "engine/engine.hpp"
#include "engine/render_context.hpp"
#include "engine/sdl_font.hpp"
#include "engine/sdl_init.hpp"

namespace eng {
namespace {

// A font file. Its TTF handles are never closed: SDL_ttf may already be shut down when
// static destructors run, so the table is deliberately kept to the end of the process.
struct Face {
  std::string file;
  std::string name;
  bool basic_arabic = false;  // carries Arabic letters but not good shaping: prefer another
  TTF_Font* probe = nullptr;  // for glyph coverage
  // Keyed by size and outline as packed in sdl_font::open; a null entry records a failed open.
  std::unordered_map<uint32_t, TTF_Font*> sized;
  // The file read once: every size opens on it, so a glyph first drawn in a frame is read from
  // memory rather than through a seek and a read of the file. Empty when it could not be read.
  std::string data;
};

std::string read_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return in.bad() ? std::string() : std::move(out).str();
}

// SDL reads the bytes in place without copying them, so f.data must stay unchanged and unmoved
// while the handle is open. The 1 passes ownership of the stream to SDL_ttf.
TTF_Font* open_face(const Face& f, int size) {
  if (f.data.empty()) return TTF_OpenFont(f.file.c_str(), size);
  SDL_RWops* rw = SDL_RWFromConstMem(f.data.data(), int(f.data.size()));
  return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

// A face's position here is its public index, so entries are only appended, never removed or
// reordered.
std::vector<Face*>& faces() {
  static auto* table = new std::vector<Face*>();
  return *table;
}

// Keyed by the exact string asked for, so two spellings of one family get separate Font objects
// that share faces.
std::unordered_map<std::string, Font*>& fonts() {
  static auto* table = new std::unordered_map<std::string, Font*>();
  return *table;
}

// Returns the existing index when the path is already registered. A file that fails to open is not
// recorded, so a later call tries it again.
int register_face(const std::string& file, bool basic_arabic) {
  auto& table = faces();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i]->file == file) return int(i);
  }
  if (!sdl_init::ensure_ttf()) return TextRun::PLACEHOLDER;
  auto* face = new Face{file, std::filesystem::path(file).stem().string(), basic_arabic, nullptr, {}, read_file(file)};
  // Glyph coverage doesn't depend on the size, so one small handle answers for all of them.
  face->probe = open_face(*face, 16);
  if (!face->probe) {
    delete face;
    return TextRun::PLACEHOLDER;
  }
  table.push_back(face);
  return int(table.size()) - 1;
}

struct Family {
  std::string_view key;
  std::string_view file;  // system path; a file of the same name under assets/fonts/ wins
  std::string_view bold;  // key of the bold family, empty when none
  bool basic_arabic;
};

// Keys must be lower case, because find_family lowers the name before it compares.
constexpr std::array FAMILIES = {
    Family{"dejavu sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "dejavu sans bold", true},
    Family{"dejavu sans bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "", true},
    Family{"dejavu sans mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
           "dejavu sans mono bold", true},
    Family{"dejavu sans mono bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "", true},
    Family{"noto naskh arabic", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
           "noto naskh arabic bold", false},
    Family{"noto naskh arabic bold", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf", "", false},
    Family{"vl gothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", "", false},
    Family{"amiri", "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf", "", false},
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ALIASES = {{
    {"sans", "dejavu sans"},
    {"sans-serif", "dejavu sans"},
    {"sans bold", "dejavu sans bold"},
    {"monospace", "dejavu sans mono"},
    {"mono", "dejavu sans mono"},
    {"monospace bold", "dejavu sans mono bold"},
}};

// Each entry must be a key of FAMILIES, as Font::get dereferences the lookup directly. The order
// is the order of preference.
constexpr std::array<std::string_view, 3> FALLBACKS = {"dejavu sans", "noto naskh arabic", "vl gothic"};

// Matches whole names without regard to ASCII case, aliases first: "Sans Bold" becomes "sans
// bold", then "dejavu sans bold". Null means the name is no known family, and Font::get then takes
// it as a path.
const Family* find_family(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& [alias, target] : ALIASES) {
    if (key == alias) key = target;
  }
  for (const Family& f : FAMILIES) {
    if (f.key == key) return &f;
  }
  return nullptr;
}

int family_face(const Family& family) {
  std::string local = resolve_data_path(
      "assets/fonts/" + std::filesystem::path(std::string(family.file)).filename().string());
  std::error_code ec;
  // The error_code overload makes a path that can't be examined count as absent instead of
  // throwing.
  if (std::filesystem::is_regular_file(local, ec)) {
    int face = register_face(local, family.basic_arabic);
    if (face >= 0) return face;
  }
  return register_face(std::string(family.file), family.basic_arabic);
}

// The sign test comes first so that a placeholder run never indexes the table.
bool provides(int face, char32_t cp) {
  return face >= 0 && TTF_GlyphIsProvided32(faces()[size_t(face)]->probe, cp) != 0;
}

bool is_arabic(char32_t cp) {
  // The Arabic block, its Supplement and Extended-A, then presentation forms A and B.
  return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
         (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
         (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Joiners, variation selectors and the like: kept inside a run that can shape them, else
// dropped rather than boxed.
bool is_zero_width(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

// Spaces, digits and punctuation take the face of the run they sit in, so that an Arabic
// phrase with spaces stays one right-to-left run.
bool is_neutral(char32_t cp) {
  // The range test must precede isalpha, which is undefined for values outside unsigned char.
  return (cp < 0x80 && !std::isalpha(int(cp))) || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x206F) ||
         cp == 0x3000;
}

// Replaces malformed sequences with a replacement character, since the unchecked iterators used
// later would misread them.
std::string sanitized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

int clamp_size(int size) { return std::clamp(size, Font::MIN_SIZE, Font::MAX_SIZE); }

// Size 20 gives 12 px, size 16 gives 10.
float placeholder_advance(int size) { return std::round(0.6f * float(size)); }

}  // namespace

namespace sdl_font {

TTF_Font* open(int face, int size, int outline) {
  if (face < 0 || size_t(face) >= faces().size()) return nullptr;
  Face& f = *faces()[size_t(face)];
  size = clamp_size(size);
  outline = std::clamp(outline, 0, 255);
  // The outline fits the low byte thanks to its clamp, so pairs can't collide: size 16 with
  // outline 2 is 4098.
  uint32_t key = uint32_t(size) << 8 | uint32_t(outline);
  auto it = f.sized.find(key);
  if (it != f.sized.end()) return it->second;
  TTF_Font* font = open_face(f, size);
  // The outline is state of the handle, hence a separate handle for each outline width.
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  // A failed open is stored as well, so it isn't attempted again on every draw.
  f.sized.emplace(key, font);
  return font;
}

// Direction and script stay set on a handle that many runs share, so this must come before each
// measurement or rendering. Otherwise the run would take the settings of the one before it.
void prepare(TTF_Font* font, bool rtl) {
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, rtl ? "Arab" : "Zyyy");
}

// Null when the face has no handle or the run is empty; otherwise the caller owns the surface.
SDL_Surface* render_run(const TextRun& run, int size, int outline) {
  TTF_Font* font = open(run.face, size, outline);
  if (!font || run.text.empty()) return nullptr;
  prepare(font, run.rtl);
  return TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
}

int ascent(int face, int size) {
  TTF_Font* font = open(face, size);
  return font ? TTF_FontAscent(font) : 0;
}

}  // namespace sdl_font

Font::Font(std::vector<int> chain) : _chain(std::move(chain)) {}
Font::~Font() = default;

Font* Font::get_default() {
  static Font* font = get("DejaVu Sans");
  return font;
}

// Resolves a name or path once and returns the same Font afterwards. Null means that the primary
// face could not be loaded; missing fallbacks are merely left out.
Font* Font::get(std::string_view path_or_name) {
  std::string key(path_or_name);
  auto& table = fonts();
  if (auto it = table.find(key); it != table.end()) return it->second;
  // The null stays in place if loading fails, so a bad name is not tried again.
  table[key] = nullptr;  // also guards the bold lookup below against cycles

  const Family* family = find_family(path_or_name);
  int primary = TextRun::PLACEHOLDER;
  if (family) {
    primary = family_face(*family);
  } else if (!key.empty()) {
    primary = register_face(resolve_data_path(key), false);
  }
  if (primary < 0) return nullptr;

  std::vector<int> chain{primary};
  for (std::string_view fallback : FALLBACKS) {
    int face = family_face(*find_family(fallback));
    // The primary may itself be a fallback, as with "DejaVu Sans", and must not appear twice.
    if (face >= 0 && std::find(chain.begin(), chain.end(), face) == chain.end()) {
      chain.push_back(face);
    }
  }
  Font* font = new Font(std::move(chain));  // lives to the end of the process, see Face
  table[key] = font;
  // A font with no bold family, or whose bold fails to load, serves as its own bold.
  font->_bold = font;
  if (family && !family->bold.empty()) {
    if (Font* b = get(family->bold)) font->_bold = b;
  }
  return font;
}

Font* Font::bold() { return _bold ? _bold : this; }

const std::string& Font::name() const { return face_name(_chain.front()); }

const std::string& Font::face_name(int face) {
  static const std::string placeholder = "placeholder";
  if (face < 0 || size_t(face) >= faces().size()) return placeholder;
  return faces()[size_t(face)]->name;
}

// Line metrics come from the primary face alone, so a line keeps its height when some glyphs come
// from fallbacks. Without a handle, height and ascent are the size and descent is 0, which still
// add up.
float Font::get_height(int size) const {
  TTF_Font* f = sdl_font::open(_chain.front(), size);
  return f ? float(TTF_FontHeight(f)) : float(clamp_size(size));
}

float Font::get_ascent(int size) const {
  TTF_Font* f = sdl_font::open(_chain.front(), size);
  return f ? float(TTF_FontAscent(f)) : float(clamp_size(size));
}

float Font::get_descent(int size) const {
  TTF_Font* f = sdl_font::open(_chain.front(), size);
  // SDL_ttf reports descent as a negative number below the baseline.
  return f ? float(-TTF_FontDescent(f)) : 0.0f;
}

// Arabic letters get a first pass that skips faces marked basic_arabic, so a fallback with better
// shaping wins over the primary. If none has the letter, the second pass accepts any face.
int Font::face_for(char32_t cp) const {
  if (is_arabic(cp)) {
    for (int face : _chain) {
      if (!faces()[size_t(face)]->basic_arabic && provides(face, cp)) return face;
    }
  }
  for (int face : _chain) {
    if (provides(face, cp)) return face;
  }
  return TextRun::PLACEHOLDER;
}

// Splits the text into runs of one face, moves spaces that would land on the wrong side, then
// places the runs from left to right and sums their widths.
TextLine Font::layout(std::string_view raw, int size) const {
  size = clamp_size(size);
  TextLine line;
  const std::string text = sanitized(raw);
  std::vector<TextRun>& runs = line.runs;
  for (auto it = text.begin(); it != text.end();) {
    char32_t cp = utf8::unchecked::next(it);
    if (cp == '\t') cp = ' ';
    // Other control characters, newlines included, are dropped; wrap_lines splits on newlines
    // before it measures.
    if (cp < 0x20 || cp == 0x7F) continue;
    TextRun* current = runs.empty() ? nullptr : &runs.back();
    int face;
    if (is_zero_width(cp)) {
      if (!current || !provides(current->face, cp)) continue;
      face = current->face;
    } else if (current && is_neutral(cp) && provides(current->face, cp)) {
      face = current->face;
    } else {
      face = face_for(cp);
    }
    if (!current || current->face != face) {
      runs.emplace_back();
      runs.back().face = face;
      // Adding a run may reallocate the vector, so the pointer is taken afresh.
      current = &runs.back();
    }
    utf8::unchecked::append(uint32_t(cp), std::back_inserter(current->text));
    ++current->code_points;
    // One Arabic letter turns the whole run right-to-left, including the neutrals already in it.
    if (is_arabic(cp)) current->rtl = true;
  }

  // Spaces after a right-to-left run would be drawn at its left end: hand them to the next
  // run, or to a run of their own when that one cannot draw spaces.
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    if (!runs[i].rtl) continue;
    // For a run of spaces alone, npos + 1 wraps to 0, and the run is left as it is.
    size_t keep = runs[i].text.find_last_not_of(' ') + 1;
    size_t moved = runs[i].text.size() - keep;
    if (moved == 0 || keep == 0) continue;
    runs[i].text.resize(keep);
    // A space is one byte, so the byte count is also the code point count.
    runs[i].code_points -= int(moved);
    if (!provides(runs[i + 1].face, ' ')) {
      TextRun spaces;
      spaces.face = face_for(' ');
      // The new run lands at i + 1, so the insertion below fills it and the old neighbour moves
      // along.
      runs.insert(runs.begin() + long(i) + 1, spaces);
    }
    runs[i + 1].text.insert(0, moved, ' ');
    runs[i + 1].code_points += int(moved);
  }
  std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });

  float x = 0.0f;
  for (TextRun& run : runs) {
    run.x = x;
    if (run.face == TextRun::PLACEHOLDER) {
      run.width = placeholder_advance(size) * float(run.code_points);
    } else if (TTF_Font* f = sdl_font::open(run.face, size)) {
      // Uses the same settings as render_run, so the measured width fits what is drawn.
      sdl_font::prepare(f, run.rtl);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0) run.width = float(w);
    }
    x += run.width;
  }
  line.width = x;
  return line;
}

const TextLine& Font::layout_line(std::string_view text, int size) const {
  // The size is clamped first, so out-of-range sizes share an entry. The bar ends the digits,
  // keeping size 1 with "2x" apart from size 12 with "x".
  std::string key = std::to_string(clamp_size(size)) + '|';
  key.append(text);
  if (const TextLine* hit = _layouts.find(key)) return *hit;
  return _layouts.put(key, layout(text, size));
}

// The height ignores the text, so an empty string is still one line high.
Vector2 Font::get_string_size(std::string_view text, int size) const {
  return {layout_line(text, size).width, get_height(size)};
}

// Breaks greedily at spaces within each newline-separated paragraph; a width of 0 or less turns
// wrapping off. Empty text gives one empty line, and a trailing newline adds one.
std::vector<std::string> Font::wrap_lines(std::string_view raw, float width, int size) const {
  const std::string text = sanitized(raw);
  std::vector<std::string> lines;
  std::string line;
  // Starts a line with word; a word wider than the line is cut at the longest fitting prefix
  // (at least one code point) until the rest fits.
  auto start_line = [&](std::string_view word) {
    std::string rest(word);
    while (measure(rest, size) > width) {
      auto cut = rest.begin();
      // Taking one code point unconditionally shortens rest on every pass, even when a single
      // glyph is wider than the line.
      utf8::unchecked::next(cut);
      for (auto probe = cut; probe != rest.end();) {
        utf8::unchecked::next(probe);
        if (measure(std::string_view(rest.data(), size_t(probe - rest.begin())), size) > width) break;
        cut = probe;
      }
      lines.emplace_back(rest.begin(), cut);
      rest.erase(rest.begin(), cut);
    }
    line = std::move(rest);
  };
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view para(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
    if (width <= 0.0f) {
      lines.emplace_back(para);
    } else {
      bool first = true;
      // The <= lets an empty paragraph or a trailing space yield an empty word. Repeated spaces
      // survive this way: "a  b" splits into "a", "" and "b" and joins back unchanged.
      for (size_t pos = 0; pos <= para.size();) {
        size_t space = std::min(para.find(' ', pos), para.size());
        std::string_view word = para.substr(pos, space - pos);
        pos = space + 1;
        if (first) {
          start_line(word);
          first = false;
          continue;
        }
        // The joined line is measured as a whole, because runs and shaping depend on neighbouring
        // text. The space at a break is dropped.
        std::string candidate = line + " " + std::string(word);
        if (measure(candidate, size) <= width) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          start_line(word);
        }
      }
      lines.push_back(std::move(line));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

Vector2 Font::get_multiline_string_size(std::string_view text, float width, int size) const {
  float w = 0.0f;
  std::vector<std::string> lines = wrap_lines(text, width, size);
  // Measures the wrapped lines, so the width returned can be less than the limit.
  for (const std::string& line : lines) w = std::max(w, measure(line, size));
  return {w, get_height(size) * float(lines.size())};
}

}  // namespace eng
