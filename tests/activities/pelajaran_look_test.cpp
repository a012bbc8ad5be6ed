// The last Arabic lesson as the player sees it: five fully voweled words on cards, then a quiz
// question asking for the script and one showing it. The words are shaped right to left in
// Amiri, with their marks; with PADARO_SHOT_DIR set the pictures are written there to be
// looked at.
#include <gtest/gtest.h>

#include "activities/iqro_minigame.hpp"
#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "engine/font.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class PelajaranLookTest : public padaro_test::GameSceneShot {
 protected:
  // Dark ink (the script) inside a control's rect on the picture.
  static int tinta(const eng::Image& img, const eng::Control& c) {
    const eng::Rect2 r = c.get_screen_rect();
    int n = 0;
    for (int y = int(r.position.y) + 8; y < int(r.position.y + r.size.y) - 8; ++y) {
      for (int x = int(r.position.x) + 8; x < int(r.position.x + r.size.x) - 8; ++x) {
        if (img.get_pixel(x, y).luminance() < 0.35f) ++n;
      }
    }
    return n;
  }
};

TEST_F(PelajaranLookTest, VoweledWordsOnCardsAndInTheQuiz) {
  eng::Font* amiri = IqroMinigame::font_arab();
  ASSERT_NE(amiri, nullptr);
  EXPECT_EQ(amiri->name(), "Amiri-Regular");
  for (const auto& [kata, baca] : IqroData::PELAJARAN().back().item) {
    const eng::TextLine& baris = amiri->layout_line(kata, 72);
    ASSERT_EQ(baris.runs.size(), 1u) << baca;
    EXPECT_TRUE(baris.runs[0].rtl) << baca;
    EXPECT_EQ(eng::Font::face_name(baris.runs[0].face), "Amiri-Regular") << baca;
  }

  GameFlags::set_flag(IqroData::KUNCI, int64_t(11));
  eng::spawn(*root(), IqroMinigame::belajar(tree(), "Ustad Saipul"));
  step();
  IqroMinigame* m = IqroMinigame::instance.get();
  ASSERT_NE(m, nullptr);
  for (size_t i = 0; i < 5; ++i) m->ketuk_kartu(i);
  step();
  const auto kartu = foto("iqro_kartu_kalimat");
  ASSERT_TRUE(kartu);
  for (const eng::Button* b : m->tombol_kartu()) EXPECT_GT(tinta(*kartu, *b), 150);

  m->mulai_kuis();
  step();
  const auto tanya = foto("iqro_kuis_tulisan");
  ASSERT_TRUE(tanya);
  for (const eng::Button* b : m->tombol_jawab()) EXPECT_GT(tinta(*tanya, *b), 150);
  m->jawab(0);
  run_seconds(IqroMinigame::JEDA_SOAL + 0.05);
  ASSERT_TRUE(foto("iqro_kuis_bacaan"));
}

}  // namespace
