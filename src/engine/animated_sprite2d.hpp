#pragma once
// AnimatedSprite2D: plays the animations of a SpriteFrames set at the node. Frames advance in
// _process with game time (so pausing and Engine::time_scale apply); a subclass that overrides
// _process calls this one. Each frame lasts 1 / (fps × speed_scale) seconds; after the last
// frame a looping animation starts over, any other stops on its last frame and emits
// animation_finished. Frame textures load through the viewport's render context when drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node2d.hpp"
#include "engine/signal.hpp"
#include "engine/sprite_frames.hpp"

namespace eng {

class RenderContext;

class AnimatedSprite2D : public Node2D {
 public:
  using Node2D::Node2D;

  const std::shared_ptr<const SpriteFrames>& sprite_frames() const { return _frames; }
  // Keeps the current animation name if the new set has it; otherwise playback stops.
  void set_sprite_frames(std::shared_ptr<const SpriteFrames> frames);

  // Starts name (empty: the current animation). Switching animation starts at frame 0; the
  // animation already playing goes on; a finished one starts over. False, with a warning,
  // when the set has no such animation.
  bool play(std::string_view name = {});
  // Stops and goes back to frame 0.
  void stop();
  bool is_playing() const { return _playing; }

  const std::string& animation() const { return _animation; }
  // Selects an animation without starting it, at frame 0.
  void set_animation(std::string_view name);
  int frame() const { return _frame; }
  // Clamped to the animation's frames; the time within the frame starts again.
  void set_frame(int frame);
  // Multiplies the animation's fps; 0 or less holds the frame.
  double speed_scale() const { return _speed_scale; }
  void set_speed_scale(double scale) { _speed_scale = scale; }

  bool is_centered() const { return _centered; }
  void set_centered(bool centered) { _centered = centered; }
  Vector2 offset() const { return _offset; }
  void set_offset(Vector2 offset) { _offset = offset; }
  bool is_flipped_h() const { return _flip_h; }
  void set_flip_h(bool flip) { _flip_h = flip; }
  bool is_flipped_v() const { return _flip_v; }
  void set_flip_v(bool flip) { _flip_v = flip; }

  // Moves playback on by seconds of animation time (what _process does each frame).
  void advance(double seconds);

  Signal<> animation_finished;  // a non-looping animation passed its last frame
  Signal<> frame_changed;

 protected:
  void _process(double delta) override;
  void _draw(Canvas& canvas) override;

 private:
  const SpriteAnimation* _current() const;
  const Texture* _frame_texture(const SpriteFrame& frame);
  void _change_frame(int frame);

  std::shared_ptr<const SpriteFrames> _frames;
  std::string _animation;
  double _progress = 0.0;  // fraction of the current frame shown so far
  double _speed_scale = 1.0;
  Vector2 _offset;
  // The texture last looked up, for the frame and context it belongs to.
  const SpriteFrame* _cached_frame = nullptr;
  const RenderContext* _cached_context = nullptr;
  const Texture* _cached_texture = nullptr;
  uint64_t _cached_generation = 0;
  int _frame = 0;
  bool _playing = false;
  bool _centered = true;
  bool _flip_h = false;
  bool _flip_v = false;
  bool _warned_missing = false;  // one warning per sprite for textures that do not load
};

}  // namespace eng
