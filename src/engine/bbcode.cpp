/*
 * Turns tagged text into styled runs in a single pass from left to right. Plain characters collect
 * in a buffer under the current style, and a tag that changes the style first flushes that buffer
 * into a span. Each opening tag pushes the style it replaces on a stack, from which its closing
 * tag restores it.
 */
#include "engine/bbcode.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace eng {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 20> NAMED = {{
    {"black", {0, 0, 0}},
    {"white", {1, 1, 1}},
    {"red", {1, 0, 0}},
    {"green", {0, 0.5f, 0}},
    {"lime", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"cyan", {0, 1, 1}},
    {"aqua", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"fuchsia", {1, 0, 1}},
    {"gray", {0.5f, 0.5f, 0.5f}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"silver", {0.75f, 0.75f, 0.75f}},
    {"orange", {1, 0.65f, 0}},
    {"gold", {1, 0.84f, 0}},
    {"pink", {1, 0.75f, 0.8f}},
    {"purple", {0.5f, 0, 0.5f}},
    {"brown", {0.65f, 0.16f, 0.16f}},
    {"transparent", {0, 0, 0, 0}},
}};

// An opened tag and the whole style in force before it. Restoring that style also undoes whatever
// was opened inside the tag.
struct Open {
  std::string name;
  RichTextStyle before;
};

}  // namespace

// Names are tried first and match in lower case only. Length and digits are checked here, so
// Color::html is handed nothing but 3, 4, 6 or 8 hex digits.
std::optional<Color> parse_bbcode_color(std::string_view value) {
  for (const auto& [name, color] : NAMED) {
    if (value == name) return color;
  }
  std::string_view hex = value;
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (char c : hex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return Color::html(hex);
}

std::vector<RichTextSpan> parse_bbcode(std::string_view text) {
  std::vector<RichTextSpan> spans;
  std::vector<Open> open;
  RichTextStyle style;
  std::string buffer;
  // Must run before `style` changes, since it stamps the buffered text with the current style.
  // Merging with the previous span makes "a[b][/b]b" one span, "ab".
  auto flush = [&] {
    if (buffer.empty()) return;
    if (!spans.empty() && spans.back().style == style) {
      spans.back().text += buffer;
    } else {
      spans.push_back({std::move(buffer), style});
    }
    buffer.clear();
  };
  // Applies an opening tag; false when it is not one of ours.
  auto apply = [](RichTextStyle& s, std::string_view name, std::optional<std::string_view> value) {
    // Only the two colour tags take a value and they require one, so "[b=1]" and "[color]" both
    // stay text.
    if (value) {
      if (name != "color" && name != "bgcolor") return false;
      std::optional<Color> c = parse_bbcode_color(*value);
      if (!c) return false;
      (name == "color" ? s.color : s.bgcolor) = c;
    } else if (name == "b") {
      s.bold = true;
    } else if (name == "i") {
      s.italic = true;
    } else if (name == "u") {
      s.underline = true;
    } else if (name == "center" || name == "right" || name == "left") {
      s.align = name == "center" ? HAlign::CENTER : name == "right" ? HAlign::RIGHT : HAlign::LEFT;
    } else {
      return false;
    }
    return true;
  };

  size_t pos = 0;
  while (pos < text.size()) {
    size_t close = text[pos] == '[' ? text.find(']', pos) : std::string_view::npos;
    if (close == std::string_view::npos) {
      buffer += text[pos++];
      continue;
    }
    std::string_view tag = text.substr(pos + 1, close - pos - 1);
    bool taken = false;
    if (tag == "lb" || tag == "rb") {
      buffer += tag == "lb" ? '[' : ']';
      taken = true;
    } else if (!tag.empty() && tag[0] == '/') {
      std::string_view name = tag.substr(1);
      // Searches from the innermost tag outwards. In "[b][i]x[/b]y" the [/b] restores the style
      // from before [b] and drops the [i] with it, so y is plain and a later [/i] would be text.
      for (size_t i = open.size(); i-- > 0;) {
        if (open[i].name != name) continue;
        flush();
        style = open[i].before;
        open.resize(i);
        taken = true;
        break;
      }
    } else {
      size_t eq = tag.find('=');
      std::string_view name = tag.substr(0, eq);
      std::optional<std::string_view> value;
      if (eq != std::string_view::npos) value = tag.substr(eq + 1);
      // The tag is tried on a copy, so the old style is still there for the flush and for the
      // stack.
      RichTextStyle next = style;
      if (apply(next, name, value)) {
        flush();
        open.push_back({std::string(name), style});
        style = next;
        taken = true;
      }
    }
    if (taken) {
      pos = close + 1;
    } else {
      // Only the bracket is consumed, so a tag further in is still found: "[x[b]" gives the text
      // "[x" and then opens bold.
      buffer += text[pos++];  // not a tag: the bracket is text, and so is what follows
    }
  }
  flush();
  return spans;
}

}  // namespace eng
