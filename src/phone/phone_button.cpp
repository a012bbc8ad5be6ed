/*
 * Paints the phone button and passes both of its triggers, a press and the P key, to _open, where
 * boleh_buka has the last word. _process compares the inbox's unread count with the cached
 * _unread_digambar and asks for a redraw only when they differ. _draw paints the badge from that
 * cached number, so the field must be updated before the redraw is queued.
 */
#include "phone/phone_button.hpp"

#include <string>

#include "dialogue/dialogue_box.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/task.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "world/player.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Vector2;

constexpr Color CAKRAM{0.1f, 0.12f, 0.18f};
constexpr Color CINCIN{1.0f, 0.96f, 0.88f, 0.55f};
constexpr Color BADAN{0.93f, 0.94f, 0.96f};
constexpr Color LAYAR_BIRU{0.3f, 0.58f, 0.92f};
constexpr Color TITIK{0.2f, 0.22f, 0.26f};
constexpr Color MERAH{0.9f, 0.15f, 0.15f};
constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
// The small phone is drawn for a 52 px button and scaled to the real size.
constexpr float UKURAN_GAMBAR = 52.0f;

}  // namespace

PhoneButton::PhoneButton() : eng::Button("PhoneButton") {
  set_custom_minimum_size({SIZE, SIZE});
  set_anchor(eng::Side::LEFT, 1.0f);
  set_anchor(eng::Side::RIGHT, 1.0f);
  // Both side anchors sit on the parent's right edge, so the horizontal offsets are negative: left
  // -84, right -12, top 56, bottom 128.
  set_offsets(-TEPI - SIZE, ATAS, -TEPI, ATAS + SIZE);
  set_h_grow_direction(eng::GrowDirection::BEGIN);
  set_focus_mode(eng::FocusMode::NONE);
  set_flat(true);
  set_tooltip_text("HP");
  pressed.connect(*this, [this] { _open(); });
}

bool PhoneButton::boleh_buka(eng::SceneTree& tree) {
  if (DialogueBox::is_active() || PhoneUI::is_open()) return false;
  const auto* p = dynamic_cast<const Player*>(tree.get_first_node_in_group(Player::GROUP));
  // With no player in the group, or a first node that is not a Player, p is null and the phone may
  // open.
  return !p || p->can_control;
}

void PhoneButton::_open() {
  eng::SceneTree* t = tree();
  if (!t || !boleh_buka(*t)) return;
  eng::spawn(*this, PhoneUI::open_phone(*t));
}

void PhoneButton::_process(double) {
  const int64_t n = SmsInbox::unread();
  // The starting -1 differs from a count of zero too, so the first frame redraws as well.
  if (n != _unread_digambar) {
    _unread_digambar = n;
    queue_redraw();
  }
}

void PhoneButton::_unhandled_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  if (!k || k->key != eng::Key::P || !k->pressed || k->echo || !is_visible_in_tree()) return;
  // The key is used up even when _open then refuses.
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  _open();
}

void PhoneButton::_draw(eng::Canvas& c) {
  const Vector2 o = size() * 0.5f;
  const float r = size().x * 0.5f - 2.0f;
  c.draw_circle(o, r, Color(CAKRAM.r, CAKRAM.g, CAKRAM.b, is_hovered() ? 0.75f : 0.55f));
  c.draw_circle_outline(o, r, CINCIN, 1.5f);

  // At 72 px k is about 1.38, so the 20 by 34 body is drawn about 28 by 47.
  const float k = size().x / UKURAN_GAMBAR;
  eng::StyleBoxFlat badan;
  badan.bg_color = BADAN;
  badan.set_corner_radius_all(4.0f * k);
  c.draw_style_box(badan, {o + Vector2{-10, -17} * k, Vector2{20, 34} * k});
  c.draw_rect({o + Vector2{-7.5f, -13} * k, Vector2{15, 22} * k}, LAYAR_BIRU);
  c.draw_circle(o + Vector2{0, 12.5f} * k, 1.8f * k, TITIK);

  // Covers both zero and the starting -1.
  if (_unread_digambar <= 0) return;
  const Vector2 pusat{size().x - BADGE_TEPI, BADGE_TEPI};
  c.draw_circle(pusat, BADGE_R + 2.0f, PUTIH);
  c.draw_circle(pusat, BADGE_R, MERAH);
  if (const eng::Font* f = eng::Font::get_default()) {
    const std::string teks = std::to_string(_unread_digambar);
    const int uk = teks.size() > 2 ? 10 : 13;
    // Puts the middle of the text line on the badge's centre: up half the line height, then down
    // by the ascent to the baseline.
    const float y = pusat.y - f->get_height(uk) * 0.5f + f->get_ascent(uk);
    c.draw_string(f, {pusat.x - 30, y}, teks, eng::HAlign::CENTER, 60, uk, PUTIH);
  }
}

}  // namespace padaro
