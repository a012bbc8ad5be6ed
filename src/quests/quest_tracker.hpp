#pragma once
// QuestTracker: the HUD's quest note in the left column.
// For now the least that lets the game scene place it; its own issue fills it in. Until quests
// exist there is nothing to note, so it stays hidden and the column's fold button does not show
// for an empty note.
#include "engine/panel_container.hpp"

namespace padaro {

class QuestTracker : public eng::PanelContainer {
 public:
  QuestTracker() : eng::PanelContainer("QuestTracker") { hide(); }
};

}  // namespace padaro
