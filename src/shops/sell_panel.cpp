/*
 * Lists what the bag holds that has a selling price and turns chosen amounts into cash. Selecting
 * a card builds its detail at quantity 1, the stepper goes through atur_qty, and the sell button
 * calls jual. A sale takes the goods first, then books the money, then rebuilds the cards from
 * what the bag still holds. The price is worked out anew through harga at every step rather than
 * stored.
 */
#include "shops/sell_panel.hpp"

#include <algorithm>
#include <cstdint>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "stall/daily_report.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

int64_t harga_normal(std::string_view id) {
  // Fish are looked up before insects; trash is in the fish table too but counts as 0, whatever
  // price its entry carries.
  if (const FishItem* f = FishDB::get_fish(id)) return f->sampah ? 0 : f->harga_jual;
  if (const SeranggaItem* s = SeranggaDB::get_item(id)) return s->harga_jual;
  return 0;
}

// Trims spaces at both ends, for the card line whose last part, the percentage mark, may be empty
// and would leave a space behind. Text of spaces alone gives an empty string.
std::string rapikan(std::string s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

SellPanel::SellPanel() { set_name("SellPanel"); }

eng::Task<> SellPanel::open_sell(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<SellPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
}

int64_t SellPanel::harga(std::string_view id) { return MarketPrice::harga_jual(id, harga_normal(id)); }

void SellPanel::_ready() {
  PadaroState::siapkan_kas();  // the money line shows the real drawer
  GridDetailWindow::_ready();
  // Has to follow the base's _ready, which fills the cards and builds the detail column the
  // message goes into.
  if (_card_order.empty()) {
    _detail->add_child(ShopUI::label("Belum ada ikan buat dijual.\nMancing dulu di dermaga!", 18, TEKS_REDUP,
                                     eng::HAlign::CENTER));
  }
}

void SellPanel::_fill_cards() {
  for (const std::string& id : Inventory::ids()) {
    const int64_t h = harga(id);
    if (h <= 0) continue;
    const std::string tanda = MarketPrice::teks_persen_jual(id, harga_normal(id));
    add_card(id, id, FishDB::nama_barang(id),
             rapikan(eng::formatv("×%d · %s %s", Inventory::count(id), PadaroState::rupiah(h), tanda)));
  }
}

void SellPanel::_fill_detail(const std::string& key) {
  const int64_t h = harga(key);
  if (h <= 0) return;
  qty = 1;
  detail_header(key, FishDB::nama_barang(key), "");
  detail_row("Punya di tas", eng::formatv("×%d", Inventory::count(key)));
  detail_row("Harga per ekor", PadaroState::rupiah(h));
  const std::string tanda = MarketPrice::teks_persen_jual(key, harga_normal(key));
  // The mark's leading arrow picks the colour: an up arrow is green, anything else red. With no
  // mark the row is left out.
  if (!tanda.empty()) detail_row("Harga minggu ini", tanda, tanda.starts_with("▲") ? HIJAU_UANG : ShopUI::MERAH);
  spacer();
  _detail->add_child(ShopUI::label("Jumlah jual", 16, TEKS_REDUP, eng::HAlign::CENTER));
  _label_qty = detail_stepper([this] { atur_qty(qty - 1); }, [this] { atur_qty(qty + 1); });
  _label_dapat = detail_row("Dapat uang", "", ShopUI::KAYU);
  auto b = ShopUI::button("Jual", ShopUI::ORANYE, 20, {0, 52});
  b->set_name("Jual");
  b->pressed.connect(*this, [this, key] { jual(key, qty); });
  _detail->add_child(std::move(b));
  // Fills both labels just built, so it must run after they are set; it reads selected, not key.
  atur_qty(1);
}

void SellPanel::atur_qty(int64_t n) {
  // The inner max keeps the upper bound at 1 or more, since clamp needs its bounds in order even
  // when the bag holds none. With 3 in the bag, 4 becomes 3 and 0 becomes 1.
  qty = std::clamp<int64_t>(n, 1, std::max<int64_t>(1, Inventory::count(selected)));
  if (_label_qty) _label_qty->set_text(std::to_string(qty));
  const int64_t h = harga(selected);
  // A product too large for int64_t is shown as the largest value instead of overflowing.
  if (_label_dapat) _label_dapat->set_text(PadaroState::rupiah(h > 0 && qty > INT64_MAX / h ? INT64_MAX : h * qty));
}

bool SellPanel::jual(const std::string& id, int64_t n) {
  // The removal stands last in the test below, so a refusal for price, amount or overflow comes
  // before the bag is touched.
  const int64_t h = harga(id);
  // A sum past what money can hold is refused rather than wrapped round.
  if (h <= 0 || n < 1 || n > INT64_MAX / h || !Inventory::remove(id, n)) return false;
  const int64_t total = h * n;
  PadaroState::terima_tunai(total);
  DailyReport::catat_masuk("jual", total);
  Sfx::play(this, "coin");
  _update_money();
  // The rebuild frees the labels these point to, and after the last item is sold no new detail
  // replaces them; atur_qty skips null.
  _label_qty = _label_dapat = nullptr;
  rebuild_cards(id);
  if (_card_order.empty()) {
    _detail->add_child(ShopUI::label("Semuanya udah habis terjual!", 18, TEKS_REDUP, eng::HAlign::CENTER));
  }
  return true;
}

}  // namespace padaro
