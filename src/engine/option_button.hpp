#pragma once
// OptionButton: a button showing the selected one of its items; pressing it opens the list of
// items on an overlay layer above everything (POPUP_LAYER), placed under the button (or above
// it when there is no room). Choosing an item selects it and emits item_selected when the
// selection changed; a press outside the list closes it. Item texts are translated like the
// button's. Theme: Button's, constant arrow_margin; the list is a PanelContainer of the
// "PopupMenu" variation holding toggle Buttons.
#include <string>
#include <vector>

#include "engine/button.hpp"

namespace eng {

class CanvasLayer;

class OptionButton : public Button {
 public:
  static constexpr int POPUP_LAYER = 1000;

  explicit OptionButton(std::string name = "OptionButton");

  // Returns the index; id -1 uses the index as the id. The first item added is selected.
  int add_item(std::string text, int id = -1);
  int get_item_count() const { return int(_items.size()); }
  // Empty, or -1, for an index out of range.
  std::string get_item_text(int index) const;
  int get_item_id(int index) const;
  int get_item_index(int id) const;
  void set_item_text(int index, std::string text);
  void set_item_disabled(int index, bool disabled);
  bool is_item_disabled(int index) const;
  void remove_item(int index);
  void clear();

  // -1 selects nothing; emits nothing.
  void select(int index);
  int get_selected() const { return _selected; }
  int get_selected_id() const { return get_item_id(_selected); }

  bool is_popup_open() const;
  void show_popup();
  void hide_popup();

  std::string_view theme_type() const override { return "OptionButton"; }

  Signal<int> item_selected;

 protected:
  void _pressed() override { show_popup(); }
  Vector2 _extra_size() const override;
  void _draw_extra(Canvas& canvas, const Rect2& room) override;

 private:
  struct Item {
    std::string text;
    int id = 0;
    bool disabled = false;
  };
  bool _valid(int index) const { return index >= 0 && index < int(_items.size()); }
  void _choose(int index);
  void _show_selected();

  std::vector<Item> _items;
  int _selected = -1;
  WeakRef<CanvasLayer> _popup;
};

}  // namespace eng
