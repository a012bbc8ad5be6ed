#pragma once
// SpotPakai: what the spots a player uses for an activity share (the outings and the jobs). In
// reach, with no map change under way, its game not open, not already in use and on offer, the
// spot may be used; a use runs as a detached task, and while it runs the spot is busy and the
// player has no control.
#include "engine/object.hpp"
#include "engine/task.hpp"
#include "world/map_door.hpp"

namespace padaro {

class SpotPakai : public MapDoor {
 public:
  using MapDoor::MapDoor;

  bool can_interact(Player& player) override;
  void interact(Player& player) override;

  // One whole use, awaited by interact's detached task; tests await it directly.
  [[nodiscard]] virtual eng::Task<> pakai(Player* player) = 0;
  // The spot's game is open (its own or another spot's).
  virtual bool game_terbuka() const = 0;
  // The spot offers its activity now.
  virtual bool tersedia_di_sini() const = 0;

 protected:
  bool dipakai() const { return _jalan; }
  // The start of a use: the spot busy, the player's control taken; what the end gives it back to.
  eng::NodeRef<Player> mulai_pakai(Player* player);
  // The end: the control back to the player if still there, the spot free again.
  void selesai_pakai(const eng::NodeRef<Player>& pemain);

 private:
  bool _jalan = false;
};

}  // namespace padaro
