#pragma once
// The code drawings of ItemIcon, one per kind of item, each centred in the rectangle it is
// given and laid out in units of its size. Internal to the icon and its demo.
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/rect2.hpp"

namespace padaro {

struct FishItem;

namespace ikon {

// Whether an id has one of the fixed drawings (furniture, tools, keepsakes, oil, gas, vitamin).
bool ada_gambar_tetap(std::string_view id);
void sepatu(eng::Canvas& c, const eng::Rect2& r, const FishItem& f);

// The QRIS sticker's 7 × 7 block pattern: cell (i, j), column i and row j from the top left.
bool qris_isi(int i, int j);

// A gift's drawing by id in its two colours; an id without a drawing of its own is the
// wrapped box.
void hadiah(eng::Canvas& c, const eng::Rect2& r, std::string_view id, eng::Color a, eng::Color b);

}  // namespace ikon
}  // namespace padaro
