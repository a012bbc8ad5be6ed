#include "story/gambar_goyang.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"

namespace padaro {

GambarGoyang::GambarGoyang(std::string name) : eng::TextureRect(std::move(name)) {
  set_expand_mode(eng::ExpandMode::IGNORE_SIZE);
  set_stretch_mode(eng::StretchMode::KEEP_ASPECT_COVERED);
}

void GambarGoyang::_draw(eng::Canvas& canvas) {
  const eng::Texture* t = texture();
  const eng::Vector2 area = size();
  if (!t || t->width() <= 0 || t->height() <= 0 || area.x <= 0 || area.y <= 0) return;
  // Cover-fitted: the part of the picture that fills the area, centred.
  const eng::Vector2 gambar{float(t->width()), float(t->height())};
  const float skala = std::max(area.x / gambar.x, area.y / gambar.y);
  const eng::Vector2 tampak = area / skala;
  const eng::Vector2 awal = (gambar - tampak) * 0.5f;
  // A black frame around it: what the sway uncovers at the screen's edges stays black, so the
  // illustration needs no full-screen backdrop under its picture.
  constexpr float TEPI = 24.0f;
  const eng::Color hitam{0, 0, 0, 1};
  canvas.draw_rect({{-TEPI, -TEPI}, {area.x + 2 * TEPI, TEPI}}, hitam);
  canvas.draw_rect({{-TEPI, area.y}, {area.x + 2 * TEPI, TEPI}}, hitam);
  canvas.draw_rect({{-TEPI, 0}, {TEPI, area.y}}, hitam);
  canvas.draw_rect({{area.x, 0}, {TEPI, area.y}}, hitam);
  const float naik = std::tan(_miring);
  for (int i = 0; i < JUMLAH_JALUR; ++i) {
    const float a = float(i) / JUMLAH_JALUR, b = float(i + 1) / JUMLAH_JALUR;
    const float x0 = area.x * a, x1 = area.x * b;
    // Each strip steps by the lean at its middle, around the picture's centre.
    const float dy = ((x0 + x1) * 0.5f - area.x * 0.5f) * naik;
    canvas.draw_texture_rect_region(*t, {{x0, dy}, {x1 - x0, area.y}},
                                    {{awal.x + tampak.x * a, awal.y}, {tampak.x * (b - a), tampak.y}});
  }
  if (_tulisan) {
    // Steps with the strip under the middle of the words, as the picture does there.
    const float x = (_tulisan->tengah_x() - awal.x) * skala;
    const int jalur = std::clamp(int(x / area.x * JUMLAH_JALUR), 0, JUMLAH_JALUR - 1);
    const float dy = ((float(jalur) + 0.5f) / JUMLAH_JALUR * area.x - area.x * 0.5f) * naik;
    canvas.push_transform(eng::Transform2D::from(eng::Vector2{0.0f, dy} - awal * skala, 0.0f, {skala, skala}));
    _tulisan->gambar(*this, canvas);
    canvas.pop_transform();
  }
}

}  // namespace padaro
