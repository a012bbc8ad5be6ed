#include "engine/cpu_particles2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render_context.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace eng {

namespace {

constexpr float DEG = 3.14159265358979f / 180.0f;
constexpr double MIN_LIFETIME = 0.001;

float g_amount_scale = 1.0f;
uint64_t g_emitters_made = 0;

// image turned by angle (radians, clockwise on screen) about its centre, sampled between
// pixels, in a box that holds all of it with a pixel to spare.
Image turned(const Image& image, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float w = float(image.width()), h = float(image.height());
  const int tw = int(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + 2;
  const int th = int(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + 2;
  Image out = Image::create(tw, th);
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return Color(0, 0, 0, 0);
    const Color p = image.get_pixel(x, y);
    return Color(p.r * p.a, p.g * p.a, p.b * p.a, p.a);
  };
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      // Back from the turned box into the picture, about both centres.
      const float dx = float(x) + 0.5f - float(tw) / 2.0f, dy = float(y) + 0.5f - float(th) / 2.0f;
      const float u = dx * c + dy * s + w / 2.0f - 0.5f, v = -dx * s + dy * c + h / 2.0f - 0.5f;
      const int u0 = int(std::floor(u)), v0 = int(std::floor(v));
      const float fu = u - float(u0), fv = v - float(v0);
      const Color q[4] = {at(u0, v0), at(u0 + 1, v0), at(u0, v0 + 1), at(u0 + 1, v0 + 1)};
      const float k[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
      Color m(0, 0, 0, 0);
      for (int i = 0; i < 4; ++i) m = {m.r + q[i].r * k[i], m.g + q[i].g * k[i], m.b + q[i].b * k[i], m.a + q[i].a * k[i]};
      if (m.a > 0.0f) out.set_pixel(x, y, Color(m.r / m.a, m.g / m.a, m.b / m.a, m.a));
    }
  }
  return out;
}

}  // namespace

CpuParticles2D::CpuParticles2D() : CpuParticles2D("CpuParticles2D") {}

CpuParticles2D::CpuParticles2D(std::string name)
    : Node2D(std::move(name)), _rng(++g_emitters_made, 0x5eed5eedull) {}

CpuParticles2D::~CpuParticles2D() = default;

void CpuParticles2D::set_amount_scale(float scale) {
  g_amount_scale = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 1.0f;
}

float CpuParticles2D::amount_scale() { return g_amount_scale; }

void CpuParticles2D::set_emitting(bool emitting) {
  if (emitting == _emitting) return;
  if (emitting && _one_shot) {
    restart();
    return;
  }
  _emitting = emitting;
}

void CpuParticles2D::restart() {
  if (_fixed_seed) _rng.seed(*_fixed_seed);
  _pool.clear();
  _slots.clear();
  _time = 0.0;
  _emitting = true;
  _finished_sent = false;
  _emitted_any = false;
  _preprocess_pending = true;
}

void CpuParticles2D::set_amount(int amount) { _amount = std::max(amount, 1); }

int CpuParticles2D::effective_amount() const {
  return std::max(1, static_cast<int>(float(_amount) * g_amount_scale));
}

void CpuParticles2D::set_lifetime(double seconds) {
  _lifetime = std::isfinite(seconds) ? std::max(seconds, MIN_LIFETIME) : 1.0;
}

void CpuParticles2D::set_explosiveness(float ratio) { _explosiveness = std::clamp(ratio, 0.0f, 1.0f); }

void CpuParticles2D::set_randomness(float ratio) { _randomness = std::clamp(ratio, 0.0f, 1.0f); }

void CpuParticles2D::set_fixed_seed(std::optional<uint64_t> seed) {
  _fixed_seed = seed;
  if (seed) _rng.seed(*seed);
}

void CpuParticles2D::set_direction(Vector2 direction) {
  _direction = direction.length_squared() > 0.0f ? direction.normalized() : Vector2(1.0f, 0.0f);
}

void CpuParticles2D::set_texture(const Texture* texture) {
  _texture = texture;
  _painted.set_image(Image());
}

void CpuParticles2D::set_texture_image(Image image) {
  _texture = nullptr;
  _painted.set_image(std::move(image));
}

const Texture* CpuParticles2D::texture() const {
  if (_texture || _painted.is_empty()) return _texture;
  Viewport* vp = viewport();
  return _painted.texture_for(vp ? vp->render_context() : nullptr);
}

int CpuParticles2D::active_count() const {
  return static_cast<int>(std::count_if(_pool.begin(), _pool.end(), [](const Particle& p) { return p.active; }));
}

void CpuParticles2D::_process(double delta) { advance(delta); }

void CpuParticles2D::advance(double delta) {
  if (_pool.size() != static_cast<size_t>(effective_amount())) _resize_pool();
  if (_preprocess_pending) {
    _preprocess_pending = false;
    for (double t = 0.0; t + 1e-9 < _preprocess; t += PREPROCESS_STEP) {
      _step(std::min(PREPROCESS_STEP, _preprocess - t));
    }
  }
  if (delta > 0.0 && std::isfinite(delta)) _step(delta * _speed_scale);
}

void CpuParticles2D::_resize_pool() {
  const size_t n = static_cast<size_t>(effective_amount());
  _pool.resize(n);
  _slots.assign(n, Slot{});
  // Emission times depend on the pool size: pick every slot up in the current cycle, or the
  // next one where its time has passed, so a resize never releases a burst.
  const int64_t cycle = static_cast<int64_t>(std::floor(_time / _lifetime));
  for (size_t i = 0; i < n; ++i) {
    _slots[i].cycle = cycle;
    _schedule(i);
    if (_slots[i].next_emit < _time) {
      ++_slots[i].cycle;
      _schedule(i);
    }
  }
}

void CpuParticles2D::_schedule(size_t i) {
  double slot = double(i);
  if (_randomness > 0.0f) slot += double(_randomness) * _rng.randf();
  const double phase = slot / double(_slots.size()) * (1.0 - double(_explosiveness));
  _slots[i].next_emit = (double(_slots[i].cycle) + phase) * _lifetime;
}

void CpuParticles2D::_step(double dt) {
  const float fdt = static_cast<float>(dt);
  for (Particle& p : _pool) {
    if (!p.active) continue;
    p.age += fdt;
    // Alive through the end of its life, so a slot whose next emission falls on that very
    // instant hands over without an empty frame.
    if (p.age > p.life) {
      p.active = false;
      continue;
    }
    _integrate(p, fdt);
  }

  const double t1 = _time + dt;
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& s = _slots[i];
    if (_one_shot && s.cycle > 0) continue;
    if (t1 - s.next_emit > _lifetime) {
      // Far behind (a long frame): only the last emission can still be alive.
      s.cycle += static_cast<int64_t>(std::floor((t1 - s.next_emit) / _lifetime));
      _schedule(i);
    }
    while (s.next_emit < t1 && !(_one_shot && s.cycle > 0)) {
      const double age = t1 - s.next_emit;
      if (_emitting && age < _lifetime) _spawn(_pool[i], static_cast<float>(age));
      ++s.cycle;
      _schedule(i);
    }
  }
  _time = t1;

  if (_one_shot && _time >= _lifetime) _emitting = false;
  // Only a cycle that let something go can finish: an idle one-shot emitter waits quietly.
  if (_one_shot && !_emitting && _emitted_any && !_finished_sent && active_count() == 0) {
    _finished_sent = true;
    finished.emit();
  }
}

float CpuParticles2D::_rand_range(Vector2 range) {
  return range.x + (range.y - range.x) * static_cast<float>(_rng.randf());
}

void CpuParticles2D::_spawn(Particle& p, float age) {
  // The draws come in a fixed order, so a fixed seed replays the same particles.
  Vector2 offset;
  switch (_shape) {
    case EmissionShape::POINT:
      break;
    case EmissionShape::RECTANGLE:
      offset = {_rand_range({-_extents.x, _extents.x}), _rand_range({-_extents.y, _extents.y})};
      break;
    case EmissionShape::POINTS:
      if (!_points.empty()) offset = _points[_rng.randi() % _points.size()];
      break;
  }
  const float heading = _direction.angle() + _rand_range({-_spread, _spread}) * DEG;
  Vector2 velocity = Vector2::from_angle(heading) * _rand_range(_velocity);
  p.angle = _rand_range(_angle) * DEG;
  p.spin = _rand_range(_angular_velocity) * DEG;
  p.orbit = _rand_range(_orbit);
  p.damping = std::max(0.0f, _rand_range(_damping));
  p.base_scale = _rand_range(_scale_amount);
  p.color = _color;
  if (!_color_initial_ramp.empty()) p.color = p.color * _color_initial_ramp.sample(static_cast<float>(_rng.randf()));

  if (_local_coords) {
    p.position = offset;
    p.velocity = velocity;
    p.origin = {};
  } else {
    // Placed in the layer as the emitter stands now; from here on it ignores the emitter.
    const Transform2D t = global_transform();
    p.position = t.xform(offset);
    p.velocity = t.basis_xform(velocity);
    p.origin = t.origin;
    p.angle += t.rotation();
    p.base_scale *= t.uniform_scale();
  }
  p.life = static_cast<float>(_lifetime);
  p.age = age;
  p.active = true;
  _emitted_any = true;
  if (age > 0.0f) _integrate(p, age);
}

void CpuParticles2D::_integrate(Particle& p, float dt) const {
  p.velocity += _gravity * dt;
  if (p.damping > 0.0f) {
    const float speed = p.velocity.length();
    if (speed > 0.0f) p.velocity *= std::max(0.0f, speed - p.damping * dt) / speed;
  }
  p.position += p.velocity * dt;
  if (p.orbit != 0.0f) p.position = p.origin + (p.position - p.origin).rotated(p.orbit * Canvas::TAU * dt);
  p.angle += p.spin * dt;
}

void CpuParticles2D::_draw(Canvas& canvas) {
  if (_pool.empty()) return;
  const Texture* tex = texture();
  const Vector2 size = tex ? tex->size() : Vector2(UNTEXTURED_SIZE, UNTEXTURED_SIZE);
  // World particles are stored in the layer's coordinates: undo the emitter's placement.
  if (!_local_coords) canvas.push_transform(global_transform().affine_inverse());
  // Particles that all keep one slant (rain along its fall) are drawn upright from a copy of
  // their picture turned once: a turned picture costs the software renderer a triangle pair.
  const bool one_slant = tex && !_texture && _angle.x == _angle.y && _angular_velocity == Vector2();
  for (const Particle& p : _pool) {
    if (!p.active) continue;
    const float t = p.age / p.life;
    const float s = p.base_scale * _scale_curve.sample(t);
    Color c = _color_ramp.empty() ? p.color : p.color * _color_ramp.sample(t);
    if (s <= 0.0f || c.a <= 0.0f) continue;
    if (one_slant && p.angle != 0.0f) {
      if (_turned.is_empty() || _turned_angle != p.angle) {
        _turned.set_image(turned(_painted.image(), p.angle));
        _turned_angle = p.angle;
      }
      Viewport* vp = viewport();
      if (const Texture* copy = _turned.texture_for(vp ? vp->render_context() : nullptr)) {
        canvas.draw_texture_rect(*copy, Rect2(p.position - copy->size() * (0.5f * s), copy->size() * s), false, c);
        continue;
      }
    }
    const bool turned = p.angle != 0.0f;
    Rect2 rect = turned ? Rect2(size * -0.5f, size) : Rect2(p.position - size * (0.5f * s), size * s);
    if (turned) canvas.push_transform(Transform2D::from(p.position, p.angle, {s, s}));
    if (tex) {
      canvas.draw_texture_rect(*tex, rect, false, c);
    } else {
      canvas.draw_rect(rect, c);
    }
    if (turned) canvas.pop_transform();
  }
  if (!_local_coords) canvas.pop_transform();
}

}  // namespace eng
