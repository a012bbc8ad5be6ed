#pragma once
// UstadBeduk ("tabuh_beduk"): Ustad Saipul beats a pattern on three drums and the player beats
// it back. Each finished pattern is one beat longer; a wrong beat makes him play the same
// pattern again, and too many end the game. Stars by wrong beats; no time limit.
#include <array>
#include <string_view>
#include <vector>

#include "minigames/ingat_cocok.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class UstadBeduk : public MeiMinigame {
 public:
  static constexpr int PAD = 3;
  static constexpr std::array<std::string_view, PAD> NAMA{"DUG", "DANG", "TAK"};
  static constexpr std::array<float, PAD> UKURAN{92.0f, 74.0f, 56.0f};
  static constexpr std::array<eng::Vector2, PAD> PUSAT{{{250, 360}, {430, 360}, {590, 360}}};
  static constexpr std::array<double, PAD> NADA{0.62, 0.85, 1.15};
  static constexpr float TAMBAH_KETUK = 14.0f;
  static constexpr double JEDA_AWAL = 1.0;
  static constexpr double JEDA_ULANG = 1.2;

  using Tahap = IngatCocok::JamPola::Tahap;

  UstadBeduk();

  int jumlah_ronde = 3;
  int panjang_awal = 3;
  double selang = 0.62;
  int batas_salah = 5;

  // The player beats drum i; only in the player's turn before the end.
  void tabuh(int i);

  // The drum a tap at p beats, or -1.
  static int drum_di(eng::Vector2 p) { return IngatCocok::lingkaran_pertama(PUSAT, UKURAN, TAMBAH_KETUK, p); }
  static int bintang_dari_salah(int salah) { return salah == 0 ? 3 : salah <= 2 ? 2 : 1; }

  int ronde() const { return _ronde; }
  const std::vector<int>& pola() const { return _pola; }
  Tahap tahap() const { return _jam.tahap; }
  int posisi() const { return _jam.i; }
  int salah() const { return _salah; }
  int sorot() const { return _sorot_t > 0.0 ? _sorot : -1; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _pola_baru();
  void _bunyi(int i);
  void _gambar_drum(eng::Canvas& c, int i) const;

  int _ronde = 0;
  std::vector<int> _pola;
  IngatCocok::JamPola _jam;
  int _sorot = -1;
  double _sorot_t = 0.0;
  int _salah = 0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
