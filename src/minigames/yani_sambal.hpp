#pragma once
// YaniSambal ("racik_sambal"): Bu Yani's sambal, four ingredients into the stone mortar. For
// each the player holds to pour and lets go when the gauge reaches her green mark; too much
// spills, too little is bland. Stars by ingredients measured right.
#include <array>
#include <string_view>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"
#include "minigames/minigame_irama.hpp"

namespace padaro {

class YaniSambal : public MeiMinigame {
 public:
  struct Bumbu {
    std::string_view nama;
    eng::Color warna;
  };
  static constexpr std::array<Bumbu, 4> BUMBU{Bumbu{"Cabai", {0.85f, 0.15f, 0.12f}},
                                              Bumbu{"Bawang Merah", {0.62f, 0.3f, 0.55f}},
                                              Bumbu{"Garam", {0.96f, 0.96f, 0.94f}},
                                              Bumbu{"Gula Aren", {0.52f, 0.32f, 0.14f}}};
  static constexpr eng::Rect2 METER{640.0f, 190.0f, 70.0f, 270.0f};
  static constexpr double JEDA_AWAL = 0.5;
  static constexpr double JEDA_BUMBU = 0.8;
  static constexpr double TARGET_MIN = 0.3;
  static constexpr double TARGET_MAKS = 0.82;

  YaniSambal();

  // Settings.
  int jumlah_bumbu = 4;
  double kecepatan = 0.5;
  double toleransi = 0.075;

  // Stops pouring and judges the level against the mark; nothing once the game has ended.
  void lepas();

  int ke() const { return _ke; }
  double isi() const { return _isi.nilai; }
  double target() const { return _target; }
  double jeda() const { return _isi.jeda; }
  bool tahan() const { return _isi.tahan; }
  int pas() const { return _pas; }
  // For tests: the level as if poured to exactly v.
  void set_isi(double v) { _isi.nilai = v; }
  static const Bumbu& bumbu(int k) { return BUMBU[size_t(std::clamp(k, 0, 3))]; }
  int bintang_dari_pas(int pas) const;

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _siapkan_bumbu();

  int _ke = 0;
  MinigameIrama::Isi _isi;
  double _target = 0.5;
  int _pas = 0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
