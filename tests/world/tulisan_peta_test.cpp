// The words on the maps' signs: drawn over the picture in the language shown, each board painted
// once and painted again only when the language changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/map_builder.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/sprite2d.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/tulisan_peta.hpp"

using namespace padaro;

namespace {

class TulisanPetaTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    register_map_classes();
    register_world_classes();
    ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  }

  // One of the game's maps in the tree, its first frame run.
  GameMap* buka(const std::string& nama) {
    eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/" + nama);
    auto* map = dynamic_cast<GameMap*>(built.root.get());
    if (!map) return nullptr;
    root()->add_child(std::move(built.root));
    step();
    return map;
  }

  // The texts drawn on the whole tree, as the screen would get them.
  std::vector<std::string> teks_tergambar() {
    eng::Viewport viewport(tree());
    eng::RecordingCanvas c;
    viewport.draw(c);
    std::vector<std::string> out;
    for (const std::string& cmd : c.commands()) {
      if (cmd.starts_with("string \"")) out.push_back(cmd.substr(8, cmd.find('"', 8) - 8));
    }
    return out;
  }
};

bool ada(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// A sign reads in English under the English catalogue and in Indonesian again after switching
// back; "Cat" on the paint shelf is the paint, not the animal.
TEST_F(TulisanPetaTest, ASignReadsInTheLanguageShown) {
  struct Kasus {
    const char* peta;
    const char* indonesia;
    const char* inggris;
  };
  const Kasus kasus[] = {
      {"kamar_mc", "Meja", "Table"},
      {"jalan2", "Halte Angkot", "Minibus Stop"},
      {"jalan2", "Pasar", "Market"},
      {"toko_bangunan", "Cat", "Paint"},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.peta);
    GameMap* map = buka(k.peta);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->find_child(TulisanPeta::NAMA), nullptr);
    eng::TranslationServer::set_locale("en");
    std::vector<std::string> teks = teks_tergambar();
    EXPECT_TRUE(ada(teks, k.inggris)) << k.inggris;
    EXPECT_FALSE(ada(teks, k.indonesia)) << k.indonesia;
    eng::TranslationServer::set_locale("id");
    teks = teks_tergambar();
    EXPECT_TRUE(ada(teks, k.indonesia)) << k.indonesia;
    EXPECT_FALSE(ada(teks, k.inggris)) << k.inggris;
    map->queue_free();
    step();
  }
}

// The words lie over the picture and under everything standing on it, as painted words did.
TEST_F(TulisanPetaTest, TheWordsLieJustOverThePicture) {
  GameMap* map = buka("pasar");
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->base_map(), nullptr);
  eng::Node* tulisan = map->find_child(TulisanPeta::NAMA);
  ASSERT_NE(tulisan, nullptr);
  EXPECT_EQ(tulisan->index_in_parent(), map->base_map()->index_in_parent() + 1);
}

// On a real screen each board is painted into its texture once and copied on later frames; a
// change of language paints each once more, sized to its new words.
TEST_F(TulisanPetaTest, BoardsArePaintedOncePerLanguage) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(screen);
  {
    eng::Viewport viewport(tree(), screen.get());
    eng::SdlCanvas canvas(*screen);
    GameMap* map = buka("jalan2");
    ASSERT_NE(map, nullptr);
    auto* tulisan = dynamic_cast<TulisanPeta*>(map->find_child(TulisanPeta::NAMA));
    ASSERT_NE(tulisan, nullptr);
    const int n = static_cast<int>(tulisan->daftar().size());
    ASSERT_GT(n, 0);
    size_t halte = n;
    for (size_t i = 0; i < tulisan->daftar().size(); ++i) {
      if (tulisan->daftar()[i].teks == "Halte Angkot") halte = i;
    }
    ASSERT_LT(halte, size_t(n));
    const float lebar_id = tulisan->papan(halte).size.x;
    for (int i = 0; i < 3; ++i) viewport.draw(canvas);
    EXPECT_EQ(tulisan->kali_dilukis(), n);
    eng::TranslationServer::set_locale("en");
    for (int i = 0; i < 3; ++i) viewport.draw(canvas);
    EXPECT_EQ(tulisan->kali_dilukis(), 2 * n);
    EXPECT_EQ(tulisan->teks_tampil(halte), "Minibus Stop");
    EXPECT_NE(tulisan->papan(halte).size.x, lebar_id);  // the board fits its English words
    eng::TranslationServer::set_locale("id");
    map->queue_free();  // textures go before their screen
    step();
  }
}

}  // namespace
