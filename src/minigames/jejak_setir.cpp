/*
 * Provides the distance, curve sampling and steering arithmetic shared by line-following games.
 * The curve distance is the smallest of its segment distances, and the two ways of moving a Target
 * end in arahkan, so both respect its band. Apart from the value a Target holds, nothing is
 * remembered between calls.
 */
#include "minigames/jejak_setir.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input.hpp"

namespace padaro {

using eng::Vector2;

float JejakSetir::jarak_ke_ruas(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float panjang2 = ab.dot(ab);
  // Both ends coincide, and the projection below would divide by zero.
  if (panjang2 <= 0.0f) return p.distance_to(a);
  // How far along the segment the nearest point lies. For a (0,0), b (10,0) and p (4,3) it is 40 /
  // 100 = 0.4, a distance of 3; the clamp makes points beyond an end measure to that end.
  const float t = std::clamp((p - a).dot(ab) / panjang2, 0.0f, 1.0f);
  return p.distance_to(a + ab * t);
}

float JejakSetir::jarak_ke_kurva(Vector2 p, std::span<const Vector2> kurva) {
  // Infinity makes an empty curve fail any test for being close enough.
  if (kurva.empty()) return std::numeric_limits<float>::infinity();
  if (kurva.size() == 1) return p.distance_to(kurva[0]);
  float terdekat = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < kurva.size(); ++i) terdekat = std::min(terdekat, jarak_ke_ruas(p, kurva[i], kurva[i + 1]));
  return terdekat;
}

std::vector<Vector2> JejakSetir::catmull_rom(std::span<const Vector2> k, int n) {
  std::vector<Vector2> out;
  if (k.empty() || n <= 0) return out;
  // Handled apart because n - 1 below would be zero for a single sample, and one control point has
  // no segment to follow.
  if (k.size() == 1 || n == 1) return std::vector<Vector2>(size_t(n), k[0]);
  const int ruas = int(k.size()) - 1;
  const auto titik = [&](int i) { return k[size_t(std::clamp(i, 0, ruas))]; };
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    const float u = float(i) / float(n - 1) * float(ruas);
    // The last sample has u equal to ruas; holding s one lower gives t = 1 on the final segment,
    // which lands on the last point. With 3 points and n = 5, sample 1 has u = 0.5, halfway along
    // the first segment.
    const int s = std::min(int(std::floor(u)), ruas - 1);
    const float t = u - float(s);
    const Vector2 p0 = titik(s - 1), p1 = titik(s), p2 = titik(s + 1), p3 = titik(s + 2);
    const float t2 = t * t, t3 = t2 * t;
    out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                   (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                  0.5f);
  }
  return out;
}

void JejakSetir::garis_putus(eng::Canvas& c, std::span<const Vector2> kurva, eng::Color warna, float tebal) {
  for (size_t i = 0; i + 1 < kurva.size(); i += 2) c.draw_line(kurva[i], kurva[i + 1], warna, tebal, true);
}

Vector2 JejakSetir::jepit(Vector2 p, const eng::Rect2& kotak) {
  return {std::clamp(p.x, kotak.position.x, kotak.end().x), std::clamp(p.y, kotak.position.y, kotak.end().y)};
}

double JejakSetir::kejar(double v, double tujuan, double laju, double dt) {
  const double langkah = laju * dt;
  // Landing exactly on the goal stops v from swinging around it: from 0 toward 10 in steps of 4 it
  // goes 4, 8, 10.
  if (std::abs(tujuan - v) <= langkah) return tujuan;
  return v + (tujuan > v ? langkah : -langkah);
}

// std::clamp requires min to be no greater than max, so set the band before steering.
void JejakSetir::Target::arahkan(double v) { nilai = std::clamp(v, min, max); }

void JejakSetir::Target::sumbu(std::string_view neg, std::string_view pos, double laju, double dt) {
  const float a = eng::Input::get_axis(neg, pos);
  if (a != 0.0f) sumbu(a, laju, dt);
}

}  // namespace padaro
