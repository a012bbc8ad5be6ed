#pragma once
// YantoHanduk ("selamatkan_handuk"): Pak Yanto's lucky towel drifts down the river. The player
// holds and drags a landing net over it; while the net covers the towel a bar fills. Rocks knock
// the net away and cost progress. Stars by how fast the bar fills, within 40 seconds.
#include <array>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class YantoHanduk : public MeiMinigame {
 public:
  static constexpr eng::Rect2 AIR{34.0f, 198.0f, 792.0f, 298.0f};
  static constexpr eng::Vector2 TENGAH_AIR{430.0f, 347.0f};
  static constexpr float RADIUS_JARING = 46.0f;
  static constexpr float RADIUS_BATU = 30.0f;
  static constexpr float JARAK_TABRAK = 0.6f * RADIUS_JARING + 0.7f * RADIUS_BATU;
  static constexpr float JARAK_TERPENTAL = JARAK_TABRAK + 22.0f;
  static constexpr double LAMA_KEBAL = 0.5;
  static constexpr double DENDA = 0.8;

  YantoHanduk();

  // Settings.
  double target = 3.0;
  double waktu = 40.0;
  double arus = 70.0;

  // Puts the net at p, held in the water, unless a rock has just knocked it away.
  void geser_ke(eng::Vector2 p);
  static int bintang_dari_waktu(double detik) { return detik <= 20.0 ? 3 : detik <= 30.0 ? 2 : 1; }

  eng::Vector2 handuk() const { return _handuk; }
  eng::Vector2 jaring() const { return _jaring; }
  const std::array<eng::Vector2, 4>& batu() const { return _batu; }
  double maju() const { return _maju; }
  double lama() const { return _lama; }
  double kebal() const { return _kebal; }
  bool menutupi() const { return _jaring.distance_to(_handuk) <= RADIUS_JARING; }
  bool terkunci() const { return _kunci; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  // The first rock the net touches, or -1.
  int _batu_kena() const;
  void _tabrak(int b);
  void _gambar_handuk(eng::Canvas& c) const;
  void _gambar_jaring(eng::Canvas& c) const;

  eng::Vector2 _handuk{64.0f, 347.0f};
  double _fase = 0.0;
  eng::Vector2 _jaring = TENGAH_AIR;
  double _maju = 0.0;
  double _lama = 0.0;
  double _wkt = 0.0;
  double _kebal = 0.0;
  std::array<eng::Vector2, 4> _batu{};
  bool _kunci = false;
  double _mood = 0.0;
  MinigameBantu::Pesan _pesan;
};

}  // namespace padaro
