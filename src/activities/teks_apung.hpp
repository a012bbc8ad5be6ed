#pragma once
// The words that float up from where something happened in a job (a catch, a crash, "+1"):
// each rises from its spot, fades over its life and goes.
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Canvas;
}

namespace padaro {

struct TeksApung {
  std::string teks;  // translated
  eng::Vector2 pos;
  double t = 0.0;  // age in seconds
  eng::Color warna;
};

// Draws each word centred on its spot, risen by naik px per second of its age and faded out
// over umur seconds.
void gambar_teks_apung(eng::Canvas& c, const std::vector<TeksApung>& teks, double umur, float naik, int ukuran);

}  // namespace padaro
