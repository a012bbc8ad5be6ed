#pragma once
// KuliMinigame: thirty seconds of day labour at the building site for the foreman, a full-screen
// overlay on layer 15: shovelling sand from the truck by a timing bar (PASIR), lifting cement
// sacks off the belt (KARUNG) or catching in a barrow the bricks he throws, always away from it
// (BATA). The score against the kind's target decides the pay (Rp 6.000 to 30.000, into the
// drawer as small change) or, in the unpaid form for help quests and story scenes, the
// percentage returned.
//
// Scores are kept in tenths (a good shovel is 7), so the pay and the percentage round exactly at
// their halves. While open it is in LayarPenuh.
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
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class SceneTree;
class Texture;
}  // namespace eng

namespace padaro {

class KuliMinigame : public eng::Control {
 public:
  enum class Mode { PASIR, KARUNG, BATA };
  enum class Tahap { INTRO, MAIN, HASIL };
  // The answer of an unpaid job that did not run (one was already open).
  static constexpr int TIDAK_JALAN = -1;
  static constexpr int LAYER = 15;
  // A brick landing this far from the barrow's middle falls in.
  static constexpr float JANGKAU_GEROBAK = 58.0f;
  static constexpr eng::Vector2 WIN{860.0f, 540.0f};
  static constexpr eng::Rect2 BAR{180.0f, 142.0f, 500.0f, 36.0f};

  struct Karung {
    float x = 0.0f;
    double y = 0.0;  // progress of its lift or fall
    int nasib = 0;   // 0 on the belt, 1 lifted, 2 falling
  };
  struct Bata {
    eng::Vector2 pos, vel;
    double rot = 0.0;
    float tujuan = 0.0f;
  };
  struct Percik {
    eng::Vector2 pos, vel;
    double t = 0.0, umur = 0.6;
    eng::Color warna;
  };

  // One unpaid job of that kind; its score against the target in percent (0–100), TIDAK_JALAN
  // at once while another labourer job is open.
  [[nodiscard]] static eng::Task<int> kerja_quest(eng::SceneTree& tree, Mode mode);
  // One paid job of that kind; the wage it paid into the cash drawer as small change, 0 at once
  // while another labourer job is open.
  [[nodiscard]] static eng::Task<int64_t> kerja(eng::SceneTree& tree, Mode mode);
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<KuliMinigame> instance;
  // Tests stand in for the job's score (the mode it was asked for in, the percent it gives).
  static inline std::function<int(Mode)> pengganti_uji;

  KuliMinigame(Mode mode, bool tanpa_bayar);
  ~KuliMinigame() override;
  KuliMinigame(const KuliMinigame&) = delete;
  KuliMinigame& operator=(const KuliMinigame&) = delete;

  // Settings.
  double waktu_total = 30.0;
  int64_t upah_min = 6000;
  int64_t upah_maks = 30000;
  // The score for the full pay, in tenths, by kind.
  int target() const;

  // What the player does (window coordinates).
  void mulai();
  void tekan(eng::Vector2 p);
  void geser(eng::Vector2 p);
  void lepas();
  void tap();
  void henti();
  void selesai_tekan();

  // Pay and percentage for a score in tenths against the kind's target.
  int64_t hitung_upah(int skor) const;
  int hitung_persen(int skor) const;
  // The verdict for a score in tenths (untranslated).
  const char* vonis(int skor) const;
  // The score as text: whole, or with one decimal.
  static std::string fmt(int skor);

  Mode mode() const { return _mode; }
  Tahap tahap() const { return _tahap; }
  int skor() const { return _skor; }  // tenths
  void set_skor(int s) { _skor = s; }
  int64_t upah() const { return _upah; }
  double sisa() const { return _sisa; }
  double kursor() const { return _kursor; }
  void set_kursor(double k) { _kursor = k; }
  double zona() const { return _zona; }
  void set_zona(double z) { _zona = z; }
  bool membawa() const { return _tuang >= 0.0; }
  std::vector<Karung>& karung() { return _karung; }
  double keseleo() const { return _keseleo; }
  void tunda_karung(double t) { _spawn = t; }
  std::vector<Bata>& bata() { return _bata; }
  float gerobak() const { return _gerobak; }
  void set_gerobak(float x) { _gerobak = _gerobak_target = x; }
  void tunda_lempar(double t) { _lempar = t; }
  int jatuh() const { return _jatuh; }
  const std::vector<TeksApung>& teks_apung() const { return _teks; }
  eng::Button* tombol_henti() const { return _henti; }

  eng::Signal<int64_t> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;

 private:
  void _bangun_intro();
  void _terima(const eng::InputEvent& event);
  void _update_pasir(double dt);
  void _update_karung(double dt);
  void _update_bata(double dt);
  void _apung(const char* teks, eng::Vector2 p, eng::Color warna);
  void _akhiri();
  void _tampilkan_hasil();
  eng::Vector2 _asal() const;

  // Drawing (kuli_gambar.cpp).
  void _gambar(eng::Canvas& c) const;
  void _gambar_latar(eng::Canvas& c) const;
  void _gambar_kerja(eng::Canvas& c) const;
  void _gambar_hud(eng::Canvas& c) const;

  Mode _mode;
  bool _tanpa_bayar;
  Tahap _tahap = Tahap::INTRO;
  eng::RandomNumberGenerator _rng;
  int _skor = 0;
  int64_t _upah = 0;
  double _sisa = 30.0;
  double _jam = 0.0;
  double _yakin_t = 0.0;
  bool _tahan = false;
  // Sand.
  double _kursor = 0.0, _arah = 1.0, _kec_kursor = 1.0, _zona = 0.5, _lebar_zona = 0.2;
  double _tuang = -1.0;  // below 0: idle
  int _sekop_isi = 0, _muatan = 0;
  double _tumpukan = 1.0;
  // Sacks.
  std::vector<Karung> _karung;
  double _spawn = 0.0, _keseleo = 0.0;
  int _tumpuk = 0;
  // Bricks.
  std::vector<Bata> _bata;
  float _gerobak = 400.0f, _gerobak_target = 400.0f;
  double _lempar = 0.0, _lempar_anim = 0.0;
  int _jatuh = 0;
  std::vector<TeksApung> _teks;
  std::vector<Percik> _percik;
  bool _berakhir = false, _terkirim = false;
  SesiOverlay _sesi;
  eng::Control* _intro = nullptr;
  eng::Control* _hasil = nullptr;
  eng::Button* _henti = nullptr;
  mutable std::unique_ptr<eng::Texture> _latar;
  mutable bool _latar_dicoba = false;
};

}  // namespace padaro
