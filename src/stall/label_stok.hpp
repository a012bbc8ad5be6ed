#pragma once
// LabelStok: the layer that draws the counter objects' stock badges, added to the stage after
// every object so the badges lie on top. It reads the badges every 0.1 s and draws them from
// that copy in between; hidden objects show none.
#include <vector>

#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "stall/shop_object.hpp"

namespace padaro {

class LabelStok : public eng::Node2D {
 public:
  static constexpr double JEDA = 0.1;

  LabelStok() : eng::Node2D("LabelStok") {}

  void set_objek(const std::vector<ShopObject*>& objek);
  // Reads every badge again now.
  void perbarui();
  // The badges as last read, in this layer's coordinates.
  const std::vector<ShopObject::Badge>& badges() const { return _badge; }

 protected:
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  std::vector<eng::NodeRef<ShopObject>> _objek;
  std::vector<ShopObject::Badge> _badge;  // in this layer's coordinates
  double _sejak = 0.0;
};

}  // namespace padaro
