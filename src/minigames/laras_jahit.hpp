#pragma once
// LarasJahit ("jahit_cepat"): Laras's sewing machine. Cloth slides from right to left under a
// needle that only moves up and down; the player keeps it on the wavy seam by pointing (pressed
// or hovering) or with the up and down keys. Three dresses, each wave taller and tighter; the
// share of sewing time spent on the seam gives the stars.
#include <algorithm>
#include <deque>

#include "minigames/jejak_setir.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class LarasJahit : public MeiMinigame {
 public:
  static constexpr float JARUM_X = 330.0f;
  static constexpr float PUSAT_Y = 330.0f;
  static constexpr eng::Rect2 KAIN{34.0f, 230.0f, 792.0f, 200.0f};
  static constexpr double ATAS = 235.0, BAWAH = 425.0;  // the needle tip's band
  static constexpr double LAJU_JARUM = 520.0;
  static constexpr double LAJU_TOMBOL = 320.0;
  static constexpr double JEDA = 1.0;
  static constexpr size_t MAKS_JAHITAN = 400;

  struct Jahitan {
    double geser;  // the cloth position it was sewn at
    double y;
    bool tepat;
  };

  LarasJahit();

  // Settings.
  int jumlah_gaun = 3;
  double durasi_gaun = 8.0;
  double kecepatan_kain = 150.0;
  double toleransi = 22.0;

  // Where the needle should go, held to the cloth's band.
  void arahkan(double y) { _target.arahkan(y); }
  // The seam of dress d at cloth point u for a phase.
  static double jahitan_y(int d, double u, double fase);
  double jahitan_sekarang() const { return jahitan_y(_gaun, _geser, _fase); }
  static int bintang_dari_akurasi(double a) { return a >= 0.8 ? 3 : a >= 0.55 ? 2 : 1; }

  double akurasi() const { return _tepat / std::max(_total, 1.0); }
  int gaun() const { return _gaun; }
  double jarum_y() const { return _jarum_y; }
  double target_y() const { return _target.nilai; }
  double waktu_gaun() const { return _wkt; }
  double geser() const { return _geser; }
  double fase() const { return _fase; }
  bool jeda() const { return _jeda > 0.0; }
  double tepat() const { return _tepat; }
  double total() const { return _total; }
  const std::deque<Jahitan>& jahitan() const { return _jahitan; }
  double mood() const { return _mood.nilai; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _mulai_gaun();

  int _gaun = 0;
  double _wkt = 0.0;
  double _geser = 0.0;
  double _jarum_y = PUSAT_Y;
  JejakSetir::Target _target{PUSAT_Y, ATAS, BAWAH};
  double _fase = 0.0;
  double _tepat = 0.0;
  double _total = 0.0;
  double _jeda = 0.0;
  std::deque<Jahitan> _jahitan;
  MinigameBantu::Mood _mood{0.0, 0.9};
  bool _kunci = false;
};

}  // namespace padaro
