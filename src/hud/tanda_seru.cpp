/*
 * Builds the mark, hangs it on a villager and bobs it around a resting height. The child's name is
 * the only record that a villager is marked: adding, removing and testing all look it up by NAMA.
 */
#include "hud/tanda_seru.hpp"

#include <cmath>
#include <memory>

#include "engine/platform.hpp"
#include "hud/tinggi_balon.hpp"

namespace padaro {

TandaSeru::TandaSeru() : eng::Label(NAMA) {
  set_text("!");
  set_auto_translate(false);
  set_mouse_filter(eng::MouseFilter::IGNORE);
  add_theme_font_size_override("font_size", 64);
  add_theme_color_override("font_color", {1.0f, 0.85f, 0.15f});
  add_theme_color_override("font_outline_color", {0.45f, 0.15f, 0.05f});
  add_theme_constant_override("outline_size", 12);
  set_z_index(URUTAN_GAMBAR);
}

bool TandaSeru::ada(const eng::Node* npc) { return npc && npc->find_child(NAMA) != nullptr; }

void TandaSeru::pasang(eng::Node* npc) {
  if (!npc || ada(npc)) return;
  auto tanda = std::make_unique<TandaSeru>();
  // Negative is up: a villager without a height of its own gets -(172 + 48) = -220.
  tanda->_tinggi_dasar = -(TinggiBalon::dari(npc).value_or(TINGGI_DEFAULT) + JARAK_ATAS);
  tanda->set_position({X, tanda->_tinggi_dasar});
  npc->add_child(std::move(tanda));
}

void TandaSeru::lepas(eng::Node* npc) {
  if (!npc) return;
  auto* tanda = dynamic_cast<TandaSeru*>(npc->find_child(NAMA));
  if (!tanda) return;
  // Renamed and hidden now, so that a mark put on again in this frame is a new one.
  tanda->set_name(std::string(NAMA) + "_lepas");
  tanda->hide();
  tanda->queue_free();
}

void TandaSeru::_process(double /*delta*/) {
  // The phase comes from the platform clock, not a timer per mark; one full bob takes about 2π ×
  // 260 ≈ 1634 ms.
  const double t = double(eng::Platform::ticks_msec());
  set_position({X, _tinggi_dasar + AYUN * float(std::sin(t / 260.0))});
}

}  // namespace padaro
