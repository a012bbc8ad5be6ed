#pragma once
// Pedestrians: faint passers-by that cross an outdoor map along its walkable grid. The map adds
// one, named "OrangLewat", when it is loaded on a dry day; they block nobody, cannot be talked
// to and are not saved. Every few seconds (less often at night) the layer tries to send one
// more walker, up to the phase's limit: a silhouette appears in the left or right edge strip,
// fades in, walks a grid path to the other side on the real clock (the speed-up does not hurry
// it) at the size of a figure standing there, and fades out at the end. The walkers are the
// layer's children, so a cutscene fading the layer fades them too.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"
#include "world/game_map.hpp"

namespace eng {
class SpriteFrames;
}

namespace padaro {

class PejalanLewat;

class Pedestrians : public eng::Node2D {
 public:
  struct Rentang {
    double dari = 0.0;
    double sampai = 0.0;
  };
  static constexpr std::array<const char*, 2> FRAMES = {"assets/characters/siluet_a/siluet_a_frames",
                                                        "assets/characters/siluet_b/siluet_b_frames"};
  static constexpr int COBA_TEPI = 40;
  static constexpr float LEBAR_TEPI = 0.12f;  // of the picture's width, on each side

  explicit Pedestrians(std::string name = "OrangLewat") : eng::Node2D(std::move(name)) {}
  Pedestrians(const Pedestrians&) = delete;
  Pedestrians& operator=(const Pedestrians&) = delete;

  void setup(GameMap* m, const eng::Rect2& r) {
    map = m;
    rect = r;
  }

  // One spawn attempt now; false when no walker came of it.
  bool munculkan();
  // The walkers still on their way.
  int jumlah() const;
  double timer() const { return _timer; }
  eng::RandomNumberGenerator& rng() { return _rng; }

  // --- Settings ------------------------------------------------------------------------------
  float opacity = 0.26f;
  int maks_siang = 3;
  int maks_malam = 1;
  Rentang jeda_siang{4.0, 10.0};
  Rentang jeda_malam{14.0, 26.0};
  Rentang kecepatan{45.0, 70.0};

  eng::NodeRef<GameMap> map;
  eng::Rect2 rect;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  bool _titik_tepi(bool kiri, eng::Vector2& out);
  void _buang_yang_hilang();

  eng::RandomNumberGenerator _rng;
  std::vector<std::shared_ptr<const eng::SpriteFrames>> _sheets;
  std::vector<eng::NodeRef<PejalanLewat>> _pejalan;
  double _timer = 0.0;
};

}  // namespace padaro
