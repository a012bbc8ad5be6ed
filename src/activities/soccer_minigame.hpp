#pragma once
// SoccerMinigame: the penalty shoot-out Jamal plays with the player, five shots each way. In
// round 1 the player swipes through the ball toward the goal (the swipe's speed sets the shot's,
// a bent swipe curls it) while Jamal patrols the line and sometimes reads the shot; in round 2
// Jamal shoots without warning and the player keeps goal by dragging or with the arrow keys.
// "Keluar" leaves at any time before the summary. Runs in the event-contest frame on layer 28
// and writes nothing to the game's state: Jamal's ball-game action rewards the player.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/kontes_acara.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace padaro {

class SoccerMinigame : public Kontes<SoccerMinigame> {
 public:
  static constexpr int JUMLAH_TEMBAKAN = 5;
  static constexpr double KIPER_KECEPATAN = 320.0;
  static constexpr double KIPER_TAMBAH = 0.15;
  static constexpr double KIPER_JANGKAUAN = 56.0;
  static constexpr double KIPER_BACA_AWAL = 0.45;
  static constexpr double KIPER_BACA_TAMBAH = 0.1;
  static constexpr double KIPER_BACA_KECEPATAN = 420.0;
  static constexpr double BOLA_MIN = 600.0;
  static constexpr double BOLA_MAKS = 1400.0;
  static constexpr double BOLA_FAKTOR = 0.75;
  static constexpr double SWIPE_KECEPATAN_MIN = 350.0;
  static constexpr uint64_t SWIPE_TUNGGU_MS = 100;
  static constexpr double SWIPE_JANGKAUAN = 55.0;
  static constexpr double LENGKUNG_FAKTOR = 2.2;
  static constexpr double LENGKUNG_MAKS = 2.4;
  static constexpr double KIPER_KAMU_KECEPATAN = 620.0;
  static constexpr double KIPER_KAMU_JANGKAUAN = 58.0;
  static constexpr double KIPER_AVATAR_RADIUS = 48.0;
  static constexpr double KIPER_SARUNG_RADIUS = 17.0;
  static constexpr double KIPER_SARUNG_JARAK = 54.0;
  static constexpr double JAMAL_BOLA = 780.0;
  static constexpr double JAMAL_BOLA_TAMBAH = 40.0;
  static constexpr double JAMAL_PELUANG_POJOK = 0.6;
  static constexpr double JAMAL_PELUANG_MELESET = 0.07;
  static constexpr double JAMAL_JEDA_MIN = 0.8;
  static constexpr double JAMAL_JEDA_MAKS = 1.4;
  static constexpr eng::Vector2 ARENA{780.0f, 440.0f};
  static constexpr double GAWANG_KIRI = 240.0;
  static constexpr double GAWANG_KANAN = 540.0;
  static constexpr double GARIS_GAWANG = 105.0;
  static constexpr double KIPER_Y = 70.0;
  static constexpr eng::Vector2 BOLA_AWAL{390.0f, 372.0f};
  static constexpr double BOLA_RADIUS = 20.0;
  static constexpr double WAKTU_HASIL = 1.1;
  // A curled shot that turns away below the goal is a miss after this long in the air.
  static constexpr double TERBANG_MAKS = 3.0;

  enum class Fase { JEDA, BIDIK, TERBANG, HASIL, SELESAI };

  static constexpr const char* LAPISAN = "SoccerLayer";
  // `main` returns {"gol", "gol_jamal", "tembakan", "main", "tuntas", "hasil"}; zeros with "main"
  // and "tuntas" false at once when a shoot-out is already open.
  static eng::Dictionary hasil_kosong();
  static bool is_open() { return bool(instance); }

  SoccerMinigame();
  eng::Dictionary hasil() const;

  // The pointer on the pitch, in pitch coordinates: the swipe in round 1, the keeper's drag in 2.
  void tekan(eng::Vector2 p);
  void geser(eng::Vector2 p);
  void lepas(eng::Vector2 p);
  // "Keluar": the game ends where it stands.
  void keluar();

  Fase fase() const { return _fase; }
  int ronde() const { return _ronde; }
  int tembakan() const { return _tembakan; }
  int tembakan_kamu() const { return _tembakan_kamu; }
  int gol_kamu() const { return _gol_kamu; }
  int gol_jamal() const { return _gol_jamal; }
  bool tuntas() const { return _tuntas; }
  const std::vector<int>& hasil_ronde() const { return _hasil; }
  eng::Vector2 bola() const { return _bola; }
  eng::Vector2 bola_vel() const { return _bola_vel; }
  double lengkung() const { return _lengkung; }
  double kiper_x() const { return _kiper_x; }
  bool kiper_baca() const { return _kiper_baca; }
  double tujuan_x() const { return _tujuan_x; }
  std::string petunjuk() const;
  eng::RandomNumberGenerator& rng() { return _rng; }
  // Test hooks: where the keeper stands and which way Jamal patrols, whether Jamal reads the
  // shot, Jamal's aim and wait, and a ball already in flight.
  void set_kiper(double x, int arah = 1) { _kiper_x = x, _kiper_arah = arah; }
  void set_kiper_baca(bool baca) { _kiper_baca = baca; }
  void set_tembakan_jamal(double tujuan_x, double tunggu) { _tujuan_x = tujuan_x, _tunggu = tunggu; }
  void terbangkan(eng::Vector2 pos, eng::Vector2 vel, double lengkung = 0.0);
  // The swipe's signed bend from its trail, as the kick reads it (0 for three points or fewer).
  static double lengkung_dari(const std::vector<eng::Vector2>& jejak);

 protected:
  void _ready() override;
  void mulai() override;
  void jalan(double dt) override;
  void gambar_arena(eng::Canvas& c) const override;

 private:
  void _mulai_ronde(int r);
  void _siapkan_tembakan();
  void _gerak_kiper(double dt);
  void _tambah_jejak(eng::Vector2 p);
  double _kecepatan_swipe() const;
  bool _arah_swipe(eng::Vector2* arah) const;
  void _tendang();
  void _tembakan_jamal();
  void _terbang(double dt);
  void _tampil_hasil(const char* teks, bool baik);
  void _selesai_tembakan();
  void _ringkasan();
  void _perbarui();
  void _gambar_bola(eng::Canvas& c) const;
  void _gambar_titik(eng::Canvas& c) const;

  Fase _fase = Fase::JEDA;
  int _ronde = 1;
  int _tembakan = 0;
  int _tembakan_kamu = 0;
  int _gol_kamu = 0;
  int _gol_jamal = 0;
  bool _tuntas = false;
  std::vector<int> _hasil;
  eng::Vector2 _bola = BOLA_AWAL;
  eng::Vector2 _bola_vel;
  double _bola_skala = 1.0;
  double _waktu_terbang = 0.0;
  double _kiper_x = 390.0;
  int _kiper_arah = 1;
  bool _kiper_baca = false;
  bool _drag = false;
  std::vector<eng::Vector2> _jejak;
  std::vector<uint64_t> _jejak_t;
  double _lengkung = 0.0;
  std::optional<uint64_t> _kena_waktu;  // when the swipe touched the ball
  double _waktu_hasil = 0.0;
  double _tujuan_x = 390.0;
  double _tunggu = 0.0;
  bool _ptr_aktif = false;
  double _ptr_x = 390.0;
  double _pop = 1.0;  // seconds since the last result appeared
  eng::RandomNumberGenerator _rng;
  eng::Control* _kiper_jamal = nullptr;
  eng::Control* _kiper_kamu = nullptr;
  eng::Control* _penendang = nullptr;
  eng::Label* _petunjuk = nullptr;
  eng::Button* _keluar = nullptr;
  LukisanTetap _lapangan;
};

}  // namespace padaro
