// The online-order app: the shops that deliver, the fee, the deliveries on their way, and a
// shop's own window in online mode once the phone has gone.
#include <memory>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/text_format.hpp"
#include "phone/order_online.hpp"
#include "phone/phone_ui.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "shops/vendor_panel.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr eng::Color ABU{0.42f, 0.44f, 0.48f};

std::unique_ptr<eng::Label> paragraf(std::string teks, int ukuran, eng::Color warna) {
  auto l = ShopUI::label_tetap(std::move(teks), ukuran, warna);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  return l;
}

// The shop's window, opened by a node of the run since the phone is gone by now. The vendor
// window leaves the player's control to its caller, so it is held here until it closes.
eng::Task<> buka_toko(eng::SceneTree* tree, std::string id, std::string judul) {
  const OrderOnline::Toko* toko = OrderOnline::toko(id);
  if (!toko) co_return;
  if (toko->jenis == "perabot") {
    co_await FurnitureShopPanel::buka(*tree, std::move(judul), std::move(id));
    co_return;
  }
  std::vector<std::string> barang(toko->item.begin(), toko->item.end());
  eng::NodeRef<Player> player = dynamic_cast<Player*>(tree->get_first_node_in_group(Player::GROUP));
  if (player) player->can_control = false;
  co_await VendorPanel::open_shop(*tree, std::move(judul), std::move(barang), std::move(id));
  if (player) player->can_control = true;
}

}  // namespace

void PhoneUI::_order() {
  const PhoneUI::App* a = app("order");
  const eng::Color warna = a ? a->warna : ShopUI::KAYU;
  _app_header("Order Online", warna);
  _screen->add_child(paragraf(
      trf("Ongkir %s per toko per hari · barang LANGSUNG masuk", PadaroState::rupiah(OrderOnline::ONGKIR)),
      14, ABU));
  eng::VBoxContainer* list = _scroll_list();
  for (const OrderOnline::Toko& t : OrderOnline::TOKO) {
    auto b = ShopUI::button(std::string(t.nama), warna, 18, {0, 50});
    b->set_name("Toko_" + std::string(t.id));
    const std::string id(t.id);
    b->pressed.connect(*this, [this, id] {
      Sfx::play(this, "tap", SUARA_TAP_DB);
      _order_buka(id);
    });
    list->add_child(std::move(b));
  }
  const std::vector<std::string> kiriman = OrderOnline::ringkasan();
  if (kiriman.empty()) return;
  list->add_child(ShopUI::label("Dalam perjalanan:", 16, ShopUI::TEKS));
  for (const std::string& baris : kiriman) list->add_child(paragraf(baris, 14, ABU));
}

void PhoneUI::_order_buka(const std::string& id) {
  const OrderOnline::Toko* toko = OrderOnline::toko(id);
  eng::SceneTree* t = tree();
  if (!toko || !t) return;
  std::string judul = trf("Order Online · %s", tr(toko->judul));
  tutup();
  eng::Node* pemilik = SceneRouter::instance ? static_cast<eng::Node*>(SceneRouter::instance.get()) : t->root();
  if (pemilik) eng::spawn(*pemilik, buka_toko(t, id, std::move(judul)));
}

}  // namespace padaro
