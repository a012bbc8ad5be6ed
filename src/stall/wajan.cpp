/*
 * Runs a pan through its states on a clock and draws what the player needs to see of it.
 * mulai_goreng starts a piece, _process raises progress to 1 (GORENG to MATANG) and then burn to 1
 * (MATANG to GOSONG), and angkat empties the pan. Each change of state ends in refresh(), which
 * brings picture, flames and smoke in line, while _draw adds the frying bar and the oil gauge. The
 * oil is one count in PadaroState shared by the pans; what a tap means is left to the shop.
 */
#include "stall/wajan.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/curve.hpp"
#include "engine/gradient.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/font.hpp"
#include "engine/sprite2d.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

// One generator with a fixed seed serves all pans, so the pitch varies from sound to sound but the
// sequence repeats on each run.
double nada(double lo, double hi) {
  static std::minstd_rand acak(20261231);
  return std::uniform_real_distribution<double>(lo, hi)(acak);
}

}  // namespace

// Leaves progress and burn as they are; mulai_goreng, angkat and reset clear them.
void Wajan::set_state(State s, std::string id) {
  _state = s;
  item_id = std::move(id);
  refresh();
}

void Wajan::_enter_tree() {
  set_process(true);
  // The emitters must exist before refresh(), which switches them on or off to suit the state.
  _pasang_partikel();
  refresh();
  if (eng::CpuParticles2D* a = api()) move_child(a, 0);  // the pan covers the flames' tips
}

eng::CpuParticles2D* Wajan::api() const { return dynamic_cast<eng::CpuParticles2D*>(_api.get()); }
eng::CpuParticles2D* Wajan::asap() const { return dynamic_cast<eng::CpuParticles2D*>(_asap.get()); }

// Fire under the pan and smoke over it while something is in it.
void Wajan::_pasang_partikel() {
  // A pan that enters the tree again keeps the emitters it has.
  if (_api.get()) return;
  // White, fading to nothing at the rim: the colour ramps supply the tint, so both emitters can
  // share this shape.
  eng::Gradient titik{{0.0f, eng::Color(1, 1, 1, 1)}, {0.6f, eng::Color(1, 1, 1, 0.5f)}, {1.0f, eng::Color(1, 1, 1, 0)}};
  auto api = std::make_unique<eng::CpuParticles2D>("Api");
  api->set_amount(10);
  api->set_lifetime(0.45);
  api->set_emission_shape(eng::CpuParticles2D::EmissionShape::RECTANGLE);
  api->set_emission_rect_extents({38.0f, 3.0f});
  api->set_position({0.0f, 36.0f});
  api->set_direction({0.0f, -1.0f});
  api->set_spread(15.0f);
  api->set_initial_velocity(20.0f, 40.0f);
  api->set_scale_amount(0.7f, 1.1f);
  api->set_scale_curve(eng::Curve{{0.0f, 1.0f}, {1.0f, 0.3f}});
  api->set_color_ramp(eng::Gradient{{0.0f, eng::Color(1.0f, 0.85f, 0.3f, 0.95f)}, {1.0f, eng::Color(0.95f, 0.3f, 0.1f, 0.0f)}});
  api->set_texture_image(eng::ProceduralTexture::radial_gradient(16, titik));
  api->set_emitting(false);
  _api = static_cast<eng::Node2D*>(add_child(std::move(api)));
  auto asap = std::make_unique<eng::CpuParticles2D>("Asap");
  asap->set_amount(14);
  asap->set_lifetime(1.4);
  asap->set_emission_shape(eng::CpuParticles2D::EmissionShape::RECTANGLE);
  asap->set_emission_rect_extents({26.0f, 4.0f});
  asap->set_position({0.0f, -14.0f});
  asap->set_direction({0.0f, -1.0f});
  asap->set_spread(20.0f);
  asap->set_initial_velocity(18.0f, 32.0f);
  asap->set_scale_amount(0.9f, 1.5f);
  asap->set_scale_curve(eng::Curve{{0.0f, 0.6f}, {1.0f, 1.6f}});
  asap->set_texture_image(eng::ProceduralTexture::radial_gradient(24, titik));
  asap->set_emitting(false);
  _asap = static_cast<eng::Node2D*>(add_child(std::move(asap)));
}

void Wajan::_perbarui_partikel() {
  const bool isi = _state == State::GORENG || _state == State::MATANG || _state == State::GOSONG;
  const bool gosong = _state == State::GOSONG;
  if (eng::CpuParticles2D* a = api()) {
    if (a->is_emitting() != isi) a->set_emitting(isi);
  }
  if (eng::CpuParticles2D* s = asap()) {
    if (s->amount() != (gosong ? 26 : 14)) s->set_amount(gosong ? 26 : 14);
    const eng::Color c = gosong ? eng::Color(0.25f, 0.23f, 0.22f, 0.7f) : eng::Color(1.0f, 1.0f, 1.0f, 0.45f);
    // The ramp ends in the same colour at alpha 0, so the smoke fades without changing its tint.
    s->set_color_ramp(eng::Gradient{{0.0f, c}, {1.0f, eng::Color(c.r, c.g, c.b, 0.0f)}});
    if (s->is_emitting() != isi) s->set_emitting(isi);
  }
}

void Wajan::refresh() {
  // Done before the tree check, so the gauge's full mark rises even for a pan not yet in the tree.
  // With 35 units it becomes 35, and a later 30 reads as 30/35.
  kapasitas_minyak = std::max(kapasitas_minyak, PadaroState::minyak);
  if (!is_inside_tree()) return;
  _perbarui_partikel();
  // A dish is shown as wajan_ plus its id. An empty id, or one without a picture, falls back to
  // the oiled pan; a burnt dish uses its usual picture, darkened.
  const bool ada = _state != State::KOSONG && _state != State::MINYAK && !item_id.empty();
  const std::string nama = ada ? "wajan_" + item_id : _state == State::KOSONG ? "wajan_kosong" : "wajan_minyak";
  eng::Sprite2D* g = gambar_anak("Gambar");
  pasang(*g, tex(nama) ? nama : "wajan_minyak");
  g->set_modulate(_state == State::GOSONG ? eng::Color(0.45f, 0.3f, 0.2f) : eng::Color(1, 1, 1));
}

void Wajan::reset() {
  _state = awal_ada_minyak && PadaroState::minyak > 0 ? State::MINYAK : State::KOSONG;
  item_id.clear();
  progress = 0.0;
  burn = 0.0;
  refresh();
}

void Wajan::mulai_goreng(const std::string& id) {
  item_id = id;
  _state = State::GORENG;
  progress = 0.0;
  burn = 0.0;
  // Delays the first sizzle by 0.6 s so it does not start together with the drop-in sound; later
  // ones come JEDA_DESIS apart.
  _desis = 0.6;
  Sfx::play(this, "goreng_masuk", -2.0, nada(0.95, 1.06));
  PadaroState::pakai_goreng();
  _bar = lama_bar_minyak;
  _min_satu = lama_bar_minyak;
  refresh();
}

// The pan stays oiled only while the stall has oil left: once the last unit has gone into frying,
// it comes back as KOSONG.
void Wajan::angkat() {
  item_id.clear();
  progress = 0.0;
  burn = 0.0;
  _state = PadaroState::minyak > 0 ? State::MINYAK : State::KOSONG;
  refresh();
}

void Wajan::tuang_minyak() {
  Sfx::play(this, "minyak_tuang", -5.0);
  _state = State::MINYAK;
  _bar = lama_bar_minyak;
  refresh();
}

void Wajan::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_wajan(*this);
}

void Wajan::_process(double delta) {
  _jam += delta;
  // Taken before the timers run down, so the frame in which one reaches 0 is still redrawn and the
  // gauge disappears.
  const bool tampak = _bar > 0.0 || _min_satu > 0.0 || _state == State::GORENG || _state == State::MATANG;
  _bar = std::max(0.0, _bar - delta);
  _min_satu = std::max(0.0, _min_satu - delta);
  double desis_db = 0.0;
  bool desis = false;
  if (_state == State::GORENG) {
    // The floor of 0.1 avoids a division by zero when waktu_goreng is 0. With 6 s, a frame of 0.03
    // s adds 0.005.
    progress = std::min(1.0, progress + delta / std::max(waktu_goreng, 0.1));
    desis = true;
    desis_db = -13.0;
    if (progress >= 1.0) {
      _state = State::MATANG;
      Sfx::play(this, "goreng_matang", -5.0);
      refresh();
    }
  } else if (_state == State::MATANG) {
    desis = true;
    desis_db = -17.0;
    // With waktu_gosong at 0 or less a done piece never burns. Burning starts on the frame after
    // the piece is done, because of the else-if.
    if (waktu_gosong > 0.0) {
      burn = std::min(1.0, burn + delta / waktu_gosong);
      if (burn >= 1.0) {
        _state = State::GOSONG;
        refresh();
      }
    }
  }
  if (tampak || _state == State::GOSONG) queue_redraw();
  if (desis) {
    _desis -= delta;
    if (_desis <= 0.0) {
      // Set afresh, not carried over, so a long frame causes one sizzle and not a burst.
      _desis = JEDA_DESIS;
      Sfx::play(this, "goreng_desis", desis_db, nada(0.97, 1.04));
    }
  }
}

namespace {

constexpr eng::Color LATAR_BAR{0.15f, 0.1f, 0.07f, 0.85f};

void tag(eng::Canvas& c, eng::Vector2 at, std::string_view teks, eng::Color bg, float skala) {
  const eng::Font* font = eng::Font::get_default();
  const std::string s = tr(teks);
  // Rounded to a whole size: a pulse from 0.92 to 1.08 moves the font between 14 and 16, and the
  // box, measured from the text, follows.
  const int fs = static_cast<int>(std::lround(15.0f * skala));
  const float lebar = (font ? font->get_string_size(s, fs).x : 0.0f) + 16.0f;
  const float tinggi = static_cast<float>(fs) + 8.0f;
  c.draw_rect({at.x - lebar / 2.0f, at.y - tinggi / 2.0f, lebar, tinggi}, bg);
  c.draw_string(font, {at.x - lebar / 2.0f + 8.0f, at.y + 0.36f * static_cast<float>(fs)}, s, eng::HAlign::LEFT,
                -1.0f, fs, eng::Canvas::WHITE);
}

}  // namespace

void Wajan::_draw(eng::Canvas& canvas) {
  if (_state == State::GORENG || _state == State::MATANG || _state == State::GOSONG) _gambar_bar(canvas);
  if (_bar > 0.0) _gambar_minyak(canvas);
}

void Wajan::_gambar_bar(eng::Canvas& c) const {
  constexpr float W = 110.0f;
  constexpr float H = 12.0f;
  const eng::Rect2 r{posisi_bar.x - W / 2.0f, posisi_bar.y - H / 2.0f, W, H};
  c.draw_rect(r.grown(2.0f), LATAR_BAR);
  eng::Color isi{0.96f, 0.55f, 0.12f};
  float bagian = static_cast<float>(progress);
  if (_state == State::MATANG) {
    const float b = static_cast<float>(burn);
    isi = eng::Color(0.3f, 0.8f, 0.3f).lerp(eng::Color(0.9f, 0.2f, 0.15f), b);
    // Past 60 percent of the burn time the bar flashes red for half of each 0.3 s; with 8 s that
    // begins after 4.8 s.
    if (b > 0.6f && std::fmod(_jam, 0.3) < 0.15) isi = {1.0f, 0.1f, 0.1f};
    bagian = 1.0f;
  } else if (_state == State::GOSONG) {
    isi = {0.25f, 0.22f, 0.2f};
    bagian = 1.0f;
  }
  c.draw_rect({r.position.x, r.position.y, W * std::clamp(bagian, 0.0f, 1.0f), H}, isi);
  if (_state == State::MATANG) {
    const float denyut = 1.0f + 0.08f * static_cast<float>(std::sin(_jam * 8.0));
    tag(c, posisi_bar + eng::Vector2{0.0f, -20.0f}, "Angkat!", {0.2f, 0.62f, 0.25f, 0.95f}, denyut);
  } else if (_state == State::GOSONG) {
    tag(c, posisi_bar, "Gosong! Buang", {0.35f, 0.33f, 0.32f, 0.95f}, 1.0f);
  }
}

void Wajan::_gambar_minyak(eng::Canvas& c) const {
  // Opaque until the last 0.45 s, then fading: 0.225 s left gives 0.5.
  const float alpha = static_cast<float>(std::clamp(_bar / 0.45, 0.0, 1.0));
  const eng::Vector2 uk = ukuran_bar_minyak;
  const eng::Rect2 r{posisi_minyak.x - uk.x / 2.0f, posisi_minyak.y - uk.y / 2.0f, uk.x, uk.y};
  // The divisor is at least 1. With 20 as the full mark, 5 units make 0.25 and turn the bar red,
  // while 6 still show yellow.
  const float bagian = std::clamp(static_cast<float>(PadaroState::minyak) /
                                      static_cast<float>(std::max<int64_t>(1, kapasitas_minyak)),
                                  0.0f, 1.0f);
  eng::Color warna = bagian > 0.25f ? eng::Color(1.0f, 0.82f, 0.2f) : eng::Color(0.92f, 0.2f, 0.15f);
  warna.a = alpha;
  eng::Color latar = LATAR_BAR;
  latar.a *= alpha;
  c.draw_rect(r.grown(2.0f), latar);
  // A sliver of oil still reads as a bar.
  if (bagian > 0.0f) c.draw_rect({r.position.x, r.position.y, std::max(uk.y * 0.6f, uk.x * bagian), uk.y}, warna);
  const eng::Font* font = eng::Font::get_default();
  c.draw_string(font, {r.end().x + 8.0f, r.position.y + uk.y - 1.0f}, std::to_string(PadaroState::minyak),
                eng::HAlign::LEFT, -1.0f, 16, warna);
  if (_min_satu > 0.0) {
    // Drives the rise of 22 over lama_bar_minyak: with 1.1 of 2.2 s left, t is 0.5 and the text
    // stands 11 higher. It fades during the last 0.6 s.
    const float t = static_cast<float>(1.0 - _min_satu / std::max(lama_bar_minyak, 0.01));
    eng::Color merah{0.95f, 0.15f, 0.1f, static_cast<float>(std::clamp(_min_satu / 0.6, 0.0, 1.0))};
    c.draw_string(font, {r.end().x + 30.0f, r.position.y + uk.y - 22.0f * t}, "-1", eng::HAlign::LEFT, -1.0f, 18,
                  merah);
  }
}

}  // namespace padaro
