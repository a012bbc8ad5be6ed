#include "widgets/lukisan_tetap.hpp"

#include <cmath>

#include "engine/image.hpp"
#include "engine/render_context.hpp"
#include "engine/transform2d.hpp"
#include "engine/viewport.hpp"

namespace padaro {

void LukisanTetap::gambar(const eng::CanvasItem& pemilik, eng::Canvas& c, eng::Vector2 ukuran,
                          const std::function<void(eng::Canvas&)>& lukis, eng::Vector2 di,
                          eng::Color modulate) {
  if (!_dicoba) {
    _dicoba = true;
    eng::RenderContext* ctx = pemilik.viewport() ? pemilik.viewport()->render_context() : nullptr;
    const int w = int(std::ceil(ukuran.x)), h = int(std::ceil(ukuran.y));
    const bool buram = _latar == Latar::BURAM;
    if (ctx) _tekstur = buram ? ctx->create_opaque_target(w, h) : ctx->create_render_target(w, h);
    if (_tekstur) {
      c.begin_target(*_tekstur);
      // Blending white over transparent white keeps the colour white and adds up only the
      // alpha; over transparent black the soft edges would darken.
      c.clear(_latar == Latar::PUTIH ? eng::Color(1, 1, 1, 0) : eng::Color(0, 0, 0, 0));
      lukis(c);
      c.end_target();
      ++_kali;
      // Read back into a plain opaque picture: under the day's tint it is then tinted once and
      // copied, as the map picture is, instead of multiplied over on every frame.
      if (buram) {
        if (std::optional<eng::Image> gambar = ctx->read_texture(*_tekstur)) {
          if (std::unique_ptr<eng::Texture> polos = ctx->create_texture(*gambar)) _tekstur = std::move(polos);
        }
      }
    }
  }
  if (_tekstur) {
    if (_latar == Latar::TEMBUS) {
      c.draw_picture(*_tekstur, eng::Rect2(di, ukuran), modulate);
    } else {
      c.draw_texture_rect(*_tekstur, eng::Rect2(di, ukuran), false, modulate);
    }
    return;
  }
  const eng::Color sebelum = c.modulate();
  c.set_modulate(sebelum * modulate);
  c.push_transform(eng::Transform2D::translation(di));
  lukis(c);
  c.pop_transform();
  c.set_modulate(sebelum);
  ++_kali;
}

}  // namespace padaro
