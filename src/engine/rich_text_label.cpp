/*
 * Lays out styled text into wrapped lines and draws it, whole or up to a number of characters.
 * Setters that affect the layout mark it stale through _changed, and _layout rebuilds it when it
 * is next needed or when the wrap width has moved. _build cuts the spans into pieces, runs of
 * spaces or of other characters, each with its position, width and span. Measuring, counting and
 * drawing all read that one cached result, so the character counts of _build and the budget spent
 * in _draw must keep agreeing.
 */
#include "engine/rich_text_label.hpp"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/utf8_text.hpp"

namespace eng {
namespace {

// Used for italics when the theme has no italics_font; if it gives no font, _face falls back to
// the normal one.
constexpr const char* OBLIQUE_FACE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";

int code_points(std::string_view s) { return int(utf8_length(s)); }

}  // namespace

RichTextLabel::RichTextLabel(std::string name) : Control(std::move(name)) {
  // Text has nothing to click: a tap on it belongs to the panel it sits in.
  set_mouse_filter(MouseFilter::PASS);
  _follow_locale();
}

void RichTextLabel::set_text(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _changed();
}

// Both steps are needed: the layout is stale, and with fit_content on the minimum size is derived
// from it.
void RichTextLabel::_changed() {
  _valid = false;
  update_minimum_size();
}

// The cached spans come from what atr() returned, so they are stale once the locale changes.
void RichTextLabel::_on_locale_changed() { _changed(); }

void RichTextLabel::set_bbcode_enabled(bool on) {
  if (on == _bbcode) return;
  _bbcode = on;
  _changed();
}

void RichTextLabel::set_autowrap_mode(AutowrapMode mode) {
  if (mode == _autowrap) return;
  _autowrap = mode;
  _changed();
}

// The layout does not depend on this flag, only the minimum size and the clipping do, so the cache
// stays valid.
void RichTextLabel::set_fit_content(bool fit) {
  if (fit == _fit_content) return;
  _fit_content = fit;
  update_minimum_size();
}

// Markup is gone but line breaks are kept, unlike in get_total_character_count: "a\nb" has three
// characters here and counts as two there.
std::string RichTextLabel::get_parsed_text() const {
  std::string out;
  for (const RichTextSpan& s : _layout().spans) out += s.text;
  return out;
}

int RichTextLabel::get_total_character_count() const { return _layout().characters; }

float RichTextLabel::visible_ratio() const {
  int total = get_total_character_count();
  if (_visible_chars < 0 || total == 0) return 1.0f;
  return std::min(float(_visible_chars) / float(total), 1.0f);
}

// Stores a fixed count, not the ratio: 0.5 of 5 characters gives 2, and it stays 2 if the text
// changes later. From 1 up, -1 is stored, which shows everything whatever its length.
void RichTextLabel::set_visible_ratio(float ratio) {
  if (ratio >= 1.0f) {
    _visible_chars = -1;
    return;
  }
  _visible_chars = int(std::floor(std::max(ratio, 0.0f) * float(get_total_character_count())));
}

float RichTextLabel::get_content_height() const { return _layout().height; }

// Bold wins when a style is both bold and italic. The font may be null, so callers check it before
// measuring or drawing.
RichTextLabel::Face RichTextLabel::_face(const RichTextStyle& style) const {
  Font* normal = get_theme_font("normal_font");
  if (style.bold) {
    Font* bold = has_theme_font("bold_font") ? get_theme_font("bold_font") : (normal ? normal->bold() : nullptr);
    return {bold, get_theme_font_size("bold_font_size")};
  }
  if (style.italic) {
    Font* italic = has_theme_font("italics_font") ? get_theme_font("italics_font") : Font::get(OBLIQUE_FACE);
    return {italic ? italic : normal, get_theme_font_size("italics_font_size")};
  }
  return {normal, get_theme_font_size("normal_font_size")};
}

// Zero stands for no wrapping. A label not yet given any width inside its style box gets zero too,
// and so is laid out unwrapped.
float RichTextLabel::_wrap_width() const {
  if (_autowrap == AutowrapMode::OFF) return 0.0f;
  return std::max(size().x - _style_size(get_theme_stylebox("normal")).x, 0.0f);
}

const RichTextLabel::Layout& RichTextLabel::_layout() const {
  float width = _wrap_width();
  // Comparing the width here catches a resize without any notification; a change of height alone
  // costs nothing.
  if (!_valid || width != _cache_width) {
    _build(_cache, width);
    _cache_width = width;
    _valid = true;
  }
  return _cache;
}

void RichTextLabel::_build(Layout& out, float width) const {
  out = Layout{};
  std::string source = atr(_text);
  out.spans = _bbcode ? parse_bbcode(source) : std::vector<RichTextSpan>{{source, {}}};
  const bool wrap = width > 0.0f;
  std::vector<Face> faces;
  // One face per span, at the same index, so the theme is not asked again for every piece.
  for (const RichTextSpan& s : out.spans) faces.push_back(_face(s.style));
  auto measure = [&](size_t span, std::string_view text) {
    const Face& f = faces[span];
    return f.font ? f.font->get_string_size(text, f.size).x : 0.0f;
  };

  // There is at least one line from here on: push and has_content use back(), and the separation
  // sum subtracts one from the line count. Empty text thus has the height of one line.
  out.lines.emplace_back();
  if (!out.spans.empty()) out.lines.back().align = out.spans.front().style.align;
  float x = 0;
  std::vector<Piece> spaces, word;
  float word_width = 0;
  // Appends a piece at the pen position. The first piece decides the alignment of its line,
  // replacing the one given when the line was opened, which remains in force for a line without
  // pieces.
  auto push = [&](Piece p) {
    Line& line = out.lines.back();
    if (line.pieces.empty()) line.align = out.spans[p.span].style.align;
    p.x = x;
    x += p.width;
    line.pieces.push_back(std::move(p));
  };
  auto break_line = [&](HAlign align) {
    out.lines.emplace_back();
    out.lines.back().align = align;
    x = 0;
  };
  // Keeps place_word from breaking a line on which nothing is drawn yet; a word too wide for any
  // line would otherwise leave an empty one above it.
  auto has_content = [&] {
    for (const Piece& p : out.lines.back().pieces) {
      if (p.drawn) return true;
    }
    return false;
  };
  // Places the word gathered so far, after the spaces before it, on this line or the next.
  auto place_word = [&] {
    if (word.empty()) return;
    float spaces_width = 0;
    // Spaces and word are judged together: at x = 60 with 5 of spaces and a word of 40, a width of
    // 100 is exceeded and the word moves down.
    for (const Piece& s : spaces) spaces_width += s.width;
    if (wrap && has_content() && x + spaces_width + word_width > width) {
      // The spaces at the break stay on the old line, undrawn and with no width. They do not shift
      // centred or right-aligned text, yet still count as characters.
      for (Piece& s : spaces) {
        s.drawn = false;
        s.width = 0;
        push(std::move(s));
      }
      break_line(out.spans[word.front().span].style.align);
    } else {
      for (Piece& s : spaces) push(std::move(s));
    }
    spaces.clear();
    for (Piece& p : word) {
      // A piece longer than a whole line is cut between code points.
      while (wrap && x + p.width > width && code_points(p.text) > 1) {
        // The cut starts after the first code point, so each head takes at least one and the loop
        // ends even when the width is less than a single character.
        auto cut = p.text.begin();
        utf8::unchecked::next(cut);
        // Extends the cut while the text still fits. With 8-wide characters and a width of 50, a
        // ten-character piece is cut after six (48), leaving four for the next line.
        for (auto probe = cut; probe != p.text.end();) {
          utf8::unchecked::next(probe);
          if (x + measure(p.span, std::string_view(p.text.data(), size_t(probe - p.text.begin()))) > width) break;
          cut = probe;
        }
        // Not even the first code point fits behind what is already on the line, so the piece is
        // tried again from the start of a new one.
        if (x > 0 && x + measure(p.span, std::string_view(p.text.data(), size_t(cut - p.text.begin()))) > width) {
          break_line(out.spans[p.span].style.align);
          continue;
        }
        Piece head = p;
        head.text.assign(p.text.begin(), cut);
        head.width = measure(p.span, head.text);
        head.code_points = code_points(head.text);
        push(std::move(head));
        p.text.erase(p.text.begin(), cut);
        // The remainder is measured afresh and goes round the loop again, as it may fill several
        // lines itself.
        p.width = measure(p.span, p.text);
        p.code_points = code_points(p.text);
        break_line(out.spans[p.span].style.align);
      }
      push(std::move(p));
    }
    word.clear();
    word_width = 0;
  };

  // A word is not closed at the end of a span, so "foo[b]bar[/b]" gathers two pieces that wrap as
  // one word. Comparing bytes is enough, since a space or newline byte never occurs inside a
  // multi-byte UTF-8 character.
  for (size_t si = 0; si < out.spans.size(); ++si) {
    const std::string& t = out.spans[si].text;
    size_t pos = 0;
    while (pos < t.size()) {
      char c = t[pos];
      size_t end = pos + 1;
      if (c == '\n') {
        // The word goes first, with the spaces before it; any spaces still waiting after that are
        // trailing ones and belong to this line. The newline itself becomes no piece and is not
        // counted.
        place_word();
        for (Piece& s : spaces) push(std::move(s));
        spaces.clear();
        break_line(out.spans[si].style.align);
        pos = end;
        continue;
      }
      bool space = c == ' ';
      while (end < t.size() && t[end] != '\n' && (t[end] == ' ') == space) ++end;
      Piece p;
      p.text = t.substr(pos, end - pos);
      p.span = si;
      p.width = measure(si, p.text);
      p.code_points = code_points(p.text);
      if (space) {
        // A space ends the word before it. These new spaces wait in turn until the next word shows
        // whether the line breaks there.
        place_word();
        spaces.push_back(std::move(p));
      } else {
        word_width += p.width;
        word.push_back(std::move(p));
      }
      pos = end;
    }
  }
  // Nothing after the last word triggers its placing, so the end of the text has to do it.
  place_word();
  for (Piece& s : spaces) push(std::move(s));

  const Face base = _face({});
  const float separation = float(get_theme_constant("line_separation"));
  for (Line& line : out.lines) {
    float descent = 0;
    for (const Piece& p : line.pieces) {
      const Face& f = faces[p.span];
      if (!f.font) continue;
      line.ascent = std::max(line.ascent, f.font->get_ascent(f.size));
      descent = std::max(descent, f.font->get_height(f.size) - f.font->get_ascent(f.size));
      if (p.drawn) line.width = std::max(line.width, p.x + p.width);
      out.characters += p.code_points;
    }
    // A blank line has no piece to take a height from and uses the unstyled face.
    if (line.pieces.empty() && base.font) {
      line.ascent = base.font->get_ascent(base.size);
      descent = base.font->get_height(base.size) - line.ascent;
    }
    line.height = line.ascent + descent;
    out.width = std::max(out.width, line.width);
    out.height += line.height;
  }
  out.height += separation * float(out.lines.size() - 1);
}

Vector2 RichTextLabel::_get_minimum_size() const {
  Vector2 style = _style_size(get_theme_stylebox("normal"));
  if (!_fit_content) return style;
  const Layout& l = _layout();
  // A wrapping label asks for no width of its own, so its parent can make it narrower; the height
  // is that of the text at the current width.
  float width = _autowrap == AutowrapMode::OFF ? std::ceil(l.width) : 0.0f;
  return Vector2{width, std::ceil(l.height)} + style;
}

void RichTextLabel::_draw(Canvas& canvas) {
  const StyleBoxFlat* style = get_theme_stylebox("normal");
  // Drawn before the clip is pushed, over the full size, so the clip to the content area does not
  // cut off its border.
  _draw_style(canvas, style, {{}, size()});
  const Rect2 area{_style_begin(style), size() - _style_size(style)};
  const Layout& l = _layout();
  const Color fallback = get_theme_color("default_color");
  const int outline = get_theme_constant("outline_size");
  const Color outline_color = get_theme_color("font_outline_color");
  const float separation = float(get_theme_constant("line_separation"));
  if (!_fit_content) canvas.push_clip_rect(area);
  // Counts down the code points still to show. The layout is that of the whole text, so words do
  // not jump between lines while more of it is revealed.
  size_t budget = _visible_chars < 0 ? SIZE_MAX : size_t(_visible_chars);
  float y = area.position.y;
  for (const Line& line : l.lines) {
    if (budget == 0) break;
    float ox = area.position.x;
    if (line.align == HAlign::CENTER) ox += std::floor((area.size.x - line.width) * 0.5f);
    if (line.align == HAlign::RIGHT) ox += area.size.x - line.width;
    for (const Piece& p : line.pieces) {
      if (budget == 0) break;
      const size_t n = size_t(p.code_points);
      const bool partial = n > budget;
      // Must be cut before the next line sets the budget to zero.
      std::string cut = partial ? utf8_truncate(p.text, budget) : std::string();
      budget = partial ? 0 : budget - n;
      // Skipped only after its characters were charged to the budget, since the total count
      // includes the spaces dropped at a wrap.
      if (!p.drawn) continue;
      const std::string& text = partial ? cut : p.text;
      const RichTextStyle& s = l.spans[p.span].style;
      Face face = _face(s);
      if (!face.font) continue;
      // A cut piece is measured again so that its background and underline end where the shown
      // text does.
      float w = partial ? face.font->get_string_size(text, face.size).x : p.width;
      float x = ox + p.x;
      // Takes the height of the line, not of the face, so backgrounds of different font sizes on
      // one line join evenly.
      if (s.bgcolor) canvas.draw_rect({x, y, w, line.height}, *s.bgcolor);
      Vector2 baseline{x, std::round(y + line.ascent)};
      Color color = s.color.value_or(fallback);
      // The outline goes first so that the text itself lies on top of it.
      if (outline > 0) {
        canvas.draw_string_outline(face.font, baseline, text, HAlign::LEFT, -1.0f, face.size, outline,
                                   outline_color);
      }
      canvas.draw_string(face.font, baseline, text, HAlign::LEFT, -1.0f, face.size, color);
      if (s.underline) {
        float thickness = std::max(1.0f, std::round(float(face.size) / 16.0f));
        float uy = baseline.y + std::max(1.0f, std::round(float(face.size) / 10.0f));
        canvas.draw_line({x, uy}, {x + w, uy}, color, thickness);
      }
    }
    y += line.height + separation;
  }
  // Must mirror the condition of the push above, or the canvas is left with an unbalanced clip.
  if (!_fit_content) canvas.pop_clip();
}

}  // namespace eng
