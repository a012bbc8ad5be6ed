#pragma once
// GridDetailWindow: the base of every shop, bag, storage and picker window. A modal overlay
// over the whole screen holding one framed window: a head line (title, the player's cash and
// bank, close button), a scrolling grid of item cards on the left and a detail column for the
// selected card on the right. A subclass fills the cards and the detail through _fill_cards
// and _fill_detail with the building operations below; the base owns the layout, the card
// look, selection, the money line and fitting the window to the screen. No buying, selling or
// stock rules live here.
//
// A subclass prepares what its cards need, then runs the base's _ready, then adds to the built
// window; it is opened through Jendela (shops/jendela.hpp).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/vector2.hpp"
#include "widgets/shop_ui.hpp"

namespace eng {
class Button;
class GridContainer;
class HBoxContainer;
class Label;
class PanelContainer;
class Texture;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class SwipeScroll;

class GridDetailWindow : public eng::Control {
 public:
  static constexpr eng::Vector2 CARD_SIZE{168.0f, 150.0f};
  static constexpr float MARGIN_LAYAR = 14.0f;
  // A release nearer than this to its press is a tap; farther, a drag.
  static constexpr float BATAS_KETUK = 14.0f;
  static constexpr eng::Color HIJAU_UANG{0.2f, 0.55f, 0.25f};
  static constexpr eng::Color TEKS_REDUP{0.5f, 0.4f, 0.3f};
  // A card's name stays on one line inside the card's margins, set down to this size to fit.
  static constexpr float LEBAR_NAMA = CARD_SIZE.x - 16.0f;
  static constexpr int UKURAN_NAMA_MIN = 11;
  // The font size of a card's (translated) name.
  static int ukuran_nama(const std::string& nama);

  GridDetailWindow();
  GridDetailWindow(const GridDetailWindow&) = delete;
  GridDetailWindow& operator=(const GridDetailWindow&) = delete;
  ~GridDetailWindow() override;

  // Selects a card and builds its detail anew; a key that is no card does nothing.
  void select(const std::string& key);

  // The scale and top-left corner that fit a window of size w on a screen of size s: never
  // enlarged, MARGIN_LAYAR kept from the nearer edges, centred.
  struct Letak {
    float skala = 1.0f;
    eng::Vector2 posisi;
  };
  static Letak hitung_letak(eng::Vector2 layar, eng::Vector2 w);

  const std::vector<std::string>& card_order() const { return _card_order; }
  // A card's sub-line as shown, "" for a key that is no card.
  std::string card_sub(const std::string& key) const;

  std::string title;
  std::string selected;

  eng::Signal<> closed;

 protected:
  void _ready() override;

  virtual void _fill_cards() {}
  virtual void _fill_detail(const std::string& /*key*/) {}

  void add_card(const std::string& key, const std::string& icon_id, const std::string& nama,
                const std::string& sub, const std::string& stok = {}, const eng::Texture* tekstur = nullptr);
  void set_card_stok(const std::string& key, const std::string& text);
  void set_card_sub(const std::string& key, const std::string& text);
  void detail_header(const std::string& icon_id, const std::string& nama, const std::string& sub);
  eng::Label* detail_row(const std::string& judul, const std::string& nilai, eng::Color warna = ShopUI::TEKS);
  eng::Label* detail_stepper(std::function<void()> on_minus, std::function<void()> on_plus,
                             eng::Color color_minus = ShopUI::MERAH, eng::Color color_plus = ShopUI::HIJAU);
  // Takes the detail column's spare height, so what follows sits at its bottom.
  void spacer();
  // The shops' payment buttons side by side, "Bayar Cash" (left out in an online shop, which
  // takes QRIS only) and "Bayar QRIS"; a press calls bayar with "cash" or "qris".
  struct TombolBayar {
    eng::Button* cash = nullptr;
    eng::Button* qris = nullptr;
  };
  TombolBayar detail_tombol_bayar(std::function<void(std::string_view metode)> bayar, bool dengan_cash = true);
  // The bottom of a shop's detail: in an online shop the note that goods arrive at once and the
  // delivery-fee row, then the total row and the payment buttons (QRIS only online).
  struct KakiBayar {
    eng::Label* ongkir = nullptr;  // null outside an online shop
    eng::Label* total = nullptr;
    TombolBayar tombol;
  };
  KakiBayar detail_kaki_bayar(std::function<void(std::string_view metode)> bayar, bool online);
  // A payment button's state: enabled or not, and what it reads. Null does nothing.
  static void atur_tombol(eng::Button* tombol, bool aktif, const std::string& teks);
  // Both payment buttons for a total: each enabled while its source covers it, else reading
  // "Cash kurang" or "Saldo kurang".
  static void atur_tombol_bayar(eng::Button* cash, eng::Button* qris, int64_t total);
  // The pulse of a pressed button after a purchase: up 6 % and back.
  void denyut(eng::Control* c);
  void _update_money();
  // Fits the window again at the end of the frame, keeping the grid's scroll.
  void _refit();
  // Frees every card and the detail, fills the cards again and selects keep if it is still a
  // card, else the first card; then refits.
  void rebuild_cards(const std::string& keep);

  std::map<std::string, eng::PanelContainer*> _cards;
  std::vector<std::string> _card_order;
  std::map<std::string, eng::Label*> _card_sub;
  std::map<std::string, eng::Label*> _card_stok;
  eng::GridContainer* _grid = nullptr;
  eng::VBoxContainer* _detail = nullptr;
  eng::HBoxContainer* _head = nullptr;
  eng::Label* _money_label = nullptr;
  eng::VBoxContainer* _list = nullptr;  // the framed window's rows: head, then body

 private:
  void _style_card(eng::PanelContainer& card, bool terpilih);
  void _pasang(eng::Vector2 layar);
  [[nodiscard]] eng::Task<> _refit_nanti();

  eng::PanelContainer* _outer = nullptr;
  SwipeScroll* _scroll = nullptr;
};

}  // namespace padaro
