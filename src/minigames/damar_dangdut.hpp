#pragma once
// DamarDangdut ("dangdut"): a dangdut duet with Pak Damar. Drum beats fall down three lanes onto
// a line and the player taps the lane as a beat crosses it; each beat is judged by how close the
// tap came to its time. Stars by the share of well-timed beats.
#include <array>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class DamarDangdut : public MeiMinigame {
 public:
  static constexpr int JALUR = 3;
  static constexpr float LEBAR_JALUR = 200.0f;
  static constexpr float JALUR_X0 = 130.0f;
  static constexpr float GARIS_Y = 448.0f;
  static constexpr float ATAS_Y = 150.0f;
  static constexpr double AWAL_LAGU = -1.4;
  static constexpr double EKOR = 1.2;  // seconds after the last beat before the song ends
  static constexpr std::array<eng::Color, JALUR> WARNA{eng::Color(0.95f, 0.42f, 0.55f), eng::Color(0.98f, 0.85f, 0.3f),
                                                      eng::Color(0.45f, 0.78f, 0.98f)};
  enum Status { MENUNGGU = 0, PAS = 1, BAGUS = 2, LEWAT = 3 };
  struct Nada {
    int jalur = 1;
    double waktu = 0.0;
    int status = MENUNGGU;
  };

  DamarDangdut();

  // Settings.
  double waktu_jatuh = 1.7;
  double jendela_pas = 0.1;
  double jendela_bagus = 0.22;
  int jumlah_nada = 26;

  // A tap in lane j, judged against the song clock; nothing once the game has ended.
  void ketuk_jalur(int j);

  double lagu() const { return _lagu; }
  int kombo() const { return _kombo; }
  const std::vector<Nada>& nada() const { return _nada; }
  int hitung(int status) const;
  int bintang_sekarang() const;
  // For tests and the bench: the song clock at t, or a beat's state set.
  void set_lagu(double t) { _lagu = t; }
  void set_status(size_t i, int s) { _nada[i].status = s; }
  void set_kilat(int j, double k) { _kilat[size_t(j)] = k; }
  // The height of a beat at time w on the song clock.
  float tinggi(double w) const;

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  std::vector<Nada> _nada;
  double _lagu = AWAL_LAGU;
  int _kombo = 0;
  std::array<double, JALUR> _kilat{};
  MinigameBantu::Pesan _pesan;
  eng::Color _pesan_warna;
};

}  // namespace padaro
