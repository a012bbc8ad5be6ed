#pragma once
// BahanMinuman: the seven drink ingredients of the level-2 stall. Their stock lives in
// PadaroState::stok beside the dishes, in millilitres (ice in cubes). Only what the stall state
// and the level-2 stall need is here so far: the ids with their package contents, adding stock,
// whether the drinks corner stands, and the conversion of stock from old saves that counted
// drink stock in glasses.
#include <array>
#include <cstdint>
#include <string_view>

namespace padaro {

class BahanMinuman {
 public:
  BahanMinuman() = delete;

  static constexpr std::array<std::string_view, 7> IDS = {
      "mnm_teh", "mnm_kopi", "mnm_susu", "mnm_gula", "mnm_aren", "mnm_jeruk", "mnm_es"};
  static constexpr std::string_view ES = "mnm_es";
  static constexpr int ML_PER_GELAS_LAMA = 90;
  static constexpr int KUBUS_PER_GELAS_LAMA = 4;

  static constexpr const char* ALAT = "stall_minuman";

  // The seven ids in table order.
  static const std::array<std::string_view, 7>& ids() { return IDS; }
  static bool adalah(std::string_view id);
  // What one package holds (ml, or cubes for ice); 0 for an id that is no ingredient.
  static int64_t isi(std::string_view id);
  // For an ingredient only: stock becomes max(stock + n, 0).
  static void tambah(std::string_view id, int64_t n);
  // n old glasses: 4 cubes of ice or 90 ml of a liquid each.
  static void tambah_gelas(std::string_view id, int64_t n);
  // The drinks corner stands: the level-2 stall is bought and built.
  static bool punya_stall();
  // Old saves counted drink stock in glasses: liquids become millilitres, ice becomes cubes.
  static void migrasi_gelas_ke_ml();
};

}  // namespace padaro
