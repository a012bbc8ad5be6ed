// Portrait badges: initials, colours by table position or name hash, sizes and radii, the
// portrait crop clipped to the badge, and the player's head from the gender's sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/player_profile.hpp"
#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/style_box_flat.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/potongan_gambar.hpp"

namespace padaro {
namespace {

class NpcAvatarTest : public padaro_test::TestGame {
 protected:
  // Null also for a badge that holds a portrait, or more than one child, so the tests assert on it
  // before reading the text.
  static eng::Label* label(LencanaBulat& b) {
    return b.child_count() == 1 ? dynamic_cast<eng::Label*>(b.child(0)) : nullptr;
  }
  static eng::Color warna(LencanaBulat& b) { return b.get_theme_stylebox("panel")->bg_color; }
};

TEST_F(NpcAvatarTest, WithoutAPictureTheBadgeShowsInitialsSizedToTheBadge) {
  NpcData::DATA();  // the table is read before the pictures go
  // As long as this object lives the pictures are not found, which makes buat fall back to
  // initials.
  test_support::TempDataRoot tanpa_gambar;
  struct Kasus {
    const char* nama;
    int ukuran;
    const char* teks;
    int huruf;
  } kasus[] = {
      {"Bu Lala", 40, "BL", 15},      {"Ustad Saipul", 40, "US", 15}, {"Ibu Ani Rahma", 40, "IA", 15},
      {"Mei", 40, "M", 15},           {"  Élan  ørsted ", 96, "Éø", 36}, {"Pak Joko", 28, "PJ", 12},
      {"   ", 40, "", 15},
  };
  // The initials come from the first two words, so Ibu Ani Rahma gives IA; extra blanks are
  // skipped and É and ø count as one letter each. A name of blanks still gets its label, with
  // empty text.
  for (const Kasus& k : kasus) {
    std::unique_ptr<LencanaBulat> b = NpcAvatar::buat(k.nama, k.ukuran);
    eng::Label* l = label(*b);
    ASSERT_TRUE(l) << k.nama;
    EXPECT_EQ(l->text(), k.teks) << k.nama;
    // The font is three eighths of the badge: 40 gives 15 and 96 gives 36. For 28 that would be
    // 10.5, and 12 is used instead.
    EXPECT_EQ(l->get_theme_font_size(), k.huruf) << k.nama;
    EXPECT_EQ(b->custom_minimum_size(), eng::Vector2(k.ukuran, k.ukuran));
    // Half the size makes the square badge a circle.
    EXPECT_EQ(b->radius(), k.ukuran / 2);
    EXPECT_EQ(b->mouse_filter(), eng::MouseFilter::IGNORE);
  }
  // Made without a size, to check the colours under the default arguments.
  std::unique_ptr<LencanaBulat> lala = NpcAvatar::buat("Bu Lala");
  EXPECT_EQ(warna(*lala), eng::Color::html("#f2b8a2"));
  EXPECT_EQ(label(*lala)->get_theme_color("font_color"), NpcAvatar::TEKS_INISIAL);
}

TEST_F(NpcAvatarTest, WithAPictureTheBadgeShowsThePortraitsHeadClippedToItsShape) {
  // No temporary data root here, so the portrait comes from the game's own assets.
  std::unique_ptr<LencanaBulat> b = NpcAvatar::buat("Bu Lala");
  EXPECT_TRUE(b->is_potong_anak());
  ASSERT_EQ(b->child_count(), 1u);
  auto* potret = dynamic_cast<PotonganGambar*>(b->child(0));
  ASSERT_TRUE(potret);
  EXPECT_EQ(potret->path(), "assets/bustup/bu_lala.png");
  // The villager's colour stays behind the portrait.
  EXPECT_EQ(warna(*b), eng::Color::html("#f2b8a2"));
}

TEST_F(NpcAvatarTest, ThePortraitIsCutToTheRoundBadgeOnScreen) {
  // A software renderer of the badge's own size, so badge pixels and image pixels coincide.
  auto screen = eng::SdlRenderer::create_software(96, 96);
  ASSERT_TRUE(screen);
  // The tree takes over the badge and add_child hands back a plain pointer to it, used for the
  // queue_free below.
  LencanaBulat* badge = root()->add_child(NpcAvatar::buat("Bu Lala", 96));
  step();
  std::optional<eng::Image> img = draw_frame(*screen);
  ASSERT_TRUE(img);
  // Her forehead fills the middle; her scarf, which the crop's corner holds, is cut away there.
  const eng::Color dahi = img->get_pixel(48, 40), sudut = img->get_pixel(8, 88);
  EXPECT_NEAR(dahi.r, eng::Color::html("#c98e64").r, 0.08f);
  EXPECT_NEAR(dahi.g, eng::Color::html("#c98e64").g, 0.08f);
  // The point (8, 88) lies 40 px from the centre both ways, about 56.6 px away and outside the
  // radius of 48. It therefore shows the black background and not the portrait.
  EXPECT_LT(sudut.r + sudut.g + sudut.b, 0.05f);
  badge->queue_free();  // its texture goes before the renderer
  // Runs the one frame that carries out the queued free while screen still exists.
  step(1, 0);
}

TEST_F(NpcAvatarTest, ColoursGoByTablePositionAndElseByAStableHash) {
  // Two villagers may share a colour, so a colour does not identify one.
  EXPECT_EQ(NpcAvatar::warna("Mei"), NpcAvatar::warna("Bu Lala"));
  EXPECT_EQ(NpcAvatar::warna("Tirto"), NpcAvatar::warna("Kang Cecep"));
  EXPECT_EQ(NpcAvatar::warna("Bu Rani"), eng::Color::html("#8fd3d0"));
  EXPECT_EQ(NpcAvatar::warna("Pak Damar"), eng::Color::html("#e3b88f"));
  // This name is not in the table, so its colour comes from the hash; it has to be the same on
  // each call and one of the palette's.
  const eng::Color asing = NpcAvatar::warna("Mbak Asing");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(NpcAvatar::warna("Mbak Asing"), asing);
  EXPECT_TRUE(std::find_if(NpcAvatar::WARNA.begin(), NpcAvatar::WARNA.end(), [&](const char* w) {
                return eng::Color::html(w) == asing;
              }) != NpcAvatar::WARNA.end());
}

TEST_F(NpcAvatarTest, TheEmptyBadgeIsAGreyQuestionMarkWhateverThePortrait) {
  // The third argument asks for the empty badge, and it wins over Dani's name and picture.
  std::unique_ptr<LencanaBulat> b = NpcAvatar::buat("Dani", 60, true);
  EXPECT_EQ(warna(*b), NpcAvatar::ABU_KOSONG);
  ASSERT_TRUE(label(*b));
  EXPECT_EQ(label(*b)->text(), "?");
  EXPECT_EQ(label(*b)->get_theme_color("font_color"), eng::Color(1, 1, 1));
  EXPECT_EQ(b->radius(), 30);
}

TEST_F(NpcAvatarTest, AGivenRadiusMakesARoundedSquare) {
  // The fourth argument replaces the default of half the size, which would be 36 here.
  std::unique_ptr<LencanaBulat> b = NpcAvatar::buat("Bu Lala", 72, false, 18);
  EXPECT_EQ(b->radius(), 18);
  EXPECT_EQ(b->get_theme_stylebox("panel")->radius(eng::Corner::TOP_LEFT), 18.0f);
  EXPECT_EQ(b->get_theme_stylebox("panel")->radius(eng::Corner::BOTTOM_RIGHT), 18.0f);
}

TEST_F(NpcAvatarTest, ThePlayersBadgeCropsTheHeadOfTheGendersFirstStandingFrame) {
  for (auto [gender, folder] : {std::pair{PlayerProfile::Gender::COWOK, "karakter_cowo"},
                                std::pair{PlayerProfile::Gender::CEWEK, "karakter_cewe"}}) {
    // buat takes no gender and reads it from the profile, so it is set before each badge is made.
    PlayerProfile::gender = gender;
    std::unique_ptr<LencanaBulat> b = PemainAvatar::buat(60);
    EXPECT_EQ(b->size(), eng::Vector2(60, 60));
    EXPECT_EQ(b->get_theme_stylebox("panel")->bg_color, eng::Color::html("#9ec5e8"));
    EXPECT_TRUE(b->is_potong_anak());
    ASSERT_EQ(b->child_count(), 1u);
    auto* kepala = dynamic_cast<PotonganGambar*>(b->child(0));
    ASSERT_TRUE(kepala);
    EXPECT_EQ(kepala->path(), std::string("assets/characters/") + folder + "/" + folder + ".png");
    // idle_down's first frame is the sheet's 128 x 192 cell at the top left.
    EXPECT_EQ(kepala->sumber(), eng::Rect2(0.2f * 128, 0.04f * 192, 0.6f * 128, 0.6f * 128));
  }
  test_support::TempDataRoot tanpa_sprite;
  // Without the sprites the player's badge stays a plain coloured disc, where a villager's would
  // show initials.
  std::unique_ptr<LencanaBulat> polos = PemainAvatar::buat(46);
  EXPECT_EQ(polos->child_count(), 0u);
}

}  // namespace
}  // namespace padaro
