#pragma once
// JamalTangkap ("tangkap_jamal"): whack-a-mole with Jamal in his school uniform, popping up
// from behind eight pieces of furniture and taunting; eight catches within 45 s win. Dokter
// Tirto and Bu Rani, looking for him, pop up while he can be caught; tapping them is a wrong
// catch. Stars by wrong catches when the target is reached; a time-out gives at most two.
#include <array>
#include <string>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class JamalTangkap : public MeiMinigame {
 public:
  static constexpr int JUMLAH = 8;
  static constexpr eng::Vector2 UKURAN{150.0f, 110.0f};
  static constexpr double TANGKAP_TAMPIL = 0.45;

  struct Penghuni {
    std::string jenis;  // "" nobody, "jamal", "tirto" or "rani"
    double t = 0, tinggal = 0, tangkap = 0;
    std::string bub;
  };

  JamalTangkap();

  // Settings.
  int target = 8;
  double waktu = 45.0;
  double tinggal_awal = 1.35;
  double tinggal_akhir = 0.8;
  double selang_awal = 0.95;
  double selang_akhir = 0.55;

  static eng::Rect2 kotak(int i) {
    return {{96.0f + 190.0f * static_cast<float>(i % 4), 268.0f + 124.0f * static_cast<float>(i / 4)}, UKURAN};
  }
  // Where a tap reaches a place: 18–132 across its box, from 60 above its top to its bottom.
  static eng::Rect2 area_ketuk(int i) {
    const eng::Rect2 k = kotak(i);
    return {k.position.x + 18, k.position.y - 60, 114, 170};
  }
  // Taps the occupant of place i; nothing after the end, outside 0–7 or when not tappable.
  void ketuk(int i);
  bool bisa_diketuk(int i) const;
  double kemajuan() const;

  const Penghuni& penghuni(int i) const { return _tempat[size_t(i)]; }
  int tangkap() const { return _tangkap; }
  int salah() const { return _salah; }
  double sisa() const { return _sisa; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }
  int bintang_target() const { return _salah <= 1 ? 3 : _salah <= 3 ? 2 : 1; }
  int bintang_waktu_habis() const { return _tangkap >= std::max(target / 2, 1) ? 2 : 1; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _muncul();
  bool _ada_jamal() const;
  void _akhir(int b);

  std::array<Penghuni, JUMLAH> _tempat{};
  int _tangkap = 0, _salah = 0;
  double _sisa = 0, _spawn = 0.6;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
