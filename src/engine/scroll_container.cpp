/*
 * Shows children through a panel's inner rect at a whole-pixel offset, which the wheel, dragging
 * and the setters change. Sorting measures the children into _content_extent; the scroll limits
 * follow from it, and the offset is clamped to them before anything is placed. Scrolling alone
 * goes through _scroll_to, which moves the children and keeps the sizes of the last sort. The bars
 * are drawn by a helper child that calls back into the container.
 */
#include "engine/scroll_container.hpp"

#include <algorithm>
#include <cmath>

#include "engine/gui.hpp"

namespace eng {

// The scroll bars: a child of the container that stays last among its children, so that it
// draws over the content, and that the container places over its whole rect.
class ScrollBars : public Control {
 public:
  explicit ScrollBars(ScrollContainer* owner) : Control("_ScrollBars"), _owner(owner) {
    // The helper covers the whole container and lies on top, so it must let the pointer through to
    // the content.
    set_mouse_filter(MouseFilter::IGNORE);
  }

 protected:
  void _draw(Canvas& canvas) override { _owner->_draw_bars(canvas); }

 private:
  ScrollContainer* _owner;
};

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {}

void ScrollContainer::set_horizontal_scroll_mode(ScrollMode mode) {
  _h_mode = mode;
  // Only a DISABLED axis adds the children's minimum to the container's own, so a change of mode
  // can change that minimum.
  update_minimum_size();
}

void ScrollContainer::set_vertical_scroll_mode(ScrollMode mode) {
  _v_mode = mode;
  update_minimum_size();
}

void ScrollContainer::set_drag_to_scroll(bool on) {
  _drag_to_scroll = on;
  // Drops a press under way; otherwise switching dragging back on could resume it from an old
  // starting point.
  if (!on) _pressed = _dragging = false;
}

// Leaves out the bars, which would otherwise be measured and scrolled along with the content.
std::vector<Control*> ScrollContainer::_content() const {
  std::vector<Control*> out = sorted_children();
  std::erase(out, _bars);
  return out;
}

Rect2 ScrollContainer::_view() const {
  const StyleBoxFlat* style = get_theme_stylebox("panel");
  return {_style_begin(style), size() - _style_size(style)};
}

// Rounds up so the last part of a pixel can be reached: content of 500.4 in a view of 300 scrolls
// to 201. Content that fits gives 0.
int ScrollContainer::get_v_scroll_max() const {
  return _v_mode == ScrollMode::DISABLED
             ? 0
             : std::max(int(std::ceil(_content_extent.y - _view().size.y)), 0);
}

int ScrollContainer::get_h_scroll_max() const {
  return _h_mode == ScrollMode::DISABLED
             ? 0
             : std::max(int(std::ceil(_content_extent.x - _view().size.x)), 0);
}

int ScrollContainer::get_v_scroll() const {
  // Settling the layout may run a sort, which can clamp _v before it is returned.
  if (Gui* g = _gui()) g->update_layout();
  return _v;
}

int ScrollContainer::get_h_scroll() const {
  if (Gui* g = _gui()) g->update_layout();
  return _h;
}

void ScrollContainer::set_v_scroll(int offset) {
  update_layout();
  _scroll_to(_h, offset);
}

void ScrollContainer::set_h_scroll(int offset) {
  update_layout();
  _scroll_to(offset, _v);
}

void ScrollContainer::_clamp() {
  _h = std::clamp(_h, 0, get_h_scroll_max());
  _v = std::clamp(_v, 0, get_v_scroll_max());
}

// Until the layout is settled the raw offset is only stored; _sort_children clamps it later.
void ScrollContainer::_scroll_to(int h, int v) {
  // An offset set before the first layout waits for it to be clamped.
  bool laid_out = is_inside_tree() && !(_gui() && _gui()->is_layout_pending());
  _h = h;
  _v = v;
  if (!laid_out) return;
  _clamp();
  _place_children();
}

void ScrollContainer::_place_children() {
  const Rect2 view = _view();
  // Positions are the view's origin minus the offset: with the view at y 4 and an offset of 40,
  // children sit at y -36.
  for (Control* c : _content()) place_child(c, {view.position - Vector2(float(_h), float(_v)), c->size()});
}

// A scrolling axis adds only the panel's own size, which lets the container be smaller than its
// content. Children share one origin, so the largest minimum counts, not the sum.
Vector2 ScrollContainer::_get_minimum_size() const {
  Vector2 min;
  for (Control* c : _content()) {
    Vector2 m = c->get_combined_minimum_size();
    if (_h_mode == ScrollMode::DISABLED) min.x = std::max(min.x, m.x);
    if (_v_mode == ScrollMode::DISABLED) min.y = std::max(min.y, m.y);
  }
  return min + _style_size(get_theme_stylebox("panel"));
}

void ScrollContainer::_sort_children() {
  if (!_bars || _bars->parent() != this) _bars = make_child<ScrollBars>(this);
  // Children added since the last sort come after the bars and would cover them. The helper exists
  // by now, so there is at least one child.
  if (child(child_count() - 1) != _bars) Node::move_child(_bars, -1);
  const Rect2 view = _view();
  _content_extent = {};
  std::vector<Control*> content = _content();
  std::vector<Vector2> sizes;
  for (Control* c : content) {
    Vector2 m = c->get_combined_minimum_size();
    bool expand_h = c->size_flags_horizontal() & SIZE_EXPAND;
    bool expand_v = c->size_flags_vertical() & SIZE_EXPAND;
    // In a view 300 wide, a child with a minimum of 200 gets 300 if the axis is DISABLED or it
    // expands, else 200. With a minimum of 500 it gets 500, but still 300 when DISABLED.
    Vector2 s{_h_mode == ScrollMode::DISABLED ? view.size.x : expand_h ? std::max(view.size.x, m.x) : m.x,
              _v_mode == ScrollMode::DISABLED ? view.size.y : expand_v ? std::max(view.size.y, m.y) : m.y};
    _content_extent = {std::max(_content_extent.x, s.x), std::max(_content_extent.y, s.y)};
    sizes.push_back(s);
  }
  // Needs the finished extent and must precede placing: if the content shrank so that the limit is
  // 50, an offset of 200 becomes 50 here. That is why the sizes are gathered in a first pass.
  _clamp();
  for (size_t i = 0; i < content.size(); ++i) {
    place_child(content[i], {view.position - Vector2(float(_h), float(_v)), sizes[i]});
  }
  place_child(_bars, {{}, size()});
}

void ScrollContainer::ensure_control_visible(Control* control) {
  if (!control || !is_ancestor_of(control)) return;
  update_layout();
  // Maps the control into this container's coordinates, however deep it is nested. The current
  // offset is already in the result, so the shifts below are added to it.
  Transform2D to_here = global_transform().affine_inverse() * control->global_transform();
  Rect2 r = to_here.xform_rect({{}, control->size()});
  Rect2 view = _view();
  // For a view from 0 to 100, a control at 120 to 150 shifts by 50, and one at -30 to 0 by -30.
  // One at 120 to 270 is too long: 170 would push its start out of view, so the shift becomes 120.
  auto shift = [](float start, float end, float view_start, float view_end) {
    float d = 0;
    if (end > view_end) d = end - view_end;
    if (start - d < view_start) d = start - view_start;
    return int(std::round(d));
  };
  _scroll_to(_h + shift(r.position.x, r.end().x, view.position.x, view.end().x),
             _v + shift(r.position.y, r.end().y, view.position.y, view.end().y));
}

void ScrollContainer::_gui_input(const InputEvent& event) {
  if (const auto* b = event.as<MouseButtonEvent>();
      b && b->pressed && (b->button == MouseButton::WHEEL_UP || b->button == MouseButton::WHEEL_DOWN)) {
    int by = b->button == MouseButton::WHEEL_UP ? -WHEEL_STEP : WHEEL_STEP;
    int h = _h, v = _v;
    // The wheel moves the vertical axis if it has room to scroll, and the horizontal one
    // otherwise.
    if (get_v_scroll_max() > 0) {
      v += by;
    } else {
      h += by;
    }
    int old_h = _h, old_v = _v;
    _scroll_to(h, v);
    // At the end of the range the clamped offset does not change, and the event is left
    // unaccepted.
    if (_h != old_h || _v != old_v) accept_event();
    return;
  }
  std::optional<Pointer> p = primary_pointer(event);
  if (!p || !_drag_to_scroll) return;
  // The press is not accepted, since it may turn out to be a plain click. Offset and position are
  // kept as the base for the whole drag.
  if (p->kind == Pointer::PRESS) {
    _pressed = true;
    _dragging = false;
    _pointer = p->id;
    _drag_from = p->position;
    _drag_h = _h;
    _drag_v = _v;
  } else if (p->kind == Pointer::MOTION && _pressed && p->held && p->id == _pointer) {
    Vector2 d = p->position - _drag_from;
    // The longer axis must exceed the deadzone: with 8, a move of (6, 8) does not start a drag,
    // but (6, 9) does.
    if (!_dragging && std::max(std::fabs(d.x), std::fabs(d.y)) > float(_deadzone)) _dragging = true;
    if (_dragging) {
      // Measured from the press rather than the last event, so rounding does not add up. Moving
      // the pointer up by 30 raises the offset by 30, and the content follows the pointer.
      _scroll_to(_drag_h - int(std::round(d.x)), _drag_v - int(std::round(d.y)));
      accept_event();
    }
  } else if (p->kind == Pointer::RELEASE && p->id == _pointer) {
    // Only the release that ends a drag is accepted; that of a click is not.
    if (_dragging) accept_event();
    _pressed = _dragging = false;
  }
}

void ScrollContainer::_draw(Canvas& canvas) { _draw_style(canvas, get_theme_stylebox("panel"), {{}, size()}); }

// Runs from the helper's _draw. The helper is placed at the origin with the full size, so the
// container's coordinates hold there too.
void ScrollContainer::_draw_bars(Canvas& canvas) {
  const Rect2 view = _view();
  const float w = float(std::max(get_theme_constant("scroll_width"), 1));
  const Color color = get_theme_color("scroll_color");
  auto shown = [](ScrollMode mode, int max) {
    return mode == ScrollMode::SHOW_ALWAYS || (mode == ScrollMode::AUTO && max > 0);
  };
  const int max_v = get_v_scroll_max(), max_h = get_h_scroll_max();
  if (shown(_v_mode, max_v) && _content_extent.y > 0) {
    // A view of 200 over content of 800 gives a bar of 50. Twice the bar's width is the least
    // length, so long content still shows a visible bar.
    float length = std::max(view.size.y * std::min(view.size.y / _content_extent.y, 1.0f), 2.0f * w);
    // With that bar and an offset of 300 out of 600, it starts 75 below the top. SHOW_ALWAYS can
    // get here with a limit of 0, which must not be divided by.
    float y = view.position.y + (max_v > 0 ? (view.size.y - length) * float(_v) / float(max_v) : 0.0f);
    canvas.draw_rect({view.end().x - w - 2.0f, y, w, length}, color);
  }
  if (shown(_h_mode, max_h) && _content_extent.x > 0) {
    float length = std::max(view.size.x * std::min(view.size.x / _content_extent.x, 1.0f), 2.0f * w);
    float x = view.position.x + (max_h > 0 ? (view.size.x - length) * float(_h) / float(max_h) : 0.0f);
    canvas.draw_rect({x, view.end().y - w - 2.0f, length, w}, color);
  }
}

}  // namespace eng
