#include "stall/padaro_tutorial.hpp"

#include <cmath>

namespace padaro {

PadaroTutorial::PadaroTutorial() : eng::Control("PadaroTutorial") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

std::vector<eng::Rect2> PadaroTutorial::strip_untuk(const Jendela& j, eng::Vector2 layar) {
  const eng::Rect2 semua(0, 0, layar.x, layar.y);
  if (j.penuh) return {};
  const eng::Rect2 w = j.r.intersection(semua);
  if (w.size.x <= 0 || w.size.y <= 0) return {semua};
  const eng::Rect2 calon[] = {
      {0, 0, layar.x, w.position.y},
      {0, w.end().y, layar.x, layar.y - w.end().y},
      {0, w.position.y, w.position.x, w.size.y},
      {w.end().x, w.position.y, layar.x - w.end().x, w.size.y},
  };
  std::vector<eng::Rect2> out;
  for (const eng::Rect2& r : calon) {
    if (r.size.x >= 0.5f && r.size.y >= 0.5f) out.push_back(r);
  }
  return out;
}

eng::Vector2 PadaroTutorial::posisi_kartu(eng::Vector2 ukuran, eng::Vector2 layar,
                                          const std::vector<eng::Rect2>& halangan) {
  const float tengah = (layar.x - ukuran.x) * 0.5f;
  const float kanan = layar.x - ukuran.x - 8;
  const float bawah = layar.y - ukuran.y - 8;
  const eng::Vector2 calon[] = {{462, 62}, {tengah, 6}, {8, 6}, {kanan, 6}, {8, bawah}, {tengah, bawah}, {kanan, bawah}};
  eng::Vector2 terbaik = calon[0];
  float skor_terbaik = -1;
  for (const eng::Vector2& c : calon) {
    const eng::Rect2 kartu(c, ukuran);
    float skor = 0;
    for (const eng::Rect2& h : halangan) {
      const eng::Rect2 i = kartu.intersection(h);
      skor += i.size.x * i.size.y;
    }
    // A later place wins only when clearly better, so the card does not flicker between ties.
    if (skor_terbaik < 0 || skor < skor_terbaik - 1) {
      terbaik = c;
      skor_terbaik = skor;
    }
    if (skor == 0) break;
  }
  return {std::round(terbaik.x), std::round(terbaik.y)};
}

}  // namespace padaro
