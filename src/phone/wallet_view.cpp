/*
 * Builds one centred card from the cash drawer: a cell per denomination, then the total and two
 * hints. open_on gives the new view to the parent and ties the view's closed signal to its own
 * release. The counts are read while _ready runs and nothing here refreshes them, so the wallet
 * shows the drawer as it stood when opened.
 */
#include "phone/wallet_view.hpp"

#include <memory>
#include <string>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "stall/padaro_state.hpp"
#include "stall/uang_lembar.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using namespace eng;

namespace {

constexpr Color SEL_ADA{1, 1, 1};
constexpr Color SEL_KOSONG{0.88f, 0.86f, 0.83f};
constexpr Color ABU{0.45f, 0.43f, 0.4f};


}  // namespace

WalletView::WalletView() : KartuTengah("WalletView") {}

WalletView* WalletView::open_on(Node& parent) {
  WalletView* v = parent.add_child(std::make_unique<WalletView>());
  // Calls queue_free instead of deleting v outright, because this handler runs from a signal that
  // v itself emits.
  v->closed.connect(*v, [v] { v->queue_free(); });
  return v;
}

void WalletView::_ready() {
  // Comes first, since both the cells and total_kas() below read the drawer that this call
  // prepares.
  PadaroState::siapkan_kas();
  bangun(tr("Dompet"), 700, true, 0.4f);

  auto grid = std::make_unique<GridContainer>("Pecahan");
  grid->set_columns(KOLOM);
  grid->add_theme_constant_override("h_separation", 8);
  grid->add_theme_constant_override("v_separation", 8);
  for (int64_t p : PadaroState::PECAHAN) {
    // Looks the count up with find, so drawing the wallet adds no entry for a missing
    // denomination; such a cell shows ×0, dimmed and on the greyer ground.
    const auto it = PadaroState::kas.find(p);
    const int64_t n = it == PadaroState::kas.end() ? 0 : it->second;
    auto sel = ShopUI::panel(n > 0 ? SEL_ADA : SEL_KOSONG, ShopUI::KAYU.lightened(0.35f), 10, 2, 6);
    sel->set_name("Sel" + std::to_string(p));
    sel->set_mouse_filter(MouseFilter::IGNORE);
    auto v = std::make_unique<VBoxContainer>("Isi");
    v->add_theme_constant_override("separation", 2);
    auto uang = std::make_unique<UangLembar>(p);
    uang->set_custom_minimum_size({112, 56});
    uang->set_redup(n <= 0);
    uang->set_mouse_filter(MouseFilter::IGNORE);
    v->add_child(std::move(uang));
    v->add_child(ShopUI::label_tetap(formatv("×%d", n), 16, ShopUI::TEKS, HAlign::CENTER));
    // Value times count saturates like the drawer's total.
    const int64_t nilai = n > 0 && p > 0 && n > INT64_MAX / p ? INT64_MAX : p * n;
    v->add_child(ShopUI::label_tetap("= " + PadaroState::rupiah(nilai), 14, n > 0 ? ShopUI::KAYU : ABU, HAlign::CENTER));
    sel->add_child(std::move(v));
    grid->add_child(std::move(sel));
  }
  _isi->add_child(std::move(grid));

  auto ringkas = std::make_unique<HBoxContainer>("Ringkas");
  // label_tetap gets text that trf has already translated, while the label calls below are handed
  // the source text itself.
  auto total = ShopUI::label_tetap(trf("Total cash: %s", PadaroState::rupiah(PadaroState::total_kas())), 20, ShopUI::TEKS);
  // The total takes the row's spare width, which pushes the bank hint to the right edge.
  total->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  ringkas->add_child(std::move(total));
  ringkas->add_child(ShopUI::label("Saldo bank: cek di HP", 16, ABU));
  _isi->add_child(std::move(ringkas));
  auto catatan = ShopUI::label("Recehan kurang? Tuker uang di Bu Lala (Pasar).", 15, ABU);
  catatan->set_autowrap_mode(AutowrapMode::WORD);
  _isi->add_child(std::move(catatan));
}

}  // namespace padaro
