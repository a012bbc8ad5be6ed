/*
 * Keeps one process-wide set of PO catalogues and answers lookups from the one that fits the
 * current locale. Catalogues arrive parsed through _install, or as a path that waits in unread.
 * Each change to the catalogues or the locale ends in _resolve, which reads a waiting file if the
 * locale needs it and sets the active pointer that tr and tr_n use.
 */
#include "engine/translation_server.hpp"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace eng {

namespace {

constexpr size_t MAX_LOGGED_ERRORS = 20;

struct State {
  std::map<std::string, PoCatalog, std::less<>> catalogs;
  // Catalogue files named but not read yet: read when their language is first used.
  std::map<std::string, std::string, std::less<>> unread;
  std::string locale = TranslationServer::SOURCE_LOCALE;
  // Points into catalogs, whose map nodes stay put when others are added. Erasing or replacing an
  // entry must be followed by _resolve or a reset to null.
  const PoCatalog* active = nullptr;
  std::unique_ptr<Signal<>> changed = std::make_unique<Signal<>>();
};

State& state() {
  static State s;
  return s;
}

// "en_US" and "en-GB" both give "en"; without a separator the whole locale comes back.
std::string_view language_of(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_-"));
}

}  // namespace

// Calls itself indirectly through load_catalog and _install. The entry leaves unread before the
// load, which ends that recursion and also means a file that failed to read is not tried again
// until it is named anew.
void TranslationServer::_resolve() {
  State& s = state();
  s.active = nullptr;
  for (const std::string_view want : {std::string_view(s.locale), language_of(s.locale)}) {
    auto unread = s.unread.find(want);
    if (unread == s.unread.end()) continue;
    // Copies, because the erase below destroys the strings that the load still needs.
    const std::string locale = unread->first, path = unread->second;
    s.unread.erase(unread);
    load_catalog(locale, path);
    break;
  }
  // An exact match such as "en_US" wins over "en". With neither, active stays null and texts come
  // back as they were given.
  auto it = s.catalogs.find(s.locale);
  if (it == s.catalogs.end()) it = s.catalogs.find(language_of(s.locale));
  if (it != s.catalogs.end()) s.active = &it->second;
}

bool TranslationServer::_install(const std::string& locale, PoCatalog catalog,
                                 std::string_view name) {
  // A catalogue installed directly replaces a waiting file for the same locale, so that file
  // cannot overwrite it later.
  state().unread.erase(locale);
  const auto& errors = catalog.errors();
  for (size_t i = 0; i < errors.size() && i < MAX_LOGGED_ERRORS; ++i) {
    log::warn("TranslationServer",
              std::string(name) + ":" + std::to_string(errors[i].line) + ": " +
                  errors[i].message);
  }
  if (errors.size() > MAX_LOGGED_ERRORS) {
    log::warn("TranslationServer", std::string(name) + ": " +
                                       std::to_string(errors.size() - MAX_LOGGED_ERRORS) +
                                       " more errors");
  }
  // Taken before the move below, since errors refers into catalog.
  bool ok = errors.empty();
  state().catalogs.insert_or_assign(locale, std::move(catalog));
  _resolve();
  return ok;
}

bool TranslationServer::load_catalog(const std::string& locale, const std::string& path) {
  std::filesystem::path full(path);
  if (full.is_relative()) full = std::filesystem::path(Engine::data_root()) / full;
  std::optional<PoCatalog> catalog = PoCatalog::load(full.string());
  if (!catalog) {
    log::warn("TranslationServer", "cannot read " + path);
    return false;
  }
  return _install(locale, std::move(*catalog), path);
}

void TranslationServer::add_catalog_file(const std::string& locale, const std::string& path) {
  State& s = state();
  // This may leave active dangling until _resolve runs. If the current locale uses this entry,
  // _resolve reads the new file at once.
  s.catalogs.erase(locale);
  s.unread.insert_or_assign(locale, path);
  _resolve();
}

bool TranslationServer::load_catalog_text(const std::string& locale, std::string_view po_text,
                                          std::string_view name) {
  return _install(locale, PoCatalog::parse(po_text), name);
}

void TranslationServer::set_locale(std::string locale) {
  State& s = state();
  if (locale == s.locale) return;
  s.locale = std::move(locale);
  // Must come before the signal, so that listeners calling tr already get the new language.
  _resolve();
  s.changed->emit();
}

const std::string& TranslationServer::locale() { return state().locale; }

std::string TranslationServer::tr(std::string_view text, std::string_view context) {
  const PoCatalog* catalog = state().active;
  if (catalog) {
    const PoEntry* e = catalog->find(text, context);
    // An empty msgstr counts as untranslated and falls through to the source text.
    if (e && !e->msgstr.empty() && !e->msgstr[0].empty()) return e->msgstr[0];
  }
  return std::string(text);
}

std::string TranslationServer::tr_n(std::string_view singular, std::string_view plural,
                                    int64_t n, std::string_view context) {
  // Only exactly 1 is singular; 0 and negative numbers take the plural.
  size_t form = n == 1 ? 0 : 1;
  std::string_view source = form == 0 ? singular : plural;
  const PoCatalog* catalog = state().active;
  if (!catalog) return std::string(source);
  const PoEntry* e = catalog->find(singular, context);
  if (e && e->is_plural()) {
    if (form < e->msgstr.size() && !e->msgstr[form].empty()) return e->msgstr[form];
    // A missing form gives the source text of that form, not the entry's other form.
    return std::string(source);
  }
  // A plain entry: each form translates as a text of its own.
  return tr(source, context);
}

Signal<>& TranslationServer::locale_changed() { return *state().changed; }

void TranslationServer::clear() {
  State& s = state();
  s.catalogs.clear();
  s.unread.clear();
  s.locale = SOURCE_LOCALE;
  s.active = nullptr;
  // Replacing the signal drops its listeners without emitting; references from an earlier
  // locale_changed() end here.
  s.changed = std::make_unique<Signal<>>();
}

}  // namespace eng
