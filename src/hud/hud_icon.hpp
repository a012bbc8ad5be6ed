#pragma once
// HudIcon: the picture of the phase of the day or of the season, drawn in code and scaled to
// any size (at least 22 × 22). The status display shows one for the phase and one for the
// season; the stall's top bar shows the phase. It ignores the pointer and keeps no game state.
#include <string>

#include "engine/control.hpp"

namespace padaro {

class HudIcon : public eng::Control {
 public:
  enum class Kind { PAGI, SIANG, MALAM, TANAM, HUJAN, PANEN, KEMARAU };
  static constexpr float UKURAN_MIN = 22.0f;

  explicit HudIcon(std::string name = "HudIcon");

  Kind kind() const { return _kind; }
  void set_kind(Kind kind) { _kind = kind; }
  // Phase 0, 1, 2 (morning, midday, night).
  void set_phase(int phase);
  // Season 0, 1, 2 (hot, clear, rainy): the dry sun, the sprout, the raindrop. The harvest
  // picture is only ever set directly.
  void set_season(int season);

  std::string_view theme_type() const override { return "HudIcon"; }

 protected:
  void _draw(eng::Canvas& canvas) override;

 private:
  Kind _kind = Kind::SIANG;
};

}  // namespace padaro
