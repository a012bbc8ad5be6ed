#pragma once
// KafePanel: the café's counter window. It sells the eight café items into the bag, one to
// nine at a time, paid in cash or by QRIS; what they boost starts only once eaten from the
// bag (BuffMakanan).
#include <string>
#include <string_view>

#include "engine/task.hpp"
#include "shops/jendela.hpp"
#include "shops/toko_tas.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class KafePanel : public Jendela<KafePanel, TokoTas> {
 public:
  static constexpr const char* JUDUL = "Kafe Kopi Senja";

  KafePanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

 protected:
  std::optional<int64_t> harga_barang(std::string_view id) const override;
  std::string nama_barang(std::string_view id) const override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
};

}  // namespace padaro
