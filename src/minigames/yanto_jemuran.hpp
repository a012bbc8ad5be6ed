#pragma once
// YantoJemuran ("angkat_jemuran"): rain clouds come one by one over Pak Yanto's five racks of
// salted fish, each with a timer until its rain falls; tapping the rack under a cloud in time
// takes it under cover for a moment. Twelve clouds, arriving ever faster and raining ever
// sooner; stars by racks saved. YaniJemuran plays the same rules on Bu Yani's clothes lines:
// a subclass sets its texts, portrait and messages in `_siapkan` and draws its own yard and
// `_rak`.
#include <array>
#include <string>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class YantoJemuran : public MeiMinigame {
 public:
  static constexpr int JUMLAH_RAK = 5;
  static constexpr float RAK_Y = 330.0f;
  static constexpr double LAMA_TERLINDUNG = 1.4;

  YantoJemuran();

  // Settings.
  int jumlah_hujan = 12;
  double tunggu_awal = 2.8;
  double tunggu_akhir = 1.5;

  static float rak_x(int i) { return 124.0f + 153.0f * static_cast<float>(i); }
  static eng::Rect2 kotak_rak(int i) { return {rak_x(i) - 75.0f, 160.0f, 150.0f, 260.0f}; }
  static int bintang_dari_selamat(int selamat) { return selamat >= 10 ? 3 : selamat >= 7 ? 2 : 1; }

  // Saves rack i; nothing after the end, outside 0–4 or without a cloud over it.
  void angkat(int i);
  // How long the next cloud waits before its rain falls.
  double tunggu_sekarang() const;

  double ancam(int i) const { return _ancam[size_t(i)]; }
  double terlindung(int i) const { return _terlindung[size_t(i)]; }
  int muncul() const { return _muncul; }
  int selamat() const { return _selamat; }
  int basah() const { return _basah; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

  std::string potret_path = "assets/bustup/pak_yanto";

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;
  // One rack, in its place: lowered under a cover while saved, wet while its cloud is close.
  virtual void _rak(eng::Canvas& c, int i);
  // The rack's things look wet: a cloud over it has less than 40 % of the wait left.
  bool _tampak_basah(int i) const;

  std::string _teks_aman = "Selamat! Ikan asinnya aman.";
  std::string _teks_basah = "Yah, ikan asinnya basah!";

 private:
  void _tuntas();

  std::array<double, JUMLAH_RAK> _ancam{};
  std::array<double, JUMLAH_RAK> _terlindung{};
  int _muncul = 0;
  int _selamat = 0;
  int _basah = 0;
  int _selesai_n = 0;
  double _jeda = 1.0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
};

}  // namespace padaro
