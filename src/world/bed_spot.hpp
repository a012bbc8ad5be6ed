#pragma once
// BedSpot: the player's bed. By day it offers a rest to the next phase or sleep to the next
// morning, at night only sleep; either goes behind a black fade, shows the closed day's report
// and greets the new phase. A stall shift paused for this phase blocks both: the player must
// resume or close it first.
#include <string>

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_data.hpp"
#include "engine/task.hpp"
#include "world/map_door.hpp"

namespace padaro {

class BedSpot : public MapDoor {
 public:
  static constexpr double WAKTU_GELAP = 0.8;  // seconds on black while the clock moves

  explicit BedSpot(std::string name = "BedSpot") : MapDoor(std::move(name)) {}
  BedSpot(const BedSpot&) = delete;
  BedSpot& operator=(const BedSpot&) = delete;

  static void apply_settings(MapDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx) {
    MapDoor::apply_settings(door, object, ctx);
  }

  bool can_interact(Player& player) override;
  void interact(Player& player) override;

  // The whole flow of one use; interact runs it detached on the bed.
  [[nodiscard]] eng::Task<> pakai(Player* player);

  // The menu of the phase: one line and its choices, actions "@istirahat" and "@tidur".
  static DialogueData menu(Phase phase);
  // The greeting after the clock moved.
  static std::string salam(const GameCalendar& cal);

  bool is_busy() const { return _busy; }

 private:
  bool _busy = false;
};

}  // namespace padaro
