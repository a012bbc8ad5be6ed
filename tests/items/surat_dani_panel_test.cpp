// Dani's letter in its reader: paging to the last page and closing there, the text filled for
// Dani, the photo and its zoom view, and a letter whose photo is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "engine/texture_rect.hpp"
#include "items/surat_dani_panel.hpp"
#include "core/player_profile.hpp"
#include "support/task_hasil.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Opens the letter as a coroutine that finishes only when the reader is closed, and watches its
// result while paging, zooming and closing. The wrapper turns that ending into a value, which the
// fixture keeps in hasil, empty for as long as the letter is open. The tests act on the panel's
// static instance, so it must be open before its buttons are searched. The last test swaps in its
// own letter through a temporary data root.
eng::Task<bool> baca(eng::SceneTree& tree) {
  co_await SuratDaniPanel::buka_nanti(tree);
  co_return true;
}

class SuratDaniPanelTest : public padaro_test::TestGame {
 protected:
  SuratDaniPanel* buka() {
    hasil = padaro_test::mulai(*root(), baca(tree()));
    // The coroutine has only been started, and the panel needs a few frames before its instance is
    // used.
    step(3);
    return SuratDaniPanel::instance.get();
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Only visible buttons count, so null also stands for a button that exists but is hidden on the
  // current page.
  eng::Button* tombol(const std::string& teks) {
    for (eng::Button* b : SuratDaniPanel::instance->find_descendants<eng::Button>()) {
      if (b->text() == teks && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
  std::shared_ptr<std::optional<bool>> hasil;
};

TEST_F(SuratDaniPanelTest, PagesToTheEndAndClosesOnlyThereLeavingTheLetter) {
  Inventory::add(SuratDani::ID);
  SuratDaniPanel* s = buka();
  ASSERT_NE(s, nullptr);
  // Pages are numbered from 0 in code but from 1 on screen, so page 0 shows as "1 / 4" and page 3
  // as "4 / 4".
  ASSERT_EQ(s->jumlah_halaman(), 4);
  EXPECT_EQ(s->halaman(), 0);
  EXPECT_TRUE(tampil("1 / 4"));
  ASSERT_NE(tombol("◀ Sebelumnya"), nullptr);
  // On the first page the back button stays visible but disabled, whereas on the last page the
  // forward button is gone.
  EXPECT_TRUE(tombol("◀ Sebelumnya")->is_disabled());
  EXPECT_FALSE(s->foto_tampil());
  EXPECT_FALSE(tampil(SuratDaniPanel::PETUNJUK_FOTO));
  for (int i = 1; i < 4; ++i) ASSERT_TRUE(tap_control_with_text("Lanjut ▶")) << i;
  EXPECT_TRUE(tampil("4 / 4"));
  EXPECT_FALSE(tampil("Lanjut ▶"));
  EXPECT_TRUE(s->foto_tampil());
  EXPECT_TRUE(tampil(SuratDaniPanel::PETUNJUK_FOTO));
  ASSERT_TRUE(tap_control_with_text("◀ Sebelumnya"));
  EXPECT_EQ(s->halaman(), 2);
  ASSERT_TRUE(tap_control_with_text("Lanjut ▶"));
  // Reaching the last page and going back and forth must not end the coroutine. Only closing does.
  EXPECT_FALSE(hasil->has_value());
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step(2);
  EXPECT_TRUE(hasil->has_value());
  EXPECT_FALSE(SuratDaniPanel::is_open());
  EXPECT_EQ(Inventory::count(SuratDani::ID), 1);

  buka();  // read again from the first page
  ASSERT_TRUE(SuratDaniPanel::is_open());
  EXPECT_EQ(SuratDaniPanel::instance->halaman(), 0);
}

TEST_F(SuratDaniPanelTest, TheTextIsFilledForDani) {
  SuratDaniPanel* s = buka();
  ASSERT_NE(s, nullptr);
  const std::string awal = s->teks_halaman(0);
  EXPECT_EQ(awal.find("{panggilan}"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // page opens with the form of address meant for Dani.
  EXPECT_EQ(awal.rfind(PlayerProfile::panggilan_untuk("dani"), 0), 0u) << awal;
}

TEST_F(SuratDaniPanelTest, ThePhotoEnlargesAndAnyPressReturnsToTheSamePage) {
  SuratDaniPanel* s = buka();
  ASSERT_NE(s, nullptr);
  s->ke_halaman(3);
  step();
  ASSERT_TRUE(s->foto_tampil());
  eng::Control* foto = nullptr;
  for (eng::TextureRect* t : s->find_descendants<eng::TextureRect>()) {
    if (t->name() == "Foto") foto = t;
  }
  ASSERT_NE(foto, nullptr);
  const eng::Vector2 titik = foto->get_global_rect().center();
  // The press is sent to a raw screen position, so the photo must be ready to receive it first.
  wait_until_tappable(titik);
  pointer_down(titik);
  pointer_up(titik);
  EXPECT_TRUE(s->zoom_tampil());
  EXPECT_TRUE(tampil(SuratDaniPanel::PETUNJUK_ZOOM));
  // A point near the corner, away from the photo's centre, shows that the enlarged view closes
  // wherever it is pressed.
  pointer_down({20, 20});
  pointer_up({20, 20});
  EXPECT_FALSE(s->zoom_tampil());
  EXPECT_EQ(s->halaman(), 3);
  EXPECT_TRUE(SuratDaniPanel::is_open());
}

TEST_F(SuratDaniPanelTest, WithoutThePhotoTheLastPageShowsNeitherPhotoNorHint) {
  // The replacement letter must be written before the reader opens and loads it. This data root
  // gets the text file but no photograph.
  test_support::TempDataRoot root_data;
  root_data.write(SuratDani::PATH, R"({"halaman": [
    {"teks": "Salam dari Hansip Dani."}, 7, {"teks": "Sampai jumpa, {panggilan}.", "foto": true}]})");
  // With this flag set, the "Hansip Dani" of the text reads "Polisi Dani" on the page.
  GameFlags::set_flag("dani_polisi");
  SuratDaniPanel* s = buka();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->jumlah_halaman(), 2);  // the page that is no record is left out
  EXPECT_EQ(s->teks_halaman(0), "Salam dari Polisi Dani.");
  // The bad entry between them is skipped, so the third record becomes page 1 and is the last,
  // where the letter can be closed.
  s->ke_halaman(1);
  step();
  // The record asks for a photo, but as none can be loaded both the picture and its hint stay
  // hidden.
  EXPECT_FALSE(s->foto_tampil());
  EXPECT_FALSE(tampil(SuratDaniPanel::PETUNJUK_FOTO));
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step(2);
  EXPECT_TRUE(hasil->has_value());
}

}  // namespace
