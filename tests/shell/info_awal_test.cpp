// The first-run card: once per run, over the title, and nothing below it can be used meanwhile.
#include "shell/info_awal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/image.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class InfoAwalTest : public padaro_test::TestGame {
 protected:
  int jumlah_kartu() {
    int n = 0;
    for (const auto& c : root()->children()) {
      auto* l = dynamic_cast<eng::CanvasLayer*>(c.get());
      n += l && l->name() == "InfoAwal" && l->layer() == InfoAwal::LAYER;
    }
    return n;
  }
  bool tampak(const std::string& teks) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
};

TEST_F(InfoAwalTest, ShownOncePerRunAndBlockingTheTitleUntilRead) {
  // A stand-in for the title's menu.
  auto* mulai = root()->make_child<eng::Button>("MulaiBaru");
  mulai->set_text("Mulai Baru");
  mulai->set_position({540, 500});
  mulai->set_size({200, 60});
  int ditekan = 0;
  mulai->pressed.connect([&ditekan] { ++ditekan; });

  InfoAwal::tampilkan_sekali(tree());
  InfoAwal::tampilkan_sekali(tree());  // the title built again in the same frame
  run_seconds(0.5);
  EXPECT_EQ(jumlah_kartu(), 1);
  EXPECT_TRUE(tampak("[ INFORMASI ]"));
  EXPECT_TRUE(tampak("Update rutin"));

  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  tap_key(eng::Key::ESCAPE);
  EXPECT_EQ(ditekan, 0) << "the title cannot be used under the card";
  EXPECT_EQ(jumlah_kartu(), 1);

  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step();
  EXPECT_EQ(jumlah_kartu(), 0);
  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  EXPECT_EQ(ditekan, 1);

  // The title reloaded (after deleting slots, say): no card.
  InfoAwal::tampilkan_sekali(tree());
  step();
  EXPECT_EQ(jumlah_kartu(), 0);
  // A new start of the application.
  InfoAwal::sudah_tampil = false;
  InfoAwal::tampilkan_sekali(tree());
  step();
  EXPECT_EQ(jumlah_kartu(), 1);
}

// The tap that opened the title lands a moment before the card is read: a press in the card's
// first instant must not close it.
TEST_F(InfoAwalTest, AnEarlyTapDoesNotDismissTheCardUnread) {
  InfoAwal::sudah_tampil = false;
  InfoAwal::tampilkan_sekali(tree());
  step();
  eng::Button* mengerti = nullptr;
  for (eng::Button* b : root()->find_descendants<eng::Button>()) {
    if (b->text() == "Mengerti") mengerti = b;
  }
  ASSERT_NE(mengerti, nullptr);
  const eng::Vector2 at = mengerti->get_screen_rect().center();
  pointer_down(at);
  pointer_up(at);
  step();
  EXPECT_EQ(jumlah_kartu(), 1);

  wait_until_tappable(mengerti);
  const eng::Vector2 nanti = mengerti->get_screen_rect().center();
  pointer_down(nanti);
  pointer_up(nanti);
  step();
  EXPECT_EQ(jumlah_kartu(), 0);
}

TEST_F(InfoAwalTest, EmphasisSitsInsideTheSentencesWithSingleSpaces) {
  const auto isi = InfoAwal::ISI();
  ASSERT_EQ(isi.size(), 5u);
  eng::RichTextLabel l;
  l.set_auto_translate(false);
  l.set_text(isi[1].isi);
  EXPECT_EQ(l.get_parsed_text(),
            "Padaro Simulator adalah game casual dan santai. Tidak ada yang mengejar-ngejarmu: main "
            "sesukamu, nikmati hari-hari di padaro, ngobrol dengan warga, mancing, atau sekadar "
            "jalan-jalan.");
  l.set_text(isi[2].isi);
  EXPECT_EQ(l.get_parsed_text(),
            "Ini masih versi awal. Kontennya masih belum banyak, tetapi akan terus diupdate. Kalau "
            "ada bug atau masukan, sampaikan ke developer.");
}

// In both languages the whole card lies on a 1280×720 screen. PADARO_SHOT_DIR=folder also
// writes the screens as pictures to look at.
TEST_F(InfoAwalTest, TheCardFitsTheScreen) {
  auto layar = eng::SdlRenderer::create_software(1280, 720);
  std::optional<eng::Viewport> viewport;
  if (layar) viewport.emplace(tree(), layar.get());
  const char* folder = std::getenv("PADARO_SHOT_DIR");
  for (const char* bahasa : {"id", "en"}) {
    if (std::string(bahasa) == "en") {
      ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
      eng::TranslationServer::set_locale("en");
    }
    InfoAwal::sudah_tampil = false;
    InfoAwal::tampilkan_sekali(tree());
    run_seconds(0.5);
    auto* kartu = root()->find_descendant<InfoAwal>()->get_node_as<eng::Control>("Tengah/Kartu");
    ASSERT_NE(kartu, nullptr);
    const eng::Rect2 r = kartu->get_screen_rect();
    EXPECT_GE(r.position.y, 0) << bahasa;
    EXPECT_LE(r.end().y, 720) << bahasa;
    EXPECT_GE(r.position.x, 0) << bahasa;
    EXPECT_LE(r.end().x, 1280) << bahasa;
    if (folder && layar) {
      eng::SdlCanvas canvas(*layar);
      canvas.clear(eng::Color(0.3f, 0.4f, 0.3f, 1));
      viewport->draw(canvas);
      auto gambar = layar->read_output();
      ASSERT_TRUE(gambar);
      gambar->save_png(std::string(folder) + "/info_awal_" + bahasa + ".png");
    }
    ASSERT_TRUE(tap_control_with_text(std::string(bahasa) == "en" ? "Got it" : "Mengerti"));
    step();
  }
  eng::TranslationServer::set_locale("id");
}

}  // namespace
}  // namespace padaro
