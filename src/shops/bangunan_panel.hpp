#pragma once
// BangunanPanel: the building-supplies shop. It sells one thing, the stall's renovation to
// level 2 with its drinks corner; paying starts the three-day build, and while it runs the
// window shows the build's status.
#include <array>
#include <cstdint>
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

class BangunanPanel : public Jendela<BangunanPanel> {
 public:
  static constexpr const char* JUDUL = "Toko Bangunan Jaya Abadi";
  static constexpr int LAYER_KARTU = 60;

  struct Barang {
    std::string_view id;  // a tool id
    std::string_view nama;
    int64_t harga;
    std::string_view ket;
  };
  static const std::array<Barang, 1> DAFTAR;
  static const Barang* cari(std::string_view id);

  BangunanPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  // Pays the row's price, books it as a stall expense and, for the level-2 stall, starts the
  // build. False, changing nothing, for a row not sold here, one already owned, or too little
  // money in the chosen source.
  bool beli(std::string_view id, std::string_view metode = "cash");
  // The card's sub line: the build's status while it runs, "Sudah dimiliki", or the price.
  std::string teks_kartu(const Barang& b) const;

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _segarkan();
  void _bayar(std::string_view metode);

  eng::Label* _label_status = nullptr;
  eng::Button* _tombol_cash = nullptr;
  eng::Button* _tombol_qris = nullptr;
};

}  // namespace padaro
