#pragma once
// FurnitureShopPanel: the furniture shop, the one place in play where the stall's tools are
// bought (all but the level-2 stall). Prices climb a ladder by the units already owned and are
// 15 % lower during the first ten days. Opened at the shop's villager and, as an online shop,
// from the phone, where it takes QRIS only plus the day's delivery fee and the piece arrives at
// once.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/task.hpp"
#include "shops/jendela.hpp"
#include "shops/perabot_list.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class FurnitureShopPanel : public Jendela<FurnitureShopPanel> {
 public:
  static constexpr const char* JUDUL = "Toko Perabotan Rumah Indah";

  FurnitureShopPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL, std::string toko_online = {});

  // Pays the ladder's price of n more units plus the fee, books it as goods and adds them to
  // the tool count. False, changing nothing, for a piece not on the list, n < 1 or more than
  // the shop still sells, cash in an online shop, or too little money.
  bool beli(std::string_view id, int n, std::string_view metode = "cash");
  // Units owned, and in an online shop those still on their way.
  int64_t dimiliki(const std::string& id) const;
  // The card's sub line: the next unit's price and the stock, or why none can be bought.
  std::string teks_kartu(const PerabotItem& p) const;

  int qty = 1;
  std::string online_toko;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _muat();
  bool _online() const { return !online_toko.empty(); }
  int64_t _ongkir() const;
  void _ubah_qty(int delta);
  void _segarkan();
  void _bayar(std::string_view metode);

  PerabotList _perabot;
  bool _list_siap = false;
  eng::Label* _label_punya = nullptr;
  eng::Label* _label_stok = nullptr;
  eng::Label* _label_normal = nullptr;
  eng::Label* _label_diskon = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_ongkir = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
