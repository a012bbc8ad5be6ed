#include "quests/daily_quest.hpp"

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"

namespace padaro {

namespace {
int hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 0;
}
}  // namespace

bool DailyQuest::bisa_ambil() { return !sudah_ambil_hari_ini() && aktif().empty(); }

bool DailyQuest::sudah_ambil_hari_ini() {
  const eng::Variant* v = GameFlags::flags.find(KUNCI_HARI);
  return v && v->is_int() && v->as_int() == hari_ini();
}

eng::Dictionary DailyQuest::aktif() {
  const eng::Variant* v = GameFlags::flags.find(KUNCI);
  return v && v->is_dictionary() ? v->as_dictionary() : eng::Dictionary{};
}

}  // namespace padaro
