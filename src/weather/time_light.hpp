#pragma once
// TimeLight: a lamp placed on a map. It glows with the night, additively and on an untinted
// layer that follows the camera (1), so the night tint does not swallow the light: its energy follows night_amount of the map's day-night tint, so lamps fade in over
// dusk and out at dawn, with a slight flicker on a clock of its own, started at a random
// time so that lamps flicker out of step. Without a tint node on the map it stays off.
#include "engine/canvas_layer.hpp"
#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/procedural_texture.hpp"

namespace padaro {

class TimeLight : public eng::Node2D {
 public:
  TimeLight();
  TimeLight(const TimeLight&) = delete;
  TimeLight& operator=(const TimeLight&) = delete;

  static constexpr int LAYER_CAHAYA = 1;

  double energy() const { return _energy; }
  bool is_enabled() const { return _enabled; }

  // Settings.
  double terang = 1.0;  // brightness at full night, 0–4
  double kedip = 0.03;  // flicker depth, 0–0.5
  // The look of the glow.
  eng::Color warna{1.0f, 0.85f, 0.55f};
  float jangkauan = 90.0f;  // radius in pixels

 protected:
  void _process(double delta) override;

 private:
  double _t = 0.0;
  double _energy = 0.0;
  bool _enabled = false;
  void _gambar(eng::Canvas& canvas);

  eng::ProceduralTexture _cahaya;
  eng::Node2D* _glow = nullptr;
};

}  // namespace padaro
