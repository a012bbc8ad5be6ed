// Luring Gatot: the startle distance's edge, a tap in the basket's box dropping corn at its
// centre, corn behind the bush unseen, a heading not diverted by nearer corn, the limit of
// grains on the ground, the sliding step along an obstacle, and the stars by startles.
#include <gtest/gtest.h>

#include "minigames/damar_jagung.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class DamarJagungTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<DamarJagung*>(buka("umpan_jagung"));
    ASSERT_NE(g, nullptr);
  }
  DamarJagung* g = nullptr;
};

TEST_F(DamarJagungTest, ATapCloserThan80StartlesAndAt80DropsCorn) {
  g->set_ayam({150, 420});
  g->ketuk_di({150 + 79, 420});
  EXPECT_EQ(g->kaget(), 1);
  EXPECT_TRUE(g->jagung().empty());
  EXPECT_EQ(g->mode(), DamarJagung::Mode::KABUR);
  EXPECT_EQ(g->pesan().teks, "Kok!! Gatot kaget!");
  g->set_ayam({150, 420});
  g->ketuk_di({150 + 80, 420});
  EXPECT_EQ(g->kaget(), 1);
  ASSERT_EQ(g->jagung().size(), 1u);
}

TEST_F(DamarJagungTest, RefusalsAndTheBasketsBox) {
  g->set_ayam({120, 440});
  g->ketuk_di({278, 250});  // in the bush
  EXPECT_TRUE(g->jagung().empty());
  EXPECT_EQ(g->pesan().teks, "Di situ ada rintangan, pilih tempat lain.");
  g->ketuk_di({720, 300});  // the basket's box: the grain goes to its centre
  ASSERT_EQ(g->jagung().size(), 1u);
  EXPECT_EQ(g->jagung()[0].pos, DamarJagung::KERANJANG);
  for (int i = 0; i < 5; ++i) g->ketuk_di({700, 200 + 40.0f * float(i)});
  EXPECT_EQ(g->jagung().size(), 6u);
  g->ketuk_di({560, 460});
  EXPECT_EQ(g->jagung().size(), 6u);
  EXPECT_EQ(g->pesan().teks, "Jagungnya masih banyak, tunggu Gatot makan.");
}

TEST_F(DamarJagungTest, CornBehindTheBushIsNotSeen) {
  g->set_ayam({200, 250});
  g->ketuk_di({360, 250});  // near, but the bush stands between
  EXPECT_TRUE(DamarJagung::pandangan_terhalang({200, 250}, {360, 250}));
  run_seconds(0.3);
  EXPECT_NE(g->mode(), DamarJagung::Mode::MENUJU);
}

TEST_F(DamarJagungTest, HeadingForCornHeIsNotDivertedByANearerGrain) {
  g->set_ayam({120, 440});
  g->ketuk_di({230, 440});
  step(3);
  ASSERT_EQ(g->mode(), DamarJagung::Mode::MENUJU);
  ASSERT_EQ(g->target(), 0);
  g->ketuk_di({120, 360});  // nearer to him, in view
  step(3);
  EXPECT_EQ(g->target(), 0);
}

TEST_F(DamarJagungTest, StarsCountStartles) {
  for (auto [kaget, bintang] : {std::pair{0, 3}, {1, 3}, {2, 2}, {4, 2}, {5, 1}}) {
    EXPECT_EQ(DamarJagung::bintang_dari_kaget(kaget), bintang) << kaget;
  }
  // Corn right in the basket with him close by brings him in.
  g->set_ayam({690, 400});
  g->ketuk_di(DamarJagung::KERANJANG);
  run_seconds(3.0);
  EXPECT_EQ(g->mode(), DamarJagung::Mode::SELESAI);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 3);
}

}  // namespace
}  // namespace padaro
