#pragma once
// TouchJoystick: a floating thumb stick near the lower outer corner of its side of the screen.
// It takes real touches before the rest of the interface (the mouse and touches made from it
// are left alone, so a click never walks the player) and presses the four move actions with
// the stick's strength. Only one finger steers; other fingers reach other controls.
#include "engine/control.hpp"
#include "engine/vector2.hpp"
#include "settings/kontrol_settings.hpp"

namespace padaro {

class TouchJoystick : public eng::Control, public KontrolSisi {
 public:
  static constexpr float JARAK_TEPI = 70.0f;  // from the ring's edge to the outer and bottom edges

  TouchJoystick();

  bool floating = true;
  float radius = 110.0f;
  float knob_radius = 48.0f;
  float deadzone = 0.15f;
  // Hides the joystick and drops every touch (the village-event contests set it).
  static inline bool sembunyi = false;

  eng::Vector2 output() const { return _output; }
  bool is_held() const { return _finger >= 0; }
  eng::Vector2 base() const { return _base; }
  eng::Vector2 knob() const { return _knob; }
  eng::Vector2 resting_base() const { return _rest; }
  float effective_radius() const;

  void terapkan_sisi() override;

  // A touch at a screen point lies under a visible, input-stopping control on an overlay layer
  // above this one's.
  bool tertutup_panel(eng::Vector2 screen_point) const;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  bool _terblokir() const;
  bool _hud_tersembunyi() const;
  void _hitung_istirahat();
  void _ikuti(eng::Vector2 local);
  void _lepas();
  void _pasang_aksi();

  int _finger = -1;
  eng::Vector2 _rest;
  eng::Vector2 _base;
  eng::Vector2 _knob;
  eng::Vector2 _output;
};

}  // namespace padaro
