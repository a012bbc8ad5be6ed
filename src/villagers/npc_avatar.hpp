#pragma once
// NpcAvatar: the round portrait badge of a speaker or villager, by name: the head cropped from
// the villager's portrait at this moment (uniform, police), or the name's initials on a colour
// of the palette. Used by the phone, the day's report, the calendar, the village map and the
// event games; each call builds a new badge that the caller places and owns.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/color.hpp"
#include "engine/rect2.hpp"

namespace eng {
class Canvas;
}

namespace padaro {

class LencanaBulat;

class NpcAvatar {
 public:
  NpcAvatar() = delete;

  static constexpr std::array<const char*, 8> WARNA = {"#f2b8a2", "#a8d5ba", "#9ec5e8", "#f6d58e",
                                                       "#c9b6e4", "#f4a6c0", "#8fd3d0", "#e3b88f"};
  static constexpr eng::Color ABU_KOSONG{0.75f, 0.75f, 0.78f, 1.0f};
  static constexpr eng::Color TEKS_INISIAL{0.2f, 0.2f, 0.25f, 1.0f};
  static constexpr int UKURAN_HURUF_MIN = 12;

  // A villager's colour goes by table position; any other name by its stable hash.
  static eng::Color warna(std::string_view nama);
  // Empty: the grey badge with a white "?", whoever it is. A negative radius rounds fully.
  static std::unique_ptr<LencanaBulat> buat(std::string_view nama, int ukuran = 40, bool kosong = false,
                                            int radius = -1);
  // The same badge painted straight onto a canvas (for pictures painted once); the portrait
  // shows only where there is a screen to load it for, the initials otherwise.
  static void lukis(eng::Canvas& c, std::string_view nama, const eng::Rect2& r, bool kosong = false);
  // The first character of each word, at most two ("Ustad Saipul" is "US").
  static std::string inisial(std::string_view nama);
};

}  // namespace padaro
