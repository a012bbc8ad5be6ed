#pragma once
// WeatherFX: the rain over outdoor maps on rainy days, with the odd lightning flash. One
// screen overlay (layer 5) made by the game scene at start, kept across maps: it fades in
// and out over lama_fade as the weather and the map's indoor setting say.
#include "engine/canvas_layer.hpp"
#include "engine/color.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class WeatherFX : public eng::CanvasLayer {
 public:
  static constexpr int LAYER = 5;

  WeatherFX();
  WeatherFX(const WeatherFX&) = delete;
  WeatherFX& operator=(const WeatherFX&) = delete;

  // 1 when it rains and the current map is not indoors.
  double visibilitas_diinginkan() const;
  double aktif() const { return _aktif; }
  double timer_kilat() const { return _timer_kilat; }
  eng::CpuParticles2D* emitter() const { return _hujan; }
  eng::ColorRect* kilat() const { return _kilat; }

  // Settings.
  int jumlah_tetes = 320;
  eng::Vector2 kecepatan{1000.0f, 1500.0f};
  double miring = 0.22;
  eng::Color warna{0.78f, 0.86f, 1.0f, 0.55f};
  eng::Vector2 jeda_kilat{18.0f, 40.0f};  // least and most; a most of 0 or less: none
  double lama_fade = 1.2;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _kilat_sekarang();

  eng::Control* _akar = nullptr;
  eng::CpuParticles2D* _hujan = nullptr;
  eng::ColorRect* _kilat = nullptr;
  double _aktif = 0.0;
  double _timer_kilat = 12.0;
};

}  // namespace padaro
