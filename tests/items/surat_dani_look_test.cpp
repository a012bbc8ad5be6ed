// Dani's letter over the game scene as the player reads it: a page of text, the last page with
// the photograph, and the photo enlarged. With PADARO_SHOT_DIR set the pictures are also
// written there, to be looked at.
#include <gtest/gtest.h>

#include "engine/texture_rect.hpp"
#include "items/surat_dani_panel.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class SuratDaniLookTest : public padaro_test::GameSceneShot {};

TEST_F(SuratDaniLookTest, APageTheLastPageWithThePhotoAndTheZoom) {
  eng::spawn(*root(), SuratDaniPanel::buka(tree()));
  run_seconds(0.5);
  SuratDaniPanel* s = SuratDaniPanel::instance.get();
  ASSERT_NE(s, nullptr);
  s->ke_halaman(1);
  run_seconds(0.1);
  ASSERT_TRUE(foto("surat_dani_2"));
  s->ke_halaman(3);
  run_seconds(0.1);
  const auto akhir = foto("surat_dani_4");
  ASSERT_TRUE(akhir);
  eng::TextureRect* gambar = nullptr;
  for (eng::TextureRect* t : s->find_descendants<eng::TextureRect>()) {
    if (t->name() == "Foto") gambar = t;
  }
  ASSERT_NE(gambar, nullptr);
  const eng::Vector2 titik = gambar->get_global_rect().center();
  // The committed photograph shows: its sky above the centre is light blue.
  const eng::Color langit = akhir->get_pixel(static_cast<int>(titik.x), static_cast<int>(titik.y - 70));
  EXPECT_GT(langit.b, langit.r) << langit.r << " " << langit.g << " " << langit.b;
  wait_until_tappable(titik);
  pointer_down(titik);
  pointer_up(titik);
  run_seconds(0.1);
  ASSERT_TRUE(s->zoom_tampil());
  ASSERT_TRUE(foto("surat_dani_zoom"));
}

}  // namespace
