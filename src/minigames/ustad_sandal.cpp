/*
 * Plays a pair-finding game on a grid of sandals, where a sandal's index in the list is also its
 * cell. _siapkan builds the pairs and mixes them; a press goes through _masukan to pilih, which
 * remembers the first pick and judges the second. Found sandals stay in the list with ada cleared,
 * so the other indices and cells never shift. There is no clock: wrong pairs only lower the stars,
 * and the last pair found locks the game.
 */
#include "minigames/ustad_sandal.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/ingat_cocok.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Rect2 POTRET{744.0f, 134.0f, 80.0f, 56.0f};
constexpr std::array<Color, 3> WARNA{Color(0.88f, 0.28f, 0.28f), Color(0.25f, 0.55f, 0.9f), Color(0.3f, 0.75f, 0.4f)};
constexpr Color EMAS_PERCIK{0.95f, 0.85f, 0.3f};
constexpr Color SOL{0.96f, 0.9f, 0.76f};
constexpr float LANTAI_BAWAH = 506.0f;
}  // namespace

UstadSandal::UstadSandal() { setelan("jumlah_pasang", jumlah_pasang); }

void UstadSandal::_siapkan() {
  judul = "Pasang Sandal";
  petunjuk =
      "Ketuk dua sandal yang pasangannya sama persis: warna DAN motif talinya. Hati-hati, ada sandal yang warnanya "
      "sama tapi motifnya beda.";
  teks_hasil = {"", "Semua sandal ketemu pasangannya, walau agak lama.",
                "Bagus! Hampir semua sandal langsung ketemu jodohnya.", "Sempurna! Tidak ada sandal yang tertukar."};
  // Beyond six pairs there is no colour and pattern left, and none leaves nothing to find.
  jumlah_pasang = std::clamp(jumlah_pasang, 1, PASANG_MAKS);
  _sandal_list.clear();
  for (int p = 0; p < jumlah_pasang; ++p) {
    // Each pair gets its own mix: p = 3 gives colour 1 with pattern 1, p = 5 colour 2 with pattern
    // 1. Colour 2 is the last entry of WARNA, so the clamp above also keeps the drawing code
    // within that array.
    for (int k = 0; k < 2; ++k) _sandal_list.push_back({.pasang = p, .warna = p / 2, .motif = p % 2});
  }
  // Walks down from the last sandal, swapping each with one at or below it. At least one pair
  // exists, so size() - 1 is 1 or more, and stopping at 1 keeps the unsigned index from wrapping
  // below zero.
  for (size_t i = _sandal_list.size() - 1; i >= 1; --i) {
    std::swap(_sandal_list[i], _sandal_list[size_t(rng.randi_range(0, int64_t(i)))]);
  }
  // The tilt is in radians, up to about 31 degrees either way.
  for (Sandal& s : _sandal_list) s.rot = static_cast<float>(rng.randf_range(-0.55, 0.55));
}

void UstadSandal::pilih(int i) {
  if (_kunci || selesai_main || i < 0 || i >= int(_sandal_list.size()) || !_sandal_list[size_t(i)].ada ||
      i == _pilih1) {
    return;
  }
  if (_pilih1 < 0) {
    _pilih1 = i;
    Sfx::play(this, "tap", -8.0, 1.1);
    return;
  }
  Sandal& a = _sandal_list[size_t(_pilih1)];
  Sandal& b = _sandal_list[size_t(i)];
  // Both centres are taken while _pilih1 still holds the first index; it is cleared just below,
  // whether the pair is true or false.
  const Vector2 pa = sel(_pilih1).center();
  const Vector2 pb = sel(i).center();
  _pilih1 = -1;
  // Comparing what the player can see is the same as comparing pasang, since no two pairs share
  // both colour and pattern.
  if (a.warna == b.warna && a.motif == b.motif) {
    a.ada = b.ada = false;
    ++_cocok;
    _pesan.tampilkan("Cocok! Sepasang sandal ketemu.", 0.9, true);
    _mood.nilai = 0.9;
    efek_percik(pa, EMAS_PERCIK, 8);
    efek_percik(pb, EMAS_PERCIK, 8);
    efek_teks(pb - Vector2(0, 30), "Cocok!", MinigameBantu::BAIK);
    Sfx::play(this, "coin", -6.0);
    if (_cocok >= jumlah_pasang) {
      _kunci = true;
      _akhiri(bintang_dari_salah(_salah));
    }
    return;
  }
  ++_salah;
  // The second sandal alone shakes; the first just loses its ring.
  _salah_tampil = i;
  _salah_t = LAMA_GOYANG;
  _pesan.tampilkan(a.warna == b.warna ? "Beda motifnya, bukan pasangan!" : "Warnanya beda, bukan pasangan!", 0.9,
                   false);
  _mood.nilai = -1.0;
  efek_teks(pb - Vector2(0, 30), "Salah!", MinigameBantu::BURUK);
  Sfx::play(this, "tap", -2.0, 0.55);
}

void UstadSandal::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  for (size_t i = 0; i < _sandal_list.size(); ++i) {
    // Cells are 170 by 104 at steps of 178 by 112, so they never overlap and a tap in the gap of 8
    // picks nothing. Sandal 5 lies in column 1, row 1, with its corner at (268, 308).
    if (_sandal_list[i].ada && sel(int(i)).has_point(e.position)) {
      pilih(int(i));
      return;
    }
  }
}

void UstadSandal::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  // Stops at 0, so the shake set to LAMA_GOYANG by a wrong pair fades out over half a second.
  _salah_t = std::max(0.0, _salah_t - delta);
  _mood.jalan(delta);
}

// --- Drawing ---------------------------------------------------------------------------------------

void UstadSandal::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, LANTAI_BAWAH - AREA.position.y}), Color(0.9f, 0.88f, 0.84f),
                   Color(0.8f, 0.78f, 0.74f));
  const Color nat{0.68f, 0.66f, 0.62f};
  for (float x = AREA.position.x + 64; x < AREA.end().x; x += 64) {
    c.draw_rect(Rect2(x, AREA.position.y, 2, LANTAI_BAWAH - AREA.position.y), nat);
  }
  for (float y = AREA.position.y + 64; y < LANTAI_BAWAH; y += 64) c.draw_rect(Rect2(AREA.position.x, y, AREA.size.x, 2), nat);
  // The step down to the yard.
  c.draw_rect(Rect2(AREA.position.x, LANTAI_BAWAH, AREA.size.x, AREA.end().y - LANTAI_BAWAH), Color(0.6f, 0.56f, 0.5f));
  c.draw_rect(Rect2(AREA.position.x, LANTAI_BAWAH, AREA.size.x, 3), Color(0.98f, 0.96f, 0.92f));
}

void UstadSandal::_gambar_sandal(Canvas& c, const Sandal& s, Vector2 p) const {
  const float cs = std::cos(s.rot), sn = std::sin(s.rot);
  // Turns a point given around the sandal's middle by its tilt and moves it to p. The sole and
  // strap are laid out upright and passed through here, so they turn as one.
  auto putar = [&](Vector2 v) { return p + Vector2(v.x * cs - v.y * sn, v.x * sn + v.y * cs); };
  MiniGfx::bayangan(c, p + Vector2(4, 6), 30, 44, 0.2f);
  // The sole: a long rounded outline, wider at the toes.
  std::array<Vector2, 20> sol{};
  for (size_t k = 0; k < sol.size(); ++k) {
    const float a = float(k) / float(sol.size()) * 6.2832f;
    const float lebar = std::sin(a) < 0 ? 24.0f : 20.0f;  // toes (up) wider than heel
    sol[k] = putar({std::cos(a) * lebar, std::sin(a) * 44.0f});
  }
  c.draw_colored_polygon(sol, SOL.darkened(0.25f));
  std::array<Vector2, 20> dalam{};
  // Shrinks the outline towards p by 12 percent, which leaves the darker sole showing as a rim.
  for (size_t k = 0; k < sol.size(); ++k) dalam[k] = p + (sol[k] - p) * 0.88f;
  c.draw_colored_polygon(dalam, SOL);
  // The V-shaped strap from the knob near the toes to both sides.
  const Color w = WARNA[size_t(s.warna)];
  const Vector2 knob = putar({0, -26});
  const Vector2 kiri = putar({-21, 6});
  const Vector2 kanan = putar({21, 6});
  c.draw_line(knob, kiri, w, 8.0f, true);
  c.draw_line(knob, kanan, w, 8.0f, true);
  // Marks sit at a quarter, half and three quarters of each strap, clear of the knob and the ends.
  // They are all that tells two pairs of one colour apart.
  for (int k = 1; k <= 3; ++k) {
    const float f = float(k) / 4.0f;
    for (const Vector2 ujung : {kiri, kanan}) {
      const Vector2 q = knob + (ujung - knob) * f;
      if (s.motif == 0) {
        c.draw_circle(q, 2.2f, Color(1, 1, 1));
      } else {
        const Vector2 arah = (ujung - knob).normalized();
        // A right angle to the strap: the stripe reaches 4 to each side, just the strap's width of
        // 8.
        const Vector2 tegak(-arah.y, arah.x);
        c.draw_line(q - tegak * 4.0f, q + tegak * 4.0f, w.darkened(0.5f), 2.0f, true);
      }
    }
  }
  c.draw_circle(knob, 4.5f, w.darkened(0.3f));
}

void UstadSandal::_gambar_dinamis(Canvas& c) {
  MiniGfx::teks(c, {AREA.position.x, 158}, trf("Pasang: %d / %d", _cocok, jumlah_pasang),
                AREA.size.x, 20, ShopUI::KAYU, HAlign::CENTER, false);
  if (_pesan.tampil()) _pesan.gambar(c, {AREA.position.x, 184}, AREA.size.x, 16);
  for (size_t i = 0; i < _sandal_list.size(); ++i) {
    const Sandal& s = _sandal_list[i];
    if (!s.ada) continue;
    Vector2 p = sel(int(i)).center();
    if (int(i) == _salah_tampil) p.x += IngatCocok::goyang(_salah_t, LAMA_GOYANG, 6.0f);
    // Radius 50 clears the sole's half length of 44, and with half the line's width comes to 52,
    // half a cell's height.
    if (int(i) == _pilih1) c.draw_arc(p, 50.0f, 0.0f, 6.2832f, 28, ShopUI::KUNING, 4.0f, true);
    _gambar_sandal(c, s, p);
  }
  MiniGfx::potret(c, "assets/bustup/ustad_saipul", POTRET, _t, static_cast<float>(_mood.nilai));
  MiniGfx::teks(c, {AREA.position.x + 14, 512.0f}, trf("Salah: %d", _salah), 240, 17,
                Color(1.0f, 0.95f, 0.82f), HAlign::LEFT);
}

}  // namespace padaro
