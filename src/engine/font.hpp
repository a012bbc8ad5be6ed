#pragma once
// A typeface with a fallback chain, measured and laid out without a renderer (only drawing
// rasterises). Fonts load by file path or by family name from the system font packages; each
// size is opened on demand. Every font falls back, code point by code point, to DejaVu Sans,
// Noto Naskh Arabic and VL Gothic, so symbols, Arabic (shaped right to left) and kana show in
// any of them. Code points no face has become placeholder boxes. Fonts live for the whole run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lru_cache.hpp"
#include "engine/vector2.hpp"

namespace eng {

enum class HAlign { LEFT, CENTER, RIGHT };

// A stretch of one line drawn with one face, in one direction.
struct TextRun {
  static constexpr int PLACEHOLDER = -1;
  int face = PLACEHOLDER;  // index into the face table (Font::face_name)
  std::string text;        // UTF-8, logical order
  int code_points = 0;
  float x = 0.0f;          // left edge from the start of the line
  float width = 0.0f;
  bool rtl = false;
};

struct TextLine {
  std::vector<TextRun> runs;  // left to right
  float width = 0.0f;
};

class Font {
 public:
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // The interface font (DejaVu Sans); null only when no font file is installed.
  static Font* get_default();
  // A font file path (absolute, or relative to the data root: "assets/fonts/…") or a family
  // name: "DejaVu Sans", "DejaVu Sans Bold", "DejaVu Sans Mono", "Noto Naskh Arabic",
  // "VL Gothic", "Amiri", "sans", "monospace" (a copy under assets/fonts/ wins). Null when unknown or
  // unreadable; the answer is cached either way.
  static Font* get(std::string_view path_or_name);

  // The bold face of this family; itself when there is none.
  Font* bold();
  // Short name of the primary face ("DejaVuSans").
  const std::string& name() const;

  // Metrics of the primary face at a pixel size; heights are what a line advances by.
  float get_height(int size) const;
  float get_ascent(int size) const;
  float get_descent(int size) const;  // positive, below the baseline

  // Width of one line (line breaks are ignored) and the line height.
  Vector2 get_string_size(std::string_view text, int size) const;
  // Breaks text into lines at '\n' and at spaces to fit width (width <= 0: only at '\n'); a
  // word longer than the width is broken between code points.
  std::vector<std::string> wrap_lines(std::string_view text, float width, int size) const;
  Vector2 get_multiline_string_size(std::string_view text, float width, int size) const;

  // One line split into runs by face and measured. Cached per (text, size); the reference
  // stays valid until a few thousand other lines have been laid out.
  const TextLine& layout_line(std::string_view text, int size) const;
  // The face that draws a code point, or TextRun::PLACEHOLDER.
  int face_for(char32_t code_point) const;
  static const std::string& face_name(int face);
  static constexpr int MIN_SIZE = 1;
  static constexpr int MAX_SIZE = 512;

 private:
  explicit Font(std::vector<int> chain);
  TextLine layout(std::string_view text, int size) const;
  float measure(std::string_view text, int size) const { return layout(text, size).width; }

  std::vector<int> _chain;  // primary face first
  Font* _bold = nullptr;
  mutable LruCache<std::string, TextLine> _layouts{2048};
};

}  // namespace eng
