#pragma once
// MalamNotif: the night notice in the left column, shown while its condition holds.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/panel_container.hpp"

namespace padaro {

class MalamNotif : public eng::PanelContainer {
 public:
  MalamNotif() : eng::PanelContainer("MalamNotif") {}
};

}  // namespace padaro
