#pragma once
// CpuParticles2D: a decorative particle emitter simulated on the CPU in game time (rain,
// leaves, motes, fireflies, dust, confetti). `amount` slots are emitted once per `lifetime`
// cycle; slot i leaves at i/amount of the cycle, squeezed into the first (1 − explosiveness)
// of it, so explosiveness 1 releases all at once. A one-shot emitter runs a single cycle (or
// until emitting is turned off), then sends `finished` when its last particle dies.
//
// Each particle starts at a point of the emission shape with a velocity along `direction`
// within ±spread degrees; it then falls under gravity, slows by its damping, orbits the
// emitter and spins, while its size follows the scale curve and its colour the colour ramp
// over its life. Particles live in the emitter's coordinates (local_coords, the default: they
// move with the node) or in its layer's coordinates (they stay where they were emitted).
//
// Every emitter has its own random generator, seeded from an emitter count so that the
// game's shared generator is left alone; a fixed seed makes each restart repeat exactly.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/color.hpp"
#include "engine/curve.hpp"
#include "engine/gradient.hpp"
#include "engine/node2d.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/signal.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Texture;

class CpuParticles2D : public Node2D {
 public:
  enum class EmissionShape { POINT, RECTANGLE, POINTS };

  // Pre-runs are simulated in steps of this many seconds.
  static constexpr double PREPROCESS_STEP = 1.0 / 30.0;
  // Side of the square drawn for a particle without a texture, before its scale.
  static constexpr float UNTEXTURED_SIZE = 2.0f;

  // A live or dead slot, in the emitter's coordinates (local_coords) or its layer's.
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Vector2 origin;            // what it orbits: the emitter's origin when it was emitted
    float angle = 0.0f;        // radians
    float spin = 0.0f;         // radians per second
    float orbit = 0.0f;        // turns per second
    float damping = 0.0f;      // px/s²
    float base_scale = 1.0f;   // before the scale curve
    Color color;               // plain colour × initial ramp; the ramp over life multiplies it
    float age = 0.0f;
    float life = 1.0f;
    bool active = false;
  };

  CpuParticles2D();
  explicit CpuParticles2D(std::string name);
  ~CpuParticles2D() override;
  CpuParticles2D(const CpuParticles2D&) = delete;
  CpuParticles2D& operator=(const CpuParticles2D&) = delete;

  // --- Power saving ------------------------------------------------------------------------
  // Scales the amount of every emitter (0.5 halves it, keeping at least one), in 0–1;
  // emitters resize their pools at their next frame.
  static void set_amount_scale(float scale);
  static float amount_scale();

  // --- Emission ----------------------------------------------------------------------------
  bool is_emitting() const { return _emitting; }
  // Turning a one-shot emitter on again restarts it; a continuous one carries on its cycle.
  void set_emitting(bool emitting);
  // Clears every particle and starts a fresh cycle (with the pre-run), emitting.
  void restart();

  // At least 1; the pool is amount × amount_scale().
  int amount() const { return _amount; }
  void set_amount(int amount);
  int effective_amount() const;
  // Seconds a particle lives, and the length of a cycle; at least 0.001.
  double lifetime() const { return _lifetime; }
  void set_lifetime(double seconds);
  bool is_one_shot() const { return _one_shot; }
  void set_one_shot(bool one_shot) { _one_shot = one_shot; }
  // Seconds simulated at once when emission starts, so the effect begins in full swing.
  double preprocess() const { return _preprocess; }
  void set_preprocess(double seconds) { _preprocess = seconds > 0.0 ? seconds : 0.0; }
  // 0–1: how much of the cycle's start the emissions crowd into.
  float explosiveness() const { return _explosiveness; }
  void set_explosiveness(float ratio);
  // 0–1: jitters each emission time by up to that share of a slot.
  float randomness() const { return _randomness; }
  void set_randomness(float ratio);
  // Multiplies the emitter's clock.
  double speed_scale() const { return _speed_scale; }
  void set_speed_scale(double scale) { _speed_scale = scale > 0.0 ? scale : 0.0; }
  bool is_local_coords() const { return _local_coords; }
  void set_local_coords(bool local) { _local_coords = local; }
  // Empty: a generator of its own. A seed: every restart replays the same particles.
  std::optional<uint64_t> fixed_seed() const { return _fixed_seed; }
  void set_fixed_seed(std::optional<uint64_t> seed);

  // --- Emission shape ------------------------------------------------------------------------
  EmissionShape emission_shape() const { return _shape; }
  void set_emission_shape(EmissionShape shape) { _shape = shape; }
  // RECTANGLE: half-size around the origin; a line is a rectangle with one extent 0.
  Vector2 emission_rect_extents() const { return _extents; }
  void set_emission_rect_extents(Vector2 extents) { _extents = extents; }
  // POINTS: each particle starts at one of these, chosen at random (the origin when empty).
  const std::vector<Vector2>& emission_points() const { return _points; }
  void set_emission_points(std::vector<Vector2> points) { _points = std::move(points); }

  // --- Motion ----------------------------------------------------------------------------------
  Vector2 direction() const { return _direction; }
  void set_direction(Vector2 direction);
  // Degrees either side of direction; 180 is every way.
  float spread() const { return _spread; }
  void set_spread(float degrees) { _spread = degrees; }
  // px/s², in the emitter's frame with local_coords, else in the layer's; none by default.
  Vector2 gravity() const { return _gravity; }
  void set_gravity(Vector2 gravity) { _gravity = gravity; }
  // px/s.
  void set_initial_velocity(float min, float max) { _velocity = {min, max}; }
  Vector2 initial_velocity() const { return _velocity; }
  // Degrees per second.
  void set_angular_velocity(float min, float max) { _angular_velocity = {min, max}; }
  Vector2 angular_velocity() const { return _angular_velocity; }
  // Start angle in degrees.
  void set_angle(float min, float max) { _angle = {min, max}; }
  Vector2 angle() const { return _angle; }
  // Turns per second around the emitter's origin.
  void set_orbit_velocity(float min, float max) { _orbit = {min, max}; }
  Vector2 orbit_velocity() const { return _orbit; }
  // Speed lost per second, px/s².
  void set_damping(float min, float max) { _damping = {min, max}; }
  Vector2 damping() const { return _damping; }

  // --- Look ------------------------------------------------------------------------------------
  void set_scale_amount(float min, float max) { _scale_amount = {min, max}; }
  Vector2 scale_amount() const { return _scale_amount; }
  // Multiplies the size over life (0 at birth, 1 at death); empty: no change.
  const Curve& scale_curve() const { return _scale_curve; }
  void set_scale_curve(Curve curve) { _scale_curve = std::move(curve); }
  Color color() const { return _color; }
  void set_color(Color color) { _color = color; }
  // Multiplies the colour over life; empty: no change.
  const Gradient& color_ramp() const { return _color_ramp; }
  void set_color_ramp(Gradient ramp) { _color_ramp = std::move(ramp); }
  // Sampled once per particle at a random offset (a CONSTANT ramp picks one of its colours).
  const Gradient& color_initial_ramp() const { return _color_initial_ramp; }
  void set_color_initial_ramp(Gradient ramp) { _color_initial_ramp = std::move(ramp); }

  // The picture of a particle, centred on it; the texture must outlive its use here.
  void set_texture(const Texture* texture);
  // A picture painted in code, uploaded at the first draw through the viewport's context.
  void set_texture_image(Image image);
  // The texture drawn; null: each particle is a filled square of UNTEXTURED_SIZE.
  const Texture* texture() const;

  // --- State -----------------------------------------------------------------------------------
  const std::vector<Particle>& particles() const { return _pool; }
  int active_count() const;
  // What a frame of delta seconds does: resize the pool, run a pending pre-run, then simulate
  // delta × speed_scale seconds. Frames call it from _process.
  void advance(double delta);

  // A one-shot emitter's last particle died.
  Signal<> finished;

 protected:
  void _process(double delta) override;
  void _draw(Canvas& canvas) override;

 private:
  struct Slot {
    int64_t cycle = 0;      // the cycle of the next emission
    double next_emit = 0.0; // emitter clock time of the next emission
  };

  void _resize_pool();
  void _schedule(size_t i);
  void _step(double dt);
  void _spawn(Particle& p, float age);
  void _integrate(Particle& p, float dt) const;
  float _rand_range(Vector2 range);

  // Settings.
  int _amount = 8;
  double _lifetime = 1.0;
  double _preprocess = 0.0;
  double _speed_scale = 1.0;
  float _explosiveness = 0.0f;
  float _randomness = 0.0f;
  bool _one_shot = false;
  bool _local_coords = true;
  std::optional<uint64_t> _fixed_seed;
  EmissionShape _shape = EmissionShape::POINT;
  Vector2 _extents{1.0f, 1.0f};
  std::vector<Vector2> _points;
  Vector2 _direction{1.0f, 0.0f};
  float _spread = 45.0f;
  Vector2 _gravity;
  Vector2 _velocity;
  Vector2 _angular_velocity;
  Vector2 _angle;
  Vector2 _orbit;
  Vector2 _damping;
  Vector2 _scale_amount{1.0f, 1.0f};
  Curve _scale_curve;
  Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  Gradient _color_ramp;
  Gradient _color_initial_ramp;
  const Texture* _texture = nullptr;
  mutable ProceduralTexture _painted;
  // The painted picture turned to the one slant all particles keep, and that slant.
  mutable ProceduralTexture _turned;
  mutable float _turned_angle = 0.0f;

  // State.
  bool _emitting = true;
  bool _preprocess_pending = true;
  bool _finished_sent = false;
  bool _emitted_any = false;  // since the last restart
  double _time = 0.0;  // the emitter's clock since the last restart
  std::vector<Particle> _pool;
  std::vector<Slot> _slots;
  RandomNumberGenerator _rng;
};

}  // namespace eng
