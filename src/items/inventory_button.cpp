/*
 * Builds the bag button, paints its satchel and turns a tap or a key press into the bag window.
 * Both routes end in _open, which asks boleh_buka before it spawns the task from
 * InventoryPanel::open_bag. The key route also asks beforehand, because it must know whether to
 * consume the event.
 */
#include "items/inventory_button.hpp"

#include <numbers>

#include "dialogue/dialogue_box.hpp"
#include "engine/canvas.hpp"
#include "engine/input_event.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/task.hpp"
#include "items/inventory_panel.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Vector2;

constexpr Color BADAN{0.62f, 0.38f, 0.18f};
constexpr Color TUTUP{0.5f, 0.29f, 0.13f};
constexpr Color TALI{0.36f, 0.2f, 0.08f};
constexpr Color KANCING{0.98f, 0.82f, 0.3f};

// Only alpha differs between the button states, so the text stays put while the box darkens. The
// left margin keeps the label clear of the satchel.
eng::StyleBoxFlat kotak(float alpha) {
  eng::StyleBoxFlat s = ShopUI::box(Color(0.1f, 0.12f, 0.18f, alpha), Color(1.0f, 0.96f, 0.88f, 0.55f), 12, 1.5f, 8);
  s.content_margin[static_cast<int>(eng::Side::LEFT)] = InventoryButton::KIRI_DALAM;
  s.content_margin[static_cast<int>(eng::Side::RIGHT)] = 12;
  return s;
}

}  // namespace

InventoryButton::InventoryButton() : eng::Button("InventoryButton") {
  set_text("Inventory");
  add_theme_font_size_override("font_size", 17);
  set_custom_minimum_size({0, TINGGI});
  set_anchors_preset(eng::LayoutPreset::TOP_LEFT);
  // Left and right are both 12, so the width comes from the label and its margins; the height runs
  // from 12 to 56.
  set_offsets(TEPI, TEPI, TEPI, TEPI + TINGGI);
  set_focus_mode(eng::FocusMode::NONE);
  add_theme_stylebox_override("normal", kotak(0.55f));
  add_theme_stylebox_override("hover", kotak(0.75f));
  add_theme_stylebox_override("pressed", kotak(0.9f));
  add_theme_stylebox_override("hover_pressed", kotak(0.9f));
  add_theme_stylebox_override("focus", kotak(0.55f));
  for (const char* n : {"font_color", "font_hover_color", "font_pressed_color", "font_hover_pressed_color"}) {
    add_theme_color_override(n, Color(1, 1, 1));
  }
  pressed.connect(*this, [this] { _open(); });
}

bool InventoryButton::boleh_buka(eng::SceneTree& tree) {
  if (DialogueBox::is_active() || InventoryPanel::is_open()) return false;
  // Without a player in the group the cast gives null, and opening is allowed.
  const auto* p = dynamic_cast<const Player*>(tree.get_first_node_in_group(Player::GROUP));
  return !p || p->can_control;
}

void InventoryButton::_open() {
  eng::SceneTree* t = tree();
  if (!t || !boleh_buka(*t)) return;
  eng::spawn(*this, InventoryPanel::open_bag(*t));
}

void InventoryButton::_unhandled_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  if (!k || k->key != eng::Key::I || !k->pressed || k->echo || !is_visible_in_tree()) return;
  eng::SceneTree* t = tree();
  // A refused key stays unhandled, so other nodes can still receive it.
  if (!t || !boleh_buka(*t)) return;
  t->set_input_as_handled();
  _open();
}

void InventoryButton::_draw(eng::Canvas& c) {
  // The base paints first, or its box would cover the satchel.
  eng::Button::_draw(c);
  // A satchel: handle arc over the body, a flap with its clasp.
  const float cx = KIRI_DALAM * 0.5f + 2.0f;
  // At height 44 both centres are 24, so the body spans x 11 to 37 and y 16 to 36.
  const float cy = size().y * 0.5f + 2.0f;
  c.draw_arc({cx, cy - 8.0f}, 7.0f, std::numbers::pi_v<float>, 2.0f * std::numbers::pi_v<float>, 12, TALI, 3.0f, true);
  eng::StyleBoxFlat badan;
  badan.bg_color = BADAN;
  badan.set_corner_radius_all(4);
  c.draw_style_box(badan, eng::Rect2({cx - 13.0f, cy - 8.0f}, {26.0f, 20.0f}));
  eng::StyleBoxFlat tutup;
  tutup.bg_color = TUTUP;
  tutup.set_corner_radius_all(3);
  c.draw_style_box(tutup, eng::Rect2({cx - 13.0f, cy - 8.0f}, {26.0f, 9.0f}));
  c.draw_rect(eng::Rect2({cx - 2.5f, cy - 1.0f}, {5.0f, 4.0f}), KANCING);
}

}  // namespace padaro
