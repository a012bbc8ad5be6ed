/*
 * Paints lamp light as additive shapes whose strength follows one stored level. set_terang keeps
 * the level and hides the node near zero; _draw only looks up the render context and passes it to
 * gambar, which does the painting and can also be called directly.
 */
#include "stall/lampu_malam.hpp"

#include <array>

#include "engine/canvas.hpp"
#include "engine/gradient.hpp"
#include "engine/viewport.hpp"

namespace padaro {

LampuMalam::LampuMalam() : eng::Node2D("LampuMalam") {
  set_blend_mode(eng::BlendMode::ADD);
  // White throughout, so the tint given when drawing sets the colour; only alpha falls from the
  // centre to the edge.
  _cahaya.set_image(eng::ProceduralTexture::radial_gradient(
      256, eng::Gradient{{0.0f, {1, 1, 1, 1}}, {0.35f, {1, 1, 1, 0.35f}}, {1.0f, {1, 1, 1, 0}}}));
  hide();
}

void LampuMalam::set_terang(double t) {
  _terang = t;
  set_visible(t > 0.01);
}

void LampuMalam::_draw(eng::Canvas& canvas) {
  eng::Viewport* vp = viewport();
  gambar(canvas, vp != nullptr ? vp->render_context() : nullptr);
}

void LampuMalam::gambar(eng::Canvas& canvas, eng::RenderContext* context) {
  // Tested again because a direct call does not depend on the node being visible.
  if (_terang <= 0.01) return;
  const float a = static_cast<float>(_terang) * kuat;
  const eng::Texture* glow = _cahaya.texture_for(context);
  auto tint = [](eng::Color c, float alpha) {
    c.a = alpha;
    return c;
  };
  for (const eng::Vector2 p : titik) {
    if (kerucut) {
      const std::array<eng::Vector2, 4> sudut{p + eng::Vector2{-26, 4}, p + eng::Vector2{26, 4},
                                              p + eng::Vector2{120, 270}, p + eng::Vector2{-120, 270}};
      // Colours pair with corners by index: the two at the lamp are lit and the two 270 lower are
      // transparent, so the cone fades out downwards.
      const std::array<eng::Color, 4> warna_sudut{tint(warna, 0.14f * a), tint(warna, 0.14f * a),
                                                  tint(warna, 0.0f), tint(warna, 0.0f)};
      canvas.draw_polygon(sudut, warna_sudut);
    }
    // Flatter than wide: a radius of 230 gives 460 by 368.
    const eng::Rect2 luas(p.x - radius, p.y - 0.8f * radius, 2 * radius, 1.6f * radius);
    const eng::Rect2 inti(p.x - 30, p.y - 30, 60, 60);
    if (glow != nullptr) {
      canvas.draw_texture_rect(*glow, luas, false, tint(warna, 0.55f * a));
      canvas.draw_texture_rect(*glow, inti, false, {1.0f, 0.92f, 0.7f, 0.45f * a});
    } else {
      canvas.draw_circle(p, radius * 0.5f, tint(warna, 0.3f * a));
      canvas.draw_circle(p, 20.0f, {1.0f, 0.92f, 0.7f, 0.45f * a});
    }
  }
  // Three strips of height 5, 11 and 17 share one centre line, with alpha factors 0.28, 0.20 and
  // 0.12; added up, the middle is brightest.
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    canvas.draw_rect(eng::Rect2(led_x.first, led_y - 2 - 3 * fi, led_x.second - led_x.first, 5 + 6 * fi),
                     {1.0f, 0.9f, 0.35f, (0.28f - 0.08f * fi) * a});
  }
}

}  // namespace padaro
