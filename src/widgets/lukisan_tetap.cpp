#include "widgets/lukisan_tetap.hpp"

#include <cmath>

#include "engine/image.hpp"
#include "engine/render_context.hpp"
#include "engine/viewport.hpp"

namespace padaro {

void LukisanTetap::gambar(const eng::CanvasItem& pemilik, eng::Canvas& c, eng::Vector2 ukuran,
                          const std::function<void(eng::Canvas&)>& lukis) {
  if (!_dicoba) {
    _dicoba = true;
    eng::RenderContext* ctx = pemilik.viewport() ? pemilik.viewport()->render_context() : nullptr;
    const int w = int(std::ceil(ukuran.x)), h = int(std::ceil(ukuran.y));
    if (ctx) _tekstur = _buram ? ctx->create_opaque_target(w, h) : ctx->create_render_target(w, h);
    if (_tekstur) {
      c.begin_target(*_tekstur);
      c.clear(eng::Color(0, 0, 0, 0));
      lukis(c);
      c.end_target();
      ++_kali;
      // Read back into a plain opaque picture: under the day's tint it is then tinted once and
      // copied, as the map picture is, instead of multiplied over on every frame.
      if (_buram) {
        if (std::optional<eng::Image> gambar = ctx->read_texture(*_tekstur)) {
          if (std::unique_ptr<eng::Texture> polos = ctx->create_texture(*gambar)) _tekstur = std::move(polos);
        }
      }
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
