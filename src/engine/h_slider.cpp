/*
 * Turns pointer drags and arrow keys into a value and draws the track, the filled part and the
 * round grabber. A drag belongs to the pointer that started it until that pointer is released.
 */
#include "engine/h_slider.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void HSlider::set_editable(bool editable) {
  _editable = editable;
  if (!editable) _dragging = false;
}

float HSlider::_radius() const { return float(std::max(get_theme_constant("grabber_radius"), 1)); }

Vector2 HSlider::_get_minimum_size() const {
  float d = 2.0f * _radius();
  Vector2 track = _style_size(get_theme_stylebox("slider"));
  return {std::max(d, track.x), std::max(d, track.y)};
}

// The grabber's centre travels from r to width - r: at width 220 and radius 10, x = 60 gives 50 /
// 200 = 0.25. _draw() does the reverse.
void HSlider::_set_from_x(float x) {
  float r = _radius();
  float travel = size().x - 2.0f * r;
  set_as_ratio(travel > 0 ? double((x - r) / travel) : 0.0);
}

void HSlider::_gui_input(const InputEvent& event) {
  if (!_editable) return;
  if (const auto* k = event.as<KeyEvent>()) {
    if (!k->pressed || (k->key != Key::LEFT && k->key != Key::RIGHT)) return;
    // Without a step, a key press moves a twentieth of the range, 5 for 0 to 100.
    double by = step() > 0 ? step() : (max_value() - min_value()) / 20.0;
    set_value(value() + (k->key == Key::LEFT ? -by : by));
    accept_event();
    return;
  }
  std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  if (p->kind == Pointer::PRESS && !_dragging) {
    _dragging = true;
    _pointer = p->id;
    // Stored before the press moves the value, so drag_ended reports a change even for a click
    // without motion.
    _drag_start_value = value();
    accept_event();
    drag_started.emit();
    _set_from_x(p->position.x);
  } else if (p->kind == Pointer::MOTION && _dragging && p->id == _pointer) {
    accept_event();
    _set_from_x(p->position.x);
  } else if (p->kind == Pointer::RELEASE && _dragging && p->id == _pointer) {
    _dragging = false;
    accept_event();
    drag_ended.emit(value() != _drag_start_value);
  }
}

void HSlider::_draw(Canvas& canvas) {
  const float r = _radius();
  const float cy = size().y * 0.5f;
  const StyleBoxFlat* track = get_theme_stylebox("slider");
  float h = std::max(_style_size(track).y, 2.0f);
  Rect2 line{r, std::round(cy - h * 0.5f), std::max(size().x - 2.0f * r, 0.0f), h};
  _draw_style(canvas, track, line);
  float x = r + line.size.x * float(get_as_ratio());
  if (x > r) _draw_style(canvas, get_theme_stylebox("grabber_area"), {r, line.position.y, x - r, h});
  canvas.draw_circle({x, cy}, r, get_theme_color("grabber_color"));
}

}  // namespace eng
