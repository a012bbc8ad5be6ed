// The reading apps: the stall's reviews, the wiki on its tabs and the recipe shop, paid from
// the bank. The wiki and recipes are landscape screens rebuilt in place.
#include <memory>
#include <string>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/deferred.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "phone/phone_ui.hpp"
#include "phone/wiki_isi.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_isi.hpp"
#include "stall/review_warung.hpp"
#include "core/sfx.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {

// Builds three reading screens from data held elsewhere: ReviewWarung, WikiIsi and ResepIsi. The
// review screen is built once for each opening, while the wiki and recipe screens call themselves
// again, on a tab press or through the refresh callback, to replace what is shown. Both of those
// start with _landscape_atas, which clears the screen, so it has to run before anything else is
// added. State that must outlive a rebuild, the tab key and the scroll offset, therefore travels
// as an argument.
constexpr eng::Color ABU{0.42f, 0.44f, 0.48f};
constexpr eng::Color BINTANG{0.93f, 0.66f, 0.05f};
constexpr eng::Color KUNING_TAB{1.0f, 0.84f, 0.25f};
constexpr eng::Color ABU_TAB{0.8f, 0.81f, 0.84f};

eng::Color warna_app(std::string_view id) {
  const PhoneUI::App* a = PhoneUI::app(id);
  return a ? a->warna : ShopUI::KAYU;
}

// A vertically swiped area without a scroll bar under the screen's top row.
SwipeScroll* area_tegak(eng::VBoxContainer& screen, const char* nama) {
  auto gulir = std::make_unique<SwipeScroll>(nama);
  gulir->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  gulir->set_vertical_scroll_mode(eng::ScrollMode::SHOW_NEVER);
  // Expanding gives the area the height left under the top row.
  gulir->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  return screen.add_child(std::move(gulir));
}

}  // namespace

// Yields five symbols whatever the input: 3 gives ★★★☆☆, zero or less gives five hollow stars, and
// anything above 5 gives five filled ones.
std::string PhoneUI::garis_bintang(int64_t bintang) {
  std::string s;
  for (int64_t i = 0; i < 5; ++i) s += i < bintang ? "★" : "☆";
  return s;
}

void PhoneUI::_review() {
  _app_header("Review Warung", warna_app("review"));
  auto reputasi = ShopUI::label_tetap(trf("Reputasi warung  ★ %d", PadaroState::reputasi), 17,
                                      ShopUI::TEKS);
  reputasi->set_name("Reputasi");
  _screen->add_child(std::move(reputasi));
  // With no reviews the message stands in for the list, and the early return keeps an empty scroll
  // area from being made.
  if (ReviewWarung::daftar.empty()) {
    auto kosong = ShopUI::label("Belum ada ulasan. Layani pelanggan di warung dulu!", 15, ABU, eng::HAlign::CENTER);
    kosong->set_autowrap_mode(eng::AutowrapMode::WORD);
    _screen->add_child(std::move(kosong));
    return;
  }
  eng::VBoxContainer* list = _scroll_list();
  for (size_t i = 0; i < ReviewWarung::daftar.size(); ++i) {
    const ReviewWarung::Review& r = ReviewWarung::daftar[i];
    auto kartu = ShopUI::panel(eng::Color(1, 1, 1), eng::Color(0.85f, 0.83f, 0.8f), 12, 1, 10);
    kartu->set_name("Review" + std::to_string(i));
    auto isi = std::make_unique<eng::VBoxContainer>("Isi");
    isi->add_theme_constant_override("separation", 2);
    auto bintang = ShopUI::label_tetap(garis_bintang(r.bintang), 18, BINTANG);
    bintang->set_name("Bintang");
    isi->add_child(std::move(bintang));
    auto teks = ShopUI::label(r.teks, 14, ShopUI::TEKS);
    teks->set_autowrap_mode(eng::AutowrapMode::WORD);
    teks->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
    isi->add_child(std::move(teks));
    kartu->add_child(std::move(isi));
    list->add_child(std::move(kartu));
  }
}

// tab is the key of the page to show. A key that matches no entry of WikiIsi::TAB leaves every tab
// button grey.
void PhoneUI::_wiki(const std::string& tab) {
  eng::HBoxContainer* atas = _landscape_atas("Wiki", warna_app("wiki"));
  auto celah = std::make_unique<eng::Control>("Celah");
  celah->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  // The spacer is there only to push the tabs to the right, so it takes no pointer input.
  celah->set_mouse_filter(eng::MouseFilter::IGNORE);
  atas->add_child(std::move(celah));
  for (const WikiIsi::Tab& t : WikiIsi::TAB) {
    const bool aktif = tab == t.kunci;
    auto b = ShopUI::button(t.label, aktif ? KUNING_TAB : ABU_TAB, 14, {0, 40});
    b->set_name(std::string("Tab_") + t.kunci);
    // The handler keeps its own string, so it does not depend on the loop's reference.
    const std::string kunci = t.kunci;
    b->pressed.connect(*this, [this, kunci] {
      Sfx::play(this, "tap", SUARA_TAP_DB);
      _wiki(kunci);
    });
    atas->add_child(std::move(b));
  }
  auto halaman = WikiIsi::bangun(tab);
  halaman->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  area_tegak(*_screen, "GulirWiki")->add_child(std::move(halaman));
}

// gulir is the scroll offset to return to; zero or less leaves the new area at its top.
void PhoneUI::_resep(int gulir) {
  eng::HBoxContainer* atas = _landscape_atas("Resep", ResepIsi::ORANYE);
  auto saldo = ShopUI::label_tetap(trf("Saldo bank: %s", PadaroState::rupiah(PadaroState::saldo_bank)),
                                   16, ShopUI::TEKS, eng::HAlign::RIGHT);
  saldo->set_name("Saldo");
  saldo->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  saldo->set_size_flags_vertical(eng::Control::SIZE_FILL);
  saldo->set_vertical_alignment(eng::VAlign::CENTER);
  atas->add_child(std::move(saldo));
  // The callback below may run when this area is already gone, so it is held by a reference that
  // can be tested, not by a raw pointer.
  eng::NodeRef<SwipeScroll> area = area_tegak(*_screen, "GulirResep");
  // After a purchase the screen comes back where the player was, with the new balance.
  auto segarkan = [this, area] { _resep(area ? area->get_v_scroll() : 0); };
  area->add_child(ResepIsi::bangun(*this, std::move(segarkan)));
  if (gulir > 0) {
    // The content has only just been added and has not been laid out, so the offset is set in a
    // deferred call. For example, a refresh at offset 240 calls _resep(240), which builds a new
    // area and then scrolls that one to 240. Tying the call to the area's lifetime, with the test
    // inside, covers a screen that is replaced before the call runs.
    eng::call_deferred([area, gulir] {
      if (area) area->set_v_scroll(gulir);
    }, area->lifetime());
  }
}

}  // namespace padaro
