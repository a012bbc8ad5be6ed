/*
 * Gates a discount on a story flag; terapkan() cuts unconditionally, so ask aktif() first.
 */
#include "shops/diskon_lala.hpp"

#include "core/game_flags.hpp"
#include "stall/bulat_uang.hpp"

namespace padaro {

bool DiskonLala::aktif() { return GameFlags::has(FLAG); }

int64_t DiskonLala::terapkan(int64_t harga) { return bulat_uang(harga * (100 - PERSEN), 100, 100); }

}  // namespace padaro
