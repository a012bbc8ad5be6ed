#pragma once
// Camera2D: the view of the world. It looks at its own global position plus offset, magnified
// by zoom, and keeps the view inside its limits. Put it under the node it follows (the player).
// Of the enabled cameras in a tree, the one made current last is active; when none was made
// current, the first in tree order. With position smoothing it eases toward its position each
// frame in _process (game time; a subclass that overrides _process calls this one);
// reset_smoothing jumps there, as after a teleport.
#include <string>

#include "engine/node2d.hpp"

namespace eng {

class SceneTree;

class Camera2D : public Node2D {
 public:
  // A limit that never binds.
  static constexpr int NO_LIMIT = 10000000;

  Camera2D();
  explicit Camera2D(std::string name);

  // The active camera of tree; null when it has no enabled camera.
  static Camera2D* current_in(const SceneTree* tree);

  bool is_enabled() const { return _enabled; }
  void set_enabled(bool enabled) { _enabled = enabled; }
  // Makes this the active camera of its tree while it is enabled.
  void make_current();
  bool is_current() const { return current_in(tree()) == this; }

  // Above 1 magnifies; both parts are kept above 0.
  Vector2 zoom() const { return _zoom; }
  void set_zoom(Vector2 zoom);
  // Added to the followed position, after smoothing (so easing it is not smoothed twice).
  Vector2 offset() const { return _offset; }
  void set_offset(Vector2 offset) { _offset = offset; }

  // Edges of the world the view stays within, in world coordinates. When two limits are
  // closer together than the view, the view centres between them.
  int limit_left() const { return _limit_left; }
  void set_limit_left(int limit) { _limit_left = limit; }
  int limit_top() const { return _limit_top; }
  void set_limit_top(int limit) { _limit_top = limit; }
  int limit_right() const { return _limit_right; }
  void set_limit_right(int limit) { _limit_right = limit; }
  int limit_bottom() const { return _limit_bottom; }
  void set_limit_bottom(int limit) { _limit_bottom = limit; }

  bool is_position_smoothing_enabled() const { return _smoothing; }
  void set_position_smoothing_enabled(bool on) { _smoothing = on; }
  // Fraction of the remaining distance covered per second (times the frame time, at most 1).
  float position_smoothing_speed() const { return _smoothing_speed; }
  void set_position_smoothing_speed(float speed) { _smoothing_speed = speed; }
  void reset_smoothing();

  // The world point at the centre of the screen, for the viewport size of this camera's tree.
  Vector2 get_screen_center_position() const;
  Vector2 screen_center_position(Vector2 viewport_size) const;
  // World coordinates to screen coordinates for a viewport of that size.
  Transform2D view_transform(Vector2 viewport_size) const;

 protected:
  void _process(double delta) override;

 private:
  static constexpr const char* GROUP = "_camera2d";
  bool _is_drawn() const override { return false; }

  Vector2 _zoom{1.0f, 1.0f};
  Vector2 _offset;
  Vector2 _smoothed;  // the eased position; follows the node exactly while smoothing is off
  float _smoothing_speed = 5.0f;
  int _limit_left = -NO_LIMIT;
  int _limit_top = -NO_LIMIT;
  int _limit_right = NO_LIMIT;
  int _limit_bottom = NO_LIMIT;
  unsigned long _current_order = 0;  // when make_current was last called; 0 never
  bool _enabled = true;
  bool _smoothing = false;
  bool _has_smoothed = false;  // _smoothed is valid (reset on entering a tree)
};

}  // namespace eng
