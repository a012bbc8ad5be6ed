/*
 * Turns elapsed time into a frame index and draws that frame. _process feeds advance(), which
 * collects time in _progress, measured in frames, and steps _frame through _change_frame so that
 * listeners hear of each step. _draw only reads the index and fetches its texture through a small
 * cache. _progress also carries the finished state: a value of 1 on the last frame tells play() to
 * start over.
 */
#include "engine/animated_sprite2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace eng {

void AnimatedSprite2D::set_sprite_frames(std::shared_ptr<const SpriteFrames> frames) {
  _frames = std::move(frames);
  // The cached pointer refers to a frame of the old set, and a new frame could turn up at the same
  // address.
  _cached_frame = nullptr;
  if (!_current()) {
    _playing = false;
    _progress = 0.0;
    _frame = 0;
  } else {
    // Clamps the index to the new set's frame count and restarts the frame's time; playback itself
    // goes on.
    set_frame(_frame);
  }
}

const SpriteAnimation* AnimatedSprite2D::_current() const {
  return _frames ? _frames->animation(_animation) : nullptr;
}

bool AnimatedSprite2D::play(std::string_view name) {
  std::string target = name.empty() ? _animation : std::string(name);
  const SpriteAnimation* anim = _frames ? _frames->animation(target) : nullptr;
  if (!anim) {
    log::warn("AnimatedSprite2D", this->name() + ": no animation '" + target + "'");
    return false;
  }
  int last = std::max(int(anim->frames.size()) - 1, 0);
  if (target != _animation) {
    // Only the state advance() leaves at the end matches here. An animation halted with stop() is
    // already at frame 0 with no progress, so it needs no reset.
    set_animation(target);
  } else if (!_playing && _frame == last && _progress >= 1.0) {
    _progress = 0.0;
    _change_frame(0);
  }
  _playing = true;
  return true;
}

void AnimatedSprite2D::stop() {
  _playing = false;
  _progress = 0.0;
  if (_frame != 0) _change_frame(0);
}

void AnimatedSprite2D::set_animation(std::string_view name) {
  if (name == _animation) return;
  _animation = std::string(name);
  _progress = 0.0;
  if (_frame != 0) _change_frame(0);
}

void AnimatedSprite2D::set_frame(int frame) {
  const SpriteAnimation* anim = _current();
  int count = anim ? int(anim->frames.size()) : 0;
  frame = std::clamp(frame, 0, std::max(count - 1, 0));
  _progress = 0.0;
  if (frame != _frame) _change_frame(frame);
}

void AnimatedSprite2D::_change_frame(int frame) {
  _frame = frame;
  frame_changed.emit();
}

void AnimatedSprite2D::_process(double delta) { advance(delta); }

void AnimatedSprite2D::advance(double seconds) {
  const SpriteAnimation* anim = _current();
  // Written as a negated comparison so that NaN is turned away along with zero and negative times;
  // the rate below is tested the same way.
  if (!_playing || !anim || anim->frames.empty() || !(seconds > 0.0)) return;
  double rate = anim->fps * _speed_scale;
  if (!(rate > 0.0)) return;
  int count = int(anim->frames.size());
  _progress += seconds * rate;
  // A long hitch on a loop: whole turns change nothing that shows.
  if (anim->loop && _progress >= count) _progress = std::fmod(_progress, double(count));
  // One pass per frame step. In a loop of 4 frames at 10 fps, 0.25 seconds from the start of frame
  // 3 gives 2.5, so frames 0 and 1 follow and 0.5 remains.
  while (_progress >= 1.0) {
    if (_frame + 1 < count || anim->loop) {
      _progress -= 1.0;
      _change_frame(_frame + 1 < count ? _frame + 1 : 0);
    } else {
      // The state is complete before the signal goes out, so a listener can call play() and have
      // it start over.
      _progress = 1.0;
      _playing = false;
      animation_finished.emit();
      return;
    }
    // A listener may have stopped or switched playback; the rest of the time is not ours.
    if (!_playing || _current() != anim) return;
  }
}

const Texture* AnimatedSprite2D::_frame_texture(const SpriteFrame& frame) {
  if (frame.texture) return frame.texture;
  Viewport* vp = viewport();
  RenderContext* context = vp ? vp->render_context() : nullptr;
  // A failed load is cached as null too, so it is not tried again on every draw, only when the
  // frame, the context or its texture generation changes.
  if (&frame != _cached_frame || context != _cached_context ||
      (context && context->texture_generation() != _cached_generation)) {
    _cached_frame = &frame;
    _cached_context = context;
    _cached_generation = context ? context->texture_generation() : 0;
    _cached_texture = context ? context->load_texture(frame.texture_path) : nullptr;
    if (context && !_cached_texture && !_warned_missing) {
      _warned_missing = true;
      log::warn("AnimatedSprite2D", name() + ": cannot load '" + frame.texture_path + "'");
    }
  }
  return _cached_texture;
}

void AnimatedSprite2D::_draw(Canvas& canvas) {
  const SpriteAnimation* anim = _current();
  // Also covers an animation without frames, where index 0 is already out of range.
  if (!anim || _frame >= int(anim->frames.size())) return;
  const SpriteFrame& frame = anim->frames[size_t(_frame)];
  const Texture* tex = _frame_texture(frame);
  if (!tex) return;
  Rect2 src = frame.region.value_or(Rect2({}, tex->size()));
  Vector2 origin = _offset;
  // A 64 x 32 region with no offset is drawn from (-32, -16), which puts its middle on the node.
  if (_centered) origin -= src.size * 0.5f;
  canvas.draw_texture_rect_region(*tex, {origin, src.size}, src, Canvas::WHITE, _flip_h, _flip_v);
}

}  // namespace eng
