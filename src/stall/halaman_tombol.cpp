/*
 * Draws and runs the paging controls of the glass case: arah picks the role, and its number, -1, 0
 * or 1, is both the page step of a tap and the direction the arrow points.
 */
#include "stall/halaman_tombol.hpp"

#include <array>

#include "engine/canvas.hpp"
#include "engine/text_format.hpp"

namespace padaro {

int HalamanTombol::halaman() const {
  const PadaroShop* s = shop.get();
  return s != nullptr ? s->halaman : 0;
}

int HalamanTombol::jumlah_halaman() const {
  const PadaroShop* s = shop.get();
  return s != nullptr ? s->jumlah_halaman() : 2;
}

bool HalamanTombol::is_active() const {
  switch (arah) {
    case Arah::KIRI: return halaman() > 0;
    // Pages count from 0: with 2 pages this arrow works on page 0 and is dimmed on page 1, as 1 <
    // 1 fails.
    case Arah::KANAN: return halaman() < jumlah_halaman() - 1;
    case Arah::PENUNJUK: return false;
  }
  return false;
}

bool HalamanTombol::contains_point(eng::Vector2 global_pt) const {
  return arah != Arah::PENUNJUK && ShopObject::contains_point(global_pt);
}

void HalamanTombol::on_tap() {
  PadaroShop* s = shop.get();
  if (s == nullptr || !is_active()) return;
  s->ganti_halaman(halaman() + static_cast<int>(arah));
}

void HalamanTombol::_draw(eng::Canvas& canvas) {
  if (arah == Arah::PENUNJUK) {
    draw_badge_on(canvas, {0.0f, 0.0f}, eng::formatv("%d/%d", halaman() + 1, jumlah_halaman()),
                  BADGE_BG, 20);
    return;
  }
  const float a = is_active() ? 1.0f : 0.35f;
  const float d = static_cast<float>(arah);
  const float s = 0.42f * radius;
  canvas.draw_circle({0.0f, 0.0f}, radius + 3.0f, {0.2f, 0.12f, 0.06f, 0.9f * a});
  canvas.draw_circle({0.0f, 0.0f}, radius, {0.98f, 0.78f, 0.25f, a});
  // For d = -1 the tip lies at -s and the base at 0.7 s, so one formula draws both arrows.
  const std::array<eng::Vector2, 3> tri{
      eng::Vector2{d * s, 0.0f}, eng::Vector2{-0.7f * d * s, -s}, eng::Vector2{-0.7f * d * s, s}};
  canvas.draw_colored_polygon(tri, {0.3f, 0.17f, 0.07f, a});
}

}  // namespace padaro
