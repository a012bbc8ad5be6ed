#pragma once
// HalamanTombol: a page control of the glass case: the previous and next arrows, or the page
// indicator between them. The indicator never takes a press, so one there reaches what lies
// beneath it.
#include "stall/shop_object.hpp"

namespace padaro {

class HalamanTombol : public ShopObject {
 public:
  enum class Arah { KIRI = -1, PENUNJUK = 0, KANAN = 1 };

  HalamanTombol() : ShopObject("HalamanTombol") {}

  // The stall's page and page count; page 0 of 2 without a stall.
  int halaman() const;
  int jumlah_halaman() const;
  bool is_active() const;

  bool contains_point(eng::Vector2 global_pt) const override;
  void on_tap() override;

  Arah arah = Arah::KANAN;
  float radius = 26.0f;

 protected:
  void _draw(eng::Canvas& canvas) override;
};

}  // namespace padaro
