#include "widgets/lukisan_anak.hpp"

#include <cmath>

#include "engine/render_context.hpp"
#include "engine/viewport.hpp"

namespace padaro {

void LukisanAnak::pasang(eng::Control& induk, std::optional<eng::Color> latar) {
  _latar = latar;
  induk.set_children_in_picture(true);
  eng::Control* p = &induk;
  induk.set_draw_callback([this, p](eng::Canvas& c) { _gambar(c, *p); });
}

void LukisanAnak::_gambar(eng::Canvas& c, const eng::Control& induk) {
  eng::Viewport* vp = induk.viewport();
  if (!vp) return;
  eng::RenderContext* ctx = vp->render_context();
  // The picture's pixels sit on the screen's (a control placed between pixels is painted that far
  // in), with a margin for the anti-aliased rims children draw just outside their rects.
  const eng::Vector2 o = c.transform().origin;
  const eng::Vector2 geser{o.x - std::floor(o.x) + TEPI, o.y - std::floor(o.y) + TEPI};
  // Layout settles over the first frames after a rebuild: a new size paints again.
  if (ctx && (!_tekstur || _ukuran != induk.size() || _geser != geser || _konteks != ctx)) {
    _tekstur = ctx->create_render_target(int(std::ceil(induk.size().x + geser.x)) + TEPI,
                                         int(std::ceil(induk.size().y + geser.y)) + TEPI);
    _konteks = ctx;
    _ukuran = induk.size();
    _geser = geser;
    _kotor = true;
  }
  if (!_tekstur) {
    vp->paint_children(c, induk);
    return;
  }
  if (_kotor) {
    _kotor = false;
    ++_kali;
    // begin_target paints without the panel's modulate: it applies when the picture is drawn.
    c.begin_target(*_tekstur);
    c.clear(_latar.value_or(eng::Color(0, 0, 0, 0)));
    c.push_transform(eng::Transform2D::translation(geser));
    vp->paint_children(c, induk);
    c.pop_transform();
    c.end_target();
  }
  c.draw_texture(*_tekstur, -geser);
}

}  // namespace padaro
