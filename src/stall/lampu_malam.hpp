#pragma once
// LampuMalam: the stall's lamps at night: under each lamp point a soft cone of light, a wide
// glow and a small bright core, and a glowing strip along the counter. It adds onto the
// picture below it, so it brightens the counter rather than covering it. The stall scene sets
// its fields and fades terang between 0 by day and 1 at night.
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/procedural_texture.hpp"

namespace eng {
class RenderContext;
}

namespace padaro {

class LampuMalam : public eng::Node2D {
 public:
  LampuMalam();
  LampuMalam(const LampuMalam&) = delete;
  LampuMalam& operator=(const LampuMalam&) = delete;

  double terang() const { return _terang; }
  // Shown only while above 0.01.
  void set_terang(double t);

  // Everything the lamps add, with the glow picture made in context (plain discs without one).
  void gambar(eng::Canvas& canvas, eng::RenderContext* context);

  std::vector<eng::Vector2> titik;
  eng::Color warna{1.0f, 0.78f, 0.45f};
  float radius = 230.0f;
  float kuat = 0.9f;
  bool kerucut = true;
  float led_y = 515.0f;  // far off the picture turns the strip off
  std::pair<float, float> led_x{0.0f, 1255.0f};

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  double _terang = 0.0;
  eng::ProceduralTexture _cahaya;
};

}  // namespace padaro
