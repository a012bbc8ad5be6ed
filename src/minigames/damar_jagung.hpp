#pragma once
// DamarJagung ("umpan_jagung"): Pak Damar's chicken Gatot has run off into the school yard. The
// player cannot touch him: a tap drops a grain of corn, Gatot walks to corn he can see, pecks
// it up and wanders when he sees none. Three obstacles block his view, so a winding trail of
// corn leads him into the basket. A tap too close startles him; stars by startles.
#include <array>
#include <vector>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class DamarJagung : public MeiMinigame {
 public:
  enum class Mode { JELAJAH, MENUJU, PATUK, KABUR, MASUK, SELESAI };
  enum class Jenis { SEMAK, PETI, DRUM };
  struct Rintangan {
    eng::Rect2 r;
    Jenis jenis;
  };
  static constexpr std::array<Rintangan, 3> RINTANGAN{{{{250, 170, 56, 190}, Jenis::SEMAK},
                                                       {{430, 290, 56, 200}, Jenis::PETI},
                                                       {{590, 170, 56, 150}, Jenis::DRUM}}};
  static constexpr float BADAN = 13.0f;
  static constexpr eng::Rect2 BATAS{60.0f, 170.0f, 740.0f, 320.0f};
  static constexpr eng::Vector2 KERANJANG{762.0f, 330.0f};
  static constexpr eng::Rect2 KERANJANG_KOTAK{708.0f, 288.0f, 108.0f, 84.0f};
  static constexpr float JARAK_MASUK = 34.0f;

  struct Jagung {
    eng::Vector2 pos;
    double umur = 0;
  };

  DamarJagung();

  // Settings.
  double jarak_kaget = 80.0;
  double jarak_lihat = 320.0;
  int maks_jagung = 6;
  double kecepatan_makan = 105.0;

  // A tap at p in window units: corn, a startle or a refusal.
  void ketuk_di(eng::Vector2 p);
  static bool di_rintangan(eng::Vector2 p, float margin);
  static bool pandangan_terhalang(eng::Vector2 a, eng::Vector2 b);
  static std::vector<eng::Vector2> titik_elips(eng::Vector2 c, float rx, float ry, int n = 22);
  static int bintang_dari_kaget(int kaget) { return kaget <= 1 ? 3 : kaget <= 4 ? 2 : 1; }

  eng::Vector2 ayam() const { return _ayam; }
  void set_ayam(eng::Vector2 p) { _ayam = p; }
  Mode mode() const { return _mode; }
  int target() const { return _target; }
  const std::vector<Jagung>& jagung() const { return _jagung; }
  int kaget() const { return _kaget; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _geser(eng::Vector2 d);
  int _jagung_terdekat() const;
  void _langkah_ke(eng::Vector2 tuju, double maks);
  void _ganti(Mode m, double t) {
    _mode = m;
    _timer = t;
  }

  eng::Vector2 _ayam;
  int _hadap = 1;
  bool _bergerak = false;
  double _langkah = 0;
  Mode _mode = Mode::JELAJAH;
  double _timer = 0;
  eng::Vector2 _tujuan;
  int _target = -1;
  bool _sudah_makan = false;
  eng::Vector2 _arah_kabur{1, 0};
  std::vector<Jagung> _jagung;
  int _kaget = 0;
  MinigameBantu::Pesan _pesan;
};

}  // namespace padaro
