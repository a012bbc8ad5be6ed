#pragma once
// Interactable: what the interact action may pick. Doors, spots and villagers join the group
// "interactable" and implement this; each decides its own reach in can_interact.
#include <string>

namespace padaro {

class Player;

class Interactable {
 public:
  static constexpr const char* GROUP = "interactable";

  virtual ~Interactable() = default;

  virtual bool can_interact(Player& player) = 0;
  virtual void interact(Player& player) = 0;
  // The text of the interact button while this is the target (untranslated).
  virtual std::string get_interact_label() const { return {}; }
};

}  // namespace padaro
