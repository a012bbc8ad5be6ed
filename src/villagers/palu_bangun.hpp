#pragma once
// PaluBangun: the builder's hammering at the stall while it is rebuilt. A child of the
// builder's work placement, it strikes every few seconds with a puff of dust and a blow that
// is quieter the farther the player stands. It keeps still while the builder is away, hidden or
// talking, and while the stall's counter is open; after such a pause the next blow comes no
// sooner than 0.8 s later.
#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"

namespace eng {
class CpuParticles2D;
}

namespace padaro {

class PaluBangun : public eng::Node2D {
 public:
  static constexpr double JEDA_SETELAH_DIAM = 0.8;

  explicit PaluBangun(std::string name = "PaluBangun");

  // Whether the hammer works now.
  bool aktif() const;
  // The blow's volume in dB at a distance from the player (negative: no player).
  double volume_untuk(double jarak) const;
  // Strikes once: dust and the sound.
  void pukul();

  double jeda_min = 2.6;
  double jeda_maks = 5.2;
  double volume_dekat = -3.0;
  double volume_jauh = -20.0;
  double jarak_dengar = 1400.0;
  int butir_debu = 16;
  eng::Color warna_debu{0.85f, 0.78f, 0.66f, 0.85f};

  double tunggu() const { return _tunggu; }
  int jumlah_pukulan() const { return _pukulan; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  double _tunggu = 1.0;
  int _pukulan = 0;
  // Held as a plain node: the emitter's own lifetime() hides the reference's.
  eng::NodeRef<eng::Node2D> _debu;
};

}  // namespace padaro
