#pragma once
// HadiahPanel: the gift shop's window. It sells the twenty gifts of HadiahData into the bag,
// one to nine at a time, paid in cash or by QRIS; a gift only matters once given to a villager.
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

class HadiahPanel : public Jendela<HadiahPanel> {
 public:
  static constexpr int MAKS_BELI = 9;
  static constexpr const char* JUDUL = "Toko Hadiah Pelangi";

  HadiahPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  // Pays price × n from the chosen source ("cash" or "qris") first, books it, then fills the
  // bag. False, changing nothing, for an id that is no gift, n outside 1..9, or too little
  // money in that source.
  bool beli(std::string_view id, int n, std::string_view metode = "cash");
  // Sets the quantity for the selected gift (kept within 1..9) and what depends on it.
  void atur_qty(int n);

  int qty = 1;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _bayar(std::string_view metode);

  eng::Label* _label_tas = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
