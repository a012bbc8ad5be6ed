/*
 * A root control holds the rain emitter and the lightning rectangle, and its alpha fades both
 * together. _ready sets up the emitter from the settings; _process then fits everything to the
 * screen, moves _aktif towards the wanted visibility, switches emission and counts down to the
 * next flash. Because the settings for the drops are read in _ready, changing them later does not
 * reach the emitter.
 */
#include "weather/weather_fx.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/image.hpp"
#include "engine/map_root.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "weather/cuaca.hpp"
#include "weather/day_night_cycle.hpp"
#include "world/game_map.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr double PI = 3.14159265358979323846;

// A 3×34 white streak, brightest mid-length, with softer side columns.
eng::Image tetes() {
  eng::Image img = eng::Image::create(3, 34, eng::Color{1.0f, 1.0f, 1.0f, 0.0f});
  for (int y = 0; y < 34; ++y) {
    // The sine is 0 at the first row and practically 0 at row 33, peaking between rows 16 and 17,
    // so the streak has no hard ends.
    const float a = static_cast<float>(std::sin(PI * y / 33.0));
    img.set_pixel(0, y, {1.0f, 1.0f, 1.0f, a * 0.5f});
    img.set_pixel(1, y, {1.0f, 1.0f, 1.0f, a});
    img.set_pixel(2, y, {1.0f, 1.0f, 1.0f, a * 0.5f});
  }
  return img;
}

eng::Vector2 ukuran_layar(const eng::SceneTree* tree) {
  const eng::Viewport* vp = eng::Viewport::find(tree);
  return vp != nullptr ? vp->size() : eng::Viewport::DEFAULT_SIZE;
}

}  // namespace

WeatherFX::WeatherFX() : eng::CanvasLayer("WeatherFX") {
  set_layer(LAYER);
  auto akar = std::make_unique<eng::Control>("Akar");
  // The overlay spans the screen, so it has to let pointer events through to the game; the flash
  // rectangle does the same.
  akar->set_mouse_filter(eng::MouseFilter::IGNORE);
  akar->set_anchors_preset(eng::LayoutPreset::FULL_RECT);
  // Starts transparent, matching _aktif at 0, so nothing shows before the first fade.
  akar->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
  _akar = add_child(std::move(akar));

  auto hujan = std::make_unique<eng::CpuParticles2D>("Hujan");
  _hujan = _akar->add_child(std::move(hujan));
  auto kilat = std::make_unique<eng::ColorRect>("Kilat");
  kilat->set_mouse_filter(eng::MouseFilter::IGNORE);
  kilat->set_anchors_preset(eng::LayoutPreset::FULL_RECT);
  kilat->set_color({0.9f, 0.93f, 1.0f, 0.0f});
  _kilat = _akar->add_child(std::move(kilat));
}

void WeatherFX::_ready() {
  eng::CpuParticles2D& p = *_hujan;
  p.set_amount(std::max(1, jumlah_tetes));
  p.set_lifetime(0.9);
  p.set_preprocess(1.0);
  p.set_local_coords(true);
  p.set_emission_shape(eng::CpuParticles2D::EmissionShape::RECTANGLE);
  p.set_direction(eng::Vector2{static_cast<float>(miring), 1.0f}.normalized());
  p.set_spread(2.0f);
  // The streak is painted upright: turn it onto the slant it falls along, or the drops seem
  // to slide sideways.
  const auto condong = static_cast<float>(-std::atan(miring) * 180.0 / PI);
  // The least and the greatest angle are equal, so the streaks share one tilt: a slant of 0.22
  // gives about -12.4 degrees.
  p.set_angle(condong, condong);
  p.set_gravity({0.0f, 0.0f});
  p.set_initial_velocity(kecepatan.x, kecepatan.y);
  p.set_color(warna);
  p.set_scale_amount(0.7f, 1.3f);
  p.set_texture_image(tetes());
  // Emission waits for _process, which starts it once the overlay begins to show.
  p.set_emitting(false);
}

double WeatherFX::visibilitas_diinginkan() const {
  if (!Cuaca::hujan() || tree() == nullptr) return 0.0;
  // The router's current map, else the loaded map's root (scenes without a router); maps
  // whose ambience is off count as outdoors.
  const eng::Node* map = nullptr;
  if (SceneRouter* router = SceneRouter::instance.get()) map = router->current_map();
  if (map == nullptr) map = tree()->get_first_node_in_group(GameMap::GROUP);
  if (map == nullptr) return 0.0;
  // Just the value 1 hides the rain; ambience 2 still gets it.
  return DayNightCycle::suasana_dari(map) == 1 ? 0.0 : 1.0;
}

void WeatherFX::_process(double delta) {
  const eng::Vector2 layar = ukuran_layar(tree());
  const float w = layar.x;
  const float h = layar.y;
  const auto m = static_cast<float>(miring);
  _akar->set_size(layar);
  _kilat->set_size(layar);
  // A drop falling the screen's height h drifts h * m sideways, so the emitter is shifted against
  // the slant and widened. At 1280 × 720 and 0.22 the drift is about 158: the centre is at 561 and
  // the half-width 798, covering -238 to 1359, so the lower left corner gets rain too.
  _hujan->set_position({w / 2.0f - h * m / 2.0f, -40.0f});
  _hujan->set_emission_rect_extents({w / 2.0f + h * m, 4.0f});

  const double mau = visibilitas_diinginkan();
  // The floor of 0.05 s keeps a fade time of zero from dividing by zero.
  const double langkah = delta / std::max(lama_fade, 0.05);
  // A linear step that cannot overshoot: with a fade of 1.2 s, a frame of 0.03 s moves it by
  // 0.025, stopping exactly at the target.
  _aktif = mau > _aktif ? std::min(mau, _aktif + langkah) : std::max(mau, _aktif - langkah);
  _akar->set_modulate({1.0f, 1.0f, 1.0f, static_cast<float>(_aktif)});
  // Judged by the faded value, not the wanted one, so drops keep coming during a fade-out and stop
  // when they can hardly be seen.
  const bool emit = _aktif > 0.01;
  if (emit != _hujan->is_emitting()) {
    // Rain starting over an empty sky is run ahead, so the screen is full of drops at once
    // rather than filling from the top edge.
    if (emit && _hujan->active_count() == 0) {
      _hujan->restart();
    } else {
      _hujan->set_emitting(emit);
    }
  }

  const double paling_lama = std::max(jeda_kilat.x, jeda_kilat.y);
  // The countdown runs in nearly full rain and otherwise holds its value, so a short dry spell or
  // a visit indoors does not reset it. Taking the smaller and larger of the pair lets the two
  // settings be given in either order.
  if (_aktif > 0.9 && paling_lama > 0.0) {
    _timer_kilat -= delta;
    if (_timer_kilat <= 0.0) {
      _timer_kilat = eng::randf_range(std::min(jeda_kilat.x, jeda_kilat.y), paling_lama);
      _kilat_sekarang();
    }
  }
}

void WeatherFX::_kilat_sekarang() {
  if (tree() == nullptr) return;
  eng::Tween* t = tree()->create_tween(_kilat);
  auto langkah = [t, this](float a, double detik) {
    t->tween_property(_kilat, &eng::ColorRect::color, &eng::ColorRect::set_color,
                      eng::Color{0.9f, 0.93f, 1.0f, a}, detik);
  };
  // The steps run one after another: two flashes, the second weaker, in 0.57 s. Ending at alpha 0
  // matters, since nothing else clears the rectangle.
  langkah(0.45f, 0.05);
  langkah(0.0f, 0.12);
  langkah(0.3f, 0.05);
  langkah(0.0f, 0.35);
}

}  // namespace padaro
