#pragma once
// PhaseSprite: a map decoration that shows its own picture in the morning, at midday and at
// night, cross-fading from one to the next. The midday picture stands in for a missing morning
// or night picture; without a calendar the sprite keeps the picture it was given.
#include <string>

#include "core/game_calendar.hpp"
#include "engine/signal.hpp"
#include "engine/sprite2d.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class PhaseSprite : public eng::Sprite2D {
 public:
  static constexpr const char* SILANG = "Silang";

  explicit PhaseSprite(std::string name = "PhaseSprite") : eng::Sprite2D(std::move(name)) {}

  // The map builder's step: "texture" and "centered" as for Sprite2D, the three pictures and
  // "lama_transisi".
  static void apply_settings(PhaseSprite& sprite, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  // The picture of a phase, after the midday stand-in; empty when none is set.
  std::string gambar_untuk(Phase phase) const;
  // Switches to the phase's picture, fading the old one out on top over lama_transisi.
  void ganti_fase(Phase phase);

  std::string gambar_pagi;
  std::string gambar_siang;
  std::string gambar_malam;
  double lama_transisi = 2.5;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;

 private:
  eng::Connection _ikatan;
};

}  // namespace padaro
