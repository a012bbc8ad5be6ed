/*
 * Builds a corner button that opens the settings panel and draws its own gear icon in code. The
 * constructor fixes its place, its state styles and the press handler; _draw then paints the gear
 * over the stock button.
 */
#include "settings/settings_button.hpp"

#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/task.hpp"
#include "settings/settings_panel.hpp"

namespace padaro {

namespace {

constexpr eng::Color KREM_HANGAT{1.0f, 0.92f, 0.76f, 1.0f};
constexpr eng::Color GELAP{0.1f, 0.12f, 0.18f, 1.0f};

// The button states differ only in the opacity of this one dark box.
eng::StyleBoxFlat kotak(float alpha) {
  eng::StyleBoxFlat s;
  s.bg_color = eng::Color(GELAP.r, GELAP.g, GELAP.b, alpha);
  s.set_corner_radius_all(10.0f);
  return s;
}

}  // namespace

SettingsButton::SettingsButton() : eng::Button("SettingsButton") {
  set_custom_minimum_size({SIZE, TINGGI});
  // Both side anchors sit on the parent's right edge, so the negative offsets keep the button TEPI
  // inside it at any width.
  set_anchor(eng::Side::LEFT, 1.0f);
  set_anchor(eng::Side::RIGHT, 1.0f);
  set_offsets(-TEPI - SIZE, TEPI, -TEPI, TEPI + TINGGI);
  set_h_grow_direction(eng::GrowDirection::BEGIN);
  set_focus_mode(eng::FocusMode::NONE);
  // Kept for a tooltip display; the toolkit shows none yet.
  set_tooltip_text("Pengaturan");
  add_theme_stylebox_override("normal", kotak(0.55f));
  add_theme_stylebox_override("hover", kotak(0.8f));
  add_theme_stylebox_override("pressed", kotak(0.9f));
  add_theme_stylebox_override("hover_pressed", kotak(0.9f));
  add_theme_stylebox_override("focus", kotak(0.55f));

  pressed.connect(*this, [this] {
    // The is_open test keeps a press from starting a second panel while one is open.
    if (eng::SceneTree* t = tree(); t && !SettingsPanel::is_open()) eng::spawn(*this, SettingsPanel::buka(*t));
  });
}

void SettingsButton::_draw(eng::Canvas& c) {
  eng::Button::_draw(c);
  const eng::Vector2 tengah = size() * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Eight teeth, 45 degrees apart: i = 2 gives pi/2, so arah is about (0, 1).
    const float sudut = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
    const eng::Vector2 arah{std::cos(sudut), std::sin(sudut)};
    c.draw_line(tengah + arah * 8.0f, tengah + arah * 12.0f, KREM_HANGAT, 3.5f, true);
  }
  c.draw_circle_outline(tengah, 7.0f, KREM_HANGAT, 3.0f);
  // The hub is fully opaque, so it stands out against the translucent box.
  c.draw_circle(tengah, 3.0f, GELAP);
}

}  // namespace padaro
