// Info cards answer with the button the player taps, and only with a button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/task.hpp"
#include "support/test_game.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {
namespace {

struct Jawaban {
  std::optional<int> nilai;
  bool selesai = false;
};

eng::Task<> tanya(eng::SceneTree& tree, std::string a, std::string b, int layer_, Jawaban* out) {
  out->nilai = co_await InfoKartu::pilih(tree, "Timpa slot?", "Isi slot [b]2[/b] akan hilang.", a, b, layer_);
  out->selesai = true;
}

eng::Task<> beri_tahu(eng::SceneTree& tree, Jawaban* out) {
  co_await InfoKartu::tampilkan(tree, "Hadiah", "Kamu dapat [b]Rp5.000[/b].");
  out->selesai = true;
}

class InfoKartuTest : public padaro_test::TestGame {
 protected:
  eng::CanvasLayer* layer_kartu() {
    for (const auto& c : root()->children()) {
      if (auto* l = dynamic_cast<eng::CanvasLayer*>(c.get()); l && l->name() == "InfoKartu") return l;
    }
    return nullptr;
  }
};

TEST_F(InfoKartuTest, PilihReturnsWhichButtonWasTapped) {
  struct Kasus {
    const char* tombol;
    int nilai;
  } kasus[] = {{"Batal", 0}, {"Timpa", 1}};
  for (const Kasus& k : kasus) {
    Jawaban j;
    eng::spawn(*root(), tanya(tree(), "Batal", "Timpa", 60, &j));
    run_seconds(0.3);
    ASSERT_NE(layer_kartu(), nullptr);
    EXPECT_EQ(layer_kartu()->layer(), 60);
    EXPECT_FALSE(j.selesai);
    ASSERT_TRUE(tap_control_with_text(k.tombol)) << k.tombol;
    EXPECT_TRUE(j.selesai) << k.tombol;
    EXPECT_EQ(j.nilai, k.nilai) << k.tombol;
    step();
    EXPECT_EQ(layer_kartu(), nullptr) << "the layer is freed once answered";
  }
}

TEST_F(InfoKartuTest, OnlyAButtonEndsACard) {
  Jawaban j;
  eng::spawn(*root(), beri_tahu(tree(), &j));
  run_seconds(0.3);
  EXPECT_EQ(layer_kartu()->layer(), InfoKartu::LAYER);
  auto teks = screen_texts();
  EXPECT_NE(std::find(teks.begin(), teks.end(), "Hadiah"), teks.end());
  EXPECT_NE(std::find(teks.begin(), teks.end(), "Kamu dapat Rp5.000."), teks.end());

  // The dim, the cancel key: nothing.
  ASSERT_TRUE(tap_control_with_text("Hadiah"));  // the title, on the card but not a button
  tap_key(eng::Key::ESCAPE);
  run_seconds(1.0);
  EXPECT_FALSE(j.selesai);

  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  EXPECT_TRUE(j.selesai);
}

TEST_F(InfoKartuTest, PilihWithoutASecondLabelIsAOneButtonCardAnsweringZero) {
  Jawaban j;
  eng::spawn(*root(), tanya(tree(), "Oke", "", InfoKartu::LAYER, &j));
  run_seconds(0.3);
  auto teks = screen_texts();
  EXPECT_EQ(std::count(teks.begin(), teks.end(), std::string("Oke")), 1);
  ASSERT_TRUE(tap_control_with_text("Oke"));
  EXPECT_EQ(j.nilai, 0);
}

eng::Task<> beri_tahu_di(eng::SceneTree& tree, int layer_, Jawaban* out) {
  co_await InfoKartu::tampilkan(tree, "Info", "Isi.", "Mengerti", layer_);
  out->selesai = true;
}

// Cards stacked without awaiting: a tap reaches only the card on top, the higher layer number
// or, at equal numbers, the later card, and the card below stays up until its own turn.
TEST_F(InfoKartuTest, StackedCardsAnswerTopFirst) {
  struct Kasus {
    int pertama, kedua;
    bool kedua_di_atas;
  } kasus[] = {{60, 28, false}, {28, 60, true}, {28, 28, true}};
  for (const Kasus& k : kasus) {
    Jawaban a, b;
    eng::spawn(*root(), beri_tahu_di(tree(), k.pertama, &a));
    eng::spawn(*root(), beri_tahu_di(tree(), k.kedua, &b));
    run_seconds(0.3);
    ASSERT_TRUE(tap_control_with_text("Mengerti"));
    Jawaban& atas = k.kedua_di_atas ? b : a;
    Jawaban& bawah = k.kedua_di_atas ? a : b;
    EXPECT_TRUE(atas.selesai) << k.pertama << "/" << k.kedua;
    EXPECT_FALSE(bawah.selesai) << k.pertama << "/" << k.kedua;
    step();
    ASSERT_TRUE(tap_control_with_text("Mengerti"));
    EXPECT_TRUE(bawah.selesai);
    step();
  }
}

// The open stall pauses the world, and the settings and slot panels run over a paused game
// too; their cards must still fade in, not block the screen while staying invisible.
TEST_F(InfoKartuTest, ACardOverAPausedGameShowsAndAnswers) {
  tree().set_pause(true);
  Jawaban j;
  eng::spawn(*root(), tanya(tree(), "Batal", "Timpa", 60, &j));
  run_seconds(0.3);
  ASSERT_NE(layer_kartu(), nullptr);
  auto* kartu = layer_kartu()->find_child("InfoKartu");
  ASSERT_NE(kartu, nullptr);
  EXPECT_FLOAT_EQ(dynamic_cast<InfoKartu&>(*kartu).modulate().a, 1.0f);
  ASSERT_TRUE(tap_control_with_text("Timpa"));
  EXPECT_EQ(j.nilai, 1);
  step();
  EXPECT_EQ(layer_kartu(), nullptr);
  tree().set_pause(false);
}

// A panel that asked a question is freed before the answer (its map or scene went away): the
// card goes with it instead of staying over the screen with a button that no longer answers.
TEST_F(InfoKartuTest, ACardGoesWhenItsAskerIsFreed) {
  auto* penanya = root()->add_child(std::make_unique<eng::Node>("Penanya"));
  Jawaban j;
  eng::spawn(*penanya, tanya(tree(), "Batal", "Timpa", 60, &j));
  run_seconds(0.3);
  ASSERT_NE(layer_kartu(), nullptr);
  penanya->queue_free();
  step();
  EXPECT_EQ(layer_kartu(), nullptr);
  EXPECT_FALSE(j.selesai);
}

}  // namespace
}  // namespace padaro
