/*
 * Shows the bag's giftable items as cards and hands one chosen id back to the awaiting caller.
 * pilih opens the window and waits; the base window's _ready runs first, and _fill_cards and
 * _fill_detail supply its contents from Inventory. The give button emits dipilih, whose handler
 * stores the id and then closes the window, which lets pilih return. Inventory is only read here.
 */
#include "phone/gift_panel.hpp"

#include <memory>

#include "activities/fish_db.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "items/amplop_mei.hpp"
#include "items/surat_dani.hpp"
#include "items/syal_laras.hpp"
#include "items/vitamin.hpp"
#include "stall/nasi_bungkus.hpp"

namespace padaro {

namespace {
}  // namespace

GiftPanel::GiftPanel() { set_name("GiftPanel"); }

eng::Task<std::string> GiftPanel::pilih(eng::SceneTree& tree, std::string nama) {
  if (is_open() || !tree.root()) co_return std::string();
  auto w = std::make_unique<GiftPanel>();
  w->nama_npc = nama;
  w->title = trf(JUDUL, nama);
  // Held outside the window, so the answer can still be read after the window is gone. It stays
  // empty if the window closes without a choice.
  auto hasil = std::make_shared<std::string>();
  GiftPanel& p = *w;
  // The id is stored before closed is emitted, because closing is what lets the waiting coroutine
  // go on and read it.
  p.dipilih.connect(p, [hasil, &p](std::string id) {
    *hasil = std::move(id);
    p.closed.emit();
  });
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
  co_return *hasil;
}

bool GiftPanel::boleh_dikasih(std::string_view id) {
  return !FishDB::is_gear(id) && !Vitamin::adalah(id) && !AmplopMei::adalah(id) && !SuratDani::adalah(id) &&
         !SyalLaras::adalah(id);
}

std::vector<std::string> GiftPanel::daftar() {
  std::vector<std::string> out;
  for (std::string& id : Inventory::ids()) {
    if (boleh_dikasih(id) && Inventory::count(id) > 0) out.push_back(std::move(id));
  }
  return out;
}

void GiftPanel::_ready() {
  GridDetailWindow::_ready();
  // Without cards there is no item to describe, so the detail side carries the empty-bag text
  // instead.
  if (!_card_order.empty()) return;
  auto kosong = ShopUI::label(TEKS_KOSONG, 18, TEKS_REDUP, eng::HAlign::CENTER);
  kosong->set_name("Kosong");
  kosong->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(kosong));
}

void GiftPanel::_fill_cards() {
  for (const std::string& id : daftar()) {
    add_card(id, id, FishDB::nama_barang(id), trf("×%d", Inventory::count(id)));
  }
}

void GiftPanel::_fill_detail(const std::string& id) {
  // An item that has run out gets no details and no give button.
  if (Inventory::count(id) <= 0) return;
  detail_header(id, FishDB::nama_barang(id), "");
  // A wrapped meal also lists its contents. Each part is translated by itself and the lines are
  // then joined, so the label must not translate the finished text again.
  if (NasiBungkus::adalah(id)) {
    // One part a line, each in the player's language.
    std::string poin;
    for (const std::string& bagian : NasiBungkus::isi(id)) {
      if (!poin.empty()) poin += '\n';
      poin += "- " + tr(NasiBungkus::nama_isian(bagian));
    }
    auto isi = ShopUI::label(poin, 16, ShopUI::TEKS);
    isi->set_name("Isi");
    isi->set_auto_translate(false);
    isi->set_autowrap_mode(eng::AutowrapMode::WORD);
    _detail->add_child(std::move(isi));
  }
  detail_row("Punya", trf("×%d", Inventory::count(id)));
  auto catatan = ShopUI::label(CATATAN, 15, TEKS_REDUP);
  catatan->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(catatan));
  spacer();
  auto kasih = ShopUI::button(trf("Kasih ke %s", nama_npc), ShopUI::HIJAU, 20);
  kasih->set_name("Kasih");
  kasih->set_auto_translate(false);
  // id is captured by value, since the reference parameter need not outlive this call while the
  // button does.
  kasih->pressed.connect(*this, [this, id] { dipilih.emit(id); });
  _detail->add_child(std::move(kasih));
}

}  // namespace padaro
