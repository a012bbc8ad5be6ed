#pragma once
// BugCatchMinigame: one insect-netting outing on the mountain top, a full-screen overlay on
// layer 15. Insects of the phase and season come and go on a meadow for 30 seconds; each kind
// moves its own way and can be netted only while still, hovering or lit. A tap swings the net,
// which lands a moment later; a miss scares the insects nearby. The outing ends with seven
// catches, at the time-out or when the player goes home; the catches go into the bag, and an
// outing that caught nothing still brings home the most common insect. It pays nothing and
// spends no action itself (the spot does), but takes the insect food buff when it opens.
//
// While open it is in LayarPenuh, so the world runs at normal speed.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/buka_overlay.hpp"
#include "activities/serangga_db.hpp"
#include "core/layar_penuh.hpp"
#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
}

namespace padaro {

class BugCatchMinigame : public eng::Control {
 public:
  enum class S { DIAM, LONCAT, TERBANG, MELESAT, KABUR, TANGKAP };
  enum class Tahap { INTRO, MAIN, HASIL };

  // One insect on the field.
  struct Bug {
    const SeranggaItem* item = nullptr;
    eng::Vector2 pos;  // on the ground, where its shadow is
    eng::Vector2 dari, ke;
    double tinggi = 0.0;
    S state = S::DIAM;
    double t = 0.0;
    double dur = 0.0;
    double umur = 0.0;
    double tinggal = 10.0;
    double panik = 0.0;
    eng::Vector2 alarm;
    eng::Vector2 arah{1.0f, 0.0f};
    double hadap = 1.0;
    double kepak = 0.0;
    double nyala = 1.0;
    double fase = 0.0;
    double alfa = 0.0;
    bool merayap = false;
  };
  struct Ayunan {
    eng::Vector2 pos;
    double t = 0.0;
    bool dievaluasi = false;
  };
  struct TeksApung {
    std::string teks;  // translated
    eng::Vector2 pos;
    double t = 0.0;
    eng::Color warna;
  };

  static constexpr int LAYER = 15;
  static constexpr int maks_tangkap() { return 7; }

  // Runs an outing to its end: the ids caught, already in the bag. Empty at once when one is open.
  [[nodiscard]] static eng::Task<std::vector<std::string>> tangkap(eng::SceneTree& tree);
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<BugCatchMinigame> instance;

  BugCatchMinigame();
  BugCatchMinigame(const BugCatchMinigame&) = delete;
  BugCatchMinigame& operator=(const BugCatchMinigame&) = delete;

  // Settings (the buffs change two of them when the overlay opens).
  double waktu_total = 30.0;
  double radius_jaring = 58.0;
  double jeda_jaring = 0.4;
  double tunda_jaring = 0.12;
  int jumlah_aktif = 5;
  double radius_kaget = 190.0;

  // What the player does.
  void mulai();
  void tekan_pulang();
  void ayun(eng::Vector2 p);
  void selesai_tekan();

  // The field where insects live: from (70, 120) to 70 px and 80 px short of the edges.
  eng::Rect2 area() const;
  Tahap tahap() const { return _tahap; }
  std::vector<Bug>& bugs() { return _bugs; }
  const std::vector<Bug>& bugs() const { return _bugs; }
  const std::vector<std::string>& ditangkap() const { return _ditangkap; }
  bool hiburan() const { return _hiburan; }
  const std::string& buff() const { return _buff; }
  double sisa() const { return _sisa; }
  double akhir_hitung() const { return _akhir_t; }
  const std::vector<Ayunan>& ayunan() const { return _ayunan; }
  const std::vector<TeksApung>& teks_apung() const { return _teks; }
  int fase_hari() const { return _fase; }
  int musim() const { return _musim; }
  // Insects on the field that neither flee nor are caught.
  int hidup() const;
  eng::RandomNumberGenerator& rng() { return _rng; }
  void spawn();

  // Once, on "Selesai", with the ids caught.
  eng::Signal<std::vector<std::string>> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  void _bangun_intro();
  void _terima(const eng::InputEvent& event);
  void _uji_jaring(eng::Vector2 p);
  void _gerak(Bug& b, double dt);
  void _lompat(Bug& b, double dt, double d0, double d1, double waktu, double puncak, double j0, double j1);
  void _mulai_loncat(Bug& b, double d, double waktu);
  void _terbang(Bug& b, double dt, double v, double goyang);
  void _kabur(Bug& b, eng::Vector2 dari);
  eng::Vector2 _arah_acak();
  eng::Vector2 _jauhi(const Bug& b, eng::Vector2 dari);
  void _apung(std::string teks, eng::Vector2 p, eng::Color warna);
  void _akhiri(bool waktu_habis);
  void _tampilkan_hasil(bool waktu_habis);

  // Drawing (bug_catch_gambar.cpp).
  void _gambar(eng::Canvas& c) const;
  void _gambar_latar(eng::Canvas& c) const;
  void _gambar_serangga(eng::Canvas& c) const;
  void _gambar_ayunan(eng::Canvas& c) const;
  void _gambar_hud(eng::Canvas& c) const;

  Tahap _tahap = Tahap::INTRO;
  eng::RandomNumberGenerator _rng;
  std::vector<std::string> _ditangkap;
  bool _hiburan = false;
  std::string _buff;
  std::vector<Bug> _bugs;
  std::vector<Ayunan> _ayunan;
  std::vector<TeksApung> _teks;
  double _sisa = 30.0;
  double _jeda = 0.0;
  double _spawn_t = 0.0;
  double _akhir_t = -1.0;
  double _yakin_t = 0.0;
  int _fase = 1;
  int _musim = 0;
  bool _berakhir = false;
  bool _terkirim = false;
  SesiOverlay _sesi;
  eng::Control* _intro = nullptr;
  eng::Control* _hasil = nullptr;
  eng::Button* _pulang = nullptr;
};

}  // namespace padaro
