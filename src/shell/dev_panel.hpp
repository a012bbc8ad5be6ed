#pragma once
// DevPanel: the developer panel (debug builds, or the "dev" feature).
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class DevPanel : public eng::Control {
 public:
  DevPanel() : eng::Control("DevPanel") {}
};

}  // namespace padaro
