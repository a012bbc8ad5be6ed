/*
 * Builds the scrollable recipe list and runs the purchase started from a card's button. bangun
 * asks urutan for the order, makes one card per id and then opens the finished tree to touches. A
 * press on a card spawns the coroutine beli, which checks the balance, asks for confirmation, lets
 * ResepLauk do the payment and shows the result. It ends by calling segarkan, through which the
 * host can rebuild the list with the new state.
 */
#include "stall/resep_isi.hpp"

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/task.hpp"
#include "engine/text_format.hpp"
#include "items/item_icon.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* PENJUAL_KHUSUS = "empal_goreng";  // its ingredients come from Kang Cecep

// terjemah is false for text that was already translated or filled in, so the label does not look
// it up again as a key.
std::unique_ptr<Label> label(std::string teks, int ukuran, Color warna, bool terjemah) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna);
  l->set_auto_translate(terjemah);
  l->set_autowrap_mode(AutowrapMode::WORD);
  return l;
}

// id and segarkan are taken by value because the coroutine is suspended while cards are open and
// must own what it uses afterwards. host is a plain pointer and has to stay alive until the end.
Task<> beli(Node* host, std::string id, std::function<void()> segarkan) {
  SceneTree* tree = host->tree();
  if (!tree) co_return;
  const std::string nama = tr(ResepLauk::nama(id));
  const int64_t harga = ResepLauk::harga(id);
  const std::string teks_harga = PadaroState::rupiah(harga);
  // Checking here lets the player see the exact shortfall before being asked: with 30000 in the
  // bank, a 37500 recipe stops at this card. Nothing has been changed yet, so the list is not
  // refreshed.
  if (PadaroState::saldo_bank < harga) {
    co_await InfoKartu::tampilkan(*tree, "Saldo Bank Kurang",
                                  trf("Resep %s seharga %s, sedangkan saldo banknya %s. Setor tunai di ATM "
                                             "Pasar, lalu coba lagi.", nama, teks_harga, PadaroState::rupiah(PadaroState::saldo_bank)));
    co_return;
  }
  const int jawaban = co_await InfoKartu::pilih(
      *tree, "Beli Resep?",
      trf("Pelajari resep %s seharga %s lewat transfer bank?\nSaldo bank: %s", nama, teks_harga,
              PadaroState::rupiah(PadaroState::saldo_bank)),
      "Batal", "Beli");
  // Only the answer 1 goes on to the purchase; any other ends here with no change and no refresh.
  if (jawaban != 1) co_return;
  // The balance is checked again inside this call, since it may have changed while the question
  // was open. That is why "saldo" is still handled below.
  const std::string hasil = ResepLauk::beli(id);
  // An empty result means success. "sudah" and "bukan" show no card but still reach the refresh,
  // which brings an outdated list up to date.
  if (hasil.empty()) {
    Sfx::play(host, "coin", -4.0);
    const char* isi = id == PENJUAL_KHUSUS
                          ? "Kamu sekarang bisa membuat %s! Beli bahannya di toko Kang Cecep (Pasar), lalu pajang di "
                            "etalase."
                          : "Kamu sekarang bisa membuat %s! Beli bahannya di toko Bu Lala (Pasar), lalu pajang di "
                            "etalase.";
    co_await InfoKartu::tampilkan(*tree, "Resep Dipelajari!", trf(isi, nama));
  } else if (hasil == "saldo") {
    co_await InfoKartu::tampilkan(*tree, "Saldo Bank Kurang", "Saldo bank tidak cukup.");
  }
  // Runs after the wait on the result card, and as the last step, because the rebuild may remove
  // the card whose button started this. An empty function is allowed.
  if (segarkan) segarkan();
}

// Makes one card in either of two forms, chosen once from the learned state. The card does not
// follow later changes, so it has to be rebuilt after a purchase.
std::unique_ptr<Control> kartu(Node& host, const std::string& id, const std::function<void()>& segarkan) {
  const bool terbuka = ResepLauk::terbuka(id);
  auto k = ShopUI::panel(terbuka ? Color(0.9f, 0.98f, 0.9f) : Color(1, 1, 1),
                         terbuka ? ShopUI::HIJAU : Color(0.82f, 0.7f, 0.52f), 16, 2, 12);
  k->set_name(id);
  k->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  auto baris = std::make_unique<HBoxContainer>("Baris");
  baris->add_theme_constant_override("separation", 12);
  auto ikon = std::make_unique<ItemIcon>();
  ikon->set_item_id(id);
  ikon->set_custom_minimum_size({84, 84});
  ikon->set_size_flags_vertical(Control::SIZE_SHRINK_BEGIN);
  if (!terbuka) ikon->set_modulate(Color(0.55f, 0.55f, 0.55f));
  baris->add_child(std::move(ikon));

  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  kolom->add_theme_constant_override("separation", 4);
  // The name goes through tr before the mark is put in front, since the joined text would match no
  // translation key.
  kolom->add_child(label((terbuka ? "✔ " : "○ ")  // marks the fonts have; a lock emoji is not among them
                            + tr(ResepLauk::nama(id)), 19, ShopUI::TEKS, false));
  kolom->add_child(label(ResepLauk::cerita(id), 14, Color(0.4f, 0.35f, 0.3f), true));
  if (terbuka) {
    kolom->add_child(label(id == PENJUAL_KHUSUS ? "Sudah dipelajari · bahan dijual Kang Cecep"
                                                : "Sudah dipelajari · bahan dijual Bu Lala",
                           14, ShopUI::HIJAU.darkened(0.3f), true));
  } else {
    auto tombol = ShopUI::button(trf("Beli Resep · %s", PadaroState::rupiah(ResepLauk::harga(id))),
                                 ResepIsi::ORANYE, 17, {0, 46});
    tombol->set_auto_translate(false);
    tombol->set_name("Beli");
    Node* h = &host;
    // The lambda copies id and segarkan because both parameters are references that need not
    // outlive this call. host is passed to connect as well as captured, and must outlive the
    // press.
    tombol->pressed.connect(host, [h, id, segarkan] { spawn(*h, beli(h, id, segarkan)); });
    kolom->add_child(std::move(tombol));
    kolom->add_child(label("Bayar lewat transfer bank", 12, Color(0.5f, 0.45f, 0.4f), true));
  }
  baris->add_child(std::move(kolom));
  k->add_child(std::move(baris));
  return k;
}

// Everything but the buttons lets touches and drags through to the list that scrolls it.
void tembuskan(Control& c) {
  if (!dynamic_cast<Button*>(&c)) c.set_mouse_filter(MouseFilter::PASS);
  for (size_t i = 0; i < c.child_count(); ++i) {
    if (auto* anak = dynamic_cast<Control*>(c.child(i))) tembuskan(*anak);
  }
}

}  // namespace

// Walks the recipe list twice, first for the locked recipes and then for the learned ones, so each
// group keeps the list's order. If only tahu_goreng is learned, tempe_goreng comes first and
// tahu_goreng last.
std::vector<std::string> ResepIsi::urutan() {
  std::vector<std::string> ids;
  for (const bool terbuka : {false, true}) {
    for (const auto& r : ResepLauk::DAFTAR) {
      if (ResepLauk::terbuka(r.id) == terbuka) ids.emplace_back(r.id);
    }
  }
  return ids;
}

std::unique_ptr<Control> ResepIsi::bangun(Node& host, std::function<void()> segarkan) {
  auto kolom = std::make_unique<VBoxContainer>("ResepIsi");
  kolom->add_theme_constant_override("separation", 12);
  kolom->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  kolom->add_child(label("Pelajari resep lewat TRANSFER BANK (saldo bank, bukan tunai). Setelah dipelajari, bahan "
                         "lauknya dijual di toko Bu Lala (empal goreng: Kang Cecep).",
                         14, Color(0.45f, 0.35f, 0.25f), true));
  auto grid = std::make_unique<GridContainer>("Kartu");
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 12);
  grid->add_theme_constant_override("v_separation", 12);
  grid->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  for (const std::string& id : urutan()) grid->add_child(kartu(host, id, segarkan));
  kolom->add_child(std::move(grid));
  // Has to come after all cards are added, because it walks only the children present at that
  // moment.
  tembuskan(*kolom);
  return kolom;
}

}  // namespace padaro
