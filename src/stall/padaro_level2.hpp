#pragma once
// PadaroLevel2: the rules of the stall's one upgrade, the renovated stall with a drinks corner.
// It has no state of its own: the upgrade is the stall tool "stall_minuman" and three game
// flags. Bought on day d, a builder works on days d to d + 2; from day d + 3 the grocer sends a
// starter pack of drink ingredients once; a cutscene then marks the build finished, and from
// then on the stall's map loads as its level-2 variant.
#include <cstdint>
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
  // Under construction with a build day left: the builder stands at the stall.
  static bool joko_bekerja();
  // The purchase day + 3 (0 when not bought), and the days from today to it (never below 0).
  static int64_t hari_selesai();
  static int64_t sisa_hari();

  // Starts the build once the upgrade is paid for: the tool, the purchase flag with today's
  // day, the finishing and pack flags cleared, and the builders' message.
  static void mulai_pembangunan();
  // The daily rule: once the build days are over, the starter pack (at most once). Run at the
  // game scene's start and at every day change, so it guards itself with a flag.
  static void harian();
  // Bu Lala's starter pack: one package of every drink ingredient, and her message; once.
  static void kirim_paket_lala();
  // The level-2 map in place of the stall's map once the upgrade is active; else path.
  static std::string map_untuk(std::string_view path);
  // Reloads the stall's map (either variant) under the player, so that the variant matching
  // the state shows, and stands the player at the nearest walkable point to where they stood.
  // Nothing off the stall's map or without a router.
  static void segarkan_map();
  // "Sudah jadi", "Sedang dibangun · sisa %d hari", "Hampir selesai" or "Belum dibeli".
  static std::string teks_status();

 private:
  static int64_t _hari_ini();
};

}  // namespace padaro
