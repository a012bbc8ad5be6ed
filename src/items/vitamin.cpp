/*
 * Decides whether a vitamin may be drunk and applies its effect. pakai() goes through
 * alasan_tidak_bisa(), which counts the day's doses with dipakai_hari_ini(), and only then changes
 * the bag, the flag and the calendar's actions. The count carries the day it belongs to, so a new
 * day needs no reset.
 */
#include "items/vitamin.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/variant.hpp"
#include "stall/padaro_shop.hpp"

namespace padaro {

int Vitamin::dipakai_hari_ini() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return 0;
  const eng::Variant* v = GameFlags::flags.find(KUNCI_HARI);
  const eng::Array* a = v ? v->array_ptr() : nullptr;
  // A stored [12, 2] counts as 2 on day 12 and as 0 on day 13.
  if (!a || a->size() < 2 || (*a)[0].as_int(-1) != cal->get_total_day()) return 0;
  return static_cast<int>(std::clamp<int64_t>((*a)[1].as_int(0), 0, MAKS_PER_HARI));
}

int Vitamin::sisa_hari_ini() { return std::max(MAKS_PER_HARI - dipakai_hari_ini(), 0); }

// The first test that fails gives the reason. The bag is not looked at here; pakai() does that.
std::string Vitamin::alasan_tidak_bisa() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return tr("Belum bisa dipakai sekarang.");
  if (PadaroShop::ada_jeda()) return tr("Warung masih buka. Balik ke Padaro dulu dan tutup warungnya, baru bisa minum vitamin.");
  if (sisa_hari_ini() <= 0) return trf("Hari ini sudah minum %d vitamin. Besok lagi, ya.", MAKS_PER_HARI);
  if (cal->actions_left >= GameCalendar::jatah_action()) return tr("Energi masih penuh, vitamin belum perlu diminum.");
  return {};
}

bool Vitamin::pakai() {
  if (Inventory::count(ID) <= 0 || !bisa_dipakai()) return false;
  // Not null here: bisa_dipakai() has already refused a missing calendar.
  GameCalendar* cal = GameCalendar::instance.get();
  const int sudah = dipakai_hari_ini();
  // Removal comes first, so if it fails neither the day's count nor the actions change.
  if (!Inventory::remove(ID, 1)) return false;
  GameFlags::set_flag(KUNCI_HARI, eng::Array{int64_t{cal->get_total_day()}, int64_t{sudah + 1}});
  cal->actions_left = std::min(cal->actions_left + PULIH, GameCalendar::jatah_action());
  cal->actions_changed.emit(cal->actions_left);
  return true;
}

}  // namespace padaro
