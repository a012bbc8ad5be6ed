#pragma once
// QuestTracker: the HUD's quest note in the left column, after the night and stock notices. It
// lists the running daily quest and every accepted villager order with reward, days left and
// whether the bag already holds what is needed; hidden while there is nothing to list or the
// game is busy (a cutscene, a dialogue, a minigame). Refreshed every frame, its label relaid
// only when the text changes; it never takes input.
#include <string>

#include "engine/panel_container.hpp"

namespace eng {
class Label;
}

namespace padaro {

class QuestTracker : public eng::PanelContainer {
 public:
  QuestTracker();

  // The note as it would show now; empty when there is nothing to list.
  static std::string teks();
  // A cutscene plays, a dialogue is up, or a full-screen minigame or scene is open.
  static bool sibuk();

 protected:
  void _process(double delta) override;

 private:
  eng::Label* _label = nullptr;
  std::string _teks;
};

}  // namespace padaro
