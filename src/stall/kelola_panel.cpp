#include "stall/kelola_panel.hpp"

#include <memory>

#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"

namespace padaro {

namespace {

int64_t stok(const std::string& id) {
  auto it = PadaroState::stok.find(id);
  return it != PadaroState::stok.end() ? it->second : 0;
}

}  // namespace

KelolaPanel::KelolaPanel() { title = JUDUL; }

eng::Task<> KelolaPanel::buka(eng::SceneTree& tree, const PadaroMenu* menu, std::function<void()> on_changed) {
  auto w = std::make_unique<KelolaPanel>();
  w->menu = menu;
  if (on_changed) w->changed.connect(std::move(on_changed));
  // The stall keeps the player still already.
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
}

void KelolaPanel::_fill_cards() {
  if (!menu) return;
  for (const MenuItem& m : menu->items) {
    if (!ResepLauk::terbuka(m.id)) continue;
    add_card(m.id, m.id, m.nama, eng::formatv(eng::TranslationServer::tr("Stok %d"), stok(m.id)));
  }
}

void KelolaPanel::_fill_detail(const std::string& key) {
  const MenuItem* m = menu ? menu->get_item(key) : nullptr;
  if (!m) return;
  detail_header(key, m->nama, "");
  detail_row("Stok", std::to_string(stok(key)));
  detail_row("Harga jual", PadaroState::rupiah(menu->harga(key)));
}

}  // namespace padaro
