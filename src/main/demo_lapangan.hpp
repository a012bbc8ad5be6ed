#pragma once
// The plain green field that the overlay demos (outings, help minigames, contests) open over,
// with the line at the top left where each shows what its game returned.
#include <memory>

#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/label.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

inline eng::Label* pasang_lapangan_demo(eng::Control& demo, int ukuran_teks) {
  demo.set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  auto latar = std::make_unique<eng::ColorRect>("Latar");
  latar->set_color(eng::Color(0.42f, 0.6f, 0.4f));
  latar->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  demo.add_child(std::move(latar));
  auto hasil = ShopUI::label_tetap("", ukuran_teks, ShopUI::KREM);
  hasil->set_name("Hasil");
  hasil->set_position({24, 24});
  return demo.add_child(std::move(hasil));
}

}  // namespace padaro
