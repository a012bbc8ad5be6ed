#pragma once
// The bracket tags of rich text: [b], [i], [u], [color=…], [bgcolor=…], [center], [right],
// [left], each closed by [/name], and [lb] / [rb] for literal brackets. Colours are "#rgb",
// "#rgba", "#rrggbb", "#rrggbbaa" (the "#" may be left out) or a name ("red", "gold", …).
// Anything else in brackets (an unknown tag, a colour that does not parse, a closing tag with
// nothing open) is kept as text, so "[ INFO ]" shows as written. An unclosed tag lasts to the
// end; closing an outer tag closes the inner ones too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/font.hpp"

namespace eng {

struct RichTextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color{};
  std::optional<Color> bgcolor{};
  HAlign align = HAlign::LEFT;
  bool operator==(const RichTextStyle&) const = default;
};

struct RichTextSpan {
  std::string text;
  RichTextStyle style;
  bool operator==(const RichTextSpan&) const = default;
};

// Runs of text with their style, neighbours of equal style merged.
std::vector<RichTextSpan> parse_bbcode(std::string_view text);
// A colour value as the tags take it; empty when it does not parse.
std::optional<Color> parse_bbcode_color(std::string_view value);

}  // namespace eng
