#pragma once
// PadaroLevel2: the rules of the stall's one upgrade, the renovated stall with a drinks corner.
// It has no state of its own: the upgrade is the stall tool "stall_minuman" and three game
// flags. Once the build is finished the stall's map loads as its level-2 variant.
//
// So far this holds the states and the map redirection the map router needs, and a daily rule
// that does nothing yet; the build days, the starter pack and the map refresh come with the
// stall.
#include <string>
#include <string_view>

namespace padaro {

class PadaroLevel2 {
 public:
  PadaroLevel2() = delete;

  static constexpr const char* ALAT = "stall_minuman";
  static constexpr int HARI_BANGUN = 3;
  static constexpr const char* FLAG_BELI = "padaro_lv2_beli";
  static constexpr const char* FLAG_SELESAI = "padaro_lv2_selesai";
  static constexpr const char* FLAG_PAKET = "padaro_lv2_paket";
  static constexpr const char* MAP_PADARO = "scenes/maps/padaro";
  static constexpr const char* MAP_PADARO_LV2 = "scenes/maps/padaro_lv2";

  // The stall owns the upgrade's tool.
  static bool dibeli();
  // Bought, and the build started but not finished.
  static bool dalam_pembangunan();
  // Bought and not under construction (a tool owned without the purchase flag counts too).
  static bool aktif();
  // The level-2 map in place of the stall's map once the upgrade is active; else path.
  static std::string map_untuk(std::string_view path);
  // The daily rule (the starter pack once the build days are over); nothing until the stall's
  // build days exist.
  static void harian() {}
};

}  // namespace padaro
