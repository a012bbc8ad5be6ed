/*
 * Serves randomly picked customer lines from a JSON record that is read on first use and then
 * cached. Price lines go through pilih, which may take a villager's own list and otherwise uses
 * the general one. Teasing lines are looked up by villager and kind, and aktif decides separately
 * whether a villager teases. lupakan empties the cache, so the next request reads the file again.
 */
#include "stall/reaksi.hpp"

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {

using Daftar = std::vector<std::string>;

struct Rekaman {
  Daftar batal_umum, mahal_umum;
  std::map<std::string, std::pair<Daftar, Daftar>, std::less<>> khas;
  std::map<std::string, std::map<std::string, Daftar, std::less<>>, std::less<>> goda;
};

// Anything but an array gives an empty list, and entries that are not text or are empty are
// dropped.
Daftar baca_daftar(const nlohmann::json& j) {
  Daftar out;
  if (!j.is_array()) return out;
  for (const auto& b : j) {
    if (b.is_string() && !b.get_ref<const std::string&>().empty()) out.push_back(b.get<std::string>());
  }
  return out;
}

std::optional<Rekaman>& simpanan() {
  static std::optional<Rekaman> r;
  return r;
}

const Rekaman& rekaman() {
  std::optional<Rekaman>& r = simpanan();
  if (r) return *r;
  // The cache is filled before loading, so a failed read is remembered too: the warning comes once
  // and the fallbacks below serve until lupakan.
  r.emplace();
  auto j = eng::Resources::load_json(ReaksiHarga::PATH);
  if (!j || !j->is_object()) {
    eng::log::warn("reaksi", std::string(ReaksiHarga::PATH) + " is missing or not a record");
  } else {
    r->batal_umum = baca_daftar(j->value("batal_umum", nlohmann::json()));
    r->mahal_umum = baca_daftar(j->value("mahal_umum", nlohmann::json()));
    if (auto k = j->find("khas"); k != j->end() && k->is_object()) {
      for (const auto& [id, v] : k->items()) {
        if (v.is_object()) r->khas[id] = {baca_daftar(v.value("batal", nlohmann::json())), baca_daftar(v.value("mahal", nlohmann::json()))};
      }
    }
    if (auto g = j->find("goda"); g != j->end() && g->is_object()) {
      for (const auto& [id, v] : g->items()) {
        if (!v.is_object()) continue;
        for (const auto& [jenis, l] : v.items()) r->goda[id][jenis] = baca_daftar(l);
      }
    }
  }
  // These fallbacks keep both general lists non-empty, which the modulo in ambil depends on.
  if (r->batal_umum.empty()) r->batal_umum = {"Waduh, %s? Mahal banget, gak jadi deh."};
  if (r->mahal_umum.empty()) r->mahal_umum = {"Enak sih%s, tapi harganya mahal."};
  return *r;
}

// d must not be empty. The reference points into the cached record, so callers copy the text
// before the cache can be reset.
const std::string& ambil(const Daftar& d, eng::RandomNumberGenerator& rng) {
  return d[rng.randi() % d.size()];
}

std::string pilih(std::string_view npc_id, bool batal, eng::RandomNumberGenerator& rng) {
  const Rekaman& r = rekaman();
  if (auto it = r.khas.find(npc_id); it != r.khas.end()) {
    const Daftar& own = batal ? it->second.first : it->second.second;
    // The chance is drawn before the list is checked, so a villager with an entry uses up one draw
    // even when its own list is empty.
    if (rng.randf() < ReaksiHarga::PELUANG_KHAS && !own.empty()) return ambil(own, rng);
  }
  return ambil(batal ? r.batal_umum : r.mahal_umum, rng);
}

}  // namespace

std::string ReaksiHarga::batal(std::string_view npc_id, eng::RandomNumberGenerator& rng) { return pilih(npc_id, true, rng); }
std::string ReaksiHarga::mahal(std::string_view npc_id, eng::RandomNumberGenerator& rng) { return pilih(npc_id, false, rng); }
void ReaksiHarga::lupakan() { simpanan().reset(); }

bool ReaksiGoda::aktif(std::string_view npc_id) {
  if (npc_id.empty()) return false;
  const Rekaman& r = rekaman();
  // This asks only for an entry, not for lines of each kind, so baris can still return "" for a
  // villager who teases.
  if (!r.goda.contains(npc_id)) return false;
  return NpcData::romantis(npc_id) && Relationship::get_poin(npc_id) >= POIN_GODA;
}

std::string ReaksiGoda::baris(std::string_view npc_id, std::string_view jenis, eng::RandomNumberGenerator& rng) {
  const Rekaman& r = rekaman();
  auto it = r.goda.find(npc_id);
  if (it == r.goda.end()) return {};
  auto k = it->second.find(jenis);
  if (k == it->second.end() || k->second.empty()) return {};
  return ambil(k->second, rng);
}

}  // namespace padaro
