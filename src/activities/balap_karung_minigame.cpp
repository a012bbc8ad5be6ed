/*
 * Runs a three-racer tap race through four phases: banner, countdown, race, finish. The player's
 * jumps come from taps, by button or arrow key, while the two opponents jump on random timers that
 * the per-frame step counts down. Both feed the same progress array, from which the portraits are
 * placed, and the same finish list, from which the player's rank is read. Racer 0 is the player,
 * so opponent j sits at index j + 1 in everything that covers all three.
 */
#include "activities/balap_karung_minigame.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/input_event.hpp"
#include "engine/text_format.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;

constexpr int POTRET = 60;
constexpr float JALUR = 110.0f;  // one lane's height
// The 780 repeats ARENA.x, so the two must change together. A portrait's x runs from 20 to 670,
// which leaves its left edge 40 px short of the line at 710.
constexpr float FINIS_X = 780.0f - 70.0f;
constexpr const char* NAMA[3] = {"Kamu", "Jamal", "Dani"};
constexpr Color TANAH{0.82f, 0.7f, 0.5f};
constexpr Color TANAH_GELAP{0.76f, 0.63f, 0.43f};
constexpr Color KAPUR{1.0f, 1.0f, 1.0f, 0.8f};
}  // namespace

eng::Dictionary BalapKarungMinigame::hasil_kosong() {
  eng::Dictionary d;
  d.set("peringkat", 3);
  d.set("waktu", 0.0);
  return d;
}

BalapKarungMinigame::BalapKarungMinigame() : Kontes("BalapKarungMinigame", "balap_karung", ARENA) {}

eng::Dictionary BalapKarungMinigame::hasil() const {
  eng::Dictionary d;
  d.set("peringkat", _peringkat);
  // The player's time is the last entry, because their arrival ends the race and nothing is
  // appended after it.
  d.set("waktu", _waktu_finis.empty() || _fase != Fase::FINIS ? 0.0 : _waktu_finis.back());
  return d;
}

void BalapKarungMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  bangun("Balap Karung");
  for (int i = 0; i < 3; ++i) {
    auto p = i == 0 ? PemainAvatar::buat(POTRET) : NpcAvatar::buat(NAMA[i], POTRET);
    p->set_mouse_filter(eng::MouseFilter::IGNORE);
    _potret[size_t(i)] = arena()->add_child(std::move(p));
  }
  eng::Button* kiri = tambah_tombol("◀ KIRI", ShopUI::ORANYE);
  // Connected to the press rather than the release, so a tap counts the moment the finger lands.
  kiri->button_down.connect(*this, [this] { ketuk(Sisi::KIRI); });
  eng::Button* kanan = tambah_tombol("KANAN ▶", ShopUI::ORANYE);
  kanan->button_down.connect(*this, [this] { ketuk(Sisi::KANAN); });
  pasang_banner("Balap Karung!",
                tr("Ketuk KIRI dan KANAN bergantian secepat mungkin (atau panah ← →).\nMengetuk sisi yang sama dua "
                   "kali = tersandung!\nLawanmu: Jamal & Dani. Sampai finis lebih dulu!"),
                "Siap!");
  _perbarui();
}

void BalapKarungMinigame::mulai() {
  if (_fase != Fase::BANNER) return;
  _fase = Fase::HITUNG;
  tampil("3");
}

// The frame passes no keys: the arrows are read here, their automatic repeats left out.
void BalapKarungMinigame::_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  if (!k || !k->pressed || k->echo || (k->key != eng::Key::LEFT && k->key != eng::Key::RIGHT)) return;
  // Outside the race the arrows are left unhandled, so other nodes can still receive them.
  if (_fase != Fase::LOMBA) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  ketuk(k->key == eng::Key::LEFT ? Sisi::KIRI : Sisi::KANAN);
}

void BalapKarungMinigame::ketuk(Sisi sisi) {
  // Taps during a stumble are dropped whole: they neither extend the penalty nor change the
  // remembered side. That side starts as KOSONG, so either one is valid for the first jump.
  if (_fase != Fase::LOMBA || _sandung > 0.0 || sisi == Sisi::KOSONG) return;
  if (sisi == _sisi) {
    // The last side stays: only the other one counts next.
    _sandung = HUKUMAN;
    Sfx::play(this, "tap", -4.0);
    seru(tr("Tersandung!"), 0.6);
    return;
  }
  _sisi = sisi;
  ++_lompatan;
  _maju[0] = double(_lompatan) / LOMPATAN;
  // The redraw after this matters on the last jump: the frame step does nothing once the race is
  // finished, so this is what puts the portrait at its end position.
  if (_lompatan >= LOMPATAN) _finis(0);
  _perbarui();
}

// Records an arrival once per racer. The rank is the list's length just after the player is added:
// if only Jamal is in, the list becomes {1, 0} and the player is second. An opponent's arrival is
// only noted, and the race goes on.
void BalapKarungMinigame::_finis(int i) {
  if (std::find(_urutan.begin(), _urutan.end(), i) != _urutan.end()) return;
  _urutan.push_back(i);
  _waktu_finis.push_back(_waktu);
  if (i != 0) return;
  _peringkat = int(_urutan.size());
  tampil(trf("JUARA %d!", _peringkat));
  _fase = Fase::FINIS;
  tutup_nanti(TUTUP);
}

void BalapKarungMinigame::jalan(double dt) {
  switch (_fase) {
    case Fase::BANNER:
      return;
    case Fase::HITUNG:
      _hitung -= dt;
      // The countdown runs on below zero to hold "MULAI!" for half a second. Above zero it is
      // rounded up, so 2.1 shows 3 and 0.4 shows 1.
      if (_hitung <= -MULAI_TAHAN) {
        tampil("");
        _fase = Fase::LOMBA;
        // Replaces the initial timer values, so the first jump is paced like the later ones.
        for (size_t j = 0; j < LAWAN.size(); ++j) _lawan_timer[j] = _rng.randf_range(LAWAN[j].min, LAWAN[j].maks);
      } else {
        tampil(_hitung > 0.0 ? std::to_string(int(std::ceil(_hitung))) : tr("MULAI!"));
      }
      return;
    case Fase::LOMBA:
      _waktu += dt;
      _sandung = std::max(0.0, _sandung - dt);
      for (size_t j = 0; j < LAWAN.size(); ++j) {
        if (_lawan_lompat[j] >= LOMPATAN) continue;
        _lawan_timer[j] -= dt;
        if (_lawan_timer[j] > 0.0) continue;
        // The timer restarts from a fresh draw without carrying over the overshoot, so an opponent
        // makes at most one jump a frame however long the frame was. Jamal's mean gap of 0.22 s
        // over 26 jumps gives about 5.7 s, Dani's 0.24 s about 6.2 s.
        _lawan_timer[j] = _rng.randf_range(LAWAN[j].min, LAWAN[j].maks);
        ++_lawan_lompat[j];
        _maju[j + 1] = double(_lawan_lompat[j]) / LOMPATAN;
        if (_lawan_lompat[j] >= LOMPATAN) _finis(int(j) + 1);
      }
      _perbarui();
      return;
    case Fase::FINIS:
      return;
  }
}

// The hop follows the race clock, not the taps, and the index shifts the phase so the three don't
// bounce in step. Racers who have arrived stand still.
double BalapKarungMinigame::loncat(int i) const {
  if (_fase != Fase::LOMBA || std::find(_urutan.begin(), _urutan.end(), i) != _urutan.end()) return 0.0;
  return std::abs(std::sin(18.0 * _waktu + i)) * 10.0;
}

void BalapKarungMinigame::_perbarui() {
  if (_fase == Fase::LOMBA || _fase == Fase::FINIS) set_status(trf("Lompatan %d/%d", _lompatan, LOMPATAN));
  for (int i = 0; i < 3; ++i) {
    if (LencanaBulat* p = _potret[size_t(i)])
      p->set_position({float(20 + 650 * _maju[size_t(i)]), i * JALUR + 38 - float(loncat(i))});
  }
}

void BalapKarungMinigame::gambar_arena(eng::Canvas& c) const {
  const float w = ARENA.x;
  for (int i = 0; i < 3; ++i) {
    c.draw_rect({0, i * JALUR, w, JALUR}, i % 2 ? TANAH_GELAP : TANAH);
    if (i > 0) c.draw_dashed_line({0, i * JALUR}, {w, i * JALUR}, KAPUR, 2.0f, 12.0f);
  }
  // the chequered finish
  constexpr float KOTAK = 10.0f;
  for (int r = 0; r * KOTAK < ARENA.y; ++r) {
    for (int k = 0; k < 2; ++k)
      c.draw_rect({FINIS_X + k * KOTAK, r * KOTAK, KOTAK, KOTAK}, (r + k) % 2 ? Color(0.1f, 0.1f, 0.1f) : Color(1, 1, 1));
  }
  const eng::Font* f = get_theme_font("font");
  // The 80 px text box starts at 680, so its centre at 720 is also the middle of the two 10 px
  // columns.
  c.draw_string_outline(f, {FINIS_X - 30, 22}, tr("FINIS"), eng::HAlign::CENTER, 80, 18, 4, Color(0.2f, 0.1f, 0.05f));
  c.draw_string(f, {FINIS_X - 30, 22}, tr("FINIS"), eng::HAlign::CENTER, 80, 18, ShopUI::KUNING);
  for (int i = 0; i < 3; ++i)
    c.draw_string(f, {10, i * JALUR + 26}, tr(NAMA[i]), eng::HAlign::LEFT, -1, 16, ShopUI::TEKS);
}

}  // namespace padaro
