/*
 * Shows a side dish's bowl as full or empty and labels it with the portions left. refresh chooses
 * the picture from the stock at that moment, while badge_info reads the stock again on each call.
 */
#include "stall/stock_bowl.hpp"

#include "core/teks.hpp"
#include "engine/sprite2d.hpp"

namespace padaro {

int64_t StockBowl::stok() const { return stok_dari(item_id); }

void StockBowl::set_gambar(std::string penuh, std::string kosong) {
  gambar_penuh = std::move(penuh);
  gambar_kosong = std::move(kosong);
  refresh();
}

void StockBowl::refresh() {
  if (!is_inside_tree()) return;
  // Without a picture for the empty bowl the full one stays on, even at stock 0.
  const bool penuh = stok() > 0 || gambar_kosong.empty();
  pasang(*gambar_anak("Gambar"), penuh ? gambar_penuh : gambar_kosong);
}

void StockBowl::on_tap() {
  if (PadaroShop* s = shop.get()) s->tap_bowl(*this);
}

std::optional<ShopObject::Badge> StockBowl::badge_info() const {
  if (shop.get() == nullptr) return std::nullopt;
  std::string label;
  if (label_pendek.empty()) {
    label = nama_item(item_id);
  } else {
    // "Lalapan" reads the same in both languages.
    label = label_pendek == "Lalapan" ? label_pendek : tr(label_pendek);
  }
  // With the default click area this is (0, 46), 4 px above the bottom edge.
  const eng::Vector2 bawah{area_klik.position.x + area_klik.size.x / 2.0f,
                           area_klik.position.y + area_klik.size.y - 4.0f};
  return badge_stok(bawah, label, stok());
}

}  // namespace padaro
