#pragma once
// The stall counter demo (`padaro --demo stall`, `--demo stall/malam` at night): the counter
// laid out from its record on its background, one page of display trays with their badges, a
// rack with pieces, the side bowls and a pan, the serving tray holding a meal, and a customer
// at the counter with the order board. The frame bench draws the same counter.
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_stall_demo(bool malam);
void register_stall_demo();

}  // namespace padaro
