#pragma once
// HiraganaData: Rani's Thursday course in Japanese hiragana, fifteen lessons of 73 cards in the
// kana order, and the player's level in it (flag "hiragana_tingkat"). Static only.
#include <string>
#include <vector>

#include "activities/pelajaran.hpp"

namespace padaro {

class HiraganaData {
 public:
  HiraganaData() = delete;

  static constexpr const char* KUNCI = "hiragana_tingkat";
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
