/*
 * Keeps a list of items with one selected index and mirrors the selected text on the button.
 * Opening builds a fresh overlay layer from the current items: a full-size shield that closes the
 * list when pressed, and a panel with one toggle button per item. Pressing an item closes the list
 * first, then selects and emits. The tree root owns the layer while this button holds only a weak
 * handle to it, so the button has to close it when it leaves the tree or is hidden.
 */
#include "engine/option_button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/box_container.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/gui.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"

namespace eng {

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
  set_alignment(HAlign::LEFT);
  tree_exiting.connect([this] { hide_popup(); });
  visibility_changed.connect([this] {
    if (!is_visible()) hide_popup();
  });
}

int OptionButton::add_item(std::string text, int id) {
  int index = int(_items.size());
  // An omitted id becomes the index at this moment: the third item gets 2. Later removals shift
  // indices but leave ids alone.
  _items.push_back({std::move(text), id < 0 ? index : id, false});
  // Also selects the new item after clear() or select(-1), since both leave nothing selected.
  if (_selected < 0) select(index);
  return index;
}

std::string OptionButton::get_item_text(int index) const {
  return _valid(index) ? _items[size_t(index)].text : std::string();
}

int OptionButton::get_item_id(int index) const { return _valid(index) ? _items[size_t(index)].id : -1; }

int OptionButton::get_item_index(int id) const {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i].id == id) return int(i);
  }
  return -1;
}

void OptionButton::set_item_text(int index, std::string text) {
  if (!_valid(index)) return;
  _items[size_t(index)].text = std::move(text);
  if (index == _selected) _show_selected();
}

void OptionButton::set_item_disabled(int index, bool disabled) {
  if (_valid(index)) _items[size_t(index)].disabled = disabled;
}

bool OptionButton::is_item_disabled(int index) const {
  return _valid(index) && _items[size_t(index)].disabled;
}

void OptionButton::remove_item(int index) {
  if (!_valid(index)) return;
  _items.erase(_items.begin() + index);
  if (_selected == index) {
    // The item that moves into the gap is selected, or the new last one: removing index 2 of three
    // gives min(2, 1) = 1. No signal is emitted.
    _selected = _items.empty() ? -1 : std::min(index, int(_items.size()) - 1);
  } else if (_selected > index) {
    // The same item stays selected: with 3 selected, removing 1 moves it to 2.
    --_selected;
  }
  _show_selected();
}

void OptionButton::clear() {
  _items.clear();
  select(-1);
}

void OptionButton::select(int index) {
  _selected = _valid(index) ? index : -1;
  _show_selected();
}

void OptionButton::_show_selected() { set_text(_valid(_selected) ? _items[size_t(_selected)].text : ""); }

void OptionButton::_choose(int index) {
  // This runs inside the list button's own pressed signal. hide_popup only queues the deletion, so
  // that button outlives its handler.
  hide_popup();
  // The index dates from when the list was opened, so it is checked against the items as they are
  // now.
  if (index == _selected || !_valid(index)) return;
  select(index);
  item_selected.emit(index);
}

bool OptionButton::is_popup_open() const { return _popup.get() != nullptr; }

void OptionButton::hide_popup() {
  if (CanvasLayer* layer = _popup.get()) {
    layer->hide();  // gone for input at once; freed at the end of the frame
    layer->queue_free();
  }
  _popup.reset();
}

void OptionButton::show_popup() {
  SceneTree* t = tree();
  if (!t || _items.empty()) return;
  // Replaces a list that is already open instead of stacking a second one over it.
  hide_popup();
  auto layer = std::make_unique<CanvasLayer>("OptionPopup");
  layer->set_layer(POPUP_LAYER);

  // Catches a press anywhere outside the list, which closes it.
  auto* shield = layer->make_child<Control>("Shield");
  shield->set_anchors_preset(LayoutPreset::FULL_RECT);
  shield->gui_input.connect(*this, [this, shield](const InputEvent& event) {
    std::optional<Pointer> p = primary_pointer(event);
    if (!p || p->kind != Pointer::PRESS) return;
    shield->accept_event();
    hide_popup();
  });

  auto* panel = layer->make_child<PanelContainer>("List");
  panel->set_theme_type_variation("PopupMenu");
  auto* column = panel->make_child<VBoxContainer>();
  column->add_theme_constant_override("separation", 0);
  for (size_t i = 0; i < _items.size(); ++i) {
    auto* b = column->make_child<Button>();
    b->set_text(_items[i].text);
    b->set_auto_translate(is_auto_translating());
    b->set_alignment(HAlign::LEFT);
    b->set_disabled(_items[i].disabled);
    // Toggle mode lets the selected item show as held down.
    b->set_toggle_mode(true);
    b->set_pressed_no_signal(int(i) == _selected);
    b->pressed.connect(*this, [this, i] { _choose(int(i)); });
  }

  const Rect2 own = get_screen_rect();
  const Vector2 screen = Gui::of(*t).screen_size();
  panel->set_custom_minimum_size({own.size.x, 0});
  // Measured after all rows are made, since the panel's minimum size comes from its children.
  const Vector2 min = panel->get_combined_minimum_size();
  float y = own.end().y;
  // With the button from y 500 to 530, a list 120 high and a screen of 600, 530 + 120 passes the
  // edge and y becomes 500 - 120 = 380. The max keeps the top of a long list on screen.
  if (y + min.y > screen.y) y = std::max(own.position.y - min.y, 0.0f);
  // The inner max keeps the upper bound from falling below 0 when the list is wider than the
  // screen, as std::clamp needs ordered bounds.
  float x = std::clamp(own.position.x, 0.0f, std::max(screen.x - min.x, 0.0f));
  panel->set_position({x, y});

  _popup = t->root()->add_child(std::move(layer));
}

Vector2 OptionButton::_extra_size() const {
  // Must match the arrow width in _draw_extra: font size 16 gives round(9.6) = 10.
  float arrow = std::round(float(get_theme_font_size()) * 0.6f);
  return {arrow + float(get_theme_constant("arrow_margin")), 0.0f};
}

void OptionButton::_draw_extra(Canvas& canvas, const Rect2& room) {
  float w = std::round(float(get_theme_font_size()) * 0.6f);
  float h = std::round(w * 0.6f);
  // Flush right and centred vertically: a 10 by 6 arrow in a room 20 high starts 7 below its top.
  Vector2 top_left{room.end().x - w, room.position.y + std::floor((room.size.y - h) * 0.5f)};
  const Vector2 arrow[3] = {top_left, top_left + Vector2{w, 0}, top_left + Vector2{w * 0.5f, h}};
  canvas.draw_colored_polygon(arrow, _font_color());
}

}  // namespace eng
