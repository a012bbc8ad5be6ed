#pragma once
// QuestTracker: the HUD's quest note in the left column.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/panel_container.hpp"

namespace padaro {

class QuestTracker : public eng::PanelContainer {
 public:
  QuestTracker() : eng::PanelContainer("QuestTracker") {}
};

}  // namespace padaro
