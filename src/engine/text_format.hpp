#pragma once
// Filling values into texts after translation. format() understands the printf-like
// directives the game's texts use; fill() replaces "{name}" placeholders. Neither ever hands
// text to printf, and hostile or mismatched input only leaves directives unexpanded.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/variant.hpp"

namespace eng {

// Directives: %s (any value), %d (ints; floats truncate), %f with precision (%.2f), %x / %X,
// the flags '-' (left-justify), '+' (sign) and '0' (zero-pad) with a width (%02d, %-8s), and
// %%. A directive without an argument, with an argument of the wrong type, or unknown stays
// in the text as written; a wrong-typed argument is still used up. Extra arguments are
// ignored.
std::string format(std::string_view fmt, const Array& args);

// format() with the arguments listed in place: formatv("%d/%d", done, total).
template <class... A>
std::string formatv(std::string_view fmt, A&&... args);

// Replaces each "{name}" whose name is a string key of values; other braces stay. Values are
// inserted once, so a value containing "{x}" is not expanded again.
std::string fill(std::string_view text, const Dictionary& values);

// How %s shows a value: strings as they are, floats in up to 14 significant digits with ".0"
// kept on whole numbers (2.0, 0.3), other values as Variant::to_debug_string.
std::string to_display_string(const Variant& value);

// --- implementation ---

namespace detail {
template <class T>
Variant to_format_arg(T&& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool>) {
    return Variant(static_cast<int64_t>(v));  // size_t and friends have no Variant constructor
  } else {
    return Variant(std::forward<T>(v));
  }
}
}  // namespace detail

template <class... A>
std::string formatv(std::string_view fmt, A&&... args) {
  Array list;
  (list.push_back(detail::to_format_arg(std::forward<A>(args))), ...);
  return format(fmt, list);
}

}  // namespace eng
