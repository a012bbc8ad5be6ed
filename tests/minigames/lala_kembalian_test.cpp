// Quick change: the notes customers pay with, exact change however it is made up, wrong change
// of every kind, the free clear, one hand-over per customer, and the stars when the queue ends
// or the clock runs out.
#include <gtest/gtest.h>

#include <numeric>

#include "minigames/lala_kembalian.hpp"
#include "stall/padaro_state.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class LalaKembalianTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<LalaKembalian*>(buka("kembalian_cepat"));
    ASSERT_NE(g, nullptr);
  }
  // Counts the change due with the fewest pieces, tapping the buttons.
  void kembalian_pas() {
    int64_t sisa = g->kembalian();
    for (int i = static_cast<int>(LalaKembalian::PECAHAN.size()) - 1; i >= 0; --i) {
      while (sisa >= LalaKembalian::PECAHAN[size_t(i)]) {
        ketuk(LalaKembalian::tombol(i).center());
        sisa -= LalaKembalian::PECAHAN[size_t(i)];
      }
    }
  }
  void beri() { ketuk(LalaKembalian::BERI.center()); }

  LalaKembalian* g = nullptr;
};

TEST_F(LalaKembalianTest, CustomersPayWithABiggerNoteNeverTheSameOne) {
  for (int n = 0; n < 200; ++n) {
    const int64_t belanja = g->belanja(), bayar = g->bayar();
    EXPECT_EQ(belanja % 500, 0);
    EXPECT_GE(belanja, 3500);
    EXPECT_LE(belanja, 47000);
    EXPECT_GT(bayar, belanja);
    // The smallest note above the purchase, or the next one up.
    const auto& b = LalaKembalian::BAYAR;
    const auto i = std::upper_bound(b.begin(), b.end(), belanja) - b.begin();
    EXPECT_TRUE(bayar == b[size_t(i)] || (size_t(i) + 1 < b.size() && bayar == b[size_t(i) + 1])) << belanja;
    g->ulang();
    g->beri();
    if (g->selesai_main) break;
  }
}

TEST_F(LalaKembalianTest, ExactChangeCountsHoweverItIsMadeUp) {
  const int64_t due = g->kembalian();
  for (int64_t i = 0; i < due / 500; ++i) g->tambah(500);
  EXPECT_EQ(g->terkumpul(), due);
  EXPECT_GT(g->isi().size(), 0u);
  beri();
  EXPECT_EQ(g->pas(), 1);
  EXPECT_EQ(g->ke(), 2);
  EXPECT_EQ(g->pesan().teks, "Pas! Terima kasih!");
  EXPECT_GT(g->mood(), 0.9);  // just cheered, easing back
}

TEST_F(LalaKembalianTest, TooMuchTooLittleAndNothingAreWrongAndEachCustomerGetsOneTry) {
  struct Case {
    const char* nama;
    int64_t selisih;  // from the change due; INT64_MIN for an empty counter
  };
  int meleset = 0;
  for (Case c : {Case{"too much", 500}, Case{"too little", -500}, Case{"nothing", INT64_MIN}}) {
    SCOPED_TRACE(c.nama);
    const int ke = g->ke();
    if (c.selisih != INT64_MIN) {
      for (int64_t i = 0; i < (g->kembalian() + c.selisih) / 500; ++i) g->tambah(500);
    }
    beri();
    EXPECT_EQ(g->meleset(), ++meleset);
    EXPECT_EQ(g->ke(), ke + 1);
    EXPECT_TRUE(g->isi().empty());
    EXPECT_EQ(g->pesan().teks, "Kembaliannya kurang pas...");
  }
  EXPECT_EQ(g->pas(), 0);
}

TEST_F(LalaKembalianTest, ClearingIsFreeAndTheSameCustomerStays) {
  const int64_t belanja = g->belanja();
  for (int i = 0; i < 20; ++i) ketuk(LalaKembalian::tombol(1).center());  // more pieces than are drawn
  EXPECT_EQ(g->terkumpul(), 20000);
  ketuk(LalaKembalian::ULANG.center());
  EXPECT_EQ(g->terkumpul(), 0);
  EXPECT_EQ(g->belanja(), belanja);
  EXPECT_EQ(g->ke(), 1);
  EXPECT_EQ(g->meleset(), 0);
}

TEST_F(LalaKembalianTest, StarsCountTheExactCustomers) {
  for (auto [pas, bintang] : {std::pair{5, 3}, {4, 3}, {3, 2}, {2, 1}, {0, 1}}) {
    EXPECT_EQ(LalaKembalian::bintang_dari_pas(pas), bintang) << pas;
  }
  // A full queue, four exact and one wrong.
  for (int i = 0; i < 5; ++i) {
    if (i < 4) kembalian_pas();
    beri();
  }
  step();
  EXPECT_EQ(g->pas(), 4);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 3);
  EXPECT_EQ(PadaroState::total_kas(), 0);  // play money only
}

TEST_F(LalaKembalianTest, RunningOutOfTimeCountsTheCustomersServed) {
  for (int i = 0; i < 3; ++i) {
    kembalian_pas();
    beri();
  }
  kembalian_pas();  // the fourth is still being counted when the clock runs out
  run_seconds(g->waktu + 1);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 2);
  const int ke = g->ke();
  beri();
  EXPECT_EQ(g->ke(), ke);  // taps are ignored once the game is ending
}

}  // namespace
}  // namespace padaro
