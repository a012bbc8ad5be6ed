/*
 * Loads the profile record on first use, keeps the rows whose id is in the villager table, and
 * hands out copies so that storyline changes never reach the loaded data.
 */
#include "villagers/npc_profil.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "quests/dani_polisi.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "NpcProfil";

std::optional<eng::Dictionary>& dimuat() {
  static std::optional<eng::Dictionary> data;
  return data;
}

}  // namespace

// Empties the holder, which ends the life of the dictionary DATA() returned; references to it must
// be fetched again.
void NpcProfil::muat_ulang() { dimuat().reset(); }

const eng::Dictionary& NpcProfil::DATA() {
  std::optional<eng::Dictionary>& data = dimuat();
  if (!data) data = [] {
    eng::Dictionary d;
    const std::optional<nlohmann::json> j = eng::Resources::load_json(PATH);
    // The empty result is stored like a good one, so a failed load is logged once and not retried
    // until muat_ulang().
    if (!j || !j->is_object()) {
      eng::log::error(AREA, std::string(PATH) + " is missing or not an object");
      return d;
    }
    for (const auto& [id, isi] : j->items()) {
      if (!NpcData::has(id) || !isi.is_object()) {
        eng::log::warn(AREA, std::string(PATH) + ": " + id + " is not a villager's profile");
        continue;
      }
      eng::Dictionary profil;
      // Every kept profile ends up with all the BIDANG keys: a `usia` written as the number 40 is
      // warned about and stored as empty text.
      for (const char* key : BIDANG) {
        auto it = isi.find(key);
        const bool teks = it != isi.end() && it->is_string();
        if (!teks) eng::log::warn(AREA, std::string(PATH) + ": " + id + "." + key + " is not text");
        profil.set(key, teks ? it->get<std::string>() : std::string());
      }
      d.set(id, std::move(profil));
    }
    return d;
  }();
  return *data;
}

eng::Dictionary NpcProfil::get_profil(std::string_view npc_id) {
  const eng::Variant* v = DATA().find(eng::Variant(npc_id));
  const eng::Dictionary* profil = v ? v->dictionary_ptr() : nullptr;
  if (!profil) return {};
  if (npc_id != "dani" || !DaniPolisi::aktif()) return *profil;
  // Only these two fields are replaced, in a copy; the others still come from the record.
  eng::Dictionary polisi = *profil;
  polisi.set("julukan", DaniPolisi::julukan());
  polisi.set("peran", DaniPolisi::peran());
  return polisi;
}

bool NpcProfil::ada(std::string_view npc_id) { return DATA().has(eng::Variant(npc_id)); }

}  // namespace padaro
