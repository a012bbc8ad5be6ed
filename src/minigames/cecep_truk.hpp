#pragma once
// CecepTruk ("pandu_truk"): Kang Cecep's delivery truck backs up a narrow winding alley to his
// stall on its own; the player steers it left and right by holding a window half or the keys,
// clear of the walls and the things parked along them. Stars by scrapes.
#include <array>
#include <string_view>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class CecepTruk : public MeiMinigame {
 public:
  static constexpr float PUSAT_X = 380.0f;
  static constexpr float SETENGAH_GANG = 128.0f;
  static constexpr float SETENGAH_TRUK = 36.0f;
  static constexpr float TRUK_Y = 360.0f;
  static constexpr float MASUK = 60.0f;
  static constexpr float JANGKAU_RINTANGAN = 70.0f;
  static constexpr double JEDA_GESEK = 0.7;
  struct Rintangan {
    float s;
    int sisi;  // -1 left wall, 1 right wall
    std::string_view tipe;
  };
  static constexpr std::array<Rintangan, 5> RINTANGAN{{{330, -1, "tong"},
                                                       {560, 1, "gerobak"},
                                                       {800, -1, "motor"},
                                                       {1020, 1, "tong"},
                                                       {1250, -1, "gerobak"}}};

  CecepTruk();

  // Settings.
  double panjang = 1500.0;
  double kecepatan = 105.0;

  // The alley at distance s along it.
  static float tengah(double s);
  static float dinding_kiri(double s);
  static float dinding_kanan(double s);

  // Touch steering, clamped to −1 … 1 (for other controls; the pointer sets it too).
  void setir(double arah);
  // The steering of this frame: a held key (Left or A before Right or D), else the touch.
  int arah_sekarang() const;

  double jarak() const { return _s; }
  double x() const { return _x; }
  double vx() const { return _vx; }
  int gesek() const { return _gesek; }
  double tahan_gesek() const { return _tahan_gesek; }
  bool terkunci() const { return _kunci; }
  static int bintang_dari_gesek(int n) { return n == 0 ? 3 : n <= 2 ? 2 : 1; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _gambar_gang(eng::Canvas& c) const;
  void _gambar_truk(eng::Canvas& c) const;

  double _s = 0.0;
  double _x = PUSAT_X;
  double _vx = 0.0;
  int _arah = 0;
  int _gesek = 0;
  double _tahan_gesek = 0.0;
  MinigameBantu::Mood _mood{0.0, 0.9};
  MinigameBantu::Pesan _pesan;
  bool _kunci = false;
};

}  // namespace padaro
