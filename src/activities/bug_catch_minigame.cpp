/*
 * Runs a timed insect hunt as an overlay, from an instruction card through play to a result card.
 * A tap queues a swing; _process lets it land after tunda_jaring, and _uji_jaring then turns the
 * insects under it into catches or scares those nearby. Insects live in _bugs as small state
 * machines: spawn adds them, _gerak moves them by kind, and _process erases those that have fled
 * out of view or been caught. _akhiri leads from play to the results and fills the bag before the
 * card is shown. The waiting tangkap resumes when selesai fires.
 */
#include "activities/bug_catch_minigame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/buka_overlay.hpp"
#include "activities/kartu_aktivitas.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/music_player.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/buff_makanan.hpp"
#include "items/item_icon.hpp"
#include "quests/daily_quest.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;
using kartu_aktivitas::baris;

constexpr double PI = 3.14159265358979;
constexpr double LARI = 460.0;  // a fleeing insect's speed
constexpr eng::Vector2 UKURAN_PULANG{110.0f, 40.0f};
constexpr Color KUNING_MUDA{1.0f, 0.95f, 0.55f};
constexpr Color ORANYE{1.0f, 0.6f, 0.2f};
double lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

// --- Opening -----------------------------------------------------------------------------------

eng::Task<std::vector<std::string>> BugCatchMinigame::tangkap(eng::SceneTree& tree) {
  // instance is set while an overlay is in the tree, so a second call returns an empty list
  // instead of stacking another outing.
  if (is_open()) co_return std::vector<std::string>{};
  co_return co_await buka_overlay(tree, "SeranggaLayer", &BugCatchMinigame::selesai);
}

BugCatchMinigame::BugCatchMinigame() : Control("BugCatchMinigame") {}

void BugCatchMinigame::_enter_tree() {
  instance = this;
  _sesi.masuk("serangga");
}

void BugCatchMinigame::_exit_tree() {
  _sesi.keluar();
  if (instance.get() == this) instance.reset();
}

void BugCatchMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  gui_input.connect(*this, [this](const eng::InputEvent& e) { _terima(e); });
  set_draw_callback([this](eng::Canvas& c) { _gambar(c); });
  if (const GameCalendar* cal = GameCalendar::instance.get()) {
    _fase = int(cal->phase);
    _musim = int(cal->season);
  }
  _buff = BuffMakanan::ambil("serangga");
  // Both buffs must be applied before _sisa is set and the intro prints waktu_total. The first
  // widens the net from 58 to 78.3 px, the second lengthens play from 30 to 40 s.
  if (_buff == "kafe_kopi_susu") radius_jaring *= 1.35;
  if (_buff == "kafe_es_campur") waktu_total += 10.0;
  _sisa = waktu_total;

  auto pulang = ShopUI::button("Pulang", ShopUI::MERAH, 17, UKURAN_PULANG);
  pulang->set_anchors_preset(eng::LayoutPreset::TOP_RIGHT);
  pulang->set_offsets(-UKURAN_PULANG.x - 16, 14, -16, 14 + UKURAN_PULANG.y);
  pulang->pressed.connect(*this, [this] { tekan_pulang(); });
  pulang->hide();
  _pulang = add_child(std::move(pulang));
  _bangun_intro();
}

void BugCatchMinigame::_bangun_intro() {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Intro", _intro, 560);
  k->add_child(baris("Tangkap Serangga!", 30, ShopUI::KAYU));
  for (const char* s : {"• TAP untuk mengayun jaring. Jaringnya jatuh sesaat setelah tap, bidik ke depan!",
                        "• Belalang, jangkrik & capung hanya bisa dijaring saat DIAM / melayang, bukan saat melompat.",
                        "• Kunang-kunang: jaring saat ekornya MENYALA. Tonggeret kabur kalau jaringmu meleset di dekatnya.",
                        "• Jaring meleset = serangga di sekitar kaget & kabur. Jangan asal tap!"}) {
    auto l = ShopUI::label(s, 16, ShopUI::TEKS);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    l->set_mouse_filter(eng::MouseFilter::IGNORE);
    k->add_child(std::move(l));
  }
  auto akhir = ShopUI::label(trf("• Dapat maksimal %d ekor atau sampai waktu habis (%d detik).", maks_tangkap(),
                                          int(waktu_total)),
                             16, ShopUI::TEKS);
  akhir->set_auto_translate(false);
  akhir->set_mouse_filter(eng::MouseFilter::IGNORE);
  k->add_child(std::move(akhir));
  auto mulai_b = ShopUI::button("Mulai!", ShopUI::HIJAU, 22, {200, 54});
  mulai_b->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  mulai_b->pressed.connect(*this, [this] { mulai(); });
  k->add_child(std::move(mulai_b));
}

eng::Rect2 BugCatchMinigame::area() const {
  // The 200 px floor keeps the end of each axis beyond its start on a tiny screen, which
  // std::clamp needs in the movement code. At 1280 x 720 the field is 1140 x 520 and ends at
  // (1210, 640).
  return {70.0f, 120.0f, std::max(size().x - 140.0f, 200.0f), std::max(size().y - 200.0f, 200.0f)};
}

// --- Input -------------------------------------------------------------------------------------

void BugCatchMinigame::_terima(const eng::InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  if (!p || p->kind != Pointer::PRESS) return;
  accept_event();
  ayun(p->position);
}

void BugCatchMinigame::mulai() {
  if (_tahap != Tahap::INTRO) return;
  if (_intro) _intro->queue_free();
  _intro = nullptr;
  _tahap = Tahap::MAIN;
  if (_pulang) _pulang->show();
  // The spawn timer is still 0: the first frame of play brings a fifth.
  for (int i = 0; i < 4; ++i) spawn();
}

// Going home takes two presses: the first arms a 2 s window, a second inside it ends the outing.
// _process counts the window down and puts the old text back.
void BugCatchMinigame::tekan_pulang() {
  if (_tahap != Tahap::MAIN) return;
  if (_yakin_t > 0.0) {
    _akhiri(false);
    return;
  }
  _yakin_t = 2.0;
  if (_pulang) _pulang->set_text("Yakin?");
}

void BugCatchMinigame::ayun(Vector2 p) {
  if (_tahap != Tahap::MAIN || _jeda > 0.0) return;
  _jeda = jeda_jaring;
  _ayunan.push_back({p, 0.0, false});
  Sfx::play(this, "semak", -4.0, _rng.randf_range(0.95, 1.15));
}

void BugCatchMinigame::selesai_tekan() {
  if (_tahap != Tahap::HASIL || _terkirim) return;
  _terkirim = true;
  selesai.emit(_ditangkap);
}

// --- Per frame ---------------------------------------------------------------------------------

void BugCatchMinigame::_process(double dt) {
  _jeda = std::max(0.0, _jeda - dt);
  if (_yakin_t > 0.0) {
    _yakin_t -= dt;
    if (_yakin_t <= 0.0 && _pulang) _pulang->set_text("Pulang");
  }
  if (_tahap == Tahap::MAIN) {
    _sisa -= dt;
    for (size_t i = 0; i < _ayunan.size(); ++i) {
      Ayunan& a = _ayunan[i];
      a.t += dt;
      // The swing stays in the list until 0.5 s, so dievaluasi makes it count once, on the first
      // frame at or past the delay. This runs before the insects move, against the last frame's
      // positions.
      if (a.t >= tunda_jaring && !a.dievaluasi) {
        a.dievaluasi = true;
        _uji_jaring(a.pos);
      }
    }
    std::erase_if(_ayunan, [](const Ayunan& a) { return a.t >= 0.5; });
    for (size_t i = _bugs.size(); i-- > 0;) _gerak(_bugs[i], dt);
    // The margin lets a fleeing insect get well clear of the screen before it vanishes. Caught
    // ones go after 0.5 s, counted from the b.t reset in _uji_jaring.
    const eng::Rect2 luar = eng::Rect2({}, size()).grown(140.0f);
    std::erase_if(_bugs, [&](const Bug& b) {
      return (b.state == S::KABUR && !luar.has_point(b.pos)) || (b.state == S::TANGKAP && b.t > 0.5);
    });
    _spawn_t -= dt;
    // The timer restarts even when the field is full, so free places are refilled one insect at a
    // time, about a second apart. None arrive during the closing countdown.
    if (_spawn_t <= 0.0 && _akhir_t < 0.0) {
      _spawn_t = 1.0;
      if (hidup() < jumlah_aktif) spawn();
    }
    // A negative _akhir_t means no countdown. Once it runs, _sisa is no longer checked, so a
    // seventh catch in the last moment ends as a full bag and not as a time-out.
    if (_akhir_t >= 0.0) {
      _akhir_t -= dt;
      if (_akhir_t <= 0.0) _akhiri(false);
    } else if (_sisa <= 0.0) {
      _sisa = 0.0;
      _akhiri(true);
    }
  }
  for (TeksApung& t : _teks) t.t += dt;
  std::erase_if(_teks, [](const TeksApung& t) { return t.t >= 1.1; });
}

int BugCatchMinigame::hidup() const {
  return int(std::count_if(_bugs.begin(), _bugs.end(),
                           [](const Bug& b) { return b.state != S::KABUR && b.state != S::TANGKAP; }));
}

// --- The net -----------------------------------------------------------------------------------

void BugCatchMinigame::_apung(std::string teks, Vector2 p, Color warna) { _teks.push_back({std::move(teks), p, 0.0, warna}); }

// Settles one landed net. Candidates are gathered first, so that a net with none can scare the
// neighbourhood. The pointers stay valid because nothing here adds or erases insects.
void BugCatchMinigame::_uji_jaring(Vector2 p) {
  std::vector<Bug*> kena;
  for (Bug& b : _bugs) {
    const bool bergerak = b.state == S::TANGKAP || b.state == S::KABUR || b.state == S::LONCAT || b.state == S::MELESAT;
    const bool redup = b.item->gerak == SeranggaItem::Gerak::KEDIP && b.nyala <= 0.55;
    if (bergerak || b.alfa < 0.6 || redup) continue;
    // Measured from the ground position, without tinggi. With the default radius an insect of size
    // 1 counts within 58 + 14 = 72 px.
    if (b.pos.distance_to(p) <= radius_jaring + 14.0 * b.item->ukuran) kena.push_back(&b);
  }
  if (!kena.empty()) {
    for (Bug* b : kena) {
      // Keeps the cap within a multiple catch: with six in hand and two under the net, the first
      // in _bugs order is taken and the other stays.
      if (int(_ditangkap.size()) >= maks_tangkap()) break;
      b->state = S::TANGKAP;
      b->t = 0.0;
      _ditangkap.push_back(b->item->id);
      _apung(trf("Dapat! %s", tr(b->item->nama)), b->pos + Vector2{0, -40}, KUNING_MUDA);
    }
    Sfx::play(this, "fish_catch", -2.0, 1.0 + 0.08 * double(_ditangkap.size()));
    if (kena.size() >= 2) _apung(tr("Dobel!"), p + Vector2{0, -80}, ORANYE);
    // The 0.9 s delay outlasts the 0.5 s a caught insect stays on the field. Testing for a
    // negative value keeps another swing from restarting the countdown.
    if (int(_ditangkap.size()) >= maks_tangkap() && _akhir_t < 0.0) _akhir_t = 0.9;
    return;
  }
  _apung(tr("Meleset!"), p + Vector2{0, -30}, Color(1, 1, 1));
  Sfx::play(this, "tap", -6.0, 0.8);
  for (Bug& b : _bugs) {
    if (b.state == S::TANGKAP || b.state == S::KABUR || b.pos.distance_to(p) > radius_kaget) continue;
    b.panik = 0.9;
    b.alarm = p;
    // Perched kinds have no movement of their own in _gerak, so they leave for good; the others
    // react to panik there until it runs out.
    if (b.item->gerak == SeranggaItem::Gerak::HINGGAP) _kabur(b, p);
  }
}

// --- Insects -----------------------------------------------------------------------------------

Vector2 BugCatchMinigame::_arah_acak() {
  const double a = _rng.randf_range(0.0, 2.0 * PI);
  return {float(std::cos(a)), float(std::sin(a))};
}

Vector2 BugCatchMinigame::_jauhi(const Bug& b, Vector2 dari) {
  const Vector2 d = b.pos - dari;
  // Closer than 1 px there is no usable direction to normalise, so a random unit vector stands in.
  return d.length() < 1.0f ? _arah_acak() : d.normalized();
}

void BugCatchMinigame::spawn() {
  const SeranggaItem* item = nullptr;
  // Up to six draws look for a kind with fewer than two on the field. If all fail, the last draw
  // is used anyway, so a third of a kind is possible. A null pick ends the call without an insect.
  for (int coba = 0; coba < 6; ++coba) {
    item = SeranggaDB::pick(_rng, _fase, _musim);
    if (!item) return;
    // A wanted insect of the daily quest turns up most of the time, whatever the hour.
    const std::string buruan = DailyQuest::buruan("serangga");
    if (!buruan.empty() && _rng.randf() < DailyQuest::PELUANG_BURUAN) {
      if (const SeranggaItem* q = SeranggaDB::get_item(buruan)) item = q;
    }
    const auto sama = std::count_if(_bugs.begin(), _bugs.end(),
                                    [item](const Bug& b) { return b.state != S::KABUR && b.item == item; });
    if (sama < 2) break;
  }
  Bug b;
  b.item = item;
  const eng::Rect2 r = area();
  // Eight tries for a place 130 px from the others; if none is clear the last position stands, so
  // a crowded field cannot stall the spawn.
  for (int i = 0; i < 8; ++i) {
    b.pos = {float(_rng.randf_range(r.position.x, r.end().x)), float(_rng.randf_range(r.position.y, r.end().y))};
    const bool lega = std::all_of(_bugs.begin(), _bugs.end(), [&](const Bug& o) { return o.pos.distance_to(b.pos) >= 130.0f; });
    if (lega) break;
  }
  // Dear insects do not linger.
  b.tinggal = item->harga_jual < 15000 ? _rng.randf_range(9.0, 14.0) : _rng.randf_range(7.0, 10.0);
  b.fase = _rng.randf_range(0.0, 2.0 * PI);
  b.hadap = _rng.randf() < 0.5 ? 1.0 : -1.0;
  b.arah = _arah_acak();
  if (item->gerak == SeranggaItem::Gerak::GELOMBANG || item->gerak == SeranggaItem::Gerak::KEDIP) {
    b.state = S::TERBANG;
  } else {
    b.state = S::DIAM;
    b.t = _rng.randf_range(0.4, 1.2);
  }
  // This may move the vector's storage, so references into _bugs must not be held across a spawn.
  _bugs.push_back(b);
}

void BugCatchMinigame::_kabur(Bug& b, Vector2 dari) {
  b.state = S::KABUR;
  b.arah = _jauhi(b, dari);
  b.hadap = b.arah.x >= 0 ? 1.0 : -1.0;
}

// Advances one insect by a frame. Caught and fleeing ones return early, before the movement by
// kind. b.t changes meaning with the state: time since the catch, time into a leap or dash, or
// rest time left.
void BugCatchMinigame::_gerak(Bug& b, double dt) {
  using G = SeranggaItem::Gerak;
  b.umur += dt;
  b.alfa = std::min(1.0, b.alfa + 4.0 * dt);
  b.kepak = 0.5 + 0.5 * std::sin(22.0 * b.umur);
  if (b.panik > 0.0) b.panik -= dt;
  if (b.state == S::TANGKAP) {
    b.t += dt;
    return;
  }
  if (b.state == S::KABUR) {
    b.pos += b.arah * float(LARI * dt);
    b.tinggi = std::min(70.0, b.tinggi + 120.0 * dt);
    return;
  }
  b.tinggal -= dt;
  if (b.tinggal <= 0.0) {
    // Leaves away from the middle of the screen, bent toward its own heading.
    _kabur(b, size() * 0.5f - b.arah * 50.0f);
    return;
  }
  const double v = b.item->kecepatan * (b.panik > 0.0 ? 2.0 : 1.0);
  const eng::Rect2 r = area();
  switch (b.item->gerak) {
    case G::LOMPAT: _lompat(b, dt, 120, 200, 0.36, 46, 0.7, 1.5); break;
    case G::LOMPAT_JEDA: _lompat(b, dt, 60, 110, 0.3, 26, 1.1, 2.3); break;
    case G::GELOMBANG:
      b.tinggi = 30.0 + 10.0 * std::sin(2.2 * b.umur + b.fase);
      _terbang(b, dt, v, 60.0);
      break;
    case G::KEDIP:
      b.tinggi = 22.0 + 8.0 * std::sin(1.7 * b.umur + b.fase);
      // The glow passes the 0.55 test in _uji_jaring for a little under half of its 2.9 s cycle.
      // Opacity follows it: at 0.55 it is 0.2 + 0.8 * 0.55 = 0.64, above the 0.6 limit there, so
      // the glow decides.
      b.nyala = 0.5 + 0.5 * std::sin(2.2 * b.umur + b.fase);
      b.alfa = std::min(b.alfa, lerp(0.2, 1.0, b.nyala));
      _terbang(b, dt, v, 30.0);
      break;
    case G::MELESAT:
      if (b.state == S::MELESAT) {
        b.t += dt;
        b.pos += b.arah * float(2.8 * b.item->kecepatan * dt);
        b.pos = {std::clamp(b.pos.x, r.position.x, r.end().x), std::clamp(b.pos.y, r.position.y, r.end().y)};
        if (b.t >= b.dur) {
          b.state = S::DIAM;
          b.t = _rng.randf_range(0.7, 1.4);
        }
      } else {
        b.tinggi = 26.0 + 3.0 * std::sin(7.0 * b.umur);
        b.t -= dt;
        // Panic cuts the hover short. It lasts 0.9 s against 0.35 s for a dash, so a scared
        // hoverer darts about three times in a row, away from the alarm point.
        if (b.t <= 0.0 || b.panik > 0.0) {
          b.arah = b.panik > 0.0 ? _jauhi(b, b.alarm) : _arah_acak();
          b.state = S::MELESAT;
          b.t = 0.0;
          b.dur = 0.35;
          b.hadap = b.arah.x >= 0 ? 1.0 : -1.0;
        }
      }
      break;
    case G::MERAYAP:
      b.t -= dt;
      if (b.t <= 0.0) {
        b.merayap = !b.merayap;
        b.t = _rng.randf_range(1.0, 2.0);
        if (b.merayap) b.arah = _arah_acak();
      }
      b.state = b.merayap ? S::TERBANG : S::DIAM;
      if (b.merayap) {
        b.pos += b.arah * float(0.7 * v * dt);
        // The heading must turn before the clamp: afterwards the position is at most on the edge
        // and the test would not fire.
        if (b.pos.x < r.position.x || b.pos.x > r.end().x) b.arah.x = -b.arah.x;
        if (b.pos.y < r.position.y || b.pos.y > r.end().y) b.arah.y = -b.arah.y;
        b.pos = {std::clamp(b.pos.x, r.position.x, r.end().x), std::clamp(b.pos.y, r.position.y, r.end().y)};
        if (b.arah.x != 0.0f) b.hadap = b.arah.x > 0 ? 1.0 : -1.0;
      }
      break;
    case G::HINGGAP: break;
  }
}

// Leap cycle shared by two kinds: d0 to d1 is the distance, waktu the time in the air, puncak the
// top height and j0 to j1 the rest. b.t counts up to b.dur in a leap and down to 0 at rest.
void BugCatchMinigame::_lompat(Bug& b, double dt, double d0, double d1, double waktu, double puncak, double j0, double j1) {
  if (b.state == S::LONCAT) {
    b.t += dt;
    const double u = std::min(b.t / b.dur, 1.0);
    b.pos = b.dari.lerp(b.ke, float(u));
    b.tinggi = puncak * std::sin(PI * u);
    if (u >= 1.0) {
      b.state = S::DIAM;
      b.tinggi = 0.0;
      b.t = _rng.randf_range(j0, j1) * (b.panik > 0.0 ? 0.5 : 1.0);
    }
    return;
  }
  b.state = S::DIAM;
  b.t -= dt;
  if (b.t <= 0.0 || (b.panik > 0.0 && b.t < 0.5)) _mulai_loncat(b, _rng.randf_range(d0, d1), waktu);
}

void BugCatchMinigame::_mulai_loncat(Bug& b, double d, double waktu) {
  const eng::Rect2 r = area();
  Vector2 arah = b.panik > 0.0 ? _jauhi(b, b.alarm) : _arah_acak();
  Vector2 ke = b.pos + arah * float(d);
  // A target outside the field is mirrored on that axis: at x = 100, heading left with d = 150,
  // the target -50 lies before the edge at 70, so the leap goes to 250. The later clamp handles
  // targets outside both ways.
  if (ke.x < r.position.x || ke.x > r.end().x) arah.x = -arah.x;
  if (ke.y < r.position.y || ke.y > r.end().y) arah.y = -arah.y;
  ke = b.pos + arah * float(d);
  ke = {std::clamp(ke.x, r.position.x, r.end().x), std::clamp(ke.y, r.position.y, r.end().y)};
  b.dari = b.pos;
  b.ke = ke;
  b.dur = waktu;
  b.t = 0.0;
  b.state = S::LONCAT;
  if (ke.x - b.pos.x > 4.0f) b.hadap = 1.0;
  else if (ke.x - b.pos.x < -4.0f) b.hadap = -1.0;
}

void BugCatchMinigame::_terbang(Bug& b, double dt, double v, double goyang) {
  b.state = S::TERBANG;
  // Scaling by dt gives about 0.6 turns a second whatever the frame rate.
  if (_rng.randf() < 0.6 * dt) b.arah = b.arah.rotated(float(_rng.randf_range(-1.2, 1.2)));
  const Vector2 samping{-b.arah.y, b.arah.x};
  // Weaves across the heading. goyang is the peak sideways speed, so at 60 the path swings about
  // 60 / 3 = 20 px to either side.
  const Vector2 laju = b.arah * float(v) + samping * float(std::sin(3.0 * b.umur + b.fase) * goyang);
  b.pos += laju * float(dt);
  const eng::Rect2 r = area();
  if (b.pos.x < r.position.x || b.pos.x > r.end().x) b.arah.x = -b.arah.x;
  if (b.pos.y < r.position.y || b.pos.y > r.end().y) b.arah.y = -b.arah.y;
  b.pos = {std::clamp(b.pos.x, r.position.x, r.end().x), std::clamp(b.pos.y, r.position.y, r.end().y)};
  if (std::abs(laju.x) > 5.0f) b.hadap = laju.x > 0 ? 1.0 : -1.0;
}

// --- The end -----------------------------------------------------------------------------------

void BugCatchMinigame::_akhiri(bool waktu_habis) {
  if (_berakhir) return;
  _berakhir = true;
  _tahap = Tahap::HASIL;
  if (_pulang) _pulang->hide();
  _ayunan.clear();
  if (_ditangkap.empty()) {
    if (const SeranggaItem* s = SeranggaDB::paling_umum(_fase, _musim)) {
      _ditangkap.push_back(s->id);
      _hiburan = true;
    }
  }
  for (const std::string& id : _ditangkap) Inventory::add(id, 1);
  _tampilkan_hasil(waktu_habis);
  Sfx::play(this, _ditangkap.empty() ? "fish_escape" : "fish_catch");
}

void BugCatchMinigame::_tampilkan_hasil(bool waktu_habis) {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Hasil", _hasil, 460);
  k->add_child(baris(waktu_habis ? tr("Waktu habis!") : trf("Dapat %d ekor!", int(_ditangkap.size())), 30,
                     ShopUI::KAYU, true));
  if (_hiburan) k->add_child(baris("Tangan kosong... untung ada 1 yang nyasar ke dalam tas.", 16));
  auto deret = kartu_aktivitas::deret_tombol();
  deret->set_name("Tangkapan");
  deret->add_theme_constant_override("separation", 8);
  int64_t nilai = 0;
  for (const std::string& id : _ditangkap) {
    const SeranggaItem* s = SeranggaDB::get_item(id);
    if (!s) continue;
    nilai += s->harga_jual;
    auto kolom = std::make_unique<eng::VBoxContainer>("Kartu");
    kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
    kolom->add_theme_constant_override("separation", 2);
    auto ikon = std::make_unique<ItemIcon>();
    ikon->set_custom_minimum_size({90, 70});
    ikon->set_item_id(id);
    kolom->add_child(std::move(ikon));
    kolom->add_child(baris(s->nama, 12));
    kolom->add_child(baris(PadaroState::rupiah(s->harga_jual), 12, ShopUI::HIJAU, true));
    deret->add_child(std::move(kolom));
  }
  k->add_child(std::move(deret));
  k->add_child(baris(trf("Nilai jual ± %s (jual ke Kang Cecep)", PadaroState::rupiah(nilai)), 17, ShopUI::TEKS,
                     true));
  auto tombol = ShopUI::button("Selesai", ShopUI::HIJAU, 22, {200, 54});
  tombol->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  tombol->pressed.connect(*this, [this] { selesai_tekan(); });
  k->add_child(std::move(tombol));
}

}  // namespace padaro
