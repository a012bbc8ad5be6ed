#pragma once
// The level-2 stall demo (`padaro --demo warung_minuman`): the renovated stall with its drinks
// corner at midday on the set-up screen, the market notes owned, so "Kelola Warung" shows both
// tabs; once the shift opens one scripted customer orders rice, an omelette and an Es Teh, eats
// here and pays exactly. `padaro --demo warung_minuman_tutor`: the drinks practice shift as the
// drinks lesson's cutscene step opens it.
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_warung_minuman_demo();
std::unique_ptr<eng::Node> build_tutor_minuman_warung_demo();

}  // namespace padaro
