/*
 * Turns one finger's touch and drags into strengths for the four move actions. _input claims a
 * finger and passes its local position to _ikuti, which moves the knob, works out the output and
 * has _pasang_aksi press or release the actions. _lepas is the way back: it forgets the finger and
 * releases all four. _process repeats the blocking test, so a held stick is let go even when no
 * input event arrives.
 */
#include "hud/touch_joystick.hpp"

#include <algorithm>
#include <cmath>

#include "dialogue/dialogue_box.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"

namespace padaro {

namespace {

// The nearest CanvasLayer ancestor decides; a node under none counts as layer 0.
int layer_of(const eng::Node* n) {
  for (const eng::Node* p = n ? n->parent() : nullptr; p; p = p->parent()) {
    if (auto* layer = dynamic_cast<const eng::CanvasLayer*>(p)) return layer->layer();
  }
  return 0;
}

// Depth-first search that skips the whole branch of a hidden node. di_atas is passed by value, so
// a layer sets it for its own subtree only: a nested layer at or below hud_layer turns it off
// again for what it holds.
bool cari_penutup(const eng::Node& n, int hud_layer, bool di_atas, eng::Vector2 point) {
  if (auto* layer = dynamic_cast<const eng::CanvasLayer*>(&n)) {
    if (!layer->is_visible()) return false;
    di_atas = layer->layer() > hud_layer;
  } else if (auto* c = dynamic_cast<const eng::Control*>(&n)) {
    if (!c->is_visible()) return false;
    if (di_atas && c->mouse_filter() == eng::MouseFilter::STOP && c->get_screen_rect().has_point(point)) {
      return true;
    }
  } else if (auto* item = dynamic_cast<const eng::CanvasItem*>(&n)) {
    if (!item->is_visible()) return false;
  }
  // Reached also by a control that misses the point or lets input through, since a child of it may
  // still cover the point.
  for (const auto& child : n.children()) {
    if (cari_penutup(*child, hud_layer, di_atas, point)) return true;
  }
  return false;
}

}  // namespace

TouchJoystick::TouchJoystick() : eng::Control("TouchJoystick") {
  // Steered by _input; the interface's own routing must not stop at it.
  set_mouse_filter(eng::MouseFilter::IGNORE);
  set_pointer_input(eng::PointerInput::TOUCH);
  set_anchor(eng::Side::TOP, 0.45f);
  set_anchor(eng::Side::BOTTOM, 1.0f);
  resized.connect(*this, [this] { _hitung_istirahat(); });
}

float TouchJoystick::effective_radius() const {
  return radius * static_cast<float>(KontrolSettings::joystick_ukuran);
}

void TouchJoystick::_enter_tree() {
  add_to_group(KontrolSettings::GRUP);
  terapkan_sisi();
}

void TouchJoystick::terapkan_sisi() {
  KontrolSettings::pastikan();
  // Let go before the anchors move, as the held base belongs to the old area. With _finger back at
  // -1, the _hitung_istirahat() call below also moves base and knob.
  if (_finger >= 0) _lepas();
  const bool kanan = KontrolSettings::joystick_kanan;
  set_anchor(eng::Side::LEFT, kanan ? 0.55f : 0.0f);
  set_anchor(eng::Side::RIGHT, kanan ? 1.0f : 0.45f);
  set_offset(eng::Side::LEFT, 0.0f);
  set_offset(eng::Side::RIGHT, 0.0f);
  _hitung_istirahat();
}

void TouchJoystick::_hitung_istirahat() {
  const float r = effective_radius();
  const eng::Vector2 s = size();
  // With an effective radius of 110 and a height of 600, y is 600 - 110 - 70 = 420.
  const float y = s.y - r - JARAK_TEPI;
  _rest = KontrolSettings::joystick_kanan ? eng::Vector2{s.x - r - JARAK_TEPI, y}
                                          : eng::Vector2{r + JARAK_TEPI, y};
  // A held stick keeps its base, so a resize does not shift it under the finger; _lepas() takes it
  // to the new rest later.
  if (_finger < 0) {
    _base = _rest;
    _knob = _rest;
  }
}

// A full-screen scene hides the HUD: touches then belong to the scene in front, not to a
// joystick nobody can see.
bool TouchJoystick::_hud_tersembunyi() const {
  // Starts at the parent because the stick's own visibility only mirrors _terblokir(). The first
  // CanvasLayer met ends the walk with its own answer.
  for (const eng::Node* n = parent(); n; n = n->parent()) {
    if (auto* item = dynamic_cast<const eng::CanvasItem*>(n)) {
      if (!item->is_visible()) return true;
    } else if (auto* layer = dynamic_cast<const eng::CanvasLayer*>(n)) {
      return !layer->is_visible();
    }
  }
  return false;
}

bool TouchJoystick::_terblokir() const { return sembunyi || DialogueBox::is_active(); }

bool TouchJoystick::tertutup_panel(eng::Vector2 screen_point) const {
  if (!tree() || !tree()->root()) return false;
  return cari_penutup(*tree()->root(), layer_of(this), false, screen_point);
}

void TouchJoystick::_process(double /*delta*/) {
  const bool blok = _terblokir();
  if ((blok || _hud_tersembunyi()) && _finger >= 0) _lepas();
  set_visible(!blok);
}

void TouchJoystick::_input(const eng::InputEvent& event) {
  if (_terblokir() || _hud_tersembunyi()) {
    if (_finger >= 0) _lepas();
    return;
  }
  const eng::Vector2 origin = get_screen_rect().position;
  if (const auto* t = event.as<eng::TouchEvent>()) {
    if (t->emulated) return;
    if (t->pressed) {
      if (_finger >= 0 || !get_screen_rect().has_point(t->position) || tertutup_panel(t->position)) return;
      _finger = t->finger;
      // Any point of the control can start a hold, not just the ring. When floating, the base
      // jumps to the finger, so the first offset is zero and nothing is pressed until a drag.
      if (floating) _base = t->position - origin;
      _ikuti(t->position - origin);
      if (tree()) tree()->set_input_as_handled();
    } else if (t->finger == _finger) {
      _lepas();
      if (tree()) tree()->set_input_as_handled();
    }
  } else if (const auto* d = event.as<eng::DragEvent>()) {
    if (d->emulated || d->finger != _finger || _finger < 0) return;
    _ikuti(d->position - origin);
    if (tree()) tree()->set_input_as_handled();
  }
}

void TouchJoystick::_ikuti(eng::Vector2 local) {
  const float r = effective_radius();
  eng::Vector2 offset = local - _base;
  const float len = offset.length();
  // Keeps the knob within the ring. With r = 110, a drag of 220 to the right is cut to 110,
  // strength 1; 55 gives 0.5; 11 gives 0.1, under the 0.15 dead zone, so the knob moves but the
  // output stays zero.
  if (len > r && len > 0.0f) offset = offset * (r / len);
  _knob = _base + offset;
  const eng::Vector2 v = r > 0.0f ? offset / r : eng::Vector2{};
  // Not rescaled past the dead zone: the first strength is the dead zone itself.
  _output = v.length() < deadzone ? eng::Vector2{} : v;
  _pasang_aksi();
  queue_redraw();
}

void TouchJoystick::_lepas() {
  _finger = -1;
  _base = _rest;
  _knob = _rest;
  _output = {};
  _pasang_aksi();
  queue_redraw();
}

// At most one action per axis has a positive strength and the rest are released on the same call,
// so a swing from right to left cannot leave move_right pressed. An output of (0.6, -0.8) presses
// move_right at 0.6 and move_up at 0.8.
void TouchJoystick::_pasang_aksi() {
  const struct {
    const char* aksi;
    float kuat;
  } daftar[] = {
      {"move_right", std::max(_output.x, 0.0f)},
      {"move_left", std::max(-_output.x, 0.0f)},
      {"move_down", std::max(_output.y, 0.0f)},
      {"move_up", std::max(-_output.y, 0.0f)},
  };
  for (const auto& a : daftar) {
    if (a.kuat > 0.0f) {
      eng::Input::action_press(a.aksi, a.kuat);
    } else {
      eng::Input::action_release(a.aksi);
    }
  }
}

void TouchJoystick::_draw(eng::Canvas& canvas) {
  const bool held = _finger >= 0;
  const float r = effective_radius();
  canvas.draw_circle(_base, r, {0.0f, 0.0f, 0.0f, held ? 0.22f : 0.14f});
  canvas.draw_arc(_base, r, 0.0f, 6.2831853f, 64, {1.0f, 1.0f, 1.0f, held ? 0.45f : 0.25f}, 3.0f, true);
  canvas.draw_circle(_knob, knob_radius * static_cast<float>(KontrolSettings::joystick_ukuran),
                     {1.0f, 1.0f, 1.0f, held ? 0.55f : 0.3f});
}

}  // namespace padaro
