#pragma once
// The dialogue demo (`padaro --demo dialogue`): assets/dialogue/demo_warung.dlg played in the
// dialogue box over a plain background, again and again, with the action it ended on shown in
// the corner.
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_dialogue_demo();

}  // namespace padaro
