/*
 * Throws confetti over the whole screen, either as two cannons with a light rain or as rain alone.
 * Each call puts a fresh layer under the tree's root, fills it with one-shot emitters and plays a
 * sound. The layer frees itself after LAMA_HIDUP, so callers keep no handle and calls can overlap.
 */
#include "weather/confetti_fx.hpp"

#include <memory>

#include "core/sfx.hpp"
#include "engine/gradient.hpp"
#include "engine/image.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"

namespace padaro {

namespace {

eng::Vector2 ukuran_layar(const eng::SceneTree& tree) {
  const eng::Viewport* vp = eng::Viewport::find(&tree);
  return vp != nullptr ? vp->size() : eng::Viewport::DEFAULT_SIZE;
}

// Made on first use and shared by later bursts; white, so the pieces show the ramp's colours.
const eng::Image& gambar_potongan() {
  static const eng::Image img = eng::Image::create(4, 3, eng::Color{1.0f, 1.0f, 1.0f, 1.0f});
  return img;
}

}  // namespace

ConfettiFX::ConfettiFX() : eng::CanvasLayer("ConfettiFX") { set_layer(LAYER); }

ConfettiFX* ConfettiFX::_lapisan_baru(eng::SceneTree& tree) {
  ConfettiFX* layer = tree.root()->add_child(std::make_unique<ConfettiFX>());
  eng::Tween* t = tree.create_tween(layer);
  // LAMA_HIDUP has to outlast the longest-lived pieces, 3.0 s in the rain, because freeing the
  // layer takes its emitters along.
  t->tween_interval(LAMA_HIDUP);
  // On the finished signal: a callback step right after an interval can be skipped by the
  // tween's rounding of the leftover time.
  t->finished.connect(*layer, [layer] { layer->queue_free(); });
  return layer;
}

eng::CpuParticles2D* ConfettiFX::_potongan(int jumlah, double hidup) {
  auto p = std::make_unique<eng::CpuParticles2D>("Konfeti");
  p->set_one_shot(true);
  p->set_amount(jumlah);
  p->set_lifetime(hidup);
  p->set_explosiveness(0.95f);
  p->set_gravity({0.0f, 620.0f});
  p->set_angle(0.0f, 360.0f);
  p->set_angular_velocity(-540.0f, 540.0f);
  p->set_scale_amount(1.6f, 3.2f);
  p->set_damping(90.0f, 190.0f);
  eng::Gradient warna;
  warna.set_interpolation(eng::Gradient::Interpolation::CONSTANT);
  // Constant interpolation gives each piece one pure colour instead of a blend. Stop i holds from
  // i/7 to the next, so the divisor is tied to the number of entries in WARNA.
  for (size_t i = 0; i < WARNA.size(); ++i) warna.add_stop(static_cast<float>(i) / 7.0f, WARNA[i]);
  p->set_color_initial_ramp(std::move(warna));
  p->set_texture_image(gambar_potongan());
  return add_child(std::move(p));
}

// Gravity and explosiveness replace the cannon values set by _potongan, so they must come after
// it: pieces fall slowly and are released over time.
void ConfettiFX::_hujan_potongan(int jumlah, eng::Vector2 layar) {
  eng::CpuParticles2D* p = _potongan(jumlah, 3.0);
  p->set_position({layar.x / 2.0f, -10.0f});
  p->set_emission_shape(eng::CpuParticles2D::EmissionShape::RECTANGLE);
  p->set_emission_rect_extents({layar.x / 2.0f, 4.0f});
  p->set_direction({0.0f, 1.0f});
  p->set_spread(12.0f);
  p->set_initial_velocity(60.0f, 220.0f);
  p->set_gravity({0.0f, 160.0f});
  p->set_explosiveness(0.35f);
}

eng::Task<> ConfettiFX::tembak(eng::SceneTree& tree) {
  const eng::Vector2 layar = ukuran_layar(tree);
  ConfettiFX* layer = _lapisan_baru(tree);
  const float w = layar.x, h = layar.y;
  for (int sisi = 0; sisi < 2; ++sisi) {
    eng::CpuParticles2D* p = layer->_potongan(90, 2.4);
    p->set_name(sisi == 0 ? "MeriamKiri" : "MeriamKanan");
    // The cannons mirror each other: on a 1000 px wide screen they stand at x = 40 and 960, both
    // aiming up and inward.
    p->set_position({sisi == 0 ? 0.04f * w : 0.96f * w, 0.96f * h});
    p->set_direction({sisi == 0 ? 0.55f : -0.55f, -1.0f});
    p->set_spread(32.0f);
    p->set_initial_velocity(520.0f, 900.0f);
  }
  layer->_hujan_potongan(50, layar);
  Sfx::play(layer, "confetti", -2.0);
  // Only the caller's wait ends here. Nothing after it touches layer, which may be freed
  // independently.
  co_await eng::wait_seconds(TEMBAK_SELESAI);
}

void ConfettiFX::hujan(eng::SceneTree& tree) {
  ConfettiFX* layer = _lapisan_baru(tree);
  layer->_hujan_potongan(130, ukuran_layar(tree));
  Sfx::play(layer, "confetti", -6.0, 1.15);
}

}  // namespace padaro
