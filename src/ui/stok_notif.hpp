#pragma once
// StokNotif: the stock notice in the left column, shown while its condition holds.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/panel_container.hpp"

namespace padaro {

class StokNotif : public eng::PanelContainer {
 public:
  StokNotif() : eng::PanelContainer("StokNotif") {}
};

}  // namespace padaro
