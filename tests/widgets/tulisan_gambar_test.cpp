// Words written on generated pictures (the stall's drinks shelf, the shut stall's notice in the
// opening): drawn over the picture in the language shown, painted once per language.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "stall/tata_warung.hpp"
#include "story/gambar_goyang.hpp"
#include "story/intro_ilustrasi.hpp"
#include "support/test_game.hpp"
#include "widgets/tulisan_gambar.hpp"

using namespace padaro;

namespace {

class TulisanGambarTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  }
  void TearDown() override {
    eng::TranslationServer::set_locale("id");
    TestGame::TearDown();
  }

  // The texts drawn on the whole tree, through the screen's viewport when pictures need one.
  std::vector<std::string> teks_tergambar(eng::Viewport* layar) {
    std::optional<eng::Viewport> polos;
    if (!layar) layar = &polos.emplace(tree());
    eng::RecordingCanvas c;
    layar->draw(c);
    std::vector<std::string> out;
    for (const std::string& cmd : c.commands()) {
      if (cmd.starts_with("string \"")) out.push_back(cmd.substr(8, cmd.find('"', 8) - 8));
    }
    return out;
  }
  // Both languages: the word shown is that language's, never the other's.
  void cek_bahasa(const char* indonesia, const char* inggris, eng::Viewport* layar = nullptr) {
    for (const bool en : {true, false}) {
      SCOPED_TRACE(en ? "en" : "id");
      eng::TranslationServer::set_locale(en ? "en" : "id");
      const std::vector<std::string> teks = teks_tergambar(layar);
      auto ada = [&](const char* s) { return std::find(teks.begin(), teks.end(), s) != teks.end(); };
      EXPECT_EQ(ada(inggris), en);
      EXPECT_EQ(ada(indonesia), !en);
    }
  }
};

eng::Task<> tonton(eng::SceneTree& tree) { co_await IntroIlustrasi::mainkan(tree); }

// The drinks corner of the level-2 stall is labelled in the language shown; the plain stall has
// no drinks corner and no label.
TEST_F(TulisanGambarTest, TheStallsDrinksShelfReadsInTheLanguageShown) {
  TataWarung::Hasil biasa = TataWarung::muat(TataWarung::PATH, false);
  ASSERT_TRUE(biasa.panggung);
  EXPECT_EQ(biasa.panggung->find_child("TulisanMinuman"), nullptr);

  TataWarung::Hasil h = TataWarung::muat(TataWarung::PATH, true);
  ASSERT_TRUE(h.panggung);
  eng::Node* latar = h.panggung->find_child("Latar");
  eng::Node* label = h.panggung->find_child("TulisanMinuman");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->index_in_parent(), latar->index_in_parent() + 1);  // over the picture, under the trays
  root()->add_child(std::move(h.panggung));
  step();
  cek_bahasa("MINUMAN", "DRINKS");
}

// On a real screen the label is painted once and copied; a change of language paints it once more.
TEST_F(TulisanGambarTest, PaintedOncePerLanguage) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(screen);
  {
    eng::Viewport viewport(tree(), screen.get());
    eng::SdlCanvas canvas(*screen);
    TataWarung::Hasil h = TataWarung::muat(TataWarung::PATH, true);
    auto* label = dynamic_cast<TulisanGambarNode*>(h.panggung->find_child("TulisanMinuman"));
    ASSERT_NE(label, nullptr);
    eng::Node* panggung = root()->add_child(std::move(h.panggung));
    step();
    for (int i = 0; i < 3; ++i) viewport.draw(canvas);
    EXPECT_EQ(label->tulisan().kali_dilukis(), 1);
    eng::TranslationServer::set_locale("en");
    for (int i = 0; i < 3; ++i) viewport.draw(canvas);
    EXPECT_EQ(label->tulisan().kali_dilukis(), 2);
    EXPECT_EQ(label->tulisan().teks_tampil(), "DRINKS");
    panggung->queue_free();  // textures go before their screen
    step();
  }
}

// The notice on the shut stall's shutters, on the opening's last card only.
TEST_F(TulisanGambarTest, TheOpeningsClosedNoticeReadsInTheLanguageShown) {
  // The illustration's pictures load only with a screen.
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(screen);
  eng::Viewport viewport(tree(), screen.get());
  eng::spawn(*root(), tonton(tree()));
  step();
  auto* intro = root()->find_descendant<IntroIlustrasi>();
  ASSERT_NE(intro, nullptr);
  auto* gambar = intro->get_node_as<GambarGoyang>("Gambar");
  for (int i = 0; i < 40 && !(intro->kartu() == 2 && !intro->sibuk()); ++i) {
    if (intro->kartu() == 0 || intro->kartu() == 1) {
      EXPECT_FALSE(gambar->tulisan().has_value()) << "card " << intro->kartu();
    }
    run_seconds(4.0);
    tap_key(eng::Key::ENTER);
    run_seconds(1.2);
  }
  ASSERT_EQ(intro->kartu(), 2);
  ASSERT_TRUE(gambar->tulisan().has_value());
  cek_bahasa("TUTUP", "CLOSED", &viewport);
  intro->parent()->queue_free();  // textures go before their screen
  step();
}

}  // namespace
