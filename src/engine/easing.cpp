/*
 * Computes eased progress from a single "in" form per transition. The other eases are made by
 * mirroring, halving and joining that form, so a new transition needs only a case in ease_in.
 */
#include "engine/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr double PI = std::numbers::pi;

// Each curve as its "in" form: f(0) = 0, f(1) = 1.
double ease_in(Trans trans, double t) {
  switch (trans) {
    case Trans::LINEAR: return t;
    case Trans::SINE: return 1.0 - std::cos(t * PI / 2.0);
    case Trans::QUAD: return t * t;
    case Trans::CUBIC: return t * t * t;
    case Trans::QUART: return t * t * t * t;
    case Trans::QUINT: return t * t * t * t * t;
    // The small linear term brings the start close to 0 and vanishes at t = 1; 2^-10 alone would
    // leave a jump of about 0.001.
    case Trans::EXPO: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0)) - 0.001 * (1.0 - t);
    case Trans::CIRC: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Trans::BACK: {
      constexpr double s = 1.70158;
      // Negative until t = s / (s + 1), about 0.63: the value backs away before it advances.
      return t * t * ((s + 1.0) * t - s);
    }
    case Trans::ELASTIC: {
      if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
      double p = 0.3;
      return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin(((t - 1.0) - p / 4.0) * (2.0 * PI) / p);
    }
    case Trans::BOUNCE: {
      // In-bounce mirrors the out-bounce.
      double u = 1.0 - t;
      // Picks the parabola of the current bounce. For t = 0.5, u = 0.5 falls in the second: 7.5625
      // × 0.04545² + 0.75 = 0.7656, so the result is 0.2344.
      double out;
      if (u < 1 / 2.75) out = 7.5625 * u * u;
      else if (u < 2 / 2.75) { u -= 1.5 / 2.75; out = 7.5625 * u * u + 0.75; }
      else if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; out = 7.5625 * u * u + 0.9375; }
      else { u -= 2.625 / 2.75; out = 7.5625 * u * u + 0.984375; }
      return 1.0 - out;
    }
    case Trans::SPRING: {
      // A damped overshoot that settles on 1 as the "out" curve; "in" mirrors it.
      double u = 1.0 - t;
      double s = 1.0 - u;
      double out = (std::sin(u * PI * (0.2 + 2.5 * u * u * u)) * std::pow(s, 2.2) + u) *
                   (1.0 + 1.2 * s);
      return 1.0 - out;
    }
  }
  return t;
}
}  // namespace

double ease_value(Trans trans, Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Exact ends for every curve, whatever rounding the formulas leave.
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  switch (ease) {
    case Ease::IN: return ease_in(trans, t);
    case Ease::OUT: return 1.0 - ease_in(trans, 1.0 - t);
    case Ease::IN_OUT:
      // QUAD at t = 0.25 gives 0.5² × 0.5 = 0.125.
      return t < 0.5 ? ease_in(trans, t * 2.0) * 0.5 : 1.0 - ease_in(trans, (1.0 - t) * 2.0) * 0.5;
    case Ease::OUT_IN:
      return t < 0.5 ? (1.0 - ease_in(trans, 1.0 - t * 2.0)) * 0.5
                     : 0.5 + ease_in(trans, t * 2.0 - 1.0) * 0.5;
  }
  return t;
}

}  // namespace eng
