/*
 * Builds the villager table once, on the first call to DATA(), and answers lookups with references
 * into it, so no row is copied.
 */
#include "data/npc_data.hpp"

namespace padaro {

const eng::Dictionary& NpcData::DATA() {
  static const eng::Dictionary data = [] {
    eng::Dictionary d;
    const std::pair<const char*, const char*> rows[] = {
        {"bu_lala", "Bu Lala"},  {"kang_cecep", "Kang Cecep"},     {"bu_yani", "Bu Yani"},
        {"pak_yanto", "Pak Yanto"}, {"jamal", "Jamal"},            {"ustad_saipul", "Ustad Saipul"},
        {"rani", "Rani"},        {"pak_damar", "Pak Damar"},       {"mei", "Mei"},
        {"tirto", "Tirto"},      {"laras", "Laras"},               {"joko", "Pak Joko"},
        {"dani", "Dani"},
    };
    for (auto [id, nama] : rows) d.set(id, eng::Dictionary{{"nama", nama}});
    return d;
  }();
  return data;
}

// An unknown id gets a static empty dictionary, so the returned reference outlives the call and
// callers have no null to handle.
const eng::Dictionary& NpcData::get_npc(std::string_view id) {
  static const eng::Dictionary kosong;
  const eng::Variant* row = DATA().find(eng::Variant(id));
  const eng::Dictionary* d = row ? row->dictionary_ptr() : nullptr;
  return d ? *d : kosong;
}

}  // namespace padaro
