/*
 * Paints boxes, wood, awnings, text, portraits, money and short effects straight onto the canvas
 * it is given, at positions the caller supplies. What lasts between calls is the wood image, the
 * textures and the cache that finds them. Texture lookups go through bound_cache first, which
 * empties the cache when the screen or tree has changed, so a pointer from one screen is not used
 * on another. The larger drawings are layered from the small ones, so the order of calls within
 * them decides what covers what.
 */
#include "widgets/mini_gfx.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/render_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::HAlign;
using eng::Rect2;
using eng::Texture;
using eng::Vector2;

namespace {

constexpr float PI = 3.14159265358979f;
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* KUNCI_KAYU = "kayu";
constexpr float LEBAR_EFEK_TEKS = 220.0f;

// --- Texture cache -------------------------------------------------------------------------------

// Textures belong to one screen (RenderContext), so the cache is bound to the screen and the tree
// that draws on it, and starts again when either changes.
struct Cache {
  eng::RenderContext* context = nullptr;
  const eng::SceneTree* tree = nullptr;
  // Expires with the tree, so a new tree that happens to get the same address is not taken for the
  // old one.
  std::weak_ptr<const void> tree_life;
  std::unordered_map<std::string, const Texture*> entries;  // null: known to be missing
  // Pictures loaded by path, which the context may free (a big one): asked again when it has.
  std::unordered_map<std::string, const Texture*> loaded;
  // The context's texture generation when `loaded` was last matched to it; tex compares the two
  // before trusting a stored pointer.
  uint64_t generation = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

// Textures made here are never destroyed: at exit the screen that owns their handles is gone
// before static destructors run. Held through a static pointer so they still count as reachable.
std::vector<std::unique_ptr<Texture>>& kept_textures() {
  static auto* kept = new std::vector<std::unique_ptr<Texture>>();
  return *kept;
}

// The cache for the screen being drawn on, or null when there is none.
Cache* bound_cache() {
  eng::SceneTree* tree = eng::SceneTree::current();
  eng::Viewport* vp = eng::Viewport::find(tree);
  eng::RenderContext* context = vp ? vp->render_context() : nullptr;
  if (!context) return nullptr;
  Cache& c = cache();
  if (c.context != context || c.tree != tree || c.tree_life.expired()) {
    // Drops the lookups, not the textures: those made here stay in kept_textures. The generation
    // can stay as it is, because `loaded` is empty now and a mismatch merely clears it once more.
    c.entries.clear();
    c.loaded.clear();
    c.context = context;
    c.tree = tree;
    c.tree_life = tree->lifetime();
  }
  return &c;
}

// --- Wood grain ------------------------------------------------------------------------------------

// 2D gradient (Perlin) noise over a shuffled lattice, roughly -1..1.
class GradientNoise {
 public:
  // Shuffles by swapping from the top down, so each value 0..255 stays in the table exactly once.
  // The same seed gives the same grain.
  explicit GradientNoise(uint64_t seed) {
    for (int i = 0; i < 256; ++i) _perm[size_t(i)] = uint8_t(i);
    eng::RandomNumberGenerator rng(seed);
    for (int i = 255; i > 0; --i) {
      std::swap(_perm[size_t(i)], _perm[size_t(rng.randi_range(0, i))]);
    }
  }

  // Blends the contributions of the four lattice corners around the point, first along x, then
  // along y. At whole coordinates the result is 0, since the offsets and both blend weights are 0.
  // Floor, not a plain cast, keeps dx and dy in 0..1 for negative input too.
  float sample(float x, float y) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = fade(dx), v = fade(dy);
    const float n00 = corner(ix, iy, dx, dy);
    const float n10 = corner(ix + 1, iy, dx - 1, dy);
    const float n01 = corner(ix, iy + 1, dx, dy - 1);
    const float n11 = corner(ix + 1, iy + 1, dx - 1, dy - 1);
    const float top = n00 + (n10 - n00) * u;
    const float bottom = n01 + (n11 - n01) * u;
    // Unit gradients peak at about 0.71; stretch that to 1.
    return std::clamp((top + (bottom - top) * v) * 1.41421356f, -1.0f, 1.0f);
  }

 private:
  // Runs from 0 to 1 with a flat slope at both ends, so no creases show along the lattice lines;
  // 0.5 gives 0.5.
  static float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
  float corner(int ix, int iy, float dx, float dy) const {
    // The masks wrap the lattice every 256 cells and keep the index in the table. The low three
    // bits pick one of eight directions 45 degrees apart: h = 10 gives 2, a quarter turn, so the
    // corner returns about dy.
    const uint8_t h = _perm[(_perm[size_t(ix & 255)] + iy) & 255];
    const float a = float(h & 7) * (PI / 4.0f);
    return std::cos(a) * dx + std::sin(a) * dy;
  }

  std::array<uint8_t, 256> _perm{};
};

eng::Image make_wood() {
  constexpr int SIDE = MiniGfx::KAYU_SISI;
  constexpr int PLANK = 32;
  constexpr Color TERANG{0.66f, 0.5f, 0.32f};
  constexpr Color GELAP{0.58f, 0.42f, 0.27f};
  constexpr float FREQUENCY = 0.04f;
  const GradientNoise noise(7);
  eng::Image img = eng::Image::create(SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y) {
    const int q = y / PLANK;
    // Planks cycle through three shades: q % 3 of 0, 1, 2 mixes in 0, 0.5 or 1 of the darker
    // colour. Row 70 is in plank 2 and takes GELAP whole.
    const Color base = TERANG.lerp(GELAP, float(q % 3) / 2.0f);
    for (int x = 0; x < SIDE; ++x) {
      // One pixel moves the sample 0.014 along x but 0.16 along y, which stretches the grain
      // lengthwise along the planks. g stays within -0.5..0.5, so the darkening below runs from
      // -0.075 to 0.275.
      const float g = noise.sample(0.35f * float(x) * FREQUENCY, 4.0f * float(y) * FREQUENCY) * 0.5f;
      Color px = base.darkened(0.1f + 0.35f * g);
      // Last row of one plank and first of the next, such as 31 and 32, together make a dark seam
      // two pixels high.
      if (y % PLANK == 0 || y % PLANK == PLANK - 1) px = px.darkened(0.35f);
      // One upright joint per plank, moved 41 columns from the plank above and wrapping at the
      // side.
      if ((x + 41 * q) % SIDE == 0) px = px.darkened(0.25f);
      img.set_pixel(x, y, px);
    }
  }
  return img;
}

// --- Money -----------------------------------------------------------------------------------------

void draw_ring(Canvas& c, Vector2 center, float radius, int segments, Color color, float width) {
  // A closed ring needs one point more than it has segments, as the first and last coincide: 24
  // segments take 25 points.
  c.draw_arc(center, radius, 0.0f, Canvas::TAU, segments + 1, color, width, true);
}

void draw_koin(Canvas& c, Vector2 p, int64_t nilai, float s, bool angka) {
  const Color warna = MiniGfx::warna_uang(nilai);
  c.draw_circle(p + Vector2{1.5f, 3.0f} * s, 20.0f * s, Color(0, 0, 0, 0.25f));
  c.draw_circle(p, 20.0f * s, warna);
  draw_ring(c, p, 20.0f * s, 24, warna.darkened(0.4f), 2.5f * s);
  draw_ring(c, p, 14.0f * s, 20, warna.darkened(0.2f), 1.5f * s);
  // Cut to a whole font size, so s = 0.5 gives 7. Below the font's minimum the coin is drawn
  // without its label.
  const int size = int(15.0f * s);
  if (angka && size >= eng::Font::MIN_SIZE) {
    c.draw_string(nullptr, p + Vector2{-20.0f, 6.0f} * s, MiniGfx::label_uang(nilai), HAlign::CENTER,
                  40.0f * s, size, Color(0.3f, 0.25f, 0.1f));
  }
}

// p is the centre of the note. Size, circle and label scale with s, while corner radius and line
// widths stay in plain pixels.
void draw_lembar(Canvas& c, Vector2 p, int64_t nilai, float s, bool angka) {
  const Color warna = MiniGfx::warna_uang(nilai);
  const Vector2 size = Vector2{68.0f, 38.0f} * s;
  const Rect2 note(p - size * 0.5f, size);
  MiniGfx::kotak(c, note, warna, 5.0f, warna.darkened(0.45f), 2.0f, true);
  c.draw_rect(note.grown(-4.0f * s), warna.lightened(0.18f), false, 1.5f);
  c.draw_circle(note.center() + Vector2{-14.0f, 0.0f} * s, 9.0f * s, warna.lightened(0.32f));
  const int font_size = int(17.0f * s);
  if (angka && font_size >= eng::Font::MIN_SIZE) {
    c.draw_string(nullptr, {note.position.x, note.position.y + 26.0f * s}, MiniGfx::label_uang(nilai),
                  HAlign::RIGHT, size.x - 6.0f * s, font_size, WHITE);
  }
}

}  // namespace

// --- Textures ----------------------------------------------------------------------------------------

const Texture* MiniGfx::tex(const std::string& path) {
  Cache* c = bound_cache();
  if (!c) return nullptr;
  // A new generation means the context may have freed pictures, so the stored pointers could
  // dangle; all paths are asked for again.
  if (c->generation != c->context->texture_generation()) {
    c->loaded.clear();
    c->generation = c->context->texture_generation();
  }
  auto it = c->loaded.find(path);
  if (it != c->loaded.end()) return it->second;
  const Texture* t = nullptr;
  if (auto file = eng::Resources::resolve(path)) t = c->context->load_texture(*file);
  // A failed load is stored as null too, so a missing picture is not looked up again on every
  // frame.
  c->loaded.emplace(path, t);
  return t;
}

// Computed on the first call and kept for good; a new screen needs a new texture but not new
// pixels.
const eng::Image& MiniGfx::gambar_kayu() {
  static const eng::Image wood = make_wood();
  return wood;
}

const Texture* MiniGfx::tex_kayu() {
  Cache* c = bound_cache();
  if (!c) return nullptr;
  auto it = c->entries.find(KUNCI_KAYU);
  if (it != c->entries.end()) return it->second;
  std::unique_ptr<Texture> made = c->context->create_texture(gambar_kayu());
  const Texture* t = made.get();
  // Ownership moves to kept_textures, so the raw pointer stays valid. It goes into `entries`,
  // which a generation change leaves alone. A failure is remembered as null, and kayu then paints
  // its flat colour.
  if (made) kept_textures().push_back(std::move(made));
  c->entries.emplace(KUNCI_KAYU, t);
  return t;
}

// --- Shapes --------------------------------------------------------------------------------------------

void MiniGfx::kotak(Canvas& c, const Rect2& r, Color warna, float radius, Color tepi, float tebal,
                    bool bayang) {
  eng::StyleBoxFlat style;
  style.bg_color = warna;
  style.set_corner_radius_all(radius);
  // A fully transparent tepi means no border, whatever tebal says; the red wash in potret relies
  // on this.
  if (tepi.a > 0.0f) {
    style.border_color = tepi;
    style.set_border_width_all(tebal);
  }
  if (bayang) {
    style.shadow_color = Color(0, 0, 0, 0.28f);
    style.shadow_size = 7.0f;
    style.shadow_offset = {0.0f, 4.0f};
  }
  c.draw_style_box(style, r);
}

// Corners run clockwise from the top left and pair with the colours by index, so both lists must
// keep the same order.
void MiniGfx::gradien(Canvas& c, const Rect2& r, Color atas, Color bawah) {
  const std::array<Vector2, 4> points{r.position, {r.end().x, r.position.y}, r.end(),
                                      {r.position.x, r.end().y}};
  const std::array<Color, 4> colors{atas, atas, bawah, bawah};
  c.draw_polygon(points, colors);
}

void MiniGfx::kayu(Canvas& c, const Rect2& r) {
  if (const Texture* t = tex_kayu()) {
    c.draw_texture_rect(*t, r, true);
  } else {
    c.draw_rect(r, Color(0.62f, 0.46f, 0.3f));  // no screen to make the texture for
  }
  gradien(c, Rect2(r.position, {r.size.x, std::min(r.size.y, 24.0f)}), Color(0, 0, 0, 0.28f),
          Color(0, 0, 0, 0));
}

void MiniGfx::tenda(Canvas& c, const Rect2& r, Color a, Color b, int garis) {
  // Also guards the division by garis below.
  if (garis < 1) return;
  const float w = r.size.x / float(garis);
  const float lower = r.end().y - 12.0f;
  std::array<Vector2, 9> scallop;
  for (int i = 0; i < garis; ++i) {
    const float x = r.position.x + w * float(i);
    const Color col = i % 2 == 0 ? a : b;
    // Half a pixel wider than its share, so neighbouring stripes overlap and no hairline gap
    // shows. The lowest 12 pixels are left to the scallops.
    c.draw_rect(Rect2(x, r.position.y, w + 0.5f, r.size.y - 12.0f), col);
    for (size_t k = 0; k < scallop.size(); ++k) {
      const float t = float(k) / 8.0f;
      // Half a sine wave: 0 at both ends of the stripe and 12 at the middle point, k = 4, which
      // touches the bottom of r.
      scallop[k] = {x + w * t, lower + 12.0f * std::sin(PI * t)};
    }
    c.draw_colored_polygon(scallop, col);
  }
  gradien(c, Rect2(r.position, {r.size.x, r.size.y * 0.5f}), Color(1, 1, 1, 0.16f),
          Color(1, 1, 1, 0));
}

void MiniGfx::bayangan(Canvas& c, Vector2 p, float rx, float ry, float alpha) {
  std::array<Vector2, 24> points;
  for (size_t k = 0; k < points.size(); ++k) {
    const float a = Canvas::TAU * float(k) / float(points.size());
    points[k] = p + Vector2{std::cos(a) * rx, std::sin(a) * ry};
  }
  c.draw_colored_polygon(points, Color(0, 0, 0, alpha));
}

// --- Text and buttons ----------------------------------------------------------------------------------

void MiniGfx::teks(Canvas& c, Vector2 p, std::string_view s, float lebar, int ukuran, Color warna,
                   HAlign rata, bool bayang) {
  // Translated here, so callers such as tombol pass the untranslated text on.
  const std::string text = tr(s);
  if (bayang) {
    c.draw_string(nullptr, p + Vector2{1.5f, 2.0f}, text, rata, lebar, ukuran, Color(0, 0, 0, 0.35f));
  }
  c.draw_string(nullptr, p, text, rata, lebar, ukuran, warna);
}

void MiniGfx::tombol(Canvas& c, const Rect2& r, std::string_view s, Color warna, int ukuran,
                     bool tekan) {
  Rect2 b = r;
  // Pressed, the face drops 3 pixels and loses its shadow; r itself is unchanged.
  if (tekan) b.position.y += 3.0f;
  kotak(c, b, warna, 12.0f, warna.darkened(0.45f), 3.0f, !tekan);
  gradien(c, Rect2(b.position.x + 5.0f, b.position.y + 4.0f, b.size.x - 10.0f, b.size.y * 0.42f),
          Color(1, 1, 1, 0.34f), Color(1, 1, 1, 0.04f));
  // The text position is a baseline, so it sits 0.34 of the font size below the middle to look
  // centred: top 100, height 50 and size 20 give 131.8.
  teks(c, {b.position.x, b.position.y + b.size.y * 0.5f + 0.34f * float(ukuran)}, s, b.size.x,
       ukuran, WHITE, HAlign::CENTER, true);
}

// --- Portraits and money -------------------------------------------------------------------------------

Color MiniGfx::tint_potret(float mood) {
  // Moods from -0.1 to 0.1 count as neutral; potret uses the same limits for its shake, ring and
  // wash.
  if (mood < -0.1f) return Color(1.0f, 0.78f, 0.78f);
  if (mood > 0.1f) return Color(1.05f, 1.05f, 1.0f);
  return WHITE;
}

void MiniGfx::potret(Canvas& c, const std::string& path, const Rect2& r, double waktu, float mood) {
  // Drawn before the lookup, so a missing picture still leaves an empty frame.
  kotak(c, r, WARNA_BINGKAI, 14.0f, WARNA_TEPI_BINGKAI, 4.0f, true);
  const Texture* t = tex(path);
  if (!t) return;
  const Vector2 size = t->size();
  // Cuts out the upper middle of the picture: from 200 by 300 it takes 152 by 186, starting at
  // (24, 6).
  const Rect2 crop(size.x * 0.12f, size.y * 0.02f, size.x * 0.76f, size.y * 0.62f);
  Rect2 target = r.grown(-5.0f);
  // The shake reaches 3 pixels to either side, within the 5 pixel inset, so the picture does not
  // leave the frame.
  if (mood < -0.1f) target.position.x += 3.0f * float(std::sin(40.0 * waktu));
  c.draw_texture_rect_region(*t, target, crop, tint_potret(mood));
  if (mood > 0.1f) {
    draw_ring(c, r.center(), 0.62f * r.size.x, 28, Color(0.4f, 0.85f, 0.5f, 0.4f * mood), 4.0f);
  } else if (mood < -0.1f) {
    // Rounded like the frame, so no red corners stick out past it.
    kotak(c, r, Color(1.0f, 0.2f, 0.2f, 0.12f * -mood), 14.0f, Color(0, 0, 0, 0), 0.0f, false);
  }
}

std::string MiniGfx::label_uang(int64_t nilai) {
  // Whole thousands only: 500 stays "500", 2000 gives "2K" and 1500 gives "1K".
  if (nilai >= 1000) return std::to_string(nilai / 1000) + "K";
  return std::to_string(nilai);
}

Color MiniGfx::warna_uang(int64_t nilai) {
  // Coins are settled first, so the switch sees just the values is_koin turns down; an amount not
  // listed gets grey.
  if (is_koin(nilai)) return nilai >= 1000 ? WARNA_EMAS : WARNA_PERAK;
  switch (nilai) {
    case 2000: return Color(0.62f, 0.64f, 0.68f);
    case 5000: return Color(0.72f, 0.55f, 0.4f);
    case 10000: return Color(0.6f, 0.42f, 0.7f);
    case 20000: return Color(0.45f, 0.72f, 0.5f);
    case 50000: return Color(0.4f, 0.62f, 0.85f);
    case 100000: return Color(0.85f, 0.4f, 0.42f);
    default: return Color(0.6f, 0.6f, 0.6f);
  }
}

// ukuran is a scale, not pixels: 1 gives a coin of radius 20 or a note of 68 by 38, both centred
// on p.
void MiniGfx::uang(Canvas& c, Vector2 p, int64_t nilai, float ukuran, bool angka) {
  if (is_koin(nilai)) {
    draw_koin(c, p, nilai, ukuran, angka);
  } else {
    draw_lembar(c, p, nilai, ukuran, angka);
  }
}

// --- Effects -------------------------------------------------------------------------------------------

void MiniGfx::efek_gambar(Canvas& c, std::span<const Efek> daftar) {
  for (const Efek& e : daftar) {
    // Progress from 0 to 1. A duration of 0 or less counts as finished, which avoids the division
    // and draws nothing visible. The list is only read; ageing and removing effects is up to the
    // caller.
    const float k = e.durasi > 0.0 ? std::clamp(float(e.umur / e.durasi), 0.0f, 1.0f) : 1.0f;
    if (e.jenis == Efek::Jenis::TEKS) {
      // Centred on the start point: the line is aligned in a box that begins half a box left.
      const Vector2 q = e.posisi + Vector2{-LEBAR_EFEK_TEKS / 2, -50.0f * k};
      // The text rises 50 pixels in all and is drawn as given, without translation. Halfway it is
      // 25 up with alpha 0.75, its shadow at 0.2: squaring k keeps the words readable longer.
      c.draw_string(nullptr, q + Vector2{1.0f, 2.0f}, e.teks, HAlign::CENTER, LEBAR_EFEK_TEKS, 24,
                    Color(0, 0, 0, 0.4f * (1.0f - k)));
      c.draw_string(nullptr, q, e.teks, HAlign::CENTER, LEBAR_EFEK_TEKS, 24,
                    e.warna.with_alpha(1.0f - k * k));
    } else {
      const float t = float(e.umur);
      // Flies at its starting velocity while the growing 80 t² term pulls it down. With velocity
      // (40, -100) and t = 0.5 it is 20 to the right and 30 up.
      const Vector2 at = e.posisi + e.kecepatan * t + Vector2{0.0f, 80.0f * t * t};
      c.draw_circle(at, 4.5f * (1.0f - k), e.warna.with_alpha(1.0f - k));
    }
  }
}

}  // namespace padaro
