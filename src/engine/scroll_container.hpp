#pragma once
// ScrollContainer: shows its children through its rect, scrolled by whole pixels. Along an axis
// whose mode is DISABLED a child gets the container's extent (and the container asks for the
// child's minimum); along a scrolling axis it gets its minimum, or the rest of the room when it
// EXPANDs. The offsets are kept across layouts and clamped to what the content allows. It
// scrolls with the mouse wheel and by dragging (mouse or real touch) once the pointer moved
// past scroll_deadzone; set_drag_to_scroll(false) leaves dragging to someone else. Thin bars
// show where the view is. Theme: style box panel, colour scroll_color, constant scroll_width.
#include <string>

#include "engine/container.hpp"

namespace eng {

enum class ScrollMode { DISABLED, AUTO, SHOW_ALWAYS, SHOW_NEVER };

class ScrollContainer : public Container {
 public:
  static constexpr int WHEEL_STEP = 40;

  explicit ScrollContainer(std::string name = "ScrollContainer");

  ScrollMode horizontal_scroll_mode() const { return _h_mode; }
  void set_horizontal_scroll_mode(ScrollMode mode);
  ScrollMode vertical_scroll_mode() const { return _v_mode; }
  void set_vertical_scroll_mode(ScrollMode mode);

  // Settles a pending layout first, so the offset clamps against the current content.
  int get_v_scroll() const;
  void set_v_scroll(int offset);
  int get_h_scroll() const;
  void set_h_scroll(int offset);
  // How far each axis can scroll.
  int get_v_scroll_max() const;
  int get_h_scroll_max() const;
  // Scrolls the least that brings a descendant fully into view (its top-left corner first).
  void ensure_control_visible(Control* control);

  bool is_drag_to_scroll() const { return _drag_to_scroll; }
  void set_drag_to_scroll(bool on);
  // Pointer travel in pixels before a press becomes a drag.
  int scroll_deadzone() const { return _deadzone; }
  void set_scroll_deadzone(int pixels) { _deadzone = pixels; }

  std::string_view theme_type() const override { return "ScrollContainer"; }

 protected:
  void _gui_input(const InputEvent& event) override;
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;
  void _draw(Canvas& canvas) override;
  bool _clips_children() const override { return true; }

 private:
  friend class ScrollBars;
  Rect2 _view() const;
  Vector2 _content_size() const;
  void _clamp();
  void _place_children();
  void _scroll_to(int h, int v);
  void _draw_bars(Canvas& canvas);
  std::vector<Control*> _content() const;

  ScrollMode _h_mode = ScrollMode::AUTO;
  ScrollMode _v_mode = ScrollMode::AUTO;
  int _h = 0, _v = 0;
  Vector2 _content_extent;  // the children's size after the last sort
  bool _drag_to_scroll = true;
  int _deadzone = 0;
  bool _pressed = false, _dragging = false;
  int _pointer = Pointer::MOUSE;
  Vector2 _drag_from;
  int _drag_h = 0, _drag_v = 0;
  Control* _bars = nullptr;  // a child of ours, kept last so the bars draw over the content
};

}  // namespace eng
