#pragma once
// TokoTas: the base of the shops that sell a fixed table of items into the bag, one to nine at
// a time, paid in cash or by QRIS (the café, the gift shop). A subclass names its items and
// prices and fills the top of the detail; the quantity, the "Di tas" count, the total, the
// payment buttons and the purchase itself live here. Opened through Jendela<W, TokoTas>.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shops/grid_detail_window.hpp"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace padaro {

class TokoTas : public GridDetailWindow {
 public:
  static constexpr int MAKS_BELI = 9;

  // Pays price × n from the chosen source ("cash" or "qris") first, books it as goods, then
  // fills the bag. False, changing nothing, for an id not sold here, n outside 1..9, or too
  // little money in that source.
  bool beli(std::string_view id, int n, std::string_view metode = "cash");
  // Sets the quantity for the selected item (kept within 1..9) and what depends on it.
  void atur_qty(int n);

  int qty = 1;

 protected:
  // The price of an item sold here, none for any other id.
  virtual std::optional<int64_t> harga_barang(std::string_view id) const = 0;
  // Its name as the bank ledger writes it.
  virtual std::string nama_barang(std::string_view id) const = 0;

  void _ready() override;
  // The detail's lower part for the selected item: "Harga satuan", "Di tas", the stepper, the
  // total and the payment buttons, at quantity 1.
  void detail_jumlah(int64_t harga);

  // The pharmacy's pay button pulses after a purchase; the café's and the gift shop's do not.
  bool denyut_bayar = false;

 private:
  void _bayar(std::string_view metode);

  eng::Label* _label_tas = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
