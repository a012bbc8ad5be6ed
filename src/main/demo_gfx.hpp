#pragma once
// The drawing-helpers demo (`padaro --demo gfx`): every MiniGfx helper on one labelled screen,
// with the variants whose rules matter side by side (borders, pressed buttons, moods, every
// denomination, effects at several ages).
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_gfx_demo();

}  // namespace padaro
