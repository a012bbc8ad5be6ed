#pragma once
// UstadKabel ("sambung_kabel"): the mosque loudspeaker's cables before prayer time. Coloured
// plugs hang on the left, sockets of the same colours and shapes wait on the right in a shuffled
// order; the player drags each cable to its own socket against the clock. Stars by wrong plugs;
// running out of time gives 1.
#include <array>
#include <vector>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class UstadKabel : public MeiMinigame {
 public:
  static constexpr int MAKS = 5;  // one cable per colour
  static constexpr std::array<eng::Color, MAKS> WARNA{
      eng::Color{0.92f, 0.25f, 0.28f}, eng::Color{0.98f, 0.62f, 0.15f}, eng::Color{0.98f, 0.85f, 0.2f},
      eng::Color{0.3f, 0.75f, 0.4f}, eng::Color{0.3f, 0.55f, 0.95f}};
  static constexpr float KIRI_X = 170.0f;
  static constexpr float KANAN_X = 690.0f;
  static constexpr float ATAS_Y = 200.0f;
  static constexpr float JARAK_Y = 62.0f;
  static constexpr float RADIUS = 30.0f;
  static constexpr float JANGKAU_COLOK = RADIUS + 12.0f;
  static constexpr float JANGKAU_LUBANG = RADIUS + 14.0f;
  static constexpr float KENDUR = 22.0f;  // how far a cable sags in the middle

  UstadKabel();

  // Settings.
  int jumlah = 5;
  double waktu = 70.0;

  static eng::Vector2 colokan(int i) { return {KIRI_X, ATAS_Y + JARAK_Y * float(i)}; }
  static eng::Vector2 lubang(int s) { return {KANAN_X, ATAS_Y + JARAK_Y * float(s)}; }

  // For each socket, the cable it belongs to.
  const std::vector<int>& kanan() const { return _kanan; }
  // The socket of cable i, or -1.
  int lubang_untuk(int i) const;
  bool tersambung(int i) const { return i >= 0 && size_t(i) < _tersambung.size() && _tersambung[size_t(i)]; }
  int jumlah_tersambung() const;
  int seret() const { return _seret; }
  int salah() const { return _salah; }
  double sisa() const { return _sisa; }
  bool terkunci() const { return _kunci; }

  // Puts cable i into socket s: its own plugs in, any other counts a wrong plug.
  void sambung(int i, int s);

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _gambar_kabel(eng::Canvas& c, eng::Vector2 dari, eng::Vector2 ke, eng::Color warna) const;

  std::vector<int> _kanan;
  std::vector<bool> _tersambung;
  int _seret = -1;
  eng::Vector2 _kursor;
  int _salah = 0;
  double _sisa = 0.0;
  MinigameBantu::Pesan _pesan;
  double _kilat = 0.0;
  int _kilat_lubang = -1;
  bool _kunci = false;
};

}  // namespace padaro
