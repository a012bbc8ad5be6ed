/*
 * Fades and draws a door's arrow and label, and turns a press on them into the player's
 * interaction with that door. _process moves two opacities toward targets chosen from the near
 * flag and the door's settings, and _draw paints with them. The same label_rect serves drawing and
 * hit testing, so the pill and its touch area stay together. The door is held through a node
 * reference, and every callback returns early when it is null.
 */
#include "world/door_indicator.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/input_event.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/viewport.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"

namespace padaro {

namespace {

// Degrees to a unit vector; with y pointing down, 0 is right and 90 is down.
eng::Vector2 arah(float angle_deg) {
  const float a = angle_deg * static_cast<float>(M_PI) / 180.0f;
  return {std::cos(a), std::sin(a)};
}

// Moves v by at most step and stops at the target: 0.9 toward 1 with step 0.2 gives 1, not 1.1.
// The step must not be negative.
float dekati(float v, float target, float step) {
  return v < target ? std::min(target, v + step) : std::max(target, v - step);
}

// A head 36 wide and 20 long on a shaft 14 wide and 18 long, its tip 18 ahead of at.
std::vector<eng::Vector2> bentuk_panah(eng::Vector2 at, float angle_deg) {
  const eng::Vector2 d = arah(angle_deg);
  const eng::Vector2 s{-d.y, d.x};
  const eng::Vector2 tip = at + d * 18.0f;
  // The points run around the outline in order, which lets draw_arrow close it by repeating the
  // first. At angle 0 and the origin the tip is at x 18, the head's base at -2 and the shaft's end
  // at -20.
  return {tip,
          tip - d * 20.0f + s * 18.0f,
          tip - d * 20.0f + s * 7.0f,
          tip - d * 38.0f + s * 7.0f,
          tip - d * 38.0f - s * 7.0f,
          tip - d * 20.0f - s * 7.0f,
          tip - d * 20.0f - s * 18.0f};
}

}  // namespace

DoorIndicator::DoorIndicator(MapDoor* door) : eng::Node2D("DoorIndicator"), _door(door) {}

void DoorIndicator::_process(double delta) {
  const MapDoor* door = _door.get();
  if (!door) return;
  _waktu += delta;
  const float d = static_cast<float>(delta);
  const float target = _near ? 1.0f : (door->always_show_arrow ? 0.55f : 0.0f);
  // At 4 per second the arrow fades in fully in 0.25 s; the label, at 5 per second, takes 0.2 s.
  _alpha_panah = dekati(_alpha_panah, target, 4.0f * d);
  _alpha_label = dekati(_alpha_label, _near ? 1.0f : 0.0f, 5.0f * d);
}

void DoorIndicator::_draw(eng::Canvas& c) {
  const MapDoor* door = _door.get();
  if (!door || _alpha_panah <= 0.01f) return;
  // The arrow swings BOB px either way along its own direction, about once every 1.26 s. The label
  // is drawn at a fixed place.
  const eng::Vector2 bob = arah(door->arrow_angle) * (std::sin(5.0f * static_cast<float>(_waktu)) * BOB);
  draw_arrow(c, bob, door->arrow_angle, _alpha_panah, door->warna_panah);
  if (_alpha_label > 0.01f) draw_label(c, {}, door->label, door->arrow_angle, _alpha_label, door->warna_panah);
}

eng::Rect2 DoorIndicator::arrow_rect(float angle_deg) {
  eng::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  // The two ends of the swing are enough, as every position between them lies inside their joint
  // bounds. At angle 0, x runs from -26 to 24 before the outline is added.
  for (const float bob : {-BOB, BOB}) {
    for (const eng::Vector2 p : bentuk_panah(arah(angle_deg) * bob, angle_deg)) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  // The outline's half width.
  return eng::Rect2{lo, hi - lo}.grown(1.5f);
}

void DoorIndicator::draw_arrow(eng::Canvas& c, eng::Vector2 at, float angle_deg, float alpha, eng::Color warna) {
  std::vector<eng::Vector2> pts = bentuk_panah(at, angle_deg);
  c.draw_colored_polygon(pts, eng::Color(warna.r, warna.g, warna.b, alpha));
  pts.push_back(pts.front());
  c.draw_polyline(pts, eng::Color(warna.r * 0.25f, warna.g * 0.2f, warna.b * 0.2f, alpha), 3.0f, true);
}

eng::Rect2 DoorIndicator::label_rect(const std::string& text, float angle_deg) {
  const eng::Font* font = eng::Font::get_default();
  const std::string shown = tr(text);
  const eng::Vector2 ts = font ? font->get_string_size(shown, LABEL_SIZE) : eng::Vector2{};
  const eng::Vector2 size = ts + PAD * 2.0f;
  // The label sits on the side away from the tip. At angle 90 with text 20 px high the pill is 34
  // high, its centre at y -67 and its lower edge at -50.
  const eng::Vector2 centre = -arah(angle_deg) * (50.0f + size.y / 2.0f);
  return {centre - size / 2.0f, size};
}

void DoorIndicator::draw_label(eng::Canvas& c, eng::Vector2 at, const std::string& text, float angle_deg, float alpha,
                               eng::Color warna) {
  eng::Rect2 r = label_rect(text, angle_deg);
  r.position += at;
  eng::StyleBoxFlat pill;
  pill.bg_color = eng::Color(0.1f, 0.07f, 0.05f, 0.78f * alpha);
  pill.set_border_width_all(2);
  pill.border_color = eng::Color(warna.r, warna.g, warna.b, 0.9f * alpha);
  pill.set_corner_radius_all(99);
  c.draw_style_box(pill, r);
  const eng::Font* font = eng::Font::get_default();
  // Without a default font label_rect is just the padding, 28 × 14, and the pill is drawn empty.
  if (!font) return;
  c.draw_string(font, r.position + eng::Vector2{PAD.x, PAD.y + font->get_ascent(LABEL_SIZE)},
                tr(text), eng::HAlign::LEFT, -1.0f, LABEL_SIZE,
                eng::Color(1.0f, 0.97f, 0.9f, alpha));
}

void DoorIndicator::_unhandled_input(const eng::InputEvent& event) {
  MapDoor* door = _door.get();
  const auto* touch = event.as<eng::TouchEvent>();
  if (!door || !touch || !touch->pressed || !_near || DialogueBox::is_active() || !tree()) return;
  const eng::Viewport* vp = viewport();
  // The touch position is in screen coordinates, so the camera's pan and zoom are undone before it
  // is compared with the indicator's position.
  const eng::Vector2 world = vp ? vp->canvas_transform().affine_inverse().xform(touch->position) : touch->position;
  const eng::Vector2 local = world - global_position();
  const eng::Rect2 l = label_rect(door->label, door->arrow_angle);
  // Joins the label with a 60 × 60 box around the origin, including the gap between them. A 100 ×
  // 34 label at angle 90 gives x -50 to 50 and y -84 to 30, then 10 more on each side.
  const eng::Vector2 lo{std::min(l.position.x, -30.0f), std::min(l.position.y, -30.0f)};
  const eng::Vector2 hi{std::max(l.end().x, 30.0f), std::max(l.end().y, 30.0f)};
  const eng::Rect2 hit = eng::Rect2{lo, hi - lo}.grown(10.0f);
  if (!hit.has_point(local)) return;
  auto* p = dynamic_cast<Player*>(tree()->get_first_node_in_group(Player::GROUP));
  if (!p || !p->can_control) return;
  p->interact_with(door);
  // Marked as handled only after the interaction, so a press that misses, or comes while the
  // player has no control, stays available to other receivers.
  tree()->set_input_as_handled();
}

}  // namespace padaro
