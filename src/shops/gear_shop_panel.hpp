#pragma once
// GearShopPanel: Pak Yanto's fishing-gear shop. It sells each rod above the starter once and
// bait by the piece, 1 to 99 at a time, in cash or by QRIS, into the bag, where fishing finds
// the best rod owned.
#include <cstdint>
#include <optional>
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

class GearShopPanel : public Jendela<GearShopPanel> {
 public:
  static constexpr const char* JUDUL = "Toko Pancing Pak Yanto";
  static constexpr int MAKS_UMPAN = 99;

  GearShopPanel();

  // Opens the shop with that title and returns when the player closes it.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  // False, changing nothing, for a rod already owned or bought other than once, bait outside
  // 1..99, an id that is no gear, or a short source.
  bool beli(const std::string& id, int n, std::string_view metode = "cash");
  void atur_qty(int n);
  // The price of a rod or bait, none for any other id.
  static std::optional<int64_t> harga(std::string_view id);

  int qty = 1;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _bayar(std::string_view metode);

  eng::Label* _label_status = nullptr;
  eng::Label* _label_tas = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
