#pragma once
// SeretTaruh: the pieces the drag-and-place help games share: a drag that keeps the grab offset
// and follows the pointer until a release anywhere, drop zones that forgive a near miss by a
// margin, the hit test of a tilted rectangle (papers lying askew on a desk), flights of a good
// between two points, and grids of slots.
#include <cmath>

#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class SeretTaruh {
 public:
  SeretTaruh() = delete;

  // What is held, and where it was grabbed relative to its centre.
  struct Seret {
    int indeks = -1;
    eng::Vector2 selisih;  // centre minus pointer at the grab

    bool aktif() const { return indeks >= 0; }
    void mulai(int i, eng::Vector2 pusat, eng::Vector2 kursor) {
      indeks = i;
      selisih = pusat - kursor;
    }
    eng::Vector2 pusat(eng::Vector2 kursor) const { return kursor + selisih; }
    // The index that was held (or -1); nothing is held afterwards.
    int lepas() {
      const int i = indeks;
      indeks = -1;
      return i;
    }
  };

  // A drop zone: r grown by margin on every side, so a near miss still lands.
  static bool di_zona(const eng::Rect2& r, float margin, eng::Vector2 p) { return r.grown(margin).has_point(p); }
  // Whether p lies on a rectangle of size ukuran centred on pusat, turned by rot radians.
  static bool kena_miring(eng::Vector2 pusat, eng::Vector2 ukuran, float rot, eng::Vector2 p) {
    const eng::Vector2 d = p - pusat;
    const float c = std::cos(rot), s = std::sin(rot);
    // Turned back by -rot into the rectangle's own axes.
    const float x = d.x * c + d.y * s;
    const float y = -d.x * s + d.y * c;
    return std::abs(x) <= ukuran.x * 0.5f && std::abs(y) <= ukuran.y * 0.5f;
  }

  // A good on its way between two points, arcing up a little; it cannot be grabbed meanwhile.
  struct Terbang {
    int indeks = -1;
    eng::Vector2 dari, ke;
    double durasi = 0.3;
    double t = 0.0;

    // Advances by dt; true once it has arrived.
    bool jalan(double dt) {
      t += dt;
      return t >= durasi;
    }
    float k() const { return durasi > 0.0 ? float(std::fmin(1.0, t / durasi)) : 1.0f; }
    eng::Vector2 posisi() const {
      const float u = k();
      return dari + (ke - dari) * u - eng::Vector2{0, 40.0f * u * (1 - u)};
    }
  };

  // Slot i of a grid laid out by columns from asal, each slot ukuran big.
  static eng::Rect2 slot(eng::Vector2 asal, eng::Vector2 ukuran, int kolom, int i) {
    return {asal.x + float(i % kolom) * ukuran.x, asal.y + float(i / kolom) * ukuran.y, ukuran.x, ukuran.y};
  }
  // The grid slot whose grab area (the slot less inset on every side) holds p, or -1.
  static int slot_di(eng::Vector2 asal, eng::Vector2 ukuran, int kolom, int jumlah, float inset, eng::Vector2 p) {
    for (int i = 0; i < jumlah; ++i) {
      if (slot(asal, ukuran, kolom, i).grown(-inset).has_point(p)) return i;
    }
    return -1;
  }
};

}  // namespace padaro
