#pragma once
// MinigameBantu: the small pieces the help minigames share, so each game keeps only its rules:
// a timed message line (green for good news, red for bad), the helped villager's mood that
// drifts back to calm, the time bar (green above 30 % left, red from 30 %), and the stars most
// games give by their count of mistakes.
#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class MinigameBantu {
 public:
  MinigameBantu() = delete;

  static constexpr eng::Color BAIK{0.3f, 0.78f, 0.36f};
  static constexpr eng::Color BURUK{0.9f, 0.27f, 0.25f};
  // The time bar turns red once this share of the time or less is left.
  static constexpr double BATAS_MERAH = 0.3;

  // A short message that shows for a while.
  struct Pesan {
    std::string teks;  // untranslated; drawn translated
    double sisa = 0.0;
    bool baik = true;

    void tampilkan(std::string_view s, double detik, bool baik_) {
      teks = s;
      sisa = detik;
      baik = baik_;
    }
    void jalan(double dt) { sisa = sisa > dt ? sisa - dt : 0.0; }
    bool tampil() const { return sisa > 0.0 && !teks.empty(); }
    // Centred in a box lebar wide from p (its baseline), while it shows.
    void gambar(eng::Canvas& c, eng::Vector2 p, float lebar, int ukuran) const;
  };

  // The helped villager's mood, −1 to 1, returning linearly to 0.
  struct Mood {
    double nilai = 0.0;
    double laju = 0.5;  // per second

    void geser(double d);
    void jalan(double dt);
  };

  // Left share (0–1) of the time as a bar filling rect from the left.
  static void gambar_bar_waktu(eng::Canvas& c, const eng::Rect2& r, double sisa);
  static eng::Color warna_bar_waktu(double sisa) { return sisa > BATAS_MERAH ? BAIK : BURUK; }

  // Counts a game's clock down by dt; true on the frame it runs out, with sisa held at 0.
  static bool habis_waktu(double& sisa, double dt) {
    sisa -= dt;
    if (sisa > 0.0) return false;
    sisa = 0.0;
    return true;
  }

  // At most one mistake gives 3 stars, at most four 2, more 1.
  static int bintang_dari_salah(int salah) { return salah <= 1 ? 3 : salah <= 4 ? 2 : 1; }
};

}  // namespace padaro
