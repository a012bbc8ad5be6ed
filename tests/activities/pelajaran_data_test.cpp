// The two letter courses' content and progress: the level read from a missing or damaged flag,
// the captions, the end of a course, the quiz's pool of lessons and its choices, and cards that
// are all there and tell apart within a lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utf8.h>

#include "activities/hiragana_data.hpp"
#include "activities/iqro_data.hpp"
#include "core/game_flags.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Adds nothing to TestGame: the tests write a course's progress straight into GameFlags under its
// KUNCI, then read it back through the same calls the game uses. The stored level is a count of
// lessons passed, so it is also the zero-based index of the current lesson, and a level equal to
// the number of lessons means the course is finished.
class PelajaranDataTest : public padaro_test::TestGame {};

// Collects one side of a lesson's cards, the script when skrip is true and the reading otherwise.
// Being a set it drops repeats, so a size below the number of cards reveals two cards that share
// that side.
std::set<std::string> sisi(const Pelajaran& p, bool skrip) {
  std::set<std::string> s;
  for (const auto& [tulisan, baca] : p.item) s.insert(skrip ? tulisan : baca);
  return s;
}

TEST_F(PelajaranDataTest, WithoutAFlagBothCoursesStartAtTheirFirstLesson) {
  EXPECT_EQ(HiraganaData::tingkat(), 0);
  EXPECT_EQ(IqroData::tingkat(), 0);
  EXPECT_EQ(HiraganaData::nama_tingkat(), "Hiragana 1/15 · Vokal (A I U E O)");
  EXPECT_EQ(IqroData::nama_tingkat(), "Iqro 1 · Huruf berfathah (1)");
  EXPECT_FALSE(HiraganaData::tamat());
  EXPECT_FALSE(IqroData::tamat());
  // A caption asked by level ignores the stored one.
  GameFlags::set_flag(IqroData::KUNCI, int64_t(9));
  // Levels count from zero while captions count from one, so level 1 names the second lesson. The
  // stored 9 shows only in the call without an argument.
  EXPECT_EQ(IqroData::nama_tingkat(1), "Iqro 1 · Huruf berfathah (2)");
  EXPECT_EQ(HiraganaData::nama_tingkat(3), "Hiragana 4/15 · Baris T (TA CHI TSU TE TO)");
  EXPECT_EQ(IqroData::nama_tingkat(), "Iqro 4 · Huruf mati (sukun)");
}

// Numbers are clamped to the course, so 40 becomes 15 or 12, which reads as finished, and -3
// becomes 0. A fraction is cut, 7.9 to 7, while a string or a bool counts as no progress, even the
// string "7".
TEST_F(PelajaranDataTest, ADamagedFlagIsHeldToTheCourse) {
  struct Kasus {
    eng::Variant nilai;
    int hiragana, iqro;
  } kasus[] = {{int64_t(40), 15, 12}, {int64_t(-3), 0, 0}, {std::string("7"), 0, 0}, {7.9, 7, 7}, {true, 0, 0}};
  for (const Kasus& k : kasus) {
    GameFlags::set_flag(HiraganaData::KUNCI, k.nilai);
    GameFlags::set_flag(IqroData::KUNCI, k.nilai);
    EXPECT_EQ(HiraganaData::tingkat(), k.hiragana);
    EXPECT_EQ(IqroData::tingkat(), k.iqro);
  }
}

TEST_F(PelajaranDataTest, TheLastLessonStaysCurrentOnceTheCourseIsFinished) {
  // Level 14 is the last of 15 lessons, so one step up finishes the course. The current lesson
  // must then still be the last one, since index 15 lies past the end of the list.
  GameFlags::set_flag(HiraganaData::KUNCI, int64_t(14));
  HiraganaData::naik();
  EXPECT_TRUE(HiraganaData::tamat());
  EXPECT_EQ(HiraganaData::nama_tingkat(), "Tamat Hiragana");
  EXPECT_EQ(HiraganaData::pelajaran_sekarang().judul, "Kombinasi kecil (KYA SHA CHA ...)");
  HiraganaData::naik();
  EXPECT_EQ(GameFlags::flags.get_int(HiraganaData::KUNCI), 15);

  // Twenty steps from level 0 overrun the twelve lessons, and the level has to stop at 12.
  for (int i = 0; i < 20; ++i) IqroData::naik();
  EXPECT_EQ(GameFlags::flags.get_int(IqroData::KUNCI), 12);
  EXPECT_TRUE(IqroData::tamat());
  EXPECT_EQ(IqroData::nama_tingkat(), "Tamat Iqro 6");
  EXPECT_EQ(IqroData::pelajaran_sekarang().judul, "Bacaan kalimat (tamat)");
}

TEST_F(PelajaranDataTest, EveryCardIsThereAndEachLessonsReadingsDiffer) {
  struct Kursus {
    const std::vector<Pelajaran>& daftar;
    size_t lessons, cards;
  } kursus[] = {{HiraganaData::PELAJARAN(), 15, 73}, {IqroData::PELAJARAN(), 12, 60}};
  for (const Kursus& k : kursus) {
    ASSERT_EQ(k.daftar.size(), k.lessons);
    size_t kartu = 0;
    for (const Pelajaran& p : k.daftar) {
      kartu += p.item.size();
      EXPECT_FALSE(p.judul.empty());
      for (const auto& [tulisan, baca] : p.item) {
        EXPECT_FALSE(tulisan.empty()) << p.judul;
        EXPECT_FALSE(baca.empty()) << p.judul;
        EXPECT_TRUE(utf8::is_valid(tulisan.begin(), tulisan.end())) << p.judul;
      }
      // Quiz choices are plain strings compared with the right answer, so two equal readings or
      // scripts in a lesson would leave a question with two right choices.
      EXPECT_EQ(sisi(p, false).size(), p.item.size()) << p.judul;
      EXPECT_EQ(sisi(p, true).size(), p.item.size()) << p.judul;
    }
    EXPECT_EQ(kartu, k.cards);
  }
}

TEST_F(PelajaranDataTest, CardsFollowTheirRulesOfWriting) {
  const auto& h = HiraganaData::PELAJARAN();
  EXPECT_EQ(h[9].item[1], (KartuPelajaran{"を", "wo"}));
  EXPECT_EQ(h[9].item[2], (KartuPelajaran{"ん", "n"}));
  EXPECT_EQ(h[14].item[6], (KartuPelajaran{"ちゃ", "cha"}));

  const auto& a = IqroData::PELAJARAN();
  // Teh with kasra reads ti: the letter, then the one combining mark.
  EXPECT_EQ(a[6].item[1], (KartuPelajaran{"\u062A\u0650", "ti"}));
  EXPECT_EQ(a[0].item[0], (KartuPelajaran{"\u0627", "a"}));
  EXPECT_EQ(a[3].item[3].second, "'a");  // ain
  EXPECT_EQ(a[8].item[5], (KartuPelajaran{"\u062A\u064C", "tun"}));
  EXPECT_EQ(a[9].item[4], (KartuPelajaran{"\u0645\u0650\u0646\u0652", "min"}));
  // The marks are compared in stored order, shadda and then fatha. Unicode normalization would
  // swap them, and the card would no longer match.
  EXPECT_EQ(a[10].item[4], (KartuPelajaran{"\u0644\u0651\u064E", "lla"}));
  EXPECT_EQ(a[11].item[2], (KartuPelajaran{"الرَّحْمَٰنِ", "ar-rahmani"}));
  // One volume number per lesson, twelve in all. The loop runs over the course's own length, so a
  // longer course needs more entries here or it reads past the table.
  const int jilid[] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].jilid, jilid[i]) << i;
}

TEST_F(PelajaranDataTest, TheFirstLessonsQuizDrawsOnlyFromItsOwnCards) {
  const std::set<std::string> skrip = sisi(IqroData::PELAJARAN()[0], true);
  const std::set<std::string> baca = sisi(IqroData::PELAJARAN()[0], false);
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    eng::RandomNumberGenerator rng(seed);
    const std::vector<SoalKuis> kuis = IqroData::buat_kuis(5, &rng);
    ASSERT_EQ(kuis.size(), 5u);
    for (size_t i = 0; i < kuis.size(); ++i) {
      const SoalKuis& s = kuis[i];
      // Question kinds alternate: even indexes show a reading and ask for the script, odd ones
      // show the script and ask for the reading.
      EXPECT_EQ(s.arab, i % 2 == 0);
      const std::set<std::string>& jawaban = s.arab ? skrip : baca;
      EXPECT_EQ(s.pilihan.size(), 4u);
      // This lesson has just four cards and nothing comes before it to borrow from, so the four
      // choices must be the whole answer side.
      EXPECT_EQ(std::set<std::string>(s.pilihan.begin(), s.pilihan.end()), jawaban);
      EXPECT_TRUE((s.arab ? baca : skrip).count(s.tanya));
    }
  }
}

TEST_F(PelajaranDataTest, TheFourthQuestionDrawsFromTheLessonAndTheTwoBefore) {
  // With only three cards, this lesson can't fill four choices alone, so every question needs at
  // least one wrong choice from an earlier lesson.
  GameFlags::set_flag(HiraganaData::KUNCI, int64_t(7));  // lesson 8, three cards
  const auto& h = HiraganaData::PELAJARAN();
  std::set<std::string> pool, kini = sisi(h[7], false);
  for (int i = 5; i <= 7; ++i) {
    for (const auto& [tulisan, baca] : h[size_t(i)].item) pool.insert(tulisan), pool.insert(baca);
  }
  // Two sides of 13 cards, all different: three from the current lesson and ten from the two
  // before it.
  ASSERT_EQ(pool.size(), 26u);
  std::set<std::string> keempat;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    eng::RandomNumberGenerator rng(seed);
    const std::vector<SoalKuis> kuis = HiraganaData::buat_kuis(5, &rng);
    for (size_t i = 0; i < kuis.size(); ++i) {
      const SoalKuis& s = kuis[i];
      EXPECT_EQ(s.pilihan.size(), 4u);
      EXPECT_EQ(std::count(s.pilihan.begin(), s.pilihan.end(), s.benar), 1);
      EXPECT_EQ(std::set<std::string>(s.pilihan.begin(), s.pilihan.end()).size(), 4u);
      for (const std::string& p : s.pilihan) EXPECT_TRUE(pool.count(p)) << p;
      // Reduces both kinds of question to the reading of the card asked about: it is the prompt
      // when the script is wanted, otherwise the right answer. One set of readings can then judge
      // them all.
      const std::string baca = s.arab ? s.tanya : s.benar;
      if (i == 3) {
        keempat.insert(baca);
      } else {
        EXPECT_TRUE(kini.count(baca)) << i << " " << baca;
      }
    }
  }
  // Over many quizzes the fourth question reaches beyond the current lesson.
  EXPECT_GT(keempat.size(), 3u);
}

}  // namespace
