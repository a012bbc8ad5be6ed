#pragma once
// LarasTopi ("kejar_topi"): the wind has taken Laras's straw hat. The player walks her left and
// right along the lawn (pointing, pressed or hovering, or the left and right keys) to get under
// the swaying hat; five hats, each falling faster and never onto the spot where she stands.
// Stars by hats caught.
#include <array>

#include "minigames/jejak_setir.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class LarasTopi : public MeiMinigame {
 public:
  static constexpr float TANAH = 462.0f;
  static constexpr float BATAS_KIRI = 70.0f;
  static constexpr float BATAS_KANAN = 790.0f;
  static constexpr float GARIS_TANGKAP = TANAH - 118.0f;
  static constexpr float GARIS_JATUH = TANAH - 6.0f;
  static constexpr float TINGGI_LARAS = 150.0f;
  static constexpr double JEDA = 0.9;
  static constexpr int JUMLAH_DAUN = 14;
  // How far outside her reach a new hat's path stays from where Laras stands.
  static constexpr double JARAK_AMAN = 12.0;
  static constexpr const char* GAMBAR_LARAS = "assets/characters/laras/idle_up.png";

  struct Daun {
    eng::Vector2 p;
    float laju = 0.0f;
    float fase = 0.0f;
  };

  LarasTopi();

  // Settings.
  int jumlah_topi = 5;
  double kecepatan_laras = 430.0;
  double jatuh_awal = 85.0;
  double jatuh_akhir = 125.0;
  double lebar_tangkap = 62.0;

  // Where Laras should walk to, held to the lawn's band.
  void geser_ke(double x) { _target.arahkan(x); }
  static int bintang_dari_tangkap(int kena, int jumlah) { return kena >= jumlah ? 3 : kena >= 3 ? 2 : 1; }

  int ke() const { return _ke; }
  double x_laras() const { return _x_laras; }
  double target() const { return _target.nilai; }
  eng::Vector2 topi() const { return _topi; }
  double laju() const { return _laju; }
  bool hidup() const { return _hidup; }
  bool jeda() const { return _jeda > 0.0; }
  int kena() const { return _kena; }
  int lolos() const { return _lolos; }
  const std::array<Daun, JUMLAH_DAUN>& daun() const { return _daun; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _jatuhkan();
  bool _jatuh_ke_laras(double x, double fase) const;
  void _gambar_topi(eng::Canvas& c) const;

  int _ke = 0;
  double _x_laras = 430.0;
  JejakSetir::Target _target{430.0, BATAS_KIRI, BATAS_KANAN};
  eng::Vector2 _topi;
  double _fase_angin = 0.0;
  double _laju = 0.0;
  double _rot = 0.0;
  bool _hidup = false;
  double _jeda = 0.0;
  int _kena = 0;
  int _lolos = 0;
  MinigameBantu::Mood _mood{0.0, 0.9};
  MinigameBantu::Pesan _pesan;
  std::array<Daun, JUMLAH_DAUN> _daun{};
};

}  // namespace padaro
