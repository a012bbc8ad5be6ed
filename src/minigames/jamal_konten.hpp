#pragma once
// JamalKonten ("rekam_konten"): Jamal's football tricks filmed for a video. Each trick he kicks
// the ball straight up; a tap (or Space) as it tops its flight takes a good shot, one too early
// makes him stumble, one too late or none misses the trick. Six ever shorter flights; stars by
// good takes.
#include <array>
#include <string_view>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class JamalKonten : public MeiMinigame {
 public:
  static constexpr std::array<std::string_view, 6> TRIK{"Sundulan Kepala", "Tendangan Lutut", "Bola di Bahu",
                                                        "Putar Tumit",     "Bola di Dada",    "Gocekan Dobel"};
  static constexpr double JEDA = 0.8;
  static constexpr double LAMA_JATUH = 0.6;
  static constexpr eng::Vector2 JAMAL{430.0f, 430.0f};
  static constexpr eng::Vector2 CINCIN{430.0f, 210.0f};
  static constexpr float TINGGI_TERBANG = 150.0f;
  static constexpr double DAMAR_AWAL = -140.0;
  static constexpr double DAMAR_LAJU = 130.0;

  JamalKonten();

  // Settings.
  int jumlah_trik = 6;
  double durasi_awal = 1.7;
  double durasi_akhir = 1.1;
  double toleransi = 0.1;

  // Takes the shot of the current trick; nothing in the lead-in, once taken or once ended.
  void rekam();

  int ke() const { return _ke; }
  double wkt() const { return _wkt; }
  double dur() const { return _dur; }
  bool diambil() const { return _diambil; }
  int bagus() const { return _bagus; }
  int gagal() const { return _gagal; }
  double damar_x() const { return _damar_x; }
  bool damar_lewat() const { return _damar_lewat; }
  bool damar_tampil() const { return _damar_lewat && _damar_x > -150.0 && _damar_x < 1010.0; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }
  // For tests: the clock of the current trick.
  void set_wkt(double t) { _wkt = t; }
  int bintang_dari_bagus(int bagus) const;
  double durasi_trik(int k) const;

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;
  void _input(const eng::InputEvent& event) override;

 private:
  void _mulai(int k);
  void _gagal_trik(bool terlambat);
  bool _jendela_buka() const;

  int _ke = 0;
  double _wkt = -JEDA;
  double _dur = 1.7;
  bool _diambil = false;
  int _bagus = 0;
  int _gagal = 0;
  bool _kunci = false;
  double _jatuh_t = 0.0;
  double _damar_x = DAMAR_AWAL;
  bool _damar_lewat = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
