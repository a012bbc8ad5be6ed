#pragma once
// TinggiBalon: a figure whose balloons (emotes, the village-event mark) sit at a height of its
// own above its origin. Villagers carry one (172 px by default); a node without it gets each
// balloon's own default.
#include <optional>

#include "engine/node.hpp"

namespace padaro {

class TinggiBalon {
 public:
  virtual ~TinggiBalon() = default;
  virtual float tinggi_balon() const = 0;

  // The node's balloon height, or nothing when it carries none.
  static std::optional<float> dari(const eng::Node* node) {
    if (const auto* t = dynamic_cast<const TinggiBalon*>(node)) return t->tinggi_balon();
    return std::nullopt;
  }
};

}  // namespace padaro
