#pragma once
// MeiPaku ("paku_kayu"): the five nails of the display table Mei is making for her shop. A
// marker sweeps along a bar with a green zone; a tap with the marker in the zone drives the nail
// a third of the way in, a tap outside bends it. Stars by misses; no time limit.
#include <array>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class MeiPaku : public MeiMinigame {
 public:
  static constexpr int JUMLAH_PAKU = 5;
  static constexpr int PUKULAN = 3;
  static constexpr eng::Rect2 PAPAN{90.0f, 306.0f, 680.0f, 54.0f};
  static constexpr std::array<float, JUMLAH_PAKU> PAKU_X{170, 300, 430, 560, 690};
  static constexpr float PANJANG_PAKU = 84.0f;
  static constexpr eng::Rect2 BAR{230.0f, 484.0f, 400.0f, 26.0f};
  static constexpr double MIRING_LANGKAH = 0.28;
  static constexpr double MIRING_MAKS = 0.6;
  static constexpr double AYUNAN = 0.22;

  MeiPaku();

  // Settings.
  double lebar_zona = 0.32;
  double kecepatan = 0.95;

  int paku_ke() const { return _paku_ke; }
  int hit() const { return _hit; }
  double masuk(int i) const { return _masuk[size_t(i)]; }
  double kursor() const { return _kursor; }
  double zona() const { return _zona; }
  int salah() const { return _salah; }
  double miring() const { return _miring; }
  // Puts the marker somewhere on the bar (tests aim a blow with it).
  void set_kursor(double k) { _kursor = k; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _zona_baru();
  void _pukul();
  void _gambar_paku(eng::Canvas& c, int i) const;
  void _gambar_palu(eng::Canvas& c, eng::Vector2 kepala) const;

  int _paku_ke = 0;
  int _hit = 0;
  std::array<double, JUMLAH_PAKU> _masuk{};
  double _kursor = 0.0;
  double _arah = 1.0;
  double _zona = 0.5;
  int _salah = 0;
  double _miring = 0.0;
  double _palu_t = 0.0;
  MinigameBantu::Pesan _pesan;
};

}  // namespace padaro
