#pragma once
// EfekDialog: what a cutscene dialogue changes in the game when it ends on an action of the form
// "efek:" followed by effects separated by "|": a cash donation ("uang AMOUNT [villager points]"),
// change into the drawer ("tunai AMOUNT"), relationship points ("relasi villager points") and
// flags ("flag name [value]"). They apply in order; an unknown one is logged and skipped, and a
// donation the drawer cannot pay ends the list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class EfekDialog {
 public:
  static constexpr std::string_view AWALAN = "efek:";
  static constexpr const char* FLAG_BATAL = "sumbangan_batal";

  // The effects of an action, trimmed, empty pieces left out; none unless it begins "efek:".
  static std::vector<std::string> pisah(std::string_view aksi);
  // Applies the action's effects, showing and awaiting the donation's card.
  [[nodiscard]] static eng::Task<> terapkan(eng::SceneTree& tree, std::string aksi);
};

}  // namespace padaro
