#pragma once
// KerjaRTMinigame: Pak RT's chores, a full-screen overlay on layer 15. Mowing the park lawn
// (RUMPUT) pays by the share of the lawn cut while the mower dodges stones; sweeping the field
// (SAPU) pays by the leaves pushed into the bin while new ones fall and gusts blow. The player
// holds and drags; the mower or broom follows. A paid run puts its wage into the cash drawer as
// small change and shows a result card; a help-quest run is unpaid and answers the share of the
// work in percent at once. Either way the chore's food buff is used up when it opens.
//
// Everything is laid out in a 1000 × 600 window centred on the screen; while open it is in
// LayarPenuh.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/buka_overlay.hpp"
#include "activities/teks_apung.hpp"
#include "core/layar_penuh.hpp"
#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Texture;
}

namespace padaro {

class KerjaRTMinigame : public eng::Control {
 public:
  enum class Mode { RUMPUT, SAPU };
  enum class Tahap { INTRO, MAIN, HASIL };
  // The answer of a help-quest chore that did not run (one was already open).
  static constexpr int TIDAK_JALAN = -1;
  static constexpr int LAYER = 15;
  static constexpr int KOLOM = 22;
  static constexpr int BARIS = 12;
  static constexpr eng::Vector2 WIN{1000.0f, 600.0f};
  static constexpr eng::Rect2 AREA{40.0f, 92.0f, 920.0f, 476.0f};
  static constexpr eng::Rect2 TONG{770.0f, 438.0f, 170.0f, 110.0f};
  static constexpr eng::Vector2 AWAL{100.0f, 508.0f};

  struct Daun {
    eng::Vector2 pos, vel;
    double putar = 0.0;
    int warna = 0;
    float radius = 10.0f;
  };
  struct Partikel {
    eng::Vector2 pos, vel;
    double t = 0.0, umur = 0.5;
    eng::Color warna;
    float radius = 2.0f;
  };

  // A paid chore; the wage put into the drawer, 0 at once while a chores screen is open.
  [[nodiscard]] static eng::Task<int64_t> kerja(eng::SceneTree& tree, Mode mode);
  // An unpaid chore with a time limit in seconds (0: the chore's own); the share of the work in
  // percent (0–100), TIDAK_JALAN at once while a chores screen is open.
  [[nodiscard]] static eng::Task<int> kerja_quest(eng::SceneTree& tree, Mode mode, double waktu = 0.0);
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<KerjaRTMinigame> instance;
  // Tests stand in for the chore's score (the mode and time limit asked for, the percent given).
  static inline std::function<int(Mode, double)> pengganti_uji;

  KerjaRTMinigame(Mode mode, bool tanpa_bayar, double waktu);
  ~KerjaRTMinigame() override;
  KerjaRTMinigame(const KerjaRTMinigame&) = delete;
  KerjaRTMinigame& operator=(const KerjaRTMinigame&) = delete;

  // Settings.
  double waktu_total = 40.0;
  // Pay: the base, and what is added at a full share.
  std::array<int64_t, 2> upah_rumput{7500, 22500};
  std::array<int64_t, 2> upah_sapu{6000, 16500};
  int daun_target = 30;
  double radius_mesin = 32.0;
  double radius_sapu = 56.0;

  // What the player does (window coordinates).
  void mulai();
  void tekan(eng::Vector2 p);
  void geser(eng::Vector2 p);
  void lepas(eng::Vector2 p);
  void selesai_tekan();

  // The share of the work as a fraction bagian / dari, kept whole so halves round exactly.
  int64_t bagian() const;
  int64_t dari() const;
  // Pay for the share bagian / dari, rounded to 500; the mowing buff counts.
  int64_t hitung_upah(int64_t bagian, int64_t dari) const;
  // The share as a whole percentage, halves up.
  static int persen_bulat(int64_t bagian, int64_t dari);

  Mode mode() const { return _mode; }
  Tahap tahap() const { return _tahap; }
  bool tanpa_bayar() const { return _tanpa_bayar; }
  const std::string& buff() const { return _buff; }
  double sisa() const { return _sisa; }
  int64_t upah() const { return _upah; }
  double persen() const { return _persen; }
  int terkumpul() const { return _terkumpul; }
  eng::Vector2 alat() const { return _pos; }
  void taruh_alat(eng::Vector2 p) { _pos = _target = p; }
  double macet() const { return _macet; }
  double kebal() const { return _kebal; }
  std::vector<int>& sel() { return _sel; }
  std::vector<eng::Vector2>& batu() { return _batu; }
  std::vector<Daun>& daun() { return _daun; }
  int dipotong() const { return _dipotong; }
  int bisa_dipotong() const { return _bisa; }
  // Cells left to cut recounted after a test changes the lawn.
  void hitung_ulang();
  int daun_dibuat() const { return _dibuat; }
  bool angin() const { return _angin_t > 0.0; }
  // A gust starts now.
  void tiup();
  eng::RandomNumberGenerator& rng() { return _rng; }

  // Once: the pay (paid run) or the percentage (help-quest run).
  eng::Signal<int64_t> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  void _siapkan();
  void _bangun_intro();
  void _terima(const eng::InputEvent& event);
  void _gerak(double dt);
  void _rumput(double dt);
  void _sapu(double dt);
  void _daun_baru(double y);
  void _apung(std::string teks, eng::Vector2 p, eng::Color warna);
  void _semprot(eng::Vector2 p, int n, eng::Color warna, double cepat, double naik);
  void _akhiri();
  void _tampilkan_hasil();
  eng::Vector2 _asal() const;  // the window's top-left corner on screen

  // Drawing (kerja_rt_gambar.cpp).
  void _gambar(eng::Canvas& c) const;
  void _gambar_taman(eng::Canvas& c) const;
  void _gambar_sel(eng::Canvas& c, int x, int y) const;
  // Repaints on the cached lawn only the cells that changed since it was painted; false when
  // the whole lawn must be painted again.
  bool _segarkan_sel(eng::Canvas& c) const;
  void _gambar_lapangan(eng::Canvas& c) const;
  void _gambar_alat(eng::Canvas& c) const;
  void _gambar_hud(eng::Canvas& c) const;

  Mode _mode;
  bool _tanpa_bayar;
  double _waktu_minta;
  Tahap _tahap = Tahap::INTRO;
  eng::RandomNumberGenerator _rng;
  std::string _buff;
  double _sisa = 40.0;
  double _umur = 0.0;
  bool _tahan = false;
  eng::Vector2 _target = AWAL, _pos = AWAL, _vel;
  float _hadap = 1.0f;
  std::vector<int> _sel;
  std::vector<float> _corak;
  std::vector<eng::Vector2> _batu;
  double _macet = 0.0, _kebal = 0.0;
  int _dipotong = 0, _bisa = 0;
  std::vector<Daun> _daun;
  double _daun_t = 0.0;
  int _dibuat = 0;
  eng::Vector2 _angin;
  double _angin_t = 0.0, _angin_tunggu = 6.0;
  std::vector<TeksApung> _teks;
  std::vector<Partikel> _partikel;
  int64_t _upah = 0;
  double _persen = 0.0;
  int _terkumpul = 0;
  bool _berakhir = false;
  bool _terkirim = false;
  SesiOverlay _sesi;
  eng::Control* _intro = nullptr;
  eng::Control* _hasil = nullptr;
  // The lawn or the field, painted once and again only when a cell changed (_versi grows).
  int _versi = 0;
  mutable std::unique_ptr<eng::Texture> _latar;
  mutable bool _latar_dicoba = false;
  mutable int _latar_versi = -1;
  mutable std::vector<int> _sel_dilukis;  // the cells as the cached lawn shows them
};

}  // namespace padaro
