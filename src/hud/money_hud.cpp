/*
 * Reads the drawer's total each frame, rewrites the label only when that total has changed, then
 * sizes and places the panel from its minimum size. The text refresh runs before the layout, so a
 * wider amount is measured and placed in the same frame. The last amount shown, kept in _tampil,
 * decides both whether to redraw and which way the flash goes.
 */
#include "hud/money_hud.hpp"

#include <memory>

#include "engine/box_container.hpp"
#include "engine/canvas.hpp"
#include "engine/gui.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

const eng::Color PUTIH{1.0f, 1.0f, 1.0f, 1.0f};
const eng::Color NAIK{0.6f, 1.0f, 0.6f, 1.0f};
const eng::Color TURUN{1.0f, 0.6f, 0.6f, 1.0f};

}  // namespace

MoneyHud::MoneyHud() : eng::PanelContainer("MoneyHUD") {
  set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::StyleBoxFlat s;
  s.bg_color = {0.12f, 0.09f, 0.07f, 0.78f};
  s.border_color = {1.0f, 1.0f, 1.0f, 0.25f};
  s.set_border_width_all(1.0f);
  s.set_corner_radius_all(18.0f);
  s.content_margin[int(eng::Side::LEFT)] = 10.0f;
  s.content_margin[int(eng::Side::RIGHT)] = 14.0f;
  s.content_margin[int(eng::Side::TOP)] = 6.0f;
  s.content_margin[int(eng::Side::BOTTOM)] = 6.0f;
  add_theme_stylebox_override("panel", s);


  auto* baris = add_child(std::make_unique<eng::HBoxContainer>("Baris"));
  baris->add_theme_constant_override("separation", 8);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);

  auto* koin = baris->add_child(std::make_unique<eng::Control>("Koin"));
  koin->set_mouse_filter(eng::MouseFilter::IGNORE);
  koin->set_custom_minimum_size({22.0f, 22.0f});
  koin->set_draw_callback([](eng::Canvas& c) {
    c.draw_circle({11.0f, 11.0f}, 10.0f, {0.98f, 0.78f, 0.25f, 1.0f});
    c.draw_circle_outline({11.0f, 11.0f}, 10.0f, {0.75f, 0.5f, 0.1f, 1.0f}, 2.0f, true);
  });
  auto* rp = koin->add_child(std::make_unique<eng::Label>("Rp"));
  rp->set_text("Rp");
  rp->set_auto_translate(false);
  rp->set_mouse_filter(eng::MouseFilter::IGNORE);
  rp->add_theme_font_size_override("font_size", 9);
  rp->add_theme_color_override("font_color", {0.55f, 0.35f, 0.05f, 1.0f});
  rp->set_position({6.0f, 4.0f});

  auto label = std::make_unique<eng::Label>("Jumlah");
  // The amount is formatted in code, so it must not be looked up as a translation key.
  label->set_auto_translate(false);
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  label->add_theme_font_size_override("font_size", 18);
  label->add_theme_color_override("font_color", {0.75f, 1.0f, 0.75f, 1.0f});
  label->set_vertical_alignment(eng::VAlign::CENTER);
  _label = baris->add_child(std::move(label));
}

// The drawer holds its opening float before the first showing.
void MoneyHud::_enter_tree() { PadaroState::siapkan_kas(); }

void MoneyHud::_process(double /*delta*/) {
  _segarkan();
  _tata();
}

void MoneyHud::_tata() {
  // Top right, its right edge KANAN from the edge, growing leftward as the amount widens.
  float k = 1.0f;
  float lebar = 0.0f;
  // The scaled container is found by name under the parent. Without it the parent's own width is
  // used at scale 1, and without a Control as parent the screen's width.
  if (auto* skala = parent() ? dynamic_cast<eng::Control*>(parent()->find_child("HudSkala")) : nullptr) {
    k = skala->scale().x;
    lebar = skala->size().x;
  } else if (auto* p = dynamic_cast<eng::Control*>(parent())) {
    lebar = p->size().x;
  } else if (tree()) {
    lebar = eng::Gui::of(*tree()).screen_size().x;
  }
  const eng::Vector2 ukuran = get_combined_minimum_size();
  set_size(ukuran);
  set_scale({k, k});
  // Offsets are counted in unscaled units and multiplied by k once. With lebar 1280, a panel 120
  // wide and k 1.5, x is (1280 - 192 - 120) * 1.5 = 1452.
  set_position({(lebar - KANAN - ukuran.x) * k, ATAS * k});
}

void MoneyHud::_segarkan() {
  const int64_t jumlah = PadaroState::total_kas();
  if (jumlah == _tampil) return;
  const int64_t lama = _tampil;
  _tampil = jumlah;
  _label->set_text(PadaroState::rupiah(jumlah));
  if (lama < 0 || !tree()) return;  // the first amount shows without a flash
  // A second change within the 0.6 s fade would leave two tweens driving one modulate, so the
  // older is killed and the new flash starts at full colour.
  if (eng::Tween* t = _kilat.get()) t->kill();
  _label->set_modulate(jumlah > lama ? NAIK : TURUN);
  eng::Tween* t = tree()->create_tween(_label);
  t->tween_property(static_cast<eng::CanvasItem*>(_label), &eng::CanvasItem::modulate,
                    &eng::CanvasItem::set_modulate, PUTIH, PUDAR);
  _kilat = t;
}

}  // namespace padaro
