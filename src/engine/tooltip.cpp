/*
 * Shows the hovered control's tooltip text in a small panel, driven by one check each frame.
 * _ready builds the panel and its label once and leaves them hidden. _process then reads the
 * hovered control from the Gui, restarts the wait whenever that control changes, and hands the
 * pointer to _place once the wait is over. _target and _since hold that wait, and _showing says
 * whether the text counts as on screen.
 */
#include "engine/tooltip.hpp"

#include <algorithm>
#include <memory>

#include "engine/control.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"

namespace eng {

Tooltip::Tooltip() : CanvasLayer("Tooltip") {
  set_layer(LAYER);
  // It watches the pointer in menus while the game is paused, too.
  set_process_mode(ProcessMode::ALWAYS);
}

std::string Tooltip::text() const {
  const Label* l = _label.get();
  return _showing && l ? l->displayed_text() : std::string();
}

void Tooltip::_ready() {
  auto panel = std::make_unique<PanelContainer>("Kotak");
  panel->set_mouse_filter(MouseFilter::IGNORE);
  StyleBoxFlat gaya;
  gaya.bg_color = {0.1f, 0.1f, 0.13f, 0.94f};
  gaya.border_color = {1.0f, 1.0f, 1.0f, 0.25f};
  gaya.set_border_width_all(1.0f);
  gaya.set_corner_radius_all(6.0f);
  gaya.set_content_margin_all(4.0f);
  gaya.content_margin[int(Side::LEFT)] = gaya.content_margin[int(Side::RIGHT)] = 8.0f;
  panel->add_theme_stylebox_override("panel", gaya);
  auto label = std::make_unique<Label>("Teks");
  label->set_mouse_filter(MouseFilter::IGNORE);
  label->add_theme_font_size_override("font_size", 15);
  label->add_theme_color_override("font_color", {0.97f, 0.97f, 0.97f});
  // add_child takes over the node, so only the references it returns are kept; later methods check
  // them for null.
  _label = panel->add_child(std::move(label));
  _panel = add_child(std::move(panel));
  _panel->hide();
  set_process(true);
}

void Tooltip::_hide() {
  _showing = false;
  if (PanelContainer* p = _panel.get()) p->hide();
}

void Tooltip::_process(double) {
  SceneTree* t = tree();
  Gui* gui = Gui::find(t);
  Control* c = gui ? gui->hovered() : nullptr;
  const bool bisa = c && !c->tooltip_text().empty() && c->is_visible_in_tree() &&
                    !gui->is_hover_pressed() && !Platform::has_feature("mobile");
  if (!bisa) {
    _target.reset();
    _hide();
    return;
  }
  if (_target.get() != c) {
    _target = c;
    _since = t->real_time();
    _hide();
  }
  // The small epsilon absorbs rounding: a wait begun at 10.0 ends at 10.5 even if the difference
  // comes out a hair short.
  if (t->real_time() - _since + 1e-9 < DELAY) return;
  Label* l = _label.get();
  PanelContainer* p = _panel.get();
  if (!l || !p) return;
  // Compared every frame, so a control that changes its text while hovered updates the tip.
  if (l->text() != c->tooltip_text()) l->set_text(c->tooltip_text());
  _showing = true;
  p->show();
  _place(gui->mouse_position());
}

void Tooltip::_place(Vector2 pointer) {
  PanelContainer* p = _panel.get();
  Gui* gui = Gui::find(tree());
  if (!p || !gui) return;
  const Vector2 layar = gui->screen_size();
  const Vector2 ukuran = p->get_combined_minimum_size();
  Vector2 at = pointer + OFFSET;
  // Past the right edge it slides left; past the bottom it goes above the pointer.
  at.x = std::min(at.x, layar.x - EDGE - ukuran.x);
  // With a screen 720 high, the pointer at 700 and a tip 30 high, 722 + 30 passes 716, so the top
  // becomes 700 - 8 - 30 = 662.
  if (at.y + ukuran.y > layar.y - EDGE) at.y = pointer.y - 8.0f - ukuran.y;
  // The left and top limits come last, so a tip larger than the screen keeps its beginning
  // visible.
  at.x = std::max(at.x, EDGE);
  at.y = std::max(at.y, EDGE);
  p->set_position(at);
  p->set_size(ukuran);
}

}  // namespace eng
