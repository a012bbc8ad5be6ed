/*
 * Fades five ambient effects in and out as the phase of the day and the weather change. Entering
 * the tree builds the nodes once, subscribes to the calendar and sets the opening state without a
 * fade. From then on a calendar signal leads to _apply, which picks a target for each effect and
 * switches the emitters, while _process moves the opacities toward those targets. Particles get
 * their opacity as a modulate; rays and mist multiply it in while drawing, from geometry that
 * _process keeps up to date.
 */
#include "weather/ambient_fx.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/canvas.hpp"
#include "engine/gradient.hpp"
#include "engine/image.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "engine/text_format.hpp"
#include "settings/grafis_settings.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

namespace {

using Efek = AmbientFX::Efek;
using Shape = eng::CpuParticles2D::EmissionShape;

// Fills the ellipse inscribed in a 12x7 image. At (0, 3) the sum is about 0.84, so the pixel is
// set; at the corner (0, 0) it is about 1.57, so it is left out. The pixels are white so that the
// colour ramp alone decides the leaf's colour.
eng::Image daun() {
  eng::Image img = eng::Image::create(12, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 12; ++x) {
      const double dx = (x - 5.5) / 6.0;
      const double dy = (y - 3.0) / 3.5;
      if (dx * dx + dy * dy <= 1.0) img.set_pixel(x, y, {1.0f, 1.0f, 1.0f, 1.0f});
    }
  }
  return img;
}

eng::Color rgba(float r, float g, float b, float a) { return {r, g, b, a}; }

}  // namespace

// The floor of 1 matters for n = 1, where the integer division gives 0. _bangun reads the setting
// while building, so toggling it later does not change the amounts set there.
int AmbientFX::tipiskan(int n) { return GrafisSettings::hemat ? std::max(1, n / 2) : n; }

// Null for the particle effects too until _bangun has run, so callers check the result.
eng::CpuParticles2D* AmbientFX::emitter(Efek e) const {
  switch (e) {
    case Efek::DAUN: return _daun;
    case Efek::DEBU: return _debu;
    case Efek::KUNANG: return _kunang;
    default: return nullptr;
  }
}

// Copies rect and mode into the nodes, so both must be final by now: a later change of rect would
// move the rays, which are recomputed from it, but not the emitters.
void AmbientFX::_bangun() {
  _dibangun = true;
  const bool luar = mode == Mode::LUAR;
  const float L = rect.position.x, T = rect.position.y, W = rect.size.x, H = rect.size.y;
  const eng::Vector2 tengah{L + W / 2.0f, T + H / 2.0f};

  // The same map always gets the same mist.
  const std::string kunci = eng::formatv("%s,%s,%s,%s", L, T, W, H);
  eng::RandomNumberGenerator rng(eng::stable_hash(kunci));
  // Centres lie in the lower 70% of the map: with T = 0 and H = 1000, y runs from 300 to 1000.
  // Braces evaluate left to right, so x takes the first random number and y the second; changing
  // that order or adding a draw in between would move the mist on existing maps.
  for (int i = 0; i < 6; ++i) {
    _kabut.push_back({static_cast<float>(rng.randf_range(L, L + W)),
                      static_cast<float>(rng.randf_range(T + 0.3 * H, T + H))});
  }

  auto dunia = std::make_unique<eng::Node2D>("Dunia");
  dunia->set_top_level(true);
  dunia->set_z_index(Z_DUNIA);
  _dunia = add_child(std::move(dunia));
  auto glow = std::make_unique<eng::CanvasLayer>("Glow");
  glow->set_layer(LAYER_GLOW);
  glow->set_follow_viewport(true);
  _glow = add_child(std::move(glow));

  auto sinar = std::make_unique<eng::Node2D>("Sinar");
  sinar->set_blend_mode(eng::BlendMode::ADD);
  _sinar_node = _glow->add_child(std::move(sinar));
  _sinar_node->set_draw_callback([this](eng::Canvas& c) { _gambar_sinar(c); });

  if (luar) {
    auto kabut = std::make_unique<eng::Node2D>("Kabut");
    _kabut_node = _dunia->add_child(std::move(kabut));
    _kabut_node->set_draw_callback([this](eng::Canvas& c) { _gambar_kabut(c); });

    auto p = std::make_unique<eng::CpuParticles2D>("Daun");
    // Leaves start in a band above the top edge that spans 110% of the width, so the slanted fall
    // still reaches the sides.
    p->set_position({L + W / 2.0f, T - 40.0f});
    p->set_emission_shape(Shape::RECTANGLE);
    p->set_emission_rect_extents({0.55f * W, 20.0f});
    p->set_amount(tipiskan(14));
    p->set_lifetime(14.0);
    p->set_preprocess(10.0);
    p->set_direction({0.6f, 1.0f});
    p->set_spread(20.0f);
    p->set_gravity({10.0f, 28.0f});
    p->set_initial_velocity(20.0f, 50.0f);
    p->set_angle(0.0f, 360.0f);
    p->set_angular_velocity(-90.0f, 90.0f);
    p->set_scale_amount(0.8f, 1.4f);
    p->set_texture_image(daun());
    // Alpha is 0 at both ends so leaves do not pop in or out: over a 14 s life they fade in during
    // the first 1.4 s and out during the last 2.1 s, turning from green to yellow between.
    p->set_color_ramp(eng::Gradient{{0.0f, rgba(0.55f, 0.75f, 0.25f, 0.0f)},
                                    {0.1f, rgba(0.55f, 0.75f, 0.25f, 0.9f)},
                                    {0.85f, rgba(0.85f, 0.65f, 0.2f, 0.9f)},
                                    {1.0f, rgba(0.85f, 0.65f, 0.2f, 0.0f)}});
    _daun = _dunia->add_child(std::move(p));
  }

  auto debu = std::make_unique<eng::CpuParticles2D>("Debu");
  debu->set_position(tengah);
  debu->set_emission_shape(Shape::RECTANGLE);
  debu->set_emission_rect_extents({W / 2.0f, H / 2.0f});
  debu->set_amount(tipiskan(luar ? 40 : 20));
  debu->set_lifetime(9.0);
  // Run ahead by one whole lifetime, so motes of every age are present from the start.
  debu->set_preprocess(9.0);
  debu->set_direction({0.3f, -1.0f});
  debu->set_spread(60.0f);
  debu->set_initial_velocity(4.0f, 12.0f);
  debu->set_scale_amount(0.22f, 0.45f);
  debu->set_texture_image(eng::ProceduralTexture::soft_dot(32, 0.35f));
  debu->set_color_ramp(eng::Gradient{{0.0f, rgba(1.0f, 0.95f, 0.8f, 0.0f)},
                                     {0.5f, rgba(1.0f, 0.95f, 0.8f, 0.55f)},
                                     {1.0f, rgba(1.0f, 0.95f, 0.8f, 0.0f)}});
  debu->set_blend_mode(eng::BlendMode::ADD);
  _debu = _glow->add_child(std::move(debu));

  auto kunang = std::make_unique<eng::CpuParticles2D>("Kunang");
  kunang->set_position(tengah);
  kunang->set_emission_shape(Shape::RECTANGLE);
  kunang->set_emission_rect_extents({W / 2.0f, H / 2.0f});
  // Indoors a single hidden particle: the node exists, nothing shows.
  kunang->set_amount(luar ? tipiskan(50) : 1);
  kunang->set_lifetime(7.0);
  kunang->set_preprocess(7.0);
  kunang->set_direction({1.0f, 0.0f});
  kunang->set_spread(180.0f);
  kunang->set_gravity({0.0f, -3.0f});
  kunang->set_initial_velocity(6.0f, 18.0f);
  kunang->set_orbit_velocity(-0.02f, 0.02f);
  kunang->set_scale_amount(0.35f, 0.7f);
  kunang->set_texture_image(eng::ProceduralTexture::soft_dot(32, 0.35f));
  const eng::Color terang = rgba(0.85f, 1.0f, 0.45f, 1.0f);
  const eng::Color redup{0.8f, 1.0f, 0.4f, 1.0f};
  auto a = [](eng::Color c, float alpha) { c.a = alpha; return c; };
  // Two blinks in a 7 s life: bright at 1.4 s and 3.85 s, dimmed to 0.2 between them at 2.45 s,
  // and dark at both ends.
  kunang->set_color_ramp(eng::Gradient{{0.0f, a(redup, 0.0f)},
                                       {0.2f, terang},
                                       {0.35f, a(redup, 0.2f)},
                                       {0.55f, terang},
                                       {0.75f, a(redup, 0.3f)},
                                       {1.0f, a(redup, 0.0f)}});
  kunang->set_blend_mode(eng::BlendMode::ADD);
  if (!luar) kunang->hide();
  _kunang = _glow->add_child(std::move(kunang));
}

void AmbientFX::_enter_tree() {
  // The tree can be entered more than once. This flag prevents a second set of nodes, and
  // _terhubung prevents a second subscription to the same calendar.
  if (!_dibangun) _bangun();
  GameCalendar* cal = GameCalendar::instance.get();
  if (cal != nullptr && _terhubung.get() != cal) {
    _terhubung = cal;
    cal->phase_changed.connect(*this, [this](Phase p) { _apply(p, false); });
    // The phase may be unchanged on a new day, but _apply also reads the weather, so the targets
    // are worked out again.
    cal->day_changed.connect(*this, [this](int) {
      if (GameCalendar* c = GameCalendar::instance.get()) _apply(c->phase, false);
    });
  }
  _apply(cal != nullptr ? cal->phase : Phase::SIANG, true);
}

// Chooses the targets from phase, weather and mode. Rays need light, and at midday they appear
// only indoors; darkness brings mist outdoors at any phase; rain stops leaves and fireflies. A
// dark, rainy morning outdoors therefore leaves mist alone.
void AmbientFX::_apply(Phase phase, bool instant) {
  const bool gelap = Cuaca::gelap();
  const bool hujan = Cuaca::hujan();
  const bool dalam = mode == Mode::DALAM;
  const bool pagi = phase == Phase::PAGI, siang = phase == Phase::SIANG, malam = phase == Phase::MALAM;
  std::array<double, EFEK_JUMLAH> mau{};
  mau[size_t(Efek::SINAR)] = (pagi || (siang && dalam)) && !gelap ? 1.0 : 0.0;
  mau[size_t(Efek::KABUT)] = !dalam && (pagi || gelap) ? 1.0 : 0.0;
  mau[size_t(Efek::DAUN)] = !dalam && (pagi || siang) && !hujan ? 1.0 : 0.0;
  mau[size_t(Efek::DEBU)] = !malam && !gelap ? 1.0 : 0.0;
  mau[size_t(Efek::KUNANG)] = !dalam && malam && !hujan ? 1.0 : 0.0;
  for (size_t i = 0; i < _efek.size(); ++i) {
    Fade& f = _efek[i];
    // A fade starts from the opacity now shown, so a change halfway does not jump: an effect at
    // 0.4 on its way to 1 goes from 0.4 down to 0 over a full FADE. An instant change sets t to
    // FADE, which _process takes as finished.
    f.dari = instant ? mau[i] : f.nilai;
    f.ke = mau[i];
    f.t = instant ? FADE : 0.0;
    if (instant) f.nilai = mau[i];
  }
  for (Efek e : {Efek::DAUN, Efek::DEBU, Efek::KUNANG}) {
    if (eng::CpuParticles2D* p = emitter(e)) {
      const bool on = target(e) > 0.0;
      // An emitter already in the wanted state is left alone; several phases can want the same
      // effect, and a restart would visibly reset it.
      if (p->is_emitting() == on) continue;
      // An effect switching on with nothing left in the air is run ahead, so it is in full
      // swing as it fades in (fireflies at dusk, leaves at dawn) rather than trickling in.
      if (on && p->active_count() == 0) {
        p->restart();
      } else {
        p->set_emitting(on);
      }
    }
  }
  _tampilkan();
}

void AmbientFX::_tampilkan() {
  auto alpha = [](double v) { return eng::Color{1.0f, 1.0f, 1.0f, static_cast<float>(v)}; };
  if (_daun) _daun->set_modulate(alpha(opacity(Efek::DAUN)));
  if (_debu) _debu->set_modulate(alpha(opacity(Efek::DEBU)));
  if (_kunang) _kunang->set_modulate(alpha(opacity(Efek::KUNANG)));
  // Rays and mist are only shown or hidden here, since their draw callbacks apply the opacity
  // themselves.
  if (_sinar_node) _sinar_node->set_visible(opacity(Efek::SINAR) > 0.0);
  if (_kabut_node) _kabut_node->set_visible(opacity(Efek::KABUT) > 0.0);
}

void AmbientFX::_process(double delta) {
  _jam += delta;
  ++_frame;
  for (Fade& f : _efek) {
    if (f.t >= FADE) continue;
    // Clamping t makes the last step use a ratio of exactly 1, so a fade to 0 ends at exactly 0
    // and the "> 0.0" tests really switch the effect off.
    f.t = std::min(FADE, f.t + delta);
    f.nilai = f.dari + (f.ke - f.dari) * (f.t / FADE);
  }
  _tampilkan();
  // The shimmer is slow enough to refresh on every third frame; an empty list is filled at once so
  // the rays do not wait for their turn.
  if (opacity(Efek::SINAR) > 0.0 && (_sinar.empty() || _frame % 3 == 0)) _hitung_sinar();
  if (opacity(Efek::KABUT) > 0.0) {
    const float kanan = rect.position.x + rect.size.x + 300.0f;
    for (eng::Vector2& p : _kabut) {
      p.x += static_cast<float>(8.0 * delta);
      // Re-entry is out of sight: from 300 px left of the map, the farthest ellipse reaches 90 +
      // 160 = 250 px to the right.
      if (p.x > kanan) p.x = rect.position.x - 300.0f;
    }
  }
}

// Rebuilds both lists together, as _gambar_sinar uses one index for the two. Rays start at 8%,
// 28%, 48% of the width and so on, and lean right by 0.495 H while falling 0.9 H.
void AmbientFX::_hitung_sinar() {
  const float L = rect.position.x, T = rect.position.y, W = rect.size.x, H = rect.size.y;
  const int n = jumlah_sinar();
  _sinar.clear();
  _sinar_alpha.clear();
  const eng::Vector2 turun = eng::Vector2{0.55f, 1.0f} * (0.9f * H);
  for (int i = 0; i < n; ++i) {
    const float x = L + W * (0.08f + 0.2f * static_cast<float>(i));
    const float w = 0.07f * W * (1.0f + 0.4f * std::sin(2.1f * static_cast<float>(i)));
    // Swings between 0.09 and 0.23 about every 10.5 s; the 1.7 per ray keeps them from pulsing in
    // unison.
    const double a = 0.16 + 0.07 * std::sin(0.6 * _jam + 1.7 * i);
    const eng::Vector2 kiri{x, T - 50.0f};
    const eng::Vector2 kanan{x + w, T - 50.0f};
    const eng::Vector2 tengah_bawah = eng::Vector2{x + w / 2.0f, T - 50.0f} + turun;
    // Corners run round the shape: top left, top right, bottom right, bottom left. The colours in
    // _gambar_sinar rely on the first two being the top. The foot is 2.2 w wide, so the ray
    // spreads.
    _sinar.push_back({kiri, kanan, tengah_bawah + eng::Vector2{1.1f * w, 0.0f},
                      tengah_bawah - eng::Vector2{1.1f * w, 0.0f}});
    _sinar_alpha.push_back(static_cast<float>(a));
  }
}

void AmbientFX::_gambar_sinar(eng::Canvas& c) const {
  const float op = static_cast<float>(opacity(Efek::SINAR));
  for (size_t i = 0; i < _sinar.size(); ++i) {
    const eng::Color atas{1.0f, 0.86f, 0.55f, _sinar_alpha[i] * op};
    const eng::Color bawah{1.0f, 0.86f, 0.55f, 0.0f};
    const std::array<eng::Color, 4> warna = {atas, atas, bawah, bawah};
    c.draw_polygon(_sinar[i], warna);
  }
}

void AmbientFX::_gambar_kabut(eng::Canvas& c) const {
  // Each of the three ellipses is painted once at full strength and drawn with the fade's
  // opacity: the drifting mist would otherwise be rasterised afresh on most frames.
  const eng::Color warna{1.0f, 0.97f, 0.92f, 0.09f};
  const eng::Color pudar{1.0f, 1.0f, 1.0f, static_cast<float>(opacity(Efek::KABUT))};
  static constexpr float DX[3] = {-90.0f, 0.0f, 90.0f};
  static constexpr float R[3] = {220.0f, 190.0f, 160.0f};
  constexpr int SISI = 28;
  for (int k = 0; k < 3; ++k) {
    // A pixel of margin round the box; the top sits on a whole pixel so that the ellipse keeps
    // the half pixel it has when drawn straight.
    const float tinggi = std::ceil(0.25f * R[k]) + 1.0f;
    const eng::Vector2 tengah{R[k] + 1.0f, tinggi};
    // For R = 190 the half height is 47.5, so tinggi is 48 + 1 = 49 and the box is 382 x 99.
    const eng::Vector2 ukuran{2.0f * tengah.x, 2.0f * tinggi + 1.0f};
    auto lukis = [&](eng::Canvas& k2) {
      std::array<eng::Vector2, SISI> titik;
      for (int s = 0; s < SISI; ++s) {
        const double sudut = 6.283185307179586 * s / SISI;
        titik[static_cast<size_t>(s)] = {tengah.x + R[k] * static_cast<float>(std::cos(sudut)),
                                         tengah.y + 0.25f * R[k] * static_cast<float>(std::sin(sudut))};
      }
      k2.draw_colored_polygon(titik, warna);
    };
    for (const eng::Vector2& drift : _kabut) {
      // On whole pixels, so the picture lands as the shape would.
      const eng::Vector2 p{std::round(drift.x) + DX[k], std::round(drift.y)};
      // Each radius has its own stored picture, as the three differ in size. Subtracting tengah
      // turns the ellipse's centre into the box's top left corner.
      _kabut_lukisan[static_cast<size_t>(k)].gambar(*_kabut_node, c, ukuran, lukis, p - tengah, pudar);
    }
  }
}

}  // namespace padaro
