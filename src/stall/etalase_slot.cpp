/*
 * Turns the tray's dish and its stock into a picture and a badge, sets the picture again after
 * set_item_id() and on entering the tree, and passes taps to the stall.
 */
#include "stall/etalase_slot.hpp"

#include "engine/sprite2d.hpp"

namespace padaro {

void EtalaseSlot::set_item_id(std::string id) {
  _item_id = std::move(id);
  refresh();
}

int64_t EtalaseSlot::stok() const { return stok_dari(_item_id); }

void EtalaseSlot::refresh() {
  if (!is_inside_tree()) return;
  // A dish without a picture of its own shows the empty tray even while portions are left.
  const bool ada = !_item_id.empty() && stok() > 0 && tex("lauk_" + _item_id).has_value();
  pasang(*gambar_anak("Tray"), ada ? "lauk_" + _item_id : "lauk_kosong");
}

void EtalaseSlot::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_etalase(*this);
}

std::optional<ShopObject::Badge> EtalaseSlot::badge_info() const {
  const PadaroShop* s = shop.get();
  if (s == nullptr) return std::nullopt;
  if (_item_id.empty()) {
    // The prompt to fill an empty tray belongs to SETUP.
    if (s->fase != PadaroShop::Fase::SETUP) return std::nullopt;
    return Badge{{0.0f, 0.0f}, "Kosong · tap untuk isi", {0.95f, 0.6f, 0.15f, 0.95f}, 14};
  }
  return badge_stok({0.0f, 50.0f}, nama_item(_item_id), stok());
}

}  // namespace padaro
