// The code drawings of the item icons. Each drawing works on a grid of units laid over the
// icon's rectangle (60 across the shorter side for café items and gifts, 100 for the rest),
// centred, y growing downward; flat fills, a darker outline where a shape needs one.
#include "items/item_icon_gambar.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "drinks/bahan_minuman.hpp"
#include "items/buff_makanan.hpp"
#include "items/item_icon.hpp"
#include "quests/hadiah_data.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Transform2D;
using eng::Vector2;

namespace {

constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
constexpr Color GELAP{0.2f, 0.15f, 0.1f};
constexpr Color COKLAT_TUA{0.35f, 0.2f, 0.1f};
constexpr Color MERAH{0.85f, 0.2f, 0.18f};
constexpr Color KUNING{1.0f, 0.85f, 0.25f};
constexpr Color ABU{0.6f, 0.62f, 0.66f};
constexpr Color KAYU{0.62f, 0.4f, 0.2f};
constexpr Color KREM{1.0f, 0.95f, 0.82f};
// Stands in for a missing fill or edge: the rounded kotak passes it as the edge, and the display
// case passes it as the fill to get a bare outline.
constexpr Color TRANSPARAN{0, 0, 0, 0};

// Drawing in units: s pixels per unit, origin at the icon's centre.
class Kuas {
 public:
  Kuas(Canvas& c, Vector2 pusat, float s) : _c(c), _s(s) {
    // The constructor pushes the grid's transform and the destructor pops it, so a Kuas must live
    // in its own scope and anything pushed through c() meanwhile has to be popped before it ends.
    // Copying is deleted because a copy would pop the same transform a second time.
    _c.push_transform(Transform2D::from(pusat, 0.0f, {s, s}));
  }
  ~Kuas() { _c.pop_transform(); }
  Kuas(const Kuas&) = delete;
  Kuas& operator=(const Kuas&) = delete;

  // Turns units into pixels. Needed where a size must hold on screen whatever the icon's size, as
  // for the label of the gas cylinder or the gap between the QRIS blocks.
  float s() const { return _s; }
  Canvas& c() { return _c; }

  void kotak(float x, float y, float w, float h, Color col, float rad = 0.0f) {
    if (rad <= 0.0f) _c.draw_rect(Rect2(x, y, w, h), col);
    else MiniGfx::kotak(_c, Rect2(x, y, w, h), col, rad, TRANSPARAN, 0.0f, false);
  }
  void kotak_tepi(float x, float y, float w, float h, Color col, Color tepi, float rad = 0.0f, float tebal = 2.0f) {
    MiniGfx::kotak(_c, Rect2(x, y, w, h), col, rad, tepi, tebal, false);
  }
  void bulat(float x, float y, float r, Color col) { _c.draw_circle({x, y}, r, col); }
  void cincin(float x, float y, float r, Color col, float w) { _c.draw_circle_outline({x, y}, r, col, w); }
  void elips(float x, float y, float rx, float ry, Color col, float dari = 0.0f, float sampai = Canvas::TAU) {
    // A partial range gives a filled slice cut off by the straight line between its ends. With y
    // growing downward, PI to 2 * PI is the upper half (hat, umbrella) and 0 to PI the lower half
    // (wok, mortar, basket).
    _c.draw_colored_polygon(titik_elips(x, y, rx, ry, dari, sampai), col);
  }
  void elips_tepi(float x, float y, float rx, float ry, Color col, float w) {
    std::vector<Vector2> p = titik_elips(x, y, rx, ry, 0.0f, Canvas::TAU);
    // The last point is worked out at the angle TAU and can differ from the first by rounding, so
    // the first is repeated to close the line exactly.
    p.push_back(p.front());
    _c.draw_polyline(p, col, w, true);
  }
  void poli(std::initializer_list<Vector2> p, Color col) {
    const std::vector<Vector2> v(p);
    _c.draw_colored_polygon(v, col);
  }
  void poli_tepi(std::initializer_list<Vector2> p, Color col, float w) {
    std::vector<Vector2> v(p);
    v.push_back(v.front());
    _c.draw_polyline(v, col, w, true);
  }
  void garis(float x1, float y1, float x2, float y2, Color col, float w) {
    _c.draw_line({x1, y1}, {x2, y2}, col, w, true);
  }
  void busur(float x, float y, float r, float dari, float sampai, Color col, float w) {
    _c.draw_arc({x, y}, r, dari, sampai, 16, col, w, true);
  }
  // Centred on x with its baseline at y; px the size on screen before the floor.
  void teks(float x, float y, std::string_view t, float px, Color col) {
    // The inner transform cancels the grid's scale, so the glyphs are laid out at whole pixel
    // sizes and not stretched. Inside it one unit is one pixel, and the box from -500 to 500 is
    // there only to centre the text on x. The size never falls below 1.
    const int ukuran = std::max(1, int(std::lround(px)));
    _c.push_transform(Transform2D::from({x, y}, 0.0f, {1.0f / _s, 1.0f / _s}));
    _c.draw_string(nullptr, {-500.0f, 0.0f}, t, eng::HAlign::CENTER, 1000.0f, ukuran, col);
    _c.pop_transform();
  }

 private:
  static std::vector<Vector2> titik_elips(float x, float y, float rx, float ry, float dari, float sampai) {
    // Both ends are included, so 24 steps give 25 points. Over a full turn i = 6 is a quarter: the
    // angle is PI / 2 and the point is (x, y + ry), the bottom of the ellipse.
    const int n = 24;
    std::vector<Vector2> p;
    for (int i = 0; i <= n; ++i) {
      const float a = dari + (sampai - dari) * float(i) / float(n);
      p.push_back({x + std::cos(a) * rx, y + std::sin(a) * ry});
    }
    return p;
  }
  Canvas& _c;
  float _s;
};

float pendek(const Rect2& r) { return std::min(r.size.x, r.size.y); }
constexpr float PI = Canvas::TAU / 2;

// --- Café items and gifts (60 units) ------------------------------------------------------------

void kafe(Kuas& k, const MenuKafe& m) {
  // A drink is a glass with a straw, anything else a plate of food, both tinted with the item's
  // own colour. The drink's surface at y = -10 is 13 units to each side, just inside the glass,
  // whose wall there is at about 13.2. The outline comes last to cover the edges of the fills.
  if (m.minum) {
    k.poli({{-14, -22}, {14, -22}, {11, 24}, {-11, 24}}, Color(1, 1, 1, 0.55f));
    k.poli({{-13, -10}, {13, -10}, {11, 24}, {-11, 24}}, m.warna);
    k.garis(4, -10, 14, -30, MERAH, 3.0f);
    k.poli_tepi({{-14, -22}, {14, -22}, {11, 24}, {-11, 24}}, COKLAT_TUA, 1.8f);
  } else {
    k.elips(0, 14, 26, 8, PUTIH);
    k.elips_tepi(0, 14, 26, 8, ABU, 1.2f);
    k.elips(0, 8, 17, 9, m.warna);
    k.elips(-5, 5, 7, 3.5f, m.warna.lightened(0.25f));
    // Each wisp of steam is two half circles: the lower one bulges left and spans y -14 to -6, the
    // upper one bulges right and spans -22 to -14, which gives a loose S.
    for (float x : {-9.0f, 0.0f, 9.0f}) {
      k.busur(x - 2, -10, 4, PI * 0.5f, PI * 1.5f, Color(1, 1, 1, 0.85f), 1.6f);
      k.busur(x + 2, -18, 4, -PI * 0.5f, PI * 0.5f, Color(1, 1, 1, 0.85f), 1.6f);
    }
  }
}

void gambar_hadiah(Kuas& k, std::string_view id, Color a, Color b) {
  const Color g = GELAP;
  // In each branch a is the main colour and b the accent, and the parts are painted from back to
  // front, so moving a line can uncover something that a later shape hides. The ids are compared
  // whole; one that matches no branch falls through to the wrapped box at the end.
  if (id == "hadiah_boneka_beruang") {
    k.bulat(-11, -19, 6, a); k.bulat(11, -19, 6, a);
    k.elips(0, 14, 15, 14, a);
    k.bulat(0, -9, 13, a);
    k.elips(0, -5, 6, 4.5f, a.lightened(0.45f));
    k.bulat(-5, -12, 1.8f, g); k.bulat(5, -12, 1.8f, g); k.bulat(0, -6, 2, g);
    k.poli({{0, 4}, {-8, 0}, {-8, 8}}, b); k.poli({{0, 4}, {8, 0}, {8, 8}}, b);
  } else if (id == "hadiah_buket_bunga") {
    // The three stems meet at (0, 14), behind the paper cone drawn next, so only their parts above
    // y = 2 stay in sight.
    for (float x : {-8.0f, 0.0f, 8.0f}) k.garis(x, -12, 0, 14, b, 2.5f);
    k.poli({{-14, 2}, {14, 2}, {0, 27}}, Color(0.98f, 0.92f, 0.8f));
    for (auto [x, y] : {std::pair{-10.0f, -14.0f}, {10.0f, -14.0f}, {0.0f, -20.0f}}) {
      k.bulat(x, y, 7, a);
      k.bulat(x, y, 2.5f, KUNING);
    }
  } else if (id == "hadiah_buku_catatan") {
    k.kotak(-16, -22, 34, 44, a, 3);
    k.kotak(-6, -12, 18, 9, b, 2);
    for (int i = 0; i < 5; ++i) k.bulat(-16, -17 + i * 8.5f, 2.5f, Color(0.85f, 0.85f, 0.88f));
  } else if (id == "hadiah_pulpen_mewah") {
    k.garis(-16, 18, 14, -14, a, 8);
    k.poli({{14, -14}, {20, -22}, {17, -10}}, b);
    k.garis(-4, 5, 1, 0, b, 9);
    k.garis(-14, 12, -4, 2, b, 2.5f);
  } else if (id == "hadiah_jam_meja") {
    k.bulat(-12, -18, 6, a.darkened(0.15f)); k.bulat(12, -18, 6, a.darkened(0.15f));
    k.bulat(0, 2, 20, a);
    k.bulat(0, 2, 15, b);
    k.garis(0, 2, 0, -9, g, 2.2f); k.garis(0, 2, 8, 2, g, 2.2f);
    k.garis(-12, 20, -15, 26, a, 3); k.garis(12, 20, 15, 26, a, 3);
  } else if (id == "hadiah_topi_rajut") {
    // The upper half of an ellipse ends in a flat edge at y = 6. The brim, from 4 to 14 and one
    // unit wider on each side, is drawn over it to hide the cut.
    k.elips(0, 6, 22, 20, a, PI, 2 * PI);
    k.kotak(-23, 4, 46, 10, b, 3);
    for (float x : {-10.0f, 0.0f, 10.0f}) k.garis(x, -10, x, 4, b.darkened(0.15f), 2);
    k.bulat(0, -16, 6, b);
  } else if (id == "hadiah_syal") {
    k.kotak(-24, -14, 48, 12, a, 4);
    k.kotak(6, -4, 11, 28, a, 3);
    for (float x : {-16.0f, -6.0f, 22.0f - 8.0f}) k.kotak(x, -14, 3, 12, b);
    k.kotak(6, 14, 11, 3, b);
  } else if (id == "hadiah_payung") {
    k.elips(0, -2, 24, 18, a, PI, 2 * PI);
    for (float x : {-12.0f, 0.0f, 12.0f}) k.garis(0, -20, x, -2, a.darkened(0.25f), 1.5f);
    k.garis(0, -2, 0, 20, b, 3);
    // The hook's half circle starts at x = -4 + 4 = 0 and y = 20, exactly where the handle ends.
    k.busur(-4, 20, 4, 0, PI, b, 3);
  } else if (id == "hadiah_lilin_aroma") {
    k.kotak(-12, -8, 24, 30, a, 3);
    k.elips(0, -8, 12, 3.5f, a.lightened(0.25f));
    k.garis(0, -9, 0, -14, g, 1.8f);
    k.poli({{0, -26}, {4, -17}, {0, -13}, {-4, -17}}, b);
  } else if (id == "hadiah_kotak_musik") {
    k.kotak(-20, -6, 40, 26, a, 3);
    k.kotak(-22, -12, 44, 8, a.lightened(0.2f), 3);
    k.kotak(-5, 2, 10, 10, b, 2);
    k.bulat(12, -20, 3.5f, b); k.garis(15, -20, 15, -30, b, 2); k.garis(15, -30, 21, -27, b, 2);
  } else if (id == "hadiah_bingkai_foto") {
    k.kotak(-20, -22, 40, 44, a, 3);
    k.kotak(-14, -16, 28, 32, b);
    k.elips(-2, 16, 16, 10, Color(0.35f, 0.65f, 0.3f), PI, 2 * PI);
    k.bulat(7, -7, 4, KUNING);
  } else if (id == "hadiah_gantungan_kunci") {
    k.cincin(-8, -14, 8, a, 3);
    k.garis(-3, -8, 4, 2, a, 2.5f);
    k.bulat(8, 12, 11, b);
    k.bulat(4, 10, 1.8f, g); k.bulat(12, 10, 1.8f, g);
  } else if (id == "hadiah_kacamata_hitam") {
    k.garis(-26, -6, -20, -2, b, 2.5f); k.garis(26, -6, 20, -2, b, 2.5f);
    k.busur(0, 0, 5, PI, 2 * PI, b, 3);
    k.elips(-12, 2, 9, 7, a); k.elips(12, 2, 9, 7, a);
    k.garis(-16, 0, -12, -3, PUTIH, 1.5f);
  } else if (id == "hadiah_bola_mini") {
    k.bulat(0, 0, 20, a);
    k.cincin(0, 0, 20, g, 1.5f);
    k.poli({{0, -6}, {6, -2}, {4, 5}, {-4, 5}, {-6, -2}}, b);
    for (auto [x1, y1, x2, y2] : {std::array{0.0f, -6.0f, 0.0f, -19.0f}, {6.0f, -2.0f, 18.0f, -6.0f},
                                  {4.0f, 5.0f, 11.0f, 16.0f}, {-4.0f, 5.0f, -11.0f, 16.0f}}) {
      k.garis(x1, y1, x2, y2, g, 1.3f);
    }
  } else if (id == "hadiah_tasbih") {
    // The angle is divided by 14, the number of beads, so the last one doesn't land on the first.
    // Bead 0 is at the top, and beads 0, 5 and 10 take the accent colour. Bead 7 sits at (0, 12),
    // the point from which the tassel hangs.
    for (int i = 0; i < 14; ++i) {
      const float t = -PI / 2 + Canvas::TAU * float(i) / 14.0f;
      k.bulat(std::cos(t) * 16, -4 + std::sin(t) * 16, 3.2f, (i % 5 == 0) ? b : a);
    }
    k.poli({{0, 12}, {-4, 26}, {4, 26}}, b);
  } else if (id == "hadiah_peci") {
    k.kotak(-20, -10, 40, 22, a, 3);
    k.elips(0, -10, 20, 4, a.lightened(0.1f));
    k.kotak(-20, 4, 40, 6, b);
    k.garis(-16, -2, 16, -2, b.darkened(0.1f), 1.2f);
  } else if (id == "hadiah_pot_tanaman") {
    k.elips(-8, -10, 6, 13, b); k.elips(8, -10, 6, 13, b); k.elips(-14, -2, 5, 9, b); k.elips(14, -2, 5, 9, b);
    k.poli({{-15, 4}, {15, 4}, {11, 26}, {-11, 26}}, a);
    k.kotak(-17, 2, 34, 6, a.lightened(0.2f), 2);
  } else if (id == "hadiah_kalung_manik") {
    // Here the division is by 10 for 11 beads, so both ends of the arc are filled. It runs from
    // 0.1 to 0.9 of PI, which leaves the necklace open at the top; bead 5 is the lowest, at y = 8,
    // just above the pendant.
    for (int i = 0; i < 11; ++i) {
      const float t = PI * 0.1f + PI * 0.8f * float(i) / 10.0f;
      k.bulat(std::cos(t) * 20, -12 + std::sin(t) * 20, 3.0f, i % 2 == 0 ? a : b);
    }
    k.poli({{0, 10}, {6, 17}, {0, 25}, {-6, 17}}, b.lightened(0.2f));
  } else if (id == "hadiah_termos") {
    k.kotak(-11, -16, 22, 42, a, 5);
    k.kotak(-11, -16, 22, 7, b, 2);
    k.kotak(-8, -25, 16, 10, b.darkened(0.2f), 3);
    k.kotak(-6, -6, 3, 26, Color(1, 1, 1, 0.7f));
  } else if (id == "hadiah_puzzle") {
    k.kotak(-20, -20, 19, 19, a, 2); k.kotak(1, -20, 19, 19, b, 2);
    k.kotak(-20, 1, 19, 19, b.lightened(0.15f), 2); k.kotak(1, 1, 19, 19, a.darkened(0.12f), 2);
    // Drawn after the four pieces, these knobs bridge the 2-unit gaps between them, each in the
    // colour of one neighbour.
    k.bulat(0, -10, 4, a); k.bulat(-10, 0, 4, b); k.bulat(10, 0, 4, b);
  } else {
    k.kotak(-20, -16, 40, 36, a, 3);
    k.kotak(-4, -16, 8, 36, b);
    k.kotak(-22, -20, 44, 8, a.lightened(0.1f), 2);
    // The lid has just covered the top of the ribbon, so this stretch of it is painted again
    // before the bow.
    k.kotak(-4, -20, 8, 8, b);
    k.bulat(-6, -24, 5, b); k.bulat(6, -24, 5, b);
  }
}

// --- Ingredients, drinks and the drinks stall (100 units) -------------------------------------

void bahan(Kuas& k, std::string_view kunci) {
  // Chosen by the ingredient's short key, not by its item id. A key without a branch here draws
  // nothing at all.
  if (kunci == "teh") {
    const Color hijau(0.25f, 0.55f, 0.25f);
    k.kotak_tepi(-28, -32, 56, 66, hijau, hijau.darkened(0.35f), 4);
    k.kotak(-28, -32, 56, 14, hijau.darkened(0.25f), 4);
    k.bulat(0, 8, 16, KREM);
    k.elips(0, 8, 6, 11, hijau);
    k.garis(0, -2, 0, 18, hijau.darkened(0.3f), 1.5f);
  } else if (kunci == "kopi") {
    const Color coklat(0.35f, 0.2f, 0.1f);
    k.poli({{-26, -30}, {26, -30}, {30, 36}, {-30, 36}}, coklat);
    k.kotak(-26, -36, 52, 12, coklat.darkened(0.35f), 2);
    // Tilts the bean by half a radian, about 29 degrees, around its own centre. The rotation is
    // stacked on the grid's transform, so sizes stay in units; it must be popped before the Kuas
    // pops its own.
    k.c().push_transform(Transform2D::from({0, 8}, 0.5f));
    k.elips(0, 0, 10, 14, Color(0.75f, 0.55f, 0.35f));
    k.garis(0, -11, 0, 11, coklat, 2.2f);
    k.c().pop_transform();
  } else if (kunci == "susu") {
    k.kotak_tepi(-22, -14, 44, 50, PUTIH, ABU, 2);
    k.poli({{-22, -14}, {0, -36}, {22, -14}}, Color(0.6f, 0.8f, 0.95f));
    k.kotak(-22, 4, 44, 14, Color(0.25f, 0.5f, 0.85f));
    k.bulat(0, 11, 4, PUTIH);
  } else if (kunci == "gula") {
    const Color amber(0.85f, 0.55f, 0.15f, 0.95f);
    k.kotak(-18, -12, 36, 48, amber, 8);
    k.kotak(-8, -28, 16, 18, amber, 3);
    k.kotak(-9, -38, 18, 10, MERAH, 3);
    k.kotak(-14, 2, 28, 18, KREM, 3);
  } else if (kunci == "aren") {
    const Color c(0.4f, 0.22f, 0.1f);
    k.elips(0, 6, 32, 22, c);
    k.elips(0, -2, 30, 14, c.lightened(0.2f));
    k.busur(0, -2, 22, PI * 1.1f, PI * 1.5f, Color(1, 0.9f, 0.7f, 0.6f), 3);
  } else if (kunci == "jeruk") {
    k.bulat(0, 6, 30, Color(1.0f, 0.6f, 0.1f));
    k.bulat(-10, -4, 7, Color(1.0f, 0.8f, 0.45f));
    k.elips(10, -26, 12, 6, Color(0.3f, 0.65f, 0.25f));
  } else if (kunci == "es") {
    const Color biru(0.7f, 0.88f, 1.0f);
    k.kotak(-4, -6, 32, 32, biru.darkened(0.1f), 5);
    k.kotak_tepi(-28, -28, 34, 34, biru, PUTIH, 5, 2.5f);
    k.garis(-20, -20, -12, -20, PUTIH, 3);
  }
}

void cangkir_panas(Kuas& k) {
  k.elips(0, 30, 38, 8, PUTIH);
  k.elips_tepi(0, 30, 38, 8, ABU, 1.5f);
  // The handle is a whole ring, drawn before the cup so that the body covers its inner side and
  // leaves only the part that sticks out.
  k.cincin(30, 6, 9, PUTIH, 5);
  k.poli({{-30, -8}, {30, -8}, {24, 26}, {-24, 26}}, PUTIH);
  k.poli_tepi({{-30, -8}, {30, -8}, {24, 26}, {-24, 26}}, ABU, 1.5f);
  k.elips(0, -8, 30, 6, Color(0.35f, 0.2f, 0.1f));
  for (float x : {-14.0f, 0.0f, 14.0f}) {
    k.busur(x - 3, -22, 5, PI * 0.5f, PI * 1.5f, ABU, 2.5f);
    k.busur(x + 3, -32, 5, -PI * 0.5f, PI * 0.5f, ABU, 2.5f);
  }
}

void gelas_es(Kuas& k) {
  const Color kaca(0.8f, 0.92f, 1.0f, 0.55f);
  k.poli({{-24, -40}, {24, -40}, {19, 42}, {-19, 42}}, kaca);
  // The tea starts at y = -14 and stays just inside the glass, 22 units against about 22.4. The
  // ice comes after it and straddles the surface, the straw starts at the surface and rises past
  // the rim, and the outline closes the glass over all of them.
  k.poli({{-22, -14}, {22, -14}, {19, 42}, {-19, 42}}, Color(0.72f, 0.45f, 0.18f));
  k.kotak(-16, -20, 13, 12, Color(0.9f, 0.97f, 1.0f, 0.9f), 2);
  k.kotak(3, -18, 12, 11, Color(0.9f, 0.97f, 1.0f, 0.9f), 2);
  k.garis(8, -14, 22, -50, MERAH, 5);
  k.garis(9, -20, 20, -48, Color(1, 1, 1, 0.7f), 1.5f);
  k.poli_tepi({{-24, -40}, {24, -40}, {19, 42}, {-19, 42}}, Color(0.45f, 0.55f, 0.65f), 2);
}

void stall_minuman(Kuas& k) {
  k.kotak(-40, -20, 6, 52, KAYU.darkened(0.2f));
  k.kotak(34, -20, 6, 52, KAYU.darkened(0.2f));
  // Five panels of 18.4 units make 92, the width of the counter below, from -46 to 46. Even panels
  // are red, so both ends are red, and each panel ends in a point at y = -18, which hides the tops
  // of the posts.
  for (int i = 0; i < 5; ++i) {
    const float x = -46 + i * 18.4f;
    k.poli({{x, -42}, {x + 18.4f, -42}, {x + 18.4f, -24}, {x + 9.2f, -18}, {x, -24}}, i % 2 == 0 ? MERAH : PUTIH);
  }
  k.kotak(-46, 8, 92, 34, KAYU, 3);
  k.kotak(-48, 4, 96, 7, KAYU.lightened(0.25f), 2);
  k.poli({{-6, -10}, {6, -10}, {5, 4}, {-5, 4}}, Color(0.85f, 0.92f, 1.0f, 0.8f));
  k.poli({{-5.5f, -5}, {5.5f, -5}, {5, 4}, {-5, 4}}, Color(0.6f, 0.38f, 0.18f));
}

// --- Rods and bait (100 units) -------------------------------------------------------------------

Color warna_pancing(std::string_view rod) {
  if (rod == "bambu") return {0.72f, 0.55f, 0.28f};
  if (rod == "fiber") return {0.3f, 0.7f, 0.85f};
  if (rod == "karbon") return {0.25f, 0.27f, 0.32f};
  if (rod == "pro") return {0.95f, 0.75f, 0.2f};
  // The colour for a rod name not listed above; a new rod gets this brown until it has its own
  // line.
  return {0.6f, 0.5f, 0.3f};
}

void pancing(Kuas& k, std::string_view rod) {
  const Color w = warna_pancing(rod);
  const Vector2 a{-38, 38}, b{36, -40};
  // The rod is drawn twice, 7 units wide in the dark shade and then 4.5 in its own, which leaves a
  // dark rim of 1.25 on each side.
  k.garis(a.x, a.y, b.x, b.y, w.darkened(0.35f), 7);
  k.garis(a.x, a.y, b.x, b.y, w, 4.5f);
  if (rod == "bambu") {
    // Fractions of the way from the grip to the tip. At 0.55 the point is (-38 + 74 * 0.55, 38 -
    // 78 * 0.55), about (2.7, -4.9). The short strokes slope the other way from the rod and so
    // cross it as the joints of the bamboo.
    for (float t : {0.3f, 0.55f, 0.78f}) {
      const Vector2 p = a + (b - a) * t;
      k.garis(p.x - 3, p.y - 3, p.x + 3, p.y + 3, w.darkened(0.35f), 2);
    }
  }
  k.bulat(-24, 30, 9, Color(0.85f, 0.86f, 0.88f));
  k.bulat(-24, 30, 3.5f, w.darkened(0.3f));
  k.garis(b.x, b.y, 38, 16, PUTIH, 1.5f);
  k.bulat(38, 20, 5, MERAH);
  k.kotak(36.5f, 12, 3, 4, PUTIH);
}

void umpan(Kuas& k) {
  const Color pink(0.95f, 0.55f, 0.6f);
  // The worms come before the tin, whose top edge at y = -18 then hides the parts that dip below
  // it, so they seem to crawl out.
  k.busur(-6, -20, 10, PI, 2 * PI, pink, 5);
  k.busur(10, -24, 8, PI * 0.9f, PI * 2.1f, pink, 5);
  k.busur(2, -16, 6, PI * 1.2f, PI * 2.4f, pink, 4);
  k.kotak_tepi(-26, -18, 52, 52, ABU, ABU.darkened(0.3f), 8);
  k.kotak(-26, -2, 52, 12, MERAH);
}

// --- Fixed drawings ---------------------------------------------------------------------------

void amplop(Kuas& k, Color w) {
  // The shadow ends at the same right edge as the envelope, x = 38, so it shows only as a strip
  // below it, from y = 24 to 28.
  k.kotak(-34, -20, 72, 48, Color(0, 0, 0, 0.18f), 4);
  k.kotak_tepi(-38, -26, 76, 50, w, w.darkened(0.35f), 4);
  k.poli({{-37, -25}, {37, -25}, {0, 4}}, w.lightened(0.15f));
  k.poli_tepi({{-37, -25}, {37, -25}, {0, 4}}, w.darkened(0.35f), 1.5f);
  // The seal is centred on the flap's tip at (0, 4) and covers the point where its outline meets.
  k.bulat(0, 4, 7, Color(1.0f, 0.95f, 0.65f));
  k.cincin(0, 4, 7, Color(0.85f, 0.65f, 0.2f), 2);
}

void mortar(Kuas& k, Color sambal) {
  // The order builds the depth: the sambal hides the lower end of the pestle, the front of the
  // bowl hides the near part of the sambal, and the rim goes over both.
  k.garis(10, -6, 30, -36, KAYU, 7);
  k.elips(0, 2, 36, 10, sambal);
  k.elips(-10, 0, 6, 2.5f, sambal.lightened(0.3f));
  k.elips(12, 4, 5, 2, sambal.darkened(0.3f));
  k.elips(0, 4, 38, 26, Color(0.55f, 0.55f, 0.58f), 0, PI);
  k.elips_tepi(0, 2, 38, 11, Color(0.4f, 0.4f, 0.43f), 3);
}

void gas(Kuas& k, const Rect2& r, Color w, std::string_view label, float share) {
  // Every width below is a fraction of lebar, so the share alone makes a cylinder slimmer or
  // stouter: 0.62 gives 55.8 units, 0.56 gives 50.4. The heights are the same for both.
  const float tinggi = 90.0f, lebar = tinggi * share;
  k.kotak(-lebar * 0.25f, -45, lebar * 0.5f, 12, ABU, 3);
  k.kotak(-lebar * 0.1f, -50, lebar * 0.2f, 7, ABU.darkened(0.3f), 2);
  k.kotak(-lebar / 2, -36, lebar, 72, w, lebar * 0.3f);
  k.kotak(-lebar * 0.4f, 34, lebar * 0.8f, 10, w.darkened(0.3f), 2);
  // teks wants pixels, hence the factor k.s(). For the 3 kg cylinder in a rectangle 100 px high
  // one unit is one pixel and the label gets 0.28 * 55.8, about 15.6 px; at 50 px high it would be
  // 7.8, so the floor of 10 applies.
  const float px = std::max(0.28f * lebar * k.s(), 10.0f);
  (void)r;
  k.teks(0, 8, label, px, PUTIH);
}

bool gambar_tetap(Canvas& c, const Rect2& r, std::string_view id) {
  const float m = pendek(r);
  const Vector2 o = r.center();
  // The drawings that have no room below 8 px show nothing there.
  static constexpr std::string_view HALUS[] = {"perabot_etalase_tambahan", "perabot_penyimpanan",
                                              "perabot_saran_harga",      "perabot_gelas_takar",
                                              "perabot_stiker_qris",      "amplop_mei_kecil",
                                              "amplop_mei_besar",         "surat_dani",
                                              "syal_laras"};
  // Returns true although nothing is drawn, because the result tells whether the id is known here,
  // not whether pixels were set.
  if (m < 8.0f && std::find(std::begin(HALUS), std::end(HALUS), id) != std::end(HALUS)) return true;
  // The scale for drawings wider than they are high: 100 units span the width, or kali times the
  // height if that is less. For the tray, with 1.5, a 120 by 40 rectangle gives min(120, 60) / 100
  // = 0.6, so its 52 units of height take about 31 px and fit.
  auto lebar = [&](float kali) { return std::min(r.size.x, kali * r.size.y) / 100.0f; };

  if (id == "perabot_nampan") {
    Kuas k(c, o, lebar(1.5f));
    k.kotak_tepi(-46, -26, 92, 52, Color(0.62f, 0.66f, 0.72f), Color(0.42f, 0.45f, 0.5f), 12);
    k.kotak(-38, -18, 76, 36, Color(0.8f, 0.83f, 0.88f), 8);
    k.garis(0, -18, 0, 18, Color(0.62f, 0.66f, 0.72f), 2);
    k.garis(-32, -12, -20, -12, PUTIH, 3);
  } else if (id == "perabot_etalase_tambahan") {
    Kuas k(c, o, m / 100.0f);
    k.kotak(-40, -36, 80, 76, Color(0.75f, 0.9f, 1.0f, 0.55f), 3);
    k.kotak(-42, -42, 84, 10, MERAH, 3);
    k.kotak_tepi(-40, -36, 80, 76, TRANSPARAN, ABU.darkened(0.2f), 3, 3);
    for (float y : {-6.0f, 26.0f}) {
      k.kotak(-38, y, 76, 3, ABU);
      for (float x : {-24.0f, 0.0f, 24.0f}) {
        k.elips(x, y - 2, 10, 4, PUTIH);
        k.elips(x, y - 5, 7, 4, KUNING);
      }
    }
  } else if (id == "perabot_penyimpanan") {
    Kuas k(c, o, m / 100.0f);
    k.kotak_tepi(-34, -42, 68, 84, KAYU, KAYU.darkened(0.35f), 4);
    k.garis(0, -40, 0, 40, KAYU.darkened(0.35f), 2);
    k.kotak(-30, -38, 27, 76, KAYU.lightened(0.1f), 2);
    k.kotak(3, -38, 27, 76, KAYU.lightened(0.1f), 2);
    k.bulat(-6, 0, 3.5f, KUNING); k.bulat(6, 0, 3.5f, KUNING);
  } else if (id == "perabot_wajan") {
    Kuas k(c, o, lebar(1.4f));
    k.kotak(22, -6, 28, 8, KAYU, 3);
    k.elips(-8, -6, 36, 30, Color(0.2f, 0.2f, 0.22f), 0, PI);
    k.elips(-8, -6, 38, 7, Color(0.55f, 0.56f, 0.6f));
    // Smaller than the ellipse before it, so a lighter ring remains as the rim of the wok.
    k.elips(-8, -6, 34, 5, Color(0.16f, 0.16f, 0.18f));
    k.garis(-28, 8, -20, 14, PUTIH, 3);
  } else if (id == "perabot_wadah_sambal_merah" || id == "perabot_wadah_sambal_hijau") {
    Kuas k(c, o, lebar(1.3f));
    mortar(k, id == "perabot_wadah_sambal_merah" ? Color(0.85f, 0.15f, 0.12f) : Color(0.3f, 0.65f, 0.2f));
  } else if (id == "perabot_wadah_lalapan") {
    Kuas k(c, o, lebar(1.3f));
    const Color tan(0.8f, 0.65f, 0.4f);
    k.elips(-14, -4, 14, 12, Color(0.3f, 0.65f, 0.25f));
    k.elips(8, -8, 14, 12, Color(0.45f, 0.75f, 0.3f));
    k.elips(20, 0, 10, 9, Color(0.25f, 0.55f, 0.2f));
    k.elips(-2, -2, 7, 6, MERAH);
    k.elips(0, 4, 40, 24, tan, 0, PI);
    k.elips(0, 4, 40, 6, tan.darkened(0.15f));
    // Each lower line is shortened at both ends by as much as it moves down, 34, 28 and then 22
    // units to each side, to stay within the narrowing basket.
    for (float y : {10.0f, 16.0f, 22.0f}) k.garis(-34 + (y - 10), y, 34 - (y - 10), y, tan.darkened(0.3f), 1.5f);
  } else if (id == "perabot_papan_pesanan") {
    Kuas k(c, o, m / 100.0f);
    k.kotak(-32, -40, 64, 82, KAYU, 5);
    k.kotak(-25, -30, 50, 64, KREM, 2);
    for (float y : {-14.0f, 0.0f, 14.0f}) k.garis(-18, y, 18, y, ABU, 2);
    k.kotak(-12, -46, 24, 12, ABU, 3);
  } else if (id == "perabot_papan_jeda") {
    Kuas k(c, o, m / 100.0f);
    const Color biru(0.25f, 0.5f, 0.85f);
    k.garis(-20, -16, 0, -42, GELAP, 2); k.garis(20, -16, 0, -42, GELAP, 2);
    k.kotak_tepi(-36, -18, 72, 52, biru, biru.darkened(0.35f), 10);
    k.kotak(-11, -6, 8, 28, PUTIH, 2); k.kotak(3, -6, 8, 28, PUTIH, 2);
  } else if (id == "perabot_saran_harga") {
    Kuas k(c, o, m / 100.0f);
    k.garis(-22, -22, 0, -44, GELAP, 2); k.garis(22, -22, 0, -44, GELAP, 2);
    k.kotak(-42, -24, 84, 64, KAYU, 4);
    k.kotak(-36, -18, 72, 52, Color(0.15f, 0.32f, 0.22f), 2);
    k.teks(-14, 2, "Rp", std::max(0.22f * m, 9.0f), KREM);
    for (float y : {10.0f, 18.0f, 26.0f}) k.garis(-30, y, 4, y, Color(1, 1, 1, 0.3f), 1.5f);
    std::vector<Vector2> bintang;
    // Ten points at steps of 36 degrees, taking the outer radius 11 and the inner 4.5 in turn,
    // make a star with five tips, the first pointing up at (20, -7). It is drawn on c directly,
    // but k is still alive, so its units apply.
    for (int i = 0; i < 10; ++i) {
      const float a = -PI / 2 + PI * float(i) / 5.0f, rr = i % 2 == 0 ? 11.0f : 4.5f;
      bintang.push_back({20 + std::cos(a) * rr, 4 + std::sin(a) * rr});
    }
    c.draw_colored_polygon(bintang, KUNING);
  } else if (id == "perabot_gelas_takar") {
    Kuas k(c, o, m / 100.0f);
    k.poli({{-26, -40}, {26, -40}, {18, 40}, {-18, 40}}, Color(0.85f, 0.93f, 1.0f, 0.55f));
    k.poli({{-22, 0}, {22, 0}, {18, 40}, {-18, 40}}, Color(0.88f, 0.6f, 0.2f));
    // The marks shift one unit right per step to follow the slanting wall: the lowest, at y = 24,
    // starts at x = -19, where the wall is at about -19.6.
    for (int i = 0; i < 4; ++i) k.garis(-22 + i * 1.0f, -30 + i * 18.0f, -12 + i * 1.0f, -30 + i * 18.0f, ABU.darkened(0.3f), 2);
    k.poli({{26, 0}, {44, -9}, {44, 9}}, GELAP);
    k.poli({{29, 0}, {42, -6}, {42, 6}}, KUNING);
  } else if (id == "perabot_stiker_qris") {
    Kuas k(c, o, m / 100.0f);
    k.kotak_tepi(-40, -46, 80, 92, PUTIH, MERAH, 5, 3);
    k.kotak(-40, -46, 80, 18, MERAH, 4);
    k.teks(0, -32, "QRIS", std::max(0.13f * m, 6.0f), PUTIH);
    const float lebar_pola = 80.0f - 12.0f, sel = lebar_pola / 7.0f, kiri = -lebar_pola / 2, atas = -22.0f;
    // Half a pixel in units, taken off each side of a block so that neighbours stay one pixel
    // apart. With m = 100 it is 0.5 units and a block is about 8.7 wide; with m = 50 it is 1 unit,
    // still half a pixel.
    const float susut = 0.5f / k.s();
    for (int j = 0; j < 7; ++j) {
      for (int i = 0; i < 7; ++i) {
        if (!ikon::qris_isi(i, j)) continue;
        k.kotak(kiri + i * sel + susut, atas + j * sel + susut, sel - 2 * susut, sel - 2 * susut,
                Color(0.08f, 0.08f, 0.1f));
      }
    }
  } else if (id == "vitamin") {
    // Sized by the height alone: t is the bottle's height in pixels and the 100 units of the grid,
    // w its width. lw is that width in units, which is always 56.
    const float t = r.size.y * 0.9f, w = t * 0.56f;
    Kuas k(c, o, t / 100.0f);
    const float lw = w / t * 100.0f;
    k.kotak(-lw * 0.35f, -50, lw * 0.7f, 18, PUTIH, 4);
    k.kotak(-lw / 2, -34, lw, 84, Color(1.0f, 0.55f, 0.1f), 10);
    k.kotak(-lw * 0.4f, -12, lw * 0.8f, 36, PUTIH, 4);
    k.kotak(-3.5f, -6, 7, 24, Color(0.25f, 0.65f, 0.3f));
    k.kotak(-12, 2.5f, 24, 7, Color(0.25f, 0.65f, 0.3f));
  } else if (id == "amplop_mei_kecil" || id == "amplop_mei_besar" || id == "surat_dani") {
    Kuas k(c, o, m / 100.0f);
    amplop(k, id == "amplop_mei_kecil"   ? Color(0.93f, 0.42f, 0.4f)
              : id == "amplop_mei_besar" ? Color(0.95f, 0.72f, 0.2f)
                                         : Color(0.96f, 0.82f, 0.86f));
  } else if (id == "syal_laras") {
    Kuas k(c, o, m / 100.0f);
    const Color hijau(0.16f, 0.38f, 0.28f);
    k.kotak(-44, -20, 80, 20, hijau, 5);
    k.kotak(-40, -4, 18, 44, hijau, 4);
    for (float x : {-24.0f, -6.0f, 12.0f, 28.0f}) k.kotak(x, -20, 4, 20, KREM);
    for (int i = 0; i < 6; ++i) k.garis(36, -18 + i * 3.4f, 46, -18 + i * 3.4f, hijau.lightened(0.2f), 2);
    k.poli({{-36, 40}, {-26, 40}, {-31, 50}}, KREM);
  } else if (id == "minyak") {
    const float t = r.size.y * 0.92f, w = t * 0.48f;
    Kuas k(c, o, t / 100.0f);
    const float lw = w / t * 100.0f;
    k.kotak(-lw * 0.18f, -50, lw * 0.36f, 8, MERAH, 2);
    k.kotak(-lw * 0.22f, -43, lw * 0.44f, 12, Color(1.0f, 0.95f, 0.7f), 3);
    k.kotak(-lw / 2, -32, lw, 82, Color(0.98f, 0.82f, 0.15f, 0.95f), 10);
    k.kotak(-lw * 0.4f, -4, lw * 0.8f, 26, PUTIH, 3);
    // w is already in pixels, so no scale is applied. In a rectangle 100 px high it is about 44, a
    // fifth of it is 8.8, and the floor raises the text to 9.
    k.teks(0, 15, "1L", std::max(0.2f * w, 9.0f), Color(0.55f, 0.4f, 0.05f));
  } else if (id == "gas_3kg" || id == "gas_12kg") {
    const bool kecil = id == "gas_3kg";
    const float share = kecil ? 0.62f : 0.56f;
    Kuas k(c, o, r.size.y * 0.9f / 90.0f);
    gas(k, r, kecil ? Color(0.35f, 0.7f, 0.3f) : Color(0.85f, 0.4f, 0.55f), kecil ? "3kg" : "12kg", share);
  } else {
    return false;
  }
  return true;
}

// Must list the same ids as the branches of gambar_tetap. An id only in this list is reported as
// having a drawing but draws nothing, and one only in the branches is not reported by
// ada_gambar_tetap.
constexpr std::string_view TETAP[] = {
    "perabot_nampan", "perabot_etalase_tambahan", "perabot_penyimpanan", "perabot_wajan",
    "perabot_wadah_sambal_merah", "perabot_wadah_sambal_hijau", "perabot_wadah_lalapan",
    "perabot_papan_pesanan", "perabot_papan_jeda", "perabot_saran_harga", "perabot_gelas_takar",
    "perabot_stiker_qris", "vitamin", "amplop_mei_kecil", "amplop_mei_besar", "surat_dani",
    "syal_laras", "minyak", "gas_3kg", "gas_12kg"};

}  // namespace

namespace ikon {

bool ada_gambar_tetap(std::string_view id) {
  return std::find(std::begin(TETAP), std::end(TETAP), id) != std::end(TETAP);
}

bool qris_isi(int i, int j) {
  // Three corners hold a 3 × 3 ring with an empty centre, at (1, 1), (5, 1) and (1, 5); the lower
  // right corner has none. Elsewhere rows 0, 3 and 6 and columns 1 and 4 are filled: (3, 0) and
  // (4, 5) are blocks, (5, 5) is blank.
  const bool sudut = (i < 3 && j < 3) || (i > 3 && j < 3) || (i < 3 && j > 3);
  if (sudut) {
    const int ci = i < 3 ? 1 : 5, cj = j < 3 ? 1 : 5;
    return !(i == ci && j == cj);
  }
  return j == 0 || j == 3 || j == 6 || i == 1 || i == 4;
}

void hadiah(Canvas& c, const Rect2& r, std::string_view id, Color a, Color b) {
  // The same grid as for the gift icon, but the caller supplies the colours, so no entry in
  // HadiahData is looked up.
  Kuas k(c, r.center(), pendek(r) / 60.0f);
  gambar_hadiah(k, id, a, b);
}

void sepatu(Canvas& c, const Rect2& r, const FishItem& f) {
  // The shoe's length in pixels: 0.8 of the width, or of 1.6 times the height if that is less. A
  // 100 by 40 rectangle gives 0.8 * 64 = 51.2, a 40 by 40 one 32.
  const float L = 0.8f * std::min(r.size.x, 1.6f * r.size.y);
  Kuas k(c, r.center(), L / 100.0f);  // heel at -50, toe at +50
  const Color tepi = f.warna.darkened(0.4f);
  k.poli({{-50, 14}, {-50, -14}, {-36, -18}, {-22, -10}, {-8, -8}, {14, -4}, {36, 0}, {48, 6}, {50, 14}}, f.warna);
  k.kotak(-50, 14, 100, 7, f.warna_perut);
  // Follows the upper's points, but its two lowest corners go down to 21 instead of 14, so one
  // outline takes in the sole as well.
  k.poli_tepi({{-50, 21}, {-50, -14}, {-36, -18}, {-22, -10}, {-8, -8}, {14, -4}, {36, 0}, {48, 6}, {50, 21}},
              tepi, 2.0f);
  k.garis(-20, -8, -10, 2, tepi, 1.5f);
  k.garis(-12, -7, -2, 3, tepi, 1.5f);
}

}  // namespace ikon

void ItemIcon::gambar(Canvas& c, const Rect2& r, std::string_view id) {
  const float m = pendek(r);
  // An empty rectangle ends here, so the scales below, made from the shorter side, are above zero
  // and teks can divide by them.
  if (m <= 0.0f) return;
  const Vector2 o = r.center();
  const Gambar g = pilih(id);
  switch (g) {
    case Gambar::IKAN:
      if (const FishItem* f = FishDB::get_fish(id)) draw_fish(c, r, *f, 1.0f);
      break;
    case Gambar::IKAN_TEKSTUR:
      if (const FishItem* f = FishDB::get_fish(id)) draw_fish(c, r.grown(-4.0f), *f, -1.0f);
      break;
    case Gambar::SEPATU:
      if (const FishItem* f = FishDB::get_fish(id)) draw_fish(c, r, *f, 1.0f);
      break;
    case Gambar::SERANGGA:
      if (const SeranggaItem* s = SeranggaDB::get_item(id)) s->gambar(c, o, std::min(0.8f * r.size.x, 0.9f * r.size.y));
      break;
    case Gambar::KAFE: {
      Kuas k(c, o, m / 60.0f);
      // The entry is used directly, here and for gifts, so pilih may choose these kinds only for
      // ids that their tables hold.
      kafe(k, *BuffMakanan::data(id));
      break;
    }
    case Gambar::HADIAH: {
      const Hadiah* h = HadiahData::data(id);
      Kuas k(c, o, m / 60.0f);
      gambar_hadiah(k, id, h->warna, h->warna2);
      break;
    }
    case Gambar::BAHAN:
      for (const BahanMinuman::Item& b : BahanMinuman::ITEM) {
        if (b.id != id) continue;
        Kuas k(c, o, m / 100.0f);
        // The table is searched by item id, while the drawing is picked by the entry's key. An id
        // that is not in the table draws nothing.
        bahan(k, b.kunci);
      }
      break;
    case Gambar::STALL_MINUMAN:
    case Gambar::MINUMAN_PANAS:
    case Gambar::MINUMAN_ES:
    case Gambar::PANCING:
    case Gambar::UMPAN: {  // on a grid of 100 units
      Kuas k(c, o, m / 100.0f);
      if (g == Gambar::STALL_MINUMAN) stall_minuman(k);
      else if (g == Gambar::MINUMAN_PANAS) cangkir_panas(k);
      else if (g == Gambar::MINUMAN_ES) gelas_es(k);
      else if (g == Gambar::PANCING) pancing(k, id.substr(FishDB::AWALAN_PANCING.size()));
      else umpan(k);
      break;
    }
    case Gambar::TETAP:
      gambar_tetap(c, r, id);
      break;
    case Gambar::KOSONG:
    case Gambar::TEKSTUR:
      break;
  }
}

}  // namespace padaro
