#pragma once
// SwipeScroll: the scrolling area of every list, grid or picture larger than its window (the
// phone's apps, the wardrobe). A finger drag moves the content directly, a flick keeps it
// gliding with an exponential slow-down, and a drag that starts on a button never triggers
// that button; a short tap still presses it. The container's own drag handling is off; the
// wheel still scrolls. Callers set the scroll mode per axis and add their content.
//
// The area watches pointer events in _input, before the UI sees them, while it is visible.
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/scroll_container.hpp"

namespace eng {
class Button;
}

namespace padaro {

class SwipeScroll : public eng::ScrollContainer {
 public:
  // A glide starts above this speed and ends below the other (px/s).
  static constexpr float KECEPATAN_LUNCUR = 120.0f;
  static constexpr float KECEPATAN_BERHENTI = 15.0f;
  // Weight of the newest sample in the smoothed speed.
  static constexpr float BOBOT_SAMPEL = 0.35f;
  // The scroll bar where an axis shows one.
  static constexpr eng::Color WARNA_BAR{0.35f, 0.38f, 0.45f, 0.6f};
  static constexpr int LEBAR_BAR = 5;

  explicit SwipeScroll(std::string name = "SwipeScroll");
  SwipeScroll(const SwipeScroll&) = delete;
  SwipeScroll& operator=(const SwipeScroll&) = delete;

  bool is_dragging() const { return _geser; }
  bool is_gliding() const { return _meluncur; }
  eng::Vector2 kecepatan() const { return _kecepatan; }

  // Pointer travel (px) from the press after which the press becomes a drag.
  float ambang = 10.0f;
  // Decay rate of the glide speed (1/s).
  float redaman = 4.5f;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _input(const eng::InputEvent& event) override;
  void _process(double delta) override;

 private:
  // Scrolls by amount (own units) on the axes that scroll; the fractions are kept for later,
  // so that slow glides and small finger steps are not lost to whole-pixel offsets.
  void _gulir(eng::Vector2 amount);
  // Something drawn over the area (a card, a panel on a higher layer) takes this point.
  bool _tertutup(eng::Vector2 screen_point) const;
  void _berhenti_meluncur();
  void _batalkan_tekanan();
  void _pulihkan_tekanan();
  // Drops the pointer captures the UI took for the press, whose release we swallow.
  void _lepas_tangkapan();

  bool _turun = false;
  bool _geser = false;
  int _jari = eng::Control::Pointer::MOUSE;
  eng::Vector2 _awal;
  eng::Vector2 _terakhir;  // the last pointer position seen, screen px
  eng::Vector2 _kecepatan;
  eng::Vector2 _sisa;  // fractions of a pixel not yet scrolled
  bool _meluncur = false;
  std::vector<eng::WeakRef<eng::Button>> _dibatalkan;
  uint64_t _t_terakhir = 0;
};

}  // namespace padaro
