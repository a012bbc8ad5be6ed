#pragma once
// DamarKejutan ("kejutan"): the player secretly decorates the stall for a surprise party while
// Pak Damar walks to and fro behind the window. Every tap hangs a decoration; now and then he
// grows suspicious ("!") and then looks in ("!!"), and a tap while he looks knocks the last
// decoration down as a near miss. Stars by near misses; a time-out gives one.
#include <array>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class DamarKejutan : public MeiMinigame {
 public:
  enum class Fase { JALAN, CURIGA, LIHAT };
  static constexpr eng::Rect2 JENDELA{300.0f, 142.0f, 260.0f, 150.0f};

  DamarKejutan();

  // Settings.
  int target = 10;
  double waktu = 50.0;
  double jalan_min = 2.0;
  double jalan_maks = 3.6;
  double curiga_lama = 0.75;
  double lihat_lama = 1.25;

  // A tap in the play area: a decoration, or a near miss while he looks in.
  void ketuk();
  static int bintang_dari_hampir(int hampir) { return hampir <= 1 ? 3 : hampir <= 3 ? 2 : 1; }

  Fase fase() const { return _fase; }
  double t_fase() const { return _t_fase; }
  double x() const { return _x; }
  int pasang() const { return _pasang; }
  int hampir() const { return _hampir; }
  double sisa() const { return _sisa; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _akhir(int b);

  Fase _fase = Fase::JALAN;
  double _t_fase = 0;
  double _x = 0.5;
  double _arah = 1;
  int _pasang = 0, _hampir = 0;
  double _sisa = 0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
};

}  // namespace padaro
