#pragma once
// The customers demo (`padaro --demo warung_pelanggan`): the stall open at midday with three
// scripted customers (exact cash, a 10,000 note for an 8,000 bill, QR) and then one who comes
// unscripted and runs off when kept waiting. The player plates and counts the change.
#include <memory>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_warung_pelanggan_demo();

}  // namespace padaro
