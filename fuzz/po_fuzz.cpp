// Feeds arbitrary bytes to the PO reader, then uses what it read the way the game does:
// translated texts become format strings and placeholder templates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/po_catalog.hpp"
#include "engine/text_format.hpp"
#include "engine/utf8_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::PoCatalog catalog = eng::PoCatalog::parse(text);
  (void)catalog.header_field("Plural-Forms");
  for (const eng::PoError& e : catalog.errors()) {
    if (e.line < 1) __builtin_trap();
  }
  const eng::Array args{"nama", 42, 2.5, true};
  const eng::Dictionary values{{"nama", "Budi"}, {"x", "{x}"}};
  for (const eng::PoEntry* e : catalog.entries()) {
    if (catalog.find(e->msgid, e->context) != e) __builtin_trap();
    if (e->msgstr.empty() || e->msgstr.size() > 2) __builtin_trap();
    for (const std::string& s : e->msgstr) {
      if (!eng::utf8_is_valid(s)) __builtin_trap();
      (void)eng::format(s, args);
      (void)eng::fill(s, values);
    }
  }
  return 0;
}
