#pragma once
// CecepTimbang ("timbang_bungkus"): Kang Cecep's queue of buyers of raw chicken by weight. The
// player holds to pile chicken onto a dial scale until the needle stands in the buyer's green
// band, takes some off when there is too much, and wraps. Stars by buyers served the exact
// weight, also when the time runs out.
#include <array>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class CecepTimbang : public MeiMinigame {
 public:
  static constexpr double MAKS_KG = 2.5;
  static constexpr std::array<double, 7> TARGET_KG{0.5, 0.8, 1.0, 1.2, 1.5, 1.8, 2.0};
  static constexpr eng::Rect2 TUMPUKAN{110.0f, 430.0f, 260.0f, 66.0f};
  static constexpr eng::Rect2 KURANGI{390.0f, 430.0f, 140.0f, 66.0f};
  static constexpr eng::Rect2 BUNGKUS{550.0f, 430.0f, 210.0f, 66.0f};
  static constexpr eng::Vector2 PUSAT{285.0f, 318.0f};
  static constexpr float R_DIAL = 98.0f;
  static constexpr double SUDUT_AWAL = 0.75 * 3.14159265358979323846;
  static constexpr double SUDUT_AKHIR = 2.25 * 3.14159265358979323846;
  static constexpr std::array<eng::Color, 5> WARNA_RAMBUT{
      eng::Color(0.15f, 0.1f, 0.08f), eng::Color(0.45f, 0.28f, 0.14f), eng::Color(0.3f, 0.3f, 0.32f),
      eng::Color(0.6f, 0.2f, 0.3f), eng::Color(0.85f, 0.85f, 0.82f)};

  CecepTimbang();

  // Settings.
  int jumlah_pembeli = 5;
  double waktu = 70.0;
  double laju = 0.55;
  double toleransi = 0.1;

  // Takes 0.1 kg off the scale, not below 0.
  void kurangi();
  // Wraps and judges the weight; nothing once the game has ended.
  void bungkus();

  double berat() const { return _berat; }
  double target() const { return _target; }
  bool tahan() const { return _tahan; }
  int ke() const { return _ke; }
  int pas() const { return _pas; }
  int meleset() const { return _meleset; }
  double sisa() const { return _sisa; }
  const std::array<double, 7>& urut() const { return _urut; }
  // For tests: the order and weight as if piled to them.
  void set_berat(double kg) { _berat = kg; }
  void set_target(double kg) { _target = kg; }
  static int bintang_dari_pas(int pas) { return pas >= 4 ? 3 : pas == 3 ? 2 : 1; }
  static double sudut(double kg);

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _gambar_pembeli(eng::Canvas& c, eng::Vector2 p, int rambut, bool depan) const;
  void _gambar_dial(eng::Canvas& c) const;

  double _berat = 0.0;
  double _target = 1.0;
  bool _tahan = false;
  int _ke = 1;
  int _pas = 0;
  int _meleset = 0;
  double _sisa = 0.0;
  std::array<double, 7> _urut = TARGET_KG;
  int _rambut = 0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
