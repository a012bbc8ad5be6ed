#pragma once
// KafePanel: the café's counter window. It sells the eight café items into the bag, one to
// nine at a time, paid in cash or by QRIS; what they boost starts only once eaten from the
// bag (BuffMakanan).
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

class KafePanel : public Jendela<KafePanel> {
 public:
  static constexpr int MAKS_BELI = 9;
  static constexpr const char* JUDUL = "Kafe Kopi Senja";

  KafePanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  // Pays price × n from the chosen source ("cash" or "qris"), books it and fills the bag.
  // False, changing nothing, for an id the café does not sell, n outside 1..9, or too little
  // money in that source.
  bool beli(std::string_view id, int n, std::string_view metode = "cash");

  int qty = 1;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _ubah_qty(int delta);
  void _segarkan();
  void _bayar(std::string_view metode);

  eng::Label* _label_tas = nullptr;
  eng::Label* _label_qty = nullptr;
  eng::Label* _label_total = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
