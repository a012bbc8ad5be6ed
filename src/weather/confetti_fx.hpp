#pragma once
// ConfettiFX: confetti over the whole screen for a celebration: a cannon burst from both
// bottom corners (tembak) or a gentle rain from the top (hujan). Each call makes its own
// overlay layer (35) under the tree's root that frees itself LAMA_HIDUP seconds after it was
// made, cutting off whatever still flies; several may overlap.
#include <array>

#include "engine/canvas_layer.hpp"
#include "engine/color.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class ConfettiFX : public eng::CanvasLayer {
 public:
  static constexpr int LAYER = 35;
  static constexpr double LAMA_HIDUP = 3.2;
  static constexpr double TEMBAK_SELESAI = 0.9;
  static constexpr std::array<eng::Color, 7> WARNA = {
      eng::Color{0.95f, 0.3f, 0.35f}, eng::Color{0.98f, 0.78f, 0.2f}, eng::Color{0.3f, 0.75f, 0.45f},
      eng::Color{0.3f, 0.6f, 0.95f},  eng::Color{0.75f, 0.4f, 0.9f},  eng::Color{1.0f, 0.55f, 0.2f},
      eng::Color{1.0f, 1.0f, 1.0f}};

  ConfettiFX();
  ConfettiFX(const ConfettiFX&) = delete;
  ConfettiFX& operator=(const ConfettiFX&) = delete;

  // The burst; returns 0.9 s after it starts, while the confetti still falls.
  static eng::Task<> tembak(eng::SceneTree& tree);
  // The rain; returns at once.
  static void hujan(eng::SceneTree& tree);

 private:
  static ConfettiFX* _lapisan_baru(eng::SceneTree& tree);
  eng::CpuParticles2D* _potongan(int jumlah, double hidup);
  void _hujan_potongan(int jumlah, eng::Vector2 layar);
};

}  // namespace padaro
