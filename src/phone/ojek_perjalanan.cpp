/*
 * Runs one ride from its opening to the fade back in. `main` puts the node into a layer of its
 * own, then waits in turn for the ride's fade to black, the caller's loading and the fade back to
 * the world. Meanwhile `_process` drives the frames: `_maju` settles the stage and the speed, then
 * `_gerakkan` moves cars, speed lines and dust by that speed, so their order matters. The signal
 * `selesai` is the link between the two, sent by the frame loop when the arrival ends and awaited
 * in `selesai_trip`. The getters at the end work out what the picture shows from the stage and
 * `_t` and change nothing.
 */
#include "phone/ojek_perjalanan.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/player_profile.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/scene_tree.hpp"
#include "engine/stable_hash.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Vector2;

constexpr float REDUP = 0.6f;
constexpr float X_MOBIL_MASUK = OjekPerjalanan::PANGGUNG_W + 160.0f;
constexpr float X_MOBIL_KELUAR = -200.0f;
// −40 × 1.35 = −54 stage units from `x_motor()`; the dust rises from behind this point.
constexpr float RODA_BELAKANG = -40.0f * OjekPerjalanan::SKALA_MOTOR;
// The spacing after each roadside kind, before the random gap.
constexpr std::array<float, 7> JARAK_HIASAN = {150, 230, 190, 120, 170, 300, 140};

}  // namespace

// --- Opening and closing -------------------------------------------------------------------------

eng::Task<> OjekPerjalanan::main(eng::SceneTree& tree, std::string nama_tujuan, double lama,
                                 SaatGelap saat_gelap) {
  if (is_open()) co_return;
  auto layer = std::make_unique<eng::CanvasLayer>("OjekPerjalanan");
  layer->set_layer(LAYER);
  // The router waits on the ride with the world locked; a paused tree must not stall it.
  layer->set_process_mode(eng::ProcessMode::ALWAYS);
  // The reference is taken while the layer is still held here, because the layer itself is moved
  // into the tree below. The cruise is clamped before the node is made, so `_ready` and all that
  // divides by `detik` see 2 to 12 seconds.
  eng::NodeRef<OjekPerjalanan> scene =
      layer->add_child(std::make_unique<OjekPerjalanan>(std::move(nama_tujuan), std::clamp(lama, LAMA_MIN, LAMA_MAKS)));
  // Frees the layer however this ends, so no black screen is ever left behind. The ride counts
  // as closed from here, not from the end of the frame: whoever hears of the arrival next (the
  // router's transfer_finished) sees the world as it is after the ride.
  struct Pembuang {
    // The order of these two fields counts: braces initialise from left to right, so the layer
    // enters the tree before the second reference is copied.
    eng::NodeRef<eng::CanvasLayer> layer;
    eng::NodeRef<OjekPerjalanan> scene;
    ~Pembuang() {
      if (scene) scene->_tutup();
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer)), scene};

  co_await scene->selesai_trip();
  if (saat_gelap) co_await saat_gelap();
  // Loading can take many frames, so the scene is looked up again before it is used.
  if (scene) co_await scene->buka_layar();
}

double OjekPerjalanan::lama_untuk(int /*jarak_peta*/) { return LAMA_TETAP; }

void OjekPerjalanan::_enter_tree() {
  instance = this;
  _layar = LayarPenuh::buka("ojek");
}

void OjekPerjalanan::_exit_tree() { _tutup(); }

// Runs twice for a ride that ends normally, once from `main` and again when the queued free takes
// the node out of the tree. Another ride may have opened in between, so `instance` is cleared only
// while it still points here.
void OjekPerjalanan::_tutup() {
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

void OjekPerjalanan::_ready() {
  // One destination always shows the same scenery; another shows different scenery.
  _rng.seed(eng::stable_hash(tujuan) + 77);
  // Without a calendar the ride is shown by day.
  const GameCalendar* cal = GameCalendar::instance.get();
  _fase = cal ? cal->phase : Phase::SIANG;
  _penumpang = PlayerProfile::gender == PlayerProfile::Gender::COWOK ? Penumpang::COWOK : Penumpang::CEWEK;

  // Covers the screen and keeps every tap from what lies below; the ride itself takes none.
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);

  _jendela = make_child<eng::Control>("Jendela");
  _jendela->set_size({JENDELA_W, JENDELA_H});
  // The pivot is the centre, which `_atur_jendela` relies on to keep a scaled window centred.
  _jendela->set_pivot_offset({JENDELA_W / 2, JENDELA_H / 2});
  _jendela->set_mouse_filter(eng::MouseFilter::IGNORE);
  _jendela->set_draw_callback([this](eng::Canvas& c) { _gambar_panggung(c); });

  _gelap = make_child<eng::ColorRect>("Gelap");
  _gelap->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  _gelap->set_mouse_filter(eng::MouseFilter::IGNORE);
  _gelap->set_color(Color(0, 0, 0, 0));

  _bangun_pemandangan();
  _atur_jendela();

  // Clear, not hidden: the still layers are painted from this window's draw callback while the
  // ride waits.
  _jendela->set_modulate(Color(1, 1, 1, 0));
}

// Starts the ride's showing, once, since `_process` asks for it only while `_muncul` is false. The
// window and the dim behind it fade in side by side over 0.35 s.
void OjekPerjalanan::_mulai_muncul() {
  _muncul = true;
  if (eng::SceneTree* t = tree()) {
    eng::Tween* tween = t->create_tween(this);
    tween->set_process_always().set_parallel();
    tween->tween_property<Color>([this] { return _jendela->modulate(); },
                                 [this](const Color& c) { _jendela->set_modulate(c); }, Color(1, 1, 1, 1), LAMA_FADE);
    tween->tween_method<float>([this](const float& a) { _redup = a; }, 0.0f, REDUP, LAMA_FADE);
  }
}

// The stage is checked first because `selesai` is sent only once; waiting for it after the arrival
// has ended would never return.
eng::Task<> OjekPerjalanan::selesai_trip() {
  if (_tahap != Tahap::SELESAI) co_await selesai.wait();
  co_await _tween_gelap(1.0f, LAMA_FADE);
}

// The window and the dim go while the veil is still fully black, so nobody sees them vanish. The
// black then holds for 0.15 s and clears in 0.45 s, even in a paused tree.
eng::Task<> OjekPerjalanan::buka_layar() {
  _jendela->hide();
  _redup = 0.0f;
  co_await eng::wait_seconds(JEDA_GELAP, eng::WaitOptions{.while_paused = true});
  co_await _tween_gelap(0.0f, LAMA_TERANG);
}

// Fades the veil to the given opacity and returns when it is there. Outside a tree there is
// nothing to animate with, so the end value is set at once.
eng::Task<> OjekPerjalanan::_tween_gelap(float alpha, double lama) {
  eng::SceneTree* t = tree();
  if (!t) {
    _gelap->set_color(Color(0, 0, 0, alpha));
    co_return;
  }
  eng::Tween* tween = t->create_tween(this);
  tween->set_process_always();
  tween->tween_property(_gelap, &eng::ColorRect::color, &eng::ColorRect::set_color, Color(0, 0, 0, alpha), lama);
  co_await tween->wait();
}

// --- Scenery -------------------------------------------------------------------------------------

void OjekPerjalanan::_bangun_pemandangan() {
  // All scenery comes from one seeded generator, so the order of the draws is part of the result:
  // a draw added or moved changes everything made after it.
  auto acak = [this](double a, double b) { return static_cast<float>(_rng.randf_range(a, b)); };
  for (float x = 60; x < POLA - 120;) {
    Hiasan h;
    h.jenis = static_cast<int>(_rng.randi_range(0, 6));
    h.v = acak(0, 1);
    h.w = acak(0.85, 1.15);
    h.x = x;
    _hiasan.push_back(h);
    x += JARAK_HIASAN[size_t(h.jenis)] + acak(10, 90);
  }
  // Buildings start before 1700 and are at most 110 wide, so the row ends before 1810 and fits the
  // town's 1900-unit strip without wrapping.
  for (float x = 0; x < 1700;) {
    Gedung g{x, acak(50, 110), acak(60, 170), 0};
    g.v = acak(0, 1);
    _gedung.push_back(g);
    x += g.lebar + acak(0, 14);
  }
  // Each hill starts 0.62 of a width after the last, so neighbours overlap: a hill 300 wide is
  // followed after 186 units. The last ones can reach past the strip's 2100 units, which
  // `_lukis_gunung` wraps round.
  for (float x = -100; x < 1900;) {
    Gunung g{x, acak(260, 420), 0};
    g.tinggi = acak(70, 130);
    _gunung.push_back(g);
    x += 0.62f * g.lebar;
  }
  for (int i = 0; i < 6; ++i) {
    Awan a;
    a.x = acak(0, 1400);
    a.y = acak(30, 150);
    a.skala = acak(0.7, 1.4);
    _awan.push_back(a);
  }
  for (int i = 0; i < 40; ++i) {
    Bintang b;
    b.posisi.x = acak(0, PANGGUNG_W);
    b.posisi.y = acak(6, 190);
    b.fase = acak(0, eng::Canvas::TAU);
    _bintang.push_back(b);
  }
  for (int i = 0; i < 14; ++i) {
    GarisLaju g;
    g.x = acak(0, PANGGUNG_W);
    g.y = acak(352, 494);
    g.panjang = acak(40, 120);
    _garis.push_back(g);
  }
}

// --- Each frame ----------------------------------------------------------------------------------

void OjekPerjalanan::_process(double delta) {
  _atur_jendela();
  // A fully clear veil is not drawn at all.
  _gelap->set_visible(_gelap->color().a > 0.0f);
  // The ride waits, unseen and still, while its still layers are painted over a few frames:
  // painted all at once they made its first frame a stutter.
  if (!_muncul) {
    // Without a renderer to paint with, nothing is waited for.
    const eng::Viewport* vp = viewport();
    const bool bisa_lukis = vp && vp->render_context();
    // The counter rises only while there is painting to wait for. At most six frames are skipped
    // here, and until then neither `_t` nor anything on the stage moves.
    if (bisa_lukis && !_lukisan_siap && ++_tunggu_lukisan <= MAKS_TUNGGU_LUKISAN) return;
    _mulai_muncul();
  }
  _maju(delta);
  _gerakkan(delta);
}

void OjekPerjalanan::_atur_jendela() {
  const Vector2 layar = size();
  // Leaves ten units free on each side. On a 640 × 360 screen the limits are 620/860 = 0.72 and
  // 340/520 = 0.65, so the window is drawn at 0.65. The lower bound of 0 keeps a tiny screen from
  // giving a negative scale, which would mirror it.
  const float k = std::max(0.0f, std::min({1.0f, (layar.x - 20) / JENDELA_W, (layar.y - 20) / JENDELA_H}));
  _jendela->set_position((layar - Vector2{JENDELA_W, JENDELA_H}) * 0.5f);
  _jendela->set_scale({k, k});
}

// `_t` counts the time within the current stage, and what runs over is carried on: a first step of
// 0.95 s ends the 0.9 s set-off and starts the cruise at 0.05 s. One call moves on by one stage at
// most.
void OjekPerjalanan::_maju(double dt) {
  _t += dt;
  switch (_tahap) {
    case Tahap::BERANGKAT:
      _kec = std::clamp(_t / LAMA_BERANGKAT, 0.0, 1.0);
      if (_t >= LAMA_BERANGKAT) {
        _tahap = Tahap::JALAN;
        _t -= LAMA_BERANGKAT;
      }
      break;
    case Tahap::JALAN: {
      // Eases off after the set-off, reaches full speed within 12 % of the cruise, and slows
      // during the last 14 %.
      const double p = _t / detik;
      // The lowest of the three terms wins: speeding up, full speed, slowing down. With a 3 s
      // cruise the speed starts at 0.35, is full from 0.36 s to 2.58 s and ends at 0.12.
      _kec = std::clamp(std::min({0.35 + 0.65 * p / 0.12, 1.0, 0.12 + 0.88 * (1.0 - p) / 0.14}), 0.0, 1.0);
      if (_t >= detik) {
        _tahap = Tahap::TIBA;
        _t -= detik;
        _tiba_t = _t;
      }
      break;
    }
    case Tahap::TIBA:
      // The cruise ends at 0.12 or less, so the motorbike stops within 0.075 s and stands for the
      // rest of the arrival.
      _kec = std::max(0.0, _kec - 1.6 * dt);
      _tiba_t += dt;
      if (_tiba_t >= LAMA_TIBA) {
        // The stage changes before the signal goes out, so whoever hears it already reads SELESAI.
        _tahap = Tahap::SELESAI;
        if (!_selesai_dikirim) {
          _selesai_dikirim = true;
          selesai.emit();
        }
      }
      break;
    case Tahap::SELESAI:
      _kec = 0.0;
      break;
  }
  const double maju = KECEPATAN * _kec * dt;
  _jarak += maju;
  _putar += maju / 30.0;
}

void OjekPerjalanan::_gerakkan(double dt) {
  const float fdt = static_cast<float>(dt);
  const float kec = static_cast<float>(_kec);

  _spawn_mobil -= dt;
  // The countdown runs in every stage but cars appear only during the cruise. It starts at 1.0 s
  // and the set-off takes 0.9 s, so the first car comes about 0.1 s into the cruise.
  if (_spawn_mobil <= 0.0 && _tahap == Tahap::JALAN) {
    Mobil m;
    m.x = X_MOBIL_MASUK;
    m.warna = Color::from_hsv(static_cast<float>(_rng.randf()), 0.55f, 0.85f);
    m.jenis = static_cast<int>(_rng.randi_range(0, 2));
    _mobil.push_back(m);
    _spawn_mobil = _rng.randf_range(1.4, 2.8);
  }
  // Oncoming cars keep driving while the motorbike stands.
  for (Mobil& m : _mobil) m.x -= (380.0f + 540.0f * kec) * fdt;
  std::erase_if(_mobil, [](const Mobil& m) { return m.x < X_MOBIL_KELUAR; });

  for (GarisLaju& g : _garis) {
    g.x -= (1026.0f * kec + 40.0f) * fdt;
    // A line that has left on the left is used again from beyond the right edge at a new height,
    // so their number stays the same.
    if (g.x + g.panjang < 0) {
      g.x = PANGGUNG_W + static_cast<float>(_rng.randf_range(0, 200));
      g.y = static_cast<float>(_rng.randf_range(352, 494));
    }
  }

  // The chance grows with the frame's length, so the dust does not depend on the frame rate: at
  // full speed and 60 frames a second it is 0.3 a frame, about 18 puffs a second.
  if (kec > 0.25f && _rng.randf() < 18.0 * dt * _kec) {
    Debu d;
    d.posisi = {x_motor() + RODA_BELAKANG - 14.0f, Y_RODA + 18.0f};
    d.radius = static_cast<float>(_rng.randf_range(4, 8));
    _debu.push_back(d);
  }
  for (Debu& d : _debu) {
    d.posisi.x -= (60.0f + 432.0f * kec) * fdt;
    d.posisi.y -= 14.0f * fdt;
    d.umur += fdt;
  }
  std::erase_if(_debu, [](const Debu& d) { return d.umur >= 0.8f; });
}

// --- What the ride shows -------------------------------------------------------------------------

float OjekPerjalanan::x_motor() const {
  if (_tahap != Tahap::BERANGKAT) return X_MOTOR;
  const double u = 1.0 - std::clamp(_t / LAMA_BERANGKAT, 0.0, 1.0);
  // Slides in fast and settles gently: −240 at the start, 258.75 halfway and 330 at the end. That
  // end must equal `X_MOTOR`, or the motorbike would jump when the cruise begins.
  return static_cast<float>(-240.0 + 570.0 * (1.0 - u * u * u));
}

std::string_view OjekPerjalanan::ucapan() const {
  switch (_tahap) {
    case Tahap::BERANGKAT: return {};
    case Tahap::JALAN: {
      // Each line shows for 1.45 s of its 1.7 s turn. A 3 s cruise has room for the first two
      // lines only; a longer one starts again after the fifth.
      if (std::fmod(_t, SELANG_NASIHAT) >= TAMPIL_NASIHAT) return {};
      const auto n = static_cast<size_t>(std::floor(_t / SELANG_NASIHAT));
      return NASIHAT[n % NASIHAT.size()];
    }
    default: return UCAPAN_TIBA;
  }
}

// Rounded up, so 0.2 s left still shows 1. During the set-off it holds the whole cruise, without
// counting the set-off itself.
int OjekPerjalanan::sisa_detik() const {
  switch (_tahap) {
    case Tahap::BERANGKAT: return static_cast<int>(std::ceil(detik));
    case Tahap::JALAN: return std::max(0, static_cast<int>(std::ceil(detik - _t)));
    default: return 0;
  }
}

double OjekPerjalanan::kemajuan() const {
  switch (_tahap) {
    case Tahap::BERANGKAT: return 0.0;
    case Tahap::JALAN: return std::clamp(_t / detik, 0.0, 1.0);
    default: return 1.0;
  }
}

}  // namespace padaro
