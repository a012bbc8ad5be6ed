#pragma once
// The game's one way to put a text on screen: translate the written text first, then fill in
// its values. A text filled before translating is a new string no catalogue knows, so it
// would stay Indonesian; trf() keeps the order right in one place.
//   tr("Tutup", "tombol")          the button's "Close", not a shop's "Closed"
//   trf("Beli %s di %s", a, b)     the template translated, then filled (text_format.hpp)
// Values that are themselves texts (a dish name, a villager's line) are translated by the
// caller before they are filled in.
#include <string>
#include <string_view>
#include <utility>

#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"

namespace padaro {

// The catalogue context of a button's "Tutup" ("Close"; bare, it is a shop's "Closed").
inline constexpr const char* KONTEKS_TOMBOL = "tombol";

// The translation in the current language (with an optional context), or text itself.
inline std::string tr(std::string_view text, std::string_view context = {}) {
  return eng::TranslationServer::tr(text, context);
}

// fmt translated, then its directives filled with args (eng::format's rules).
template <class... A>
std::string trf(std::string_view fmt, A&&... args) {
  return eng::formatv(eng::TranslationServer::tr(fmt), std::forward<A>(args)...);
}

// The same for a template translated in its own context.
template <class... A>
std::string trf_konteks(std::string_view context, std::string_view fmt, A&&... args) {
  return eng::formatv(eng::TranslationServer::tr(fmt, context), std::forward<A>(args)...);
}

}  // namespace padaro
