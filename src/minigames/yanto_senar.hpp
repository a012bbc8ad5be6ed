#pragma once
// YantoSenar ("sambung_senar"): Pak Yanto's broken bamboo rod, bound again knot by knot. At each
// knot point an outer ring shrinks onto a middle ring; a tap while they meet ties a strong knot,
// a tap too early or none at all a loose one. Stars by strong knots.
#include <vector>

#include "engine/vector2.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class YantoSenar : public MeiMinigame {
 public:
  static constexpr double R_AWAL = 70.0;
  static constexpr double R_TENGAH = 24.0;
  static constexpr double MENUNGGU = 0.6;
  static constexpr double LEBIH = 1.2;  // the ring's time runs to this share of durasi
  static constexpr float JANGKAU = 90.0f;

  YantoSenar();

  // Settings.
  int jumlah_simpul = 6;
  double durasi = 1.5;
  double toleransi = 11.0;

  // Ties the current knot by the ring's radius now; nothing in the pause or once done.
  void ketuk();

  int jumlah() const;
  int ke() const { return _ke; }
  double wkt() const { return _wkt; }
  double radius() const;
  int kuat() const;
  const std::vector<int>& hasil() const { return _hasil; }
  const std::vector<eng::Vector2>& titik() const { return _titik; }
  // The rod segment with the crack (none below 0), shown until its left knot is tied.
  int ruas_retak() const { return (jumlah() - 1) / 2 - 1; }
  bool retak_tampil() const { int r = ruas_retak(); return r >= 0 && int(_hasil.size()) <= r; }
  static int bintang_dari_kuat(int kuat) { return kuat >= 5 ? 3 : kuat >= 3 ? 2 : 1; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _ikat(bool erat);

  int _ke = 0;
  double _wkt = -MENUNGGU;
  std::vector<int> _hasil;
  std::vector<eng::Vector2> _titik;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
