#pragma once
// SellPanel: selling caught fish and insects from the bag to a villager at this week's selling
// price, paid in cash into the drawer as the day's sales. The villager who opens it looks after
// the player's control.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class SellPanel : public Jendela<SellPanel> {
 public:
  SellPanel();

  [[nodiscard]] static eng::Task<> open_sell(eng::SceneTree& tree, std::string judul);

  // This week's price of one, 0 for what nobody buys (trash, gear, anything but fish and insects).
  static int64_t harga(std::string_view id);
  // Sells n of id; false, changing nothing, for an unsellable id or a bag short of n.
  bool jual(const std::string& id, int64_t n);
  void atur_qty(int64_t n);

  int64_t qty = 1;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_dapat = nullptr;
};

}  // namespace padaro
