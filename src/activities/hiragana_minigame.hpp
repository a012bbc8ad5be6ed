#pragma once
// HiraganaMinigame: Rani's Thursday hiragana lesson, the lesson screen of IqroMinigame with the
// hiragana course's data and texts. It takes no café boost: a waiting ginger milk stays for the
// next Arabic lesson.
#include <string>

#include "activities/hiragana_data.hpp"
#include "activities/iqro_minigame.hpp"

namespace padaro {

class HiraganaMinigame : public IqroMinigame {
 public:
  static constexpr const char* FONT_JEPANG = "assets/fonts/MPLUSRounded1c-Regular.ttf";
  // Null while the file is not there; kana then come from the default font's chain.
  static eng::Font* font_jepang();

  // Runs one lesson; whether the player passed. False at once while a lesson is open.
  [[nodiscard]] static eng::Task<bool> belajar_hiragana(eng::SceneTree& tree, std::string nama = "Rani");

  HiraganaMinigame();

 protected:
  Pelajaran _d_pelajaran() const override { return HiraganaData::pelajaran_sekarang(); }
  std::string _d_nama_tingkat() const override { return HiraganaData::nama_tingkat(); }
  std::vector<SoalKuis> _d_buat_kuis(int n, eng::RandomNumberGenerator& r) const override {
    return HiraganaData::buat_kuis(n, &r);
  }
  void _d_naik() override { HiraganaData::naik(); }
  std::string _target_buff() const override { return {}; }
  eng::Font* _font_skrip() const override { return font_jepang(); }
  std::string _nama_skrip() const override;
  std::string _kalimat_guru() const override;
  std::string _judul_lulus() const override;
  std::string _teks_lulus(bool salah_dimaafkan) const override;
  std::string _teks_gagal() const override;
};

}  // namespace padaro
