/*
 * Runs the gift shop on HadiahData: its table fills the cards, and its lookup by id answers for
 * price and detail. Paying and bagging stay in TokoTas, which asks harga_barang and nama_barang
 * again at purchase.
 */
#include "shops/hadiah_panel.hpp"

#include "engine/box_container.hpp"
#include "engine/label.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

HadiahPanel::HadiahPanel() { set_name("HadiahPanel"); }

eng::Task<> HadiahPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<HadiahPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

std::optional<int64_t> HadiahPanel::harga_barang(std::string_view id) const {
  const Hadiah* h = HadiahData::data(id);
  return h ? std::optional<int64_t>(h->harga) : std::nullopt;
}

std::string HadiahPanel::nama_barang(std::string_view id) const { return HadiahData::nama(id); }

void HadiahPanel::_fill_cards() {
  for (const Hadiah& h : HadiahData::ITEM) {
    add_card(std::string(h.id), std::string(h.id), std::string(h.nama), PadaroState::rupiah(h.harga));
  }
}

void HadiahPanel::_fill_detail(const std::string& key) {
  const Hadiah* h = HadiahData::data(key);
  if (!h) return;
  detail_header(key, std::string(h->nama), "Hadiah");
  auto ket = ShopUI::label(HadiahData::KETERANGAN, 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  // Comes last because it appends the quantity, total and payment rows below whatever the detail
  // holds by now.
  detail_jumlah(h->harga);
}

}  // namespace padaro
