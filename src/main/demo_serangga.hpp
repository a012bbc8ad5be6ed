#pragma once
// The insect demo (`padaro --demo serangga`): every insect of the catalogue drawn in code at the
// bag's size and at the netting field's, wings shut and open, mirrored, and the firefly's glow
// from dark to full; then each of the twelve body shapes on a record made for the demo.
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_serangga_demo();

}  // namespace padaro
