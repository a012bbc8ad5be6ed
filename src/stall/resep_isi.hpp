#pragma once
// ResepIsi: the recipe app's content: a note on paying by bank transfer, then a card per recipe,
// the ones still to learn first, each with its buy button and the cards that confirm and tell
// the result. The host places it in a swiped list and rebuilds it through `segarkan`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/node.hpp"

namespace padaro {

class ResepIsi {
 public:
  ResepIsi() = delete;

  static constexpr eng::Color ORANYE{0.85f, 0.42f, 0.12f};

  // The ids in card order: not yet learned, then learned, each in the recipe list's order.
  static std::vector<std::string> urutan();
  static std::unique_ptr<eng::Control> bangun(eng::Node& host, std::function<void()> segarkan);
};

}  // namespace padaro
