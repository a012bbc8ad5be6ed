/*
 * Draws one coin or note with canvas shapes and turns a press on it into a short pulse and the
 * pressed signal. _draw picks coin or note by value, both take their colour from the WARNA table
 * through warna(), and the count bubble goes on last so that it lies over the piece. Positions are
 * worked out from the current size at each draw, so a resized piece keeps its proportions without
 * further calls.
 */
#include "stall/uang_lembar.hpp"

#include <algorithm>
#include <string>

#include "engine/canvas.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/tween.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color ABU_TERANG{0.85f, 0.85f, 0.85f};
constexpr Color BADGE_ISI{0.25f, 0.16f, 0.08f};
constexpr Color BADGE_NOL{0.75f, 0.72f, 0.68f};
constexpr Color LEMBAR_LAIN{0.6f, 0.6f, 0.6f};
constexpr Color KOIN_LAIN{0.85f, 0.78f, 0.55f};

struct Warna {
  int64_t nilai;
  Color warna;
};
// Matched by exact value only: 200 is not listed and gets KOIN_LAIN, 75000 gets LEMBAR_LAIN.
constexpr Warna WARNA[] = {
    {100, {0.78f, 0.8f, 0.84f}},    {500, {0.85f, 0.78f, 0.55f}},   {1000, {0.56f, 0.72f, 0.56f}},
    {2000, {0.58f, 0.6f, 0.68f}},   {5000, {0.74f, 0.56f, 0.36f}},  {10000, {0.62f, 0.42f, 0.72f}},
    {20000, {0.36f, 0.66f, 0.42f}}, {50000, {0.32f, 0.52f, 0.82f}}, {100000, {0.86f, 0.36f, 0.36f}},
};

Color dengan_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

UangLembar::UangLembar(int64_t nilai) : Control("UangLembar"), _nilai(nilai) {
  set_custom_minimum_size(UKURAN_MIN);
  set_mouse_filter(MouseFilter::STOP);
}

Color UangLembar::warna(int64_t nilai) {
  for (const Warna& w : WARNA) {
    if (w.nilai == nilai) return w.warna;
  }
  return nilai < 1000 ? KOIN_LAIN : LEMBAR_LAIN;
}

// A luminance of 0.5 gives (0.5 + 0.85) / 2 = 0.675 in each channel. Both colours carry c.a, so
// the mix leaves the alpha as it was.
Color UangLembar::warna_redup(Color c) {
  const float l = c.luminance();
  return Color(l, l, l, c.a).lerp(dengan_alpha(ABU_TERANG, c.a), 0.5f);
}

std::string UangLembar::teks_nilai(int64_t nilai) {
  std::string s = PadaroState::rupiah(nilai);
  // Searched for, not assumed to come first: anything before it stays, and a text without it is
  // returned whole.
  const size_t rp = s.find("Rp ");
  if (rp != std::string::npos) s.erase(rp, 3);
  return s;
}

void UangLembar::_draw(Canvas& canvas) {
  if (is_koin()) {
    _gambar_koin(canvas);
  } else {
    _gambar_lembar(canvas);
  }
  _gambar_badge(canvas);
}

void UangLembar::_gambar_lembar(Canvas& canvas) const {
  const Vector2 s = size();
  const Rect2 badan(4, 8, s.x - 8, s.y - 12);
  Color c = warna(_nilai);
  if (_redup) c = warna_redup(c);

  StyleBoxFlat kotak;
  kotak.bg_color = c;
  kotak.border_color = c.darkened(0.35f);
  kotak.set_border_width_all(2);
  kotak.set_corner_radius_all(6);
  if (!_redup) {
    kotak.shadow_color = Color(0, 0, 0, 0.2f);
    kotak.shadow_size = 3;
  }
  canvas.draw_style_box(kotak, badan);

  StyleBoxFlat bingkai;
  bingkai.draw_center = false;
  bingkai.border_color = c.lightened(0.35f);
  bingkai.set_border_width_all(1.5f);
  bingkai.set_corner_radius_all(3);
  canvas.draw_style_box(bingkai, badan.grown(-6));

  const Color teks = Color(1, 1, 1, _redup ? 0.7f : 0.95f);
  const std::string jumlah = atr(teks_nilai(_nilai));
  const float tengah_y = badan.position.y + badan.size.y / 2;
  // A compact note has no room for the medallion or the word under the amount, so it ends with the
  // centred amount.
  if (s.x < LEBAR_RINGKAS) {
    canvas.draw_string(nullptr, {badan.position.x, tengah_y + 6}, jumlah, HAlign::CENTER,
                       badan.size.x, 15, teks);
    return;
  }
  // In a 150 by 72 piece the body is 142 by 60 at (4, 8), which puts the medallion at (112, 38)
  // with a radius of 19.2.
  const Vector2 medali(badan.position.x + badan.size.x - (badan.size.y / 2 + 4), tengah_y);
  const float r = 0.32f * badan.size.y;
  canvas.draw_circle(medali, r, c.lightened(0.25f));
  canvas.draw_circle_outline(medali, r, c.darkened(0.25f), 1.5f);
  canvas.draw_string(nullptr, badan.position + Vector2{10, 22}, jumlah, HAlign::LEFT, -1, 17, teks);
  canvas.draw_string(nullptr, {badan.position.x + 10, badan.position.y + badan.size.y - 9}, "RUPIAH",
                     HAlign::LEFT, -1, 11, teks);
  if (s.x >= LEBAR_SINGKAT) {
    // Centred on the medallion: a box as wide as the note, centred there.
    canvas.draw_string(nullptr, {medali.x - s.x / 2, medali.y + 5}, atr(PadaroState::singkat(_nilai)),
                       HAlign::CENTER, s.x, 15, c.darkened(0.45f));
  }
}

void UangLembar::_gambar_koin(Canvas& canvas) const {
  const Vector2 s = size();
  const Vector2 pusat = s / 2 + Vector2{0, 2};
  // The shorter side sets the radius, so the coin stays round in a wide box: 150 by 72 gives 0.42
  // * 72 = 30.24.
  const float r = 0.42f * std::min(s.x, s.y);
  Color c = warna(_nilai);
  if (_redup) c = warna_redup(c);
  if (!_redup) canvas.draw_circle(pusat + Vector2{0, 3}, r, Color(0, 0, 0, 0.2f));
  canvas.draw_circle(pusat, r, c);
  canvas.draw_circle_outline(pusat, r, c.darkened(0.35f), 2.5f);
  canvas.draw_circle_outline(pusat, r * 0.78f, c.lightened(0.25f), 1.5f);
  const int ukuran = s.y >= 60 ? 18 : 14;
  // Plain digits will do: a coin is below 1000 and needs no thousands separator.
  canvas.draw_string(nullptr, {pusat.x - s.x / 2, pusat.y + 0.35f * float(ukuran)},
                     atr(std::to_string(_nilai)), HAlign::CENTER, s.x, ukuran, c.darkened(0.5f));
}

void UangLembar::_gambar_badge(Canvas& canvas) const {
  if (_badge < 0) return;
  const Vector2 pusat(size().x - 10, 10);
  canvas.draw_circle(pusat, 13, _badge > 0 ? BADGE_ISI : BADGE_NOL);
  canvas.draw_circle_outline(pusat, 13, Canvas::WHITE, 2);
  canvas.draw_string(nullptr, {pusat.x - 20, pusat.y + 5}, std::to_string(_badge), HAlign::CENTER, 40,
                     14, Canvas::WHITE);
}

void UangLembar::_gui_input(const InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  if (!p || p->kind != Pointer::PRESS) return;
  // Dimmed or not, the tap stops here: nothing under a piece is touched through it.
  accept_event();
  if (_redup) return;
  // The signal goes out last, so nothing here touches the piece after a handler has run, even one
  // that removes it.
  _denyut();
  pressed.emit();
}

// Shrinks to 0.92 and back around the middle; the pivot is set on each tap because the size may
// have changed. The way back aims at a fixed 1.0, not at the scale found at the tap, so quick taps
// still end at full size.
void UangLembar::_denyut() {
  set_pivot_offset(size() / 2);
  if (!tree()) return;
  Tween* t = tree()->create_tween(this);
  t->tween_property<Vector2>([this] { return scale(); }, [this](const Vector2& v) { set_scale(v); },
                             Vector2{0.92f, 0.92f}, 0.05);
  t->tween_property<Vector2>([this] { return scale(); }, [this](const Vector2& v) { set_scale(v); },
                             Vector2{1.0f, 1.0f}, 0.08);
}

}  // namespace padaro
