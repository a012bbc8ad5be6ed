// The drinks lesson over the practice coffee: the blocking layer's rectangle arithmetic and its
// holes, the steps moving on by "Lanjut", by a measure let go on its mark and by three cubes, the
// overshoot card and "Buang" back to the coffee with the stock returned, the hidden "X", and
// the overlay going once the minigame has closed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using padaro::BahanMinuman;
using padaro::EsTehMinigame;
using padaro::EsTehTata;
using padaro::PadaroState;
using padaro::TutorMinuman;
using eng::Rect2;

namespace {

TEST(TutorMinumanPenghalang, KurangiCutsARectangleAroundAHole) {
  struct Kasus {
    Rect2 r, h;
    std::vector<Rect2> hasil;
  };
  const Kasus kasus[] = {
      {{0, 0, 100, 100}, {40, 40, 20, 20}, {{0, 0, 100, 40}, {0, 60, 100, 40}, {0, 40, 40, 20}, {60, 40, 40, 20}}},
      {{0, 0, 100, 100}, {200, 0, 10, 10}, {{0, 0, 100, 100}}},
      {{0, 0, 100, 100}, {100, 0, 10, 100}, {{0, 0, 100, 100}}},  // touching only: no overlap
      {{0, 0, 100, 100}, {-10, -10, 200, 200}, {}},
      {{0, 0, 100, 100}, {50, -10, 100, 30}, {{0, 20, 100, 80}, {0, 0, 50, 20}}},
  };
  for (const Kasus& k : kasus) {
    const std::vector<Rect2> got = TutorMinuman::Penghalang::kurangi(k.r, k.h);
    ASSERT_EQ(got.size(), k.hasil.size()) << k.h.position.x;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].position, k.hasil[i].position) << i;
      EXPECT_EQ(got[i].size, k.hasil[i].size) << i;
    }
  }
}

class TutorMinumanTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    padaro_test::TestGame::SetUp();
    BahanMinuman::beri_semua(6);
    tutor = TutorMinuman::pasang(tree());
    hasil = padaro_test::mulai(*root(), EsTehMinigame::layani(tree(), TutorMinuman::IDX_MENU, "Dani", "", true));
    run_seconds(0.4);
    ASSERT_NE(game(), nullptr);
    step();
  }
  EsTehMinigame* game() { return EsTehMinigame::instance.get(); }
  eng::Vector2 tombol(const char* nama) { return game()->tombol(nama)->get_screen_rect().center(); }
  void tap(eng::Vector2 at) {
    pointer_down(at);
    pointer_up(at);
  }
  void lanjut() { tap(tutor->tombol_lanjut()->get_screen_rect().center()); }
  int rak(const char* kunci) { return EsTehTata::rak_dari_kunci(kunci); }
  // Pours an exact amount, nothing held afterwards.
  void tuang(const char* kunci, double jml) {
    game()->gelas().tuang(rak(kunci), jml, 1.0 / 60);
    step();
  }
  void ke_langkah_2() {
    lanjut();
    step();
    lanjut();
    step();
    ASSERT_EQ(tutor->langkah(), 2);
  }

  TutorMinuman* tutor = nullptr;
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
};

TEST_F(TutorMinumanTest, LanjutMovesTheFirstStepsAndTheHolesFollowTheStep) {
  EXPECT_EQ(tutor->langkah(), 0);
  EXPECT_FALSE(game()->tombol("x")->is_visible());
  EXPECT_TRUE(tutor->penghalang().lubang.empty());
  // Nothing below can be touched: the glass button is covered.
  tap(tombol("cangkir"));
  EXPECT_TRUE(game()->teks_info().empty());

  lanjut();
  step();
  EXPECT_EQ(tutor->langkah(), 1);
  ASSERT_EQ(tutor->penghalang().lubang.size(), 1u);  // the order card
  lanjut();
  step();
  EXPECT_EQ(tutor->langkah(), 2);
  EXPECT_FALSE(tutor->tombol_lanjut()->is_visible());
  ASSERT_EQ(tutor->penghalang().lubang.size(), 3u);
  const eng::Vector2 kopi = game()->area()->get_screen_transform().xform(EsTehTata::kotak_panel(rak("kopi")).center());
  EXPECT_FALSE(tutor->penghalang().has_point(kopi));
  EXPECT_TRUE(tutor->penghalang().has_point({10, 700}));
}

TEST_F(TutorMinumanTest, ACoffeeLetGoOnItsMarkMovesOnAndPastItBringsTheOvershootCard) {
  ke_langkah_2();
  tuang("kopi", 0.33);
  EXPECT_EQ(tutor->status()->text(), "PAS!");
  run_seconds(0.5);
  EXPECT_EQ(tutor->langkah(), 2);
  run_seconds(0.3);
  EXPECT_EQ(tutor->langkah(), 3);

  // Water past its mark while still held: only the warning.
  game()->gelas().tekan(rak("air"));
  tuang("air", 0.62);
  EXPECT_EQ(tutor->status()->text(), "Kelebihan!");
  EXPECT_FALSE(tutor->ulang());
  game()->gelas().lepas();
  step();
  EXPECT_TRUE(tutor->ulang());
  EXPECT_EQ(tutor->penghalang().lubang.size(), 3u);  // "Buang", the chips, the glass
}

TEST_F(TutorMinumanTest, AFourthCubeAndBuangStartAgainFromTheCoffeeWithTheStockBack) {
  const int64_t kopi_awal = BahanMinuman::stok("mnm_kopi");
  const int64_t es_awal = BahanMinuman::stok("mnm_es");
  ke_langkah_2();
  tuang("kopi", 0.3);
  run_seconds(0.8);
  tuang("air", 0.6);
  run_seconds(0.8);
  ASSERT_EQ(tutor->langkah(), 4);
  for (int i = 0; i < 4; ++i) game()->gelas().jatuhkan_es();
  step();
  EXPECT_TRUE(tutor->ulang());
  EXPECT_LT(BahanMinuman::stok("mnm_kopi"), kopi_awal);

  tap(tombol("buang"));
  step();
  EXPECT_FALSE(tutor->ulang());
  EXPECT_EQ(tutor->langkah(), 2);
  EXPECT_TRUE(game()->gelas().kosong());
  EXPECT_EQ(BahanMinuman::stok("mnm_kopi"), kopi_awal);
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), es_awal);
}

TEST_F(TutorMinumanTest, TheLastStepsOpenOnlyTheirButtonsAndTheOverlayGoesWithTheMinigame) {
  ke_langkah_2();
  tuang("kopi", 0.3);
  run_seconds(0.8);
  tuang("air", 0.6);
  run_seconds(0.8);
  for (int i = 0; i < 3; ++i) game()->gelas().jatuhkan_es();
  run_seconds(0.8);
  ASSERT_EQ(tutor->langkah(), 5);
  tap(tombol("cangkir"));  // refused: the glass is full
  EXPECT_EQ(game()->gelas().wadah(), "gelas");
  EXPECT_FALSE(game()->teks_info().empty());
  lanjut();
  step();
  ASSERT_EQ(tutor->langkah(), 6);
  EXPECT_FALSE(tutor->tombol_lanjut()->is_visible());
  tap(tombol("buang"));  // covered
  EXPECT_FALSE(game()->gelas().kosong());
  EXPECT_FALSE(game()->tombol("x")->is_visible());

  eng::NodeRef<TutorMinuman> ref = tutor;
  tap(tombol("sajikan"));
  run_seconds(1.0);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE((*hasil)->get_bool("sajian"));
  EXPECT_EQ((*hasil)->get_int("bintang"), 3);
  step(3);
  EXPECT_FALSE(ref);
}

}  // namespace
