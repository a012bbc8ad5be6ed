#include <gtest/gtest.h>

#include <limits>

#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::PadaroState;

namespace {

class PadaroStateTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

TEST_F(PadaroStateTest, RupiahText) {
  struct Case {
    int64_t n;
    const char* text;
  };
  for (Case c : {Case{12500, "Rp 12.500"}, Case{2500000, "Rp 2.500.000"}, Case{-1500, "-Rp 1.500"},
                 Case{0, "Rp 0"}, Case{999, "Rp 999"}, Case{100000, "Rp 100.000"},
                 Case{std::numeric_limits<int64_t>::min(), "-Rp 9.223.372.036.854.775.808"}}) {
    EXPECT_EQ(PadaroState::rupiah(c.n), c.text) << c.n;
  }
}

TEST_F(PadaroStateTest, SavedDrawerIsRepairedIntoTheNineDenominations) {
  using Kas = PadaroState::Kas;
  auto drawer = [](std::initializer_list<std::pair<int64_t, int64_t>> notes) {
    Kas k;
    for (int64_t p : PadaroState::PECAHAN) k[p] = 0;
    for (auto [p, n] : notes) k[p] = n;
    return k;
  };
  struct Case {
    const char* name;
    eng::Variant saved;
    Kas expected;
  };
  const Case cases[] = {
      {"int keys as written", eng::Dictionary{{1000, 3}, {50000, 1}}, drawer({{1000, 3}, {50000, 1}})},
      {"text and float keys and counts", eng::Dictionary{{"5000", "2"}, {2000.4, 1.6}, {"x", 4}},
       drawer({{5000, 2}, {2000, 2}})},
      {"odd notes become small change", eng::Dictionary{{25000, 2}},
       drawer({{5000, 5}, {2000, 6}, {1000, 6}, {500, 7}, {100, 35}})},
      {"bad counts and keys dropped",
       eng::Dictionary{{100, -3}, {500, 0}, {0, 9}, {-1000, 2}, {true, 1}, {1000, eng::Array{}},
                       {10000, 1e300}},
       drawer({})},
      {"same denomination adds up", eng::Dictionary{{100, 2}, {"100", 3}, {100.2, 1}},
       drawer({{100, 6}})},
      {"not a dictionary", eng::Variant("kas"), drawer({})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadaroState::kas_rapi(c.saved), c.expected) << c.name;
  }
  // A tampered drawer saturates instead of overflowing.
  const int64_t big = std::numeric_limits<int64_t>::max() / 2;
  Kas huge = PadaroState::kas_rapi(eng::Dictionary{{100000, big}, {50000, big}, {7, big}});
  EXPECT_EQ(PadaroState::total(huge), std::numeric_limits<int64_t>::max());
}

TEST_F(PadaroStateTest, LoadingRepairsAndTypeChecks) {
  PadaroState::from_dict({});
  eng::Dictionary fresh = PadaroState::to_dict();
  PadaroState::reset();
  EXPECT_EQ(PadaroState::to_dict(), fresh);  // an empty dictionary loads a new game

  PadaroState::from_dict(eng::Dictionary{
      {"peralatan", eng::Dictionary{{"nampan", 5}, {"wajan", 0}, {7, 1}}},
      {"minyak", 0},
      {"saldo_bank", "banyak"},
      {"kas", eng::Dictionary{{2000, 1}}},
      {"kas_siap", false},
      {"stok", eng::Dictionary{{"nasi", 4}, {"mnm_teh", 2}, {"mnm_es", 3}, {"telur", "x"}}},
      {"etalase", eng::Array{"nasi", 5, "telur"}},
      {"mutasi", eng::Array{eng::Dictionary{{"teks", "Gaji"}, {"jumlah", 5000}}, 3}},
      {"rak_hari", 1.5},
  });
  EXPECT_EQ(PadaroState::peralatan, (std::map<std::string, int64_t>{{"nampan", 5}, {"wajan", 1}}));
  EXPECT_EQ(PadaroState::minyak, PadaroState::MINYAK_PULIH);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL);
  EXPECT_EQ(PadaroState::total_kas(), 2000);
  EXPECT_TRUE(PadaroState::_kas_siap);  // a drawer with money is never refilled
  // No "ml" marker: old glasses become millilitres and cubes; dishes stay.
  EXPECT_EQ(PadaroState::stok, (std::map<std::string, int64_t>{
                                   {"nasi", 4}, {"mnm_teh", 180}, {"mnm_es", 12}}));
  EXPECT_EQ(PadaroState::etalase, (std::vector<std::string>{"nasi", "", "telur"}));
  ASSERT_EQ(PadaroState::mutasi.size(), 1u);
  EXPECT_EQ(PadaroState::mutasi[0].jumlah, 5000);
  EXPECT_EQ(PadaroState::rak_hari, 1);

  // What is saved loads back unchanged, and the marker stops a second conversion.
  eng::Dictionary saved = PadaroState::to_dict();
  PadaroState::from_dict(saved);
  EXPECT_EQ(PadaroState::to_dict(), saved);
}

TEST_F(PadaroStateTest, TheDrawerGetsItsOpeningFloatOncePerGame) {
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 50000);
  EXPECT_EQ(PadaroState::kas.size(), PadaroState::PECAHAN.size());
  EXPECT_EQ(PadaroState::kas[100], 10);

  // Run dry: never refilled in the same game, and not after a save and load either.
  PadaroState::kas = {};
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 0);
  PadaroState::from_dict(PadaroState::to_dict());
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 0);

  // A drawer that already holds money is marked set up and kept as it is.
  PadaroState::reset();
  PadaroState::kas = {{20000, 1}};
  PadaroState::siapkan_kas();
  EXPECT_EQ(PadaroState::total_kas(), 20000);
}

}  // namespace
