// The wiki's badges drawn as the player sees them at 54 px: every kind of card and a dot for
// an unknown kind. With PADARO_SHOT_DIR set the picture is also written there, to be looked at.
#include "phone/wiki_ikon.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/image.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class WikiIkonTest : public padaro_test::TestGame {};

const std::vector<std::string> JENIS = {"waktu",   "warung",  "masak",   "belanja", "bungkus", "mancing",
                                        "serangga", "kerja",  "quest",   "warga",   "hp",      "uang",
                                        "acara",   "daging",  "perabot", "pancing", "vitamin", "kafe",
                                        "hadiah",  "atm",     "segera",  "lain"};

TEST_F(WikiIkonTest, EveryKindDrawsItsOwnPictogramOnTheBadge) {
  constexpr int UK = 54, JARAK = 64, KOLOM = 11;
  auto screen = eng::SdlRenderer::create_software(KOLOM * JARAK, 2 * JARAK);
  ASSERT_TRUE(screen);
  auto host = std::make_unique<eng::Control>();
  for (size_t i = 0; i < JENIS.size(); ++i) {
    auto ikon = WikiIkon::buat(JENIS[i], WikiIkon::warna_ke(i));
    EXPECT_EQ(ikon->custom_minimum_size(), (eng::Vector2{UK, UK}));
    EXPECT_EQ(ikon->mouse_filter(), eng::MouseFilter::IGNORE);
    ikon->set_position({static_cast<float>(i % KOLOM * JARAK + 5), static_cast<float>(i / KOLOM * JARAK + 3)});
    ikon->set_size({UK, UK});
    host->add_child(std::move(ikon));
  }
  tree().root()->add_child(std::move(host));
  step();
  eng::Viewport viewport(tree(), screen.get());
  eng::SdlCanvas canvas(*screen);
  canvas.clear(eng::Color(0.98f, 0.95f, 0.88f, 1));
  viewport.draw(canvas);
  std::optional<eng::Image> img = screen->read_output();
  ASSERT_TRUE(img);
  if (const char* dir = std::getenv("PADARO_SHOT_DIR")) img->save_png(std::string(dir) + "/wiki_ikon.png");

  // Each pictogram is its own: the white pixels inside no two badges are laid out alike.
  std::vector<std::vector<bool>> pola;
  for (size_t i = 0; i < JENIS.size(); ++i) {
    const int x0 = static_cast<int>(i % KOLOM) * JARAK + 5, y0 = static_cast<int>(i / KOLOM) * JARAK + 3;
    std::vector<bool> putih;
    int n = 0;
    for (int y = 8; y < UK - 8; ++y) {
      for (int x = 8; x < UK - 8; ++x) {
        const eng::Color p = img->get_pixel(x0 + x, y0 + y);
        const bool w = p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
        putih.push_back(w);
        n += w;
      }
    }
    EXPECT_GT(n, 40) << JENIS[i];
    for (size_t k = 0; k < pola.size(); ++k) EXPECT_NE(pola[k], putih) << JENIS[i] << " looks like " << JENIS[k];
    pola.push_back(std::move(putih));
  }
}

}  // namespace
