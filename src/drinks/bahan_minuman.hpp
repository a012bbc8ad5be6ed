#pragma once
// BahanMinuman: the seven drink ingredients of the level-2 stall. Their stock lives in
// PadaroState::stok beside the dishes, in millilitres (ice in cubes). Only what loading a stall
// state needs is here so far: the ids and the conversion of stock from old saves that counted
// drink stock in glasses.
#include <array>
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

  static bool adalah(std::string_view id);
  // Old saves counted drink stock in glasses: liquids become millilitres, ice becomes cubes.
  static void migrasi_gelas_ke_ml();
};

}  // namespace padaro
