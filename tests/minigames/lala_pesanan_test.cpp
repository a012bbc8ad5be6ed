// Order packing: notes and the restocked shelf, dragging goods into the bag (its margin, flights
// back, the pause after an order), wrong goods and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/lala_pesanan.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// Packs orders by dragging goods from the shelf into the bag, with press, moves and release sent
// separately. Goods are known by index while drags start from slots, so slot_barang translates
// between the two. A right good counts as packed at the drop but shows in the bag only after its
// flight; a wrong one flies back to its slot. The last good of an order starts a pause, after
// which the shelf is full again, so the tests wait between such steps. Some call masukkan directly
// to leave out the drag.
class LalaPesananTest : public padaro_test::MinigameTest {
 protected:
  LalaPesanan* buka_pesanan(eng::Dictionary opsi = {}) {
    g = dynamic_cast<LalaPesanan*>(buka("kemas_pesanan", std::move(opsi)));
    return g;
  }
  void seret(int slot, Vector2 ke) {
    const Vector2 dari = LalaPesanan::slot(slot).center();
    tekan(dari);
    gerak((dari + ke) * 0.5f);
    gerak(ke);
    lepas(ke);
  }
  void seret_barang(int nama) { seret(g->slot_barang(nama), LalaPesanan::TAS.center()); }
  // A good that is not on the current note.
  int bukan_pesanan() const {
    for (int n = 0; n < LalaPesanan::JUMLAH_BARANG; ++n) {
      // Takes the lowest index that is not on the note, so repeated calls for the same note give
      // the same good. A note with all eight goods leaves none, and the result is -1, which is no
      // valid good for slot_barang.
      if (std::find(g->perlu().begin(), g->perlu().end(), n) == g->perlu().end()) return n;
    }
    return -1;
  }
  void kemas_semua() {
    // Works on a copy, so the loop keeps its goods even if the note changes once the order is
    // complete.
    const std::vector<int> perlu = g->perlu();
    for (int n : perlu) seret_barang(n);
  }

  LalaPesanan* g = nullptr;
};

TEST_F(LalaPesananTest, NotesListDistinctGoodsAndTheShelfHoldsAllEight) {
  struct Kasus {
    int diminta;
    size_t jadi;
  } kasus[] = {{3, 3}, {8, 8}, {11, 8}, {0, 1}, {-4, 1}};
  // The requested size is held between 1 and the eight goods there are: 11 becomes 8, while 0 and
  // -4 become 1.
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_pesanan({{"barang_per_pesanan", k.diminta}, {"jumlah_pesanan", 1}}), nullptr);
    EXPECT_EQ(g->perlu().size(), k.jadi) << k.diminta;
    // A set drops duplicates, so an unchanged size means that no good is listed twice.
    EXPECT_EQ(std::set<int>(g->perlu().begin(), g->perlu().end()).size(), k.jadi);
    std::set<int> rak;
    for (const auto& s : g->rak()) {
      rak.insert(s.nama);
      EXPECT_TRUE(s.ada);
    }
    EXPECT_EQ(rak.size(), 8u);
    kemas_semua();  // every note can be packed to its end
    run_seconds(1.2);
    EXPECT_TRUE(g->selesai_main) << k.diminta;
    ASSERT_TRUE(lanjut());
    step();
  }
}

TEST_F(LalaPesananTest, GoodsGoInInAnyOrderAndLandAfterTheirFlight) {
  ASSERT_NE(buka_pesanan(), nullptr);
  const std::vector<int> perlu = g->perlu();
  seret_barang(perlu[2]);
  // di_tas changes at the drop, tampil_tas only when the flight lands, so the two differ for a
  // moment.
  EXPECT_EQ(g->di_tas(), std::vector<int>{perlu[2]});
  EXPECT_FALSE(g->rak()[size_t(g->slot_barang(perlu[2]))].ada);
  EXPECT_TRUE(g->tampil_tas().empty()) << "still flying";
  run_seconds(0.3);
  EXPECT_EQ(g->tampil_tas(), std::vector<int>{perlu[2]});
  seret_barang(perlu[0]);
  EXPECT_EQ(g->salah(), 0);
  EXPECT_FALSE(g->jeda());
  // An emptied slot cannot be grabbed again.
  tekan(LalaPesanan::slot(g->slot_barang(perlu[2])).center());
  EXPECT_EQ(g->seret(), -1);
  lepas(LalaPesanan::slot(g->slot_barang(perlu[2])).center());
  seret_barang(perlu[1]);
  EXPECT_TRUE(g->jeda()) << "the third good completes the order";
  EXPECT_EQ(g->ucapan(), "Satu pesanan beres! Lanjut!");
}

TEST_F(LalaPesananTest, TheBagTakesADropWithin18PxOfItsEdge) {
  ASSERT_NE(buka_pesanan(), nullptr);
  const eng::Rect2 tas = LalaPesanan::TAS;
  const int a = g->perlu()[0], b = g->perlu()[1];
  // The height is the bag's centre, which leaves the horizontal distance to decide: 19 px misses
  // the 18 px margin and 17 px is inside it.
  seret(g->slot_barang(a), {tas.position.x - 19, tas.center().y});
  EXPECT_TRUE(g->di_tas().empty()) << "outside the margin it flies back, uncounted";
  EXPECT_EQ(g->salah(), 0);
  EXPECT_TRUE(g->terbang_balik(g->slot_barang(a)));
  // Uses the second good because the first is still flying back and could not be grabbed.
  seret(g->slot_barang(b), {tas.position.x - 17, tas.center().y});
  EXPECT_EQ(g->di_tas(), std::vector<int>{b});
}

TEST_F(LalaPesananTest, EveryWrongDropCountsAndTheGoodCannotBeGrabbedWhileFlyingBack) {
  ASSERT_NE(buka_pesanan(), nullptr);
  const int salah = bukan_pesanan();
  const int s = g->slot_barang(salah);
  seret_barang(salah);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_TRUE(g->rak()[size_t(s)].ada);
  EXPECT_TRUE(g->di_tas().empty());
  // Still in the air (0.4 s): a press on its slot takes nothing.
  tekan(LalaPesanan::slot(s).center());
  EXPECT_EQ(g->seret(), -1);
  lepas(LalaPesanan::slot(s).center());
  run_seconds(0.4);
  EXPECT_FALSE(g->terbang_balik(s));
  seret_barang(salah);
  EXPECT_EQ(g->salah(), 2) << "the same wrong good counts again";
}

TEST_F(LalaPesananTest, NothingIsGrabbedDuringThePauseAndTheNextShelfIsFull) {
  ASSERT_NE(buka_pesanan(), nullptr);
  kemas_semua();
  ASSERT_TRUE(g->jeda());
  // A good that was not on the finished note still sits in its slot, so the refused grab can come
  // only from the pause and not from an empty slot.
  const int lain = bukan_pesanan();
  tekan(LalaPesanan::slot(g->slot_barang(lain)).center());
  EXPECT_EQ(g->seret(), -1);
  lepas(LalaPesanan::slot(g->slot_barang(lain)).center());
  run_seconds(1.05);
  EXPECT_FALSE(g->jeda());
  EXPECT_EQ(g->pesanan(), 2);
  EXPECT_TRUE(g->di_tas().empty());
  EXPECT_EQ(g->jumlah_terbang(), 0);
  for (const auto& s : g->rak()) EXPECT_TRUE(s.ada);
}

TEST_F(LalaPesananTest, APackedGoodCalledAgainOnlyTellsSo) {
  ASSERT_NE(buka_pesanan(), nullptr);
  const int n = g->perlu()[0];
  seret_barang(n);
  // The slot is empty by now; the call must neither add the good a second time nor count it as
  // wrong.
  g->masukkan(g->slot_barang(n));
  EXPECT_EQ(g->di_tas().size(), 1u);
  EXPECT_EQ(g->salah(), 0);
  // Slots run from 0 to 7, so -1 and 8 are the nearest values outside on either side.
  g->masukkan(-1);
  g->masukkan(8);
  EXPECT_EQ(g->salah(), 0);
}

TEST_F(LalaPesananTest, StarsFollowTheWrongDrops) {
  struct Kasus {
    int salah, bintang;
  } kasus[] = {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_pesanan(), nullptr);
    for (int s = 0; s < k.salah; ++s) {
      g->masukkan(g->slot_barang(bukan_pesanan()));
      // Outlasts the 0.4 s flight back, because the next turn drops the same wrong good again.
      run_seconds(0.45);
    }
    for (int o = 0; o < 3; ++o) {
      EXPECT_FALSE(g->selesai_main);
      kemas_semua();
      // Waits out the pause after each order so that the next one can be packed; after the third
      // order the same wait leads to the game's end.
      run_seconds(1.05);
    }
    EXPECT_EQ(g->salah(), k.salah);
    EXPECT_TRUE(g->terkunci());
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << k.salah;
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    step();
  }
}

}  // namespace
}  // namespace padaro
