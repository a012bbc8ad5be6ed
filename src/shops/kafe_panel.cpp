/*
 * Runs the café's counter on BuffMakanan: its table fills the cards, and its lookup by id supplies
 * price, name and detail text. The purchase itself goes through TokoTas, which reads harga_barang
 * for the selected card.
 */
#include "shops/kafe_panel.hpp"

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/buff_makanan.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
}  // namespace

KafePanel::KafePanel() { set_name("KafePanel"); }

eng::Task<> KafePanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<KafePanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

std::optional<int64_t> KafePanel::harga_barang(std::string_view id) const {
  const MenuKafe* m = BuffMakanan::data(id);
  // No entry gives nullopt rather than 0, so TokoTas::beli refuses an unknown id instead of
  // selling it for nothing.
  return m ? std::optional<int64_t>(m->harga) : std::nullopt;
}

std::string KafePanel::nama_barang(std::string_view id) const {
  const MenuKafe* m = BuffMakanan::data(id);
  return m ? std::string(m->nama) : std::string(id);
}

void KafePanel::_fill_cards() {
  for (const MenuKafe& m : BuffMakanan::ITEM) {
    add_card(std::string(m.id), std::string(m.id), std::string(m.nama), PadaroState::rupiah(m.harga));
  }
}

void KafePanel::_fill_detail(const std::string& key) {
  const MenuKafe* m = BuffMakanan::data(key);
  if (!m) return;
  detail_header(key, std::string(m->nama), m->minum ? "Minuman" : "Makanan");
  auto ket = ShopUI::label(std::string(m->ket), 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  // The effect is translated by itself and then put into the translated pattern, so the finished
  // text must not go through the label's own translation again.
  auto efek = ShopUI::label(trf("Efek: %s", tr(m->efek)), 16, GridDetailWindow::HIJAU_UANG);
  efek->set_auto_translate(false);
  efek->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(efek));
  detail_jumlah(m->harga);
}

}  // namespace padaro
