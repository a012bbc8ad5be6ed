#pragma once
// MinigameIrama: the pieces the timing games share: a moment judged against a window (its
// bounds count), a ring shrinking onto a target ring, and a hold-to-fill gauge that ignores a
// press made during its delay together with that press's release.
#include <algorithm>
#include <cmath>

namespace padaro {

struct MinigameIrama {
  // |a − b| within batas, the bound itself included (a hair of slack for sums of steps).
  static bool dalam_jendela(double a, double b, double batas) { return std::abs(a - b) <= batas + 1e-9; }

  // The radius of a ring shrinking from r_awal onto r_tengah in durasi seconds, and on past it
  // until lebih × durasi.
  static double radius_cincin(double t, double r_awal, double r_tengah, double durasi, double lebih) {
    const double k = durasi > 0 ? std::min(std::max(t, 0.0) / durasi, lebih) : lebih;
    return r_awal - (r_awal - r_tengah) * k;
  }

  // A gauge filling while held, up to 1.
  struct Isi {
    double nilai = 0.0;
    double jeda = 0.0;
    bool tahan = false;

    // A press starts filling only once the delay is over.
    bool tekan() {
      if (jeda > 0.0) return false;
      tahan = true;
      return true;
    }
    // True when filling was running: the release is judged.
    bool lepas() {
      const bool tadi = tahan;
      tahan = false;
      return tadi;
    }
    // True when the gauge has just become full.
    bool jalan(double dt, double laju) {
      jeda = std::max(0.0, jeda - dt);
      if (!tahan) return false;
      nilai = std::min(1.0, nilai + laju * dt);
      return nilai >= 1.0;
    }
  };
};

}  // namespace padaro
