#pragma once
// The item-icon demo (`padaro --demo ikon`): every icon drawn in code, each at 74 and at 38 px
// as the cards and the vessel buttons show them, and the fish shape in its three patterns and
// the shoe, both ways round, on records made for the demo.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.hpp"

namespace padaro {

std::unique_ptr<eng::Node> build_ikon_demo();
// The ids the demo shows, in its order.
std::vector<std::string_view> ikon_demo_ids();
// The fish demo (`padaro --demo ikan`): every catch of the fishing catalogue as its icon at the
// wiki card's, the bag's and the small size, and facing both ways as on the fishing line.
std::unique_ptr<eng::Node> build_ikan_demo();

}  // namespace padaro
