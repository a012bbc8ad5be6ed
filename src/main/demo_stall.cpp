/*
 * Sets up a stall as if in the middle of a shift and leaves it as a still picture. The global
 * stall state is filled first, because the shop and its objects read from it; then the stage is
 * loaded under the shop and its trays, racks, pans and bowls are set one kind at a time. Last
 * comes a customer whose order is ticked against what lies on the serving tray. The night scene
 * runs the same steps and differs only in light.
 */
#include "main/demo_stall.hpp"

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/scene_registry.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/halaman_tombol.hpp"
#include "stall/lampu_malam.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/rak_matang.hpp"
#include "stall/shop_customer.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tata_warung.hpp"
#include "stall/tatakan.hpp"
#include "stall/wajan.hpp"

namespace padaro {

namespace {
using namespace eng;

// Ten dishes for pages of eight, so the last two fall on a second page and the page buttons have a
// reason to show.
const std::vector<std::string> ETALASE{"nasi", "telur", "ayam", "bihun", "kangkung", "perkedel",
                                       "tempe_goreng", "udang_pedas", "oreg", "tahu_goreng"};

class StallDemo : public Node2D {
 public:
  explicit StallDemo(bool malam) : Node2D("StallDemo"), _malam(malam) {}

 protected:
  void _ready() override {
    // Comes first, since a later reset would wipe the equipment and stock set below.
    PadaroState::reset();
    PadaroState::peralatan["nampan"] = static_cast<int64_t>(ETALASE.size());
    PadaroState::peralatan["wajan"] = 2;
    for (const char* w : {"wadah_sambal_merah", "wadah_sambal_hijau", "wadah_lalapan"}) PadaroState::peralatan[w] = 1;
    // Holds plenty, low and zero amounts on purpose, so trays and bowls show their different stock
    // states, empty ones included.
    const std::vector<std::pair<std::string, int64_t>> stok{
        {"nasi", 14}, {"telur", 3}, {"ayam", 6}, {"bihun", 0}, {"kangkung", 9}, {"perkedel", 5},
        {"tempe_goreng", 2}, {"udang_pedas", 7}, {"sambal_merah", 8}, {"sambal_hijau", 2}, {"lalapan", 0}};
    for (const auto& [id, n] : stok) PadaroState::stok[id] = n;

    auto* shop = make_child<PadaroShop>();
    shop->fase = PadaroShop::Fase::BUKA;
    shop->menu = &PadaroMenu::muat();
    TataWarung::Hasil h = TataWarung::muat();
    // A problem in the layout record is logged, and the demo goes on with what was loaded.
    for (const std::string& w : h.peringatan) log::warn("StallDemo", w);
    Node2D* panggung = shop->add_child(std::move(h.panggung));

    // One page of trays, page controls for the second.
    const int milik = static_cast<int>(ETALASE.size());
    const auto trays = panggung->find_descendants<EtalaseSlot>();
    for (size_t i = 0; i < trays.size(); ++i) {
      // Trays beyond the ten dishes get an empty id and are hidden. With i / 8 as the page, tray 7
      // (udang_pedas) is still on page 0 and shown, while tray 8 (oreg) is on page 1 and hidden.
      trays[i]->set_item_id(i < ETALASE.size() ? ETALASE[i] : "");
      trays[i]->set_visible(static_cast<int>(i) < milik && i / 8 == 0);
    }
    for (auto* t : panggung->find_descendants<HalamanTombol>()) t->set_visible(shop->jumlah_halaman() > 1);
    for (auto* r : panggung->find_descendants<RakMatang>()) {
      r->set_visible(r->item_id == "ayam");
      r->jumlah = 3;
      // The count is a plain field, so the rack has to be told to redraw after it changes.
      r->refresh();
    }
    const auto pans = panggung->find_descendants<Wajan>();
    // Pans beyond the number owned, two here, are hidden. The states below check how many pans the
    // layout really has.
    for (size_t i = 0; i < pans.size(); ++i) pans[i]->set_visible(static_cast<int64_t>(i) < PadaroState::jumlah_alat("wajan"));
    if (!pans.empty()) pans[0]->set_state(Wajan::State::GORENG, "ayam");
    if (pans.size() > 1) pans[1]->set_state(Wajan::State::MINYAK);
    for (auto* b : panggung->find_descendants<StockBowl>()) b->refresh();
    // Gives each stall object its pointer back to the shop, which sits above the stage in the
    // tree.
    for (auto* o : ShopObject::kumpulkan(*panggung)) o->shop = shop;

    if (auto* tatakan = panggung->find_descendant<Tatakan>()) {
      tatakan->set_mode(Tatakan::Mode::PIRING);
      for (const char* id : {"nasi", "ayam", "kangkung", "sambal_merah"}) tatakan->tambah(id);
      // Kept for the customer's checklist below; it stays empty if the layout has no serving tray.
      _isi = tatakan->isi();
    }
    if (auto* lampu = panggung->find_descendant<LampuMalam>()) lampu->set_terang(_malam ? 1.0 : 0.0);
    if (_malam) {
      if (auto* latar = dynamic_cast<Node2D*>(panggung->find_child("Latar"))) latar->set_modulate({0.42f, 0.42f, 0.62f});
    }

    auto pelanggan = std::make_unique<ShopCustomer>();
    pelanggan->gambar = "assets/bustup/warga/warga_05.png";
    pelanggan->tinggi_gambar = 262.0f;
    pelanggan->nama = "Mbak Sari";
    // The layout's marker decides where the customer stands; without one the default position is
    // kept.
    if (auto* titik = dynamic_cast<Node2D*>(panggung->find_child("Pelanggan"))) pelanggan->set_position(titik->position());
    ShopCustomer* p = panggung->add_child(std::move(pelanggan));
    panggung->move_child(p, 2);  // behind the counter, over the background and the lamps
    const PadaroMenu& menu = *shop->menu;
    std::vector<ShopCustomer::Pesanan> pesanan;
    for (auto [id, n] : {std::pair{"nasi", 1}, {"ayam", 2}, {"kangkung", 1}, {"sambal_merah", 1}, {"minuman_es", 1}}) {
      // The name comes from the menu record, and an id without one, as a drink may be, is shown as
      // "Es Teh".
      const MenuItem* item = menu.get_item(id);
      pesanan.push_back({id, item != nullptr ? item->nama : "Es Teh", n});
    }
    p->say_pesanan("Mas", pesanan, false);
    // The order must be on the board before it can be ticked. The tray holds one ayam where two
    // are ordered and has no drink, so the order is only partly met.
    p->perbarui_ceklis(_isi);
    p->set_patience(0.62);
  }

 private:
  bool _malam;
  std::vector<std::string> _isi;
};

}  // namespace

std::unique_ptr<Node> build_stall_demo(bool malam) { return std::make_unique<StallDemo>(malam); }

void register_stall_demo() {
  SceneRegistry::register_scene("demo/stall", [] { return build_stall_demo(false); });
  SceneRegistry::register_scene("demo/stall/malam", [] { return build_stall_demo(true); });
}

}  // namespace padaro
