#include "widgets/lukisan_tetap.hpp"

#include <cmath>

#include "engine/render_context.hpp"
#include "engine/viewport.hpp"

namespace padaro {

void LukisanTetap::gambar(const eng::CanvasItem& pemilik, eng::Canvas& c, eng::Vector2 ukuran,
                          const std::function<void(eng::Canvas&)>& lukis) {
  if (!_dicoba) {
    _dicoba = true;
    eng::RenderContext* ctx = pemilik.viewport() ? pemilik.viewport()->render_context() : nullptr;
    if (ctx) _tekstur = ctx->create_render_target(int(std::ceil(ukuran.x)), int(std::ceil(ukuran.y)));
    if (_tekstur) {
      c.begin_target(*_tekstur);
      c.clear(eng::Color(0, 0, 0, 0));
      lukis(c);
      c.end_target();
      ++_kali;
    }
  }
  if (_tekstur) {
    c.draw_texture_rect(*_tekstur, eng::Rect2({}, ukuran));
    return;
  }
  lukis(c);
  ++_kali;
}

}  // namespace padaro
