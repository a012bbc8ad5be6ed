#pragma once
// DaniPolisi: Dani's promotion from the village guard ("hansip") to the police. Once the flag
// "dani_polisi" is present, every text that passes through PlayerProfile::format has its guard
// words rewritten as police words, and Dani's title and role read as police.
#include <string>
#include <string_view>

namespace padaro {

class DaniPolisi {
 public:
  DaniPolisi() = delete;

  static constexpr const char* FLAG = "dani_polisi";

  static bool aktif();
  // The text with the guard words rewritten; unchanged before the promotion.
  static std::string ubah(std::string_view teks);
  // Untranslated; callers translate where they show them.
  static std::string julukan();
  static std::string peran();
};

}  // namespace padaro
