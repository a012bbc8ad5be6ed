// The lesson screen of both courses, played through presses: every card read before the quiz,
// five right answers to pass, the ginger milk forgiving one mistake in an Arabic lesson only,
// the answer's verdict held for 1.1 s, the end-of-course texts, and one lesson at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "activities/hiragana_minigame.hpp"
#include "activities/iqro_minigame.hpp"
#include "core/game_flags.hpp"
#include "core/layar_penuh.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "items/buff_makanan.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "widgets/shop_ui.hpp"

using namespace padaro;

namespace {

// Drives a lesson from opening to closing by pressing its controls: buka opens it, kuis reads the
// cards and answers every question, and selesai closes the result screen. Both courses run in the
// same IqroMinigame instance, so the helpers serve either one. The order matters, because the quiz
// can't start before all cards are read and hasil stays empty until the lesson is closed.
class PelajaranOverlayTest : public padaro_test::TestGame {
 protected:
  // Starts the lesson as a task, keeps its pending result in hasil and steps once so that the
  // screen exists. Each call replaces hasil, so read the earlier lesson's result first.
  IqroMinigame* buka(bool hiragana = false) {
    hasil = padaro_test::mulai(*root(), hiragana ? HiraganaMinigame::belajar_hiragana(tree())
                                                 : IqroMinigame::belajar(tree(), "Ustad Saipul"));
    step();
    return IqroMinigame::instance.get();
  }
  // Presses at the middle of the control's place on screen instead of calling its handler, so a
  // disabled button is really put to the test.
  void ketuk(eng::Control* c) {
    ASSERT_NE(c, nullptr);
    const eng::Vector2 at = c->get_screen_rect().center();
    pointer_down(at);
    pointer_up(at);
  }
  void baca_semua(IqroMinigame& m) {
    // Walks a copy of the button list, so the loop holds even if a press changes the lesson's own
    // list.
    for (eng::Button* k : std::vector<eng::Button*>(m.tombol_kartu())) ketuk(k);
    ketuk(m.tombol_mulai());
    ASSERT_EQ(m.tahap(), IqroMinigame::Tahap::KUIS);
  }
  // Answers the showing question, right or wrong, and waits for the next screen.
  void jawab(IqroMinigame& m, bool benar) {
    const SoalKuis& s = m.soal()[m.nomor()];
    // Stops at the first choice whose correctness equals benar. With the right answer at index 0,
    // a right answer picks 0 and a wrong one picks 1.
    size_t i = 0;
    while (i < s.pilihan.size() && (s.pilihan[i] == s.benar) != benar) ++i;
    ASSERT_LT(i, s.pilihan.size());
    ketuk(m.tombol_jawab()[i]);
    // The verdict stays up for JEDA_SOAL; the extra 0.05 s carries the lesson past it to the next
    // question or the result.
    run_seconds(IqroMinigame::JEDA_SOAL + 0.05);
  }
  // The quiz with that many mistakes (first questions wrong), up to the result screen.
  void kuis(IqroMinigame& m, int salah) {
    baca_semua(m);
    // With salah at 1, question 0 is answered wrong and questions 1 to 4 right, which gives 4 of
    // 5.
    for (int i = 0; i < IqroMinigame::JUMLAH_SOAL; ++i) jawab(m, i >= salah);
    ASSERT_EQ(m.tahap(), IqroMinigame::Tahap::HASIL);
  }
  bool tampil(const std::string& teks) {
    const std::vector<std::string> t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // For texts whose ending varies or doesn't matter; tampil needs the whole text to match.
  bool tampil_awalan(const std::string& awal) {
    for (const std::string& t : screen_texts()) {
      if (t.rfind(awal, 0) == 0) return true;
    }
    return false;
  }
  void selesai() {
    ASSERT_TRUE(tap_control_with_text("Selesai"));
    step();
  }

  // Shared with the running lesson task: empty while the lesson is open, then true if it was
  // passed and false if it was failed or refused.
  std::shared_ptr<std::optional<bool>> hasil;
};

TEST_F(PelajaranOverlayTest, TheQuizWaitsUntilEveryCardIsRead) {
  GameFlags::set_flag(IqroData::KUNCI, int64_t(1));  // five cards
  IqroMinigame* m = buka();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(LayarPenuh::terbuka("pelajaran"));
  EXPECT_TRUE(tampil("Belajar Iqro 1 · Huruf berfathah (2)"));
  EXPECT_TRUE(tampil("Ustad Saipul: \"Ketuk tiap kartu, lalu ikuti bacaan Ustad.\""));
  for (int i = 0; i < 4; ++i) ketuk(m->tombol_kartu()[size_t(i)]);
  // The third card is pressed a second time: it must not count twice, so the total stays at 4, but
  // its reading is still the one shown.
  ketuk(m->tombol_kartu()[2]);
  EXPECT_EQ(m->dibaca(), 4u);
  EXPECT_EQ(m->tombol_mulai()->text(), "Baca semua dulu (4/5)");
  EXPECT_TRUE(m->tombol_mulai()->is_disabled());
  EXPECT_TRUE(tampil(m->pelajaran().item[2].second));
  ketuk(m->tombol_mulai());
  EXPECT_EQ(m->tahap(), IqroMinigame::Tahap::BELAJAR);
  ketuk(m->tombol_kartu()[4]);
  EXPECT_EQ(m->tombol_mulai()->text(), "Mulai Kuis");
  ketuk(m->tombol_mulai());
  EXPECT_EQ(m->tahap(), IqroMinigame::Tahap::KUIS);
  EXPECT_TRUE(tampil("Kuis  1 / 5"));
  EXPECT_TRUE(tampil_awalan("Bacaannya  \"" + m->soal()[0].tanya + "\"  — mana tulisan Arab-nya?"));
}

TEST_F(PelajaranOverlayTest, FiveRightAnswersPassAndOneWrongKeepsTheLesson) {
  IqroMinigame* m = buka();
  ASSERT_NE(m, nullptr);
  kuis(*m, 0);
  EXPECT_TRUE(m->lulus());
  EXPECT_EQ(IqroData::tingkat(), 1);
  EXPECT_TRUE(tampil("Alhamdulillah, lulus!"));
  // The level goes up before the result screen is drawn, so the caption already names the lesson
  // at level 1.
  EXPECT_TRUE(tampil("Naik tingkat! Pekan depan lanjut: Iqro 1 · Huruf berfathah (2)"));
  // Passing alone doesn't end the task; the caller gets its result only after Selesai.
  EXPECT_FALSE(hasil->has_value());
  selesai();
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE(**hasil);
  EXPECT_FALSE(IqroMinigame::is_open());
  EXPECT_FALSE(LayarPenuh::terbuka("pelajaran"));

  m = buka();
  kuis(*m, 1);
  EXPECT_FALSE(m->lulus());
  EXPECT_TRUE(tampil("Belum lulus"));
  EXPECT_TRUE(tampil(
      "4 dari 5 soal benar. Tidak apa-apa, pekan depan kita ulangi pelajaran yang sama: Iqro 1 · Huruf berfathah (2)."));
  selesai();
  EXPECT_FALSE(**hasil);
  EXPECT_EQ(IqroData::tingkat(), 1);
}

TEST_F(PelajaranOverlayTest, GingerMilkForgivesOneMistakeInAnArabicLessonAndIsUsedUpEveryTime) {
  const struct {
    int salah;
    bool lulus;
  } kasus[] = {{0, true}, {1, true}, {2, false}};
  for (const auto& k : kasus) {
    // Set again on each round, because opening an Arabic lesson takes the buff at once: intip is
    // already empty before the first question, whether or not a mistake follows.
    BuffMakanan::aktif["iqro"] = "kafe_susu_jahe";
    const int awal = IqroData::tingkat();
    IqroMinigame* m = buka();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->toleransi(), 1);
    EXPECT_EQ(BuffMakanan::intip("iqro"), "");
    EXPECT_TRUE(tampil("Efek Susu Jahe aktif: Belajar Iqro: 1 kesalahan di kuis dimaafkan"));
    kuis(*m, k.salah);
    EXPECT_EQ(m->lulus(), k.lulus) << k.salah;
    // The level carries over between rounds, 0 to 1 to 2, and then stays at 2 when two mistakes
    // exceed the tolerance.
    EXPECT_EQ(IqroData::tingkat(), awal + (k.lulus ? 1 : 0));
    // The note belongs to exactly one mistake: with none there was nothing to forgive, and with
    // two the lesson is failed anyway.
    EXPECT_EQ(tampil("(1 kesalahan dimaafkan berkat Susu Jahe)"), k.salah == 1) << k.salah;
    selesai();
    EXPECT_EQ(**hasil, k.lulus);
  }
}

TEST_F(PelajaranOverlayTest, AHiraganaLessonLeavesTheGingerMilkForTheNextArabicLesson) {
  BuffMakanan::aktif["iqro"] = "kafe_susu_jahe";
  IqroMinigame* m = buka(true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->nama_ustad, "Rani");
  EXPECT_TRUE(tampil("Belajar Hiragana 1/15 · Vokal (A I U E O)"));
  EXPECT_TRUE(tampil("Rani: \"Ketuk tiap kartu, lalu ikuti cara bacanya.\""));
  EXPECT_FALSE(tampil_awalan("Efek "));
  EXPECT_EQ(m->toleransi(), 0);
  // The same single mistake that the buff would forgive in an Arabic lesson fails this one, as the
  // tolerance is 0.
  kuis(*m, 1);
  EXPECT_FALSE(m->lulus());
  EXPECT_TRUE(tampil(
      "4 dari 5 soal benar. Tidak apa-apa, Kamis depan kita ulangi pelajaran yang sama: Hiragana 1/15 · Vokal (A I U E O)."));
  selesai();
  EXPECT_EQ(BuffMakanan::intip("iqro"), "kafe_susu_jahe");
  EXPECT_EQ(HiraganaData::tingkat(), 0);
}

TEST_F(PelajaranOverlayTest, PassingTheLastLessonFinishesTheCourse) {
  // Level 11 is the last of the twelve Arabic lessons, as 14 is the last of the fifteen hiragana
  // ones below.
  GameFlags::set_flag(IqroData::KUNCI, int64_t(11));
  IqroMinigame* m = buka();
  kuis(*m, 0);
  EXPECT_TRUE(tampil("Kamu sudah TAMAT Iqro 6. Barakallah!"));
  EXPECT_TRUE(IqroData::tamat());
  selesai();

  GameFlags::set_flag(HiraganaData::KUNCI, int64_t(14));
  m = buka(true);
  kuis(*m, 0);
  EXPECT_TRUE(tampil("Yoku dekimashita! Lulus!"));
  EXPECT_TRUE(tampil("Kamu sudah TAMAT Hiragana. Sugoi!"));
  EXPECT_TRUE(HiraganaData::tamat());
  selesai();
}

TEST_F(PelajaranOverlayTest, AWrongAnswerShowsBothButtonsAndTheNextQuestionComesLater) {
  IqroMinigame* m = buka();
  baca_semua(*m);
  const SoalKuis s = m->soal()[0];
  size_t salah = 0, benar = 0;
  // Sorts each index into benar or salah, so salah ends as the last wrong choice: with the right
  // answer at 1 of four, benar is 1 and salah is 3.
  for (size_t i = 0; i < s.pilihan.size(); ++i) (s.pilihan[i] == s.benar ? benar : salah) = i;
  ketuk(m->tombol_jawab()[salah]);
  // Answering disables all the buttons, so the verdict's colours have to be in their "disabled"
  // style to be seen.
  const auto warna = [&](size_t i) { return m->tombol_jawab()[i]->get_theme_stylebox("disabled")->bg_color; };
  for (eng::Button* b : m->tombol_jawab()) EXPECT_TRUE(b->is_disabled());
  EXPECT_EQ(warna(salah), ShopUI::MERAH);
  EXPECT_EQ(warna(benar), ShopUI::HIJAU);
  EXPECT_EQ(m->umpan_balik()->text(), "Kurang tepat. Yang benar: " + s.benar);
  // Pressing again while it shows changes nothing.
  ketuk(m->tombol_jawab()[benar]);
  EXPECT_EQ(m->salah(), 1);
  // The two waits straddle the end of the pause: 0.2 s before it the first question still stands,
  // and 0.05 s after it the second has come.
  run_seconds(IqroMinigame::JEDA_SOAL - 0.2);
  EXPECT_EQ(m->nomor(), 0u);
  run_seconds(0.25);
  EXPECT_EQ(m->nomor(), 1u);
  EXPECT_TRUE(tampil("Kuis  2 / 5"));
  EXPECT_TRUE(tampil("Bagaimana bacaannya?"));
  EXPECT_TRUE(m->umpan_balik()->text().empty());
}

TEST_F(PelajaranOverlayTest, OneLessonOpenRefusesTheOtherCourse) {
  IqroMinigame* m = buka(true);
  ASSERT_NE(m, nullptr);
  // Kept in a local result so that hasil still follows the open lesson. A refused lesson ends at
  // once with false and leaves the open instance in place.
  auto iqro = padaro_test::mulai(*root(), IqroMinigame::belajar(tree(), "Ustad Saipul"));
  step();
  ASSERT_TRUE(iqro->has_value());
  EXPECT_FALSE(**iqro);
  EXPECT_EQ(IqroMinigame::instance.get(), m);
  // The first lesson is played out and closed to make room, so that the refusal can be checked the
  // other way round.
  kuis(*m, 2);
  selesai();

  m = buka(false);
  auto hira = padaro_test::mulai(*root(), HiraganaMinigame::belajar_hiragana(tree()));
  step();
  ASSERT_TRUE(hira->has_value());
  EXPECT_FALSE(**hira);
  EXPECT_EQ(IqroMinigame::instance.get(), m);
}

}  // namespace
