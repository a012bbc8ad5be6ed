// What the netting field shows: the mountain meadow tinted by the phase, the insects with their
// shadows, the nets in flight, floating texts, the time bar and the catch slots.
#include <algorithm>
#include <array>
#include <cmath>

#include "activities/bug_catch_minigame.hpp"
#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;

constexpr const char* LATAR = "assets/maps/gunung2/base";
// The top row and the height of the slice of the picture that is shown, in texture pixels.
constexpr float LATAR_ATAS = 330.0f;
constexpr float LATAR_TINGGI = 611.0f;
constexpr float UKURAN = 40.0f;
constexpr float UKURAN_SLOT = 30.0f;

// The colour multiplies the background texture; white leaves it as it is.
Color tint(int fase) {
  if (fase == 0) return Color(1.0f, 0.93f, 0.82f);
  if (fase == 2) return Color(0.38f, 0.42f, 0.72f);
  return Color(1, 1, 1);
}
}  // namespace

// The order is the stacking: nets cover insects, texts cover both and the HUD lies on top.
void BugCatchMinigame::_gambar(Canvas& c) const {
  _gambar_latar(c);
  _gambar_serangga(c);
  _gambar_ayunan(c);
  for (const TeksApung& t : _teks) {
    // A text stays opaque for 0.4 s and then fades out by 1.4 s. At 1 s it has alpha 0.4 and has
    // risen 40 px.
    const float a = std::clamp(float(1.4 - t.t), 0.0f, 1.0f);
    if (a <= 0) continue;
    const Vector2 p = t.pos + Vector2{-80.0f, -40.0f * float(t.t)};
    c.draw_string_outline(nullptr, p, t.teks, eng::HAlign::CENTER, 160, 20, 4, Color(0, 0, 0, 0.6f * a));
    c.draw_string(nullptr, p, t.teks, eng::HAlign::CENTER, 160, 20, Color(t.warna.r, t.warna.g, t.warna.b, a));
  }
  if (_tahap != Tahap::INTRO) _gambar_hud(c);
}

void BugCatchMinigame::_gambar_latar(Canvas& c) const {
  const Vector2 w = size();
  const eng::Texture* tex = MiniGfx::tex(LATAR);
  // The height test also guards the division by w.y below.
  if (!tex || w.y <= 0) {
    c.draw_rect(Rect2({}, w), Color(0.3f, 0.55f, 0.25f));
    return;
  }
  const float tinggi = std::min(LATAR_TINGGI, float(tex->height()) - LATAR_ATAS);
  // The slice takes the window's proportions: a 1280 by 720 window asks for 611 * 1280 / 720,
  // about 1086 px, centred across the texture. A narrower texture is used at its full width and
  // stretched.
  const float lebar = std::min(float(tex->width()), LATAR_TINGGI * w.x / w.y);
  const Rect2 src((float(tex->width()) - lebar) / 2, std::max(0.0f, LATAR_ATAS), lebar, std::max(tinggi, 1.0f));
  c.draw_texture_rect_region(*tex, Rect2({}, w), src, tint(_fase));
}

// Draws from the top of the field down, so an insect lower on the screen covers one behind it.
// Pointers are sorted because the list itself is const here, and the stable sort keeps insects at
// equal heights from swapping places between frames.
void BugCatchMinigame::_gambar_serangga(Canvas& c) const {
  std::vector<const Bug*> urut;
  urut.reserve(_bugs.size());
  for (const Bug& b : _bugs) urut.push_back(&b);
  std::stable_sort(urut.begin(), urut.end(), [](const Bug* a, const Bug* b) { return a->pos.y < b->pos.y; });
  for (const Bug* b : urut) {
    const float px = UKURAN * float(b->item->ukuran);
    if (b->state == S::TANGKAP) {
      // Netted: rises, swells and fades within half a second.
      const float a = float(1.0 - 2.0 * b->t);
      // At t = 0.25 the insect is half faded, 15 px higher and a quarter larger. It has no shadow
      // in this state.
      if (a <= 0) continue;
      const Vector2 p = b->pos + Vector2{0, float(-b->tinggi - 60.0 * b->t)};
      b->item->gambar(c, p, px * float(1.0 + b->t), float(b->hadap), float(b->kepak), float(b->nyala), a);
      continue;
    }
    // The shadow stays at the ground position while the body is drawn higher by tinggi, and that
    // gap is what shows the height of flight.
    MiniGfx::bayangan(c, b->pos + Vector2{0, 8}, 0.45f * px, 0.45f * px * 0.35f, 0.22f * float(b->alfa));
    b->item->gambar(c, b->pos + Vector2{0, float(-b->tinggi)}, px, float(b->hadap), float(b->kepak), float(b->nyala),
                    float(b->alfa));
    // The note blinks, a third of a second on and a third off, and only while the insect sits
    // still.
    if (b->item->gerak == SeranggaItem::Gerak::LOMPAT_JEDA && b->state == S::DIAM && int(b->umur * 3.0) % 2 == 0) {
      // The chirp gives away where it sits.
      c.draw_string(nullptr, b->pos + Vector2{8, -34}, "♪", eng::HAlign::LEFT, -1, 20, Color(1, 1, 1, float(b->alfa)));
    }
  }
}

void BugCatchMinigame::_gambar_ayunan(Canvas& c) const {
  for (const Ayunan& a : _ayunan) {
    const float pudar = std::clamp(float(1.0 - a.t / 0.45), 0.0f, 1.0f);
    if (pudar <= 0) continue;
    // The ring opens from 70% to its full radius_jaring as the swing's age reaches tunda_jaring,
    // while the fade runs separately over 0.45 s.
    const float u = std::clamp(float(a.t / tunda_jaring), 0.0f, 1.0f);
    const float r = float(radius_jaring) * (0.7f + 0.3f * u);
    c.draw_circle(a.pos, r, Color(1, 1, 1, 0.14f * pudar));
    for (int i = 0; i < 4; ++i) {
      // Steps of an eighth of a turn are enough, since each line is a whole diameter: four lines
      // make eight spokes.
      const float s = Canvas::TAU * float(i) / 8.0f;
      const Vector2 d{std::cos(s) * r, std::sin(s) * r};
      c.draw_line(a.pos - d, a.pos + d, Color(1, 1, 1, 0.45f * pudar), 1.2f);
    }
    c.draw_circle_outline(a.pos, r, Color(0.95f, 0.9f, 0.8f, pudar), 3.0f);
    c.draw_line(a.pos + Vector2{0, r}, a.pos + Vector2{r * 0.6f, r + 70}, Color(0.5f, 0.32f, 0.16f, pudar), 5.0f, true);
  }
}

void BugCatchMinigame::_gambar_hud(Canvas& c) const {
  // Leaves 320 px of the width free: a 1280 px window reaches the 520 cap, and a very narrow one
  // still gets a 40 px bar.
  const float lebar = std::min(size().x - 320.0f, 520.0f);
  const Rect2 bar(20, 18, std::max(lebar, 40.0f), 26);
  MiniGfx::kotak(c, bar.grown(3), Color(0, 0, 0, 0.45f), 10, Color(0, 0, 0, 0), 0, false);
  // A total of zero gives an empty bar instead of a division by zero.
  const float f = waktu_total > 0 ? std::clamp(float(_sisa / waktu_total), 0.0f, 1.0f) : 0.0f;
  if (f > 0) {
    c.draw_rect(Rect2(bar.position, {bar.size.x * f, bar.size.y}), f > 0.3f ? Color(0.35f, 0.8f, 0.35f) : ShopUI::MERAH);
  }
  // Rounded up, so the label reaches 0 only when no time is left.
  const std::string detik = trf("%d detik", int(std::ceil(_sisa)));
  c.draw_string_outline(nullptr, bar.position + Vector2{0, 19}, detik, eng::HAlign::CENTER, bar.size.x, 17, 3, Color(0, 0, 0, 0.6f));
  c.draw_string(nullptr, bar.position + Vector2{0, 19}, detik, eng::HAlign::CENTER, bar.size.x, 17, Color(1, 1, 1));
  for (int i = 0; i < maks_tangkap(); ++i) {
    // The parts of y are the bar's top, its height, a gap of 14 and the slot's radius, which gives
    // 85. The centres are 64 px apart, starting at x = 47.
    const Vector2 p{20.0f + 27.0f + 64.0f * float(i), 18.0f + 26.0f + 14.0f + 27.0f};
    c.draw_circle(p, 27, Color(0.08f, 0.1f, 0.08f, 0.55f));
    if (size_t(i) < _ditangkap.size()) {
      // An id the database doesn't know leaves just the dark disc, without the ring of an empty
      // slot.
      if (const SeranggaItem* s = SeranggaDB::get_item(_ditangkap[size_t(i)])) s->gambar(c, p, UKURAN_SLOT);
    } else {
      c.draw_circle_outline(p, 20, Color(1, 1, 1, 0.25f), 2.0f);
    }
  }
  const std::string hitung = eng::formatv("%d/%d", int(_ditangkap.size()), maks_tangkap());
  // The count stands right after the last slot, so it moves with maks_tangkap(): three slots put
  // it at x = 216.
  const Vector2 p{20.0f + 64.0f * float(maks_tangkap()) + 4.0f, 18.0f + 26.0f + 14.0f + 35.0f};
  c.draw_string_outline(nullptr, p, hitung, eng::HAlign::LEFT, -1, 22, 3, Color(0, 0, 0, 0.6f));
  c.draw_string(nullptr, p, hitung, eng::HAlign::LEFT, -1, 22, Color(1, 1, 1));
}

}  // namespace padaro
