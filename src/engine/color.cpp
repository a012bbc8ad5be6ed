/*
 * Converts hue, saturation and value to RGB by cutting the hue circle into six sectors.
 */
#include "engine/color.hpp"

#include <cmath>

namespace eng {

Color Color::from_hsv(float h, float s, float v, float alpha) {
  h -= std::floor(h);
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  const float i = std::floor(h * 6.0f);
  const float f = h * 6.0f - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  // A tiny negative hue can round to exactly 1 after wrapping; % 6 turns that sector 6 into 0.
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

}  // namespace eng
