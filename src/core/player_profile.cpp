#include "core/player_profile.hpp"

#include "core/teks.hpp"
#include "engine/utf8_text.hpp"

namespace padaro {

namespace {

// Blanks and control characters: neither belongs inside a name shown in dialogue.
bool pemisah(unsigned char c) { return c <= 0x20 || c == 0x7f; }

}  // namespace

void PlayerProfile::reset() {
  gender = Gender::CEWEK;
  panggilan_kustom.clear();
  reset_outfit();
}

std::string PlayerProfile::sebutan_umum() {
  return tr(gender == Gender::COWOK ? "Mas" : "Mbak");
}

std::string PlayerProfile::rapikan_nama(std::string_view raw, size_t maks) {
  std::string gabung;
  size_t i = 0;
  while (i < raw.size()) {
    while (i < raw.size() && pemisah(static_cast<unsigned char>(raw[i]))) ++i;
    size_t mulai = i;
    while (i < raw.size() && !pemisah(static_cast<unsigned char>(raw[i]))) ++i;
    if (i == mulai) break;
    if (!gabung.empty()) gabung.push_back(' ');
    gabung.append(raw.substr(mulai, i - mulai));
  }
  std::string nama = eng::utf8_truncate(gabung, maks);
  // The cut may land just after a space.
  while (!nama.empty() && nama.back() == ' ') nama.pop_back();
  return nama;
}

}  // namespace padaro
