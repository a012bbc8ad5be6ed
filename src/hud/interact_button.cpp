/*
 * Shows a touch button while the player has something to act on, and hands a press to the player.
 * The per-frame update keeps a current target, from which visibility and label follow, and the
 * press handler acts on that same target. The side of the screen is set on entering the tree and
 * again when terapkan_sisi is called.
 */
#include "hud/interact_button.hpp"

#include "dialogue/dialogue_box.hpp"
#include "engine/scene_tree.hpp"
#include "world/interactable.hpp"
#include "world/player.hpp"

namespace padaro {

InteractButton::InteractButton() : eng::Button("InteractButton") {
  set_focus_mode(eng::FocusMode::NONE);
  add_theme_font_size_override("font_size", 22);
  // Low on the screen, level with the joystick's ring.
  set_anchor(eng::Side::TOP, 1.0f);
  set_anchor(eng::Side::BOTTOM, 1.0f);
  set_offset(eng::Side::TOP, -150.0f);
  set_offset(eng::Side::BOTTOM, -90.0f);
  pressed.connect(*this, [this] {
    Player* player = _player.get();
    eng::Node2D* target = _target.get();
    if (player && target) player->interact_with(target);
  });
}

void InteractButton::_enter_tree() {
  add_to_group(KontrolSettings::GRUP);
  hide();
  terapkan_sisi();
}

// Mirrors the button: it spans 36 to 340 px from the left edge, or the same distance from the
// right. It grows inward, so a longer label does not push it off the near edge.
void InteractButton::terapkan_sisi() {
  KontrolSettings::pastikan();
  if (KontrolSettings::joystick_kanan) {
    set_anchor(eng::Side::LEFT, 0.0f);
    set_anchor(eng::Side::RIGHT, 0.0f);
    set_offset(eng::Side::LEFT, TEPI_DEKAT);
    set_offset(eng::Side::RIGHT, TEPI_JAUH);
    set_h_grow_direction(eng::GrowDirection::END);
  } else {
    set_anchor(eng::Side::LEFT, 1.0f);
    set_anchor(eng::Side::RIGHT, 1.0f);
    set_offset(eng::Side::LEFT, -TEPI_JAUH);
    set_offset(eng::Side::RIGHT, -TEPI_DEKAT);
    set_h_grow_direction(eng::GrowDirection::BEGIN);
  }
}

void InteractButton::_process(double /*delta*/) {
  if (!tree()) return;
  if (!_player) _player = dynamic_cast<Player*>(tree()->get_first_node_in_group("player"));
  Player* player = _player.get();
  if (!player) return;
  // The search walks every interactable: only every few frames while a target lasts.
  ++_frame;
  if (!_target || _frame % SELANG_CARI == 0) {
    // Without a target the search runs in each frame, so a new one shows up at once; an open
    // dialogue clears a held one within three frames.
    _target = DialogueBox::is_active() ? nullptr : player->get_interact_target();
  }
  eng::Node2D* target = _target.get();
  set_visible(target != nullptr);
  if (auto* it = dynamic_cast<Interactable*>(target)) set_text(it->get_interact_label());
}

}  // namespace padaro
