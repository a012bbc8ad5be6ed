// Price and teasing reactions: the record's lines and their placeholders, who speaks in their own
// voice, and who teases.
#include "stall/reaksi.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/player_profile.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/resources.hpp"
#include "stall/pelanggan_npc.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

namespace padaro {
namespace {

// Checks the reaction record itself and then the code that picks lines from it. The record is
// parsed directly from its JSON, so counts, placeholders and English entries are verified without
// going through the pickers, and the picked lines are later looked up in the same lists. Points
// and gender are static and outlive a test, so the fixture resets them around the tests. Random
// picks use fixed seeds, which keeps the results repeatable.
size_t hitung_s(const std::string& s) {
  size_t n = 0;
  // Resuming two characters on steps past the match just counted, so "%s%s" gives 2.
  for (size_t i = s.find("%s"); i != std::string::npos; i = s.find("%s", i + 2)) ++n;
  return n;
}

class ReaksiTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    ReaksiHarga::lupakan();
    Relationship::poin.clear();
  }
  void TearDown() override {
    Relationship::poin.clear();
    PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
    TestGame::TearDown();
  }
};

TEST_F(ReaksiTest, EveryLineHoldsItsOnePlaceholderAndHasItsEnglishEntry) {
  auto po = eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po.has_value());
  auto teks = eng::Resources::read_text(ReaksiHarga::PATH);
  ASSERT_TRUE(teks.has_value());
  const nlohmann::json j = nlohmann::json::parse(*teks);
  size_t total = 0;
  auto cek = [&](const nlohmann::json& daftar, size_t n, size_t s, const std::string& dimana) {
    // A failed ASSERT leaves only this lambda, so the remaining lists are still checked.
    ASSERT_TRUE(daftar.is_array()) << dimana;
    EXPECT_EQ(daftar.size(), n) << dimana;
    for (const auto& b : daftar) {
      const std::string l = b.get<std::string>();
      EXPECT_EQ(hitung_s(l), s) << dimana << ": " << l;
      EXPECT_NE(po->find(l), nullptr) << "no English entry: " << l;
      ++total;
    }
  };
  cek(j["batal_umum"], 12, 1, "batal_umum");
  cek(j["mahal_umum"], 12, 1, "mahal_umum");
  ASSERT_EQ(j["khas"].size(), 13u);
  // The record is const, so looking up a key does not create it: each id must already be present
  // under "khas".
  for (const std::string& id : PelangganNpc::semua()) {
    cek(j["khas"][id]["batal"], 3, 1, id);
    cek(j["khas"][id]["mahal"], 3, 1, id);
  }
  const std::map<std::string, size_t> jenis = {{"mahal", 5}, {"kemahalan", 4}, {"kurang", 3}, {"lebih", 3}, {"mode", 3}};
  for (const char* id : {"dani", "tirto", "rani", "laras"}) {
    // The "mode" lines are the only ones without a placeholder.
    for (const auto& [k, n] : jenis) cek(j["goda"][id][k], n, k == "mode" ? 0 : 1, std::string(id) + " " + k);
  }
  // 24 general lines, 13 villagers with 6 each (78), and 4 teasers with 5 + 4 + 3 + 3 + 3 = 18
  // each (72) make 174.
  EXPECT_EQ(total, 174u);
}

TEST_F(ReaksiTest, AGenericCustomerUsesTheGeneralVoiceAndAVillagerItsOwnAboutSixInTen) {
  auto po = eng::Resources::read_text(ReaksiHarga::PATH);
  const nlohmann::json j = nlohmann::json::parse(*po);
  auto di = [](const nlohmann::json& d, const std::string& l) {
    for (const auto& b : d) {
      if (b.get<std::string>() == l) return true;
    }
    return false;
  };
  eng::RandomNumberGenerator rng(11);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(di(j["batal_umum"], ReaksiHarga::batal("", rng)));
    EXPECT_TRUE(di(j["mahal_umum"], ReaksiHarga::mahal("", rng)));
  }
  int khas = 0;
  const int n = 2000;
  // Only joko's own lines count as hits, so general lines make up the rest. Between 1100 and 1300
  // hits in 2000 draws pass.
  for (int i = 0; i < n; ++i) khas += di(j["khas"]["joko"]["mahal"], ReaksiHarga::mahal("joko", rng)) ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(khas) / n, 0.6, 0.05);
}

TEST_F(ReaksiTest, TeasingNeedsACourtableVillagerAndSixtyPoints) {
  EXPECT_FALSE(ReaksiGoda::aktif(""));
  EXPECT_FALSE(ReaksiGoda::aktif("joko"));
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  // The threshold is inclusive: 59 is refused and 60 accepted. With the points unchanged,
  // switching the gender alone turns teasing off again.
  Relationship::poin["dani"] = 59;
  EXPECT_FALSE(ReaksiGoda::aktif("dani"));
  Relationship::poin["dani"] = 60;
  EXPECT_TRUE(ReaksiGoda::aktif("dani"));
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  EXPECT_FALSE(ReaksiGoda::aktif("dani"));
  eng::RandomNumberGenerator rng(2);
  // A line comes back although laras has no points here, so baris does not apply the points rule
  // itself; callers have to ask aktif. An unknown kind gives an empty string.
  EXPECT_FALSE(ReaksiGoda::baris("laras", "mode", rng).empty());
  EXPECT_TRUE(ReaksiGoda::baris("laras", "tidak_ada", rng).empty());
}

}  // namespace
}  // namespace padaro
