/*
 * Plugs the hiragana course's teacher name, script font and texts into the lesson screen inherited
 * from IqroMinigame, which runs the cards, quiz and result. belajar_hiragana goes through the same
 * _buka as the Arabic lesson, so the two share one open-lesson slot.
 */
#include "activities/hiragana_minigame.hpp"

#include <utility>

#include "core/teks.hpp"
#include "engine/font.hpp"
#include "engine/text_format.hpp"

namespace padaro {

namespace {
}  // namespace

eng::Font* HiraganaMinigame::font_jepang() { return eng::Font::get(FONT_JEPANG); }

eng::Task<bool> HiraganaMinigame::belajar_hiragana(eng::SceneTree& tree, std::string nama) {
  return _buka<HiraganaMinigame>(tree, std::move(nama));
}

HiraganaMinigame::HiraganaMinigame() {
  set_name("HiraganaMinigame");
  nama_ustad = "Rani";
}

std::string HiraganaMinigame::_nama_skrip() const { return tr("Jepang"); }

std::string HiraganaMinigame::_kalimat_guru() const { return tr("Ketuk tiap kartu, lalu ikuti cara bacanya."); }

std::string HiraganaMinigame::_judul_lulus() const { return tr("Yoku dekimashita! Lulus!"); }

std::string HiraganaMinigame::_teks_lulus(bool /*salah_dimaafkan*/) const {
  if (HiraganaData::tamat()) return tr("Kamu sudah TAMAT Hiragana. Sugoi!");
  return trf("Naik tingkat! Kamis depan lanjut: %s", _d_nama_tingkat());
}

std::string HiraganaMinigame::_teks_gagal() const {
  const int n = int(soal().size());
  // Five questions with two wrong read "3 dari 5". The count is not zero here, since a quiz
  // without questions has no mistakes and takes the pass branch.
  return trf("%d dari %d soal benar. Tidak apa-apa, Kamis depan kita ulangi pelajaran yang sama: %s.", n - salah(), n, _d_nama_tingkat());
}

}  // namespace padaro
