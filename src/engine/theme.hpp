#pragma once
// Theme: the look of the UI by theme type ("Button", "Label", ...) and item name ("normal",
// "font_color", ...). A type may name a base type that it falls back to item by item; type
// variations ("ChoiceButton" on Button) are types with a base. One default theme serves the
// whole game: it holds an entry for every built-in control type, and game code adds its
// variations to it at start-up. Controls look an item up in their own overrides first (see
// Control::add_theme_*_override), then here.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color.hpp"
#include "engine/style_box_flat.hpp"

namespace eng {

class Font;

// The items of one theme type, or a control's own overrides.
struct ThemeItems {
  template <class V>
  using Table = std::map<std::string, V, std::less<>>;
  Table<StyleBoxFlat> styleboxes;
  Table<Color> colors;
  Table<int> font_sizes;
  Table<int> constants;
  Table<Font*> fonts;
};

// A style box that draws nothing and has no margins (Godot's StyleBoxEmpty).
StyleBoxFlat style_box_empty();
// True when drawing the box would show nothing.
bool style_box_is_empty(const StyleBoxFlat& style);

class Theme {
 public:
  static constexpr int DEFAULT_FONT_SIZE = 16;

  Theme() = default;

  // The game's theme; built with the engine's defaults on first use.
  static Theme& get_default();
  // Puts the default theme back to the engine's defaults (between tests).
  static void reset_default();
  // A theme with the engine's defaults for every control type.
  static Theme make_builtin();

  void set_stylebox(std::string_view type, std::string_view name, const StyleBoxFlat& style);
  void set_color(std::string_view type, std::string_view name, Color color);
  void set_font_size(std::string_view type, std::string_view name, int size);
  void set_constant(std::string_view type, std::string_view name, int value);
  void set_font(std::string_view type, std::string_view name, Font* font);
  // Makes variation fall back to base_type for the items it does not set.
  void set_type_variation(std::string_view variation, std::string_view base_type);
  // The base of a type; empty when it has none.
  std::string_view base_type(std::string_view type) const;

  // Items of type, following its base chain; null when no type in the chain has it.
  const StyleBoxFlat* find_stylebox(std::string_view type, std::string_view name) const;
  const Color* find_color(std::string_view type, std::string_view name) const;
  const int* find_font_size(std::string_view type, std::string_view name) const;
  const int* find_constant(std::string_view type, std::string_view name) const;
  Font* const* find_font(std::string_view type, std::string_view name) const;

 private:
  struct Type {
    std::string base;
    ThemeItems items;
  };
  Type& _type(std::string_view type);
  template <class V>
  const V* _find(std::string_view type, std::string_view name,
                 ThemeItems::Table<V> ThemeItems::*table) const;

  std::map<std::string, Type, std::less<>> _types;
};

}  // namespace eng
