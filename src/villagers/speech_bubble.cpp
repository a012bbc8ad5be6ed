/*
 * Measures a line of text, sizes a panel round it and plays it as a timed pop-in, hold and fade.
 * say stores the wrapped lines, the panel size and a fresh clock; the anchor's _draw reads those
 * back through its reference to the bubble, so they must be set before the redraw is queued.
 * _process then advances the clock, keeps the anchor over the target and derives opacity and size
 * from the time alone.
 */
#include "villagers/speech_bubble.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/canvas.hpp"
#include "engine/easing.hpp"
#include "engine/font.hpp"
#include "engine/style_box_flat.hpp"

namespace padaro {

namespace {

const eng::Color LATAR{1.0f, 0.99f, 0.95f};
const eng::Color BINGKAI{0.45f, 0.28f, 0.15f};
const eng::Color TEKS{0.25f, 0.15f, 0.08f};
constexpr float KIRI = 10, KANAN = 10, ATAS = 5, BAWAH = 6, TEPI = 2;

// Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are skipped, so a two-byte "é"
// counts as one.
size_t jumlah_huruf(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The anchor: the tail's tip at its origin, the panel above it.
class Jangkar : public eng::Node2D {
 public:
  explicit Jangkar(const SpeechBubble& b) : eng::Node2D("Anchor"), _b(b) {}

 protected:
  void _draw(eng::Canvas& c) override {
    const eng::Vector2 ukuran = _b.ukuran_panel();
    const eng::Rect2 kotak{-ukuran.x / 2.0f, -SpeechBubble::JARAK_EKOR - ukuran.y, ukuran.x, ukuran.y};
    eng::StyleBoxFlat gaya;
    gaya.bg_color = LATAR;
    gaya.border_color = BINGKAI;
    gaya.set_border_width_all(TEPI);
    gaya.set_corner_radius_all(12.0f);
    gaya.shadow_color = eng::Color(0, 0, 0, 0.2f);
    gaya.shadow_size = 3.0f;
    c.draw_style_box(gaya, kotak);
    // The panel's bottom edge is at y = -10 but the tail starts at -12, so its fill covers the 2
    // px border where the two join. It must be drawn after the panel.
    const std::array<eng::Vector2, 3> ekor = {eng::Vector2(-8, -12), eng::Vector2(8, -12), eng::Vector2(0, 0)};
    c.draw_colored_polygon(ekor, LATAR);
    c.draw_line({-8, -12}, {0, 0}, BINGKAI, 2.0f, true);
    c.draw_line({8, -12}, {0, 0}, BINGKAI, 2.0f, true);
    const eng::Font* font = eng::Font::get_default();
    if (!font) return;
    const float tinggi_baris = font->get_height(SpeechBubble::FONT_SIZE);
    // Text is placed by its baseline, hence the ascent on top of border and padding.
    float y = kotak.position.y + TEPI + ATAS + font->get_ascent(SpeechBubble::FONT_SIZE);
    const float lebar = ukuran.x - 2 * TEPI - KIRI - KANAN;
    for (const std::string& line : _b.baris()) {
      c.draw_string(font, {kotak.position.x + TEPI + KIRI, y}, line, eng::HAlign::CENTER, lebar,
                    SpeechBubble::FONT_SIZE, TEKS);
      y += tinggi_baris;
    }
  }

 private:
  const SpeechBubble& _b;
};

}  // namespace

SpeechBubble::SpeechBubble(std::string name) : eng::CanvasLayer(std::move(name)) {
  set_layer(LAYER);
  set_follow_viewport(true);
  auto a = std::make_unique<Jangkar>(*this);
  a->hide();
  _anchor = add_child(std::move(a));
}

void SpeechBubble::say(const std::string& text, double durasi) {
  eng::Node2D* a = _anchor.get();
  if (!a) return;
  const eng::Font* font = eng::Font::get_default();
  // 26 characters stay on one line, 27 wrap.
  _bungkus = jumlah_huruf(text) > MAKS_SEBARIS;
  eng::Vector2 isi;
  if (font) {
    _baris = _bungkus ? font->wrap_lines(text, LEBAR_MIN, FONT_SIZE) : std::vector<std::string>{text};
    float lebar = _bungkus ? LEBAR_MIN : 0.0f;
    // A line measured wider than LEBAR_MIN widens the panel.
    for (const std::string& line : _baris) lebar = std::max(lebar, font->get_string_size(line, FONT_SIZE).x);
    isi = {lebar, font->get_height(FONT_SIZE) * static_cast<float>(_baris.size())};
  } else {
    _baris = {text};
    isi = {_bungkus ? LEBAR_MIN : 0.0f, 0.0f};
  }
  // Must mirror the insets in _draw: a 230 px text gives a 254 px panel, and _draw takes the same
  // 24 px off again.
  _panel = {isi.x + KIRI + KANAN + 2 * TEPI, isi.y + ATAS + BAWAH + 2 * TEPI};
  _jam = 0.0;
  _durasi = std::max(0.0, durasi);
  a->show();
  tempatkan();
  a->queue_redraw();
  // Applies time zero at once, so the anchor does not show the opacity and size left from the
  // previous line.
  _process(0.0);
}

void SpeechBubble::hide_now() {
  if (eng::Node2D* a = _anchor.get()) a->hide();
  _durasi = 0.0;
}

bool SpeechBubble::is_showing() const {
  const eng::Node2D* a = _anchor.get();
  return a && a->is_visible();
}

void SpeechBubble::tempatkan() {
  eng::Node2D* a = _anchor.get();
  eng::Node2D* t = target.get();
  // Without a target the anchor stays where it last was.
  if (!a || !t) return;
  const float s = std::fabs(t->global_transform().scale().y);
  a->set_position(t->global_position() + eng::Vector2(0.0f, -tinggi * s));
}

void SpeechBubble::_process(double delta) {
  eng::Node2D* a = _anchor.get();
  if (!a || !a->is_visible()) return;
  _jam += delta;
  tempatkan();
  // Pops in (opacity, then a small overshoot in size), stays, then fades and hides.
  const double akhir = MUNCUL > TUMBUH ? MUNCUL : TUMBUH;
  float alpha = static_cast<float>(std::min(_jam / MUNCUL, 1.0));
  // With durasi 3.2 the fade starts at 0.2 + 3.2 = 3.4 s, is half done at 3.55 s and hides the
  // anchor at 3.7 s.
  if (_jam > akhir + _durasi) alpha = static_cast<float>(1.0 - std::min((_jam - akhir - _durasi) / PUDAR, 1.0));
  const float k = 0.7f + 0.3f * static_cast<float>(eng::ease_value(eng::Trans::BACK, eng::Ease::OUT,
                                                                   std::min(_jam / TUMBUH, 1.0)));
  a->set_scale({k, k});
  eng::Color m = a->modulate();
  m.a = alpha;
  a->set_modulate(m);
  if (_jam >= akhir + _durasi + PUDAR) a->hide();
}

}  // namespace padaro
