#pragma once
// The plain green field that the overlay demos (outings, help minigames, contests, outfits) open
// over, with the line at the top left where each shows what its game returned.
#include <functional>
#include <memory>
#include <string>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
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

// One of the wide cream buttons the shop demos list their windows with.
inline void tombol_demo(eng::VBoxContainer& daftar, eng::Control& demo, const std::string& teks,
                        std::function<void()> buka) {
  auto b = ShopUI::button(teks, ShopUI::KREM, 22, {400, 60});
  b->pressed.connect(demo, std::move(buka));
  daftar.add_child(std::move(b));
}

}  // namespace padaro
