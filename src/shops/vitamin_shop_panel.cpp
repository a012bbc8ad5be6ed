/*
 * Sells one item, the vitamin, through the shared bag shop: the overrides supply its price, name
 * and display, and beli(n, metode) passes its fixed id on to TokoTas::beli.
 */
#include "shops/vitamin_shop_panel.hpp"

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/vitamin.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

// Sets the default title, which buka replaces with its caller's.
VitaminShopPanel::VitaminShopPanel() {
  set_name("VitaminShopPanel");
  title = JUDUL;
  denyut_bayar = true;
}

eng::Task<> VitaminShopPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<VitaminShopPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

bool VitaminShopPanel::beli(int n, std::string_view metode) { return TokoTas::beli(Vitamin::ID, n, metode); }

// An empty optional marks an id that isn't sold here, which a price of 0 could not express.
std::optional<int64_t> VitaminShopPanel::harga_barang(std::string_view id) const {
  return Vitamin::adalah(id) ? std::optional<int64_t>(Vitamin::HARGA) : std::nullopt;
}

std::string VitaminShopPanel::nama_barang(std::string_view id) const { return std::string(id == Vitamin::ID ? Vitamin::NAMA : id); }

void VitaminShopPanel::_fill_cards() {
  const std::string id(Vitamin::ID);
  add_card(id, id, std::string(Vitamin::NAMA), PadaroState::rupiah(Vitamin::HARGA));
}

// Any other key leaves the pane empty. The quantity part comes last, below the description and
// effect, and is given the price of one vitamin.
void VitaminShopPanel::_fill_detail(const std::string& key) {
  if (!Vitamin::adalah(key)) return;
  detail_header(key, std::string(Vitamin::NAMA), "Obat bebas · Puskesmas");
  auto ket = ShopUI::label(Vitamin::DESKRIPSI, 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  detail_row("Efek", trf("+%d energi", Vitamin::PULIH), HIJAU_UANG);
  detail_jumlah(Vitamin::HARGA);
}

}  // namespace padaro
