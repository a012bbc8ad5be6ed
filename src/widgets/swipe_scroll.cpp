#include "widgets/swipe_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/button.hpp"
#include "engine/deferred.hpp"
#include "engine/gui.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"

namespace padaro {

using eng::Vector2;

SwipeScroll::SwipeScroll(std::string name) : eng::ScrollContainer(std::move(name)) {
  set_drag_to_scroll(false);
  // The phone's screen and the wardrobe are light: the bar is a slate grey that reads on them
  // (and on a dark window), so a page longer than its window shows that more follows.
  add_theme_color_override("scroll_color", WARNA_BAR);
  add_theme_constant_override("scroll_width", LEBAR_BAR);
}

void SwipeScroll::_enter_tree() {
  eng::ScrollContainer::_enter_tree();
  set_process(_meluncur);
}

void SwipeScroll::_exit_tree() {
  _turun = _geser = false;
  _pulihkan_tekanan();
  _berhenti_meluncur();
  eng::ScrollContainer::_exit_tree();
}

void SwipeScroll::_input(const eng::InputEvent& event) {
  std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  if (!is_visible_in_tree()) {
    // Hidden mid-drag: the release will not be watched, so end the drag now.
    if (_turun) {
      _turun = _geser = false;
      _pulihkan_tekanan();
    }
    return;
  }
  const uint64_t now = eng::Platform::ticks_msec();
  switch (p->kind) {
    case Pointer::PRESS: {
      if (!has_point(screen_to_local(p->position)) || _tertutup(p->position)) return;
      // A press while one is still down means its release never came: start afresh.
      if (_geser) _pulihkan_tekanan();
      _turun = true;
      _geser = false;
      _jari = p->id;
      _awal = _terakhir = p->position;
      _kecepatan = {};
      _sisa = {};
      _t_terakhir = now;
      _berhenti_meluncur();
      return;  // the press goes on, so a button under the finger shows pressed
    }
    case Pointer::MOTION: {
      if (!_turun || p->id != _jari) return;
      if (!p->held) {
        // The button is up though no release reached us (it went up elsewhere).
        _turun = _geser = false;
        _pulihkan_tekanan();
        return;
      }
      const Vector2 screen_step = p->position - _terakhir;
      _terakhir = p->position;
      if (!_geser) {
        if ((p->position - _awal).length() < ambang) return;
        _geser = true;
        _batalkan_tekanan();
      }
      // Into the area's own units: undo the rotation and scale it is drawn with.
      eng::Transform2D basis = get_screen_transform();
      basis.origin = {};
      const Vector2 step = basis.affine_inverse().xform(screen_step);
      _gulir(-step);
      const float dt = std::max(float(now - _t_terakhir) / 1000.0f, 0.001f);
      _t_terakhir = now;
      _kecepatan += (-step / dt - _kecepatan) * BOBOT_SAMPEL;
      if (eng::SceneTree* t = tree()) t->set_input_as_handled();
      return;
    }
    case Pointer::RELEASE: {
      if (!_turun || p->id != _jari) return;
      _turun = false;
      if (!_geser) return;  // a plain tap: the UI handles it as usual
      _geser = false;
      if (eng::SceneTree* t = tree()) t->set_input_as_handled();
      _lepas_tangkapan();
      eng::call_deferred([this] { _pulihkan_tekanan(); }, lifetime());
      if (_kecepatan.length() > KECEPATAN_LUNCUR) {
        _meluncur = true;
        set_process(true);
      }
      return;
    }
  }
}

void SwipeScroll::_process(double delta) {
  if (!_meluncur) {
    set_process(false);
    return;
  }
  const float dt = float(delta);
  _gulir(_kecepatan * dt);
  _kecepatan *= std::exp(-redaman * dt);
  if (_kecepatan.length() < KECEPATAN_BERHENTI) _berhenti_meluncur();
}

bool SwipeScroll::_tertutup(Vector2 screen_point) const {
  eng::Gui* gui = tree() ? eng::Gui::find(tree()) : nullptr;
  if (!gui) return false;
  eng::Control* hit = gui->control_at(screen_point);
  return hit && hit != this && !is_ancestor_of(hit);
}

void SwipeScroll::_berhenti_meluncur() {
  _meluncur = false;
  set_process(false);
}

void SwipeScroll::_gulir(Vector2 amount) {
  auto axis = [](float& sisa, float by, int current, int max) {
    float total = sisa + by;
    int whole = int(std::trunc(total));
    sisa = total - float(whole);
    int target = current + whole;
    // At an end the leftover would only pile up against the wall.
    if (target <= 0 || target >= max) sisa = 0.0f;
    return target;
  };
  if (horizontal_scroll_mode() != eng::ScrollMode::DISABLED) {
    set_h_scroll(axis(_sisa.x, amount.x, get_h_scroll(), get_h_scroll_max()));
  }
  if (vertical_scroll_mode() != eng::ScrollMode::DISABLED) {
    set_v_scroll(axis(_sisa.y, amount.y, get_v_scroll(), get_v_scroll_max()));
  }
}

void SwipeScroll::_batalkan_tekanan() {
  // A held toggle draws as what the release would make it, so its look does not tell whether
  // it is held; the one under the press point is.
  eng::Gui* gui = tree() ? eng::Gui::find(tree()) : nullptr;
  eng::Control* hit = gui ? gui->control_at(_awal) : nullptr;
  for (eng::Button* b : find_descendants<eng::Button>()) {
    if (b->is_disabled()) continue;
    const bool held = b->is_toggle_mode() ? hit && (hit == b || b->is_ancestor_of(hit)) : b->is_pressed();
    if (!held) continue;
    b->set_disabled(true);
    _dibatalkan.emplace_back(b);
  }
}

void SwipeScroll::_pulihkan_tekanan() {
  for (auto& ref : _dibatalkan) {
    if (eng::Button* b = ref.get()) b->set_disabled(false);
  }
  _dibatalkan.clear();
}

void SwipeScroll::_lepas_tangkapan() {
  if (eng::SceneTree* t = tree()) {
    if (eng::Gui* gui = eng::Gui::find(t)) {
      eng::Control* focus = gui->focus_owner();
      gui->_control_leaving(this, false);
      if (focus && gui->focus_owner() != focus && is_ancestor_of(focus)) focus->grab_focus();
    }
  }
}

}  // namespace padaro
