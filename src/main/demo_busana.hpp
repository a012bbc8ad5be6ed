#pragma once
// The outfits demo (`padaro --demo busana`): on a new player's state and calendar, one button for
// Laras's boutique and one for the bedroom wardrobe, whose weekly schedule opens from inside it.
#include <memory>

namespace eng {
class Node;
}

namespace padaro {

std::unique_ptr<eng::Node> build_busana_demo();

}  // namespace padaro
