#include "engine/sdl_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/sdl_font.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/texture.hpp"

namespace eng {
namespace {

SDL_BlendMode to_sdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::MULTIPLY: return SDL_BLENDMODE_MUL;
    case BlendMode::MIX: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Pixels whose centres fall inside r, as SDL's triangle rasteriser fills them.
SDL_Rect snap(const Rect2& r) {
  int x0 = int(std::lround(r.position.x)), y0 = int(std::lround(r.position.y));
  int x1 = int(std::lround(r.end().x)), y1 = int(std::lround(r.end().y));
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void add(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <typename T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
};

// std::ceil as a whole number, clamped far outside any picture. Without SSE4.1 std::ceil is a
// library call, and the row fill takes two for every row of every triangle.
int ceil_px(float v) {
  v = std::clamp(v, -1e9f, 1e9f);
  const int i = int(v);
  return i + (float(i) < v ? 1 : 0);
}

// Rows of pixels (ARGB8888) blended in place, four at a time where the processor has SSE2.
// Each lane keeps to 0–255: no channel spills into the next.

// Adds add (alpha byte 0) to n pixels, each channel saturating at 255.
void add_row(uint32_t* row, int n, uint32_t add) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(int(add));
  for (; x + 4 <= n; x += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), v));
  }
#endif
  const uint32_t add_rb = add & 0x00ff00ffu, add_g = add & 0x0000ff00u;
  for (; x < n; ++x) {
    const uint32_t p = row[x];
    uint32_t rb = (p & 0x00ff00ffu) + add_rb;
    uint32_t g = (p & 0x0000ff00u) + add_g;
    rb |= (rb & 0x01000100u) - ((rb & 0x01000100u) >> 8);
    g |= (g & 0x00010000u) - ((g & 0x00010000u) >> 8);
    row[x] = (p & 0xff000000u) | (rb & 0x00ff00ffu) | (g & 0x0000ff00u);
  }
}

// dst = (dst * keep256 + mix) >> 8 per channel, mix per channel as B, G, R, A of one pixel
// (the colour times its alpha, times 256, plus rounding).
void mix_row(uint32_t* row, int n, uint32_t keep256, const uint32_t mix[4]) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(short(keep256));
  const __m128i m = _mm_setr_epi16(short(mix[0]), short(mix[1]), short(mix[2]), short(mix[3]),
                                   short(mix[0]), short(mix[1]), short(mix[2]), short(mix[3]));
  for (; x + 4 <= n; x += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i d = _mm_loadu_si128(at);
    __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, k), m), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, k), m), 8);
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
  }
#endif
  const uint32_t mix_rb = mix[2] << 16 | mix[0], mix_ag = mix[3] << 16 | mix[1];
  for (; x < n; ++x) {
    const uint32_t p = row[x];
    const uint32_t rb = (((p & 0x00ff00ffu) * keep256 + mix_rb) >> 8) & 0x00ff00ffu;
    const uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * keep256 + mix_ag) >> 8) & 0x00ff00ffu;
    row[x] = ag << 8 | rb;
  }
}

// Adds pictures' pixels (colours already times alpha), scaled by ka (0–256), to a row.
void add_scaled_row(uint32_t* row, const uint32_t* in, int n, uint32_t ka) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(short(ka));
  const __m128i no_alpha = _mm_set1_epi32(0x00ffffff);
  for (; x + 4 <= n; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), k), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), k), 8);
    const __m128i add = _mm_and_si128(_mm_packus_epi16(lo, hi), no_alpha);
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), add));
  }
#endif
  for (; x < n; ++x) {
    const uint32_t p = in[x], d = row[x];
    uint32_t rb = (d & 0x00ff00ffu) + ((((p & 0x00ff00ffu) * ka) >> 8) & 0x00ff00ffu);
    uint32_t g = (d & 0x0000ff00u) + ((((p & 0x0000ff00u) * ka) >> 8) & 0x0000ff00u);
    rb |= (rb & 0x01000100u) - ((rb & 0x01000100u) >> 8);
    g |= (g & 0x00010000u) - ((g & 0x00010000u) >> 8);
    row[x] = (d & 0xff000000u) | (rb & 0x00ff00ffu) | (g & 0x0000ff00u);
  }
}

// Mixes pictures' pixels (colours already times alpha) over a row, their alpha scaled by ka
// (0–256): dst = src · ka + dst · (1 − alpha · ka), alpha included, saturating at 255.
void mix_scaled_row(uint32_t* row, const uint32_t* in, int n, uint32_t ka) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(short(ka));
  const __m128i full = _mm_set1_epi16(256);
  for (; x + 4 <= n; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i d = _mm_loadu_si128(at);
    __m128i out[2];
    for (int h = 0; h < 2; ++h) {
      const __m128i p16 = h == 0 ? _mm_unpacklo_epi8(p, zero) : _mm_unpackhi_epi8(p, zero);
      const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
      const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(p16, k), 8);
      // Each pixel's alpha in all four of its lanes, as 0–256.
      __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
      a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
      const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8);
      out[h] = _mm_add_epi16(src, kept);
    }
    _mm_storeu_si128(at, _mm_packus_epi16(out[0], out[1]));
  }
#endif
  for (; x < n; ++x) {
    const uint32_t p = in[x], d = row[x];
    const uint32_t sa = ((p >> 24) * ka) >> 8;
    const uint32_t keep = 256 - (sa + (sa >> 7));
    uint32_t res = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const uint32_t c = ((((p >> shift) & 0xff) * ka) >> 8) + ((((d >> shift) & 0xff) * keep) >> 8);
      res |= std::min(255u, c) << shift;
    }
    row[x] = res;
  }
}

int circle_segments(float radius_px) {
  return std::clamp(int(std::ceil(Canvas::TAU * radius_px / 4.0f)), 12, 256);
}

// Signed distance from p to a rounded rect (negative inside).
float rounded_rect_distance(Vector2 p, const Rect2& r, float radius) {
  Vector2 half = r.size * 0.5f;
  radius = std::min({radius, half.x, half.y});
  Vector2 q{std::fabs(p.x - r.center().x) - (half.x - radius),
            std::fabs(p.y - r.center().y) - (half.y - radius)};
  Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

SdlCanvas::SdlCanvas(SdlRenderer& renderer) : _renderer(renderer) {
  SDL_RendererInfo info;
  _software = SDL_GetRendererInfo(renderer.sdl(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  _targets.push_back(Target{SDL_GetRenderTarget(renderer.sdl()), {}, nullptr, {}, {}});
}

SdlCanvas::~SdlCanvas() {
  // Leave the renderer drawing to where it was when this canvas was made.
  set_target(_targets.front().texture);
  SDL_RenderSetClipRect(_renderer.sdl(), nullptr);
}

Transform2D SdlCanvas::to_target() const {
  Vector2 origin = _targets.back().origin;
  if (origin == Vector2{}) return transform();
  return Transform2D::translation(-origin) * transform();
}

float SdlCanvas::line_width(float width) const {
  return width > 0.0f ? width * transform().uniform_scale() : 1.0f;
}

SDL_Color SdlCanvas::sdl_color(Color c) const {
  c = c * modulate();
  return {Color::to_byte(c.r), Color::to_byte(c.g), Color::to_byte(c.b), Color::to_byte(c.a)};
}

void SdlCanvas::prepare_texture(SDL_Texture* texture, SDL_Color tint) {
  SDL_SetTextureBlendMode(texture, to_sdl(blend_mode()));
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

bool SdlCanvas::invisible(SDL_Color c) const {
  // Multiplying by a colour of alpha 0 still darkens; mixing or adding it changes nothing.
  return c.a == 0 && blend_mode() != BlendMode::MULTIPLY;
}

SDL_Rect SdlCanvas::drawable() const {
  SDL_Renderer* r = _renderer.sdl();
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_Texture* target = SDL_GetRenderTarget(r)) {
    SDL_QueryTexture(target, nullptr, nullptr, &bounds.w, &bounds.h);
  } else {
    SDL_GetRendererOutputSize(r, &bounds.w, &bounds.h);
  }
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return {0, 0, 0, 0};
  }
  return bounds;
}

SDL_Surface* SdlCanvas::direct_surface() {
  SDL_Surface* s = _renderer.surface();
  if (!_software || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) ||
      SDL_GetRenderTarget(_renderer.sdl()) != nullptr) {
    return nullptr;
  }
  SDL_RenderFlush(_renderer.sdl());  // what was asked before lands first
  return s;
}

void SdlCanvas::fill_rects(const SDL_Rect* rects, int count, SDL_Color c) {
  SDL_Surface* s = blend_mode() == BlendMode::MULTIPLY ? nullptr : direct_surface();
  if (!s) {
    SDL_SetRenderDrawBlendMode(_renderer.sdl(), to_sdl(blend_mode()));
    SDL_SetRenderDrawColor(_renderer.sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(_renderer.sdl(), rects, count);
    return;
  }
  // SDL blends a filled rect pixel by pixel through general code; into the software
  // picture the same sums run as one tight loop per row, several times faster.
  const SDL_Rect bounds = drawable();
  const uint32_t a = c.a, keep = 255 - a;
  const uint32_t pr = c.r * a, pg = c.g * a, pb = c.b * a;  // the colour times its alpha
  auto div255 = [](uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
  const bool add = blend_mode() == BlendMode::ADD;
  const uint32_t added = div255(pr) << 16 | div255(pg) << 8 | div255(pb);
  // The result stays below 256 in every channel, so nothing spills into the next.
  const uint32_t keep256 = (keep * 256 + 127) / 255;
  const uint32_t mix[4] = {(pb / 255) * 256 + 127, (pg / 255) * 256 + 127, (pr / 255) * 256 + 127, a * 256 + 127};
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&rects[i], &bounds, &r)) continue;
    for (int y = r.y; y < r.y + r.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch)) + r.x;
      if (add) {
        add_row(row, r.w, added);
      } else {
        mix_row(row, r.w, keep256, mix);
      }
    }
  }
}

bool SdlCanvas::blend_picture(const Texture& texture, const SDL_Rect& from, const SDL_Rect& dst, SDL_Color tint,
                              LruCache<uint64_t, std::vector<uint32_t>>* kept) {
  const bool add = blend_mode() == BlendMode::ADD;
  if (!add && blend_mode() != BlendMode::MIX) return false;
  SDL_Surface* s = direct_surface();
  if (!s) return false;
  const SDL_Rect bounds = drawable();
  SDL_Rect shown;
  if (!SDL_IntersectRect(&dst, &bounds, &shown)) return true;
  Fnv key;
  key.add(texture.content_key());
  key.add(from);
  key.add(dst.w);
  key.add(dst.h);
  key.add(tint.r);
  key.add(tint.g);
  key.add(tint.b);
  auto& cache = kept ? *kept : add ? _added : _blended;
  std::vector<uint32_t>* pixels = cache.find(key.h);
  if (!pixels) {
    // A picture seen once (a line of text typing out) goes to SDL: the copy pays only for
    // pictures drawn again. Keys of the two caches differ in what they hash, so one list of
    // sights serves both.
    if (!_seen.find(key.h)) {
      _seen.put(key.h, true);
      return false;
    }
    // The picture at the size it is drawn, scaled by SDL as it would be, then read back with
    // its colours multiplied by their alpha and the tint's colour.
    auto scaled = _renderer.create_render_target(dst.w, dst.h);
    if (!scaled) return false;
    std::vector<uint32_t> read(size_t(dst.w) * size_t(dst.h));
    SDL_Renderer* r = _renderer.sdl();
    SDL_SetRenderTarget(r, scaled->sdl());
    SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.sdl(), 255);
    SDL_RenderCopy(r, texture.sdl(), &from, nullptr);
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), dst.w * 4) == 0;
    SDL_SetRenderTarget(r, _targets.back().texture);
    apply_clip();
    if (!ok) return false;
    for (uint32_t& p : read) {
      const uint32_t a = p >> 24;
      auto pre = [a](uint32_t c, uint32_t t) { return (c * a * t + 32512) / 65025; };
      p = a << 24 | pre((p >> 16) & 0xff, tint.r) << 16 | pre((p >> 8) & 0xff, tint.g) << 8 | pre(p & 0xff, tint.b);
    }
    pixels = &cache.put(key.h, std::move(read), size_t(dst.w) * size_t(dst.h) * 4);
  }
  // Blended as SDL blends a tinted picture, in one tight loop: SDL's own modulated blends are
  // several times slower.
  const uint32_t ka = tint.a + (tint.a >> 7);  // 0–255 as 0–256
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch)) + shown.x;
    const uint32_t* in = pixels->data() + size_t(y - dst.y) * size_t(dst.w) + size_t(shown.x - dst.x);
    if (add) {
      add_scaled_row(row, in, shown.w, ka);
    } else {
      mix_scaled_row(row, in, shown.w, ka);
    }
  }
  return true;
}

bool SdlCanvas::fill_rows() {
  const std::vector<Vertex>& vs = _mesh.vertices;
  if (vs.empty()) return false;
  // The colour must be a straight function of y: flat shapes and top-to-bottom gradients.
  auto by_y = [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; };
  const Vertex& lo = *std::min_element(vs.begin(), vs.end(), by_y);
  const Vertex& hi = *std::max_element(vs.begin(), vs.end(), by_y);
  const float dy = hi.position.y - lo.position.y;
  auto color_at = [&](float y) {
    return dy > 1e-3f ? lo.color.lerp(hi.color, std::clamp((y - lo.position.y) / dy, 0.0f, 1.0f))
                      : lo.color;
  };
  for (const Vertex& v : vs) {
    Color want = color_at(v.position.y);
    if (std::fabs(want.r - v.color.r) > 1e-3f || std::fabs(want.g - v.color.g) > 1e-3f ||
        std::fabs(want.b - v.color.b) > 1e-3f || std::fabs(want.a - v.color.a) > 1e-3f) {
      return false;
    }
  }

  const SDL_Rect bounds = drawable();
  if (bounds.w <= 0 || bounds.h <= 0) return true;

  // A shape drawn again in the same form (the sun rays every frame, under a moving camera too)
  // keeps its rows, traced once relative to the whole pixel at its top-left corner; only the
  // colour of each row is worked out again. Shapes that change every frame are never kept.
  Vector2 lo_p = vs.front().position, hi_p = lo_p;
  for (const Vertex& v : vs) {
    lo_p = {std::min(lo_p.x, v.position.x), std::min(lo_p.y, v.position.y)};
    hi_p = {std::max(hi_p.x, v.position.x), std::max(hi_p.y, v.position.y)};
  }
  auto paint = [&](const RowShape& shape, int dx, int dy) {
    fill_shape(shape, dx, dy, bounds, [&](float y) { return sdl_color(color_at(y)); });
  };
  const bool keepable = hi_p.x - lo_p.x <= ROW_SHAPE_MAX_SIDE && hi_p.y - lo_p.y <= ROW_SHAPE_MAX_SIDE &&
                        std::fabs(lo_p.x) < 1e6f && std::fabs(lo_p.y) < 1e6f;
  if (keepable) {
    const Vector2 origin{std::floor(lo_p.x), std::floor(lo_p.y)};
    Fnv key;
    for (const Vertex& v : vs) key.add(v.position - origin);
    key.add(_mesh.indices.data(), _mesh.indices.size() * sizeof(int));
    RowShape* kept = _row_shapes.find(key.h);
    if (!kept && _rows_seen.find(key.h)) {
      RowShape shape;
      trace_rows(origin, {-ROW_SHAPE_MAX_SIDE, -ROW_SHAPE_MAX_SIDE, 3 * ROW_SHAPE_MAX_SIDE, 3 * ROW_SHAPE_MAX_SIDE}, shape);
      const size_t bytes = shape.spans.size() * sizeof(SDL_Rect) + shape.start.size() * sizeof(int) + 64;
      kept = &_row_shapes.put(key.h, std::move(shape), bytes);
    }
    if (kept) {
      paint(*kept, int(origin.x), int(origin.y));
      return true;
    }
    _rows_seen.put(key.h, true);
  }
  trace_rows({0.0f, 0.0f}, bounds, _traced);
  paint(_traced, 0, 0);
  return true;
}

void SdlCanvas::trace_rows(Vector2 origin, const SDL_Rect& within, RowShape& out) {
  const std::vector<Vertex>& vs = _mesh.vertices;
  // Pixels whose centres fall inside a triangle, row by row. Each edge is evaluated from its
  // upper end, so triangles sharing it split its pixels without gaps or double blending.
  _spans.clear();
  int top = within.y + within.h, bottom = within.y;
  for (size_t i = 0; i + 2 < _mesh.indices.size(); i += 3) {
    Vector2 p[3];
    for (size_t k = 0; k < 3; ++k) p[k] = vs[size_t(_mesh.indices[i + k])].position - origin;
    const float ymin = std::min({p[0].y, p[1].y, p[2].y}), ymax = std::max({p[0].y, p[1].y, p[2].y});
    const int y0 = std::max(within.y, ceil_px(ymin - 0.5f));
    const int y1 = std::min(within.y + within.h, ceil_px(ymax - 0.5f));
    for (int y = y0; y < y1; ++y) {
      const float yc = float(y) + 0.5f;
      float xs[2];
      int n = 0;
      for (int e = 0; e < 3 && n < 2; ++e) {
        Vector2 a = p[e], b = p[(e + 1) % 3];
        if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
        if (yc >= a.y && yc < b.y) xs[n++] = a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y);
      }
      if (n < 2) continue;
      const int x0 = std::max(within.x, ceil_px(std::min(xs[0], xs[1]) - 0.5f));
      const int x1 = std::min(within.x + within.w, ceil_px(std::max(xs[0], xs[1]) - 0.5f));
      if (x1 <= x0) continue;
      _spans.push_back({x0, y, x1 - x0, 1});
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  out.top = top;
  out.start.clear();
  out.spans.clear();
  if (_spans.empty()) return;

  // In row order (a counting sort: the triangles come in any order), left to right within a
  // row, where runs that touch become one rect.
  _row_fill.assign(size_t(bottom - top) + 1, 0);
  for (const SDL_Rect& r : _spans) ++_row_fill[size_t(r.y - top) + 1];
  for (size_t k = 1; k < _row_fill.size(); ++k) _row_fill[k] += _row_fill[k - 1];
  _sorted.resize(_spans.size());
  for (const SDL_Rect& r : _spans) _sorted[size_t(_row_fill[size_t(r.y - top)]++)] = r;
  // Each row's count has moved its start onto the next row's: row y now starts at entry y - 1.
  out.start.reserve(size_t(bottom - top) + 1);
  out.start.push_back(0);
  for (int y = top; y < bottom; ++y) {
    const auto from = _sorted.begin() + (y == top ? 0 : _row_fill[size_t(y - top - 1)]);
    const auto to = _sorted.begin() + _row_fill[size_t(y - top)];
    if (from != to) {
      std::sort(from, to, [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
      out.spans.push_back(*from);
      for (auto it = from + 1; it != to; ++it) {
        SDL_Rect& prev = out.spans.back();
        if (it->x == prev.x + prev.w) {
          prev.w += it->w;
        } else {
          out.spans.push_back(*it);
        }
      }
    }
    out.start.push_back(int(out.spans.size()));
  }
}

template <typename ColorAt>
void SdlCanvas::fill_shape(const RowShape& shape, int dx, int dy, const SDL_Rect& bounds, ColorAt&& color_at) {
  // The colour is the same along a row, and one colour covers a run of rows: each run of rows
  // of one colour is one call.
  if (shape.start.empty()) return;
  const int rows = int(shape.start.size()) - 1;
  const int y0 = std::max(bounds.y, shape.top + dy), y1 = std::min(bounds.y + bounds.h, shape.top + rows + dy);
  _spans.clear();
  SDL_Color run{0, 0, 0, 0};
  auto flush = [&] {
    if (!_spans.empty()) fill_rects(_spans.data(), int(_spans.size()), run);
    _spans.clear();
  };
  for (int y = y0; y < y1; ++y) {
    const size_t r = size_t(y - dy - shape.top);
    const int from = shape.start[r], to = shape.start[r + 1];
    if (from == to) continue;
    const SDL_Color c = color_at(float(y) + 0.5f);
    if (invisible(c)) continue;
    if (c.r != run.r || c.g != run.g || c.b != run.b || c.a != run.a) {
      flush();
      run = c;
    }
    for (int k = from; k < to; ++k) {
      const SDL_Rect& span = shape.spans[size_t(k)];
      const int x0 = std::max(bounds.x, span.x + dx), x1 = std::min(bounds.x + bounds.w, span.x + dx + span.w);
      if (x1 > x0) _spans.push_back({x0, y, x1 - x0, 1});
    }
  }
  flush();
}

template <typename Paint>
const Texture* SdlCanvas::painted(uint64_t key, int w, int h, Paint&& paint) {
  if (std::unique_ptr<Texture>* found = _painted.find(key)) return found->get();
  // Kept from the second sight on: shapes that change every frame never fill the cache.
  if (!_seen.find(key)) {
    _seen.put(key, true);
    return nullptr;
  }
  auto picture = _renderer.create_render_target(w, h);
  if (!picture) return nullptr;
  SDL_SetRenderTarget(_renderer.sdl(), picture->sdl());
  paint();
  SDL_SetRenderTarget(_renderer.sdl(), _targets.back().texture);
  apply_clip();
  return _painted.put(key, std::move(picture), size_t(w) * size_t(h) * 4).get();
}

void SdlCanvas::submit(const Texture* texture) {
  if (_mesh.empty()) return;
  const bool shows = std::any_of(_mesh.vertices.begin(), _mesh.vertices.end(),
                                 [&](const Vertex& v) { return !invisible(sdl_color(v.color)); });
  if (!shows || (!texture && _software && fill_rows())) {
    _mesh.clear();
    return;
  }
  SDL_Renderer* r = _renderer.sdl();
  auto build = [&](Vector2 offset) {
    _vertices.clear();
    auto add = [&](const Vertex& v) {
      _vertices.push_back({{v.position.x - offset.x, v.position.y - offset.y}, sdl_color(v.color), {v.uv.x, v.uv.y}});
    };
    // SDL's software renderer takes two neighbouring triangles that look like halves of an
    // axis-aligned rectangle for one and fills the whole box, which is wrong for fans and
    // turned quads. An empty triangle after each real one keeps it from pairing them.
    if (_software) {
      const SDL_Vertex gap{{-1e6f, -1e6f}, {0, 0, 0, 0}, {0, 0}};
      _vertices.reserve(_mesh.indices.size() * 2);
      for (size_t i = 0; i + 2 < _mesh.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) add(_mesh.vertices[size_t(_mesh.indices[i + k])]);
        _vertices.insert(_vertices.end(), 3, gap);
      }
    } else {
      _vertices.reserve(_mesh.vertices.size());
      for (const Vertex& v : _mesh.vertices) add(v);
    }
  };
  if (!texture && _software) {
    // The software rasteriser blends each triangle through a temporary surface the size of its
    // box. Painted once without blending into a picture of the shape's box, the shape is one
    // blended copy, and the same shape next frame costs only that copy. Triangles of a shape
    // do not overlap, so painting them without blending loses nothing.
    Vector2 lo = _mesh.vertices.front().position, hi = lo;
    for (const Vertex& v : _mesh.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    const int x0 = int(std::floor(lo.x)), y0 = int(std::floor(lo.y));
    const int w = int(std::ceil(hi.x)) - x0, h = int(std::ceil(hi.y)) - y0;
    if (w > 0 && h > 0 && int64_t(w) * h <= PAINTED_MAX_AREA) {
      const Vector2 origin{float(x0), float(y0)};
      Fnv key;
      key.add(uint8_t(1));
      key.add(w);
      key.add(h);
      for (const Vertex& v : _mesh.vertices) {
        key.add(v.position - origin);
        key.add(sdl_color(v.color));
      }
      key.add(_mesh.indices.data(), _mesh.indices.size() * sizeof(int));
      const Texture* shape = painted(key.h, w, h, [&] {
        build(origin);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(r, nullptr, _vertices.data(), int(_vertices.size()), nullptr, 0);
      });
      if (shape) {
        const SDL_Rect dst{x0, y0, w, h};
        // Into the screen, mixed by the canvas's own loop: SDL blends a picture pixel by pixel,
        // several times slower (a dialogue box costs half a millisecond).
        if (!blend_picture(*shape, {0, 0, w, h}, dst, {255, 255, 255, 255}, &_shapes_blended)) {
          prepare_texture(shape->sdl(), {255, 255, 255, 255});
          SDL_RenderCopy(r, shape->sdl(), nullptr, &dst);
        }
        _mesh.clear();
        return;
      }
    }
  }
  build({});
  if (texture) {
    prepare_texture(texture->sdl(), {255, 255, 255, 255});
  } else {
    SDL_SetRenderDrawBlendMode(r, to_sdl(blend_mode()));
  }
  SDL_RenderGeometry(r, texture ? texture->sdl() : nullptr, _vertices.data(), int(_vertices.size()),
                     _software ? nullptr : _mesh.indices.data(),
                     _software ? 0 : int(_mesh.indices.size()));
  _mesh.clear();
}

void SdlCanvas::_draw_rect(const Rect2& rect, Color color, bool filled, float width) {
  Transform2D t = to_target();
  if (filled && t.is_axis_aligned()) {
    SDL_Rect r = snap(t.xform_rect(rect));
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Color c = sdl_color(color);
    if (invisible(c)) return;
    fill_rects(&r, 1, c);
    return;
  }
  const Vector2 corners[4] = {t.xform(rect.position), t.xform({rect.end().x, rect.position.y}),
                              t.xform(rect.end()), t.xform({rect.position.x, rect.end().y})};
  if (filled) {
    _mesh.add_convex(corners, color, false);
  } else {
    _mesh.add_stroke(corners, color, line_width(width), true, false);
  }
  submit();
}

void SdlCanvas::_draw_style_box(const StyleBoxFlat& style, const Rect2& rect) {
  style.build_mesh(_mesh, rect, to_target());
  submit();
}

void SdlCanvas::_draw_circle(Vector2 center, float radius, Color color, bool filled, float width,
                             bool antialiased) {
  Transform2D t = to_target();
  int n = circle_segments(radius * t.uniform_scale());
  std::vector<Vector2> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ring[size_t(i)] = t.xform(center + Vector2::from_angle(TAU * float(i) / float(n)) * radius);
  }
  if (filled) {
    _mesh.add_convex(ring, color, antialiased);
  } else {
    _mesh.add_stroke(ring, color, line_width(width), true, antialiased);
  }
  submit();
}

void SdlCanvas::_draw_arc(Vector2 center, float radius, float start_angle, float end_angle,
                          int point_count, Color color, float width, bool antialiased) {
  Transform2D t = to_target();
  const bool full = std::fabs(end_angle - start_angle) >= TAU - 1e-4f;
  std::vector<Vector2> points(static_cast<size_t>(point_count));
  for (int i = 0; i < point_count; ++i) {
    float a = start_angle + (end_angle - start_angle) * float(i) / float(point_count - 1);
    points[size_t(i)] = t.xform(center + Vector2::from_angle(a) * radius);
  }
  _mesh.add_stroke(points, color, line_width(width), full, antialiased);
  submit();
}

void SdlCanvas::_draw_polyline(std::span<const Vector2> points, Color color, float width,
                               bool antialiased) {
  Transform2D t = to_target();
  std::vector<Vector2> mapped(points.size());
  std::transform(points.begin(), points.end(), mapped.begin(), [&](Vector2 p) { return t.xform(p); });
  _mesh.add_stroke(mapped, color, line_width(width), false, antialiased);
  submit();
}

void SdlCanvas::_draw_dashed_line(Vector2 from, Vector2 to, Color color, float width, float dash) {
  float length = from.distance_to(to);
  if (length <= 0.0f) return;
  Transform2D t = to_target();
  Vector2 dir = (to - from) / length;
  float w = line_width(width);
  constexpr float MAX_DASHES = 10000.0f;
  dash = std::max(dash, length / (2.0f * MAX_DASHES));
  for (float d = 0.0f; d < length; d += 2.0f * dash) {
    const Vector2 piece[2] = {t.xform(from + dir * d), t.xform(from + dir * std::min(d + dash, length))};
    _mesh.add_stroke(piece, color, w, false, false);
  }
  submit();
}

void SdlCanvas::_draw_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                              std::span<const Vector2> uvs, const Texture* texture) {
  Transform2D t = to_target();
  std::vector<Vector2> mapped(points.size());
  std::transform(points.begin(), points.end(), mapped.begin(), [&](Vector2 p) { return t.xform(p); });
  _mesh.add_polygon(mapped, colors, uvs);
  if (texture) _renderer.mark_drawn(*texture);
  submit(texture);
}

void SdlCanvas::_draw_texture(const Texture& texture, const Rect2& rect, const Rect2& src_rect,
                              Color modulate, const TextureDraw& how) {
  if (!how.tile) {
    draw_texture_piece(texture, rect, src_rect, modulate, how.flip_h, how.flip_v, how.transpose);
    return;
  }
  // Tiles at the texture's own size from the top-left corner; the last row and column cut.
  constexpr int MAX_TILES = 4096;
  Vector2 tile = how.transpose ? Vector2{texture.size().y, texture.size().x} : texture.size();
  if (tile.x < 1.0f || tile.y < 1.0f) return;
  int tiles = 0;
  for (float y = rect.position.y; y < rect.end().y; y += tile.y) {
    for (float x = rect.position.x; x < rect.end().x && tiles < MAX_TILES; x += tile.x, ++tiles) {
      Vector2 size{std::min(tile.x, rect.end().x - x), std::min(tile.y, rect.end().y - y)};
      Rect2 src({}, how.transpose ? Vector2{size.y, size.x} : size);
      draw_texture_piece(texture, {{x, y}, size}, src, modulate, how.flip_h, how.flip_v, how.transpose);
    }
  }
}

const std::vector<uint32_t>* SdlCanvas::picture_pixels(const Texture& picture) {
  std::vector<uint32_t>& px = picture._picture_pixels;
  if (!px.empty()) return &px;
  const int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0 || !picture.is_render_target()) return nullptr;
  px.resize(size_t(w) * size_t(h));
  SDL_Renderer* r = _renderer.sdl();
  SDL_SetRenderTarget(r, picture.sdl());
  const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
  SDL_SetRenderTarget(r, _targets.back().texture);
  apply_clip();
  if (!ok) px.clear();
  return px.empty() ? nullptr : &px;
}

void SdlCanvas::_draw_picture(const Texture& picture, const Rect2& rect, Color modulate) {
  const SDL_Color tint = sdl_color(modulate);
  if (invisible(tint)) return;
  _renderer.mark_drawn(picture);
  const Transform2D t = to_target();
  const bool upright = t.is_axis_aligned() && t.x.x > 0.0f && t.y.y > 0.0f;
  if (upright && blend_mode() == BlendMode::MIX && tint.r == 255 && tint.g == 255 && tint.b == 255) {
    const std::vector<uint32_t>* px = picture_pixels(picture);
    if (SDL_Surface* s = px ? direct_surface() : nullptr) {
      // Mixed straight into the screen, scaled to the nearest pixel: SDL's copy with a fade is
      // several times slower, and would take the colours for plain ones.
      const SDL_Rect dst = snap(t.xform_rect(rect));
      const SDL_Rect bounds = drawable();
      SDL_Rect shown;
      if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &bounds, &shown)) return;
      const int w = picture.width(), h = picture.height();
      const bool same = dst.w == w && dst.h == h;
      std::vector<uint32_t> line(same ? 0 : size_t(shown.w));
      std::vector<int> from_x(same ? 0 : size_t(shown.w));
      for (int x = 0; x < int(from_x.size()); ++x) {
        from_x[size_t(x)] = std::min(w - 1, int((int64_t(shown.x - dst.x + x) * w + w / 2) / dst.w));
      }
      const uint32_t ka = tint.a + (tint.a >> 7);
      for (int y = shown.y; y < shown.y + shown.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch)) + shown.x;
        const int sy = same ? y - dst.y : std::min(h - 1, int((int64_t(y - dst.y) * h + h / 2) / dst.h));
        const uint32_t* in = px->data() + size_t(sy) * size_t(w);
        if (same) {
          mix_scaled_row(row, in + (shown.x - dst.x), shown.w, ka);
        } else {
          for (int x = 0; x < shown.w; ++x) line[size_t(x)] = in[from_x[size_t(x)]];
          mix_scaled_row(row, line.data(), shown.w, ka);
        }
      }
      return;
    }
  }
  // Elsewhere (into another target, turned, tinted): a copy whose colours are divided by their
  // alpha again, made once, drawn as any picture is.
  if (!picture._picture_plain) {
    const std::vector<uint32_t>* px = picture_pixels(picture);
    if (!px) return;
    Image plain = Image::create(picture.width(), picture.height());
    uint8_t* out = plain.data();
    for (uint32_t p : *px) {
      const uint32_t a = p >> 24;
      auto un = [a](uint32_t c) { return uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
      *out++ = un((p >> 16) & 0xff);
      *out++ = un((p >> 8) & 0xff);
      *out++ = un(p & 0xff);
      *out++ = uint8_t(a);
    }
    picture._picture_plain = _renderer.create_texture(plain);
    if (!picture._picture_plain) return;
  }
  draw_texture_piece(*picture._picture_plain, rect, {{}, picture.size()}, modulate, false, false, false);
}

void SdlCanvas::draw_texture_piece(const Texture& texture, const Rect2& rect, const Rect2& src,
                                   Color modulate, bool flip_h, bool flip_v, bool transpose) {
  if (invisible(sdl_color(modulate))) return;
  _renderer.mark_drawn(texture);
  Transform2D t = to_target();
  if (!transpose && t.is_axis_aligned()) {
    SDL_Rect dst = snap(t.xform_rect(rect));
    SDL_Rect from = snap(src);
    if (dst.w <= 0 || dst.h <= 0 || from.w <= 0 || from.h <= 0) return;
    // A mirroring transform or a negative size flips the picture.
    flip_h ^= (t.x.x < 0.0f) != (rect.size.x < 0.0f);
    flip_v ^= (t.y.y < 0.0f) != (rect.size.y < 0.0f);
    SDL_Color tint = sdl_color(modulate);
    // An opaque picture under an opaque tint is a plain copy, then the tint multiplied over
    // it: SDL's copy with a colour modulation is several times slower than the two together.
    const bool plain = texture.is_opaque() && blend_mode() == BlendMode::MIX && tint.a == 255;
    bool tinted = plain && (tint.r != 255 || tint.g != 255 || tint.b != 255);
    SDL_Texture* handle = texture.sdl();
    const int64_t area = int64_t(dst.w) * dst.h;
    // Opaque pictures (fading illustrations, map pieces) keep SDL's own paths.
    if (!plain && !texture.is_opaque() && !flip_h && !flip_v && !texture.is_render_target() &&
        area <= (blend_mode() == BlendMode::ADD ? ADDED_MAX_AREA : MIXED_MAX_AREA) &&
        blend_picture(texture, from, dst, tint)) {
      return;
    }
    if (_software && !tinted && !texture.is_render_target() && (from.w != dst.w || from.h != dst.h) &&
        int64_t(dst.w) * dst.h <= SCALED_MAX_AREA) {
      // Scaled once to the size it is drawn at (lamp glows, icons), the picture is a plain
      // copy each frame instead of SDL's scaling through temporary surfaces.
      Fnv key;
      key.add(uint8_t(2));
      key.add(texture.content_key());
      key.add(from);
      key.add(dst.w);
      key.add(dst.h);
      const Texture* scaled = painted(key.h, dst.w, dst.h, [&] {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        SDL_RenderCopy(_renderer.sdl(), handle, &from, nullptr);
      });
      if (scaled) {
        handle = scaled->sdl();
        from = {0, 0, dst.w, dst.h};
      }
    }
    if (tinted && _software && !flip_h && !flip_v && from.w == dst.w && from.h == dst.h) {
      // Better still, the picture tinted once per tint and kept: a map picture under the
      // phase's light costs a plain copy, standing or walking.
      const SDL_Rect bounds = drawable();
      SDL_Rect shown;
      if (!SDL_IntersectRect(&dst, &bounds, &shown)) return;
      const SDL_Rect part{from.x + shown.x - dst.x, from.y + shown.y - dst.y, shown.w, shown.h};
      if (const Texture* copy = _renderer.tinted(texture, tint, part)) {
        handle = copy->sdl();
        from = part;
        dst = shown;
        tinted = false;
      }
    }
    if (plain) {
      SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(handle, 255, 255, 255);
      SDL_SetTextureAlphaMod(handle, 255);
    } else {
      prepare_texture(handle, tint);
    }
    int flips = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    if (flips == 0) {
      SDL_RenderCopy(_renderer.sdl(), handle, &from, &dst);
    } else {
      SDL_RenderCopyEx(_renderer.sdl(), handle, &from, &dst, 0.0, nullptr, SDL_RendererFlip(flips));
    }
    if (tinted) {
      SDL_SetRenderDrawBlendMode(_renderer.sdl(), SDL_BLENDMODE_MUL);
      SDL_SetRenderDrawColor(_renderer.sdl(), tint.r, tint.g, tint.b, 255);
      SDL_RenderFillRect(_renderer.sdl(), &dst);
    }
    return;
  }
  float u0 = src.position.x / float(texture.width()), u1 = src.end().x / float(texture.width());
  float v0 = src.position.y / float(texture.height()), v1 = src.end().y / float(texture.height());
  if (flip_h) std::swap(u0, u1);
  if (flip_v) std::swap(v0, v1);
  // SDL's software triangles crash on large ones (a turned full-screen picture): a big quad goes
  // as a grid of pieces no larger than MAX_TEXTURED_PIECE on screen, with the same mapping.
  const float wide = t.basis_xform({rect.size.x, 0.0f}).length(), high = t.basis_xform({0.0f, rect.size.y}).length();
  const int nx = std::clamp(int(std::ceil(wide / MAX_TEXTURED_PIECE)), 1, 64);
  const int ny = std::clamp(int(std::ceil(high / MAX_TEXTURED_PIECE)), 1, 64);
  const int base = int(_mesh.vertices.size());
  for (int j = 0; j <= ny; ++j) {
    const float b = float(j) / float(ny);
    for (int i = 0; i <= nx; ++i) {
      const float a = float(i) / float(nx);
      const Vector2 local{rect.position.x + rect.size.x * a, rect.position.y + rect.size.y * b};
      // Transposed, a point across the rect samples the texture down it, and the other way round.
      const Vector2 uv = transpose ? Vector2{u0 + (u1 - u0) * b, v0 + (v1 - v0) * a}
                                   : Vector2{u0 + (u1 - u0) * a, v0 + (v1 - v0) * b};
      _mesh.add_vertex(t.xform(local), modulate, uv);
    }
  }
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const int k = base + j * (nx + 1) + i;
      _mesh.add_triangle(k, k + 1, k + nx + 2);
      _mesh.add_triangle(k, k + nx + 2, k + nx + 1);
    }
  }
  submit(&texture);
}

void SdlCanvas::_draw_string(const Font& font, Vector2 position, std::string_view text,
                             int font_size, int outline_size, Color color) {
  Transform2D t = to_target();
  float scale = t.uniform_scale();
  if (scale <= 0.0f) return;
  // Rasterise at the size the text has on screen, so scaled interfaces stay sharp.
  int size = std::clamp(int(std::lround(float(font_size) * scale)), Font::MIN_SIZE, Font::MAX_SIZE);
  int outline = outline_size > 0 ? std::max(1, int(std::lround(float(outline_size) * scale * 0.5f))) : 0;
  const TextLine& line = font.layout_line(text, size);
  Vector2 origin = t.xform(position);
  Vector2 across = t.x / scale, down = t.y / scale;  // one target pixel along the text
  const bool upright = t.is_axis_aligned() && t.x.x > 0.0f && t.y.y > 0.0f;
  auto at = [&](float x, float y) { return origin + across * x + down * y; };
  SDL_Color tint = sdl_color(color);
  if (invisible(tint)) return;

  for (const TextRun& run : line.runs) {
    if (run.face == TextRun::PLACEHOLDER) {
      // A hollow box per code point no font has.
      float advance = run.width / float(run.code_points), w = advance * 0.6f, h = float(size) * 0.7f;
      for (int i = 0; i < run.code_points; ++i) {
        float x = run.x + advance * float(i) + (advance - w) * 0.5f;
        const Vector2 box[4] = {at(x, -h), at(x + w, -h), at(x + w, 0), at(x, 0)};
        _mesh.add_stroke(box, color, std::max(1.0f, float(size) / 16.0f), true, false);
      }
      submit();
      continue;
    }
    const Texture* tex = _renderer.text_cache().get(run, size, outline);
    if (!tex) continue;
    float x = run.x - float(outline), y = -float(sdl_font::ascent(run.face, size) + outline);
    if (upright) {
      SDL_Rect dst{int(std::lround(origin.x + x)), int(std::lround(origin.y + y)), tex->width(), tex->height()};
      if (int64_t(dst.w) * dst.h <= MIXED_MAX_AREA && blend_picture(*tex, {0, 0, dst.w, dst.h}, dst, tint)) continue;
      prepare_texture(tex->sdl(), tint);
      SDL_RenderCopy(_renderer.sdl(), tex->sdl(), nullptr, &dst);
      continue;
    }
    float w = float(tex->width()), h = float(tex->height());
    int base = int(_mesh.vertices.size());
    _mesh.add_vertex(at(x, y), color, {0, 0});
    _mesh.add_vertex(at(x + w, y), color, {1, 0});
    _mesh.add_vertex(at(x + w, y + h), color, {1, 1});
    _mesh.add_vertex(at(x, y + h), color, {0, 1});
    _mesh.add_triangle(base, base + 1, base + 2);
    _mesh.add_triangle(base, base + 2, base + 3);
    submit(tex);
  }
}

void SdlCanvas::_clear(Color color) {
  SDL_SetRenderDrawColor(_renderer.sdl(), Color::to_byte(color.r), Color::to_byte(color.g),
                         Color::to_byte(color.b), Color::to_byte(color.a));
  SDL_RenderClear(_renderer.sdl());
}

void SdlCanvas::set_target(SDL_Texture* texture) {
  if (SDL_GetRenderTarget(_renderer.sdl()) != texture) SDL_SetRenderTarget(_renderer.sdl(), texture);
}

void SdlCanvas::apply_clip() {
  const Clip* clip = current_clip();
  if (!clip) {
    SDL_RenderSetClipRect(_renderer.sdl(), nullptr);
    return;
  }
  Rect2 local = clip->device;
  local.position -= _targets.back().origin;
  SDL_Rect r = snap(local);
  r.w = std::max(r.w, 0);
  r.h = std::max(r.h, 0);
  SDL_RenderSetClipRect(_renderer.sdl(), &r);
}

void SdlCanvas::_on_push_clip(const Clip& clip) {
  if (clip.rounded) {
    Target layer{_targets.back().texture, _targets.back().origin, nullptr, clip, transform()};
    if (clip.device.size.x > 0.0f && clip.device.size.y > 0.0f) {
      float x0 = std::floor(clip.device.position.x), y0 = std::floor(clip.device.position.y);
      int w = int(std::ceil(clip.device.end().x) - x0), h = int(std::ceil(clip.device.end().y) - y0);
      layer.layer = _renderer.create_render_target(w, h);
      if (layer.layer) {
        layer.texture = layer.layer->sdl();
        layer.origin = {x0, y0};
      }
    }
    _targets.push_back(std::move(layer));
    set_target(_targets.back().texture);
  }
  apply_clip();
}

void SdlCanvas::_on_pop_clip(const Clip& clip) {
  if (clip.rounded && _targets.size() > 1) {
    Target layer = std::move(_targets.back());
    _targets.pop_back();
    if (layer.layer) composite_layer(layer);
    set_target(_targets.back().texture);
  }
  apply_clip();
}

void SdlCanvas::composite_layer(Target& layer) {
  std::optional<Image> img = layer.layer->to_image();
  set_target(_targets.back().texture);
  if (!img) return;
  // Children were blended onto transparent pixels, which leaves colours multiplied by their
  // alpha: divide that out, then cut the corners by the coverage of the rounded rect.
  const Transform2D to_local = layer.clip_transform.affine_inverse();
  const float px_per_unit = layer.clip_transform.uniform_scale();
  for (int y = 0; y < img->height(); ++y) {
    uint8_t* row = img->data() + size_t(y) * size_t(img->pitch());
    for (int x = 0; x < img->width(); ++x) {
      uint8_t* p = row + size_t(x) * 4;
      if (p[3] == 0) continue;
      Vector2 local = to_local.xform(layer.origin + Vector2{float(x) + 0.5f, float(y) + 0.5f});
      float d = rounded_rect_distance(local, layer.clip.local, layer.clip.radius) * px_per_unit;
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255, p[c] * 255 / p[3]));
      p[3] = uint8_t(std::lround(float(p[3]) * coverage));
    }
  }
  auto composite = _renderer.create_texture(*img);
  if (!composite) return;
  apply_clip();
  Vector2 at = layer.origin - _targets.back().origin;
  SDL_Rect dst{int(at.x), int(at.y), img->width(), img->height()};
  prepare_texture(composite->sdl(), {255, 255, 255, 255});
  SDL_RenderCopy(_renderer.sdl(), composite->sdl(), nullptr, &dst);
  // The copy is queued: run it before the texture goes away.
  SDL_RenderFlush(_renderer.sdl());
}

void SdlCanvas::_on_begin_target(Texture& target) {
  target._picture_pixels.clear();
  target._picture_plain.reset();
  _targets.push_back(Target{target.sdl(), {}, nullptr, {}, {}});
  set_target(target.sdl());
  apply_clip();
}

void SdlCanvas::_on_end_target() {
  if (_targets.size() > 1) _targets.pop_back();
  set_target(_targets.back().texture);
  apply_clip();
}

}  // namespace eng
