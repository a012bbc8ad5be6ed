#pragma once
// HSlider: a Range set by dragging a round grabber along a track (a press anywhere on the
// slider jumps there). It reacts to the mouse and to real touches; a focused slider also
// moves by a step with Left and Right. Theme: style boxes slider (the track) and
// grabber_area (the filled part), colour grabber_color, constant grabber_radius.
#include <string>

#include "engine/range.hpp"

namespace eng {

class HSlider : public Range {
 public:
  explicit HSlider(std::string name = "HSlider") : Range(std::move(name)) {}

  bool is_editable() const { return _editable; }
  void set_editable(bool editable);
  bool is_dragging() const { return _dragging; }

  std::string_view theme_type() const override { return "HSlider"; }

  Signal<> drag_started;
  // With whether the value changed during the drag.
  Signal<bool> drag_ended;

 protected:
  void _gui_input(const InputEvent& event) override;
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;

 private:
  float _radius() const;
  void _set_from_x(float x);

  bool _editable = true;
  bool _dragging = false;
  int _pointer = Pointer::MOUSE;
  double _drag_start_value = 0.0;
};

}  // namespace eng
