/*
 * Expands a printf-like template by scanning for '%' and copying the text between directives
 * unchanged. format() has parse_spec read each directive, then expand turns the next argument into
 * text and pad brings it to the width; when either step gives nothing, the characters stay as
 * written. fill() is a separate scanner for braces and shares only to_display_string with that
 * path. No state is kept between calls.
 */
#include "engine/text_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/utf8_text.hpp"

namespace eng {

namespace {

// Bounds on what a (possibly translated, possibly hostile) text may ask for.
constexpr int MAX_WIDTH = 256;
constexpr int MAX_PRECISION = 30;

struct Spec {
  bool left = false;
  bool plus = false;
  bool zero = false;
  int width = 0;
  // -1 means no precision was written; expand then uses 6 for 'f'.
  int precision = -1;
  char conv = 0;
};

// Parses the directive after '%' at fmt[i]; on success i points past it.
std::optional<Spec> parse_spec(std::string_view fmt, size_t& i) {
  Spec spec;
  size_t p = i;
  // Flags may come in any order and repeat. A leading '0' is taken here, so "%08d" gives zero with
  // width 8.
  for (; p < fmt.size(); ++p) {
    char c = fmt[p];
    if (c == '-') spec.left = true;
    else if (c == '+') spec.plus = true;
    else if (c == '0') spec.zero = true;
    else break;
  }
  // No digits reads as 0, so "%.f" asks for 0 decimals and not for the default. The limit is
  // tested after each digit, which stops a long run of digits before out can overflow.
  auto read_number = [&](int& out, int limit) {
    out = 0;
    while (p < fmt.size() && fmt[p] >= '0' && fmt[p] <= '9') {
      out = out * 10 + (fmt[p] - '0');
      if (out > limit) return false;
      ++p;
    }
    return true;
  };
  if (!read_number(spec.width, MAX_WIDTH)) return std::nullopt;
  if (p < fmt.size() && fmt[p] == '.') {
    ++p;
    if (!read_number(spec.precision, MAX_PRECISION)) return std::nullopt;
  }
  if (p >= fmt.size()) return std::nullopt;
  spec.conv = fmt[p];
  switch (spec.conv) {
    case 's': case 'd': case 'f': case 'x': case 'X': break;
    default: return std::nullopt;
  }
  // i moves only on success. After a failure the caller goes on from its own position, just behind
  // the '%'.
  i = p + 1;
  return spec;
}

std::string float_text(double d, std::chars_format style, int precision) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
  // The largest double has 309 digits before the point, so with a sign, the point and
  // MAX_PRECISION decimals the fixed form needs 341 characters. Raising MAX_PRECISION means
  // checking this size again.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, d, style, precision);
  if (res.ec != std::errc()) return "?";
  return std::string(buf, res.ptr);
}

// Pads body (which may start with a sign) to the width; zeros go after the sign.
std::string pad(std::string body, const Spec& spec, bool numeric) {
  // Numeric text is plain ASCII, one byte per character; other text is measured by utf8_length, as
  // its bytes and characters may differ.
  size_t len = numeric ? body.size() : utf8_length(body);
  if (spec.width <= 0 || len >= static_cast<size_t>(spec.width)) return body;
  size_t fill = static_cast<size_t>(spec.width) - len;
  // Left-justify is tested first and so wins over zero: zeros on the right would change the
  // number.
  if (spec.left) return body + std::string(fill, ' ');
  if (spec.zero && numeric) {
    // "-5" at width 4 with the zero flag has a fill of 2 inserted at index 1 and becomes "-005".
    size_t sign = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
    return body.insert(sign, fill, '0');
  }
  return std::string(fill, ' ') + body;
}

std::string with_sign(std::string digits, bool negative, const Spec& spec) {
  if (negative) return "-" + digits;
  if (spec.plus) return "+" + digits;
  return digits;
}

// The expansion of one directive, or nullopt when the argument does not fit it.
std::optional<std::string> expand(const Spec& spec, const Variant& arg) {
  switch (spec.conv) {
    case 's': return pad(to_display_string(arg), spec, false);
    case 'd':
    case 'x':
    case 'X': {
      if (!arg.is_number()) return std::nullopt;
      // Infinity and NaN have no integer value, so the directive stays in the text as written.
      if (arg.is_float() && !std::isfinite(arg.as_float())) return std::nullopt;
      int64_t v = arg.as_int();
      bool negative = v < 0;
      // Magnitude in unsigned arithmetic: -INT64_MIN overflows int64.
      uint64_t mag = negative ? 0ull - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
      char buf[32];
      // Hex prints a sign and the magnitude, not two's complement: -255 with %x gives "-ff".
      int base = spec.conv == 'd' ? 10 : 16;
      auto res = std::to_chars(buf, buf + sizeof buf, mag, base);
      std::string digits(buf, res.ptr);
      if (spec.conv == 'X') digits = ascii_to_upper(digits);
      return pad(with_sign(std::move(digits), negative, spec), spec, true);
    }
    case 'f': {
      if (!arg.is_number()) return std::nullopt;
      double d = arg.as_float();
      int precision = spec.precision < 0 ? 6 : spec.precision;
      // Formatted without its sign, which with_sign puts back below. With one decimal, -0.04
      // rounds to "0.0" and loses the sign, while -0.06 becomes "-0.1".
      std::string text = float_text(std::fabs(d), std::chars_format::fixed, precision);
      // No "-0.0": a sign only when the rounded text is not all zeros.
      bool negative = std::signbit(d) && text.find_first_not_of("0.") != std::string::npos;
      // "inf" and "nan" are passed as non-numeric so that the zero flag pads them with spaces.
      return pad(with_sign(std::move(text), negative, spec), spec, std::isfinite(d));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string to_display_string(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::STRING: return *value.string_ptr();
    case Variant::Type::FLOAT: {
      double d = value.as_float();
      std::string s = float_text(d, std::chars_format::general, 14);
      // 2.0 comes back as "2" and gets ".0"; 1e20 comes back as "1e+20", whose 'e' already marks
      // it as a float.
      if (std::isfinite(d) && s.find_first_of(".e") == std::string::npos) s += ".0";
      return s;
    }
    default: return value.to_debug_string();
  }
}

std::string format(std::string_view fmt, const Array& args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  size_t next_arg = 0;
  size_t i = 0;
  while (i < fmt.size()) {
    size_t pct = fmt.find('%', i);
    if (pct == std::string_view::npos) {
      out.append(fmt.substr(i));
      break;
    }
    out.append(fmt.substr(i, pct - i));
    // Handled before parse_spec, which does not accept '%' as a conversion and would leave both
    // characters in the text.
    if (pct + 1 < fmt.size() && fmt[pct + 1] == '%') {
      out += '%';
      i = pct + 2;
      continue;
    }
    size_t after = pct + 1;
    std::optional<Spec> spec = parse_spec(fmt, after);
    if (!spec) {  // unknown or malformed: keep the '%' and go on from the next character
      out += '%';
      i = pct + 1;
      continue;
    }
    std::optional<std::string> text;
    // The argument is taken before expand can refuse it, so later directives keep their places. A
    // malformed directive never gets here and takes none.
    if (next_arg < args.size()) text = expand(*spec, args[next_arg++]);
    out.append(text ? std::string_view(*text) : fmt.substr(pct, after - pct));
    i = after;
  }
  return out;
}

std::string fill(std::string_view text, const Dictionary& values) {
  std::string out;
  out.reserve(text.size() + 16);
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string_view::npos) break;
    if (text[close] == '{') {  // "{a {b}": only the inner braces can be a placeholder
      out.append(text.substr(i, close - i));
      // Starts again at the inner brace. It lies after open, so the loop always moves forward.
      i = close;
      continue;
    }
    std::string_view name = text.substr(open + 1, close - open - 1);
    out.append(text.substr(i, open - i));
    if (const Variant* v = values.find(Variant(name))) {
      out += to_display_string(*v);
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  // Both breaks leave i at the first character not yet copied, so an unclosed "{name" comes out
  // whole.
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

}  // namespace eng
