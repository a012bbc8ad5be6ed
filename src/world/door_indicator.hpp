#pragma once
// DoorIndicator: the bobbing arrow and the pill-shaped label of a MapDoor, drawn in the door's
// overlay layer. The arrow fades in when the player is in reach (faint while out of reach when
// the door asks for it) and the label only in reach. A tap on the label or the arrow interacts
// with the door, so on a touch screen the label works as a button. Owned by the door's layer.
#include <string>

#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Canvas;
class InputEvent;
}  // namespace eng

namespace padaro {

class MapDoor;

class DoorIndicator : public eng::Node2D {
 public:
  static constexpr int LABEL_SIZE = 17;
  static constexpr eng::Vector2 PAD{14.0f, 7.0f};
  static constexpr float BOB = 6.0f;

  explicit DoorIndicator(MapDoor* door);
  DoorIndicator(const DoorIndicator&) = delete;
  DoorIndicator& operator=(const DoorIndicator&) = delete;

  void set_near(bool v) { _near = v; }
  bool is_near() const { return _near; }
  float arrow_alpha() const { return _alpha_panah; }
  float label_alpha() const { return _alpha_label; }

  static void draw_arrow(eng::Canvas& canvas, eng::Vector2 at, float angle_deg, float alpha, eng::Color warna);
  static void draw_label(eng::Canvas& canvas, eng::Vector2 at, const std::string& text, float angle_deg, float alpha,
                         eng::Color warna);
  // Around the origin; text is shown translated.
  static eng::Rect2 label_rect(const std::string& text, float angle_deg);
  // Around the origin: what the bobbing arrow covers at any moment.
  static eng::Rect2 arrow_rect(float angle_deg);

 protected:
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  eng::NodeRef<MapDoor> _door;
  bool _near = false;
  float _alpha_panah = 0.0f;
  float _alpha_label = 0.0f;
  double _waktu = 0.0;
};

}  // namespace padaro
