#pragma once
// IqroData: the Ustad's Friday course in reading Arabic letters, twelve lessons in six volumes
// after the graded Qur'an-reading primers, and the player's level in it (flag "iqro_tingkat").
// The 60 cards are built once, on first use, from the 27 letters and the eight marks (each one
// combining character), except the last lesson's five words. Static only.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "activities/pelajaran.hpp"

namespace padaro {

class IqroData {
 public:
  IqroData() = delete;

  static constexpr const char* KUNCI = "iqro_tingkat";

  static constexpr const char* FATHAH = "\u064E";
  static constexpr const char* KASRAH = "\u0650";
  static constexpr const char* DAMMAH = "\u064F";
  static constexpr const char* TANWIN_FATH = "\u064B";
  static constexpr const char* TANWIN_KASR = "\u064D";
  static constexpr const char* TANWIN_DAM = "\u064C";
  static constexpr const char* SUKUN = "\u0652";
  static constexpr const char* SYADDAH = "\u0651";

  // Beh to yeh in alphabet order, without alef: the letter and its consonant's reading.
  static constexpr std::array<std::pair<const char*, const char*>, 27> HURUF = {{
      {"\u0628", "b"},  {"\u062A", "t"},  {"\u062B", "ts"}, {"\u062C", "j"},  {"\u062D", "h"},
      {"\u062E", "kh"}, {"\u062F", "d"},  {"\u0630", "dz"}, {"\u0631", "r"},  {"\u0632", "z"},
      {"\u0633", "s"},  {"\u0634", "sy"}, {"\u0635", "sh"}, {"\u0636", "dh"}, {"\u0637", "th"},
      {"\u0638", "zh"}, {"\u0639", "'"},  {"\u063A", "gh"}, {"\u0641", "f"},  {"\u0642", "q"},
      {"\u0643", "k"},  {"\u0644", "l"},  {"\u0645", "m"},  {"\u0646", "n"},  {"\u0648", "w"},
      {"\u0647", "h"},  {"\u064A", "y"},
  }};

  static const std::vector<Pelajaran>& PELAJARAN();

  static int jumlah() { return int(PELAJARAN().size()); }
  static int tingkat() { return pelajaran::tingkat(KUNCI, jumlah()); }
  static bool tamat() { return tingkat() >= jumlah(); }
  static const Pelajaran& pelajaran_sekarang() { return pelajaran::sekarang(PELAJARAN(), tingkat()); }
  static void naik() { pelajaran::naik(KUNCI, jumlah()); }
  // The caption of level t (the current level when negative), translated.
  static std::string nama_tingkat(int t = -1);
  static std::vector<SoalKuis> buat_kuis(int n = 5, eng::RandomNumberGenerator* rng = nullptr) {
    return pelajaran::buat_kuis(PELAJARAN(), tingkat(), n, rng);
  }
};

}  // namespace padaro
