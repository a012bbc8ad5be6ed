#pragma once
// PejalanLewat: one passer-by of the Pedestrians layer. It fades in, walks its path point by
// point on the real clock (at most 0.1 s a frame, so a stall never makes it jump), sized as a
// figure at its height on the map, fades out on the last stretch and frees itself at the end.
// Positions are global; the path comes from the map's walkable grid.
#include <memory>
#include <vector>

#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/vector2.hpp"

namespace eng {
class AnimatedSprite2D;
class SpriteFrames;
}  // namespace eng

namespace padaro {

class GameMap;

class PejalanLewat : public eng::Node2D {
 public:
  static constexpr float SKALA = 0.6f;
  static constexpr double MASUK = 0.8;    // fade-in seconds
  static constexpr double KELUAR = 0.9;   // fade-out seconds
  static constexpr float SAMPAI = 3.0f;   // px from a point that count as there
  static constexpr float MULAI_PUDAR = 120.0f;  // px before the end where the fade-out starts
  static constexpr double DT_MAKS = 0.1;

  PejalanLewat(std::shared_ptr<const eng::SpriteFrames> sheet, GameMap* map, std::vector<eng::Vector2> jalur,
               float kecepatan, float opacity);
  PejalanLewat(const PejalanLewat&) = delete;
  PejalanLewat& operator=(const PejalanLewat&) = delete;

  float kecepatan() const { return _kecepatan; }
  eng::AnimatedSprite2D* sprite() const { return _sprite; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  eng::AnimatedSprite2D* _sprite = nullptr;
  eng::NodeRef<GameMap> _map;
  std::vector<eng::Vector2> _jalur;
  size_t _berikut = 0;
  float _kecepatan = 0.0f;
  float _opacity = 0.0f;
  float _alpha = 0.0f;
  bool _pudar = false;
  double _pudar_waktu = 0.0;
  uint64_t _usec_lalu = 0;
};

}  // namespace padaro
