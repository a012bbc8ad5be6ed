#pragma once
// EtalaseSlot: one display tray of the glass case, holding one dish (or none). Its picture is
// the dish while any portion is left, else the empty tray.
#include <string>

#include "stall/shop_object.hpp"

namespace padaro {

class EtalaseSlot : public ShopObject {
 public:
  EtalaseSlot() : ShopObject("EtalaseSlot") {}

  const std::string& item_id() const { return _item_id; }
  void set_item_id(std::string id);
  // The dish's portions in stock.
  int64_t stok() const;
  void refresh();

  void on_tap() override;
  std::optional<Badge> badge_info() const override;

 protected:
  void _enter_tree() override { refresh(); }

 private:
  std::string _item_id;
};

}  // namespace padaro
