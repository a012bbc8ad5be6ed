/*
 * Draws a square crop of a picture stretched over the control, working the crop out again on each
 * draw because the picture may not have loaded earlier.
 */
#include "widgets/potongan_gambar.hpp"

#include "engine/canvas.hpp"

namespace padaro {

PotonganGambar::PotonganGambar(std::string path, Potongan potongan, eng::Rect2 bingkai)
    : eng::Control("PotonganGambar"), _potongan(potongan), _bingkai(bingkai) {
  _gambar.set_path(std::move(path));
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

eng::Rect2 PotonganGambar::sumber() const {
  eng::Rect2 b = _bingkai;
  // An empty bingkai stands for the whole picture.
  if (b.size.x <= 0 || b.size.y <= 0) b = eng::Rect2({}, _gambar.size(*this));
  if (b.size.x <= 0 || b.size.y <= 0) return {};
  const float sisi = _potongan.sisi * b.size.x;
  // A 200 by 100 frame at (10, 0) with kiri 0.25, atas 0.1, sisi 0.25 gives a 50 pixel square at
  // (60, 10).
  return eng::Rect2({b.position.x + _potongan.kiri * b.size.x, b.position.y + _potongan.atas * b.size.y}, {sisi, sisi});
}

void PotonganGambar::_draw(eng::Canvas& canvas) {
  const eng::Texture* t = _gambar.get(*this);
  const eng::Rect2 src = sumber();
  if (!t || src.size.x <= 0) return;
  canvas.draw_texture_rect_region(*t, eng::Rect2({}, size()), src);
}

}  // namespace padaro
