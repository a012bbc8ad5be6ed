// The opening illustration: the cards in order with the gender's pictures, the title on black
// before the first picture, typing and taps (a mouse click counts once), input ignored during
// a card change, the skip button's confirmation, and the single finish. The play-through is
// drawn by the software renderer; PADARO_SHOT_DIR=folder keeps a picture of each card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/player_profile.hpp"
#include "engine/button.hpp"
#include "engine/color_rect.hpp"
#include "engine/gui.hpp"
#include "engine/image.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/texture_rect.hpp"
#include "engine/viewport.hpp"
#include "story/intro_ilustrasi.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

eng::Task<> tonton(eng::SceneTree& tree, std::optional<bool>* hasil) {
  *hasil = co_await IntroIlustrasi::mainkan(tree);
}

class IntroIlustrasiTest : public padaro_test::TestGame {
 protected:
  IntroIlustrasi* mulai() {
    eng::spawn(*root(), tonton(tree(), &hasil));
    step();
    intro = root()->find_descendant<IntroIlustrasi>();
    return intro;
  }
  // A left click in the middle of the screen, as the window delivers it (with its emulated touch).
  void klik() {
    const eng::Vector2 at{640, 360};
    for (bool pressed : {true, false}) {
      for (eng::InputEvent& e : eng::emulate_touch_from_mouse(
               eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = pressed})) {
        push(std::move(e));
      }
      step();
    }
  }
  std::string nama() { return intro->get_node_as<eng::Label>("Kotak/Isi/Nama")->text(); }
  std::string gambar() { return intro->get_node_as<eng::TextureRect>("Gambar")->texture_path(); }
  float tirai() { return intro->get_node_as<eng::ColorRect>("Tirai")->color().a; }
  std::string tombol() { return intro->get_node_as<eng::Button>("Lewati")->text(); }

  std::optional<bool> hasil;
  IntroIlustrasi* intro = nullptr;
};

TEST_F(IntroIlustrasiTest, PlaysTheThreeCardsWithTheirPicturesNamesAndTaps) {
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  PlayerProfile::panggilan_kustom.clear();
  auto layar = eng::SdlRenderer::create_software(1280, 720);
  std::optional<eng::Viewport> viewport;
  if (layar) viewport.emplace(tree(), layar.get());
  const char* folder = std::getenv("PADARO_SHOT_DIR");
  auto potret = [&](int kartu) -> std::optional<eng::Image> {
    if (!layar) return std::nullopt;
    eng::SdlCanvas canvas(*layar);
    canvas.clear(eng::Color(0, 0, 0, 1));
    viewport->draw(canvas);
    auto shot = layar->read_output();
    if (shot && folder) shot->save_png(std::string(folder) + "/intro_kartu" + std::to_string(kartu + 1) + ".png");
    return shot;
  };

  ASSERT_NE(mulai(), nullptr);
  run_seconds(1.0);
  // The title on black, before the first picture shows.
  EXPECT_TRUE(intro->sibuk());
  EXPECT_TRUE(intro->get_node_as<eng::Label>("Judul")->is_visible());
  EXPECT_GT(intro->get_node_as<eng::Label>("Judul")->modulate().a, 0.9f);
  EXPECT_FLOAT_EQ(tirai(), 1.0f);
  EXPECT_EQ(gambar(), "assets/intro/intro1_cewe.jpg");
  klik();  // ignored while busy
  EXPECT_EQ(intro->baris(), -1);

  run_seconds(2.6);
  ASSERT_FALSE(intro->sibuk());
  EXPECT_FLOAT_EQ(tirai(), 0.0f);
  EXPECT_EQ(intro->kartu(), 0);
  EXPECT_EQ(intro->baris(), 0);
  EXPECT_TRUE(intro->mengetik());
  EXPECT_EQ(nama(), "");  // narration
  klik();  // one click completes the line and does not also move on
  EXPECT_FALSE(intro->mengetik());
  EXPECT_EQ(intro->baris(), 0);
  EXPECT_TRUE(intro->get_node_as<eng::Label>("Petunjuk")->is_visible());
  std::optional<eng::Image> shot = potret(0);
  if (shot) {  // the picture shows: the middle of the screen is not black
    const eng::Color c = shot->get_pixel(640, 300);
    EXPECT_GT(c.r + c.g + c.b, 0.3f);
  }
  klik();
  EXPECT_EQ(intro->baris(), 1);
  EXPECT_EQ(nama(), "Ibu");

  const std::string kartu_gambar[] = {"assets/intro/intro1_cewe.jpg", "assets/intro/intro2_cewe.jpg",
                                      "assets/intro/intro4_cewe.jpg"};
  const char* nama_baris[3][5] = {{"", "Ibu", "Ibu", "Ibu", "Aku"},
                                  {"", "Aku (kecil)", "Ibu", ""},
                                  {"", "Aku", "Aku"}};
  const size_t jumlah[] = {5, 4, 3};
  for (int k = 0; k < 3; ++k) {
    for (size_t b = k == 0 ? 1 : 0; b < jumlah[k]; ++b) {
      ASSERT_EQ(intro->kartu(), k);
      ASSERT_EQ(intro->baris(), static_cast<int>(b));
      EXPECT_EQ(nama(), nama_baris[k][b]) << k << "/" << b;
      run_seconds(4.0);  // the whole line typed
      EXPECT_FALSE(intro->mengetik());
      if (b == 0) {
        EXPECT_EQ(gambar(), kartu_gambar[k]);
        if (k > 0 && (shot = potret(k))) {
          const eng::Color c = shot->get_pixel(640, 300);
          EXPECT_GT(c.r + c.g + c.b, 0.3f) << kartu_gambar[k];
        }
      }
      tap_key(eng::Key::ENTER);  // ui_accept
      if (b + 1 == jumlah[k] && k < 2) {
        EXPECT_TRUE(intro->sibuk());  // the card changes
        klik();
        run_seconds(1.2);
      }
    }
  }
  EXPECT_FALSE(hasil);
  run_seconds(1.0);  // the closing fade to black
  ASSERT_TRUE(hasil);
  EXPECT_FALSE(*hasil);
  step(2);
  EXPECT_EQ(root()->find_descendant<IntroIlustrasi>(), nullptr);
  if (layar) {
    viewport.reset();
    step();
  }
}

TEST_F(IntroIlustrasiTest, SkipAsksFirstAndWorksWhileBusy) {
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  PlayerProfile::panggilan_kustom = "Budi";
  EXPECT_EQ(IntroIlustrasi::jalur_gambar(1), "assets/intro/intro2_cowo.jpg");
  EXPECT_EQ(IntroIlustrasi::nama_pembicara("aku"), "Budi");
  EXPECT_EQ(IntroIlustrasi::nama_pembicara("kecil"), "Budi (kecil)");
  ASSERT_NE(mulai(), nullptr);
  EXPECT_EQ(gambar(), "assets/intro/intro1_cowo.jpg");

  ASSERT_TRUE(tap_control_with_text("Lewati ▸"));
  EXPECT_EQ(tombol(), "Yakin? Ketuk lagi");
  EXPECT_FALSE(intro->dilewati());
  run_seconds(3.0);  // the question lapses
  EXPECT_EQ(tombol(), "Lewati ▸");
  ASSERT_TRUE(intro->sibuk());
  ASSERT_TRUE(tap_control_with_text("Lewati ▸"));  // asks again
  EXPECT_FALSE(intro->dilewati());
  run_seconds(1.0);
  ASSERT_TRUE(tap_control_with_text("Yakin? Ketuk lagi"));  // during the title: skips all the same
  EXPECT_TRUE(intro->dilewati());
  EXPECT_FALSE(hasil);
  run_seconds(0.5);
  ASSERT_TRUE(hasil);
  EXPECT_TRUE(*hasil);
  step(2);
  EXPECT_EQ(root()->find_descendant<IntroIlustrasi>(), nullptr);
}

TEST_F(IntroIlustrasiTest, FinishesOnceWhenSkippedWhileALineWaits) {
  ASSERT_NE(mulai(), nullptr);
  int selesai = 0;
  intro->selesai.connect([&selesai](bool) { ++selesai; });
  run_seconds(4.0);
  ASSERT_FALSE(intro->sibuk());
  intro->tekan_lewati();
  intro->tekan_lewati();
  intro->tekan_lewati();  // a third press once skipping changes nothing
  intro->ketuk();  // nor does a tap
  run_seconds(0.6);
  EXPECT_EQ(selesai, 1);
  EXPECT_TRUE(hasil && *hasil);
}

}  // namespace
