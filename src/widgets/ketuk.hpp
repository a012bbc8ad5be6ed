#pragma once
// saat_diketuk: runs aksi when a card in a swiping grid is tapped. A tap is a press and a
// release of the mouse's left button or a phone's first finger less than batas pixels apart;
// anything longer was a drag of the grid. A touch made from the mouse is not heard, so one
// click counts once.
#include <functional>
#include <memory>
#include <optional>

#include "engine/control.hpp"
#include "engine/input_event.hpp"

namespace padaro {

inline void saat_diketuk(eng::Control& c, const eng::Object& pemilik, std::function<void()> aksi,
                         float batas = 14.0f) {
  auto tekan = std::make_shared<std::optional<eng::Vector2>>();
  c.gui_input.connect(pemilik, [tekan, batas, aksi = std::move(aksi)](const eng::InputEvent& e) {
    std::optional<std::pair<eng::Vector2, bool>> titik;
    if (const auto* mb = e.as<eng::MouseButtonEvent>(); mb && mb->button == eng::MouseButton::LEFT) {
      titik = {mb->position, mb->pressed};
    } else if (const auto* t = e.as<eng::TouchEvent>(); t && t->finger == 0 && !t->emulated) {
      titik = {t->position, t->pressed};
    }
    if (!titik) return;
    if (titik->second) {
      *tekan = titik->first;
    } else if (*tekan) {
      const bool ketuk = (titik->first - **tekan).length() < batas;
      tekan->reset();
      if (ketuk) aksi();
    }
  });
}

}  // namespace padaro
