// The ride app: where the free motorbike taxi can go from here, one destination's confirmation,
// and the departure, which closes the phone and hands the player to the ride.
#include <memory>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/task.hpp"
#include "engine/text_format.hpp"
#include "phone/ojek_online.hpp"
#include "phone/phone_ui.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"
#include "world/peta_desa.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr eng::Color HIJAU{0.1f, 0.6f, 0.25f};
constexpr eng::Color ABU{0.42f, 0.44f, 0.48f};

eng::Color warna_app() {
  const PhoneUI::App* a = PhoneUI::app("ojek");
  return a ? a->warna : HIJAU;
}

// Rides are free; a fare would show as money.
std::string teks_tarif(int64_t tarif) { return tarif <= 0 ? tr("GRATIS") : PadaroState::rupiah(tarif); }

std::unique_ptr<eng::Label> baris(std::string teks, int ukuran, eng::Color warna, bool terjemah = true) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, eng::HAlign::CENTER);
  l->set_auto_translate(terjemah);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return l;
}

// A destination's button: its name over its fare.
std::unique_ptr<eng::Button> tombol_tujuan(const PetaDesa::Tujuan& t) {
  auto b = ShopUI::button("", ShopUI::KREM, 16, {0, 58});
  b->set_name("Tujuan_" + t.id);
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  isi->set_offsets(14, 6, -14, -6);
  isi->add_theme_constant_override("separation", 0);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto nama = ShopUI::label(t.nama, 17, ShopUI::TEKS);
  nama->set_mouse_filter(eng::MouseFilter::IGNORE);
  isi->add_child(std::move(nama));
  auto tarif = ShopUI::label_tetap(teks_tarif(OjekOnline::tarif(t.id)), 13, HIJAU);
  tarif->set_mouse_filter(eng::MouseFilter::IGNORE);
  isi->add_child(std::move(tarif));
  b->add_child(std::move(isi));
  return b;
}

}  // namespace

void PhoneUI::_ojek() {
  _app_header("Ojek Online", warna_app());
  if (const std::string alasan = OjekOnline::alasan_tidak_bisa(); !alasan.empty()) {
    _screen->add_child(baris(tr(alasan), 16, ABU, false));
    return;
  }
  const std::string di_sini = OjekOnline::peta_sekarang();
  auto ajakan = std::make_unique<eng::HBoxContainer>("Ajakan");
  ajakan->add_theme_constant_override("separation", 6);
  ajakan->add_child(ShopUI::label("Mau ke mana?", 17, ShopUI::TEKS));
  ajakan->add_child(ShopUI::label("ojek GRATIS!", 17, HIJAU));
  _screen->add_child(std::move(ajakan));

  eng::VBoxContainer* list = _scroll_list();
  for (const PetaDesa::Tujuan& t : PetaDesa::TUJUAN) {
    if (t.id == di_sini) continue;
    eng::Button* b = list->add_child(tombol_tujuan(t));
    const std::string id = t.id;
    b->pressed.connect(*this, [this, id] {
      Sfx::play(this, "tap", SUARA_TAP_DB);
      _ojek_konfirmasi(id);
    });
  }
}

void PhoneUI::_ojek_konfirmasi(const std::string& id) {
  const PetaDesa::Tujuan* t = PetaDesa::tujuan(id);
  if (!t) return;
  _app_header("Ojek Online", warna_app());
  _screen->add_child(baris("Tujuan:", 15, ABU));
  _screen->add_child(baris(t->nama, 26, ShopUI::TEKS));
  _screen->add_child(baris(trf("Tarif: %s", teks_tarif(OjekOnline::tarif(id))), 17, HIJAU, false));
  auto celah = std::make_unique<eng::Control>("Celah");
  celah->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  celah->set_mouse_filter(eng::MouseFilter::IGNORE);
  _screen->add_child(std::move(celah));
  auto berangkat = ShopUI::button("Berangkat!", warna_app(), 20, {0, 52});
  berangkat->pressed.connect(*this, [this, id] { _ojek_jalan(id, "cash"); });
  _screen->add_child(std::move(berangkat));
}

void PhoneUI::_ojek_jalan(const std::string& id, const std::string& metode) {
  if (!OjekOnline::bayar(id, metode)) return;
  Sfx::play(this, "coin", -4.0);
  // The phone gives control back as it closes; the ride takes it again at once and holds it.
  // It runs on the router, so the phone may go meanwhile.
  tutup();
  if (SceneRouter* router = SceneRouter::instance.get()) eng::spawn(*router, OjekOnline::berangkat(id));
}

}  // namespace padaro
