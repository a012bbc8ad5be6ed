/*
 * Each frame _process reads the night amount from the tint node's group, adds the flicker and
 * stores energy and the on/off state; _gambar then paints from those two. The glow is a node of
 * its own inside a canvas layer, which is why its position is copied from the lamp.
 */
#include "weather/time_light.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/canvas.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/viewport.hpp"
#include "weather/day_night_cycle.hpp"

namespace padaro {

TimeLight::TimeLight() : eng::Node2D("TimeLight") {
  _t = eng::randf_range(0.0, 100.0);
  auto layer = std::make_unique<eng::CanvasLayer>("Cahaya");
  layer->set_layer(LAYER_CAHAYA);
  layer->set_follow_viewport(true);
  auto glow = std::make_unique<eng::Node2D>("Glow");
  glow->set_blend_mode(eng::BlendMode::ADD);
  _glow = add_child(std::move(layer))->add_child(std::move(glow));
  // Capturing this is sound because the glow is a descendant of the lamp and is owned through it.
  _glow->set_draw_callback([this](eng::Canvas& canvas) { _gambar(canvas); });
}

void TimeLight::_process(double delta) {
  _t += delta;
  double n = 0.0;
  if (tree() != nullptr) {
    if (auto* dn = dynamic_cast<DayNightCycle*>(tree()->get_first_node_in_group(DayNightCycle::GROUP))) {
      n = dn->night_amount();
    }
  }
  // The two sines have weights of 0.5, so their sum stays within -1 and 1 and the factor within 1
  // ± kedip: 0.97 to 1.03 at the default.
  const double f = 1.0 + (0.5 * std::sin(9.0 * _t) + 0.5 * std::sin(23.0 * _t + 1.3)) * kedip;
  _energy = terang * n * f;
  _enabled = n > 0.0;
  // The canvas layer between lamp and glow breaks the inherited transform, so a moving lamp would
  // leave its light behind without this.
  _glow->set_position(global_position());
  _glow->set_visible(_enabled);
}

void TimeLight::_gambar(eng::Canvas& canvas) {
  if (!_enabled || _energy <= 0.0) return;
  if (_cahaya.is_empty()) _cahaya.set_image(eng::ProceduralTexture::soft_dot(64, 0.35f));
  eng::Viewport* vp = _glow->viewport();
  const eng::Texture* tex = _cahaya.texture_for(vp != nullptr ? vp->render_context() : nullptr);
  eng::Color c = warna;
  // Opacity stops growing at energy 1, where it is 0.7; beyond that the radius grows by the square
  // root instead. Energy 4 doubles a radius of 90 to 180, while a dim lamp keeps its full radius.
  c.a = static_cast<float>(0.7 * std::clamp(_energy, 0.0, 1.0));
  const float r = jangkauan * static_cast<float>(std::max(1.0, std::sqrt(_energy)));
  if (tex != nullptr) {
    canvas.draw_texture_rect(*tex, eng::Rect2(-r, -r, 2 * r, 2 * r), false, c);
  } else {
    canvas.draw_circle({0.0f, 0.0f}, r * 0.5f, c);
  }
}

}  // namespace padaro
