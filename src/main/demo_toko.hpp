#pragma once
// The shops demo (`padaro --demo toko`): on a new game's state, one button per window that only
// a villager or the phone opens — Bu Lala's grocery at her stall and online, the furniture shop
// and its online shop, the fishing-gear shop, the pharmacy, selling fish, and the bag. Bu Lala's regular-customer discount is on.
#include <memory>

namespace eng {
class Node;
}

namespace padaro {

std::unique_ptr<eng::Node> build_toko_demo();

}  // namespace padaro
