#pragma once
// KerupukMinigame: one round of the cracker-eating race at a village event. A cracker swings on
// a string in front of the player's mouth; a bite counts only while it passes the green zone in
// the middle, a miss chokes for a moment, and each bite makes it swing faster. Jamal bites at his
// own steady pace; whoever takes 8 bites first wins. Runs in the event-contest frame.
#include "activities/kontes_acara.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

class LencanaBulat;

class KerupukMinigame : public Kontes<KerupukMinigame> {
 public:
  static constexpr int GIGITAN_TOTAL = 8;
  static constexpr double ZONA = 46.0;
  static constexpr double AYUN_AMP = 190.0;
  static constexpr double AYUN_KEC = 2.2;
  static constexpr double AYUN_TAMBAH = 0.22;
  static constexpr double HUKUMAN = 0.55;
  static constexpr double JAMAL_JEDA_MIN = 1.05;
  static constexpr double JAMAL_JEDA_MAKS = 1.7;
  static constexpr double JAMAL_AWAL = 1.5;
  static constexpr double TUTUP = 1.6;  // from the end of the race to `selesai`
  static constexpr eng::Vector2 ARENA{780.0f, 360.0f};

  enum class Fase { BANNER, LOMBA, SELESAI };

  static constexpr const char* LAPISAN = "KerupukLayer";
  // `main` returns {"menang", "gigitan"}; false and 0 at once when a race is already open.
  static eng::Dictionary hasil_kosong();

  KerupukMinigame();
  eng::Dictionary hasil() const;

  // A bite press (the button or Space).
  void gigit();

  Fase fase() const { return _fase; }
  int gigitan() const { return _gigitan; }
  int gigitan_jamal() const { return _gigitan_jamal; }
  double offset() const { return _offset; }
  double fase_ayun() const { return _ayun; }
  double tersedak() const { return _sedak; }
  double timer_jamal() const { return _timer_jamal; }
  bool menang() const { return _menang; }
  eng::RandomNumberGenerator& rng() { return _rng; }
  // Places the cracker (tests): the swing phase whose sine sets its offset.
  void set_fase_ayun(double f);
  void set_timer_jamal(double t) { _timer_jamal = t; }

 protected:
  void _ready() override;
  void _input(const eng::InputEvent& event) override;
  void mulai() override;
  void jalan(double dt) override;
  void gambar_arena(eng::Canvas& c) const override;

 private:
  void _akhiri(bool menang);
  void _perbarui_status();

  Fase _fase = Fase::BANNER;
  int _gigitan = 0;
  int _gigitan_jamal = 0;
  double _ayun = 0.0;
  double _offset = 0.0;
  double _sedak = 0.0;
  double _timer_jamal = JAMAL_AWAL;
  bool _menang = false;
  eng::RandomNumberGenerator _rng;
  eng::Button* _gigit = nullptr;
};

}  // namespace padaro
