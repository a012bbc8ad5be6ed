/*
 * Sets a tapping player against a clock of three phases that repeat in a fixed order: JALAN,
 * CURIGA, LIHAT. _tiap_frame counts down _t_fase and the whole game's _sisa, while ketuk reads
 * _fase to decide whether a tap adds to _pasang or takes from it and raises _hampir. The game ends
 * through _akhir, either from ketuk when the target is reached or from _tiap_frame when time is
 * up. Drawing only reads this state.
 */
#include "minigames/damar_kejutan.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float LANTAI_Y = 430.0f;
constexpr std::array<Color, 5> WARNA{Color(0.9f, 0.3f, 0.3f), Color(0.98f, 0.75f, 0.2f), Color(0.35f, 0.7f, 0.4f),
                                     Color(0.35f, 0.55f, 0.9f), Color(0.8f, 0.4f, 0.8f)};
// Balloon places, used in turn. From the twelfth decoration on they repeat, and a new balloon
// covers an older one.
constexpr std::array<Vector2, 4> BALON{{{110, 300}, {750, 300}, {180, 322}, {690, 322}}};
}  // namespace

DamarKejutan::DamarKejutan() {
  setelan("target", target);
  setelan("waktu", waktu);
  setelan("jalan_min", jalan_min);
  setelan("jalan_maks", jalan_maks);
  setelan("curiga_lama", curiga_lama);
  setelan("lihat_lama", lihat_lama);
}

void DamarKejutan::_siapkan() {
  judul = "Awas Pak RT!";
  petunjuk =
      "Ketuk untuk memasang hiasan pesta. Saat Pak Damar curiga (tanda \"!\"), berhenti dulu. Jangan sampai dia "
      "melihat ke dalam!";
  teks_hasil = {"", "Hampir ketahuan berkali-kali, tapi kejutannya tetap siap!",
                "Bagus! Pak RT hampir tidak curiga sama sekali.", "Sempurna! Pak RT sama sekali tidak curiga."};
  // A target below one becomes one, so the counter does not show a total of zero.
  target = std::max(target, 1);
  _sisa = waktu;
  _fase = Fase::JALAN;
  // The first walk has a random length like the later ones, and he starts well inside the 0.1 to
  // 0.9 range that he paces.
  _t_fase = rng.randf_range(jalan_min, jalan_maks);
  _x = rng.randf_range(0.2, 0.8);
  _arah = rng.randf() < 0.5 ? 1.0 : -1.0;
}

// Public, so it tests _kunci itself although _masukan does so too. A tap during CURIGA still hangs
// a decoration; only LIHAT punishes.
void DamarKejutan::ketuk() {
  if (_kunci) return;
  if (_fase == Fase::LIHAT) {
    ++_hampir;
    // With nothing hung yet the count stays at 0, but the near miss still counts against the
    // stars.
    _pasang = std::max(_pasang - 1, 0);
    _pesan.tampilkan("Pak RT melirik! Hiasan jatuh!", 0.9, false);
    Sfx::play(this, "tap", -2.0, 0.55);
    return;
  }
  ++_pasang;
  // The tap sounds higher with each decoration: 1.04 for the first, 1.4 for the tenth.
  Sfx::play(this, "tap", -6.0, 1.0 + 0.04 * _pasang);
  if (_pasang >= target) _akhir(bintang_dari_hampir(_hampir));
}

// The one way to the end. The lock is set before _akhiri, so no later tap or frame can end the
// game a second time.
void DamarKejutan::_akhir(int b) {
  _kunci = true;
  _akhiri(b);
}

void DamarKejutan::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main || !AREA.has_point(e.position)) return;
  ketuk();
}

void DamarKejutan::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  if (_kunci) return;
  // Tested before the phases, so on a time-out the result is one star however few near misses
  // there were.
  if (MinigameBantu::habis_waktu(_sisa, delta)) {
    _akhir(1);
    return;
  }
  _t_fase -= delta;
  // At most one change of phase a frame, and each new phase starts with its full length.
  switch (_fase) {
    case Fase::JALAN:
      // _x is a share of his path, so at 0.16 a second he needs 5 seconds from 0.1 to 0.9. He
      // stands still in the other two phases and then walks on in the same direction.
      _x += _arah * 0.16 * delta;
      if (_x > 0.9 || _x < 0.1) {
        _arah = -_arah;
        // Without the clamp a shorter next frame could leave him still outside, and he would turn
        // back again and tremble at the edge.
        _x = std::clamp(_x, 0.1, 0.9);
      }
      if (_t_fase <= 0) {
        _fase = Fase::CURIGA;
        _t_fase = curiga_lama;
      }
      break;
    case Fase::CURIGA:
      if (_t_fase <= 0) {
        _fase = Fase::LIHAT;
        _t_fase = lihat_lama;
      }
      break;
    case Fase::LIHAT:
      if (_t_fase <= 0) {
        _fase = Fase::JALAN;
        _t_fase = rng.randf_range(jalan_min, jalan_maks);
      }
      break;
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void DamarKejutan::_gambar_statik(Canvas& c) {
  c.draw_rect(Rect2(AREA.position, {AREA.size.x, LANTAI_Y - AREA.position.y}), Color(0.97f, 0.93f, 0.82f));
  MiniGfx::kayu(c, Rect2(AREA.position.x, LANTAI_Y, AREA.size.x, AREA.end().y - LANTAI_Y));
  c.draw_rect(JENDELA, Color(0.75f, 0.88f, 0.97f));
  // The table with the cake and its three candles.
  const Rect2 meja(330, 360, 200, 16);
  c.draw_rect(meja, Color(0.55f, 0.36f, 0.2f));
  c.draw_rect(Rect2(346, 376, 12, LANTAI_Y - 376), Color(0.45f, 0.3f, 0.16f));
  c.draw_rect(Rect2(502, 376, 12, LANTAI_Y - 376), Color(0.45f, 0.3f, 0.16f));
  MiniGfx::kotak(c, Rect2(380, 318, 100, 42), Color(0.98f, 0.85f, 0.9f), 8.0f, Color(0.85f, 0.5f, 0.6f), 2.0f, false);
  for (int k = 0; k < 3; ++k) {
    const float x = 404 + 26 * static_cast<float>(k);
    c.draw_rect(Rect2(x - 2, 302, 4, 16), Color(0.95f, 0.95f, 0.8f));
    c.draw_circle({x, 298}, 4.0f, Color(1.0f, 0.75f, 0.2f));
  }
  MiniGfx::teks(c, {AREA.position.x, AREA.end().y - 8}, "Padaro Sumber Rasa", AREA.size.x, 18, Color(1, 0.95f, 0.85f));
}

void DamarKejutan::_gambar_dinamis(Canvas& c) {
  // Pak Damar behind the window, its frame over him.
  const float px = 336.0f + static_cast<float>(_x) * 188.0f;
  // His body ends at py + 44, exactly on the window's lower edge.
  const float py = JENDELA.end().y - 44;
  c.draw_rect(Rect2(px - 26, py + 8, 52, 36), Color(0.97f, 0.97f, 0.95f));
  c.draw_circle({px, py - 12}, 22.0f, Color(0.85f, 0.65f, 0.5f));
  c.draw_rect(Rect2(px - 20, py - 38, 40, 14), Color(0.1f, 0.1f, 0.12f));
  // The eyes look where he walks and straight ahead once he stops, an early hint beside the marks
  // over his head.
  const float lirik = _fase == Fase::JALAN ? 5.0f * static_cast<float>(_arah) : 0.0f;
  const float mata = _fase == Fase::LIHAT ? 4.0f : 2.5f;
  c.draw_circle({px - 8 + lirik, py - 14}, mata, Color(0.1f, 0.1f, 0.1f));
  c.draw_circle({px + 8 + lirik, py - 14}, mata, Color(0.1f, 0.1f, 0.1f));
  if (_fase == Fase::LIHAT) c.draw_arc({px, py - 4}, 8.0f, 0.3f, 2.84f, 8, Color(0.4f, 0.15f, 0.1f), 2.0f, true);
  if (_fase != Fase::JALAN) {
    MiniGfx::teks(c, {px - 40, py - 50}, _fase == Fase::CURIGA ? "!" : "!!", 80, 30,
                  _fase == Fase::CURIGA ? ShopUI::KUNING : MinigameBantu::BURUK);
  }
  const Color bingkai(0.45f, 0.3f, 0.16f);
  c.draw_rect(JENDELA, bingkai, false, 8.0f);
  c.draw_rect(Rect2(JENDELA.center().x - 3, JENDELA.position.y, 6, JENDELA.size.y), bingkai);

  // The decorations: seven flags along the top, then balloons.
  for (int i = 0; i < _pasang; ++i) {
    const Color w = WARNA[size_t(i) % WARNA.size()];
    if (i < 7) {
      const float x = 94.0f + 112.0f * static_cast<float>(i);
      // The index shifts the phase of the sine, so the flags sway one after another and not in
      // step.
      const float y = AREA.position.y + 14 + 4.0f * static_cast<float>(std::sin(_t * 2.0 + i));
      const Vector2 bendera[3] = {{x - 18, y}, {x + 18, y}, {x, y + 30}};
      c.draw_colored_polygon(bendera, w);
    } else {
      // With the default target of 10 there are seven flags and three balloons.
      const Vector2 p = BALON[size_t(i - 7) % BALON.size()];
      c.draw_line(p + Vector2(0, 24), p + Vector2(0, 80), Color(0.4f, 0.4f, 0.4f), 1.5f);
      c.draw_circle(p, 24.0f, w);
    }
  }
  if (_pasang > 0) c.draw_line({AREA.position.x, AREA.position.y + 14}, {AREA.end().x, AREA.position.y + 14}, Color(0.4f, 0.3f, 0.2f), 1.5f);

  MiniGfx::teks(c, {AREA.position.x + 12, 464.0f}, trf("Hiasan %d / %d", _pasang, target), 300, 18,
                ShopUI::KREM, HAlign::LEFT);
  MiniGfx::teks(c, {AREA.end().x - 312, 464.0f}, trf("Hampir ketahuan: %d", _hampir), 300, 18,
                ShopUI::KREM, HAlign::RIGHT);
  // A time setting of zero gives an empty bar and no division by zero.
  MinigameBantu::gambar_bar_waktu(c, Rect2(AREA.position.x + 12, 472, 300, 10), waktu > 0 ? _sisa / waktu : 0.0);
  const char* status = _fase == Fase::JALAN ? "Aman, pasang!" : _fase == Fase::CURIGA ? "Berhenti!" : "DIAM!";
  MiniGfx::teks(c, {AREA.position.x, AREA.position.y + 80}, status, 250, 26,
                _fase == Fase::JALAN ? MinigameBantu::BAIK : MinigameBantu::BURUK, HAlign::CENTER);
  _pesan.gambar(c, {AREA.end().x - 300, AREA.position.y + 80}, 280, 18);
}

}  // namespace padaro
