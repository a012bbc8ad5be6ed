// Sandal pairs: the deal, a first pick that stays picked, the pattern and colour messages of a
// false pair, both sandals staying after one, the pair count held to what exists, the stars.
#include <gtest/gtest.h>

#include <map>

#include "minigames/ustad_sandal.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

// Opens the sandal game before each test and keeps a plain pointer to it in g, which the fixture
// never deletes. googletest skips a test body after a fatal failure in SetUp, so the bodies can
// use g without a null check of their own.
class UstadSandalTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<UstadSandal*>(buka("pasang_sandal"));
    ASSERT_NE(g, nullptr);
  }
  void ketuk_sandal(int i) { ketuk(UstadSandal::sel(i).center()); }
  // The first sandal on the floor matching pred, other than not_i.
  template <class F>
  int cari(F pred, int bukan = -1) const {
    // Sandals whose ada is false are passed over, so a search after a match sees just what still
    // lies on the floor. -1 means nothing fits.
    for (size_t i = 0; i < g->sandal().size(); ++i) {
      if (int(i) != bukan && g->sandal()[i].ada && pred(g->sandal()[i])) return int(i);
    }
    return -1;
  }
  int pasangan_dari(int i) const {
    const int p = g->sandal()[size_t(i)].pasang;
    // Sandal i has the same pasang as its partner, so without leaving it out the search could
    // return i itself.
    return cari([p](const UstadSandal::Sandal& s) { return s.pasang == p; }, i);
  }

  UstadSandal* g = nullptr;
};

TEST_F(UstadSandalTest, TwelveSandalsInSixPairsOfColourAndPattern) {
  ASSERT_EQ(g->sandal().size(), 12u);
  std::map<std::pair<int, int>, int> jenis;
  for (const UstadSandal::Sandal& s : g->sandal()) {
    // pasang carries both traits: pair 5 has colour 5 / 2 = 2 and pattern 5 % 2 = 1. Pairs 0 to 5
    // thus cover three colours in two patterns.
    EXPECT_EQ(s.warna, s.pasang / 2);
    EXPECT_EQ(s.motif, s.pasang % 2);
    EXPECT_LE(std::abs(s.rot), 0.55f);
    ++jenis[{s.warna, s.motif}];
  }
  EXPECT_EQ(jenis.size(), 6u);
  for (const auto& [k, n] : jenis) EXPECT_EQ(n, 2);
}

TEST_F(UstadSandalTest, TappingTheFirstPickAgainKeepsIt) {
  ketuk_sandal(0);
  ketuk_sandal(0);
  EXPECT_EQ(g->pilih1(), 0);
  EXPECT_EQ(g->salah(), 0);
  ketuk({40, 480});  // bare floor
  EXPECT_EQ(g->pilih1(), 0);
}

TEST_F(UstadSandalTest, AFalsePairNamesWhatDiffersAndLeavesBothOnTheFloor) {
  const int merah_titik = cari([](const auto& s) { return s.pasang == 0; });
  const int merah_garis = cari([](const auto& s) { return s.pasang == 1; });
  // Colour 1 means pair 2 or 3, so the pattern may equal that of pair 0 or differ too; the colour
  // message is expected either way.
  const int biru = cari([](const auto& s) { return s.warna == 1; });
  ketuk_sandal(merah_titik);
  ketuk_sandal(merah_garis);
  EXPECT_EQ(g->pesan().teks, "Beda motifnya, bukan pasangan!");
  EXPECT_FALSE(g->pesan().baik);
  EXPECT_EQ(g->pilih1(), -1);
  EXPECT_TRUE(g->sandal()[size_t(merah_titik)].ada);
  EXPECT_TRUE(g->sandal()[size_t(merah_garis)].ada);
  // The false pair cleared the first pick, so this tap starts a new pair.
  ketuk_sandal(merah_titik);
  ketuk_sandal(biru);
  EXPECT_EQ(g->pesan().teks, "Warnanya beda, bukan pasangan!");
  EXPECT_EQ(g->salah(), 2);
  EXPECT_EQ(g->cocok(), 0);
}

TEST_F(UstadSandalTest, StarsCountFalsePairsAndTheLastPairEnds) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 1}, {20, 1}}) {
    EXPECT_EQ(UstadSandal::bintang_dari_salah(salah), bintang) << salah;
  }
  for (int k = 0; k < 3; ++k) {  // three false pairs
    const int a = cari([](const auto&) { return true; });
    g->pilih(a);
    g->pilih(cari([&](const auto& s) { return s.pasang != g->sandal()[size_t(a)].pasang; }));
  }
  // This ends only if a matched pair drops out of cari; otherwise the same two sandals would be
  // picked again.
  while (g->cocok() < 6) {
    const int a = cari([](const auto&) { return true; });
    const int b = pasangan_dari(a);
    g->pilih(a);
    g->pilih(b);
  }
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 2);
}

// Does not open the game in SetUp, because each case opens it with its own jumlah_pasang.
class UstadSandalPasangTest : public padaro_test::MinigameTest,
                              public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(UstadSandalPasangTest, ThePairCountIsHeldToWhatTheSandalsCanBe) {
  const auto [diminta, dapat] = GetParam();
  auto* s = dynamic_cast<UstadSandal*>(buka("pasang_sandal", {{"jumlah_pasang", diminta}}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->jumlah_pasang, dapat);
  EXPECT_EQ(s->sandal().size(), size_t(2 * dapat));
}

// Each pair is the count asked for and the count expected: 0 and -3 rise to 1, 9 drops to the six
// possible pairs, and 4 stays, giving 8 sandals.
INSTANTIATE_TEST_SUITE_P(Batas, UstadSandalPasangTest,
                         ::testing::Values(std::pair{0, 1}, std::pair{-3, 1}, std::pair{4, 4}, std::pair{9, 6}));

}  // namespace
}  // namespace padaro
