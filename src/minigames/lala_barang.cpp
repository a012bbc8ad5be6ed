/*
 * Draws shop goods from plain shapes in local coordinates around the origin, with a transform
 * placing and scaling the result. The bagged goods share kantong and differ in colours, label and
 * an optional emblem, while the rest have their own shapes. Within each pack, later calls paint
 * over earlier ones, so the order of the calls matters.
 */
#include "minigames/lala_barang.hpp"

#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color GARIS{0.2f, 0.16f, 0.12f, 0.5f};

// A bag with a folded top: body colour, a band for the label.
void kantong(Canvas& c, Color badan, Color pita, std::string_view label, int ukuran) {
  // The first corner is repeated at the end so that the polyline closes the outline.
  const Vector2 tubuh[6] = {{-30, -34}, {30, -34}, {34, 38}, {-34, 38}, {-34, -20}, {-30, -34}};
  c.draw_colored_polygon(tubuh, badan);
  c.draw_polyline(tubuh, GARIS, 2.0f);
  c.draw_rect(Rect2(-30, -44, 60, 12), badan.darkened(0.15f));
  c.draw_rect(Rect2(-34, -4, 68, 22), pita);
  // The text is centred over the same 68 px as the band, with its baseline at 13 inside the band's
  // span from -4 to 18. A longer label needs a smaller ukuran.
  MiniGfx::teks(c, {-34, 13}, label, 68, ukuran, Canvas::WHITE, HAlign::CENTER, false);
}
}  // namespace

void LalaBarang::gambar(Canvas& c, int j, Vector2 p, float skala, std::string_view label) {
  // Picks the caller's label, or the usual word when the label is empty. It returns a view without
  // copying, so the text must outlive the call to gambar.
  const auto tulisan = [&](std::string_view biasa) { return label.empty() ? biasa : label; };
  // From here on coordinates are relative to the pack's centre: at skala 0.5 the bottle corner
  // (24, 42) lands 12 right of and 21 below p. The cases leave by break, not return, so that the
  // matching pop below is reached and later drawing is unaffected.
  c.push_transform(Transform2D::from(p, 0.0f, {skala, skala}));
  switch (j) {
    case BERAS:
      kantong(c, Color(0.95f, 0.93f, 0.86f), Color(0.2f, 0.55f, 0.3f), tulisan("BERAS"), 15);
      c.draw_circle({0, -20}, 6, Color(0.2f, 0.55f, 0.3f));
      break;
    case MINYAK: {
      c.draw_rect(Rect2(-8, -46, 16, 10), Color(0.9f, 0.25f, 0.2f));
      const Vector2 botol[6] = {{-10, -36}, {10, -36}, {24, -18}, {24, 42}, {-24, 42}, {-24, -18}};
      c.draw_colored_polygon(botol, Color(0.98f, 0.8f, 0.2f));
      c.draw_polyline(botol, GARIS, 2.0f);
      c.draw_rect(Rect2(-20, 0, 40, 24), Canvas::WHITE);
      MiniGfx::teks(c, {-20, 18}, tulisan("1 L"), 40, 15, Color(0.85f, 0.45f, 0.1f), HAlign::CENTER, false);
      c.draw_rect(Rect2(12, -14, 5, 12), Color(1, 1, 1, 0.5f));
      break;
    }
    case TELUR:
      c.draw_rect(Rect2(-38, 4, 76, 30), Color(0.62f, 0.5f, 0.38f));
      // The upper row comes first because the rows overlap: egg centres are 14 px apart vertically
      // with a radius of 11, so the lower row covers part of the upper one and looks nearer.
      for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 3; ++k) {
          const Vector2 e{-24.0f + 24.0f * float(k), -8.0f + 14.0f * float(r)};
          c.draw_circle(e, 11, Color(0.93f, 0.8f, 0.62f));
          c.draw_circle(e + Vector2{-3, -4}, 3, Color(1, 1, 1, 0.6f));
        }
      }
      c.draw_rect(Rect2(-38, 20, 76, 14), Color(0.55f, 0.43f, 0.32f));
      break;
    case MI_INSTAN:
      c.draw_rect(Rect2(-38, -28, 76, 58), Color(0.88f, 0.18f, 0.16f));
      c.draw_rect(Rect2(-38, -28, 76, 58), GARIS, false, 2.0f);
      c.draw_circle({0, 0}, 16, Color(0.98f, 0.85f, 0.3f));
      for (int g = 0; g < 3; ++g) c.draw_line({-9.0f, -5.0f + 5.0f * float(g)}, {9.0f, -5.0f + 5.0f * float(g)}, Color(0.85f, 0.6f, 0.2f), 2.0f);
      MiniGfx::teks(c, {-38, 26}, tulisan("MI INSTAN"), 76, 11, Canvas::WHITE, HAlign::CENTER, false);
      break;
    case GULA:
      kantong(c, Color(0.97f, 0.97f, 0.98f), Color(0.3f, 0.5f, 0.85f), tulisan("GULA"), 16);
      break;
    case GARAM:
      kantong(c, Color(0.55f, 0.75f, 0.95f), Color(0.15f, 0.3f, 0.65f), tulisan("GARAM"), 14);
      break;
    case KOPI:
      kantong(c, Color(0.42f, 0.27f, 0.16f), Color(0.2f, 0.12f, 0.06f), tulisan("KOPI"), 16);
      c.draw_circle({0, -20}, 6, Color(0.65f, 0.45f, 0.25f));
      break;
    // Besides TEH this takes any value without a case of its own, JUMLAH included, so an
    // unexpected j still draws a pack.
    default: {  // tea
      c.draw_rect(Rect2(-32, -30, 64, 62), Color(0.25f, 0.6f, 0.3f));
      c.draw_rect(Rect2(-32, -30, 64, 62), GARIS, false, 2.0f);
      const Vector2 daun[4] = {{0, -22}, {10, -12}, {0, -2}, {-10, -12}};
      c.draw_colored_polygon(daun, Color(0.6f, 0.85f, 0.4f));
      c.draw_rect(Rect2(-32, 4, 64, 20), Color(0.95f, 0.9f, 0.7f));
      MiniGfx::teks(c, {-32, 20}, tulisan("TEH"), 64, 16, Color(0.2f, 0.45f, 0.2f), HAlign::CENTER, false);
      break;
    }
  }
  c.pop_transform();
}

}  // namespace padaro
