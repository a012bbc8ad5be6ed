#pragma once
// HadiahPanel: the gift shop's window. It sells the twenty gifts of HadiahData into the bag,
// one to nine at a time, paid in cash or by QRIS; a gift only matters once given to a villager.
#include <string>
#include <string_view>

#include "engine/task.hpp"
#include "shops/jendela.hpp"
#include "shops/toko_tas.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class HadiahPanel : public Jendela<HadiahPanel, TokoTas> {
 public:
  static constexpr const char* JUDUL = "Toko Hadiah Pelangi";

  HadiahPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

 protected:
  std::optional<int64_t> harga_barang(std::string_view id) const override;
  std::string nama_barang(std::string_view id) const override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
};

}  // namespace padaro
