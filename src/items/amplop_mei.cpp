#include "items/amplop_mei.hpp"

#include "core/inventory.hpp"
#include "engine/random_number_generator.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

int64_t AmplopMei::buka(std::string_view id) {
  if (!adalah(id)) return 0;
  // The envelope leaves the bag before its money enters the drawer, in one step, so no save
  // can hold both the envelope and its sum.
  if (!Inventory::remove(id, 1)) return 0;
  const Rentang r = id == KECIL ? RENTANG_KECIL : RENTANG_BESAR;
  eng::RandomNumberGenerator rng;
  rng.randomize();
  const int64_t jumlah = bulatkan_ribuan(rng.randi_range(r.min, r.maks));
  PadaroState::terima_receh(jumlah);
  DailyReport::catat_masuk("hadiah", jumlah);
  return jumlah;
}

}  // namespace padaro
