#pragma once
// StockBowl: the bowl of a side (sambal, raw vegetables), full while any portion is left.
#include <string>

#include "stall/shop_object.hpp"

namespace padaro {

class StockBowl : public ShopObject {
 public:
  StockBowl() : ShopObject("StockBowl") {}

  int64_t stok() const;
  void refresh();
  void set_gambar(std::string penuh, std::string kosong);

  void on_tap() override;
  std::optional<Badge> badge_info() const override;

  std::string item_id = "sambal_merah";
  // The badge's label; the dish's name when empty.
  std::string label_pendek;
  std::string gambar_penuh;
  std::string gambar_kosong;

 protected:
  void _enter_tree() override { refresh(); }
};

}  // namespace padaro
