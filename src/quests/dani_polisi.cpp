/*
 * Rewrites a text in fixed passes, one guard word family after another, each pass working on the
 * result of the one before. ubah returns the text as it came when it is empty or the flag is
 * absent, and looks for a shared fragment before it runs a family's replacements. All state is the
 * flag, read again on each call, so a change shows at once.
 */
#include "quests/dani_polisi.hpp"

#include "core/game_flags.hpp"

namespace padaro {

namespace {

// The search runs over the old text while the result grows in out, so a replacement is not
// searched again. dari must not be empty: pos would stop moving.
void ganti_semua(std::string& s, std::string_view dari, std::string_view ke) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = s.find(dari, pos)) != std::string::npos; pos = hit + dari.size()) {
    out.append(s, pos, hit - pos);
    out.append(ke);
  }
  out.append(s, pos);
  s = std::move(out);
}

bool huruf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where a match may start: not inside a word, and not "on guard" (the idiom, not a person).
bool awal_boleh(const std::string& s, size_t i) {
  if (i > 0 && huruf(s[i - 1])) return false;
  return !(i >= 3 && s.compare(i - 3, 3, "on ") == 0);
}

// Replaces "[neighborhood ]<kata>" where it names a person: the English guard words.
void ganti_penjaga(std::string& s, std::string_view kata, std::string_view ke, bool tunggal) {
  constexpr std::string_view AWALAN = "neighborhood ";
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    size_t panjang = 0;
    auto cocok = [&](size_t mulai, size_t awalan) {
      size_t akhir = mulai + awalan + kata.size();
      if (s.compare(mulai + awalan, kata.size(), kata) != 0 || !awal_boleh(s, mulai)) return false;
      if (akhir < s.size() && huruf(s[akhir])) return false;
      if (tunggal && s.compare(akhir, 5, " duty") == 0) return false;
      panjang = awalan + kata.size();
      return true;
    };
    // The longer form is tried first, so "neighborhood guard" becomes "police officer" as a whole.
    bool kena = (s.compare(i, AWALAN.size(), AWALAN) == 0 && cocok(i, AWALAN.size())) ||
                cocok(i, 0);
    if (kena) {
      out.append(ke);
      i += panjang;
    } else {
      out.push_back(s[i++]);
    }
  }
  s = std::move(out);
}

}  // namespace

bool DaniPolisi::aktif() { return GameFlags::has(FLAG); }

std::string DaniPolisi::ubah(std::string_view teks) {
  std::string s(teks);
  if (s.empty() || !aktif()) return s;
  // Without its first letter the fragment finds both "Hansip" and "hansip".
  if (s.find("ansip") != std::string::npos) {
    ganti_semua(s, "Hansip", "Polisi");
    ganti_semua(s, "hansip", "polisi");
  }
  if (s.find("guard") != std::string::npos || s.find("Guard") != std::string::npos) {
    ganti_semua(s, "Mr. Guard", "Officer");
    ganti_penjaga(s, "guards", "police officers", false);
    ganti_penjaga(s, "guard", "police officer", true);
  }
  if (s.find("watchman") != std::string::npos) {
    ganti_semua(s, "a watchman", "a police officer");
    ganti_semua(s, "watchman", "police officer");
  }
  return s;
}

std::string DaniPolisi::julukan() { return aktif() ? "Polisi muda" : "Hansip muda"; }

std::string DaniPolisi::peran() {
  return aktif() ? "Polisi / petugas keamanan" : "Hansip / petugas keamanan lingkungan";
}

}  // namespace padaro
