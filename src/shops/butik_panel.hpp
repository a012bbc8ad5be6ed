#pragma once
// ButikPanel: the boutique. It sells the current gender's standard outfits, in cash or by QRIS,
// and puts on any owned outfit at once; three tabs sort the cards by kind. Outfits, prices and
// ownership come from OutfitData.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class SceneTree;
}  // namespace eng

namespace padaro {

class ButikPanel : public Jendela<ButikPanel> {
 public:
  enum class Tab { SEMUA, STANDAR, SPESIAL };
  static constexpr const char* JUDUL = "Toko Butik Cantika";

  ButikPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  // The ids the shown tab lists, standard ones first.
  std::vector<std::string> daftar_tab() const;
  // A card's sub-line: "Dipakai", "Dimiliki" or the price to pay (with the discount mark).
  static std::string sub_kartu(const std::string& id);
  // Puts on an owned outfit; an outfit not owned is left alone.
  void pakai(const std::string& id);
  void ganti_tab(Tab t);

  Tab tab = Tab::SEMUA;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _warnai_tab();
  void _segarkan();
  [[nodiscard]] eng::Task<> _bayar(std::string metode);

  std::array<eng::Button*, 3> _tombol_tab{};
  bool _kartu_terbuka = false;  // the info card after a purchase is up
};

}  // namespace padaro
