#pragma once
// MeiBaut ("pasang_baut"): the four bolts of a cabinet front in Mei's furniture shop, tightened
// one at a time in a crossing order by holding a bolt and circling a finger around it. Turning
// too fast slips the screwdriver; pressing a bolt out of turn shakes them all. Stars by wrong
// presses and slips together; no time limit.
#include <array>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class MeiBaut : public MeiMinigame {
 public:
  static constexpr int JUMLAH = 4;
  static constexpr eng::Rect2 BODI{150.0f, 170.0f, 560.0f, 330.0f};
  static constexpr std::array<eng::Vector2, JUMLAH> POSISI{
      eng::Vector2{220, 240}, eng::Vector2{640, 240}, eng::Vector2{640, 430}, eng::Vector2{220, 430}};
  // Tightening order: across, as a cabinet front is pulled square.
  static constexpr std::array<int, JUMLAH> URUTAN{0, 3, 1, 2};
  // A finger this close to the centre gives no usable angle.
  static constexpr float JARAK_MIN = 14.0f;
  static constexpr double SELIP_HILANG = 0.05;

  MeiBaut();

  // Settings.
  double putaran_per_baut = 0.55;
  double batas_kecepatan = 1700.0;
  double radius_baut = 66.0;

  double kemajuan(int i) const { return _kemajuan[size_t(i)]; }
  int giliran() const { return _giliran; }
  int aktif() const { return _aktif; }
  int salah() const { return _salah; }
  int selip() const { return _selip; }
  // The bolt's number as painted on it (its place in URUTAN, from 1).
  static int nomor(int baut);

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _tekan(eng::Vector2 p);
  void _putar(double laju);
  void _gambar_baut(eng::Canvas& c, int i, eng::Vector2 pusat) const;

  std::array<double, JUMLAH> _kemajuan{};
  int _giliran = 0;
  int _aktif = -1;
  double _sudut_akhir = 0.0;
  double _gerak_frame = 0.0;
  int _salah = 0;
  int _selip = 0;
  double _goyang = 0.0;
  MinigameBantu::Pesan _info;
};

}  // namespace padaro
