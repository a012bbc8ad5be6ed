/*
 * Runs two timed chores in an overlay: mowing a grid of cells, or sweeping leaves into a bin.
 * kerja pays for the result, while kerja_quest returns a percentage and pays nothing; both wait
 * for selesai. The phases go INTRO, MAIN, HASIL: mulai starts the clock, pointer input only sets
 * _target and _tahan, and _process moves the tool, applies the mode's rules and calls _akhiri at
 * the end. The draw callback reads the same state, with _versi telling it that the lawn has
 * changed.
 */
#include "activities/kerja_rt_minigame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/buka_overlay.hpp"
#include "activities/kartu_aktivitas.hpp"
#include "core/music_player.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/texture.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/buff_makanan.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;
using kartu_aktivitas::baris;

constexpr double PI = 3.14159265358979;
constexpr float SEL_W = KerjaRTMinigame::AREA.size.x / KerjaRTMinigame::KOLOM;
constexpr float SEL_H = KerjaRTMinigame::AREA.size.y / KerjaRTMinigame::BARIS;
// Compared with _dibuat, which rises with each leaf made and does not fall when one is collected.
// The 22 starting leaves use up part of it.
constexpr int MAKS_DAUN = 46;
constexpr Color KUNING{1.0f, 0.85f, 0.2f};
constexpr Color HIJAU_POTONG{0.45f, 0.75f, 0.3f};
constexpr Color ABU{0.6f, 0.6f, 0.6f, 0.8f};
constexpr std::array<Color, 4> WARNA_DAUN{{{0.85f, 0.45f, 0.15f}, {0.9f, 0.7f, 0.2f}, {0.7f, 0.25f, 0.15f}, {0.6f, 0.45f, 0.2f}}};

Vector2 pusat_sel(int x, int y) {
  return {KerjaRTMinigame::AREA.position.x + (float(x) + 0.5f) * SEL_W,
          KerjaRTMinigame::AREA.position.y + (float(y) + 0.5f) * SEL_H};
}

Vector2 jepit(Vector2 p) {
  const eng::Rect2& a = KerjaRTMinigame::AREA;
  return {std::clamp(p.x, a.position.x, a.end().x), std::clamp(p.y, a.position.y, a.end().y)};
}
}  // namespace

// --- Opening -----------------------------------------------------------------------------------

eng::Task<int64_t> KerjaRTMinigame::kerja(eng::SceneTree& tree, Mode mode) {
  if (is_open()) co_return 0;
  co_return co_await buka_overlay(tree, "KerjaRTLayer", &KerjaRTMinigame::selesai, mode, false, 0.0);
}

eng::Task<int> KerjaRTMinigame::kerja_quest(eng::SceneTree& tree, Mode mode, double waktu) {
  // When set, pengganti_uji answers in place of the game, even while one is open, because it is
  // tested first.
  if (pengganti_uji) co_return pengganti_uji(mode, waktu);
  // A separate value and not 0, since 0 is a percentage that a finished game can give.
  if (is_open()) co_return TIDAK_JALAN;
  co_return int(co_await buka_overlay(tree, "KerjaRTLayer", &KerjaRTMinigame::selesai, mode, true, waktu));
}

KerjaRTMinigame::KerjaRTMinigame(Mode mode, bool tanpa_bayar, double waktu)
    : Control("KerjaRTMinigame"), _mode(mode), _tanpa_bayar(tanpa_bayar), _waktu_minta(waktu) {}

KerjaRTMinigame::~KerjaRTMinigame() = default;

void KerjaRTMinigame::_enter_tree() {
  instance = this;
  _sesi.masuk("kerja_rt");
}

void KerjaRTMinigame::_exit_tree() {
  _sesi.keluar();
  // Cleared only if it still points here, so a late exit does not unregister a newer game.
  if (instance.get() == this) instance.reset();
}

void KerjaRTMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  gui_input.connect(*this, [this](const eng::InputEvent& e) { _terima(e); });
  set_draw_callback([this](eng::Canvas& c) { _gambar(c); });
  // The order matters: a requested time replaces the default, the food bonus is added to that, and
  // then _sisa copies the total. Sweeping for a requested 40 seconds with kafe_pisang_goreng gives
  // 50, which the intro card, built last, also shows.
  if (_waktu_minta > 0.0) waktu_total = _waktu_minta;
  _buff = BuffMakanan::ambil(_mode == Mode::RUMPUT ? "rumput" : "sapu");
  if (_mode == Mode::SAPU && _buff == "kafe_pisang_goreng") waktu_total += 10.0;
  _sisa = waktu_total;
  _siapkan();
  _bangun_intro();
}

void KerjaRTMinigame::_siapkan() {
  if (_mode == Mode::RUMPUT) {
    _sel.assign(KOLOM * BARIS, 0);
    _sel_dilukis.clear();  // a new lawn and new stones: painted whole
    _corak.resize(_sel.size());
    for (float& c : _corak) c = float(_rng.randf());
    _batu.clear();
    for (int i = 0; i < 6; ++i) _batu.push_back({float(_rng.randf_range(180, 900)), float(_rng.randf_range(142, 428))});
    // Cells whose centre is less than 34 from a stone become 2 and can never be cut. This has to
    // come before hitung_ulang, which leaves them out of _bisa.
    for (int y = 0; y < BARIS; ++y)
      for (int x = 0; x < KOLOM; ++x)
        for (Vector2 b : _batu)
          if (pusat_sel(x, y).distance_to(b) < 34.0f) _sel[size_t(y * KOLOM + x)] = 2;
    hitung_ulang();
  } else {
    _daun.clear();
    for (int i = 0; i < 22; ++i) _daun_baru(float(_rng.randf_range(132, 528)));
    for (Daun& d : _daun) d.pos.x = float(_rng.randf_range(80, 920));
  }
}

// Counts afresh from the grid: with three cells at 1, five at 0 and two at 2, _dipotong is 3 and
// _bisa 8. _rumput later raises _dipotong itself with each cut, so the total stays right without
// another count. The new _versi makes the cached lawn be refreshed.
void KerjaRTMinigame::hitung_ulang() {
  _dipotong = int(std::count(_sel.begin(), _sel.end(), 1));
  _bisa = _dipotong + int(std::count(_sel.begin(), _sel.end(), 0));
  ++_versi;
}

void KerjaRTMinigame::_daun_baru(double y) {
  Daun d;
  d.pos = {float(_rng.randf_range(80, 920)), float(y)};
  d.putar = _rng.randf_range(0, 2 * PI);
  d.warna = int(_rng.randi_range(0, 3));
  d.radius = float(_rng.randf_range(9, 14));
  _daun.push_back(d);
  ++_dibuat;
}

void KerjaRTMinigame::_bangun_intro() {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Intro", _intro, 580);
  const bool rumput = _mode == Mode::RUMPUT;
  k->add_child(baris(rumput ? "Potong Rumput di Taman" : "Sapu Lapangan", 30, ShopUI::KAYU));
  const std::array<const char*, 3> aturan =
      rumput ? std::array<const char*, 3>{"• TAHAN lalu GESER jari / mouse: mesin pemotong mengikuti dan memotong rumput di jalurnya.",
                                          "• Hindari BATU! Kalau menabrak, mesin mogok sebentar.",
                                          "• Makin banyak rumput terpotong sebelum waktu habis, makin besar upah dari Pak RT."}
             : std::array<const char*, 3>{"• TAHAN lalu GESER jari / mouse: sapu mendorong daun yang dilewatinya.",
                                          "• Dorong daun ke TEMPAT SAMPAH di kanan bawah.",
                                          "• Daun baru terus berjatuhan dan kadang ada ANGIN yang meniup daun. Makin banyak terkumpul, makin besar upah."};
  std::vector<std::string> baris_teks;
  for (const char* s : aturan) baris_teks.push_back(tr(s));
  baris_teks.push_back(trf("• Waktu: %d detik.", int(waktu_total)));
  if (const MenuKafe* m = _buff.empty() ? nullptr : BuffMakanan::data(_buff))
    baris_teks.push_back(trf("• Efek %s aktif: %s", BuffMakanan::nama(_buff), tr(m->efek)));
  for (const std::string& s : baris_teks) {
    auto l = ShopUI::label(s, 16, ShopUI::TEKS);
    // The text has already been through tr or trf, so the label must not translate it again.
    l->set_auto_translate(false);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    l->set_mouse_filter(eng::MouseFilter::IGNORE);
    k->add_child(std::move(l));
  }
  auto mulai_b = ShopUI::button("Mulai!", ShopUI::HIJAU, 22, {200, 54});
  mulai_b->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  mulai_b->pressed.connect(*this, [this] { mulai(); });
  k->add_child(std::move(mulai_b));
}

// Worked out on each call, so a resize needs no extra step. Drawing and input both use it, which
// keeps the pointer on the picture.
Vector2 KerjaRTMinigame::_asal() const { return (size() - WIN) * 0.5f; }

// --- Input -------------------------------------------------------------------------------------

void KerjaRTMinigame::_terima(const eng::InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  // Events without a primary pointer are left unaccepted.
  if (!p) return;
  accept_event();
  const Vector2 w = p->position - _asal();
  if (p->kind == Pointer::PRESS) tekan(w);
  else if (p->kind == Pointer::RELEASE) lepas(w);
  else if (p->held) geser(w);
}

void KerjaRTMinigame::mulai() {
  // A second press of the button does nothing. _intro is nulled below because a panel queued for
  // deletion must not be used again.
  if (_tahap != Tahap::INTRO) return;
  if (_intro) _intro->queue_free();
  _intro = nullptr;
  _tahap = Tahap::MAIN;
}

void KerjaRTMinigame::tekan(Vector2 p) {
  if (_tahap != Tahap::MAIN) return;
  _tahan = true;
  _target = p;
}

void KerjaRTMinigame::geser(Vector2 p) {
  if (_tahap != Tahap::MAIN || !_tahan) return;
  _target = p;
}

void KerjaRTMinigame::lepas(Vector2 p) {
  if (_tahap != Tahap::MAIN) return;
  _tahan = false;
  // The target is stored, but _gerak does not follow it while _tahan is false, so the tool stops
  // at once.
  _target = p;
}

void KerjaRTMinigame::selesai_tekan() {
  // _terkirim lets selesai go out only once; an unpaid game has already sent it from _akhiri.
  if (_tahap != Tahap::HASIL || _terkirim) return;
  _terkirim = true;
  selesai.emit(_upah);
}

// --- Per frame ---------------------------------------------------------------------------------

void KerjaRTMinigame::_process(double dt) {
  _umur += dt;
  for (TeksApung& t : _teks) t.t += dt;
  std::erase_if(_teks, [](const TeksApung& t) { return t.t >= 1.0; });
  for (Partikel& p : _partikel) {
    p.t += dt;
    p.vel.y += float(260.0 * dt);
    p.pos += p.vel * float(dt);
  }
  std::erase_if(_partikel, [](const Partikel& p) { return p.t >= p.umur; });
  if (_tahap == Tahap::MAIN) {
    _sisa -= dt;
    // Movement comes first, because _rumput cuts at the new _pos and _sapu pushes leaves with the
    // new _vel.
    _gerak(dt);
    if (_mode == Mode::RUMPUT) _rumput(dt);
    else _sapu(dt);
    // Mowing also ends as soon as no mowable cell is left; sweeping ends by the clock alone.
    if (_sisa <= 0.0 || (_mode == Mode::RUMPUT && _dipotong >= _bisa)) {
      _sisa = std::max(_sisa, 0.0);
      _akhiri();
    }
  }
  queue_redraw();
}

void KerjaRTMinigame::_gerak(double dt) {
  const Vector2 lama = _pos;
  if (_macet > 0.0) {
    _macet -= dt;
  } else if (_tahan) {
    const float cepat = _mode == Mode::RUMPUT ? 560.0f : 720.0f;
    const Vector2 d = _target - _pos;
    const float jarak = d.length();
    const float langkah = cepat * float(dt);
    // One step covers at most cepat * dt. At 560 and a dt of 0.05 that is 28: a target 100 away is
    // approached by 28, one 20 away is reached exactly. A distance of 0 takes the first branch
    // too, so nothing is divided by it.
    _pos = jarak <= langkah ? _target : _pos + d * (langkah / jarak);
  }
  _pos = jepit(_pos);
  // Measured from the real movement after jepit, so pushing against the edge adds no speed in that
  // direction. The lower bound on dt prevents division by zero.
  _vel = (_pos - lama) / float(std::max(dt, 0.0001));
  // Between -20 and 20 the last facing is kept, so tiny movements do not flip the tool.
  if (std::abs(_vel.x) > 20.0f) _hadap = _vel.x > 0 ? 1.0f : -1.0f;
  if (_mode != Mode::RUMPUT) return;
  if (_tahan && _macet <= 0.0 && _vel.length() > 40.0f && _rng.randf() < 0.6)
    _semprot(_pos + Vector2{30.0f * _hadap, 0.0f}, 2, HIJAU_POTONG, 120, 160);
  if (_macet > 0.0 && _rng.randf() < 0.5) _semprot(_pos + Vector2{0, -20}, 2, ABU, 30, 80);
}

void KerjaRTMinigame::_rumput(double dt) {
  if (_kebal > 0.0) _kebal -= dt;
  if (_kebal <= 0.0 && _macet <= 0.0) {
    for (Vector2 b : _batu) {
      if (_pos.distance_to(b) >= float(radius_mesin) + 26.0f) continue;
      // Both timers start at the hit, _macet falling in _gerak and _kebal above. About 0.5 seconds
      // remain after the stall to steer away before a stone can stop the mower again.
      _macet = 0.9;
      _kebal = 1.4;
      _semprot(_pos, 12, KUNING, 220, 120);
      const Vector2 d = _pos - b;
      // Almost at the stone's centre there is no usable direction, so the mower is pushed to the
      // left.
      const Vector2 arah = d.length() <= 1.0f ? Vector2{-1.0f, 0.0f} : d.normalized();
      _pos = jepit(_pos + arah * 46.0f);
      // Otherwise the old target would pull the mower back into the stone after the stall, even if
      // the pointer had not moved.
      _target = _pos;
      _apung(tr("Nabrak batu!"), _pos + Vector2{0, -50}, Color(1.0f, 0.4f, 0.3f));
      Sfx::play(this, "fish_escape", -4.0, 0.7);
      break;
    }
  }
  const float r = float(radius_mesin);
  // A cell is cut slightly before the blade reaches its centre. Cells of 30 by 40 would have a
  // diagonal of 50 and so add 10 to the radius.
  const float jangkau = r + 0.2f * std::sqrt(SEL_W * SEL_W + SEL_H * SEL_H);
  // The clamp keeps the index inside _sel when the blade reaches over the edge. With a width of
  // 20, an offset of 95 gives column 4 and one of -30 gives column 0.
  auto kolom = [](float v, float lebar, int n) { return std::clamp(int(v / lebar), 0, n - 1); };
  const int x0 = kolom(_pos.x - r - AREA.position.x, SEL_W, KOLOM), x1 = kolom(_pos.x + r - AREA.position.x, SEL_W, KOLOM);
  const int y0 = kolom(_pos.y - r - AREA.position.y, SEL_H, BARIS), y1 = kolom(_pos.y + r - AREA.position.y, SEL_H, BARIS);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int& s = _sel[size_t(y * KOLOM + x)];
      // Cut cells and cells under stones fail s == 0, so a cell is counted once at most.
      if (s == 0 && pusat_sel(x, y).distance_to(_pos) <= jangkau) {
        s = 1;
        ++_dipotong;
        ++_versi;
      }
    }
}

void KerjaRTMinigame::_sapu(double dt) {
  _daun_t -= dt;
  if (_daun_t <= 0.0 && _dibuat < MAKS_DAUN) {
    _daun_t = 1.3;
    _daun_baru(122.0);
  }
  if (_angin_t > 0.0) {
    _angin_t -= dt;
    // The next wait of 7 to 11 seconds is rolled when the gust ends, and it runs only while the
    // air is calm.
    if (_angin_t <= 0.0) {
      _angin = {};
      _angin_tunggu = _rng.randf_range(7, 11);
    }
  } else {
    _angin_tunggu -= dt;
    if (_angin_tunggu <= 0.0) tiup();
  }
  // Exponential damping does not depend on the frame rate: two steps of 0.05 slow a leaf as much
  // as one of 0.1, which leaves about 79% of its speed.
  const float redam = float(std::exp(-2.3 * dt));
  // Runs backwards because erasing leaf i shifts only the ones after it, which have already been
  // handled.
  for (size_t i = _daun.size(); i-- > 0;) {
    Daun& d = _daun[i];
    if (_tahan && _macet <= 0.0 && d.pos.distance_to(_pos) < float(radius_sapu) + d.radius) {
      const Vector2 dari = d.pos - _pos;
      const Vector2 arah = dari.length() <= 1.0f ? Vector2{0.0f, 1.0f} : dari.normalized();
      // A leaf takes on part of the broom's velocity and is also pushed outwards, by 31.2 at a dt
      // of 0.02, so a broom held still clears its surroundings too. The limit of 760 below stops
      // this from building up frame after frame.
      d.vel += _vel * 0.12f + arah * float(260.0 * 6.0 * dt);
      if (_rng.randf() < 0.05) _semprot(d.pos, 1, Color(0.8f, 0.75f, 0.65f, 0.7f), 40, 60);
      d.vel = d.vel.limit_length(760.0f);
    }
    d.vel += _angin * float(dt);
    d.vel *= redam;
    d.pos += d.vel * float(dt);
    // Tested before jepit puts the leaf back. Lying exactly on the edge does not count as outside,
    // so the bounce is not repeated on a resting leaf.
    if (d.pos.x < AREA.position.x || d.pos.x > AREA.end().x) d.vel.x *= -0.5f;
    if (d.pos.y < AREA.position.y || d.pos.y > AREA.end().y) d.vel.y *= -0.5f;
    d.pos = jepit(d.pos);
    d.putar += 0.004 * d.vel.length();
    if (TONG.has_point(d.pos)) {
      ++_terkumpul;
      _apung("+1", d.pos + Vector2{0, -20}, Color(1, 1, 1));
      // The pitch climbs with the count: the fifth leaf plays at 1.1, and from the twentieth on it
      // stays at 1.4.
      Sfx::play(this, "tap", -8.0, 1.0 + 0.02 * std::min(_terkumpul, 20));
      _semprot(d.pos, 6, WARNA_DAUN[size_t(d.warna)], 140, 120);
      // d refers to an element of _daun, so it must not be used after this erase.
      _daun.erase(_daun.begin() + std::ptrdiff_t(i));
    }
  }
}

void KerjaRTMinigame::tiup() {
  _angin_t = 1.4;
  const double a = _rng.randf_range(0, 2 * PI);
  // The random direction has length 1, so each gust is equally strong. _sapu multiplies it by dt
  // and adds it to the speed, which makes it an acceleration.
  _angin = Vector2{float(std::cos(a)), float(std::sin(a))} * 150.0f;
  _apung(tr("Angin!"), {500, 130}, Color(0.9f, 0.95f, 1.0f));
}

void KerjaRTMinigame::_apung(std::string teks, Vector2 p, Color warna) { _teks.push_back({std::move(teks), p, 0.0, warna}); }

void KerjaRTMinigame::_semprot(Vector2 p, int n, Color warna, double cepat, double naik) {
  for (int i = 0; i < n; ++i) {
    const double a = _rng.randf_range(0, 2 * PI);
    const double v = _rng.randf_range(0.3, 1.0) * cepat;
    // y grows downwards, so subtracting naik throws the particles up before the pull in _process
    // brings them down.
    _partikel.push_back({p, {float(std::cos(a) * v), float(std::sin(a) * v - naik)}, 0.0, _rng.randf_range(0.35, 0.8), warna,
                         float(_rng.randf_range(1.8, 4.0))});
  }
}

// --- The end -----------------------------------------------------------------------------------

int64_t KerjaRTMinigame::bagian() const {
  // Leaves beyond daun_target earn nothing more: with a target of 30, 34 leaves count as 30. The
  // lower bound of 1 matches dari, which is therefore never 0.
  return _mode == Mode::RUMPUT ? _dipotong : std::min(_terkumpul, std::max(daun_target, 1));
}

int64_t KerjaRTMinigame::dari() const { return _mode == Mode::RUMPUT ? std::max(_bisa, 1) : std::max(daun_target, 1); }

int KerjaRTMinigame::persen_bulat(int64_t bagian, int64_t dari) {
  if (dari <= 0) return 0;
  // Rounds to the nearest whole percent in integers, halves up: 2 of 3 is 403 / 6 = 67, and 1 of 8
  // is 208 / 16 = 13.
  return int((200 * bagian + dari) / (2 * dari));
}

// The amount stays a fraction atas / bawah until the last step, so no floating-point error can tip
// the rounding. With base 10000, extra 15000 and 1 of 4 done it is 55000 / 4 = 13750, halfway, and
// becomes 14000. With the toast it is 17875, which becomes 18000.
int64_t KerjaRTMinigame::hitung_upah(int64_t bagian, int64_t dari) const {
  if (dari <= 0) dari = 1;
  const std::array<int64_t, 2>& u = _mode == Mode::RUMPUT ? upah_rumput : upah_sapu;
  // Pay before rounding is (base·dari + extra·bagian)/dari, ×13/10 with the toast.
  int64_t atas = u[0] * dari + u[1] * bagian, bawah = dari;
  if (_mode == Mode::RUMPUT && _buff == "kafe_roti_bakar") {
    atas *= 13;
    bawah *= 10;
  }
  // Nearest multiple of 500, halves up (the pay is never negative).
  return (2 * atas + 500 * bawah) / (1000 * bawah) * 500;
}

void KerjaRTMinigame::_akhiri() {
  // Keeps the pay from being booked twice.
  if (_berakhir) return;
  _berakhir = true;
  _tahap = Tahap::HASIL;
  _tahan = false;
  _persen = double(bagian()) / double(dari());
  // Here _upah carries a percentage and not money. It is sent at once, without a result card, and
  // _terkirim is set first so that selesai_tekan cannot send it again.
  if (_tanpa_bayar) {
    _upah = persen_bulat(bagian(), dari());
    _terkirim = true;
    selesai.emit(_upah);
    return;
  }
  // The money is booked now, before the card appears; its button only emits selesai with the same
  // amount.
  _upah = hitung_upah(bagian(), dari());
  PadaroState::siapkan_kas();
  PadaroState::terima_receh(_upah);
  DailyReport::catat_masuk("kerja", _upah);
  _tampilkan_hasil();
  Sfx::play(this, "coin");
}

void KerjaRTMinigame::_tampilkan_hasil() {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Hasil", _hasil, 460);
  k->add_child(baris("Kerja bakti selesai!", 30, ShopUI::KAYU));
  // The card shows the real _terkumpul, which can be higher than the capped number used for the
  // pay.
  k->add_child(baris(_mode == Mode::RUMPUT ? trf("Rumput terpotong: %d%%", persen_bulat(bagian(), dari()))
                                           : trf("Daun terkumpul: %d", _terkumpul),
                     20, ShopUI::TEKS, true));
  k->add_child(baris(trf("Pak Damar (Pak RT) membayar upah\n%s", PadaroState::rupiah(_upah)), 20, ShopUI::HIJAU,
                     true));
  k->add_child(baris("Masuk ke cash.", 16));
  auto tombol = ShopUI::button("Selesai", ShopUI::HIJAU, 22, {200, 54});
  tombol->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  tombol->pressed.connect(*this, [this] { selesai_tekan(); });
  k->add_child(std::move(tombol));
}

}  // namespace padaro
