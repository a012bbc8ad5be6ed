#pragma once
// The customers demo (`padaro --demo warung_pelanggan`): the stall open at midday with three
// scripted customers (exact cash, a 10,000 note for an 8,000 bill, QR) and then one who comes
// unscripted and runs off when kept waiting. The player plates and counts the change.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/node.hpp"
#include "engine/object.hpp"

namespace padaro {

class PadaroShop;

// The stall demos' start: the game's generator seeded, a fresh stall with rice, omelette and
// chicken on display (then `siapkan`), a calendar at midday, and the stall on its set-up screen.
eng::NodeRef<PadaroShop> buka_warung_demo(eng::Node& induk, uint64_t benih, const std::function<void()>& siapkan = {});

std::unique_ptr<eng::Node> build_warung_pelanggan_demo();

}  // namespace padaro
