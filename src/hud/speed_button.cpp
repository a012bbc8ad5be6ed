/*
 * Builds the speed button with its hidden option menu and message label as children, and keeps its
 * look in step with GameSpeed by polling. A choice in the menu goes to GameSpeed::pilih and is not
 * drawn there: a later _process reads GameSpeed::berhak and restyles the button. Messages come the
 * other way, through a signal of the GameSpeed instance that _ready connects in a deferred call.
 * The message sits below the button or below the open menu, so opening, closing and showing a
 * message each place it again.
 */
#include "hud/speed_button.hpp"

#include <memory>

#include "core/game_speed.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/deferred.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "settings/settings_button.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

const eng::Color EMAS{1.0f, 0.82f, 0.3f, 1.0f};
const eng::Color PUTIH{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float OPSI_LEBAR = 170.0f;
constexpr float OPSI_TINGGI = 50.0f;
constexpr float SUB_Y = OPSI_TINGGI - 20.0f;  // top of an option's subtitle

eng::StyleBoxFlat kotak(eng::Color isi, eng::Color garis, float tebal) {
  eng::StyleBoxFlat s;
  s.bg_color = isi;
  s.border_color = garis;
  s.set_border_width_all(tebal);
  s.set_corner_radius_all(8.0f);
  s.set_content_margin_all(6.0f);
  return s;
}

}  // namespace

SpeedButton::SpeedButton() : eng::Button("SpeedButton") {
  set_custom_minimum_size({LEBAR, TINGGI});
  // Top right, directly left of the settings button (12 from the edges, 8 apart).
  const float kanan = 12.0f + SettingsButton::SIZE + 8.0f;
  // Both side anchors sit on the parent's right edge, which is why the horizontal offsets are
  // negative.
  set_anchor(eng::Side::LEFT, 1.0f);
  set_anchor(eng::Side::RIGHT, 1.0f);
  set_offsets(-kanan - LEBAR, 12.0f, -kanan, 12.0f + TINGGI);
  set_h_grow_direction(eng::GrowDirection::BEGIN);
  set_focus_mode(eng::FocusMode::NONE);
  add_theme_font_size_override("font_size", 18);
  set_tooltip_text("Kecepatan permainan (minigame selalu x1)");

  auto menu = std::make_unique<eng::PanelContainer>("Menu");
  menu->add_theme_stylebox_override("panel", kotak({0.1f, 0.12f, 0.18f, 0.95f}, {0.4f, 0.45f, 0.55f, 1.0f}, 1.0f));
  // Relative to the button: x is 112 - 170 - 12 = -70. The 12 covers the panel's two margins of 6,
  // so with options 170 wide the panel ends at the button's right edge. y is 36 + 4 = 40.
  menu->set_position({LEBAR - OPSI_LEBAR - 12.0f, TINGGI + 4.0f});
  menu->hide();
  menu->set_press_guard(ShopUI::JEDA_KETUK);
  _menu = add_child(std::move(menu));
  auto* kolom = _menu->add_child(std::make_unique<eng::VBoxContainer>("Opsi"));
  _opsi_x1 = _buat_opsi(*kolom, "x1  Normal", 1);
  _opsi_x2 = _buat_opsi(*kolom, "x2  Cepat", 2);
  // The lookup depends on the name "Sub" given in _buat_opsi; change both together, since
  // _segarkan_menu writes through these pointers.
  _sub_x1 = static_cast<eng::Label*>(_opsi_x1->find_child("Sub"));
  _sub_x2 = static_cast<eng::Label*>(_opsi_x2->find_child("Sub"));

  auto pesan = std::make_unique<eng::Label>("Pesan");
  pesan->set_horizontal_alignment(eng::HAlign::RIGHT);
  pesan->set_mouse_filter(eng::MouseFilter::IGNORE);
  pesan->add_theme_color_override("font_color", PUTIH);
  pesan->add_theme_color_override("font_outline_color", {0.05f, 0.05f, 0.08f, 1.0f});
  pesan->add_theme_constant_override("outline_size", 4);
  pesan->add_theme_font_size_override("font_size", 16);
  pesan->set_size({320.0f, 24.0f});
  pesan->hide();
  _pesan = add_child(std::move(pesan));

  pressed.connect(*this, [this] { is_menu_open() ? tutup_menu() : buka_menu(); });
  // _tampil_x2 is still -1 here, so this call cannot return early and gives the button its first
  // text, colours and borders.
  _segarkan_tampilan();
}

eng::Button* SpeedButton::_buat_opsi(eng::Node& kolom, const char* judul, int kali) {
  auto b = std::make_unique<eng::Button>(kali == 1 ? "OpsiX1" : "OpsiX2");
  b->set_text(judul);
  b->set_alignment(eng::HAlign::LEFT);
  b->set_focus_mode(eng::FocusMode::NONE);
  b->set_custom_minimum_size({OPSI_LEBAR, OPSI_TINGGI});
  b->add_theme_font_size_override("font_size", 18);
  auto sub = std::make_unique<eng::Label>("Sub");
  sub->set_mouse_filter(eng::MouseFilter::IGNORE);
  sub->set_auto_translate(false);
  sub->add_theme_font_size_override("font_size", 12);
  sub->set_position({10.0f, SUB_Y});
  sub->set_size({OPSI_LEBAR - 20.0f, 16.0f});
  b->add_child(std::move(sub));
  eng::Button* p = kolom.add_child(std::move(b));
  // kali is captured by value because the handler runs after this method has returned. The menu
  // closes whichever option is pressed, even the one already chosen.
  p->pressed.connect(*this, [this, kali] {
    tutup_menu();
    if (tree() != nullptr) GameSpeed::pilih(*tree(), kali);
  });
  return p;
}

void SpeedButton::_ready() {
  // The speed controller is made after the HUD: connect once the frame is over.
  std::weak_ptr<const void> life = lifetime();
  // The lambda holds a bare this, so the lifetime token goes with it in case the button is gone
  // before the call runs.
  eng::call_deferred(
      [this] {
        // If no controller exists by then, nothing is connected; this is the one place that
        // connects the messages.
        if (GameSpeed* gs = GameSpeed::instance.get()) {
          gs->pesan.connect(*this, [this](const std::string& t) { tampilkan_pesan(t); });
        }
      },
      life);
}

void SpeedButton::buka_menu() {
  // The options are redone before showing, because while the menu is closed a speed change
  // restyles only the button itself.
  _segarkan_menu();
  _menu->show();
  _tata_pesan();
}

void SpeedButton::tutup_menu() {
  _menu->hide();
  _tata_pesan();
}

void SpeedButton::_segarkan_menu() {
  const bool x2 = GameSpeed::berhak();
  // The mark goes on after translating.
  const std::string biasa_teks = tr("Kecepatan biasa");
  _sub_x1->set_text(x2 ? biasa_teks : biasa_teks + "  ✓");
  // The fast option has no subtitle of its own, only the check mark.
  _sub_x2->set_text(x2 ? "  ✓" : "");
  auto terpilih = kotak({0.3f, 0.36f, 0.5f, 1.0f}, EMAS, 1.0f);
  auto polos = kotak({0.16f, 0.18f, 0.24f, 1.0f}, {0.16f, 0.18f, 0.24f, 1.0f}, 0.0f);
  // The title sits above the subtitle line instead of running through it.
  for (eng::StyleBoxFlat* s : {&terpilih, &polos}) {
    s->content_margin[static_cast<int>(eng::Side::TOP)] = 2.0f;
    // A bottom margin of 50 - 30 = 20 and a top margin of 2 keep the title between y 2 and 30,
    // above the subtitle.
    s->content_margin[static_cast<int>(eng::Side::BOTTOM)] = OPSI_TINGGI - SUB_Y;
  }
  _opsi_x1->add_theme_stylebox_override("normal", x2 ? polos : terpilih);
  _opsi_x2->add_theme_stylebox_override("normal", x2 ? terpilih : polos);
}

void SpeedButton::_segarkan_tampilan() {
  const int x2 = GameSpeed::berhak() ? 1 : 0;
  // This runs every frame; the early return keeps the style overrides from being rebuilt when
  // nothing changed.
  if (x2 == _tampil_x2) return;
  _tampil_x2 = x2;
  set_text(x2 ? "x2 ▾" : "x1 ▾");
  const eng::Color teks = x2 ? EMAS : PUTIH;
  add_theme_color_override("font_color", teks);
  add_theme_color_override("font_hover_color", teks);
  add_theme_color_override("font_pressed_color", teks);
  // Every state keeps the border: a touch leaves the pointer resting on the button.
  const eng::Color garis = x2 ? EMAS : eng::Color{0.5f, 0.55f, 0.65f, 1.0f};
  add_theme_stylebox_override("normal", kotak({0.1f, 0.12f, 0.18f, 0.85f}, garis, 2.0f));
  add_theme_stylebox_override("hover", kotak({0.16f, 0.18f, 0.26f, 0.9f}, garis, 2.0f));
  add_theme_stylebox_override("pressed", kotak({0.06f, 0.07f, 0.1f, 0.9f}, garis, 2.0f));
  // The speed can change while the menu is open, and the check mark then has to move too.
  if (is_menu_open()) _segarkan_menu();
}

void SpeedButton::_tata_pesan() {
  float y = TINGGI + 6.0f;
  // Closed, the message sits at 36 + 6 = 42. With an open menu at y 40 and, say, 120 high, it
  // moves to 40 + 120 + 6 = 166.
  if (is_menu_open()) y = _menu->position().y + _menu->size().y + 6.0f;
  _pesan->set_position({LEBAR - _pesan->size().x, y});
}

void SpeedButton::tampilkan_pesan(const std::string& text) {
  // The old tween must go first: its finished handler would otherwise hide the new message. The
  // colour is then reset because a fade may have been cut off partway.
  if (eng::Tween* t = _pesan_tween.get()) t->kill();
  _pesan->set_text(text);
  _pesan->set_modulate(PUTIH);
  _pesan->show();
  _tata_pesan();
  // Outside the tree there is no tween, so the message stays up until a later one is shown in the
  // tree and fades.
  if (tree() == nullptr) return;
  eng::Tween* t = tree()->create_tween(_pesan);
  t->tween_interval(PESAN_TAMPIL);
  t->tween_property(static_cast<eng::CanvasItem*>(_pesan), &eng::CanvasItem::modulate,
                    &eng::CanvasItem::set_modulate, eng::Color{1.0f, 1.0f, 1.0f, 0.0f}, PESAN_PUDAR);
  eng::Label* label = _pesan;
  t->finished.connect(*label, [label] { label->hide(); });
  _pesan_tween = t;
}

void SpeedButton::_process(double /*delta*/) { _segarkan_tampilan(); }

// Presses on the button itself are left to its pressed handler. Closing the menu here as well
// would make that handler find it closed and open it again.
void SpeedButton::_input(const eng::InputEvent& event) {
  if (!is_menu_open()) return;
  auto p = primary_pointer(event);
  if (!p || p->kind != eng::Control::Pointer::PRESS) return;
  // A press elsewhere closes the menu and still reaches what lies under it.
  if (_menu->get_screen_rect().has_point(p->position) || get_screen_rect().has_point(p->position)) return;
  tutup_menu();
}

}  // namespace padaro
