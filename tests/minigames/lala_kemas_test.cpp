// Box packing: the cut pieces always tile the box, selecting, rotating, placing, failing,
// lifting out for free, the end on the last piece, the clock and the stars.
#include <gtest/gtest.h>

#include <set>

#include "minigames/lala_kemas.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// Packs the box by taps: pilih picks a piece from the list, sel taps a cell, and pasang_asal uses
// both to put a piece back where the cut took it from. Since the pieces tile the box, replaying
// these origins gives a sure solution in any order, as long as the pieces keep the orientation
// they were cut in. Tests that play several games close each one, by Lewati or lanjut, before
// buka_kemas points g at the next.
class LalaKemasTest : public padaro_test::MinigameTest {
 protected:
  LalaKemas* buka_kemas(eng::Dictionary opsi = {}) {
    g = dynamic_cast<LalaKemas*>(buka("kemas_paket", std::move(opsi)));
    return g;
  }
  void pilih(int i) { ketuk(LalaKemas::entri(i).center()); }
  void sel(int x, int y) { ketuk(LalaKemas::pusat_sel(x, y)); }
  // Sets piece i where its tiling cut it, by taps.
  void pasang_asal(int i) {
    const LalaKemas::Potong& p = g->potong()[size_t(i)];
    pilih(i);
    sel(p.asal_x, p.asal_y);
  }
  // A piece of the given size, or -1.
  int cari(int w, int h) const {
    // Matches one orientation only, so a caller that accepts a two-cell piece either way up has to
    // ask for 2 by 1 and for 1 by 2.
    for (size_t i = 0; i < g->potong().size(); ++i) {
      if (g->potong()[i].w == w && g->potong()[i].h == h) return int(i);
    }
    return -1;
  }

  LalaKemas* g = nullptr;
};

TEST_F(LalaKemasTest, ThePiecesAlwaysTileTheTwentyCells) {
  for (int putaran = 0; putaran < 60; ++putaran) {
    ASSERT_NE(buka_kemas(), nullptr);
    const auto& potong = g->potong();
    EXPECT_GE(potong.size(), 6u);
    EXPECT_LE(potong.size(), 12u);
    std::set<int> barang;
    std::set<int> sel;
    for (const auto& p : potong) {
      barang.insert(p.barang);
      EXPECT_FALSE(p.di_kardus);
      for (int dy = 0; dy < p.h; ++dy) {
        for (int dx = 0; dx < p.w; ++dx) {
          // Cells are numbered row by row, so with five columns cell (2, 1) is 1 * 5 + 2 = 7.
          // insert reports false in second when the number is already in the set, which is how an
          // overlap shows.
          EXPECT_TRUE(sel.insert((p.asal_y + dy) * LalaKemas::KOLOM + p.asal_x + dx).second) << "overlap";
        }
      }
    }
    EXPECT_EQ(sel.size(), 20u);
    EXPECT_EQ(*sel.rbegin(), 19);
    EXPECT_EQ(barang.size(), potong.size()) << "no two pieces share a good";
    ASSERT_TRUE(tap_control_with_text("Lewati"));
    step();
  }
}

TEST_F(LalaKemasTest, APieceFailsOnACoveredCellOrHangingOverAnEdge) {
  ASSERT_NE(buka_kemas(), nullptr);
  // Twenty cells in at most twelve pieces: one covers two cells at least.
  int besar = cari(2, 2);
  if (besar < 0) besar = cari(2, 1) >= 0 ? cari(2, 1) : cari(1, 2);
  ASSERT_GE(besar, 0);
  pilih(besar);
  // The piece has to be two wide to hang over the edge from column 4, the last one. A 1 by 2 piece
  // is turned for that; a 2 by 2 piece fits the purpose as it is.
  if (g->potong()[size_t(besar)].w < 2) g->putar();
  sel(4, 0);
  EXPECT_EQ(g->gagal(), 1) << "past the right edge";
  // Turning the two-wide piece makes it two high, so from row 3, the last one, it would need a row
  // below the box.
  g->putar();
  if (g->potong()[size_t(besar)].h < 2) g->putar();
  sel(0, 3);
  EXPECT_EQ(g->gagal(), 2) << "past the bottom";
  EXPECT_EQ(g->pilih(), besar) << "the piece stays selected";

  const int lain = besar == 0 ? 1 : 0;
  pasang_asal(lain);
  // This is a copy, so the origin stays at hand for the cell lookups below whatever happens to the
  // list.
  const LalaKemas::Potong a = g->potong()[size_t(lain)];
  ASSERT_TRUE(a.di_kardus);
  EXPECT_EQ(g->pilih(), -1);
  pilih(besar);
  // The top left cell of the selected piece lands on a cell the other piece covers. With a piece
  // selected, such a tap is a failed placement; with none selected it would lift the piece there.
  sel(a.asal_x, a.asal_y);
  EXPECT_EQ(g->gagal(), 3) << "a covered cell";
  EXPECT_TRUE(g->potong()[size_t(lain)].di_kardus) << "the piece there is not lifted";
  EXPECT_EQ(g->isi()[size_t(a.asal_y * LalaKemas::KOLOM + a.asal_x)], lain);
}

TEST_F(LalaKemasTest, LiftingIsFreeAndPutarSwapsTheSelectedPiece) {
  ASSERT_NE(buka_kemas(), nullptr);
  sel(0, 0);
  EXPECT_EQ(g->pilih(), -1) << "an empty cell with nothing selected does nothing";
  pasang_asal(0);
  const LalaKemas::Potong p = g->potong()[0];
  sel(p.asal_x, p.asal_y);
  EXPECT_FALSE(g->potong()[0].di_kardus);
  EXPECT_EQ(g->pilih(), 0);
  EXPECT_EQ(g->gagal(), 0);
  for (int s : g->isi()) EXPECT_EQ(s, -1);

  ketuk(LalaKemas::PUTAR.center());
  EXPECT_EQ(g->potong()[0].w, p.h);
  EXPECT_EQ(g->potong()[0].h, p.w);
  ketuk(LalaKemas::PUTAR.center());
  EXPECT_EQ(g->potong()[0].w, p.w);
  // PUTAR with nothing selected changes nothing.
  sel(p.asal_x, p.asal_y);
  // Two turns have given the piece its cut shape back, so it fits at its origin again, and placing
  // it clears the selection that PUTAR acts on.
  ASSERT_EQ(g->pilih(), -1);
  const std::vector<LalaKemas::Potong> semua = g->potong();
  ketuk(LalaKemas::PUTAR.center());
  for (size_t i = 0; i < semua.size(); ++i) EXPECT_EQ(g->potong()[i].w, semua[i].w);
}

TEST_F(LalaKemasTest, TheLastPieceEndsAtOnceWithTimeLeft) {
  ASSERT_NE(buka_kemas(), nullptr);
  const int n = int(g->potong().size());
  for (int i = 0; i < n; ++i) {
    EXPECT_FALSE(g->selesai_main);
    pasang_asal(i);
  }
  EXPECT_EQ(g->gagal(), 0);
  EXPECT_TRUE(g->terkunci());
  EXPECT_GT(g->sisa(), 100.0);
  step();
  EXPECT_EQ(bintang_kartu(), 3);
}

TEST_F(LalaKemasTest, RunningOutOfTimeGivesOneStar) {
  ASSERT_NE(buka_kemas({{"waktu", 4.0}}), nullptr);
  pasang_asal(0);
  run_seconds(5);
  EXPECT_TRUE(g->terkunci());
  EXPECT_DOUBLE_EQ(g->sisa(), 0.0);
  pasang_asal(1);
  EXPECT_FALSE(g->potong()[1].di_kardus) << "locked";
  EXPECT_EQ(bintang_kartu(), 1);
  ASSERT_TRUE(lanjut());
  EXPECT_EQ(hasil, 1);
}

TEST_F(LalaKemasTest, StarsFollowTheFailedPlacements) {
  struct Kasus {
    int gagal, bintang;
  } kasus[] = {{0, 3}, {3, 3}, {4, 2}, {8, 2}, {9, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_kemas(), nullptr);
    pasang_asal(0);
    const LalaKemas::Potong a = g->potong()[0];
    g->ketuk_sel(-1, 0);  // outside the box: nothing
    for (int s = 0; s < k.gagal; ++s) {
      // Picking the piece that is already selected must leave it selected. If it were dropped
      // instead, the next cell tap would lift piece 0 for free and the failure count would fall
      // short.
      pilih(1);
      g->ketuk_sel(a.asal_x, a.asal_y);
    }
    // Piece 0 is still in the box after all the failures, so the remaining pieces complete the
    // tiling and end the game.
    for (int i = 1; i < int(g->potong().size()); ++i) pasang_asal(i);
    EXPECT_EQ(g->gagal(), k.gagal);
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << k.gagal;
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    step();
  }
}

}  // namespace
}  // namespace padaro
