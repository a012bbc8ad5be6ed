#pragma once
// KelolaPanel: the stall's management window "Kelola Warung", opened from the set-up screen.
// For now it lists the dishes the stall can sell with what is left of each; setting prices
// and the market's advice come later. While it is open the counter takes no press.
#include <functional>
#include <string>

#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class PadaroMenu;

class KelolaPanel : public Jendela<KelolaPanel> {
 public:
  static constexpr const char* JUDUL = "Kelola Warung";

  KelolaPanel();

  // Opens the window over the stall and returns when it is closed; on_changed runs after every
  // change of a price.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, const PadaroMenu* menu,
                                        std::function<void()> on_changed = {});

  const PadaroMenu* menu = nullptr;
  // After every change of a price.
  eng::Signal<> changed;

 protected:
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
};

}  // namespace padaro
