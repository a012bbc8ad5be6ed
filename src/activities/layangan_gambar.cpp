// The kite fight's arena: the sky painted once, then clouds, wind, lines, kites and the meters.
#include <algorithm>
#include <array>
#include <cmath>

#include "activities/layangan_minigame.hpp"
#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Rect2;
using eng::Vector2;
using LM = LayanganMinigame;

constexpr Color LANGIT{0.53f, 0.78f, 0.95f};
constexpr Color LANGIT_BAWAH{0.72f, 0.88f, 0.97f};
constexpr Color BUKIT_JAUH{0.5f, 0.72f, 0.45f};
constexpr Color BUKIT{0.38f, 0.63f, 0.32f};
constexpr Color TANAH{0.33f, 0.55f, 0.27f};
constexpr Color AWAN{1, 1, 1, 0.85f};
constexpr Color BENANG{0.98f, 0.98f, 0.95f, 0.9f};
constexpr Color BENANG_MERAH{0.9f, 0.2f, 0.18f};
constexpr Color BENANG_LEMAH{1.0f, 0.78f, 0.55f};
constexpr Color GELAP{0.2f, 0.12f, 0.05f};
constexpr Color BIRU_MUDA{0.55f, 0.85f, 1.0f};
constexpr Color BIRU{0.3f, 0.55f, 0.9f};
constexpr Color KUNING_TUA{0.95f, 0.7f, 0.15f};
constexpr Color BINGKAI{0.36f, 0.62f, 0.85f};
// Twelve steps need thirteen points, so the array that holds a line has one entry more than this.
constexpr int SEGMEN_BENANG = 12;

// A hill as a band of half-ellipses along the bottom.
void bukit(eng::Canvas& c, float dasar, float tinggi, float lebar, float geser, Color warna) {
  // The outline starts in the bottom left corner and ends in the bottom right one, so the fill
  // closes along the arena's lower edge.
  std::vector<Vector2> titik;
  titik.push_back({0, LM::ARENA.y});
  for (float x = 0; x <= LM::ARENA.x; x += 8) {
    const float u = (x + geser) / lebar;
    // The absolute sine repeats whenever u grows by 1, so one hump is lebar pixels wide and geser
    // slides the row to the left. With dasar 372 and tinggi 60 the tops reach y = 312 and the dips
    // between them lie at 372.
    titik.push_back({x, dasar - tinggi * std::abs(std::sin(u * 3.14159f))});
  }
  titik.push_back({LM::ARENA.x, LM::ARENA.y});
  c.draw_colored_polygon(titik, warna);
}

// Painted from back to front: the far hills come before the near ones, which must cover their
// feet, and the ground strip hides the bottom 30 pixels of both.
void lukis_langit(eng::Canvas& c) {
  const float w = LM::ARENA.x, h = LM::ARENA.y;
  c.draw_rect({0, 0, w, h}, LANGIT);
  c.draw_rect({0, 230, w, h - 230}, LANGIT_BAWAH);
  bukit(c, 372, 60, 420, 90, BUKIT_JAUH);
  bukit(c, 396, 42, 300, 0, BUKIT);
  c.draw_rect({0, h - 30, w, 30}, TANAH);
  c.draw_line({0, h - 30}, {w, h - 30}, BUKIT.darkened(0.2f), 2.0f);
}

// The sagging line from anchor to kite: a quadratic curve through the lowered midpoint.
std::array<Vector2, SEGMEN_BENANG + 1> lengkung_benang(Vector2 a, Vector2 b) {
  // This is the control point, which the curve does not touch: its middle sinks by half the amount
  // added here. For a kite 300 px above its anchor the point drops 26 + 12 = 38 px and the line
  // sags 19. The sag is for show, since _silang tests the straight segment.
  Vector2 tengah = (a + b) * 0.5f;
  tengah.y += 26.0f + 0.04f * (a.y - b.y);
  std::array<Vector2, SEGMEN_BENANG + 1> t;
  for (int i = 0; i <= SEGMEN_BENANG; ++i) {
    const float u = float(i) / SEGMEN_BENANG, v = 1 - u;
    // At u = 0 only a counts and at u = 1 only b, so the curve meets the anchor and the kite
    // exactly.
    t[size_t(i)] = a * (v * v) + tengah * (2 * u * v) + b * (u * u);
  }
  return t;
}

void meter(eng::Canvas& c, const eng::Font* f, Vector2 p, std::string_view judul, float isi, Color warna) {
  c.draw_string_outline(f, p + Vector2{0, 12}, judul, eng::HAlign::LEFT, -1, 14, 4, GELAP);
  c.draw_string(f, p + Vector2{0, 12}, judul, eng::HAlign::LEFT, -1, 14, Color(1, 1, 1));
  // _gambar_meter repeats the offset 86 and the width 130 to place its red mark on the tension
  // bar, so these numbers must change together.
  const Rect2 bar{p.x + 86, p.y + 2, 130, 10};
  c.draw_rect({bar.position.x - 2, bar.position.y - 2, bar.size.x + 4, bar.size.y + 4}, GELAP);
  c.draw_rect(bar, Color(0.35f, 0.3f, 0.26f));
  c.draw_rect({bar.position.x, bar.position.y, bar.size.x * std::clamp(isi, 0.0f, 1.0f), bar.size.y}, warna);
}
}  // namespace

void LayanganMinigame::gambar_arena(eng::Canvas& c) const {
  // Drawing is const but the kept picture is called as non-const, hence the cast.
  const_cast<LukisanTetap&>(_langit).gambar(*this, c, ARENA, lukis_langit);
  // Clouds drift up to 80 px past the sides and cut kites sink below the bottom edge; the clip
  // keeps both inside the frame.
  c.push_clip_rect({{}, ARENA});
  _gambar_langit(c);
  for (size_t i = 0; i < _kites.size(); ++i) {
    const Layang& k = _kites[i];
    if (!k.hidup) continue;
    Color w = i == 0 ? BENANG : BENANG.darkened(0.1f);
    // The later test wins: a player's line that is both weak and over-tight shows red, not the
    // weak colour.
    if (k.benang < 30.0) w = BENANG_LEMAH;
    if (i == 0 && k.tegang > ZONA_MERAH) w = BENANG_MERAH;
    const auto t = lengkung_benang(k.jangkar, k.pos);
    c.draw_polyline(t, w, i == 0 ? 2.5f : 1.5f);
  }
  // A second pass, so that no line is drawn over a kite.
  for (size_t i = 0; i < _kites.size(); ++i) _gambar_layang(c, _kites[i], i);
  for (const Percik& p : _percik) {
    // Runs from 0 to 1 over a spark's life and must use the same 0.35 s as UMUR_PERCIK, at which
    // jalan removes it. Meanwhile the star grows from 4 to 16 px and fades out.
    const float u = float(p.umur / 0.35);
    const Color w(1.0f, 0.92f, 0.3f, 1.0f - u);
    const float r = 4.0f + 12.0f * u;
    for (int j = 0; j < 6; ++j) {
      const Vector2 d = Vector2::from_angle(eng::Canvas::TAU * float(j) / 6 + 0.3f);
      c.draw_line(p.pos + d * (r * 0.35f), p.pos + d * r, w, 2.0f);
    }
  }
  c.pop_clip();
}

void LayanganMinigame::_gambar_langit(eng::Canvas& c) const {
  for (const Awan& a : _awan) {
    // Three puffs around the middle; the picture's margin leaves room for their soft rims.
    const float s = a.skala;
    // The numbers are the puffs' reach from the middle: 19 + 12 = 31 to the left, 18 upwards, 20 +
    // 14 = 34 to the right and 5 + 14 = 19, taken as 20, downwards. At scale 1 the picture is 69
    // by 42 with its middle at (33, 20). Moving or enlarging a puff means changing these too.
    const Vector2 tengah{std::ceil(31 * s) + 2, std::ceil(18 * s) + 2};
    const Vector2 ukuran = tengah + Vector2{std::ceil(34 * s) + 2, std::ceil(20 * s) + 2};
    // The cloud's place is rounded and the middle is already whole, so the picture lands on whole
    // pixels although the cloud drifts by fractions.
    a.lukisan.gambar(*this, c, ukuran, [&](eng::Canvas& k) {
      k.draw_circle(tengah, 18 * s, AWAN);
      k.draw_circle(tengah + Vector2{20, 5} * s, 14 * s, AWAN);
      k.draw_circle(tengah + Vector2{-19, 6} * s, 12 * s, AWAN);
    }, Vector2{std::round(a.pos.x), std::round(a.pos.y)} - tengah);
  }
  // the wind: an arrow along it (to the right in a calm) that grows with its speed
  const eng::Font* f = get_theme_font("font");
  const Vector2 pusat{ARENA.x - 60, 44};
  c.draw_string_outline(f, {ARENA.x - 150, 24}, tr("Angin"), eng::HAlign::RIGHT, 100, 15, 4, GELAP);
  c.draw_string(f, {ARENA.x - 150, 24}, tr("Angin"), eng::HAlign::RIGHT, 100, 15, Color(1, 1, 1));
  const float laju = _angin.length();
  // Below 3 px/s the direction would jitter, and dividing by a speed of zero would give no
  // direction at all.
  const Vector2 arah = laju > 3.0f ? _angin / laju : Vector2{1, 0};
  // A calm gives 14 px, a wind of 40 px/s gives 28.
  const float panjang = 14.0f + 0.35f * laju;
  const Vector2 ujung = pusat + arah * (panjang / 2), pangkal = pusat - arah * (panjang / 2);
  c.draw_line(pangkal, ujung, Color(1, 1, 1), 3.0f);
  const Vector2 n{-arah.y, arah.x};
  const std::array<Vector2, 3> kepala{ujung + arah * 6.0f, ujung - arah * 4.0f + n * 6.0f, ujung - arah * 4.0f - n * 6.0f};
  c.draw_colored_polygon(kepala, Color(1, 1, 1));
}

void LayanganMinigame::_gambar_layang(eng::Canvas& c, const Layang& k, size_t i) const {
  if (k.pos.y > ARENA.y + 60) return;
  // The offset per kite keeps them from swaying in step.
  const float t = float(_jam) + float(i) * 1.7f;
  // A flying kite rocks by at most 0.08 rad. A cut one swings by up to 0.6 rad on its own fall
  // time, which starts at 0, so the swing begins upright.
  const float putar = k.hidup ? 0.08f * std::sin(t * 1.8f) : 0.6f * float(std::sin(k.jatuh * 4.0));
  const Color w = k.hidup ? k.warna : k.warna.darkened(0.25f);
  auto r = [&](Vector2 v) { return k.pos + v.rotated(putar); };
  // The red glow marks the moments when a rival pulls, in which _silang wears the player's line
  // faster.
  if (i > 0 && k.denyut > 0.0 && k.hidup) c.draw_circle(k.pos, 30, Color(0.95f, 0.2f, 0.15f, 0.25f));
  // the tail sways behind the bottom tip
  std::array<Vector2, 7> ekor;
  for (size_t j = 0; j < ekor.size(); ++j) {
    const float y = 20.0f + 7.0f * float(j);
    // The sway grows with j, from nothing at the first point, so the tail stays fixed to the
    // bottom tip at (0, 20).
    ekor[j] = r({6.0f * std::sin(t * 3.0f + float(j) * 0.9f) * float(j) / 6.0f, y});
  }
  c.draw_polyline(ekor, w.darkened(0.15f), 2.0f);
  for (size_t j = 2; j < ekor.size(); j += 2) c.draw_circle(ekor[j], 3.0f, ShopUI::KUNING);
  const std::array<Vector2, 4> belah{r({0, -20}), r({14, -3}), r({0, 20}), r({-14, -3})};
  c.draw_colored_polygon(belah, w);
  c.draw_polyline(std::array<Vector2, 5>{belah[0], belah[1], belah[2], belah[3], belah[0]}, w.darkened(0.35f), 2.0f);
  c.draw_line(belah[0], belah[2], w.darkened(0.35f), 1.5f);
  c.draw_line(belah[3], belah[1], w.darkened(0.35f), 1.5f);
  const eng::Font* f = get_theme_font("font");
  if (k.hidup) {
    c.draw_string_outline(f, k.pos + Vector2{-60, -28}, k.nama, eng::HAlign::CENTER, 120, 14, 4, GELAP);
    c.draw_string(f, k.pos + Vector2{-60, -28}, k.nama, eng::HAlign::CENTER, 120, 14, Color(1, 1, 1));
  }
  // Shown while the rival holds still before its attack, which gives the player time to lift the
  // finger.
  if (i > 0 && k.hidup && k.peringatan > 0.0) {
    const float denyut = 1.0f + 0.15f * std::sin(float(_jam) * 18.0f);
    const Vector2 p = k.pos + Vector2{0, -52};
    c.draw_circle(p, 13 * denyut, ShopUI::MERAH);
    c.draw_string(f, p + Vector2{-20, 8}, "!", eng::HAlign::CENTER, 40, 22, Color(1, 1, 1));
  }
  // The ring shows that a tap still counts: apart from the tap's distance these are the conditions
  // of _tangkap, limited to kites above the bottom edge.
  if (i > 0 && !k.hidup && !k.dipungut && k.jatuh < TANGKAP_MAKS && k.pos.y < ARENA.y) {
    const float denyut = 30.0f + 5.0f * std::sin(float(_jam) * 8.0f);
    c.draw_circle_outline(k.pos, denyut, ShopUI::KUNING, 3.0f);
  }
}

void LayanganMinigame::_gambar_meter(eng::Canvas& c) const {
  const eng::Font* f = get_theme_font("font");
  c.draw_rect({{}, ARENA}, BINGKAI, false, 3.0f);
  // each flier's line strength under its anchor
  for (const Layang& k : _kites) {
    // Stays within 0 and 1 without a clamp, because _putus sets a line that has run out to exactly
    // 0.
    const float isi = float(k.benang / BENANG_MAKS);
    const Color w = isi > 0.5f ? ShopUI::HIJAU : isi > 0.25f ? KUNING_TUA : ShopUI::MERAH;
    const Rect2 bar{k.jangkar.x - 28, ARENA.y - 8, 56, 6};
    c.draw_rect({bar.position.x - 1, bar.position.y - 1, bar.size.x + 2, bar.size.y + 2}, GELAP);
    c.draw_rect({bar.position.x, bar.position.y, bar.size.x * isi, bar.size.y}, w);
  }
  // front() on an empty vector is undefined.
  if (_kites.empty()) return;
  const Layang& kamu = _kites.front();
  const float tegang = float(kamu.tegang / 100.0);
  meter(c, f, {14, 6}, tr("Tegangan"), tegang,
        kamu.tegang < 55 ? ShopUI::HIJAU : kamu.tegang <= ZONA_MERAH ? KUNING_TUA : ShopUI::MERAH);
  // the red zone above 80
  c.draw_rect({14 + 86 + 130 * float(ZONA_MERAH / 100), 5, 2, 16}, ShopUI::MERAH);
  const float benang = float(kamu.benang / BENANG_MAKS);
  meter(c, f, {14, 24}, tr("Benang"), benang, benang > 0.3f ? BIRU : ShopUI::MERAH);
  if (_fase == Fase::TERBANG && kamu.hidup) {
    const std::string kata = _tarik ? tr("TARIK") : tr("ULUR");
    const Vector2 p{ARENA.x / 2 - 80, ARENA.y - 48};
    c.draw_string_outline(f, p, kata, eng::HAlign::CENTER, 160, 24, 5, GELAP);
    c.draw_string(f, p, kata, eng::HAlign::CENTER, 160, 24, _tarik ? ShopUI::ORANYE : BIRU_MUDA);
  }
}

}  // namespace padaro
