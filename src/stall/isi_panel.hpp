#pragma once
// Shared building of the stall's full-screen panels (change, QR, shift report): each open()
// throws away the earlier content and lays a fresh one over a dimmed screen, and their cards
// are panels that leave pointer input to what they hold.
#include <memory>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/panel_container.hpp"

namespace padaro {

// Replaces lama (null the first time) under panel by a new full-screen "Isi" whose first child
// dims the screen with black at alpha redup. The old content is only queued for freeing, since
// open() may run from a tap on it, and is hidden and renamed so the new one keeps the names.
eng::Control* ganti_isi_panel(eng::Control& panel, eng::Control* lama, float redup);

// ShopUI::panel that lets pointer events through to its parents (the panel behind takes them).
std::unique_ptr<eng::PanelContainer> panel_tembus(eng::Color isi, eng::Color tepi, float radius,
                                                  float tebal, float pad);

// Fades control in from transparent over seconds, drawn meanwhile as one picture painted once.
void muncul_pelan(eng::Control& control, double seconds);

}  // namespace padaro
