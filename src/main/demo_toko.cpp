/*
 * Puts a column of buttons over a plain backdrop, each spawning the coroutine of one shop window
 * on the demo node. The global state is reset and filled while the node gets ready, before a
 * button can be pressed. The windows share that state, so what is bought or sold in one carries
 * over to the next. Two small helpers look up the titles and goods of the online shops.
 */
#include "main/demo_toko.hpp"

#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/color_rect.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "items/inventory_panel.hpp"
#include "main/demo_lapangan.hpp"
#include "phone/order_online.hpp"
#include "shops/diskon_lala.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "shops/sell_panel.hpp"
#include "shops/gear_shop_panel.hpp"
#include "shops/vendor_panel.hpp"
#include "shops/vitamin_shop_panel.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* WARUNG_LALA = "Warung Sembako Bu Lala";

std::string judul_online(std::string_view toko) {
  // A null result means the key is unknown; the title then shows the key itself.
  const OrderOnline::Toko* t = OrderOnline::toko(toko);
  return trf("Order Online · %s", tr(t ? t->judul : toko));
}

// Returns its own copy of the item ids, or an empty list for an unknown shop, so the window opens
// without goods instead of failing.
std::vector<std::string> barang(std::string_view toko) {
  const OrderOnline::Toko* t = OrderOnline::toko(toko);
  return t ? std::vector<std::string>(t->item.begin(), t->item.end()) : std::vector<std::string>{};
}

class TokoDemo : public Control {
 public:
  TokoDemo() : Control("TokoDemo") {}

 protected:
  void _ready() override {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    PadaroState::reset();
    GameFlags::reset();
    OrderOnline::reset();
    // Set after GameFlags::reset, which would clear it again.
    GameFlags::set_flag(DiskonLala::FLAG);
    auto latar = std::make_unique<ColorRect>("Latar");
    latar->set_color(Color(0.42f, 0.6f, 0.4f));
    latar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    add_child(std::move(latar));

    auto daftar = std::make_unique<VBoxContainer>("Toko");
    daftar->add_theme_constant_override("separation", 14);
    daftar->set_position({440, 40});
    daftar->set_custom_minimum_size({400, 0});
    VBoxContainer* d = add_child(std::move(daftar));
    tombol_demo(*d, *this, WARUNG_LALA, [this] {
      // The stall window leaves the fourth argument empty and names the owner in the fifth. The
      // online window below passes the same goods but names the owner in the fourth, so the
      // position of the key is what tells the two apart.
      if (tree()) spawn(*this, VendorPanel::open_shop(*tree(), WARUNG_LALA, barang(DiskonLala::PEMILIK), {},
                                                       DiskonLala::PEMILIK));
    });
    tombol_demo(*d, *this, judul_online(DiskonLala::PEMILIK), [this] {
      // Each press checks the tree first, because the windows need a live one to open in. The
      // coroutine is spawned on this node rather than on the button.
      if (tree()) spawn(*this, VendorPanel::open_shop(*tree(), judul_online(DiskonLala::PEMILIK),
                                                       barang(DiskonLala::PEMILIK), DiskonLala::PEMILIK));
    });
    tombol_demo(*d, *this, FurnitureShopPanel::JUDUL, [this] {
      if (tree()) spawn(*this, FurnitureShopPanel::buka(*tree()));
    });
    tombol_demo(*d, *this, judul_online("mei"), [this] {
      // The same panel as the furniture shop above, given another title and a shop key instead of
      // its defaults.
      if (tree()) spawn(*this, FurnitureShopPanel::buka(*tree(), judul_online("mei"), "mei"));
    });
    tombol_demo(*d, *this, GearShopPanel::JUDUL, [this] {
      if (tree()) spawn(*this, GearShopPanel::buka(*tree()));
    });
    tombol_demo(*d, *this, VitaminShopPanel::JUDUL, [this] {
      if (tree()) spawn(*this, VitaminShopPanel::buka(*tree()));
    });
    tombol_demo(*d, *this, "Jual Ikan ke Kang Cecep", [this] {
      if (tree()) spawn(*this, SellPanel::open_sell(*tree(), "Jual Ikan ke Kang Cecep"));
    });
    // The bag, with one of each kind that has an action.
    Inventory::reset();
    // Filled after the bag is emptied, with two of each, so a single item can be used up or sold
    // and one is still left to try.
    for (const char* id : {"kembung", "vitamin", "kafe_kopi_susu", "amplop_mei_kecil", "sepatu_bekas", "pancing_bambu"}) {
      Inventory::add(id, 2);
    }
    tombol_demo(*d, *this, InventoryPanel::JUDUL, [this] {
      if (tree()) spawn(*this, InventoryPanel::open_bag(*tree()));
    });
  }

};

}  // namespace

std::unique_ptr<Node> build_toko_demo() { return std::make_unique<TokoDemo>(); }

}  // namespace padaro
