#pragma once
// JejakSetir: what the tracing and steering minigames share. Geometry for following a line
// (distance to a segment and to a sampled curve, uniform Catmull-Rom sampling, a dashed curve)
// and steering (a target set by the pointer or moved by an input axis and held in a band, a
// follower that chases it at a top speed, a point held inside a box).
#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class JejakSetir {
 public:
  JejakSetir() = delete;

  static float jarak_ke_ruas(eng::Vector2 p, eng::Vector2 a, eng::Vector2 b);
  // To the nearest straight piece between consecutive points (to the point when only one).
  static float jarak_ke_kurva(eng::Vector2 p, std::span<const eng::Vector2> kurva);
  // n points along a uniform Catmull-Rom spline through the control points, the first and the
  // last standing in for the missing neighbours; the first sample is the first point and the
  // last sample the last.
  static std::vector<eng::Vector2> catmull_rom(std::span<const eng::Vector2> kendali, int n);
  // Every other piece between consecutive points.
  static void garis_putus(eng::Canvas& c, std::span<const eng::Vector2> kurva, eng::Color warna,
                          float tebal);

  static eng::Vector2 jepit(eng::Vector2 p, const eng::Rect2& kotak);
  // v moved toward tujuan by at most laju × dt.
  static double kejar(double v, double tujuan, double laju, double dt);

  // Where the player wants something to be on one line, held between min and max: set straight
  // by the pointer, or moved at a speed by an input axis (−1 … 1).
  struct Target {
    double nilai = 0.0;
    double min = 0.0;
    double max = 0.0;

    void arahkan(double v);
    void sumbu(float axis, double laju, double dt) { arahkan(nilai + double(axis) * laju * dt); }
    // The axis of two input actions (negative, positive), e.g. "ui_up" and "ui_down".
    void sumbu(std::string_view neg, std::string_view pos, double laju, double dt);
  };
};

}  // namespace padaro
