#include "villagers/npc_data.hpp"

#include "engine/resources.hpp"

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

const eng::Dictionary& NpcData::get_npc(std::string_view id) {
  static const eng::Dictionary kosong;
  const eng::Variant* row = DATA().find(eng::Variant(id));
  const eng::Dictionary* d = row ? row->dictionary_ptr() : nullptr;
  return d ? *d : kosong;
}

bool NpcData::cocok_nama(std::string_view nama_baris, std::string_view nama) {
  if (nama_baris.empty()) return false;
  if (nama == nama_baris) return true;
  return nama.size() > nama_baris.size() && nama.ends_with(nama_baris) &&
         nama[nama.size() - nama_baris.size() - 1] == ' ';
}

std::string NpcData::id_dari_nama(std::string_view nama) {
  for (const auto& entry : DATA()) {
    const eng::Dictionary* row = entry.second.dictionary_ptr();
    if (row && cocok_nama(row->get_string("nama"), nama)) return entry.first.as_string();
  }
  return {};
}

std::string NpcData::bustup_untuk_nama(std::string_view nama) {
  std::string id = id_dari_nama(nama);
  if (id.empty()) return {};
  std::string path = get_npc(id).get_string("bustup");
  if (path.empty() || !eng::Resources::exists(path)) return {};
  return path;
}

}  // namespace padaro
