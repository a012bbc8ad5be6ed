#pragma once
// BalapKarungMinigame: one sack race at a village event against Jamal and Dani. Each valid tap,
// left and right in turn, is one jump of the sack; tapping the same side twice stumbles for a
// moment. The race ends when the player reaches the finish, whoever is ahead. Runs in the
// event-contest frame.
#include <array>
#include <vector>

#include "activities/kontes_acara.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

class LencanaBulat;

class BalapKarungMinigame : public Kontes<BalapKarungMinigame> {
 public:
  static constexpr int LOMPATAN = 26;
  struct Jeda {
    double min, maks;
  };
  static constexpr std::array<Jeda, 2> LAWAN{Jeda{0.17, 0.27}, Jeda{0.18, 0.3}};  // Jamal, Dani
  static constexpr double HUKUMAN = 0.45;
  static constexpr double HITUNG = 3.0;
  static constexpr double MULAI_TAHAN = 0.5;  // "MULAI!" stays this long before the race runs
  static constexpr double TUTUP = 1.8;        // from the player's finish to `selesai`
  static constexpr double JEDA_AWAL = 0.3;
  static constexpr eng::Vector2 ARENA{780.0f, 330.0f};

  enum class Fase { BANNER, HITUNG, LOMBA, FINIS };
  enum class Sisi { KOSONG, KIRI, KANAN };

  static constexpr const char* LAPISAN = "BalapKarungLayer";
  // `main` returns {"peringkat" 1 to 3, "waktu"}; rank 3 and 0.0 at once when a race is already open.
  static eng::Dictionary hasil_kosong();

  BalapKarungMinigame();
  eng::Dictionary hasil() const;

  // A tap of a side (the buttons or the arrow keys).
  void ketuk(Sisi sisi);

  Fase fase() const { return _fase; }
  double hitung() const { return _hitung; }
  int lompatan() const { return _lompatan; }
  Sisi sisi_terakhir() const { return _sisi; }
  double sandung() const { return _sandung; }
  double waktu() const { return _waktu; }
  // Progress 0–1 of the player (0), Jamal (1) and Dani (2).
  double kemajuan(int i) const { return _maju[size_t(i)]; }
  int lompatan_lawan(int i) const { return _lawan_lompat[size_t(i)]; }
  const std::vector<int>& urutan_finis() const { return _urutan; }
  const std::vector<double>& waktu_finis() const { return _waktu_finis; }
  int peringkat() const { return _peringkat; }
  eng::RandomNumberGenerator& rng() { return _rng; }
  // How high a racer's portrait hops now, px.
  double loncat(int i) const;
  void set_timer_lawan(int i, double t) { _lawan_timer[size_t(i)] = t; }

 protected:
  void _ready() override;
  void _input(const eng::InputEvent& event) override;
  void mulai() override;
  void jalan(double dt) override;
  void gambar_arena(eng::Canvas& c) const override;

 private:
  void _finis(int i);
  void _perbarui();

  Fase _fase = Fase::BANNER;
  double _hitung = HITUNG;
  int _lompatan = 0;
  Sisi _sisi = Sisi::KOSONG;
  double _sandung = 0.0;
  double _waktu = 0.0;
  std::array<double, 3> _maju{};
  std::array<int, 2> _lawan_lompat{};
  std::array<double, 2> _lawan_timer{JEDA_AWAL, JEDA_AWAL};
  std::vector<int> _urutan;
  std::vector<double> _waktu_finis;
  int _peringkat = 3;
  eng::RandomNumberGenerator _rng;
  std::array<LencanaBulat*, 3> _potret{};
};

}  // namespace padaro
