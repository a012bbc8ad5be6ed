/*
 * Builds the "demo/ui" scene and registers the demo scenes under their names. The scene has two
 * parts on one root: a canvas item whose callback paints the primitives at fixed coordinates in
 * the upper part of a 1280 x 720 screen, and a canvas layer where containers arrange real controls
 * below them. Registration passes builder functions, not finished nodes, and leaves some demos to
 * register their own names.
 */
#include "main/demo_scenes.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/check_box.hpp"
#include "engine/check_button.hpp"
#include "engine/color_rect.hpp"
#include "engine/grid_container.hpp"
#include "engine/h_flow_container.hpp"
#include "engine/h_slider.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/margin_container.hpp"
#include "engine/option_button.hpp"
#include "engine/panel.hpp"
#include "engine/panel_container.hpp"
#include "engine/progress_bar.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/scroll_container.hpp"
#include "engine/texture_rect.hpp"
#include "engine/font.hpp"
#include "engine/scene_registry.hpp"
#include "engine/style_box_flat.hpp"
#include "main/demo_aktivitas.hpp"
#include "main/demo_kontes.hpp"
#include "main/demo_busana.hpp"
#include "main/demo_cash.hpp"
#include "main/demo_warung.hpp"
#include "main/demo_warung_minuman.hpp"
#include "main/demo_toko.hpp"
#include "main/demo_dialogue.hpp"
#include "main/demo_gfx.hpp"
#include "main/demo_ikon.hpp"
#include "main/demo_minigame.hpp"
#include "main/demo_minuman.hpp"
#include "main/demo_serangga.hpp"
#include "main/demo_stall.hpp"
#include "main/demo_world.hpp"

namespace padaro {

namespace {
using namespace eng;

// Every canvas primitive, in a labelled grid of cells.
void draw_primitives(Canvas& c) {
  const Font* font = Font::get_default();
  // Captures the canvas and font by reference, which is fine because the lambda is only used
  // inside this call. The point is where the text starts, with no width limit (-1).
  auto label = [&](Vector2 at, const char* text) {
    c.draw_string(font, at, text, HAlign::LEFT, -1, 14, Color(1, 1, 1));
  };
  // Painted first, because it covers the whole screen and would hide whatever was drawn before it.
  c.draw_rect(Rect2(0, 0, 1280, 720), Color::html("#2b3a42"));

  label({20, 30}, "rect");
  c.draw_rect(Rect2(20, 40, 100, 60), Color::html("#e07a5f"));
  c.draw_rect(Rect2(130, 40, 100, 60), Color::html("#f2cc8f"), false, 3);

  label({260, 30}, "style box");
  StyleBoxFlat box;
  box.bg_color = Color::html("#81b29a");
  box.set_border_width_all(3);
  box.border_color = Color::html("#3d405b");
  box.set_corner_radius_all(14);
  box.shadow_color = Color(0, 0, 0, 0.35f);
  box.shadow_size = 6;
  box.draw(c, Rect2(260, 40, 200, 60));

  label({500, 30}, "circle, ring, arc");
  c.draw_circle({540, 75}, 30, Color::html("#f4a261"));
  c.draw_circle_outline({620, 75}, 30, Color::html("#e9c46a"), 4);
  c.draw_arc({700, 75}, 30, 0.0f, 4.5f, 32, Color::html("#2a9d8f"), 6, true);

  label({780, 30}, "lines");
  c.draw_line({780, 50}, {900, 100}, Color(1, 1, 1), 1, false);
  c.draw_line({780, 100}, {900, 50}, Color::html("#e76f51"), 6, true);
  c.draw_dashed_line({920, 50}, {1040, 100}, Color::html("#f1faee"), 3, 10);
  std::vector<Vector2> zig{{1060, 100}, {1090, 50}, {1120, 100}, {1150, 50}, {1180, 100}};
  c.draw_polyline(zig, Color::html("#a8dadc"), 5, true);

  label({20, 150}, "concave polygon, vertex colours");
  std::vector<Vector2> star;
  // Ten points a tenth of a turn apart, alternating between radius 50 and 22, make a five-pointed
  // star around (90, 220). The -1.5708 turns the first point straight up: i = 0 gives (90, 170),
  // and i = 1 gives about (103, 202), the first notch. The notches make the outline concave, so a
  // fill that only handles convex shapes would show here.
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 22.0f : 50.0f;
    float a = static_cast<float>(i) * 3.14159265f / 5.0f - 1.5708f;
    star.push_back({90 + r * std::cos(a), 220 + r * std::sin(a)});
  }
  c.draw_colored_polygon(star, Color::html("#ffd166"));
  std::vector<Vector2> tri{{180, 270}, {260, 170}, {340, 270}};
  // One colour for each corner, in the order of the points: red at the lower left, green at the
  // top, blue at the lower right.
  std::vector<Color> cols{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  c.draw_polygon(tri, cols);

  label({380, 150}, "transform + clip");
  // The rectangle is drawn around the origin, from -40 to 40 and -30 to 30, so the transform turns
  // it about its own centre and places that centre at (460, 220). The pop must follow, or the
  // cells after this one would be turned and shifted too.
  c.push_transform(Transform2D::from({460, 220}, 0.4f, {1, 1}));
  c.draw_rect(Rect2(-40, -30, 80, 60), Color::html("#8ecae6"));
  c.pop_transform();
  // The circle reaches from 520 to 640 across and from 160 to 280 down, while the clip keeps 540
  // to 620 and 170 to 270, so all four sides are cut flat. The clip's corners lie about 64 from
  // the centre, just beyond the radius of 60, so they stay bare. Without the pop, everything drawn
  // later would be clipped to this box.
  c.push_clip_rect(Rect2(540, 170, 80, 100));
  c.draw_circle({580, 220}, 60, Color::html("#fb8500"));
  c.pop_clip();

  label({660, 150}, "additive blend");
  c.draw_circle({720, 220}, 40, Color(0.8f, 0.1f, 0.1f));
  // Only the second circle is added. The centres are 40 apart with radii of 40, so the two
  // overlap, and there the colours sum to (0.9, 0.2, 0.9), a bright magenta that stays below 1 in
  // each channel.
  c.set_blend_mode(BlendMode::ADD);
  c.draw_circle({760, 220}, 40, Color(0.1f, 0.1f, 0.8f));
  // The blend mode stays on the canvas until it is changed, so it goes back to MIX before the text
  // is drawn.
  c.set_blend_mode(BlendMode::MIX);

  label({840, 150}, "text, fallback");
  {
    // The symbols here and the Arabic and Japanese in the next string test glyphs that a Latin
    // font may lack and has to take from a fallback.
    c.draw_string(font, {840, 190}, "Warung Padaro ★ ✓ ♥", HAlign::LEFT, -1, 20,
                  Color(1, 1, 1));
    c.draw_string(font, {840, 225}, "بسم الله — ひらがな", HAlign::LEFT, -1, 22,
                  Color::html("#ffe8d6"));
    // The outline goes down first and the fill over it at the same point; in the other order the
    // black would cover the inner edge of the letters.
    c.draw_string_outline(font, {840, 260}, "Outline", HAlign::LEFT, -1, 22, 4,
                          Color(0, 0, 0));
    c.draw_string(font, {840, 260}, "Outline", HAlign::LEFT, -1, 22,
                  Color::html("#ffb703"));
  }
}

// A titled panel holding one row of controls.
VBoxContainer* demo_section(Container* parent, const char* title) {
  // The parent owns the panel and the panel owns the box, so the returned pointer is only
  // borrowed. Callers add their controls to it, and they line up under the title.
  auto* panel = parent->make_child<PanelContainer>();
  auto* box = panel->make_child<VBoxContainer>();
  auto* head = box->make_child<Label>();
  head->set_text(title);
  head->add_theme_font_size_override("font_size", 13);
  head->add_theme_color_override("font_color", Color::html("#f2cc8f"));
  return box;
}

// Every control and container, laid out by the containers themselves.
void build_controls(Node* root) {
  auto* layer = root->make_child<CanvasLayer>("Controls");
  auto* margin = layer->make_child<MarginContainer>();
  margin->set_anchors_preset(LayoutPreset::FULL_RECT);
  margin->add_theme_constant_override("margin_left", 20);
  margin->add_theme_constant_override("margin_right", 20);
  // Keeps the controls clear of the primitives, whose lowest shapes end at y = 270.
  margin->add_theme_constant_override("margin_top", 300);
  margin->add_theme_constant_override("margin_bottom", 20);
  auto* grid = margin->make_child<GridContainer>();
  // The seven sections fill the cells in the order they are made: four in the first row and three
  // in the second.
  grid->set_columns(4);
  grid->add_theme_constant_override("h_separation", 12);
  grid->add_theme_constant_override("v_separation", 12);

  auto* texts = demo_section(grid, "Label, RichTextLabel");
  auto* label = texts->make_child<Label>();
  label->set_text("Label dibungkus rapi di dalam kotak yang sempit.");
  label->set_autowrap_mode(AutowrapMode::WORD);
  // Fixes only the width to wrap at; the zero leaves the height to follow from the number of
  // wrapped lines.
  label->set_custom_minimum_size({280, 0});
  auto* rich = texts->make_child<RichTextLabel>();
  rich->set_bbcode_enabled(true);
  rich->set_fit_content(true);
  rich->set_text("[b]Tebal[/b] [i]miring[/i] [u]garis[/u] [color=#e76f51]warna[/color] "
                 "[bgcolor=#3d405b]latar[/bgcolor]");

  auto* buttons = demo_section(grid, "Button, CheckButton, CheckBox");
  auto* row = buttons->make_child<HBoxContainer>();
  row->make_child<Button>()->set_text("Mulai");
  auto* off = row->make_child<Button>();
  off->set_text("Mati");
  // Disabled, and the next button held down, so one picture shows these states beside the normal
  // one without any input.
  off->set_disabled(true);
  auto* toggle = row->make_child<Button>();
  toggle->set_text("Tekan");
  toggle->set_toggle_mode(true);
  toggle->set_pressed(true);
  auto* checks = buttons->make_child<HBoxContainer>();
  auto* sw = checks->make_child<CheckButton>();
  sw->set_text("Suara");
  sw->set_pressed(true);
  checks->make_child<CheckBox>()->set_text("Getar");

  auto* inputs = demo_section(grid, "LineEdit, HSlider, OptionButton");
  auto* edit = inputs->make_child<LineEdit>();
  edit->set_placeholder_text("Nama kamu");
  edit->set_max_length(12);
  edit->set_custom_minimum_size({240, 0});
  auto* slider = inputs->make_child<HSlider>();
  slider->set_value(60);
  auto* option = inputs->make_child<OptionButton>();
  option->add_item("30 FPS");
  option->add_item("60 FPS");
  option->select(1);

  auto* bars = demo_section(grid, "ProgressBar, ColorRect, TextureRect");
  auto* progress = bars->make_child<ProgressBar>();
  progress->set_value(70);
  progress->set_show_percentage(true);
  auto* swatches = bars->make_child<HBoxContainer>();
  for (const char* hex : {"#e07a5f", "#81b29a", "#f2cc8f", "#3d405b"}) {
    auto* swatch = swatches->make_child<ColorRect>();
    swatch->set_color(Color::html(hex));
    swatch->set_custom_minimum_size({40, 40});
  }
  auto* picture = swatches->make_child<TextureRect>();
  picture->set_texture_path("assets/demo/potret.png");
  // The picture's own pixel size no longer sets the layout, so the minimum size below gives it its
  // room, and the stretch mode fits it inside without distortion.
  picture->set_expand_mode(ExpandMode::IGNORE_SIZE);
  picture->set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
  picture->set_custom_minimum_size({40, 48});

  auto* scrolls = demo_section(grid, "ScrollContainer (scrolled)");
  auto* scroll = scrolls->make_child<ScrollContainer>();
  // The window is kept to 120 high, so the twelve buttons have to scroll inside it rather than
  // stretch the grid row.
  scroll->set_custom_minimum_size({280, 120});
  auto* list = scroll->make_child<VBoxContainer>();
  // Makes the list take the window's full width, and the buttons with it, instead of shrinking to
  // the longest text.
  list->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  for (int i = 1; i <= 12; ++i) {
    list->make_child<Button>()->set_text("Pesanan " + std::to_string(i));
  }
  // Set after the list is filled, so there is content to scroll through; the picture then shows
  // the list from 60 down rather than from its top.
  scroll->set_v_scroll(60);

  auto* flows = demo_section(grid, "HFlowContainer");
  auto* flow = flows->make_child<HFlowContainer>();
  // The fixed width gives the flow an edge to wrap at, so buttons that don't fit on a line go on
  // to the next.
  flow->set_custom_minimum_size({280, 0});
  for (const char* word : {"nasi", "ayam", "tempe", "sambal", "es teh", "kerupuk", "tahu"}) {
    flow->make_child<Button>()->set_text(word);
  }

  auto* panels = demo_section(grid, "Panel, CenterContainer");
  auto* center = panels->make_child<CenterContainer>();
  center->set_custom_minimum_size({280, 90});
  auto* inner = center->make_child<Panel>();
  // At its minimum of 280 x 90 the container leaves 60 on the left and right of this panel and 15
  // above and below, so an error in centring is easy to see.
  inner->set_custom_minimum_size({160, 60});
  StyleBoxFlat look;
  look.bg_color = Color::html("#81b29a");
  look.set_corner_radius_all(10);
  look.set_border_width_all(2);
  look.border_color = Color::html("#f4f1de");
  inner->add_theme_stylebox_override("panel", look);
}

// The primitives are added before the controls' layer. Their callback is a plain function with no
// captured state, so nothing has to outlive the scene for it, and the returned root owns the whole
// tree.
std::unique_ptr<Node> build_ui_demo() {
  auto root = std::make_unique<Node>("DemoUi");
  auto* prims = root->make_child<CanvasItem>("Primitives");
  prims->set_draw_callback(draw_primitives);
  build_controls(root.get());
  return root;
}
}  // namespace

// Demos with a single builder are named here, while the register functions below choose their own
// names: the drinks one adds three and the stall one adds two. A new demo can't be opened by name
// until it is reached from here.
void register_demo_scenes() {
  SceneRegistry::register_scene("demo/ui", build_ui_demo);
  SceneRegistry::register_scene("demo/gfx", build_gfx_demo);
  SceneRegistry::register_scene("demo/ikon", build_ikon_demo);
  SceneRegistry::register_scene("demo/ikan", build_ikan_demo);
  SceneRegistry::register_scene("demo/serangga", build_serangga_demo);
  SceneRegistry::register_scene("demo/dialogue", build_dialogue_demo);
  SceneRegistry::register_scene("demo/cash", build_cash_demo);
  SceneRegistry::register_scene("demo/warung_pelanggan", build_warung_pelanggan_demo);
  SceneRegistry::register_scene("demo/warung_minuman", build_warung_minuman_demo);
  SceneRegistry::register_scene("demo/warung_minuman_tutor", build_tutor_minuman_warung_demo);
  SceneRegistry::register_scene("demo/toko", build_toko_demo);
  SceneRegistry::register_scene("demo/busana", build_busana_demo);
  register_world_demo();
  register_minigame_demo();
  register_minuman_demo();
  register_aktivitas_demo();
  register_kontes_demo();
  register_stall_demo();
}

}  // namespace padaro
