// How a fish from the catalogue draws itself when it has no picture: its kind's body shape
// (plain, deep, slender, snapper, arowana, catfish, eel, crab, or the rubbish hooked instead),
// in its colours and pattern, laid out in a 100 × 50 unit frame with the head toward +x and
// fitted into the rectangle it is given, bigger kinds a little larger. Flat fills with a darker
// outline, like the drawn insects; icons paint it once into their picture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/fish_db.hpp"
#include "engine/canvas.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"
#include "items/item_icon.hpp"
#include "items/item_icon_gambar.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;
using B = FishItem::Bentuk;

namespace {

constexpr float PI = Canvas::TAU / 2.0f;
constexpr Color HITAM{0.05f, 0.05f, 0.08f};
constexpr Color PUTIH{1.0f, 1.0f, 1.0f};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// A body seen from the side: its top and bottom edges from the tail (t = 0) to the snout (t = 1).
struct Profil {
  float x0, x1;          // tail root and snout
  float atas, bawah;     // the greatest height above and below the axis
  float puncak;          // where it is thickest
  float ekor, moncong;   // the height kept at the tail root and at the snout, as a share
  float e;               // fullness of the curve (smaller is rounder)

  float f(float t) const {
    if (t < puncak) return lerp(ekor, 1.0f, std::pow(std::sin(t / puncak * PI / 2), e));
    return lerp(moncong, 1.0f, std::pow(std::sin((1.0f - t) / (1.0f - puncak) * PI / 2), e));
  }
  float x(float t) const { return lerp(x0, x1, t); }
  Vector2 atas_di(float t) const { return {x(t), -atas * f(t)}; }
  Vector2 bawah_di(float t) const { return {x(t), bawah * f(t)}; }
  Vector2 tengah_di(float t, float k) const { return {x(t), lerp(-atas * f(t), bawah * f(t), k)}; }
};

enum class Ekor { CABANG, KIPAS, TEGAK };
enum class Sirip { HALUS, DURI };

struct Jenis {
  Profil p;
  Ekor ekor;
  float ekor_besar;
  float punggung_dari, punggung_sampai, punggung_tinggi;
  Sirip sirip;
  float dubur_dari, dubur_sampai, dubur_tinggi;
};

// Drawing in units of the frame; lebar() turns screen pixels into units.
struct Pena {
  Canvas& c;
  float s;
  float lebar(float px) const { return px / s; }
  void poli(const std::vector<Vector2>& p, Color w) { c.draw_colored_polygon(p, w); }
  void tepi(std::vector<Vector2> p, Color w, float px = 1.6f) {
    p.push_back(p.front());
    c.draw_polyline(p, w, lebar(px), true);
  }
  void elips(Vector2 o, float rx, float ry, Color w, int n = 20) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
      const float a = Canvas::TAU * float(i) / float(n);
      p.push_back(o + Vector2{std::cos(a) * rx, std::sin(a) * ry});
    }
    c.draw_colored_polygon(p, w);
  }
  void garis(std::vector<Vector2> p, Color w, float px) { c.draw_polyline(p, w, lebar(px), true); }
  void mata(Vector2 o, float r) {
    c.draw_circle(o, std::max(r, lebar(2.0f)), PUTIH);
    c.draw_circle(o + Vector2{r * 0.2f, 0}, std::max(r * 0.5f, lebar(1.0f)), HITAM);
  }
};

const Jenis& jenis(B b) {
  static const Jenis BIASA{{-32, 38, 17, 15, 0.5f, 0.3f, 0.35f, 0.7f}, Ekor::TEGAK, 1.0f, 0.3f, 0.75f, 8, Sirip::DURI,
                           0.22f, 0.45f, 6};
  static const Jenis BULAT{{-28, 34, 22, 20, 0.5f, 0.26f, 0.35f, 0.55f}, Ekor::KIPAS, 1.0f, 0.18f, 0.8f, 7,
                           Sirip::HALUS, 0.15f, 0.5f, 8};
  static const Jenis RAMPING{{-36, 46, 11, 10, 0.5f, 0.16f, 0.15f, 0.8f}, Ekor::CABANG, 1.3f, 0.52f, 0.7f, 10,
                             Sirip::HALUS, 0.3f, 0.45f, 6};
  static const Jenis KAKAP{{-32, 40, 18, 15, 0.45f, 0.3f, 0.3f, 0.65f}, Ekor::TEGAK, 1.0f, 0.3f, 0.82f, 10,
                           Sirip::DURI, 0.22f, 0.42f, 7};
  static const Jenis ARWANA{{-42, 46, 10, 13, 0.55f, 0.42f, 0.4f, 0.5f}, Ekor::KIPAS, 1.1f, 0.06f, 0.28f, 9,
                            Sirip::HALUS, 0.04f, 0.3f, 10};
  static const Jenis LELE{{-44, 42, 9, 8, 0.85f, 0.45f, 0.7f, 0.5f}, Ekor::KIPAS, 0.75f, 0.14f, 0.7f, 4,
                          Sirip::HALUS, 0.08f, 0.62f, 4};
  switch (b) {
    case B::BULAT: return BULAT;
    case B::RAMPING: return RAMPING;
    case B::KAKAP: return KAKAP;
    case B::ARWANA: return ARWANA;
    case B::LELE: return LELE;
    default: return BIASA;
  }
}

// A fin standing on the back (arah −1) or hanging from the belly (+1) between two points of
// the body; a spiny one has a jagged edge.
std::vector<Vector2> sirip(const Profil& p, float dari, float sampai, float tinggi, Sirip jenis_sirip, float arah) {
  std::vector<Vector2> t;
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    const float u = lerp(dari, sampai, float(i) / n);
    t.push_back(arah < 0 ? p.atas_di(u) : p.bawah_di(u));
  }
  for (int i = n; i >= 0; --i) {
    const float k = float(i) / n;
    const float u = lerp(dari, sampai, k);
    Vector2 b = arah < 0 ? p.atas_di(u) : p.bawah_di(u);
    // Highest toward the front, sloping off to the back.
    float h = tinggi * lerp(0.55f, 1.0f, std::sin(std::min(1.0f, k * 1.4f) * PI / 2));
    if (jenis_sirip == Sirip::DURI && i % 2 == 1) h *= 0.6f;
    t.push_back(b + Vector2{-2.0f, arah * h});
  }
  return t;
}

std::vector<Vector2> ekor(const Profil& p, Ekor e, float besar) {
  const float x = p.x0 + 3.0f;
  const float akar = p.atas * p.ekor * 0.9f;
  const float L = 15.0f * besar, T = 16.0f * besar;
  switch (e) {
    case Ekor::CABANG:
      return {{x, -akar}, {x - L, -T}, {x - L * 0.45f, 0}, {x - L, T}, {x, akar}};
    case Ekor::KIPAS: {
      std::vector<Vector2> t{{x, -akar}};
      for (int i = 0; i <= 8; ++i) {
        const float a = lerp(-0.42f * PI, 0.42f * PI, float(i) / 8);
        t.push_back({x - 2.0f - std::cos(a) * L * 0.9f, std::sin(a) * T * 0.85f});
      }
      t.push_back({x, akar});
      return t;
    }
    case Ekor::TEGAK:
    default:
      return {{x, -akar}, {x - L * 0.8f, -T * 0.85f}, {x - L * 0.65f, 0}, {x - L * 0.8f, T * 0.85f}, {x, akar}};
  }
}

std::vector<Vector2> garis_luar(const Profil& p, int n = 28) {
  std::vector<Vector2> t;
  for (int i = 0; i <= n; ++i) t.push_back(p.atas_di(float(i) / n));
  for (int i = n; i >= 0; --i) t.push_back(p.bawah_di(float(i) / n));
  return t;
}

void ikan(Pena& k, const FishItem& f, B b) {
  const Jenis& j = jenis(b);
  const Profil& p = j.p;
  const Color gelap = f.warna.darkened(0.4f);
  const Color sirip_w = f.warna.darkened(0.18f);

  k.poli(ekor(p, j.ekor, j.ekor_besar), sirip_w);
  k.tepi(ekor(p, j.ekor, j.ekor_besar), gelap, 1.2f);
  k.poli(sirip(p, j.punggung_dari, j.punggung_sampai, j.punggung_tinggi, j.sirip, -1), sirip_w);
  k.poli(sirip(p, j.dubur_dari, j.dubur_sampai, j.dubur_tinggi, Sirip::HALUS, 1), sirip_w);
  if (b == B::RAMPING) {  // the little finlets before the tail
    for (float u : {0.1f, 0.18f, 0.26f}) {
      const Vector2 a = p.atas_di(u), d = p.bawah_di(u);
      k.poli({a, a + Vector2{-3, -4}, a + Vector2{2, 0}}, sirip_w);
      k.poli({d, d + Vector2{-3, 4}, d + Vector2{2, 0}}, sirip_w);
    }
  }

  const std::vector<Vector2> badan = garis_luar(p);
  k.poli(badan, f.warna);
  std::vector<Vector2> perut;
  for (int i = 2; i <= 26; ++i) perut.push_back(p.tengah_di(float(i) / 28, 0.55f));
  for (int i = 26; i >= 2; --i) perut.push_back(p.bawah_di(float(i) / 28));
  k.poli(perut, f.warna_perut);

  if (b == B::ARWANA) {  // big scales in rows
    const Color sisik = f.warna.darkened(0.25f);
    for (int baris = 0; baris < 3; ++baris) {
      for (int kol = 0; kol < 7; ++kol) {
        const float u = 0.14f + 0.1f * float(kol) + (baris % 2) * 0.05f;
        const Vector2 o = p.tengah_di(u, 0.2f + 0.28f * float(baris));
        k.c.draw_arc(o, 4.0f, -PI / 2, PI / 2, 6, sisik, k.lebar(1.0f), true);
      }
    }
  }
  if (f.motif == FishItem::Motif::BELANG) {
    for (float u : {0.3f, 0.42f, 0.54f, 0.66f}) {
      k.garis({p.tengah_di(u, 0.06f), p.tengah_di(u - 0.02f, 0.5f)}, gelap, std::max(1.5f, 3.0f * k.s));
    }
  } else if (f.motif == FishItem::Motif::TOTOL) {
    for (float u : {0.3f, 0.42f, 0.54f, 0.66f}) {
      for (float v : {0.18f, 0.38f}) k.c.draw_circle(p.tengah_di(u + v * 0.1f, v), std::max(1.8f, k.lebar(1.2f)), gelap);
    }
  }
  k.tepi(badan, gelap);

  // The gill's curve, the side fin, the eye and the mouth.
  const float ui = b == B::LELE ? 0.86f : 0.76f;
  k.c.draw_arc(p.tengah_di(ui, 0.5f) + Vector2{-6, 0}, p.atas * p.f(ui) * 0.7f, -0.35f * PI, 0.35f * PI, 10, gelap,
               k.lebar(1.2f), true);
  const Vector2 dada = p.tengah_di(ui - 0.05f, 0.62f);
  k.poli({dada, dada + Vector2{-9, 3}, dada + Vector2{-7, 7}}, sirip_w);
  const float ue = b == B::LELE ? 0.9f : 0.86f;
  const float ye = b == B::LELE ? 0.15f : (b == B::ARWANA ? 0.25f : 0.32f);
  k.mata(p.tengah_di(ue, ye), b == B::LELE ? 2.0f : std::clamp(p.atas * 0.2f, 2.6f, 4.0f));
  const Vector2 ujung = p.tengah_di(1.0f, b == B::ARWANA ? 0.15f : 0.6f);
  if (b == B::KAKAP) {  // a wide mouth, the lower jaw out front
    k.poli({ujung + Vector2{-10, 0}, ujung + Vector2{2, -1}, ujung + Vector2{1, 3}}, gelap);
  } else if (b == B::ARWANA) {  // the upturned mouth and its two chin barbels
    k.garis({ujung, ujung + Vector2{-9, 7}}, gelap, 1.6f);
    const Vector2 dagu = p.tengah_di(0.98f, 0.75f);
    k.garis({dagu, dagu + Vector2{6, -4}}, gelap, 1.2f);
    k.garis({dagu + Vector2{-1, 1}, dagu + Vector2{6, -1}}, gelap, 1.2f);
  } else if (b == B::LELE) {  // four long whiskers
    const Vector2 m = p.tengah_di(1.0f, 0.45f);
    k.garis({m, m + Vector2{6, -6}, m + Vector2{10, -10}}, gelap, 1.4f);
    k.garis({m, m + Vector2{7, -2}, m + Vector2{12, -2}}, gelap, 1.4f);
    k.garis({m + Vector2{-1, 3}, m + Vector2{6, 7}, m + Vector2{9, 12}}, gelap, 1.4f);
    k.garis({m + Vector2{-1, 3}, m + Vector2{7, 4}, m + Vector2{11, 6}}, gelap, 1.4f);
  } else {
    k.garis({ujung, ujung + Vector2{-5, 1}}, gelap, 1.4f);
  }
}

void belut(Pena& k, const FishItem& f) {
  const Color gelap = f.warna.darkened(0.4f);
  const int n = 30;
  std::vector<Vector2> atas, bawah, perut;
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) / n;
    const float x = lerp(-46, 44, t);
    const float y = 6.0f * std::sin(t * 1.8f * PI + 0.4f);
    const float dy = 6.0f * 1.8f * PI / 90.0f * std::cos(t * 1.8f * PI + 0.4f);
    Vector2 nrm = Vector2{-dy, 1.0f}.normalized();
    const float w = 6.5f * lerp(0.2f, 1.0f, std::pow(std::sin(std::min(1.0f, t * 1.3f) * PI / 2), 0.6f));
    atas.push_back(Vector2{x, y} - nrm * w);
    bawah.push_back(Vector2{x, y} + nrm * w);
    perut.push_back(Vector2{x, y} + nrm * (w * 0.45f));
  }
  std::vector<Vector2> badan = atas;
  // A rounded snout.
  const Vector2 kepala{44, 6.0f * std::sin(1.8f * PI + 0.4f)};
  for (int i = 1; i < 6; ++i) {
    const float a = -PI / 2 + PI * float(i) / 6;
    badan.push_back(kepala + Vector2{std::cos(a) * 6.0f, std::sin(a) * 6.5f});
  }
  for (int i = n; i >= 0; --i) badan.push_back(bawah[size_t(i)]);
  k.poli(badan, f.warna);
  std::vector<Vector2> sisi_perut = perut;
  for (int i = n; i >= 0; --i) sisi_perut.push_back(bawah[size_t(i)]);
  k.poli(sisi_perut, f.warna_perut.lerp(f.warna, 0.35f));
  k.tepi(badan, gelap);
  std::vector<Vector2> punggung(atas.begin(), atas.begin() + n * 3 / 4);
  k.garis(punggung, f.warna.darkened(0.25f), 1.0f);
  k.mata(kepala + Vector2{-1, -2.5f}, 2.0f);
  k.garis({kepala + Vector2{5, 2}, kepala + Vector2{-1, 2.5f}}, gelap, 1.3f);
}

void kepiting(Pena& k, const FishItem& f) {
  const Color gelap = f.warna.darkened(0.45f);
  const Color kaki = f.warna.darkened(0.15f);
  // Four legs each side, bent at the knee.
  for (float sisi : {-1.0f, 1.0f}) {
    for (int i = 0; i < 4; ++i) {
      const Vector2 akar{sisi * 16.0f, 2.0f + 4.0f * float(i)};
      const Vector2 lutut = akar + Vector2{sisi * 13.0f, -3.0f + 3.0f * float(i)};
      const Vector2 ujung = lutut + Vector2{sisi * 6.0f, 8.0f};
      k.garis({akar, lutut, ujung}, gelap, 4.2f * k.s + 1.4f);
      k.garis({akar, lutut, ujung}, kaki, 4.2f * k.s);
    }
  }
  // The claws held up in front, each with its pincer.
  for (float sisi : {-1.0f, 1.0f}) {
    const Vector2 bahu{sisi * 14.0f, -6.0f};
    const Vector2 siku{sisi * 26.0f, -12.0f};
    k.garis({bahu, siku}, gelap, 5.0f * k.s + 1.4f);
    k.garis({bahu, siku}, kaki, 5.0f * k.s);
    const Vector2 capit = siku + Vector2{sisi * -2.0f, -7.0f};
    k.elips(capit, 7.0f, 5.5f, f.warna);
    k.poli({capit + Vector2{sisi * -3.0f, -3.0f}, capit + Vector2{sisi * -11.0f, -9.0f}, capit + Vector2{sisi * -1.0f, -6.0f}},
           f.warna);
    k.poli({capit + Vector2{sisi * 3.0f, -4.0f}, capit + Vector2{sisi * -4.0f, -14.0f}, capit + Vector2{sisi * 5.0f, -8.0f}},
           f.warna.darkened(0.1f));
  }
  // The shell, wider than it is long, and the eyes on their stalks.
  std::vector<Vector2> cangkang;
  for (int i = 0; i < 24; ++i) {
    const float a = Canvas::TAU * float(i) / 24;
    const float gerigi = (i % 2 == 0 && std::sin(a) < 0) ? 1.5f : 0.0f;
    cangkang.push_back({std::cos(a) * (22.0f + gerigi), 4.0f + std::sin(a) * (14.0f + gerigi)});
  }
  for (float sisi : {-1.0f, 1.0f}) {
    k.garis({{sisi * 5.0f, -8.0f}, {sisi * 6.0f, -14.0f}}, gelap, 1.6f);
  }
  k.poli(cangkang, f.warna);
  k.elips({0, 9}, 15, 6, f.warna_perut.lerp(f.warna, 0.6f));
  if (f.motif == FishItem::Motif::TOTOL) {
    for (Vector2 t : {Vector2{-9, -1}, Vector2{0, -4}, Vector2{9, -1}, Vector2{-4, 4}, Vector2{5, 4}}) {
      k.c.draw_circle(t, 1.8f, gelap);
    }
  }
  k.tepi(cangkang, gelap);
  for (float sisi : {-1.0f, 1.0f}) k.mata({sisi * 6.0f, -15.0f}, 2.6f);
}

void kaleng(Pena& k, const FishItem& f) {
  const Color gelap = f.warna.darkened(0.45f);
  const Color label{0.78f, 0.3f, 0.25f};
  // A can lying on its side, a little dented, its open end toward the right.
  const std::vector<Vector2> badan{{-30, -15}, {-4, -15}, {0, -12}, {4, -15}, {26, -15},
                                   {26, 15}, {-30, 15}};
  k.poli(badan, f.warna);
  k.poli({{-14, -15}, {-4, -15}, {0, -12}, {4, -15}, {10, -15}, {10, 15}, {-14, 15}}, label);
  k.poli({{-14, -4}, {10, -4}, {10, 4}, {-14, 4}}, label.lightened(0.35f));
  for (float x : {-24.0f, -19.0f, 15.0f, 20.0f}) k.garis({{x, -14}, {x, 14}}, f.warna.darkened(0.2f), 1.0f);
  k.elips({-30, 0}, 5, 15, f.warna.darkened(0.12f));
  k.tepi(badan, gelap);
  k.elips({26, 0}, 6.5f, 15.5f, f.warna_perut);
  k.elips({26, 0}, 4.5f, 13.0f, f.warna.darkened(0.6f));
  std::vector<Vector2> bibir;
  for (int i = 0; i < 20; ++i) {
    const float a = Canvas::TAU * float(i) / 20;
    bibir.push_back({26 + std::cos(a) * 6.5f, std::sin(a) * 15.5f});
  }
  k.tepi(bibir, gelap);
}

}  // namespace

void ItemIcon::draw_fish(Canvas& c, const Rect2& r, const FishItem& fish, float facing) {
  if (const eng::Texture* t = fish.tekstur()) {
    const Vector2 u(float(t->width()), float(t->height()));
    const float k = std::min(r.size.x / u.x, r.size.y / u.y);
    const Rect2 d(r.position + (r.size - u * k) * 0.5f, u * k);
    c.draw_texture_rect_region(*t, d, Rect2(0, 0, u.x, u.y), Canvas::WHITE, facing > 0.0f);
    return;
  }
  if (fish.bentuk == B::SEPATU) {
    ikon::sepatu(c, r, fish);
    return;
  }
  // Bigger kinds fill more of the frame; the smallest still reads at a glance.
  const float besar = fish.sampah ? 0.9f : lerp(0.78f, 1.0f, std::clamp(float(fish.ukuran_max) / 80.0f, 0.0f, 1.0f));
  const float s = std::min(r.size.x / 100.0f, r.size.y / 50.0f) * 0.95f * besar;
  if (s <= 0.0f) return;
  // A crab walks sideways and a can has no head: neither turns with the facing.
  const bool simetris = fish.bentuk == B::KEPITING || fish.bentuk == B::KALENG;
  const float h = (facing < 0.0f && !simetris) ? -1.0f : 1.0f;
  c.push_transform(eng::Transform2D::from(r.center(), 0.0f, {s * h, s}));
  Pena pena{c, s};
  switch (fish.bentuk) {
    case B::BELUT: belut(pena, fish); break;
    case B::KEPITING: kepiting(pena, fish); break;
    case B::KALENG: kaleng(pena, fish); break;
    default: ikan(pena, fish, fish.bentuk); break;
  }
  c.pop_transform();
}

}  // namespace padaro
