#pragma once
// Tooltip: the small label that names a control the mouse rests on. The Gui adds one to the
// tree's root the first time the pointer enters a control with a tooltip text; it then watches
// the hovered control every frame: after DELAY seconds of real time on the same control it shows
// the translated text just below and right of the pointer, kept inside the screen, and it goes
// when the pointer leaves, presses, or the control hides. Devices tagged "mobile" have no pointer
// that rests, so nothing shows there.
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/object.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Control;
class Label;
class PanelContainer;

class Tooltip : public CanvasLayer {
 public:
  static constexpr int LAYER = 1100;  // above every panel and the option popups
  static constexpr double DELAY = 0.5;
  static constexpr Vector2 OFFSET{14.0f, 22.0f};  // from the pointer's tip
  static constexpr float EDGE = 4.0f;             // kept from the screen's edges

  Tooltip();

  // The control whose text is on screen; null while nothing shows.
  Control* showing() const { return _showing ? _target.get() : nullptr; }
  std::string text() const;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _hide();
  void _place(Vector2 pointer);

  WeakRef<Control> _target;
  double _since = 0.0;
  bool _showing = false;
  NodeRef<PanelContainer> _panel;
  NodeRef<Label> _label;
};

}  // namespace eng
