/*
 * Runs one building-site job from the opening card through a timed game to its result. The phase
 * goes from INTRO to MAIN to HASIL: mulai starts the clock, _process runs it down and updates the
 * chosen job, and _akhiri closes the game when time is up or stopping is confirmed. The coroutines
 * that open the overlay wait for the selesai signal, which carries a percentage for a quest and
 * the wage for paid work. The jobs share _skor, kept in tenths of the unit the player sees, and it
 * alone decides the result.
 */
#include "activities/kuli_minigame.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "activities/kartu_aktivitas.hpp"
#include "core/music_player.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;
using kartu_aktivitas::baris;

constexpr std::array<const char*, 3> NAMA{"Pindahin Pasir dari Mobil", "Angkat Karung Semen", "Tangkap Bata"};
constexpr std::array<const char*, 3> SATUAN{"Sekop Penuh", "Karung Terangkat", "Bata Tertangkap"};
// In tenths, like _skor: 12 full shovels, 14 perfect lifts or 16 bricks earn the highest wage.
constexpr std::array<int, 3> TARGET{120, 140, 160};
constexpr Color KUNING{1.0f, 0.9f, 0.25f};
constexpr Color HIJAU{0.45f, 0.95f, 0.45f};
constexpr Color MERAH{1.0f, 0.4f, 0.35f};
constexpr double SEKOP = 0.55;  // seconds of a carry
constexpr float ZONA_KARUNG = 570.0f;
// kuli_gambar.cpp draws the belt's end at the same 640 as a plain number, and the lifting zone
// likewise around 570.
constexpr float UJUNG_BAN = 640.0f;
// Used both to aim a brick and to move it each frame; with two different values bricks would miss
// their marked spot.
constexpr double GRAVITASI = 900.0;

}  // namespace

// --- Opening -----------------------------------------------------------------------------------

eng::Task<int> KuliMinigame::kerja_quest(eng::SceneTree& tree, Mode mode) {
  // When set, this answers in place of the game, even before the check for one already open.
  if (pengganti_uji) co_return pengganti_uji(mode);
  if (is_open()) co_return TIDAK_JALAN;
  co_return int(co_await buka_overlay(tree, "KuliLayer", &KuliMinigame::selesai, mode, true));
}

eng::Task<int64_t> KuliMinigame::kerja(eng::SceneTree& tree, Mode mode) {
  // No second overlay is opened over a running game; the caller gets 0 at once and nothing is
  // paid.
  if (is_open()) co_return 0;
  co_return co_await buka_overlay(tree, "KuliLayer", &KuliMinigame::selesai, mode, false);
}

KuliMinigame::KuliMinigame(Mode mode, bool tanpa_bayar) : Control("KuliMinigame"), _mode(mode), _tanpa_bayar(tanpa_bayar) {}
KuliMinigame::~KuliMinigame() = default;

int KuliMinigame::target() const { return TARGET[size_t(_mode)]; }

void KuliMinigame::_enter_tree() {
  instance = this;
  _sesi.masuk("kuli");
}

void KuliMinigame::_exit_tree() {
  _sesi.keluar();
  // Clears the pointer only if it still refers to this object, so a game that entered later is not
  // forgotten when an earlier one leaves.
  if (instance.get() == this) instance.reset();
}

void KuliMinigame::_ready() {
  // One draw from the shared generator seeds a private one, so the number of bags, bricks and
  // sparks in a game does not shift the shared sequence.
  _rng.seed(eng::global_rng().randi());
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  set_process_input(true);
  gui_input.connect(*this, [this](const eng::InputEvent& e) { _terima(e); });
  set_draw_callback([this](eng::Canvas& c) { _gambar(c); });
  _sisa = waktu_total;
  auto b = ShopUI::button("Berhenti", ShopUI::MERAH, 16, {110, 38});
  b->set_anchors_preset(eng::LayoutPreset::CENTER);
  // Measured from the centre, like the window itself, so the button stays 16 pixels inside the
  // window's right edge at any screen size.
  const Vector2 kanan_atas = Vector2{WIN.x / 2 - 126, -WIN.y / 2 + 14};
  b->set_offsets(kanan_atas.x, kanan_atas.y, kanan_atas.x + 110, kanan_atas.y + 38);
  b->pressed.connect(*this, [this] { henti(); });
  b->hide();
  _henti = add_child(std::move(b));
  _bangun_intro();
}

void KuliMinigame::_bangun_intro() {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Intro", _intro, 560);
  k->add_child(baris(trf("Kerja Kuli: %s", tr(NAMA[size_t(_mode)])), 28, ShopUI::KAYU, true));
  std::string ajak = tr("Ayo, {panggilan}, bantu sebentar. Upahnya langsung dibayar!");
  const std::string panggil = PlayerProfile::sebutan_umum();
  // 11 is the length of the placeholder with its braces. Only the first one is replaced, and a
  // translation without it is shown unchanged.
  if (const size_t i = ajak.find("{panggilan}"); i != std::string::npos) ajak.replace(i, 11, panggil);
  k->add_child(baris(tr("Mandor: ") + "\"" + ajak + "\"", 17, ShopUI::HIJAU, true));
  static constexpr std::array<std::array<const char*, 3>, 3> ATURAN{{
      {"• TAP saat penunjuk ada di zona HIJAU: sekop terisi penuh (tengah zona = sempurna).",
       "• Pasir dituang ke gerobak. Zona bergeser tiap sekop & penunjuk makin cepat.",
       "• Pindahkan sebanyak mungkin sebelum waktu habis!"},
      {"• Karung semen meluncur di ban berjalan ke kanan.",
       "• TAP saat karung tepat di zona KUNING untuk mengangkatnya ke mobil.",
       "• Salah tap atau telat = karung jatuh dan kamu keseleo sebentar."},
      {"• Mandor melempar bata dari kiri atas.", "• TAHAN & GESER mouse / jari ke kiri-kanan untuk menggerakkan gerobak.",
       "• Tangkap sebanyak mungkin. Bata yang jatuh ke tanah pecah!"},
  }};
  for (const char* s : ATURAN[size_t(_mode)]) {
    auto l = ShopUI::label(s, 16, ShopUI::TEKS);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    l->set_mouse_filter(eng::MouseFilter::IGNORE);
    k->add_child(std::move(l));
  }
  // Unpaid quest work shows the time only, since no wage follows.
  k->add_child(baris(_tanpa_bayar ? trf("Waktu %d detik", int(waktu_total))
                                  : trf("Waktu %d detik · upah %s - %s", int(waktu_total),
                                                 PadaroState::rupiah(upah_min), PadaroState::rupiah(upah_maks)),
                     16, ShopUI::TEKS, true));
  auto mulai_b = ShopUI::button("Mulai!", ShopUI::HIJAU, 22, {200, 54});
  mulai_b->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  mulai_b->pressed.connect(*this, [this] { mulai(); });
  k->add_child(std::move(mulai_b));
}

Vector2 KuliMinigame::_asal() const { return (size() - WIN) * 0.5f; }

// --- Input -------------------------------------------------------------------------------------

void KuliMinigame::_terima(const eng::InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  // Reached only for pointer events; others are left unaccepted.
  accept_event();
  const Vector2 w = p->position - _asal();
  if (p->kind == Pointer::PRESS) tekan(w);
  else if (p->kind == Pointer::RELEASE) lepas();
  else if (p->held) geser(w);
}

void KuliMinigame::_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  // Ignoring echo makes a held key count as one tap. The brick job is left out below because it is
  // steered by dragging.
  if (!k || !k->pressed || k->echo || (k->key != eng::Key::SPACE && k->key != eng::Key::E)) return;
  if (_tahap != Tahap::MAIN || _mode == Mode::BATA) return;
  tap();
}

void KuliMinigame::mulai() {
  if (_tahap != Tahap::INTRO) return;
  // Deletion is queued because this runs from the pressed signal of a button inside that very
  // card.
  if (_intro) _intro->queue_free();
  _intro = nullptr;
  _tahap = Tahap::MAIN;
  if (_henti) _henti->show();
  // Each job sets only its own start: a random zone, or a short wait before the first bag or
  // brick.
  if (_mode == Mode::PASIR) _zona = _rng.randf_range(0.2, 0.8);
  if (_mode == Mode::KARUNG) _spawn = 0.4;
  if (_mode == Mode::BATA) _lempar = 0.5;
}

void KuliMinigame::tekan(Vector2 p) {
  if (_tahap != Tahap::MAIN) return;
  _tahan = true;
  // The press only sets a goal; _update_bata moves the barrow towards it at limited speed.
  if (_mode == Mode::BATA) _gerobak_target = p.x;
  else tap();
}

void KuliMinigame::geser(Vector2 p) {
  // _tahan is set only by a press during MAIN, so a drag begun on the opening card does not steer.
  if (_tahap == Tahap::MAIN && _tahan && _mode == Mode::BATA) _gerobak_target = p.x;
}

void KuliMinigame::lepas() { _tahan = false; }

void KuliMinigame::tap() {
  if (_tahap != Tahap::MAIN) return;
  if (_mode == Mode::PASIR) {
    if (membawa()) return;
    const double d = std::abs(_kursor - _zona);
    // Compared in thousandths of the bar so the band's own edge counts in it.
    const long milli = std::lround(d * 1000.0);
    const char* kata = "Tumpah!";
    Color warna = MERAH;
    _sekop_isi = 2;
    // With _lebar_zona at 0.2 the limits are 36 and 100 thousandths: a distance of 0.03 is
    // perfect, 0.06 earns 7, and 0.15 spills but still brings 2.
    if (milli <= std::lround(180.0 * _lebar_zona)) {
      _sekop_isi = 10, kata = "Sempurna!", warna = KUNING;
    } else if (milli <= std::lround(500.0 * _lebar_zona)) {
      _sekop_isi = 7, kata = "Bagus", warna = HIJAU;
    }
    _apung(kata, {430, 300}, warna);
    Sfx::play(this, "semak", -4.0, 0.9 + 0.02 * _sekop_isi);
    // Starts the carry. The load waits in _sekop_isi and is scored only when _update_pasir
    // finishes the trip.
    _tuang = 0.0;
  } else if (_mode == Mode::KARUNG) {
    if (_keseleo > 0.0) return;
    Karung* dekat = nullptr;
    for (Karung& k : _karung)
      if (k.nasib == 0 && (!dekat || std::abs(k.x - ZONA_KARUNG) < std::abs(dekat->x - ZONA_KARUNG))) dekat = &k;
    // With an empty belt the distance is huge, so the tap counts as a miss and brings the sprain.
    const float jarak = dekat ? std::abs(dekat->x - ZONA_KARUNG) : 1e9f;
    if (jarak <= 50.0f) {
      const bool pas = jarak <= 16.0f;
      _skor += pas ? 10 : 7;
      ++_tumpuk;
      // Takes the bag off the belt, so a second tap cannot score it again; from here y measures
      // its flight.
      dekat->nasib = 1;
      dekat->y = 0.0;
      _apung(pas ? "Sempurna!" : "Angkat!", {570, 250}, pas ? KUNING : HIJAU);
      Sfx::play(this, "fish_catch", -8.0, 1.0 + 0.02 * _tumpuk);
    } else {
      // Taps are ignored for 0.7 seconds. The bag that was missed stays on the belt and can still
      // be lifted if it is in reach afterwards.
      _keseleo = 0.7;
      _apung("Keseleo!", {570, 250}, MERAH);
      Sfx::play(this, "fish_escape", -6.0, 0.8);
    }
  }
}

void KuliMinigame::henti() {
  if (_tahap != Tahap::MAIN) return;
  // The first press only opens a window of two seconds; a second press within it ends the job with
  // the score so far. _process restores the button's label when the window closes.
  if (_yakin_t > 0.0) {
    _akhiri();
    return;
  }
  _yakin_t = 2.0;
  if (_henti) _henti->set_text("Yakin?");
}

void KuliMinigame::selesai_tekan() {
  // The flag lets the signal go out once, however often the button is pressed.
  if (_tahap != Tahap::HASIL || _terkirim) return;
  _terkirim = true;
  selesai.emit(_upah);
}

// --- Per frame ---------------------------------------------------------------------------------

void KuliMinigame::_process(double dt) {
  _jam += dt;
  if (_yakin_t > 0.0) {
    _yakin_t -= dt;
    if (_yakin_t <= 0.0 && _henti) _henti->set_text("Berhenti");
  }
  for (TeksApung& t : _teks) t.t += dt;
  std::erase_if(_teks, [](const TeksApung& t) { return t.t >= 0.9; });
  _lempar_anim = std::max(0.0, _lempar_anim - dt);
  for (Percik& p : _percik) {
    p.t += dt;
    p.vel.y += float(500.0 * dt);
    p.pos += p.vel * float(dt);
  }
  std::erase_if(_percik, [](const Percik& p) { return p.t >= p.umur; });
  if (_tahap == Tahap::MAIN) {
    // Lowered before the job's update, because _update_pasir checks _sisa to see whether a shovel
    // still lands in time.
    _sisa -= dt;
    if (_mode == Mode::PASIR) _update_pasir(dt);
    else if (_mode == Mode::KARUNG) _update_karung(dt);
    else _update_bata(dt);
    if (_sisa <= 0.0) {
      _sisa = 0.0;
      _akhiri();
    }
  }
  queue_redraw();
}

void KuliMinigame::_update_pasir(double dt) {
  if (!membawa()) {
    _kursor += _arah * 0.9 * _kec_kursor * dt;
    // Setting the pointer exactly on the end before turning it round keeps a long frame from
    // carrying it off the bar.
    if (_kursor >= 1.0) _kursor = 1.0, _arah = -1.0;
    if (_kursor <= 0.0) _kursor = 0.0, _arah = 1.0;
    return;
  }
  _tuang += dt / SEKOP;
  // _tuang counts the carry from 0 to 1, which takes SEKOP seconds.
  if (_tuang < 1.0 || _sisa <= 0.0) return;  // a shovel still in the air at the end is lost
  _skor += _sekop_isi;
  _muatan += _sekop_isi;
  _tumpukan = std::max(0.0, _tumpukan - 0.07);
  _zona = _rng.randf_range(0.15, 0.85);
  // The zone moves and the pointer gains 0.06 after each delivered shovel, spilled ones included,
  // up to 2.4.
  _kec_kursor = std::min(2.4, _kec_kursor + 0.06);
  // Back below zero, outside the carry's range, so that the pointer moves and taps count again.
  _tuang = -1.0;
  Sfx::play(this, "tap", -6.0, 1.0);
}

void KuliMinigame::_update_karung(double dt) {
  _keseleo = std::max(0.0, _keseleo - dt);
  _spawn -= dt;
  if (_spawn <= 0.0) {
    _karung.push_back({0.0f, 0.0, 0});
    _spawn = _rng.randf_range(0.8, 1.4);
  }
  // Gains 3 pixels a second for each second of _jam and stops at 320, reached when _jam is 30.
  const double cepat = 230.0 + std::min(3.0 * _jam, 90.0);
  for (Karung& k : _karung) {
    if (k.nasib == 0) {
      k.x += float(cepat * dt);
      if (k.x > UJUNG_BAN) {
        k.nasib = 2;
        k.y = 0.0;
        _apung("Jatuh!", {680, 300}, MERAH);
      }
    } else if (k.nasib == 1) {
      // The flight to the truck takes about 0.45 seconds, the fall below about 0.63. At 1 the bag
      // is removed.
      k.y += dt * 2.2;
    } else {
      // A fallen bag keeps 60 percent of the belt's speed, so it drops in a forward curve.
      k.x += float(0.6 * cepat * dt);
      k.y += dt * 1.6;
    }
  }
  std::erase_if(_karung, [](const Karung& k) { return k.nasib != 0 && k.y >= 1.0; });
}

void KuliMinigame::_update_bata(double dt) {
  const float tujuan = std::clamp(_gerobak_target, 80.0f, 780.0f);
  const float langkah = float(720.0 * dt);
  // Moves at most 720 pixels a second and lands exactly on the goal when it is within one step,
  // which prevents jitter around it.
  _gerobak = std::abs(tujuan - _gerobak) <= langkah ? tujuan : _gerobak + (tujuan > _gerobak ? langkah : -langkah);
  _lempar -= dt;
  if (_lempar <= 0.0) {
    _lempar = _rng.randf_range(0.6, 1.1);
    Bata b;
    b.pos = {50.0f, 146.0f};
    // He throws to where the barrow is not: each brick is a run to catch, never a gift to a
    // barrow left standing.
    const double jauh = double(JANGKAU_GEROBAK) + 30.0;
    const double kiri = std::max(0.0, double(_gerobak) - jauh - 100.0);
    const double kanan = std::max(0.0, 780.0 - double(_gerobak) - jauh);
    // One draw covers the free stretches on both sides, so each is chosen in proportion to its
    // length. With the barrow at 400 and jauh at 100, kiri is 200 and kanan 280: u = 150 aims at
    // 250, and u = 300 aims at 600.
    const double u = _rng.randf_range(0.0, kiri + kanan);
    b.tujuan = float(u < kiri ? 100.0 + u : double(_gerobak) + jauh + (u - kiri));
    const double t = _rng.randf_range(0.9, 1.3);
    // Solves the throw backwards, for the speed that brings the brick to tujuan and y = 466 after
    // t seconds. For t = 1 and a goal of 450 that is 400 sideways and -130, so it first rises.
    b.vel = {float((b.tujuan - 50.0) / t), float((466.0 - 146.0 - 0.5 * GRAVITASI * t * t) / t)};
    _bata.push_back(b);
    _lempar_anim = 0.35;
  }
  for (size_t i = 0; i < _bata.size();) {
    Bata& b = _bata[i];
    b.vel.y += float(GRAVITASI * dt);
    b.pos += b.vel * float(dt);
    b.rot += 6.0 * dt;
    // Only a falling brick is judged.
    if (b.vel.y > 0.0f && b.pos.y >= 454.0f) {
      if (std::abs(b.pos.x - _gerobak) <= JANGKAU_GEROBAK) {
        _skor += 10;
        // Ten tenths make one brick, hence "+1" for 10 points.
        _apung("+1", b.pos + Vector2{0, -30}, KUNING);
        Sfx::play(this, "tap", -6.0, 1.0 + 0.015 * std::min(_skor / 10, 20));
      } else {
        ++_jatuh;
        _apung("Pecah!", b.pos + Vector2{0, -30}, MERAH);
        Sfx::play(this, "fish_escape", -10.0, 1.2);
      }
      // b refers into the vector and is invalid after this, so the loop goes on at once, without
      // advancing: the next brick has moved into place i.
      _bata.erase(_bata.begin() + std::ptrdiff_t(i));
      continue;
    }
    ++i;
  }
}

void KuliMinigame::_apung(const char* teks, Vector2 p, Color warna) {
  // Translates here, so callers pass the source text. The six sparks start 20 pixels below it, fly
  // upwards and are pulled back by _process.
  _teks.push_back({tr(teks), p, 0.0, warna});
  for (int i = 0; i < 6; ++i)
    _percik.push_back({p + Vector2{0, 20}, {float(_rng.randf_range(-120, 120)), float(_rng.randf_range(-260, -120))}, 0.0,
                       _rng.randf_range(0.4, 0.8), warna});
}

// --- The end -----------------------------------------------------------------------------------

int64_t KuliMinigame::hitung_upah(int skor) const {
  // A score above the target earns no more than upah_maks.
  const int64_t t = target(), s = std::clamp<int64_t>(skor, 0, t);
  // (min + (max − min)·s/t) / 500, to the nearest whole, halves up.
  const int64_t atas = upah_min * t + (upah_maks - upah_min) * s, bawah = 500 * t;
  // Multiplying before dividing keeps the fraction until the single rounding. With wages from
  // 10000 to 20000 and 63 of 120, the exact 15250 is 30.5 steps of 500 and becomes 31, so 15500.
  return (2 * atas + bawah) / (2 * bawah) * 500;
}

int KuliMinigame::hitung_persen(int skor) const {
  const int64_t t = target(), s = std::clamp<int64_t>(skor, 0, t);
  // Rounds halves up in whole numbers: 63 of 120 is 52.5 percent and gives 53.
  return int((200 * s + t) / (2 * t));
}

const char* KuliMinigame::vonis(int skor) const {
  // Compares by multiplying, without fractions: for a target of 120 the top verdict starts at 108
  // and the lowest applies below 36.
  if (10 * int64_t(skor) >= 9 * int64_t(target())) return "Kerja luar biasa!";
  if (10 * int64_t(skor) < 3 * int64_t(target())) return "Lumayan buat pemula...";
  return "Kerja selesai!";
}

std::string KuliMinigame::fmt(int skor) {
  // 120 is written "12" and 127 "12.7".
  if (skor % 10 == 0) return std::to_string(skor / 10);
  return std::to_string(skor / 10) + "." + std::to_string(std::abs(skor % 10));
}

void KuliMinigame::_akhiri() {
  // Time running out and a confirmed stop both lead here; the flag keeps the wage from being paid
  // twice.
  if (_berakhir) return;
  _berakhir = true;
  _tahap = Tahap::HASIL;
  _tahan = false;
  if (_henti) _henti->hide();
  if (_tanpa_bayar) {
    _upah = hitung_persen(_skor);
    // A quest has no result card, so the signal goes out now, and the flag is set first so that
    // nothing can send it again.
    _terkirim = true;
    selesai.emit(_upah);
    return;
  }
  _upah = hitung_upah(_skor);
  PadaroState::siapkan_kas();
  // The wage is paid before the card appears; closing the card only reports the amount to the
  // waiting coroutine.
  PadaroState::terima_receh(_upah);
  _tampilkan_hasil();
  Sfx::play(this, "coin");
}

void KuliMinigame::_tampilkan_hasil() {
  eng::VBoxContainer* k = kartu_aktivitas::buat(*this, "Hasil", _hasil, 440);
  k->add_child(baris(vonis(_skor), 28, ShopUI::KAYU));
  k->add_child(baris(trf("%s: %s", tr(SATUAN[size_t(_mode)]), fmt(_skor)), 20, ShopUI::TEKS, true));
  k->add_child(baris(tr("Mandor membayar upah") + "\n" + PadaroState::rupiah(_upah), 20, ShopUI::HIJAU, true));
  k->add_child(baris("Masuk ke cash.", 16));
  auto tombol = ShopUI::button("Selesai", ShopUI::HIJAU, 22, {200, 54});
  tombol->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  // This press is what emits selesai for paid work; until then kerja keeps waiting.
  tombol->pressed.connect(*this, [this] { selesai_tekan(); });
  k->add_child(std::move(tombol));
}

}  // namespace padaro
