#pragma once
// RakMatang: the rack that keeps the fried pieces of one dish once they come out of the pan,
// up to its capacity; the stall serves from it.
#include <string>
#include <vector>

#include "stall/shop_object.hpp"

namespace padaro {

class RakMatang : public ShopObject {
 public:
  RakMatang() : ShopObject("RakMatang") {}

  // The catalogue context of the rack's short dish word.
  static constexpr const char* KONTEKS_RAK = "rak";

  bool is_full() const { return jumlah >= maks; }
  // False on a full rack; else one more piece, which pops in.
  bool tambah();
  // False on an empty rack.
  bool ambil();
  void refresh();

  void on_tap() override;
  std::optional<Badge> badge_info() const override;

  std::string item_id = "ayam";
  int maks = 5;  // 1 to 8
  std::vector<eng::Vector2> posisi_potongan{{-34, -8}, {0, -12}, {34, -8}, {-17, 8}, {17, 8}};
  float skala_potongan = 0.45f;
  int jumlah = 0;

 protected:
  void _enter_tree() override { refresh(); }

 private:
  std::vector<eng::Sprite2D*> _potongan;
};

}  // namespace padaro
