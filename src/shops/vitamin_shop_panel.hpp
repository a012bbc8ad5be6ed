#pragma once
// VitaminShopPanel: the pharmacy at the health post. It sells Dokter Tirto's vitamin into the
// bag, one to nine at a time, in cash or by QRIS; buying has no daily limit, drinking has.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/task.hpp"
#include "shops/jendela.hpp"
#include "shops/toko_tas.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class VitaminShopPanel : public Jendela<VitaminShopPanel, TokoTas> {
 public:
  static constexpr const char* JUDUL = "Apotek Puskesmas";
  static constexpr int MAKS_BELI = TokoTas::MAKS_BELI;

  VitaminShopPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  using TokoTas::beli;
  bool beli(int n, std::string_view metode = "cash");

 protected:
  std::optional<int64_t> harga_barang(std::string_view id) const override;
  std::string nama_barang(std::string_view id) const override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;
};

}  // namespace padaro
