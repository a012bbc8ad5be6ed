// The quiz's question bank over many seeds: four distinct choices with "benar" on the right one,
// no repeats within one list of used texts, the arithmetic's candidates, Dani's title, the
// favourite-dish question and the attempt cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "activities/kuis_bank.hpp"
#include "core/game_flags.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "quests/dani_polisi.hpp"
#include "stall/nasi_bungkus.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"

using namespace padaro;

namespace {

// Needs no setup of its own: the bank is called through static functions, and each test brings its
// own generator and list of used texts.
class KuisBankTest : public padaro_test::TestGame {};

// Keeps the choices in their stored order, because "benar" is an index into that order.
std::vector<std::string> pilihan(const eng::Dictionary& s) {
  std::vector<std::string> p;
  for (const eng::Variant& v : s.get_array("pilihan")) p.push_back(v.as_string());
  return p;
}

TEST_F(KuisBankTest, EveryQuestionHasFourDistinctChoicesAndNothingRepeats) {
  std::set<std::string> kategori;
  for (uint64_t benih = 1; benih <= 40; ++benih) {
    // A fresh generator for each seed makes every pass independent of the ones before it.
    eng::RandomNumberGenerator rng(benih);
    eng::Array dipakai;
    // buat() also appends the texts it hands out to dipakai, in the same order as the questions,
    // which the loop below compares entry by entry.
    const eng::Array soal = KuisBank::buat(rng, 20, dipakai);
    ASSERT_EQ(soal.size(), 20u);
    ASSERT_EQ(dipakai.size(), 20u);
    std::set<std::string> teks;
    for (size_t i = 0; i < soal.size(); ++i) {
      const eng::Dictionary* s = soal[i].dictionary_ptr();
      ASSERT_NE(s, nullptr);
      const std::vector<std::string> p = pilihan(*s);
      ASSERT_EQ(p.size(), 4u);
      EXPECT_EQ(std::set<std::string>(p.begin(), p.end()).size(), 4u) << s->get_string("tanya");
      const int64_t b = s->get_int("benar", -1);
      ASSERT_GE(b, 0);
      ASSERT_LT(b, 4);
      EXPECT_EQ(dipakai[i].as_string(), s->get_string("tanya"));
      // insert() reports false for a text already in the set. The set lives for one seed only, so
      // the same question may come up again under another seed.
      EXPECT_TRUE(teks.insert(s->get_string("tanya")).second);
      kategori.insert(s->get_string("kategori"));
    }
    // A second call with the same list adds only new texts.
    const eng::Array lagi = KuisBank::buat(rng, 10, dipakai);
    for (const eng::Variant& v : lagi) EXPECT_TRUE(teks.insert(v.dictionary_ptr()->get_string("tanya")).second);
  }
  // Equality works both ways: a category that never came up in 40 seeds fails, and so does an
  // unknown one.
  EXPECT_EQ(kategori, (std::set<std::string>{"umum", "hitung", "kampung"}));
}

TEST_F(KuisBankTest, TheRightAnswerOfAGeneralQuestionIsItsRowsFirst) {
  for (uint64_t benih = 1; benih <= 60; ++benih) {
    eng::RandomNumberGenerator rng(benih);
    const eng::Dictionary s = *KuisBank::soal_umum(rng);
    // The question does not say which row it came from, so the row is looked up by its text.
    const auto row = std::find_if(KuisBank::STATIS().begin(), KuisBank::STATIS().end(),
                                  [&](const KuisBank::Statis& r) { return s.get_string("tanya") == r.tanya; });
    ASSERT_NE(row, KuisBank::STATIS().end());
    // In the table the right answer stands first; in the question it may stand anywhere, and
    // "benar" has to point to it.
    EXPECT_EQ(pilihan(s)[size_t(s.get_int("benar"))], row->jawab[0]);
  }
}

TEST_F(KuisBankTest, ArithmeticWrongAnswersAreNearTheRightOneAndMayBeNegative) {
  bool negatif = false;
  for (uint64_t benih = 1; benih <= 400; ++benih) {
    eng::RandomNumberGenerator rng(benih);
    const eng::Dictionary s = *KuisBank::soal_hitung(rng);
    const std::vector<std::string> p = pilihan(s);
    const int benar = std::stoi(p[size_t(s.get_int("benar"))]);
    for (size_t i = 0; i < 4; ++i) {
      if (int64_t(i) == s.get_int("benar")) continue;
      const int d = std::stoi(p[i]) - benar;
      EXPECT_NE(d, 0);
      // With 9 as the right answer, the wrong ones may be -1, 4, 7, 8, 10, 11, 14 or 19.
      EXPECT_TRUE(std::set<int>({-10, -2, -1, 1, 2, 10, 5, -5}).count(d)) << s.get_string("tanya");
      negatif |= std::stoi(p[i]) < 0;
    }
  }
  EXPECT_TRUE(negatif);  // 3 x 3 = 9 may offer -1
}

TEST_F(KuisBankTest, DanisRoleReadsAsPoliceOnceHeJoins) {
  // Tries seeds until a question has Dani's name as its right answer and returns its text. If none
  // turns up the text is empty, and the checks that expect "hansip" or "polisi" then fail.
  auto soal_dani = [] {
    for (uint64_t benih = 1; benih < 500; ++benih) {
      eng::RandomNumberGenerator rng(benih);
      const eng::Dictionary s = *KuisBank::soal_kampung(rng, 0);
      if (pilihan(s)[size_t(s.get_int("benar"))] == NpcData::get_npc("dani").get_string("nama", "dani"))
        return s.get_string("tanya");
    }
    return std::string();
  };
  EXPECT_NE(soal_dani().find("hansip"), std::string::npos);
  // The same seeds are searched again after this, so the new wording must come from the flag and
  // not from another draw.
  GameFlags::set_flag(DaniPolisi::FLAG);
  const std::string polisi = soal_dani();
  EXPECT_EQ(polisi.find("hansip"), std::string::npos);
  EXPECT_NE(polisi.find("polisi"), std::string::npos);
}

TEST_F(KuisBankTest, AFavouriteDishQuestionNeverOffersALikedDish) {
  for (uint64_t benih = 1; benih <= 200; ++benih) {
    eng::RandomNumberGenerator rng(benih);
    const std::optional<eng::Dictionary> s = KuisBank::soal_kampung(rng, 2);
    ASSERT_TRUE(s.has_value());
    std::string id;
    for (const auto& [k, v] : NpcData::DATA()) {
      const std::string nama = v.dictionary_ptr()->get_string("nama", k.as_string());
      // Rebuilds the question for each villager with the same translated pattern; the one whose
      // text matches is the villager being asked about.
      if (s->get_string("tanya") == eng::formatv(eng::TranslationServer::tr("Mana lauk kesukaan %s?"), nama))
        id = k.as_string();
    }
    ASSERT_FALSE(id.empty()) << s->get_string("tanya");
    std::set<std::string> suka;
    // Liked dishes are listed by id while the choices show names, so the ids are turned into names
    // before comparing.
    for (const std::string& m : NpcData::daftar_suka(id)) suka.insert(NasiBungkus::nama_isian(m));
    const std::vector<std::string> p = pilihan(*s);
    // Checks both directions: the right choice is a liked dish, and none of the three wrong ones
    // is, since that would give the question two right answers.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(suka.count(p[i]) > 0, int64_t(i) == s->get_int("benar")) << p[i];
  }
}

TEST_F(KuisBankTest, TheAttemptCapReturnsFewerOnceTheBankRunsDry) {
  eng::RandomNumberGenerator rng(3);
  eng::Array dipakai;
  // Asks for more than the bank can supply, so the call can only return by giving up.
  const eng::Array semua = KuisBank::buat(rng, 2000, dipakai);
  EXPECT_LT(semua.size(), 2000u);
  EXPECT_GT(semua.size(), 255u);
  const size_t n = dipakai.size();
  // Only an upper bound, since a question missed by the random draws above may still turn up here.
  EXPECT_LE(KuisBank::buat(rng, 4, dipakai).size(), 4u);
  EXPECT_GE(dipakai.size(), n);
  EXPECT_TRUE(KuisBank::buat(rng, 0, dipakai).empty());
}

}  // namespace
