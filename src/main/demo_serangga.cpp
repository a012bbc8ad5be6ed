/*
 * Draws a full-screen picture from one draw callback, with no child nodes. First come up to
 * sixteen catalogue insects in two rows of cells, each drawn three times with a different size,
 * facing, wing and glow value. Below them each body shape is drawn on a temporary record that
 * keeps its other fields at their defaults.
 */
#include "main/demo_serangga.hpp"

#include <string>

#include "activities/serangga_db.hpp"
#include "engine/canvas.hpp"
#include "engine/control.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr int KOLOM = 8;
// Eight columns of 160 fill the 1280 width exactly.
constexpr Vector2 SEL{160.0f, 150.0f};
// Indexed by the same number that is cast to SeranggaItem::Bentuk, so the order must match that
// enum or the captions name the wrong shapes.
constexpr const char* BENTUK[] = {"BELALANG", "JANGKRIK", "KUMBANG", "KUPU", "CAPUNG", "TONGGERET",
                                  "KUNANG", "MANTIS", "KEPIK", "LEBAH", "ULAT", "LARON"};

void sel(Canvas& c, const SeranggaItem& s, Vector2 o, std::string_view nama) {
  c.draw_rect(Rect2(o + Vector2{4, 4}, SEL - Vector2{8, 8}), Color(1, 1, 1, 0.35f));
  s.gambar(c, o + Vector2{48, 52}, 60);
  s.gambar(c, o + Vector2{118, 36}, 40, 1.0f, 1.0f, 0.5f);
  s.gambar(c, o + Vector2{118, 86}, 30, -1.0f, 0.5f, 0.0f);
  c.draw_string(nullptr, o + Vector2{4, 124}, nama, HAlign::CENTER, SEL.x - 8, 12, ShopUI::TEKS);
}

}  // namespace

std::unique_ptr<Node> build_serangga_demo() {
  auto root = std::make_unique<Control>("DemoSerangga");
  root->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  root->set_draw_callback([](Canvas& c) {
    c.draw_rect(Rect2(0, 0, 1280, 720), Color(0.62f, 0.78f, 0.5f));
    int i = 0;
    for (const SeranggaItem& s : SeranggaDB::data().serangga) {
      // A third row would start at y = 300 and run into the shapes below.
      if (i >= 2 * KOLOM) break;
      sel(c, s, {SEL.x * float(i % KOLOM), SEL.y * float(i / KOLOM)}, s.nama);
      ++i;
    }
    // Each shape once more, in the default colours, two rows below the catalogue.
    for (int b = 0; b < 12; ++b) {
      SeranggaItem s;
      s.bentuk = SeranggaItem::Bentuk(b);
      // Twelve steps of 106 take 1272 of the 1280 width. Odd shapes sit 100 lower, so shape 0
      // starts at y = 320 and shape 1 at 420.
      const Vector2 o{106.0f * float(b), 2 * SEL.y + 20 + 100.0f * float(b % 2)};
      s.gambar(c, o + Vector2{52, 60}, 56, 1.0f, float(b % 3) / 2.0f, float(b % 3) / 2.0f);
      c.draw_string(nullptr, o + Vector2{0, 104}, BENTUK[b], HAlign::CENTER, 106, 11, ShopUI::TEKS);
    }
  });
  return root;
}

}  // namespace padaro
