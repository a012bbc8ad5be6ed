#include "quests/daily_quest.hpp"

#include <algorithm>

#include "activities/fish_db.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "stall/nasi_bungkus.hpp"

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

bool DailyQuest::untuk(std::string_view npc_id) {
  const eng::Dictionary q = aktif();
  return !q.empty() && !npc_id.empty() && q.get_string("npc") == npc_id;
}

bool DailyQuest::punya_barang() {
  const eng::Dictionary q = aktif();
  if (q.empty() || q.get_string("tipe") == "bantu") return false;
  const std::string item = q.get_string("item");
  return !item.empty() && Inventory::count(item) >= std::max<int64_t>(1, q.get_int("jumlah", 1));
}

std::string DailyQuest::nama_barang(std::string_view item_id) {
  if (NasiBungkus::adalah(item_id)) return "Nasi Bungkus";
  return FishDB::nama_barang(item_id);
}

}  // namespace padaro
