// The map app: the village canvas in a view dragged both ways, opened on the player's card,
// with a button that glides back there.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/tween.hpp"
#include "phone/peta_kanvas.hpp"
#include "phone/phone_ui.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {

constexpr eng::Color ABU{0.45f, 0.47f, 0.52f};

// The canvas lays its cards out in its first frame and the area takes its size in the layout
// after it, so the first focus waits two frames. The task belongs to the area.
eng::Task<> fokus_awal(PhoneUI* phone) {
  co_await eng::next_frame();
  co_await eng::next_frame();
  phone->_fokus_peta(false);
}

}  // namespace

void PhoneUI::_peta() {
  const PhoneUI::App* a = app("peta");
  const eng::Color warna = a ? a->warna : ShopUI::KAYU;
  eng::HBoxContainer* atas = _landscape_atas("Peta", warna);
  auto petunjuk = ShopUI::label("Geser peta ke kiri / kanan / atas / bawah", 13, ABU);
  petunjuk->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  petunjuk->set_size_flags_vertical(eng::Control::SIZE_FILL);
  petunjuk->set_vertical_alignment(eng::VAlign::CENTER);
  petunjuk->set_clip_text(true);
  petunjuk->set_custom_minimum_size({10, 0});
  atas->add_child(std::move(petunjuk));
  auto di_sini = ShopUI::button("Kamu di sini", PetaKanvas::EMAS.darkened(0.1f), 15, {0, 40});
  di_sini->pressed.connect(*this, [this] {
    Sfx::play(this, "tap", SUARA_TAP_DB);
    _fokus_peta(true);
  });
  atas->add_child(std::move(di_sini));

  auto gulir = std::make_unique<SwipeScroll>("GulirPeta");
  gulir->set_horizontal_scroll_mode(eng::ScrollMode::SHOW_NEVER);
  gulir->set_vertical_scroll_mode(eng::ScrollMode::SHOW_NEVER);
  gulir->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  _gulir_peta = _screen->add_child(std::move(gulir));
  if (PetaKanvas* dulu = _kanvas_peta.get(); dulu && dulu->is_dilukis_dulu()) {
    dulu->reparent(_gulir_peta.get());
    dulu->set_dilukis_dulu(false);
  } else {
    _kanvas_peta = _gulir_peta->add_child(std::make_unique<PetaKanvas>());
  }
  eng::spawn(*_gulir_peta, fokus_awal(this));
}

eng::Task<> PhoneUI::_siapkan_peta() {
  // The frames of the screen's fade paint the whole phone again; those after draw it unchanged.
  co_await eng::wait_seconds(WAKTU_PUDAR_KE_LANDSCAPE);
  co_await eng::next_frame();
  if (_kanvas_peta || _landscape) co_return;
  auto kanvas = std::make_unique<PetaKanvas>();
  kanvas->set_dilukis_dulu(true);
  _kanvas_peta = add_child(std::move(kanvas));
}

void PhoneUI::_fokus_peta(bool animasi) {
  SwipeScroll* gulir = _gulir_peta.get();
  const PetaKanvas* kanvas = _kanvas_peta.get();
  if (!gulir || !kanvas || kanvas->posisi_pemain().empty()) return;
  const eng::Vector2 pusat = kanvas->pusat(kanvas->posisi_pemain());
  const eng::Vector2 tuju{std::max(0.0f, pusat.x - gulir->size().x * 0.5f),
                          std::max(0.0f, pusat.y - gulir->size().y * 0.5f)};
  if (!animasi) {
    gulir->set_h_scroll(static_cast<int>(std::lround(tuju.x)));
    gulir->set_v_scroll(static_cast<int>(std::lround(tuju.y)));
    return;
  }
  const eng::Vector2 dari{float(gulir->get_h_scroll()), float(gulir->get_v_scroll())};
  eng::Tween* t = tree()->create_tween(gulir);
  t->tween_method<eng::Vector2>(
       [gulir](const eng::Vector2& v) {
         gulir->set_h_scroll(static_cast<int>(std::lround(v.x)));
         gulir->set_v_scroll(static_cast<int>(std::lround(v.y)));
       },
       dari, tuju, WAKTU_FOKUS)
      .set_trans(eng::Trans::QUAD)
      .set_ease(eng::Ease::OUT);
}

}  // namespace padaro
