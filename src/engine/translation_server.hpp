#pragma once
// Translates the game's texts. Source texts are Indonesian and are their own translation;
// other languages come from gettext PO catalogues (assets/i18n/en.po). A locale with a region
// ("en_US") falls back to its language's catalogue ("en"). Placeholders are filled after
// translating (text_format.hpp), so translators can move them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/po_catalog.hpp"
#include "engine/signal.hpp"

namespace eng {

class TranslationServer {
 public:
  static constexpr const char* SOURCE_LOCALE = "id";

  // Reads a PO file (relative paths from the data root) and makes it the catalogue of locale,
  // replacing any earlier one. Entries are kept even when the file has errors; those are
  // logged and make the result false. False too when the file cannot be read.
  static bool load_catalog(const std::string& locale, const std::string& path);
  // Names the PO file of locale without reading it: it is read the first time the game turns
  // to that locale (or a region of its language), so a run in the source language reads none.
  static void add_catalog_file(const std::string& locale, const std::string& path);
  // The same from PO text in memory; name appears in the logged errors.
  static bool load_catalog_text(const std::string& locale, std::string_view po_text,
                                std::string_view name = "<text>");

  // Emits locale_changed when the locale differs from the current one.
  static void set_locale(std::string locale);
  static const std::string& locale();

  // The translation in the current locale, or text itself when there is none.
  static std::string tr(std::string_view text, std::string_view context = {});
  // The plural form for n (English and Indonesian: one for n == 1, other otherwise), looked up
  // by singular; untranslated, singular or plural itself.
  static std::string tr_n(std::string_view singular, std::string_view plural, int64_t n,
                          std::string_view context = {});

  // Labels connect here to re-translate.
  static Signal<>& locale_changed();

  // Drops catalogues and listeners and goes back to the source locale (between tests).
  static void clear();

 private:
  static void _resolve();
  static bool _install(const std::string& locale, PoCatalog catalog, std::string_view name);
};

}  // namespace eng
