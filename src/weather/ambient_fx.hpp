#pragma once
// AmbientFX: the atmosphere of a map (light rays, mist, leaves, motes, fireflies) following the
// phase of the day and the weather. The map adds one, named "AmbientFX", unless its ambience
// is switched off; setup runs before it enters the tree.
//
// Mist and leaves sit in the world (z 4) so the day-night tint darkens them with the map; the
// rays, motes and fireflies sit on the glow layer (2), which follows the camera but is not
// tinted, so they glow at night. Each effect fades to its target over FADE seconds; a particle
// effect emits only while its target is above 0. Power saving halves the particle counts.
#include <array>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace padaro {

class AmbientFX : public eng::Node2D {
 public:
  enum class Mode { LUAR, DALAM };
  enum class Efek { SINAR, KABUT, DAUN, DEBU, KUNANG };
  static constexpr int EFEK_JUMLAH = 5;
  static constexpr double FADE = 2.5;
  static constexpr int LAYER_GLOW = 2;
  static constexpr int Z_DUNIA = 4;

  explicit AmbientFX(std::string name = "AmbientFX") : eng::Node2D(std::move(name)) {}
  AmbientFX(const AmbientFX&) = delete;
  AmbientFX& operator=(const AmbientFX&) = delete;

  void setup(const eng::Rect2& r, Mode m) {
    rect = r;
    mode = m;
  }

  // max(1, n / 2) in power-saving mode, else n.
  static int tipiskan(int n);

  double opacity(Efek e) const { return _efek[static_cast<size_t>(e)].nilai; }
  double target(Efek e) const { return _efek[static_cast<size_t>(e)].ke; }
  // The emitter of a particle effect (leaves, motes, fireflies); null for the others and for
  // leaves indoors.
  eng::CpuParticles2D* emitter(Efek e) const;
  int jumlah_sinar() const { return mode == Mode::DALAM ? 3 : 5; }
  const std::vector<eng::Vector2>& pusat_kabut() const { return _kabut; }

  eng::Rect2 rect;
  Mode mode = Mode::LUAR;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  struct Fade {
    double dari = 0.0;
    double ke = 0.0;
    double nilai = 0.0;
    double t = FADE;
  };

  void _bangun();
  void _apply(Phase phase, bool instant);
  void _tampilkan();
  void _hitung_sinar();
  void _gambar_sinar(eng::Canvas& c) const;
  void _gambar_kabut(eng::Canvas& c) const;

  std::array<Fade, EFEK_JUMLAH> _efek{};
  bool _dibangun = false;
  double _jam = 0.0;  // the ambience's own clock: shimmer and mist drift
  uint64_t _frame = 0;
  std::vector<eng::Vector2> _kabut;
  // The mist's three ellipses, each painted once.
  mutable std::array<LukisanTetap, 3> _kabut_lukisan{LukisanTetap(LukisanTetap::Latar::TEMBUS),
                                                     LukisanTetap(LukisanTetap::Latar::TEMBUS),
                                                     LukisanTetap(LukisanTetap::Latar::TEMBUS)};
  std::vector<std::array<eng::Vector2, 4>> _sinar;
  std::vector<float> _sinar_alpha;

  eng::WeakRef<GameCalendar> _terhubung;
  eng::Node2D* _dunia = nullptr;
  eng::Node2D* _kabut_node = nullptr;
  eng::CanvasLayer* _glow = nullptr;
  eng::Node2D* _sinar_node = nullptr;
  eng::CpuParticles2D* _daun = nullptr;
  eng::CpuParticles2D* _debu = nullptr;
  eng::CpuParticles2D* _kunang = nullptr;
};

}  // namespace padaro
