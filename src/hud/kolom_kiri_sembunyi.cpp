/*
 * Compares the parent's visibility with the minigame state on one frame in three and writes it
 * only when the two differ.
 */
#include "hud/kolom_kiri_sembunyi.hpp"

#include "core/game_speed.hpp"
#include "engine/canvas_item.hpp"

namespace padaro {

void KolomKiriSembunyi::_process(double /*delta*/) {
  if (++_frame % 3 != 0) return;
  auto* kolom = dynamic_cast<eng::CanvasItem*>(parent());
  if (kolom == nullptr) return;
  const bool tampil = !GameSpeed::minigame_terbuka();
  if (kolom->is_visible() != tampil) kolom->set_visible(tampil);
}

}  // namespace padaro
