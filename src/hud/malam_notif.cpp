/*
 * Builds a styled, word-wrapped label once in the constructor and afterwards only switches the
 * panel's visibility by the calendar's phase.
 */
#include "hud/malam_notif.hpp"

#include "core/game_calendar.hpp"
#include "engine/label.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

MalamNotif::MalamNotif() : eng::PanelContainer("MalamNotif") {
  set_mouse_filter(eng::MouseFilter::PASS);
  add_theme_stylebox_override(
      "panel", ShopUI::box({0.08f, 0.12f, 0.3f, 0.82f}, {0.55f, 0.75f, 1.0f, 1.0f}, 10, 2, 8));
  auto* teks = add_child(ShopUI::label(TEKS, 14, {0.92f, 0.95f, 1.0f, 1.0f}));
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({250, 0});
  teks->set_mouse_filter(eng::MouseFilter::IGNORE);
  hide();
}

void MalamNotif::_process(double /*delta*/) {
  // With no calendar yet the notice stays hidden, just as it does by day.
  const GameCalendar* cal = GameCalendar::instance.get();
  set_visible(cal != nullptr && cal->phase == Phase::MALAM);
}

}  // namespace padaro
