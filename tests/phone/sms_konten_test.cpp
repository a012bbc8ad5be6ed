/*
 * Pins the built-in SMS texts: the schedule, the small talk, the romantic chats and the reply
 * pairs. The fixture loads the English catalog and switches the locale, so any text passed to its
 * check can be translated on the spot. Each test walks a whole table, compares row order and list
 * sizes with fixed numbers, and counts the texts that carry the player's form of address. Adding,
 * dropping or moving a text therefore means updating the matching list and totals here.
 */
#include "phone/sms_konten.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/translation_server.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

constexpr const char* PANGGILAN = "{panggilan}";
bool ada_panggilan(const std::string& s) { return s.find(PANGGILAN) != std::string::npos; }

class SmsKontenTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The catalog must load before the locale switch means anything; a failed load is fatal, so
    // the test body does not run.
    ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
    eng::TranslationServer::set_locale("en");
  }
  // Every text has an English entry that keeps its placeholder.
  void cek_inggris(const std::string& s) {
    // A translation equal to its source counts as missing, so a text spelled the same in both
    // languages would fail too. The placeholder must be in both texts or in neither.
    const std::string en = eng::TranslationServer::tr(s);
    EXPECT_NE(en, s) << s;
    EXPECT_EQ(ada_panggilan(en), ada_panggilan(s)) << s;
  }
  // Collects the row keys in iteration order, so comparing the result checks the order of the
  // table as well as its content.
  template <class T>
  std::vector<std::string> urutan(const SmsKonten::Tabel<T>& t) {
    std::vector<std::string> out;
    for (const auto& row : t) out.push_back(row.first);
    return out;
  }
};

TEST_F(SmsKontenTest, TheScheduleHasItsEightRowsInOrder) {
  const auto& j = SmsKonten::jadwal();
  ASSERT_EQ(j.size(), 8u);
  const std::vector<std::pair<int, std::string>> harapan = {{2, "Kang Cecep"}, {2, "Bu Lala"}, {3, "Bu Lala"},
                                                            {4, "Bu Lala"},   {5, "Bu Lala"}, {5, "Kang Cecep"},
                                                            {6, "Bu Lala"},   {7, "Bu Lala"}};
  for (size_t i = 0; i < j.size(); ++i) {
    EXPECT_EQ(std::make_pair(j[i].hari, j[i].dari), harapan[i]) << i;
    EXPECT_TRUE(ada_panggilan(j[i].teks)) << i;
    // Only row 0 may carry a gift: the expected value of empty() is false for i = 0 and true for
    // the other seven.
    EXPECT_EQ(j[i].hadiah.empty(), i != 0) << i;
    cek_inggris(j[i].teks);
  }
  EXPECT_EQ(j[0].hadiah, (std::vector<std::pair<std::string, int64_t>>{{"kembung", 5}}));
}

TEST_F(SmsKontenTest, ChatterCountsTiersAndPlaceholders) {
  const auto& a = SmsKonten::acak();
  EXPECT_EQ(urutan(a), (std::vector<std::string>{"bu_lala", "kang_cecep", "bu_yani", "joko", "pak_yanto", "jamal",
                                                  "ustad_saipul", "pak_damar", "mei", "laras", "tirto", "rani", "dani"}));
  size_t n = 0, panggilan = 0;
  for (const auto& [id, tiers] : a) {
    // Comparing whole maps catches an extra or missing tier as well as a wrong size.
    std::map<std::string, size_t> ukuran;
    for (const auto& [tier, isi] : tiers) {
      ukuran[tier] = isi.size();
      for (const std::string& s : isi) {
        ++n;
        panggilan += ada_panggilan(s);
        // size() counts bytes, so a character outside ASCII uses up more than one of the 160.
        EXPECT_LE(s.size(), 160u) << s;
        cek_inggris(s);
      }
    }
    std::map<std::string, size_t> harapan{{"biasa", 3}, {"dekat", 2}};
    if (id == "rani" || id == "dani") harapan["romantis"] = 4;
    EXPECT_EQ(ukuran, harapan) << id;
  }
  // 13 villagers with 3 + 2 texts make 65, and the 4 romantic ones for rani and dani add 8.
  EXPECT_EQ(n, 73u);
  EXPECT_EQ(panggilan, 63u);
}

TEST_F(SmsKontenTest, RomanticChatCountsAndPlaceholders) {
  const auto& r = SmsKonten::romantis();
  EXPECT_EQ(urutan(r), (std::vector<std::string>{"rani", "dani", "tirto", "laras"}));
  const std::map<std::string, std::vector<size_t>> ukuran{
      {"rani", {10, 12, 14}}, {"dani", {10, 12, 14}}, {"tirto", {10, 12, 14}}, {"laras", {8, 10, 12}}};
  const std::map<std::string, size_t> panggilan{{"rani", 8}, {"dani", 8}, {"tirto", 6}, {"laras", 5}};
  size_t total = 0;
  for (const auto& [id, harapan] : ukuran) {
    size_t p = 0;
    const char* tiers[] = {"rendah", "sedang", "tinggi"};
    for (size_t t = 0; t < 3; ++t) {
      const auto* isi = SmsKonten::daftar(r, id, tiers[t]);
      // Must be fatal, since the list is dereferenced right below and again in the scarf check.
      ASSERT_NE(isi, nullptr) << id << tiers[t];
      EXPECT_EQ(isi->size(), harapan[t]) << id << tiers[t];
      total += isi->size();
      for (const std::string& s : *isi) {
        p += ada_panggilan(s);
        EXPECT_LE(s.size(), 210u) << s;
        cek_inggris(s);
      }
    }
    EXPECT_EQ(p, panggilan.at(id)) << id;
  }
  // Three villagers with 10 + 12 + 14 = 36 texts make 108, plus 8 + 10 + 12 = 30 for laras.
  EXPECT_EQ(total, 138u);
  // Laras's scarf: knitted at "sedang", finished for the player at "tinggi".
  auto menyebut_syal = [&](const char* tier) {
    for (const std::string& s : *SmsKonten::daftar(r, "laras", tier)) {
      if (s.find("syal") != std::string::npos || s.find("Syal") != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(menyebut_syal("sedang"));
  EXPECT_TRUE(menyebut_syal("tinggi"));
}

TEST_F(SmsKontenTest, ReplyPairsCountsAndPlaceholders) {
  const auto& b = SmsKonten::balasan();
  EXPECT_EQ(urutan(b), (std::vector<std::string>{"bu_lala", "kang_cecep", "bu_yani", "pak_yanto", "jamal",
                                                  "ustad_saipul", "pak_damar", "joko", "mei", "rani", "dani", "tirto",
                                                  "laras"}));
  size_t n = 0, panggilan = 0;
  for (const auto& [id, kats] : b) {
    // These four have a second, romantic category; the others have the general one alone.
    const bool pujaan = id == "rani" || id == "dani" || id == "tirto" || id == "laras";
    EXPECT_EQ(kats.size(), pujaan ? 2u : 1u) << id;
    const auto* umum = SmsKonten::daftar(b, id, "umum");
    ASSERT_NE(umum, nullptr) << id;
    EXPECT_EQ(umum->size(), 5u) << id;
    if (pujaan) {
      const auto* romantis = SmsKonten::daftar(b, id, "romantis");
      ASSERT_NE(romantis, nullptr) << id;
      EXPECT_EQ(romantis->size(), 6u) << id;
    }
    for (const auto& [k, isi] : kats) {
      for (const auto& p : isi) {
        ++n;
        panggilan += ada_panggilan(p.r);
        // Only the reply may address the player; the option text p.o must be free of the
        // placeholder and stay on one line.
        EXPECT_FALSE(ada_panggilan(p.o)) << p.o;
        EXPECT_EQ(p.o.find('\n'), std::string::npos) << p.o;
        EXPECT_LE(p.r.size(), 135u) << p.r;
        cek_inggris(p.o);
        cek_inggris(p.r);
      }
    }
  }
  // 13 villagers with 5 general pairs make 65, and 4 with 6 romantic pairs add 24.
  EXPECT_EQ(n, 89u);
  EXPECT_EQ(panggilan, 25u);
}

}  // namespace
}  // namespace padaro
