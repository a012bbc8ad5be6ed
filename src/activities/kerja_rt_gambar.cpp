// What the chores show: the park lawn with its hedge and stones, or the paved field with its kerb
// and bin, both in a gold-bordered frame; the mower or broom, leaves, wind, effects and the HUD.
#include <algorithm>
#include <array>
#include <cmath>

#include "activities/kerja_rt_minigame.hpp"
#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"
#include "engine/viewport.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;
using K = KerjaRTMinigame;

// The same division as in the rules code, so that a painted cell covers the place whose centre the
// mower is tested against.
constexpr float SEL_W = K::AREA.size.x / K::KOLOM;
constexpr float SEL_H = K::AREA.size.y / K::BARIS;
constexpr Color EMAS{0.9f, 0.72f, 0.25f};
constexpr Color HIJAU_TUA{0.22f, 0.48f, 0.2f};
constexpr Color HIJAU_RUMPUT{0.3f, 0.58f, 0.24f};
constexpr Color POTONG_A{0.58f, 0.8f, 0.38f};
constexpr Color POTONG_B{0.52f, 0.74f, 0.34f};
constexpr Color SEMAK{0.16f, 0.4f, 0.18f};
constexpr Color UBIN{0.86f, 0.83f, 0.76f};
constexpr Color UBIN_GARIS{0.7f, 0.67f, 0.6f};
// Indexed by Daun::warna, which is rolled with randi_range(0, 3). The rules code holds an equal
// table for the burst at the bin, so change both together.
constexpr std::array<Color, 4> WARNA_DAUN{{{0.85f, 0.45f, 0.15f}, {0.9f, 0.7f, 0.2f}, {0.7f, 0.25f, 0.15f}, {0.6f, 0.45f, 0.2f}}};

// A small hash for fixed decoration (cracks, grit, blades) so the picture stays the same.
float acak(int a, int b) {
  // Unsigned arithmetic wraps on overflow by definition. The low 16 bits over 65535 give 0 to 1,
  // both ends included. The arguments are not interchangeable, so acak(a, b) and acak(b, a) serve
  // as two separate values, for instance for x and y.
  uint32_t h = uint32_t(a) * 374761393u + uint32_t(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h & 0xffff) / 65535.0f;
}

void gambar_batu(Canvas& c, Vector2 p) {
  MiniGfx::bayangan(c, p + Vector2{0, 14}, 26, 8);
  MiniGfx::kotak(c, Rect2(p.x - 24, p.y - 16, 48, 32), Color(0.55f, 0.55f, 0.56f), 14, Color(0.35f, 0.35f, 0.37f), 2, false);
  c.draw_circle(p + Vector2{-8, -6}, 6, Color(0.68f, 0.68f, 0.7f));
  c.draw_circle(p + Vector2{10, -10}, 5, Color(0.35f, 0.55f, 0.25f));
  c.draw_circle(p + Vector2{15, -7}, 4, Color(0.3f, 0.5f, 0.22f));
}
}  // namespace

// Paints from back to front, so the order of the blocks decides what covers what. After the
// translation by _asal, coordinates are relative to the window, the same space in which _terima
// passes pointer positions on. The method is const, so the cache members it writes have to be
// mutable.
void KerjaRTMinigame::_gambar(Canvas& c) const {
  c.draw_rect(Rect2({}, size()), Color(0, 0, 0, 0.45f));
  c.push_transform(eng::Transform2D::translation(_asal()));
  MiniGfx::kotak(c, Rect2({}, WIN), Color(0.2f, 0.3f, 0.18f), 18, EMAS, 4);
  c.push_clip_rounded(Rect2(4, 4, WIN.x - 8, WIN.y - 8), 14);
  // The background is cached; a cut changes it.
  if (!_latar_dicoba) {
    // Set before the attempt, so a missing context or target is not tried again; the later frames
    // then paint the background directly.
    _latar_dicoba = true;
    eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
    // The lawn and the field cover the whole window: copied, not blended.
    if (ctx) _latar = ctx->create_opaque_target(int(WIN.x), int(WIN.y));
  }
  if (_latar) {
    if (_latar_versi != _versi) {
      // Read before the next line overwrites _latar_versi. A negative value means the target has
      // never been painted, so there is nothing yet that single cells could be added to.
      const bool sebagian = _latar_versi >= 0;
      _latar_versi = _versi;
      c.begin_target(*_latar);
      // Mowing changes a few cells a frame: only those are painted again.
      if (!sebagian || !_segarkan_sel(c)) {
        c.clear(Color(0, 0, 0, 1));
        if (_mode == Mode::RUMPUT) _gambar_taman(c);
        else _gambar_lapangan(c);
        // Records what the full painting has just shown. Without this copy the sizes would differ
        // in _segarkan_sel and the next cut would paint the whole lawn again.
        _sel_dilukis = _mode == Mode::RUMPUT ? _sel : std::vector<int>{};
      }
      c.end_target();
    }
    c.draw_texture_rect(*_latar, Rect2({}, WIN));
  } else if (_mode == Mode::RUMPUT) {
    _gambar_taman(c);
  } else {
    _gambar_lapangan(c);
  }
  // Leaves with their shadows.
  for (const Daun& d : _daun) {
    c.draw_circle(d.pos + Vector2{3, 4}, d.radius * 0.8f, Color(0, 0, 0, 0.18f));
    const float ca = float(std::cos(d.putar)), sa = float(std::sin(d.putar));
    const float r = d.radius;
    // A leaf outline around the origin, turned by putar and then moved to d.pos. Points 0 and 3
    // are the tips at -r and r, which the vein joins below.
    const std::array<Vector2, 6> bentuk{{{-r, 0}, {-r * 0.4f, -r * 0.55f}, {r * 0.4f, -r * 0.5f}, {r, 0}, {r * 0.4f, r * 0.5f},
                                        {-r * 0.4f, r * 0.55f}}};
    std::array<Vector2, 6> titik;
    for (size_t i = 0; i < bentuk.size(); ++i)
      titik[i] = d.pos + Vector2{bentuk[i].x * ca - bentuk[i].y * sa, bentuk[i].x * sa + bentuk[i].y * ca};
    c.draw_colored_polygon(titik, WARNA_DAUN[size_t(d.warna)]);
    c.draw_line(titik[0], titik[3], Color(0.4f, 0.22f, 0.1f, 0.7f), 1.2f);
  }
  // Wind streaks drift while a gust blows.
  if (_angin_t > 0.0) {
    const Vector2 arah = _angin.normalized();
    for (int i = 0; i < 5; ++i) {
      // Streaks move 300 units a second and start over after 900. At _umur 1.0, streak 4 has (300
      // + 720) mod 900 = 120; its offset of 680 is then added and the sum wrapped to the width of
      // the area.
      const float geser = float(std::fmod(_umur * 300.0 + i * 180.0, 900.0));
      const Vector2 p{AREA.position.x + std::fmod(geser + float(i) * 170.0f, AREA.size.x), AREA.position.y + 60.0f + float(i) * 85.0f};
      c.draw_line(p, p + arah * 70.0f, Color(1, 1, 1, 0.55f), 3.0f);
    }
  }
  if (_tahap != Tahap::INTRO) _gambar_alat(c);
  for (const Partikel& p : _partikel) {
    // k falls from 1 to 0 over the particle's life: with umur 0.5 and t 0.4 it is 0.2, so radius
    // and alpha are both down to a fifth.
    const float k = float(1.0 - p.t / p.umur);
    if (k <= 0) continue;
    c.draw_circle(p.pos, p.radius * k, Color(p.warna.r, p.warna.g, p.warna.b, p.warna.a * k));
  }
  gambar_teks_apung(c, _teks, 1.0, 40.0f, 20);
  if (_tahap != Tahap::INTRO) _gambar_hud(c);
  c.pop_clip();
  c.pop_transform();
}

void KerjaRTMinigame::_gambar_taman(Canvas& c) const {
  c.draw_rect(Rect2({}, WIN), Color(0.24f, 0.42f, 0.22f));
  // The hedge around the lawn.
  for (float x = 20; x < WIN.x; x += 34) {
    c.draw_circle({x, 84}, 18, SEMAK);
    c.draw_circle({x + 17, 578}, 18, SEMAK);
  }
  for (float y = 92; y < 578; y += 34) {
    c.draw_circle({26, y}, 16, SEMAK);
    c.draw_circle({974, y + 17}, 16, SEMAK);
  }
  // Cells come before stones, because a cell under a stone is painted as plain grass and has to be
  // covered.
  for (int y = 0; y < BARIS; ++y)
    for (int x = 0; x < KOLOM; ++x) _gambar_sel(c, x, y);
  for (Vector2 b : _batu) gambar_batu(c, b);
}

void KerjaRTMinigame::_gambar_sel(Canvas& c, int x, int y) const {
  const size_t i = size_t(y * KOLOM + x);
  // The extra half unit makes neighbouring cells overlap, so no seam shows between them.
  const Rect2 r(AREA.position.x + float(x) * SEL_W, AREA.position.y + float(y) * SEL_H, SEL_W + 0.5f, SEL_H + 0.5f);
  // 0 is uncut, 1 is cut and 2 lies under a stone. Only 1 looks different here, and an index
  // beyond _sel counts as uncut.
  const int s = i < _sel.size() ? _sel[i] : 0;
  if (s == 1) {
    c.draw_rect(r, y % 2 == 0 ? POTONG_A : POTONG_B);
    return;
  }
  c.draw_rect(r, HIJAU_RUMPUT);
  for (int b = 0; b < 4; ++b) {
    // Taken from acak and not from the game's generator, so a cell painted again gets the same
    // blades. The start is at least 8 below the top edge because the blade rises by 8.
    const Vector2 p = r.position + Vector2{acak(int(i), b) * SEL_W, 8 + acak(b, int(i)) * (SEL_H - 8)};
    c.draw_line(p, p + Vector2{2, -8}, HIJAU_TUA, 2);
  }
  const float corak = i < _corak.size() ? _corak[i] : 0.0f;
  // corak is a roll from 0 to 1, so about one cell in ten has a flower: 0.93 gives a pink one,
  // 0.97 a yellow one. Cutting removes it, since the branch for cut cells returns earlier.
  if (corak > 0.9f) c.draw_circle(r.center(), 4, corak > 0.955f ? Color(1.0f, 0.9f, 0.2f) : Color(1.0f, 0.6f, 0.75f));
}

// Compares _sel with _sel_dilukis and repaints the cells that differ, into the target _gambar has
// already begun. False asks the caller for a full painting: that is the answer for the field, and
// for a new lawn, because _siapkan empties _sel_dilukis.
bool KerjaRTMinigame::_segarkan_sel(Canvas& c) const {
  if (_mode != Mode::RUMPUT || _sel_dilukis.size() != _sel.size()) return false;
  for (int y = 0; y < BARIS; ++y)
    for (int x = 0; x < KOLOM; ++x) {
      const size_t i = size_t(y * KOLOM + x);
      if (_sel[i] == _sel_dilukis[i]) continue;
      _sel_dilukis[i] = _sel[i];
      // Within the cell only, with any stone reaching into it drawn over again.
      const Rect2 r(AREA.position.x + float(x) * SEL_W, AREA.position.y + float(y) * SEL_H, SEL_W + 0.5f, SEL_H + 0.5f);
      // Without the clip, a stone drawn again would also be painted over neighbouring cells that
      // were not refreshed.
      c.push_clip_rect(r);
      _gambar_sel(c, x, y);
      for (Vector2 b : _batu) {
        // The box reaches 30 to either side of the stone's centre, 20 above and 24 below. It is
        // larger than the 48 by 32 body so that the outline and the shadow underneath count too.
        if (Rect2(b.x - 30, b.y - 20, 60, 44).intersects(r)) gambar_batu(c, b);
      }
      c.pop_clip();
    }
  return true;
}

// Uses constants and acak alone, so repeated calls give the same picture.
void KerjaRTMinigame::_gambar_lapangan(Canvas& c) const {
  c.draw_rect(Rect2({}, WIN), Color(0.36f, 0.52f, 0.3f));
  c.draw_rect(AREA.grown(8), Color(0.95f, 0.8f, 0.2f));  // the kerb
  c.draw_rect(AREA, UBIN);
  for (float x = AREA.position.x; x <= AREA.end().x; x += 80) c.draw_line({x, AREA.position.y}, {x, AREA.end().y}, UBIN_GARIS, 2);
  for (float y = AREA.position.y; y <= AREA.end().y; y += 80) c.draw_line({AREA.position.x, y}, {AREA.end().x, y}, UBIN_GARIS, 2);
  for (int i = 0; i < 40; ++i) {
    const Vector2 p{AREA.position.x + acak(i, 7) * AREA.size.x, AREA.position.y + acak(7, i) * AREA.size.y};
    // Of the 40 marks, 10 are cracks leaning between -7 and 7 sideways, and the other 30 are
    // specks of grit.
    if (i % 4 == 0) c.draw_line(p, p + Vector2{14 * acak(i, 1) - 7, 12}, UBIN_GARIS, 1.5f);
    else c.draw_circle(p, 1.5f, Color(0.6f, 0.57f, 0.5f));
  }
  // Tree shadows.
  c.draw_circle({180, 200}, 70, Color(0, 0, 0, 0.08f));
  c.draw_circle({620, 150}, 60, Color(0, 0, 0, 0.08f));
  // The bin.
  MiniGfx::kotak(c, TONG, Color(0.2f, 0.55f, 0.3f), 10, Color(0.1f, 0.35f, 0.18f), 3);
  c.draw_rect(Rect2(TONG.position.x - 6, TONG.position.y - 10, TONG.size.x + 12, 14), Color(0.15f, 0.42f, 0.22f));
  MiniGfx::teks(c, TONG.position + Vector2{0, 64}, "TEMPAT SAMPAH", TONG.size.x, 16, Color(1, 1, 1));
}

void KerjaRTMinigame::_gambar_alat(Canvas& c) const {
  const Vector2 p = _pos;
  MiniGfx::bayangan(c, p + Vector2{0, 16}, 30, 9);
  if (_mode == Mode::RUMPUT) {
    // While _kebal runs, the body flashes for 0.1 of every 0.2 seconds. The flash replaces the
    // dark stalled colour too, so a stalled mower alternates between the two.
    const bool kedip = _kebal > 0.0 && std::fmod(_umur, 0.2) < 0.1;
    Color badan = _macet > 0.0 ? Color(0.45f, 0.12f, 0.1f) : Color(0.85f, 0.2f, 0.15f);
    if (kedip) badan = Color(1.0f, 0.55f, 0.5f);
    // The handle trails behind: with _hadap 1, facing right, it ends 44 to the left.
    c.draw_line(p + Vector2{-18 * _hadap, -6}, p + Vector2{-44 * _hadap, -38}, Color(0.3f, 0.3f, 0.3f), 4);
    MiniGfx::kotak(c, Rect2(p.x - 24, p.y - 16, 48, 28), badan, 8, Color(0.3f, 0.08f, 0.05f), 2, false);
    const float sudut = float(_umur * 30.0);
    if (_tahan && _macet <= 0.0)
      for (int i = 0; i < 3; ++i) {
        // Three blades 2.1 radians apart, roughly a third of a turn. Scaling the sine by 5 and the
        // cosine by 16 flattens the circle, so it seems to lie on the ground.
        const float a = sudut + float(i) * 2.1f;
        c.draw_line(p, p + Vector2{std::cos(a) * 16, std::sin(a) * 5}, Color(0.85f, 0.85f, 0.9f), 2);
      }
    for (float dx : {-16.0f, 16.0f}) {
      c.draw_circle(p + Vector2{dx, 12}, 7, Color(0.15f, 0.15f, 0.15f));
      // Dividing by the wheel radius of 7 turns the spoke by as much as the wheel rolls sideways;
      // vertical movement leaves it still.
      const float a = float(_pos.x / 7.0f);
      c.draw_line(p + Vector2{dx, 12}, p + Vector2{dx + std::cos(a) * 6, 12 + std::sin(a) * 6}, Color(0.6f, 0.6f, 0.6f), 1.5f);
    }
    if (_macet > 0.0) MiniGfx::teks(c, p + Vector2{-60, -30}, "✱ ✱", 120, 20, Color(1, 0.9f, 0.3f));
  } else {
    // The swing is for the eye only. Leaves are pushed from _pos, which does not sway.
    const float ayun = _tahan ? float(std::sin(_umur * 14.0)) * 10.0f : 0.0f;
    const Vector2 kepala = p + Vector2{ayun, 8};
    c.draw_line(kepala, p + Vector2{30 * _hadap, -60}, Color(0.55f, 0.35f, 0.18f), 5);
    const std::array<Vector2, 4> bulu{{kepala + Vector2{-26, -4}, kepala + Vector2{26, -4}, kepala + Vector2{32, 14},
                                      kepala + Vector2{-32, 14}}};
    c.draw_colored_polygon(bulu, Color(0.85f, 0.7f, 0.35f));
    for (int i = -3; i <= 3; ++i) c.draw_line(kepala + Vector2{float(i) * 8, 0}, kepala + Vector2{float(i) * 9.5f, 14}, Color(0.6f, 0.45f, 0.2f), 1.5f);
  }
}

void KerjaRTMinigame::_gambar_hud(Canvas& c) const {
  const Rect2 bar(20, 20, 520, 24);
  MiniGfx::kotak(c, bar, Color(0, 0, 0, 0.5f), 8, Color(0, 0, 0, 0), 0, false);
  // The fraction of time left, 0 when there is no total to divide by. With a total of 60 seconds
  // the bar turns red at 18.
  const double sisa = waktu_total > 0 ? _sisa / waktu_total : 0.0;
  if (sisa > 0.01)
    MiniGfx::kotak(c, Rect2(bar.position, {bar.size.x * float(std::min(sisa, 1.0)), bar.size.y}),
                   sisa > 0.3 ? Color(0.3f, 0.8f, 0.35f) : Color(0.9f, 0.25f, 0.2f), 8, Color(0, 0, 0, 0), 0, false);
  // Rounded up, so 0.2 seconds still reads as 1 and 0 appears only when the time is gone.
  c.draw_string(nullptr, bar.position + Vector2{0, 18}, trf("%d detik", int(std::ceil(std::max(_sisa, 0.0)))),
                eng::HAlign::CENTER, bar.size.x, 16, Color(1, 1, 1));
  const Rect2 kotak(20, 52, 260, 32);
  MiniGfx::kotak(c, kotak, ShopUI::KREM, 8, ShopUI::KAYU, 2, false);
  // Cells under stones are in neither number, so they do not hold the percentage down.
  const std::string isi = _mode == Mode::RUMPUT ? trf("Rumput: %d%%", persen_bulat(_dipotong, std::max(_bisa, 1)))
                                                : trf("Daun terkumpul: %d", _terkumpul);
  c.draw_string(nullptr, kotak.position + Vector2{0, 22}, isi, eng::HAlign::CENTER, kotak.size.x, 17, ShopUI::TEKS);
}

}  // namespace padaro
