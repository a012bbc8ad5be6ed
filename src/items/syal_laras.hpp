#pragma once
// SyalLaras: the scarf Laras knits for the player; carried in the bag it makes the rhinoceros
// beetle likelier while netting insects (SeranggaDB::bobot_dengan_syal).
#include <string_view>

#include "core/inventory.hpp"

namespace padaro {

class SyalLaras {
 public:
  SyalLaras() = delete;

  static constexpr std::string_view ID = "syal_laras";
  static constexpr std::string_view ID_BADAK = "serangga_kumbang_badak";
  static constexpr double BONUS_BADAK = 0.05;
  static constexpr const char* NAMA = "Syal Rajutan Laras";
  static constexpr const char* DESKRIPSI =
      "Syal hijau tua yang dirajut sendiri oleh Laras dengan sabar. Hangat, sedikit kepanjangan, dan "
      "penuh perhatian. Selama dibawa di tas, peluang bertemu Kumbang Badak saat menangkap serangga naik 5%.";

  static bool adalah(std::string_view id) { return id == ID; }
  // The scarf works while it is in the bag.
  static bool aktif() { return Inventory::count(ID) > 0; }
};

}  // namespace padaro
