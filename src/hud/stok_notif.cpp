/*
 * Builds a small text panel that starts hidden and lets a countdown in _process copy the answer of
 * perlu_tampil() into its visibility.
 */
#include "hud/stok_notif.hpp"

#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "engine/label.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

StokNotif::StokNotif() : eng::PanelContainer("StokNotif") {
  set_mouse_filter(eng::MouseFilter::PASS);
  add_theme_stylebox_override(
      "panel", ShopUI::box({0.42f, 0.08f, 0.07f, 0.88f}, {1.0f, 0.68f, 0.4f, 1.0f}, 10, 2, 8));
  auto* teks = add_child(ShopUI::label(TEKS, 14, {1.0f, 0.95f, 0.9f, 1.0f}));
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({250, 0});
  teks->set_mouse_filter(eng::MouseFilter::IGNORE);
  hide();
}

bool StokNotif::perlu_tampil() {
  const bool kurang = stok_kurang != nullptr ? stok_kurang() : PadaroState::stok_kurang();
  return GameFlags::has("tutor_warung") && kurang && !GameSpeed::minigame_terbuka();
}

void StokNotif::_process(double delta) {
  _hitung_mundur -= delta;
  if (_hitung_mundur > 0.0) return;
  // Set afresh, not added to: a single frame of 2.0 s leads to one check and a full new wait, not
  // to several checks catching up.
  _hitung_mundur = JEDA_CEK;
  set_visible(perlu_tampil());
}

}  // namespace padaro
