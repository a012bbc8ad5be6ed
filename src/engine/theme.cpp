/*
 * Stores style items in tables by type and item name, and builds the default look out of them. The
 * setters go through _type, which creates a type's entry when it is first named; the find
 * functions go through _find, which walks from a type along its bases until one has the item.
 * make_builtin fills a fresh Theme using the small helpers at the top, and get_default keeps one
 * such theme for the whole program. Found items are returned as pointers into the tables, so they
 * last only as long as the entries do.
 */
#include "engine/theme.hpp"

namespace eng {
namespace {

// A filled box with one margin for left and right and another for top and bottom; corners are
// rounded unless the caller passes radius 0.
StyleBoxFlat flat(Color bg, float margin_x, float margin_y, float radius = 3.0f) {
  StyleBoxFlat s;
  s.bg_color = bg;
  s.set_corner_radius_all(radius);
  s.content_margin[int(Side::LEFT)] = s.content_margin[int(Side::RIGHT)] = margin_x;
  s.content_margin[int(Side::TOP)] = s.content_margin[int(Side::BOTTOM)] = margin_y;
  return s;
}

// Built on the empty box so that only the border shows: drawn over another box, it leaves the
// middle visible.
StyleBoxFlat focus_ring() {
  StyleBoxFlat s = style_box_empty();
  s.border_color = {1.0f, 1.0f, 1.0f, 0.75f};
  s.set_border_width_all(2.0f);
  s.set_corner_radius_all(3.0f);
  s.set_content_margin_all(0.0f);
  return s;
}

constexpr Color TEXT{0.875f, 0.875f, 0.875f, 1.0f};
constexpr Color TEXT_HOVER{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color TEXT_BRIGHT{1.0f, 1.0f, 1.0f, 1.0f};
// TEXT at half alpha.
constexpr Color TEXT_DIM{0.875f, 0.875f, 0.875f, 0.5f};
constexpr Color FIELD{0.1f, 0.1f, 0.1f, 0.6f};
constexpr Color ACCENT{0.35f, 0.6f, 0.95f, 1.0f};

// Types that name "Button" as their base get each of these items unless they set their own, so a
// change here reaches them too.
void button_look(Theme& t, std::string_view type) {
  t.set_stylebox(type, "normal", flat(FIELD, 8, 4));
  t.set_stylebox(type, "hover", flat({0.225f, 0.225f, 0.225f, 0.6f}, 8, 4));
  t.set_stylebox(type, "pressed", flat({0.0f, 0.0f, 0.0f, 0.6f}, 8, 4));
  t.set_stylebox(type, "disabled", flat({0.1f, 0.1f, 0.1f, 0.3f}, 8, 4));
  t.set_stylebox(type, "focus", focus_ring());
  t.set_color(type, "font_color", TEXT);
  t.set_color(type, "font_hover_color", TEXT_HOVER);
  t.set_color(type, "font_pressed_color", TEXT_BRIGHT);
  t.set_color(type, "font_hover_pressed_color", TEXT_BRIGHT);
  t.set_color(type, "font_focus_color", TEXT_HOVER);
  t.set_color(type, "font_disabled_color", TEXT_DIM);
  t.set_color(type, "font_outline_color", {0, 0, 0, 1});
  t.set_constant(type, "outline_size", 0);
  t.set_constant(type, "h_separation", 4);
}

// The invisible boxes must be set for each state: without them the lookup would fall back to
// Button's filled ones. The focus ring and font colours are not set here and do come from Button,
// while h_separation replaces Button's 4 with 8.
void toggle_look(Theme& t, std::string_view type) {
  for (const char* state : {"normal", "hover", "pressed", "disabled"}) {
    StyleBoxFlat s = style_box_empty();
    s.content_margin[int(Side::LEFT)] = s.content_margin[int(Side::RIGHT)] = 4;
    s.content_margin[int(Side::TOP)] = s.content_margin[int(Side::BOTTOM)] = 4;
    t.set_stylebox(type, state, s);
  }
  t.set_color(type, "toggle_on_color", ACCENT);
  t.set_color(type, "toggle_off_color", {0.45f, 0.45f, 0.45f, 1.0f});
  t.set_color(type, "toggle_disabled_color", {0.3f, 0.3f, 0.3f, 1.0f});
  t.set_color(type, "knob_color", {0.95f, 0.95f, 0.95f, 1.0f});
  t.set_constant(type, "h_separation", 8);
  t.set_constant(type, "switch_width", 40);
  t.set_constant(type, "switch_height", 22);
  t.set_constant(type, "check_size", 18);
}

}  // namespace

StyleBoxFlat style_box_empty() {
  StyleBoxFlat s;
  s.bg_color = {0, 0, 0, 0};
  s.draw_center = false;
  s.border_color = {0, 0, 0, 0};
  s.set_content_margin_all(0.0f);
  s.shadow_color = {0, 0, 0, 0};
  return s;
}

// Each part needs both extent and alpha to count, so a 2 px border with alpha 0 is still empty.
// Content margins are not looked at: a box that only adds space is empty here.
bool style_box_is_empty(const StyleBoxFlat& s) {
  bool fill = s.draw_center && s.bg_color.a > 0.0f;
  bool border = false;
  for (float w : s.border_width) border = border || w > 0.0f;
  border = border && s.border_color.a > 0.0f;
  bool shadow = s.shadow_size > 0.0f && s.shadow_color.a > 0.0f;
  return !fill && !border && !shadow;
}

Theme& Theme::get_default() {
  // A function-local static: built once, on the first call, even when several threads arrive
  // together. Later changes to the returned theme are not guarded.
  static Theme theme = make_builtin();
  return theme;
}

// Assigns into the same object, so references to the theme stay good, but its entries are
// replaced. Pointers from the find functions must not be kept across this call, and variations
// added since start-up are gone.
void Theme::reset_default() { get_default() = make_builtin(); }

Theme Theme::make_builtin() {
  Theme t;
  // No type set up here has "Control" as its base, so a lookup for "Label" does not reach this
  // size by itself; it has to be asked for under "Control".
  t.set_font_size("Control", "font_size", DEFAULT_FONT_SIZE);

  t.set_color("Label", "font_color", TEXT_BRIGHT);
  t.set_color("Label", "font_outline_color", {0, 0, 0, 1});
  t.set_constant("Label", "outline_size", 0);
  t.set_constant("Label", "line_spacing", 0);

  t.set_color("RichTextLabel", "default_color", TEXT_BRIGHT);
  t.set_color("RichTextLabel", "font_outline_color", {0, 0, 0, 1});
  t.set_constant("RichTextLabel", "outline_size", 0);
  t.set_constant("RichTextLabel", "line_separation", 0);

  button_look(t, "Button");
  t.set_type_variation("OptionButton", "Button");
  t.set_constant("OptionButton", "arrow_margin", 6);
  // The order of these two calls does not matter, as the base is followed only at lookup.
  t.set_type_variation("CheckButton", "Button");
  toggle_look(t, "CheckButton");
  t.set_type_variation("CheckBox", "Button");
  toggle_look(t, "CheckBox");

  t.set_stylebox("Panel", "panel", flat({0.12f, 0.12f, 0.14f, 0.92f}, 0, 0, 0));
  t.set_stylebox("PanelContainer", "panel", flat({0.12f, 0.12f, 0.14f, 0.92f}, 0, 0, 0));
  t.set_stylebox("PopupMenu", "panel", flat({0.15f, 0.15f, 0.17f, 0.98f}, 4, 4));

  t.set_stylebox("LineEdit", "normal", flat(FIELD, 8, 4));
  t.set_stylebox("LineEdit", "read_only", flat({0.1f, 0.1f, 0.1f, 0.3f}, 8, 4));
  t.set_stylebox("LineEdit", "focus", focus_ring());
  t.set_color("LineEdit", "font_color", TEXT);
  t.set_color("LineEdit", "font_placeholder_color", {0.875f, 0.875f, 0.875f, 0.6f});
  t.set_color("LineEdit", "font_uneditable_color", TEXT_DIM);
  t.set_color("LineEdit", "caret_color", TEXT_HOVER);
  t.set_constant("LineEdit", "caret_width", 1);

  t.set_stylebox("ProgressBar", "background", flat(FIELD, 0, 0));
  t.set_stylebox("ProgressBar", "fill", flat(ACCENT, 0, 0));
  t.set_color("ProgressBar", "font_color", TEXT_BRIGHT);

  StyleBoxFlat track = flat({0.3f, 0.3f, 0.3f, 1.0f}, 0, 2, 2);
  t.set_stylebox("HSlider", "slider", track);
  // The theme already holds its own copy of track, so recolouring it changes only the second box.
  track.bg_color = ACCENT;
  t.set_stylebox("HSlider", "grabber_area", track);
  t.set_color("HSlider", "grabber_color", {0.95f, 0.95f, 0.95f, 1.0f});
  t.set_constant("HSlider", "grabber_radius", 8);

  // Both directions share the separation set on BoxContainer; setting it on one of them leaves the
  // other alone.
  t.set_type_variation("VBoxContainer", "BoxContainer");
  t.set_type_variation("HBoxContainer", "BoxContainer");
  t.set_constant("BoxContainer", "separation", 4);
  t.set_constant("GridContainer", "h_separation", 4);
  t.set_constant("GridContainer", "v_separation", 4);
  t.set_constant("HFlowContainer", "h_separation", 4);
  t.set_constant("HFlowContainer", "v_separation", 4);
  for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"}) {
    t.set_constant("MarginContainer", side, 0);
  }

  t.set_stylebox("ScrollContainer", "panel", style_box_empty());
  t.set_color("ScrollContainer", "scroll_color", {1.0f, 1.0f, 1.0f, 0.35f});
  t.set_constant("ScrollContainer", "scroll_width", 4);
  return t;
}

// Creates the entry when missing, so setters need no registration step. Map nodes do not move, so
// the reference survives later insertions.
Theme::Type& Theme::_type(std::string_view type) {
  auto it = _types.find(type);
  if (it == _types.end()) it = _types.emplace(std::string(type), Type{}).first;
  return it->second;
}

void Theme::set_stylebox(std::string_view type, std::string_view name, const StyleBoxFlat& style) {
  // Setting an existing name assigns in place: a pointer found earlier stays valid and sees the
  // new style. The other setters work the same way.
  _type(type).items.styleboxes.insert_or_assign(std::string(name), style);
}
void Theme::set_color(std::string_view type, std::string_view name, Color color) {
  _type(type).items.colors.insert_or_assign(std::string(name), color);
}
void Theme::set_font_size(std::string_view type, std::string_view name, int size) {
  _type(type).items.font_sizes.insert_or_assign(std::string(name), size);
}
void Theme::set_constant(std::string_view type, std::string_view name, int value) {
  _type(type).items.constants.insert_or_assign(std::string(name), value);
}
void Theme::set_font(std::string_view type, std::string_view name, Font* font) {
  // Only the pointer is stored. The theme neither owns nor frees the font, so the font must
  // outlive its use through the theme.
  _type(type).items.fonts.insert_or_assign(std::string(name), font);
}

void Theme::set_type_variation(std::string_view variation, std::string_view base_type) {
  // A type that is its own base would send _find round in a circle. Longer circles are not caught
  // here but by the depth bound there.
  if (variation == base_type) return;
  // Replaces an earlier base and keeps the items already set. The base type need not exist yet.
  _type(variation).base = std::string(base_type);
}

std::string_view Theme::base_type(std::string_view type) const {
  auto it = _types.find(type);
  // The view points into the stored string, so it ends when the base is changed or the theme is
  // replaced.
  return it == _types.end() ? std::string_view() : std::string_view(it->second.base);
}

// One walk for all tables; the member pointer picks which one. For "font_color" on "CheckBox",
// CheckBox has no such entry, so the search goes on to Button and returns TEXT. "h_separation" is
// found on CheckBox itself and stops there.
template <class V>
const V* Theme::_find(std::string_view type, std::string_view name,
                      ThemeItems::Table<V> ThemeItems::*table) const {
  // The chain is short; the bound stops a cycle made by careless variations.
  for (int depth = 0; depth < 16 && !type.empty(); ++depth) {
    auto it = _types.find(type);
    // A base that was only named and never given an entry ends the search.
    if (it == _types.end()) return nullptr;
    const auto& items = it->second.items.*table;
    if (auto found = items.find(name); found != items.end()) return &found->second;
    type = it->second.base;
  }
  return nullptr;
}

const StyleBoxFlat* Theme::find_stylebox(std::string_view type, std::string_view name) const {
  return _find(type, name, &ThemeItems::styleboxes);
}
const Color* Theme::find_color(std::string_view type, std::string_view name) const {
  return _find(type, name, &ThemeItems::colors);
}
const int* Theme::find_font_size(std::string_view type, std::string_view name) const {
  return _find(type, name, &ThemeItems::font_sizes);
}
const int* Theme::find_constant(std::string_view type, std::string_view name) const {
  return _find(type, name, &ThemeItems::constants);
}
// Two levels of pointer: null means no type in the chain has the entry, while a non-null result
// may still point to a null Font, if one was set.
Font* const* Theme::find_font(std::string_view type, std::string_view name) const {
  return _find(type, name, &ThemeItems::fonts);
}

}  // namespace eng
