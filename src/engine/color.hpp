#pragma once
// RGBA colour with channels in 0–1, as the game's palettes are written.
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace eng {

struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  // Darkening by k multiplies the colour channels by (1 − k); alpha stays.
  constexpr Color darkened(float k) const { return {r * (1 - k), g * (1 - k), b * (1 - k), a}; }
  // Lightening by k moves each colour channel toward 1 by the fraction k.
  constexpr Color lightened(float k) const {
    return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a};
  }
  constexpr Color with_alpha(float na) const { return {r, g, b, na}; }
  constexpr Color lerp(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Rec. 709 relative luminance of the colour channels.
  constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

  static constexpr uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  static constexpr Color from_rgba8(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // From hue, saturation and value in 0–1: the hue wraps around (0.92 + 0.5 is 0.42), the
  // saturation and value are clamped.
  static Color from_hsv(float h, float s, float v, float alpha = 1.0f);
  // "#rrggbb", "#rrggbbaa", "rrggbb" (and the short forms); white on malformed text.
  static Color html(std::string_view hex);
};

}  // namespace eng
