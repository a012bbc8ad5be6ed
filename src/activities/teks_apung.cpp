/*
 * Draws floating words from their age alone; ageing and removing the entries is left to the
 * caller.
 */
#include "activities/teks_apung.hpp"

#include <algorithm>

#include "engine/canvas.hpp"

namespace padaro {

void gambar_teks_apung(eng::Canvas& c, const std::vector<TeksApung>& teks, double umur, float naik, int ukuran) {
  for (const TeksApung& t : teks) {
    const float a = std::clamp(float(1.0 - t.t / umur), 0.0f, 1.0f);
    if (a <= 0) continue;
    // Half the 180 px box to the left centres the text on pos; with naik 30 and an age of 0.5 it
    // sits 15 px higher.
    const eng::Vector2 p = t.pos + eng::Vector2{-90.0f, -naik * float(t.t)};
    c.draw_string_outline(nullptr, p, t.teks, eng::HAlign::CENTER, 180, ukuran, 4, eng::Color(0, 0, 0, 0.6f * a));
    c.draw_string(nullptr, p, t.teks, eng::HAlign::CENTER, 180, ukuran, eng::Color(t.warna.r, t.warna.g, t.warna.b, a));
  }
}

}  // namespace padaro
