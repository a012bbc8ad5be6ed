#pragma once
// Transition curves and eases for tweens.
namespace eng {

enum class Trans { LINEAR, SINE, QUINT, QUART, QUAD, EXPO, ELASTIC, CUBIC, CIRC, BOUNCE, BACK, SPRING };
enum class Ease { IN, OUT, IN_OUT, OUT_IN };

// Eased progress for t in [0, 1]; 0 at t = 0 and 1 at t = 1 for every curve.
double ease_value(Trans trans, Ease ease, double t);

}  // namespace eng
