/*
 * Runs a drag-and-hold scan. open() resets the state and builds a new drawing area, pointer events
 * move the card, and each frame advances the clock, draws a released card home and raises or
 * lowers the progress. The phone's place is computed from the clock rather than stored, so the
 * picture and the hit test agree by using the same `_waktu`. At full progress `done` stops the
 * dragging and switches the picture to success; after a short wait the panel hides and emits
 * `selesai`. _ready() has to come before open(), because it builds the pattern and hides the
 * panel.
 */
#include "stall/qris_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/easing.hpp"
#include "engine/image.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "stall/isi_panel.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

// The fixed seed keeps the card's pattern the same each time it is built.
constexpr uint64_t BENIH_POLA = 2468;
constexpr double PELUANG_GELAP = 0.48;
constexpr Vector2 HP{170, 230};
constexpr float HP_ATAS = 54;
constexpr Color MINT{0.33f, 0.78f, 0.66f};
constexpr Color HIJAU_HP{0.12f, 0.6f, 0.35f};
constexpr Color GARIS_SCAN{0.4f, 1.0f, 0.7f};
constexpr Color GELAP_POLA{0.05f, 0.05f, 0.08f};
constexpr Color TEKS_PETUNJUK{0.8f, 0.88f, 0.95f};
constexpr double MUNCUL = 0.18;

Color alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

StyleBoxFlat kotak(Color isi, float radius, Color tepi = {}, float tebal = 0) {
  StyleBoxFlat s;
  s.bg_color = isi;
  s.border_color = tepi;
  s.set_border_width_all(tebal);
  s.set_corner_radius_all(radius);
  return s;
}

// Walks the corners clockwise from the top left: a, b, e, d.
void kotak_putus(Canvas& c, const Rect2& r, Color warna) {
  const Vector2 a = r.position, b{r.end().x, r.position.y}, d{r.position.x, r.end().y}, e = r.end();
  c.draw_dashed_line(a, b, warna, 2, 10);
  c.draw_dashed_line(b, e, warna, 2, 10);
  c.draw_dashed_line(e, d, warna, 2, 10);
  c.draw_dashed_line(d, a, warna, 2, 10);
}

}  // namespace

QrisPanel::QrisPanel() : Control("QrisPanel") {}

void QrisPanel::_ready() {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::STOP);
  set_press_guard(ShopUI::JEDA_KETUK);
  hide();
  set_process(false);
  _buat_pola();
}

// Fills the grid at random first, then stamps the three corner squares over it; the other order
// would let random cells spoil the squares.
void QrisPanel::_buat_pola() {
  RandomNumberGenerator rng(BENIH_POLA);
  for (bool& sel : _pola) sel = rng.randf() < PELUANG_GELAP;
  auto atur = [this](int x, int y, bool gelap) {
    // Cells outside the grid are dropped, so the separators of a square at the edge need no
    // special case: for the square at 14, column 14 + 7 = 21 is ignored.
    if (x >= 0 && y >= 0 && x < SEL && y < SEL) _pola[size_t(y * SEL + x)] = gelap;
  };
  for (auto [sx, sy] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{0, 14}}) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        // Gives a dark outer ring, a light ring inside it and a dark 3 × 3 centre.
        const bool cincin = x == 0 || y == 0 || x == 6 || y == 6;
        const bool tengah = x >= 2 && x <= 4 && y >= 2 && y <= 4;
        atur(sx + x, sy + y, cincin || tengah);
      }
    }
    // The light separators along the square's sides.
    for (int k = 0; k < 8; ++k) {
      // k runs to 7, one past the square, so the separators also clear the cell diagonally off its
      // inner corner.
      atur(sx + k, sy - 1, false);
      atur(sx + k, sy + 7, false);
      atur(sx - 1, sy + k, false);
      atur(sx + 7, sy + k, false);
    }
  }
  // Painted once at 5 pixels a cell, so it draws as one picture unscaled.
  const int px = int(SEL * SEL_UKURAN);
  Image img = Image::create(px, px);
  for (int y = 0; y < px; ++y) {
    for (int x = 0; x < px; ++x) {
      // Integer division maps a pixel to its cell: pixel (12, 7) is column 2, row 1, so index 1 *
      // 21 + 2 = 23.
      if (_pola[size_t((y / int(SEL_UKURAN)) * SEL + x / int(SEL_UKURAN))]) img.set_pixel(x, y, GELAP_POLA);
    }
  }
  _gambar_pola.set_image(std::move(img));
}

// Every field of the previous scan is reset because the panel is reused; a `done` left true would
// go straight to the success screen.
void QrisPanel::open(std::string nama_pelanggan, int64_t jumlah) {
  nama = std::move(nama_pelanggan);
  total = jumlah;
  progress = 0;
  done = false;
  _waktu = 0;
  _waktu_berhasil = 0;
  _seret = false;
  _rumah = RUMAH_KARTU;
  _kartu = _rumah;
  _isi = ganti_isi_panel(*this, _isi, 0.35f);

  auto area = std::make_unique<Control>("Area");
  area->set_custom_minimum_size(WIN);
  area->set_anchors_and_offsets_preset(LayoutPreset::CENTER);
  area->set_mouse_filter(MouseFilter::STOP);
  // Scaling works around the pivot, so the area grows from its middle and not from its corner.
  area->set_pivot_offset(WIN / 2);
  area->set_animated_as_picture(true);  // its opening grows it
  area->set_draw_callback([this](Canvas& c) { _gambar(c); });
  area->gui_input.connect(*this, [this](const InputEvent& e) { _input_area(e); });
  // `_isi` takes ownership; `_area` is a plain pointer that is replaced at each opening.
  _area = _isi->add_child(std::move(area));

  show();
  set_process(true);
  _area->set_scale({0.9f, 0.9f});
  if (tree()) {
    tree()->create_tween(_area)
        ->tween_property(_area, &Control::scale, &Control::set_scale, Vector2{1, 1}, MUNCUL)
        .set_trans(Trans::BACK)
        .set_ease(Ease::OUT);
  }
}

// Sways around the middle of the area: with `goyang` at 90 the phone's centre moves between x 270
// and 450, one full swing taking 2π / 1.25, about 5 seconds.
Rect2 QrisPanel::rect_hp(double t) const {
  const float cx = WIN.x / 2 + float(std::sin(1.25 * t)) * goyang;
  return {cx - HP.x / 2, HP_ATAS, HP.x, HP.y};
}

// Hangs 6 below the phone and moves with it. At t = 0 it is 190 wide from x 265, and runs from y
// 290 to 410.
Rect2 QrisPanel::rect_target(double t) const {
  const Rect2 hp = rect_hp(t);
  return {hp.position.x - 10, hp.end().y + 6, hp.size.x + 20, 120};
}

// Only the card's centre has to be inside, with 6 to spare on each side. The resting centre at y
// 440 lies below the limit of 416, so a card at home never counts.
bool QrisPanel::kartu_pas() const { return rect_target(_waktu).grown(6).has_point(_kartu); }

void QrisPanel::_input_area(const InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  // Pointer events are consumed even after success, when they no longer do anything.
  _area->accept_event();
  if (done) return;
  switch (p->kind) {
    case Pointer::PRESS:
      if (rect_kartu().grown(10).has_point(p->position)) {
        _seret = true;
        // Remembers where the card was gripped so it does not jump to the pointer: pressing at
        // (400, 470) with the centre at (360, 440) stores (-40, -30).
        _selisih = _kartu - p->position;
      }
      break;
    case Pointer::RELEASE:
      _seret = false;
      break;
    case Pointer::MOTION:
      if (_seret) {
        const Vector2 k = p->position + _selisih;
        // The limits keep the card inside the area while its centre can still reach the target
        // across the phone's whole sway.
        _kartu = {std::clamp(k.x, 80.0f, 640.0f), std::clamp(k.y, 300.0f, 470.0f)};
      }
      break;
  }
}

void QrisPanel::_process(double delta) {
  // The clock also runs during the success screen, so the phone keeps swaying there.
  _waktu += delta;
  if (done) {
    _waktu_berhasil += delta;
    if (_waktu_berhasil > WAKTU_BERHASIL) {
      // Stopping and hiding come before the signal, so a listener that calls open() right away
      // does not have its new scan hidden again.
      set_process(false);
      hide();
      selesai.emit();
    }
    return;
  }
  // Covers a share of the remaining way each frame, a sixth at 60 frames a second. The cap at 1
  // makes a long frame land exactly on the home place instead of passing it.
  if (!_seret) _kartu = _kartu + (_rumah - _kartu) * float(std::min(10.0 * delta, 1.0));
  // The card must be held as well as in place; letting go over the target makes progress fall.
  if (_seret && kartu_pas()) {
    progress += delta / waktu_scan;
  } else {
    // A slip costs progress gradually, 0.7 a second, so half a scan takes about 0.7 seconds to
    // drain.
    progress = std::max(0.0, progress - 0.7 * delta);
  }
  if (progress >= 1) {
    progress = 1;
    done = true;
    // Ends the drag here because input is ignored once `done` is set. The card then stays where it
    // is, as the homing step above is no longer reached.
    _seret = false;
    _waktu_berhasil = 0;
  }
}

void QrisPanel::_gambar(Canvas& c) {
  StyleBoxFlat latar = kotak(Color(0.13f, 0.17f, 0.24f), 24, MINT, 4);
  latar.shadow_color = Color(0, 0, 0, 0.35f);
  latar.shadow_size = 10;
  c.draw_style_box(latar, {{0, 0}, WIN});

  c.draw_string(nullptr, {24, 36}, trf("Bayar QRIS · %s", nama), HAlign::LEFT, -1, 20,
                Canvas::WHITE);
  // The 196 wide box ends at x 696, which matches the margin of 24 on the left.
  c.draw_string(nullptr, {500, 36}, PadaroState::rupiah(total), HAlign::RIGHT, 196, 22,
                Color(0.55f, 1.0f, 0.8f));

  const Rect2 target = rect_target(_waktu);
  const bool pas = _seret && kartu_pas();
  const Color warna_target = alpha(MINT, pas ? 0.9f : 0.45f);
  kotak_putus(c, target, warna_target);
  if (!pas && !done) {
    c.draw_string(nullptr, {target.position.x, target.center().y + 6}, tr("Arahkan QRIS ke sini"),
                  HAlign::CENTER, target.size.x, 15, warna_target);
  }

  // The phone goes before the card, so the card stays on top where they overlap.
  _gambar_hp(c, rect_hp(_waktu));
  _gambar_kartu(c);

  if (!done) {
    c.draw_string(nullptr, {0, WIN.y - 18}, tr("Tahan & geser kartu QRIS ke bawah HP pelanggan"),
                  HAlign::CENTER, WIN.x, 16, TEKS_PETUNJUK);
  }
}

void QrisPanel::_gambar_hp(Canvas& c, const Rect2& hp) {
  c.draw_style_box(kotak(Color(0.08f, 0.08f, 0.1f), 22, Color(0.45f, 0.47f, 0.52f), 3), hp);
  // Leaves 9 at the sides, 21 above for the camera dot and 17 below, which makes a screen of 152 ×
  // 192.
  const Rect2 layar(hp.position.x + 9, hp.position.y + 9 + 12, hp.size.x - 18, hp.size.y - 18 - 20);
  c.draw_style_box(kotak(done ? HIJAU_HP : Color(0.06f, 0.1f, 0.14f), 14), layar);
  c.draw_circle({hp.center().x, hp.position.y + 12}, 4, Color(0.25f, 0.25f, 0.3f));

  if (done) {
    const Vector2 pusat = layar.center() - Vector2{0, 20};
    c.draw_circle(pusat, 32, Canvas::WHITE);
    const Vector2 centang[] = {pusat + Vector2{-15, 0}, pusat + Vector2{-4, 12}, pusat + Vector2{17, -12}};
    c.draw_polyline(centang, HIJAU_HP, 7, true);
    c.draw_string(nullptr, {layar.position.x, pusat.y + 60}, tr("Pembayaran"), HAlign::CENTER,
                  layar.size.x, 16, Canvas::WHITE);
    c.draw_string(nullptr, {layar.position.x, pusat.y + 80}, tr("Berhasil!"), HAlign::CENTER,
                  layar.size.x, 16, Canvas::WHITE);
    return;
  }

  const Rect2 jendela = layar.grown(-18);
  const Color sudut = Color(1, 1, 1, 0.8f);
  const float L = 18;
  const Vector2 p0 = jendela.position, p1 = jendela.end();
  c.draw_line(p0, p0 + Vector2{L, 0}, sudut, 3);
  c.draw_line(p0, p0 + Vector2{0, L}, sudut, 3);
  c.draw_line({p1.x, p0.y}, {p1.x - L, p0.y}, sudut, 3);
  c.draw_line({p1.x, p0.y}, {p1.x, p0.y + L}, sudut, 3);
  c.draw_line({p0.x, p1.y}, {p0.x + L, p1.y}, sudut, 3);
  c.draw_line({p0.x, p1.y}, {p0.x, p1.y - L}, sudut, 3);
  c.draw_line(p1, p1 - Vector2{L, 0}, sudut, 3);
  c.draw_line(p1, p1 - Vector2{0, L}, sudut, 3);

  // The fractional part climbs from 0 to 1 and starts over about every 1.1 seconds, so the scan
  // line rises from the bottom and jumps back.
  const double k = 0.9 * _waktu - std::floor(0.9 * _waktu);
  const float y = p1.y + (p0.y - p1.y) * float(k);
  // The faint band lies below the line and so trails behind it as it rises.
  c.draw_rect({jendela.position.x, y, jendela.size.x, 14}, Color(0.3f, 1.0f, 0.6f, 0.15f));
  c.draw_line({p0.x, y}, {p1.x, y}, GARIS_SCAN, 2.5f);

  // Up to 0.01 the waiting text stays, so the percentage never starts at 0. The number is cut, not
  // rounded: 0.509 shows as 50%.
  const std::string status = progress <= 0.01 ? tr("Menunggu scan…")
                                              : trf("Memindai %d%%", int(progress * 100));
  c.draw_string(nullptr, {layar.position.x, layar.end().y - 10}, status, HAlign::CENTER, layar.size.x,
                13, Color(0.75f, 0.95f, 0.85f));
  if (progress > 0) c.draw_rect({p0.x, p1.y + 6, jendela.size.x * float(progress), 5}, GARIS_SCAN);
}

void QrisPanel::_gambar_kartu(Canvas& c) {
  const Rect2 r = rect_kartu();
  StyleBoxFlat kartu = kotak(Canvas::WHITE, 12);
  kartu.shadow_color = Color(0, 0, 0, 0.35f);
  // A larger, lower shadow while dragging makes the card look lifted.
  kartu.shadow_size = _seret ? 8 : 4;
  kartu.shadow_offset = {0, _seret ? 6.0f : 3.0f};
  c.draw_style_box(kartu, r);
  StyleBoxFlat pita = kotak(Color(0.85f, 0.12f, 0.15f), 0);
  // Only the top corners are rounded, with the card's own radius of 12, so the ribbon follows its
  // outline and ends square below.
  pita.corner_radius[int(Corner::TOP_LEFT)] = 12;
  pita.corner_radius[int(Corner::TOP_RIGHT)] = 12;
  c.draw_style_box(pita, {r.position, {r.size.x, 28}});
  c.draw_string(nullptr, {r.position.x, r.position.y + 21}, "QRIS", HAlign::CENTER, r.size.x, 18,
                Canvas::WHITE);

  const float sisi = SEL * SEL_UKURAN;
  // Centres the 105 wide pattern across the card, starting 10 below the ribbon.
  const Vector2 asal{r.center().x - sisi / 2, r.position.y + 38};
  Viewport* vp = _area ? _area->viewport() : nullptr;
  if (const Texture* t = _gambar_pola.texture_for(vp ? vp->render_context() : nullptr)) {
    c.draw_texture(*t, asal);
  } else {
    // Without a texture the same pattern is drawn cell by cell: index 23 is column 2, row 1, drawn
    // 10 right of and 5 below the corner.
    for (int i = 0; i < SEL * SEL; ++i) {
      if (_pola[size_t(i)]) {
        c.draw_rect({asal.x + float(i % SEL) * SEL_UKURAN, asal.y + float(i / SEL) * SEL_UKURAN,
                     SEL_UKURAN, SEL_UKURAN},
                    GELAP_POLA);
      }
    }
  }
  c.draw_string(nullptr, {r.position.x, r.end().y - 8}, tr("Padaro Sumber Rasa"), HAlign::CENTER,
                r.size.x, 11, Color(0.35f, 0.35f, 0.35f));
}

}  // namespace padaro
