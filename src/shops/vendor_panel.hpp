#pragma once
// VendorPanel: the grocer's window, where the stall's stock is bought: dish portions, oil and
// gas (both counted as fryings), and drink ingredients by the package once the drinks corner
// stands. A villager who sells goods opens it with their own list; the phone opens it for an
// online shop, which takes QRIS only and adds the day's delivery fee. Prices are the week's
// market prices, less Bu Lala's discount at her stall and in her online shop.
//
// Unlike the other shops it leaves the player's control to its caller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class PadaroMenu;

class VendorPanel : public Jendela<VendorPanel> {
 public:
  static constexpr int MAKS_BELI = 99;

  enum class Jenis { TIDAK, BAHAN, SUPPLY, LAUK };

  VendorPanel();

  // Returns at once while a vendor window is open. owner is the selling villager's id.
  [[nodiscard]] static eng::Task<> open_shop(eng::SceneTree& tree, std::string judul, std::vector<std::string> item_ids,
                                             std::string toko_online = {}, std::string pemilik = {});

  // Pays unit price × n plus the fee from the chosen source ("cash" or "qris"), books it as a
  // stall expense and stocks the goods. False, changing nothing, for an id this shop cannot
  // sell, n outside 1..99, a tool still missing, cash in an online shop, or too little money.
  bool buy(std::string_view id, int n, std::string_view metode = "cash");
  // Puts n units of an item into the stall: packages of a drink ingredient, fryings of a
  // supply, portions of a dish. A count below 1 does nothing (deliveries read from a slot come
  // here too).
  static void terapkan_barang(std::string_view id, int64_t n);
  // The tool the item still needs, or "".
  std::string alat_kurang(std::string_view id) const;

  Jenis jenis(std::string_view id) const;
  int64_t harga_normal(std::string_view id) const;
  // The week's price, less Bu Lala's discount where it applies.
  int64_t harga_satuan(std::string_view id) const;
  // The delivery fee of an order now: the online shop's, 0 at a villager's stall.
  int64_t ongkir() const;

  const PadaroMenu* menu = nullptr;
  std::vector<std::string> ids;
  std::string online_toko;
  bool diskon_lala = false;
  int qty = 1;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  bool _online() const { return !online_toko.empty(); }
  int64_t _pending(std::string_view id) const;
  std::string _tanda_harga(std::string_view id) const;
  std::string _icon(std::string_view id) const;
  std::string _nama(std::string_view id) const;
  std::string _teks_kartu(std::string_view id) const;
  std::string _teks_stok(std::string_view id) const;
  std::string _teks_dimiliki(std::string_view id) const;
  void _ubah_qty(int delta);
  void _segarkan();
  void _bayar(std::string_view metode);

  eng::Label* _label_dimiliki = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_ongkir = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
