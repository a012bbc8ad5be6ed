// The ride's picture, back to front: sky, far hills and town, the roadside, the road, cars,
// speed lines and dust, the motorbike (ojek_perjalanan_motor.cpp), the bubble, the HUD and the
// night's veil. What never changes during a ride (the sky with its sun or moon, the road's
// asphalt, the hills, the town and the roadside row) is painted once into textures on the
// first frame; each frame only slides them along.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/render_context.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Rect2;
using eng::Transform2D;
using eng::Vector2;

// 318 + 8 = 326, between the horizon and the top of the road at 338. Hills, buildings and roadside
// things are all measured upwards from here.
constexpr float TANAH = OjekPerjalanan::Y_TANAH + 8.0f;  // where things stand, on the verge
// The distance after which each layer repeats; for hills and town it is also the width of the
// painted texture. The clouds' 1400 matches the range their places are drawn from in
// `_bangun_pemandangan`.
constexpr float UKURAN_GUNUNG = 2100.0f, UKURAN_KOTA = 1900.0f, UKURAN_AWAN = 1400.0f;
// Where each painted strip sits on the stage, and how tall it is.
constexpr float Y_GUNUNG = 180.0f, T_GUNUNG = 150.0f;
// Covers 140 to 330 on the stage. The tallest building is 170, so its top is at 156; a taller one
// than 186 would be cut off in the texture.
constexpr float Y_KOTA = 140.0f, T_KOTA = 190.0f;
// 338 + 6 − 96 = 248 units, down to 344 so that the kerb's lower edge at 342 fits. The highest
// roadside thing, the minaret, reaches 326 − 174 = 152, well below the strip's top.
constexpr float Y_TENGAH = 96.0f, T_TENGAH = OjekPerjalanan::Y_JALAN + 6.0f - Y_TENGAH;
constexpr Vector2 UKURAN_GUMPAL{180.0f, 84.0f};  // one cloud's sprite
constexpr float Y_MARKA = 420.0f;
constexpr Color LAMPU{1.0f, 0.86f, 0.45f};  // lit windows and lamps, never tinted
constexpr Color HIJAU_HUD{0.3f, 0.78f, 0.38f};
constexpr float RADIUS_JENDELA = 16.0f;

// A factor for scenery colours, not a colour to draw with: white leaves them as they are, and
// night takes most from red and least from blue.
Color tint_fase(Phase f) {
  switch (f) {
    case Phase::PAGI: return {1.0f, 0.9f, 0.82f};
    case Phase::MALAM: return {0.42f, 0.48f, 0.75f};
    default: return {1.0f, 1.0f, 1.0f};
  }
}

// Top and bottom of the sky.
std::pair<Color, Color> warna_langit(Phase f) {
  switch (f) {
    case Phase::PAGI: return {Color(0.42f, 0.6f, 0.88f), Color(1.0f, 0.7f, 0.42f)};
    case Phase::MALAM: return {Color(0.03f, 0.05f, 0.16f), Color(0.18f, 0.23f, 0.44f)};
    default: return {Color(0.28f, 0.56f, 0.94f), Color(0.74f, 0.88f, 1.0f)};
  }
}

void lingkaran(eng::Canvas& c, Vector2 p, float r, Color warna) { c.draw_circle(p, r, warna); }

// A building's window lights, fixed per building and window so they never flicker.
bool jendela_nyala(size_t gedung, int i, int j) {
  uint32_t h = uint32_t(gedung) * 2654435761u ^ uint32_t(i) * 40503u ^ uint32_t(j) * 2246822519u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return ((h >> 15) & 1u) != 0;
}

// Copies of a repeating layer across the stage: x of each copy's left edge.
template <class F>
void ulangi(float geser, float ulang, F&& f) {
  // Needs `geser` from 0 up to `ulang`, so that the first copy covers the left edge, and an
  // `ulang` above 0, or the loop would not end. With a shift of 1500 and a repeat of 1900 the
  // copies lie at −1500 and 400; with a shift of 500 a single copy at −500 fills the stage.
  for (float x = -geser; x < OjekPerjalanan::PANGGUNG_W; x += ulang) f(x);
}

// How far a layer has slid within its own repeat. At 5400 road units the roadside, at half speed,
// has moved 2700, which is 100 into its second round of 2600. The remainder is taken in double and
// only then narrowed.
float geser_lapisan(double jarak, double faktor, float ulang) {
  return static_cast<float>(std::fmod(jarak * faktor, double(ulang)));
}

}  // namespace

// The painted layers together with the renderer they belong to. An empty texture is a valid state:
// the drawing code then builds that layer from its shapes.
struct OjekPerjalanan::Lukisan {
  static constexpr int LANGKAH = 3;  // frames the painting takes
  // Compared each frame in `_siapkan_lukisan`; when the renderer is another one, the textures are
  // dropped and painted again.
  const eng::RenderContext* context = nullptr;
  // Moves on even when a texture could not be made, so a failed layer is not tried again and
  // cannot hold the ride up.
  int berikut = 0;  // the next of the LANGKAH paintings
  std::unique_ptr<eng::Texture> latar, gunung, kota, tengah, awan;
};

// Here, where the painted layers are a complete type.
OjekPerjalanan::OjekPerjalanan(std::string tujuan_, double detik_)
    : eng::Control("OjekPerjalanan"), tujuan(std::move(tujuan_)), detik(detik_) {}

OjekPerjalanan::~OjekPerjalanan() = default;

Color OjekPerjalanan::_tint() const { return tint_fase(_fase); }

// --- The frame -----------------------------------------------------------------------------------

void OjekPerjalanan::_draw(eng::Canvas& c) {
  // Also the way out after the ride, when `buka_layar` has set the dim to 0.
  if (_redup <= 0.0f) return;
  const Color redup(0, 0, 0, _redup);
  const Rect2 layar({}, size());
  // Once the window stands opaque, only the screen around it is dimmed: its rounded corners
  // let the dim show, so the dim reaches in under them.
  const float k = _jendela->scale().x;
  // While the window is see-through, hidden or scaled to nothing, the dim has to cover the whole
  // screen, since the area behind the window can be seen.
  if (!_jendela->is_visible() || _jendela->modulate().a < 1.0f || k <= 0.0f) {
    c.draw_rect(layar, redup);
    return;
  }
  // The window is scaled about its centre, so its visible corner is not its position: at scale k
  // it lies half the window's size times 1 − k further in.
  const Vector2 pojok = _jendela->position() + _jendela->pivot_offset() * (1.0f - k);
  const Rect2 dalam = Rect2(pojok, Vector2{JENDELA_W, JENDELA_H} * k).grown(-RADIUS_JENDELA * k);
  // Four strips round the inner rectangle: above and below over the full width, left and right
  // only between them. They never overlap, as a doubled dim would show as a darker patch. On a
  // 1280 × 720 screen the inner rectangle starts at 226, 116 and is 828 × 488, which leaves 226 at
  // each side and 116 above and below.
  c.draw_rect(Rect2(0, 0, layar.size.x, dalam.position.y), redup);
  c.draw_rect(Rect2(0, dalam.end().y, layar.size.x, layar.size.y - dalam.end().y), redup);
  c.draw_rect(Rect2(0, dalam.position.y, dalam.position.x, dalam.size.y), redup);
  c.draw_rect(Rect2(dalam.end().x, dalam.position.y, layar.size.x - dalam.end().x, dalam.size.y), redup);
}

// Draws the window from back to front. It runs while the ride is still waiting too, because the
// painting it starts is what `_process` waits for. After `_siapkan_lukisan` the struct `_lukisan`
// exists, though any texture in it may be empty, so each use checks its own.
void OjekPerjalanan::_gambar_panggung(eng::Canvas& c) {
  _siapkan_lukisan(c);
  if (!_muncul) return;  // still unseen
  _gambar_bingkai(c);
  // From here on positions are stage units, with 0, 0 inside the frame. The clip is set after the
  // shift, so it is in stage units too, and cuts off the strips, cars and lines that reach past
  // the edges.
  c.push_transform(Transform2D::translation({BINGKAI, BINGKAI}));
  c.push_clip_rect(Rect2(0, 0, PANGGUNG_W, PANGGUNG_H));

  if (_lukisan->latar) {
    c.draw_texture(*_lukisan->latar, {0, 0});
  } else {
    _lukis_latar(c);
  }
  _gambar_langit(c);
  // Far hills at 5 % of the road, the town at 18 %, the roadside at half.
  struct Lapisan {
    const eng::Texture* tex;
    float ulang;
    double faktor;
    float y;
  };
  // Far to near. The slower a layer slides, the further away it looks: after 1000 road units the
  // hills have moved 50, the town 180 and the roadside 500. The order is tied to the index tests
  // below, which pick the shapes for a layer without a texture.
  const Lapisan lapisan[] = {
      {_lukisan->gunung.get(), UKURAN_GUNUNG, 0.05, Y_GUNUNG},
      {_lukisan->kota.get(), UKURAN_KOTA, 0.18, Y_KOTA},
      {_lukisan->tengah.get(), POLA, 0.5, Y_TENGAH},
  };
  for (size_t i = 0; i < std::size(lapisan); ++i) {
    const Lapisan& l = lapisan[i];
    ulangi(geser_lapisan(_jarak, l.faktor, l.ulang), l.ulang, [&](float x) {
      if (l.tex) {
        c.draw_texture(*l.tex, {x, l.y});
        return;
      }
      // The painters already work in stage heights, so only x is shifted here. A texture holds
      // just its strip and therefore has to be placed at `l.y`.
      c.push_transform(Transform2D::translation({x, 0}));
      if (i == 0) _lukis_gunung(c);
      if (i == 1) _lukis_kota(c);
      if (i == 2) _lukis_tengah(c);
      c.pop_transform();
    });
  }
  // The glow must follow the painted row, since it is added to it, and come before the road's
  // traffic, which it should not brighten.
  _gambar_cahaya(c);
  _gambar_marka(c);
  _gambar_mobil(c);
  _gambar_laju_debu(c);
  _gambar_motor(c);
  _gambar_balon(c);
  _gambar_hud(c);
  // The night veil is last and lies over the bubble and the HUD as well, at 12 % so that they stay
  // readable.
  if (_malam()) c.draw_rect(Rect2(0, 0, PANGGUNG_W, PANGGUNG_H), Color(0.04f, 0.07f, 0.28f, 0.12f));

  c.pop_clip();
  c.pop_transform();
}

// The frame as strips and corners only: a filled rounded box under the whole stage would cost a
// full window of pixels that the stage paints over anyway.
void OjekPerjalanan::_gambar_bingkai(eng::Canvas& c) {
  const float r = RADIUS_JENDELA, w = JENDELA_W, h = JENDELA_H, b = BINGKAI;
  const Color kayu(0.22f, 0.17f, 0.13f), tepi(0.5f, 0.36f, 0.22f);
  // Whole discs, although only their outer quarters remain visible: each spans 32 units and the
  // stage, drawn afterwards, covers what reaches inside the 8-unit frame. The frame must therefore
  // be drawn before the stage.
  for (const Vector2 p : {Vector2{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}}) lingkaran(c, p, r, kayu);
  c.draw_rect(Rect2(r, 0, w - 2 * r, b), kayu);
  c.draw_rect(Rect2(r, h - b, w - 2 * r, b), kayu);
  c.draw_rect(Rect2(0, r, b, h - 2 * r), kayu);
  c.draw_rect(Rect2(w - b, r, b, h - 2 * r), kayu);
  c.draw_rect(Rect2(r, 0, w - 2 * r, 2), tepi);
  c.draw_rect(Rect2(r, h - 2, w - 2 * r, 2), tepi);
  c.draw_rect(Rect2(0, r, 2, h - 2 * r), tepi);
  c.draw_rect(Rect2(w - 2, r, 2, h - 2 * r), tepi);
  const float pi = eng::Canvas::TAU / 2;
  // Angles run clockwise on screen because y points down, so the top left corner goes from half a
  // turn to three quarters. A radius of r − 1 with a width of 2 covers r − 2 to r, in line with
  // the straight edges.
  c.draw_arc({r, r}, r - 1, pi, 1.5f * pi, 6, tepi, 2);
  c.draw_arc({w - r, r}, r - 1, 1.5f * pi, 2 * pi, 6, tepi, 2);
  c.draw_arc({w - r, h - r}, r - 1, 0, 0.5f * pi, 6, tepi, 2);
  c.draw_arc({r, h - r}, r - 1, 0.5f * pi, pi, 6, tepi, 2);
}

bool OjekPerjalanan::_siapkan_lukisan(eng::Canvas& c) {
  const eng::Viewport* vp = _jendela ? _jendela->viewport() : nullptr;
  eng::RenderContext* ctx = vp ? vp->render_context() : nullptr;
  // The first call and a change of renderer both end up here and start the painting from its first
  // step.
  if (!_lukisan || _lukisan->context != ctx) {
    _lukisan = std::make_unique<Lukisan>();
    _lukisan->context = ctx;
  }
  // Nothing to paint into: every layer is drawn afresh each frame.
  if (!ctx) _lukisan->berikut = Lukisan::LANGKAH;
  if (_lukisan->berikut >= Lukisan::LANGKAH) return _lukisan_siap = true;
  // Paints one strip into a texture of its own. The painters draw in stage heights, so everything
  // is moved up by `y0` to put the strip's top at the texture's top. If no texture can be made,
  // the empty pointer is handed back and nothing is drawn.
  auto lukis = [&](float w, float h, float y0, auto&& isi) {
    std::unique_ptr<eng::Texture> tex = ctx->create_render_target(int(std::ceil(w)), int(std::ceil(h)));
    if (!tex) return tex;
    c.begin_target(*tex);
    c.push_transform(Transform2D::translation({0, -y0}));
    isi();
    c.pop_transform();
    c.end_target();
    return tex;
  };
  // About 5 ms of painting a frame; a layer not yet painted is drawn from its shapes.
  switch (_lukisan->berikut++) {
    case 0:
      _lukisan->latar = lukis(PANGGUNG_W, PANGGUNG_H, 0, [&] { _lukis_latar(c); });
      break;
    // Hills and town share a step; the wider roadside strip waits for the next.
    case 1:
      _lukisan->gunung = lukis(UKURAN_GUNUNG, T_GUNUNG, Y_GUNUNG, [&] { _lukis_gunung(c); });
      _lukisan->kota = lukis(UKURAN_KOTA, T_KOTA, Y_KOTA, [&] { _lukis_kota(c); });
      break;
    default:
      _lukisan->tengah = lukis(POLA, T_TENGAH, Y_TENGAH, [&] { _lukis_tengah(c); });
      // Painted in opaque white: `_gambar_langit` multiplies in the phase's colour and opacity
      // later. With translucent discs the overlaps would stand out inside the cloud.
      _lukisan->awan = lukis(UKURAN_GUMPAL.x, UKURAN_GUMPAL.y, 0, [&] {
        const Color putih(1, 1, 1);
        c.draw_rect(Rect2(34, 50, 116, 24), putih);
        lingkaran(c, {44, 56}, 20, putih);
        lingkaran(c, {74, 42}, 30, putih);
        lingkaran(c, {110, 38}, 34, putih);
        lingkaran(c, {142, 54}, 22, putih);
      });
      break;
  }
  // True already in the frame that paints the last step, so `_process` can show the ride on its
  // next turn.
  return _lukisan_siap = _lukisan->berikut >= Lukisan::LANGKAH;
}

// --- Painted once --------------------------------------------------------------------------------

void OjekPerjalanan::_lukis_latar(eng::Canvas& c) const {
  const auto [atas, bawah] = warna_langit(_fase);
  MiniGfx::gradien(c, Rect2(0, 0, PANGGUNG_W, TANAH), atas, bawah);
  // Sun and moon are light sources and keep their own colours, unlike the road below, which goes
  // through `_warnai`.
  switch (_fase) {
    case Phase::PAGI: {  // low and orange, over the hills
      const Vector2 p{610, 176};
      lingkaran(c, p, 110, Color(1.0f, 0.78f, 0.5f, 0.16f));
      lingkaran(c, p, 66, Color(1.0f, 0.72f, 0.42f, 0.3f));
      lingkaran(c, p, 36, Color(1.0f, 0.62f, 0.26f));
      break;
    }
    case Phase::SIANG: {  // high and pale
      const Vector2 p{690, 66};
      lingkaran(c, p, 96, Color(1.0f, 1.0f, 0.85f, 0.16f));
      lingkaran(c, p, 56, Color(1.0f, 0.98f, 0.8f, 0.3f));
      lingkaran(c, p, 30, Color(1.0f, 0.97f, 0.72f));
      break;
    }
    case Phase::MALAM: {  // a pale crescent: the moon less a disc of the sky around it
      const Vector2 p{660, 70};
      lingkaran(c, p, 40, Color(0.85f, 0.88f, 1.0f, 0.1f));
      lingkaran(c, p, 22, Color(0.96f, 0.95f, 0.82f));
      // The disc that bites into the moon is centred at y = 70 − 6 = 64, so it takes the sky's
      // colour from that height, 64/326 or about a fifth of the way down. If the moon is moved,
      // the 64 has to move with it, or the disc shows as a patch.
      lingkaran(c, p + Vector2{9, -6}, 20, atas.lerp(bawah, 64.0f / TANAH));
      break;
    }
  }
  c.draw_rect(Rect2(0, Y_JALAN, PANGGUNG_W, PANGGUNG_H - Y_JALAN), _warnai(Color(0.33f, 0.33f, 0.36f)));
  // A darker band from 342 to 348, right under the kerb, which ends at 342.
  c.draw_rect(Rect2(0, Y_JALAN + 4, PANGGUNG_W, 6), _warnai(Color(0.27f, 0.27f, 0.3f)));
  c.draw_rect(Rect2(0, 494, PANGGUNG_W, 3), _warnai(Color(0.92f, 0.92f, 0.86f)));
}

void OjekPerjalanan::_lukis_gunung(eng::Canvas& c) const {
  for (size_t i = 0; i < _gunung.size(); ++i) {
    const Gunung& g = _gunung[i];
    const Color warna = _warnai(i % 2 ? Color(0.42f, 0.56f, 0.64f) : Color(0.5f, 0.63f, 0.69f));
    // Drawn three times, one strip apart, so that a hill crossing an end of the strip continues at
    // the other. A hill at 1850 that is 400 wide reaches 2250; its copy at −250 supplies the
    // missing 150 units at the start.
    for (float x : {g.x, g.x + UKURAN_GUNUNG, g.x - UKURAN_GUNUNG}) {
      const float w = g.lebar, h = g.tinggi;
      const std::array<Vector2, 6> badan{Vector2{x, TANAH},          {x + 0.3f * w, TANAH - 0.7f * h},
                                         {x + 0.48f * w, TANAH - h}, {x + 0.6f * w, TANAH - 0.88f * h},
                                         {x + 0.8f * w, TANAH - 0.45f * h}, {x + w, TANAH}};
      c.draw_colored_polygon(badan, warna);
      // The right flank again, from the peak down to the ground, slightly darker; its upper points
      // are those of the outline above, so the two must be changed together.
      const std::array<Vector2, 4> bayang{Vector2{x + 0.48f * w, TANAH - h}, {x + 0.6f * w, TANAH - 0.88f * h},
                                          {x + 0.8f * w, TANAH - 0.45f * h}, {x + 0.56f * w, TANAH}};
      c.draw_colored_polygon(bayang, warna.darkened(0.12f));
    }
  }
}

void OjekPerjalanan::_lukis_kota(eng::Canvas& c) const {
  const std::array<Color, 4> dinding = {Color(0.72f, 0.7f, 0.66f), Color(0.63f, 0.67f, 0.74f),
                                        Color(0.76f, 0.68f, 0.6f), Color(0.6f, 0.65f, 0.61f)};
  for (size_t i = 0; i < _gedung.size(); ++i) {
    const Gedung& g = _gedung[i];
    // The random value picks one of four wall colours: 0.6 × 4 = 2.4 gives index 2. The limit of 3
    // is for a value of exactly 1, which would otherwise read past the array.
    const Color warna = _warnai(dinding[std::min<size_t>(3, size_t(g.v * 4))]);
    const float top = TANAH - g.tinggi;
    c.draw_rect(Rect2(g.x, top, g.lebar, g.tinggi), warna);
    c.draw_rect(Rect2(g.x - 2, top, g.lebar + 4, 5), warna.darkened(0.25f));
    // Windows stand 14 apart across and 18 down, as many as fit. A building 80 wide gets 70/14 = 5
    // columns, and one 100 tall gets 76/18, rounded down to 4 rows. The smallest, 50 × 60, still
    // has two of each.
    const int kolom = int((g.lebar - 10) / 14), baris = int((g.tinggi - 24) / 18);
    // Centres the columns: the gap after the last window does not count, hence the + 8. For a
    // width of 80 the windows start 9 in from the left wall and end 9 before the right one.
    const float x0 = g.x + (g.lebar - float(kolom) * 14 + 8) / 2;
    for (int j = 0; j < baris; ++j) {
      for (int k = 0; k < kolom; ++k) {
        // Building, column and row go in as the key, in that order, so a window keeps its state
        // for the whole ride.
        const bool nyala = _malam() && jendela_nyala(i, k, j);
        c.draw_rect(Rect2(x0 + float(k) * 14, top + 12 + float(j) * 18, 6, 9),
                    nyala ? LAMPU : _warnai(Color(0.32f, 0.38f, 0.48f)));
      }
    }
  }
}

// Paints one full repeat, 0 to 2600, in strip units. `_hiasan` must be filled before this runs,
// because a painted texture does not follow later changes to the list.
void OjekPerjalanan::_lukis_tengah(eng::Canvas& c) const {
  // The verge and the kerb, with tufts and joints that show the ride's speed.
  c.draw_rect(Rect2(0, Y_TANAH, POLA, Y_JALAN - Y_TANAH), _warnai(Color(0.45f, 0.68f, 0.32f)));
  c.draw_rect(Rect2(0, Y_JALAN - 4, POLA, 8), _warnai(Color(0.8f, 0.78f, 0.74f)));
  for (float x = 6; x < POLA; x += 37) {
    const std::array<Vector2, 3> rumput{Vector2{x, Y_JALAN - 5}, {x + 4, Y_JALAN - 13}, {x + 8, Y_JALAN - 5}};
    c.draw_colored_polygon(rumput, _warnai(Color(0.33f, 0.55f, 0.24f)));
  }
  // 2600 is a multiple of 40, so the kerb's joints stay evenly spaced from one copy of the strip
  // to the next.
  for (float x = 0; x < POLA; x += 40) c.draw_rect(Rect2(x, Y_JALAN - 4, 2, 8), _warnai(Color(0.6f, 0.58f, 0.55f)));
  for (const Hiasan& h : _hiasan) {
    _lukis_hiasan(c, h, h.x);
    if (h.x > POLA - 200) _lukis_hiasan(c, h, h.x - POLA);  // what reaches past the end shows at the start
  }
}

// Draws one roadside thing centred on `x` and standing on the ground line, with later shapes
// covering earlier ones. `h.v` varies the colours of some kinds, while `h.w` changes the size of
// trees only. What gives light at night skips the tint; everything else goes through `w`.
void OjekPerjalanan::_lukis_hiasan(eng::Canvas& c, const Hiasan& h, float x) const {
  const float g = TANAH;
  const bool malam = _malam();
  auto w = [&](Color col) { return _warnai(col); };
  switch (h.jenis) {
    case 0: {  // tree
      // From 0.85 to 1.15, so trees are about 82 to 110 units tall, 96 times the scale.
      const float s = h.w;
      const Color daun = w(Color(0.24f, 0.52f, 0.25f).lerp(Color(0.36f, 0.64f, 0.3f), h.v));
      MiniGfx::bayangan(c, {x, g}, 26 * s, 5 * s, 0.2f);
      c.draw_rect(Rect2(x - 5 * s, g - 42 * s, 10 * s, 42 * s), w(Color(0.46f, 0.3f, 0.18f)));
      lingkaran(c, {x - 20 * s, g - 50 * s}, 22 * s, daun.darkened(0.1f));
      lingkaran(c, {x + 20 * s, g - 50 * s}, 22 * s, daun.darkened(0.1f));
      lingkaran(c, {x, g - 66 * s}, 30 * s, daun);
      lingkaran(c, {x - 9 * s, g - 76 * s}, 12 * s, daun.lightened(0.15f));
      break;
    }
    case 1: {  // house
      const std::array<Color, 4> dinding = {Color(0.96f, 0.88f, 0.72f), Color(0.84f, 0.92f, 0.8f),
                                            Color(0.96f, 0.8f, 0.74f), Color(0.8f, 0.86f, 0.96f)};
      const Color tembok = w(dinding[std::min<size_t>(3, size_t(h.v * 4))]);
      MiniGfx::bayangan(c, {x, g}, 58, 5, 0.2f);
      c.draw_rect(Rect2(x - 50, g - 58, 100, 58), tembok);
      const std::array<Vector2, 4> atap{Vector2{x - 60, g - 56}, {x + 60, g - 56}, {x + 40, g - 90}, {x - 40, g - 90}};
      c.draw_colored_polygon(atap, w(Color(0.74f, 0.34f, 0.22f)));
      c.draw_rect(Rect2(x - 60, g - 58, 120, 4), w(Color(0.55f, 0.24f, 0.16f)));
      c.draw_rect(Rect2(x - 8, g - 34, 16, 34), w(Color(0.5f, 0.32f, 0.2f)));
      for (float wx : {x - 38, x + 20}) {
        c.draw_rect(Rect2(wx - 2, g - 48, 22, 20), w(Color(0.96f, 0.96f, 0.94f)));
        // A lit pane uses the lamp colour untinted; tinted by the night it would turn dull and no
        // longer look lit.
        c.draw_rect(Rect2(wx, g - 46, 18, 16), malam ? LAMPU : w(Color(0.46f, 0.62f, 0.76f)));
      }
      break;
    }
    case 2: {  // food stall with its striped awning
      MiniGfx::bayangan(c, {x, g}, 54, 5, 0.2f);
      c.draw_rect(Rect2(x - 45, g - 80, 5, 50), w(Color(0.5f, 0.34f, 0.2f)));
      c.draw_rect(Rect2(x + 40, g - 80, 5, 50), w(Color(0.5f, 0.34f, 0.2f)));
      c.draw_rect(Rect2(x - 48, g - 34, 96, 34), w(Color(0.62f, 0.42f, 0.24f)));
      c.draw_rect(Rect2(x - 48, g - 34, 96, 5), w(Color(0.74f, 0.54f, 0.32f)));
      for (float px : {x - 28, x - 6, x + 18}) {
        lingkaran(c, {px, g - 40}, 8, w(Color(0.86f, 0.86f, 0.88f)));
        c.draw_rect(Rect2(px - 9, g - 40, 18, 5), w(Color(0.7f, 0.7f, 0.72f)));
      }
      // The awning is last because it hangs over the tops of the posts, which start at the same
      // height as its lower part.
      MiniGfx::tenda(c, Rect2(x - 54, g - 100, 108, 30), w(Color(0.86f, 0.2f, 0.18f)), w(Color(0.98f, 0.97f, 0.94f)), 8);
      break;
    }
    case 3: {  // wooden pole with cross-bars
      const Color kayu = w(Color(0.48f, 0.34f, 0.22f));
      c.draw_rect(Rect2(x - 3, g - 132, 6, 132), kayu);
      c.draw_rect(Rect2(x - 20, g - 122, 40, 4), kayu);
      c.draw_rect(Rect2(x - 14, g - 108, 28, 3), kayu);
      for (float ix : {x - 18, x - 6, x + 6, x + 18}) lingkaran(c, {ix, g - 125}, 2.5f, w(Color(0.85f, 0.85f, 0.8f)));
      break;
    }
    case 4: {  // street lamp
      const Color besi = w(Color(0.38f, 0.4f, 0.44f));
      c.draw_rect(Rect2(x - 2.5f, g - 112, 5, 112), besi);
      c.draw_rect(Rect2(x - 6, g - 8, 12, 8), besi.darkened(0.2f));
      // The arm points right, which puts the middle of the lamp at x + 23 and g − 112.
      // `_gambar_cahaya` places its glow at exactly this spot, so both have to be moved together.
      c.draw_line({x, g - 110}, {x + 22, g - 116}, besi, 4);
      c.draw_rect(Rect2(x + 12, g - 121, 22, 7), besi.darkened(0.2f));
      c.draw_rect(Rect2(x + 15, g - 114, 16, 4), malam ? LAMPU : w(Color(0.85f, 0.86f, 0.8f)));
      break;
    }
    case 5: {  // mosque: green dome, a minaret
      const Color putih = w(Color(0.96f, 0.94f, 0.86f));
      const Color hijau = w(Color(0.18f, 0.58f, 0.34f));
      MiniGfx::bayangan(c, {x + 10, g}, 80, 6, 0.2f);
      c.draw_rect(Rect2(x - 60, g - 70, 120, 70), putih);
      c.draw_rect(Rect2(x - 64, g - 74, 128, 6), hijau.darkened(0.2f));
      lingkaran(c, {x, g - 80}, 32, hijau);
      c.draw_rect(Rect2(x - 34, g - 82, 68, 10), putih);
      c.draw_line({x, g - 112}, {x, g - 124}, w(Color(0.85f, 0.72f, 0.3f)), 2);
      lingkaran(c, {x, g - 126}, 3, w(Color(0.9f, 0.78f, 0.3f)));
      // An arched window is a rectangle with a disc on its upper edge whose radius is half the
      // width, 7 for 14. The door below is built the same way with 10 for 20.
      for (float ax : {x - 40, x + 26}) {
        c.draw_rect(Rect2(ax, g - 52, 14, 22), hijau.darkened(0.2f));
        lingkaran(c, {ax + 7, g - 52}, 7, hijau.darkened(0.2f));
      }
      c.draw_rect(Rect2(x - 10, g - 30, 20, 30), hijau.darkened(0.35f));
      lingkaran(c, {x, g - 30}, 10, hijau.darkened(0.35f));
      c.draw_rect(Rect2(x + 68, g - 150, 16, 150), putih);
      c.draw_rect(Rect2(x + 64, g - 120, 24, 5), hijau);
      const std::array<Vector2, 3> puncak{Vector2{x + 66, g - 150}, {x + 76, g - 174}, {x + 86, g - 150}};
      c.draw_colored_polygon(puncak, hijau);
      break;
    }
    // Also catches kind 6, the highest that `_bangun_pemandangan` draws. The bushes come first, so
    // the fence stands in front of them.
    default: {  // a row of bushes behind a low fence
      const Color kayu = w(Color(0.82f, 0.68f, 0.48f));
      const Color semak = w(Color(0.2f, 0.48f, 0.24f).lerp(Color(0.3f, 0.58f, 0.28f), h.v));
      for (float bx = x - 48; bx <= x + 48; bx += 16) lingkaran(c, {bx, g - 16}, 15, semak);
      for (float bx = x - 40; bx <= x + 40; bx += 20) lingkaran(c, {bx, g - 26}, 12, semak.lightened(0.1f));
      for (float fx = x - 54; fx <= x + 54; fx += 12) c.draw_rect(Rect2(fx, g - 22, 4, 22), kayu);
      c.draw_rect(Rect2(x - 56, g - 18, 112, 3), kayu);
      c.draw_rect(Rect2(x - 56, g - 9, 112, 3), kayu);
      break;
    }
  }
}

// --- Drawn every frame ---------------------------------------------------------------------------

void OjekPerjalanan::_gambar_langit(eng::Canvas& c) {
  const float t = static_cast<float>(_t);
  if (_malam()) {
    for (const Bintang& b : _bintang) {
      // The wave runs from −0.05 to 0.95, so each star goes out for a moment and the clamp keeps
      // its opacity from turning negative. `fase` sets the stars apart from one another, so they
      // do not blink together.
      const float a = std::clamp(0.45f + 0.5f * std::sin(2.4f * t + b.fase), 0.0f, 1.0f);
      if (a > 0.0f) c.draw_rect(Rect2(b.posisi - Vector2{1.2f, 1.2f}, {2.4f, 2.4f}), Color(1, 1, 0.9f, a));
    }
  }
  const Color warna = _fase == Phase::PAGI   ? Color(1.0f, 0.93f, 0.86f, 0.95f)
                      : _fase == Phase::MALAM ? Color(0.42f, 0.47f, 0.6f, 0.85f)
                                              : Color(1, 1, 1, 0.95f);
  for (const Awan& a : _awan) {
    // Clouds drift by themselves at 6 units a second and lag far behind the road, at 3 % of its
    // speed. `std::fmod` keeps the sign of its first argument, so a cloud that has drifted below 0
    // needs one repeat added: −56 becomes 1344.
    float x = std::fmod(a.x - 6.0f * t - 0.03f * float(_jarak), UKURAN_AWAN);
    if (x < 0) x += UKURAN_AWAN;
    x -= 200.0f;  // they enter from beyond the right edge and leave past the left
    const Vector2 ukuran = UKURAN_GUMPAL * a.skala;
    // Only what touches the stage is drawn; both edges count, so a cloud half out of view stays.
    if (x > PANGGUNG_W || x + ukuran.x < 0) continue;
    if (_lukisan->awan) {
      c.draw_texture_rect(*_lukisan->awan, Rect2({x, a.y}, ukuran), false, warna);
    } else {
      // Without the sprite a plain disc in the middle of the cloud's box stands in for it.
      lingkaran(c, Vector2{x, a.y} + ukuran * 0.5f, ukuran.y * 0.5f, warna);
    }
  }
}

void OjekPerjalanan::_gambar_cahaya(eng::Canvas& c) {
  if (!_malam()) return;
  // The glow of stalls and lamps is drawn over the painted row and added to what lies below:
  // painted into a clear texture it would come out dim.
  auto pijar = [&](Vector2 p, float r, float kuat) {
    // Three discs inside one another make a stepped falloff, because their light adds up: with a
    // strength of 0.07 the rim gets 0.07, the middle ring 0.14 and the core 0.21.
    for (float k : {1.0f, 0.62f, 0.34f}) lingkaran(c, p, r * k, LAMPU.with_alpha(kuat));
  };
  c.set_blend_mode(eng::BlendMode::ADD);
  // Must use the same factor and repeat as the roadside layer in `_gambar_panggung`; with any
  // other the glow would slide away from its lamps.
  const float geser = geser_lapisan(_jarak, 0.5, POLA);
  ulangi(geser, POLA, [&](float x0) {
    for (const Hiasan& h : _hiasan) {
      const float x = x0 + h.x;
      // The margin has to exceed the glow's reach, which is 62 for a stall and 23 + 40 = 63 for a
      // lamp, so that no glow disappears while part of it is still on the stage.
      if (x < -120 || x > PANGGUNG_W + 120) continue;
      if (h.jenis == 2) pijar({x, TANAH - 52}, 62, 0.07f);
      if (h.jenis == 4) pijar({x + 23, TANAH - 112}, 40, 0.09f);
    }
  });
  // Back to normal mixing, or the road markings, the cars and all that is drawn after them would
  // be added to the picture as light.
  c.set_blend_mode(eng::BlendMode::MIX);
}

void OjekPerjalanan::_gambar_marka(eng::Canvas& c) {
  const Color warna = _warnai(Color(0.96f, 0.93f, 0.8f));
  // The dashes lie on the road itself and so move at its full speed, factor 1. Each is 66 long in
  // a repeat of 120, which leaves a gap of 54.
  ulangi(geser_lapisan(_jarak, 1.0, 120.0f), 120.0f, [&](float x) { c.draw_rect(Rect2(x, Y_MARKA, 66, 5), warna); });
}

void OjekPerjalanan::_gambar_laju_debu(eng::Canvas& c) {
  const float kec = static_cast<float>(_kec);
  if (kec >= 0.3f) {
    for (const GarisLaju& g : _garis) {
      // Length and opacity both follow the speed: at half speed a line is half as long and has an
      // opacity of 0.09. Below 0.3 none are drawn, though `_gerakkan` goes on moving them.
      c.draw_rect(Rect2(g.x, g.y, g.panjang * kec, 2), Color(1, 1, 1, 0.18f * kec));
    }
  }
  const Color debu = _warnai(Color(0.82f, 0.74f, 0.62f));
  for (const Debu& d : _debu) {
    // Fades to nothing at 0.8 s, the age at which `_gerakkan` removes the puff, so it does not pop
    // away; the two numbers belong together. Halfway, at 0.4 s, the opacity is 0.2 and the radius
    // 1.8 times the first.
    const float a = 0.4f * (1.0f - d.umur / 0.8f);
    if (a > 0.0f) lingkaran(c, d.posisi, d.radius * (1.0f + 2.0f * d.umur), debu.with_alpha(a));
  }
}

// --- Words on the stage --------------------------------------------------------------------------

void OjekPerjalanan::_gambar_balon(eng::Canvas& c) {
  const std::string_view baris = ucapan();
  if (baris.empty()) return;
  const eng::Font* font = eng::Font::get_default();
  // Translated before it is measured, because the bubble's width depends on the words that are
  // really shown.
  const std::string teks = tr(baris);
  constexpr int UKURAN = 17;
  // The text's width plus 14 on each side. Without a font it is estimated at 8 units per byte.
  const float lebar = (font ? font->get_string_size(teks, UKURAN).x : 8.0f * float(teks.size())) + 28.0f;
  const float tinggi = 36.0f;
  const float cx = x_motor() + 8 * SKALA_MOTOR;
  // Centred over the motorbike but kept 8 units inside the stage, so a long translation moves the
  // bubble sideways and is not cut off.
  const float x = std::clamp(cx - lebar / 2, 8.0f, PANGGUNG_W - 8.0f - lebar);
  const float y = Y_RODA - 168.0f;
  const Color putih(1, 1, 1);
  MiniGfx::kotak(c, Rect2(x, y, lebar, tinggi), putih, 12.0f, Color(0.2f, 0.2f, 0.25f, 0.35f), 2.0f);
  // The tail points at the motorbike even when the bubble was moved, but stays 16 away from the
  // ends, clear of the corners with their radius of 12.
  const float ex = std::clamp(cx, x + 16, x + lebar - 16);
  // The tail starts one unit inside the box, so no gap opens between the two and its white covers
  // part of the outline.
  const std::array<Vector2, 3> ekor{Vector2{ex - 9, y + tinggi - 1}, {ex + 9, y + tinggi - 1}, {ex, y + tinggi + 12}};
  c.draw_colored_polygon(ekor, putih);
  c.draw_string(nullptr, {x, y + 24}, teks, eng::HAlign::CENTER, lebar, UKURAN, Color(0.2f, 0.16f, 0.12f));
}

void OjekPerjalanan::_gambar_hud(eng::Canvas& c) {
  const eng::Font* font = eng::Font::get_default();
  auto lebar_teks = [&](const std::string& s, int size) {
    return font ? font->get_string_size(s, size).x : 9.0f * float(s.size());
  };
  const Color pil(0.08f, 0.08f, 0.12f, 0.62f), putih(1, 1, 1);

  const std::string menuju = trf("Menuju %s", tr(tujuan));
  // 32 units on the left for the dot, since the text starts at 46 in a pill that starts at 14, and
  // 12 on the right.
  const float w1 = lebar_teks(menuju, 18) + 44;
  MiniGfx::kotak(c, Rect2(14, 12, w1, 34), pil, 17.0f, Color(0, 0, 0, 0), 0, false);
  lingkaran(c, {32, 29}, 6, HIJAU_HUD);
  lingkaran(c, {32, 29}, 2.5f, putih);
  c.draw_string(nullptr, {46, 35}, menuju, eng::HAlign::LEFT, -1, 18, putih);

  // The comparison relies on the order of `Tahap`: TIBA and SELESAI both count as arrived.
  const std::string sisa = _tahap >= Tahap::TIBA
                               ? tr("Tiba!")
                               : trf("Tiba dalam %d dtk", sisa_detik());
  // The pill is measured anew each frame and placed from its right edge, so it stays 14 units from
  // the stage's side when the countdown's text changes width.
  const float w2 = lebar_teks(sisa, 18) + 28;
  MiniGfx::kotak(c, Rect2(PANGGUNG_W - 14 - w2, 12, w2, 34), pil, 17.0f, Color(0, 0, 0, 0), 0, false);
  c.draw_string(nullptr, {PANGGUNG_W - 14 - w2, 35}, sisa, eng::HAlign::CENTER, w2, 18,
                _tahap >= Tahap::TIBA ? Color(0.6f, 1.0f, 0.62f) : putih);

  // The progress bar: a small motorbike at the end of the fill, riding to the flag.
  const Rect2 bar(60, PANGGUNG_H - 16, PANGGUNG_W - 120, 8);
  MiniGfx::kotak(c, bar, Color(0, 0, 0, 0.45f), 4.0f, Color(0, 0, 0, 0), 0, false);
  // The bar is 844 − 120 = 724 wide, so halfway through the cruise the fill is 362 and the small
  // motorbike stands at 60 + 362 = 422.
  const float isi = bar.size.x * static_cast<float>(kemajuan());
  // A fill of one unit or less is left out, as it is far too narrow for the corner radius of 4;
  // during the set-off the progress is 0 and only the empty bar shows.
  if (isi > 1.0f) MiniGfx::kotak(c, Rect2(bar.position, {isi, bar.size.y}), HIJAU_HUD, 4.0f, Color(0, 0, 0, 0), 0, false);
  const float fx = bar.end().x;
  c.draw_rect(Rect2(fx - 1, bar.position.y - 22, 2, 26), Color(0.9f, 0.9f, 0.9f));
  const std::array<Vector2, 3> bendera{Vector2{fx + 1, bar.position.y - 22}, {fx + 17, bar.position.y - 16},
                                       {fx + 1, bar.position.y - 10}};
  c.draw_colored_polygon(bendera, Color(0.9f, 0.2f, 0.2f));
  // Tied to the unrounded end of the fill, also when that fill is not drawn: the motorbike starts
  // at the bar's left end and reaches the flagpole exactly when the progress is 1.
  const Vector2 m{bar.position.x + isi, bar.position.y - 6};
  c.draw_rect(Rect2(m.x - 9, m.y - 6, 18, 5), HIJAU_HUD);
  lingkaran(c, {m.x - 7, m.y}, 4, Color(0.1f, 0.1f, 0.1f));
  lingkaran(c, {m.x + 7, m.y}, 4, Color(0.1f, 0.1f, 0.1f));
  lingkaran(c, {m.x - 1, m.y - 10}, 3.5f, HIJAU_HUD.darkened(0.2f));
}

}  // namespace padaro
