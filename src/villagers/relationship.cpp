/*
 * Keeps each villager's points, the day of the last chat and last gift, and the tastes the player
 * has found out. Chats and gifts each count once per calendar day and pass their points through
 * tambah(), which limits the score and reports the change to the daily report. Loading clears all
 * four maps before refilling them from the save.
 */
#include "villagers/relationship.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/daily_report.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {

namespace {

template <class Map>
eng::Dictionary angka_ke_dict(const Map& m) {
  eng::Dictionary d;
  for (const auto& [k, v] : m) d.set(k, v);
  return d;
}

template <class Map>
void dict_ke_angka(const eng::Variant& v, simpanan::Jenis jenis, std::string_view bagian, Map& out) {
  for (auto& [k, n] : simpanan::peta_angka(v, jenis, bagian)) out.emplace(k, n);
}

// Without a calendar the day is 1, so the once-a-day checks still have a day to compare.
int64_t hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 1;
}

// Compares for equality, so a stored day blocks only that same day, and a villager with no entry
// is never blocked.
template <class Map>
bool hari_ini_di(const Map& m, std::string_view npc_id) {
  auto it = m.find(npc_id);
  return it != m.end() && it->second == hari_ini();
}

}  // namespace

int Relationship::POIN_HADIAH(std::string_view selera) {
  if (selera == "suka") return POIN_HADIAH_SUKA;
  if (selera == "tidak_suka") return POIN_HADIAH_TIDAK_SUKA;
  return POIN_HADIAH_NORMAL;
}

void Relationship::reset() {
  poin.clear();
  hari_ngobrol.clear();
  hari_hadiah.clear();
  selera_terungkap.clear();
}

eng::Dictionary Relationship::to_dict() {
  eng::Dictionary terungkap;
  for (const auto& [id, selera] : selera_terungkap) terungkap.set(id, simpanan::dict_teks(selera));
  return eng::Dictionary{{"poin", angka_ke_dict(poin)},
                         {"ngobrol", angka_ke_dict(hari_ngobrol)},
                         {"hadiah", angka_ke_dict(hari_hadiah)},
                         {"terungkap", std::move(terungkap)}};
}

void Relationship::from_dict(const eng::Dictionary& d) {
  reset();
  dict_ke_angka(d.get("poin"), simpanan::Jenis::POIN, "poin warga", poin);
  // Saved points are brought back into the range tambah() keeps, 0 to POIN_MAKS.
  for (auto& [id, n] : poin) n = std::clamp<int64_t>(n, 0, POIN_MAKS);
  dict_ke_angka(d.get("ngobrol"), simpanan::Jenis::HARI, "hari ngobrol", hari_ngobrol);
  dict_ke_angka(d.get("hadiah"), simpanan::Jenis::HARI, "hari hadiah", hari_hadiah);
  if (const eng::Dictionary* t = simpanan::dict_di(d, "terungkap")) {
    size_t warga = 0;
    for (const auto& [k, v] : *t) {
      if (!k.is_string() || !v.is_dictionary()) continue;
      // Counting goes on past the limit while the extra villagers are dropped, so the report after
      // the loop can give the full number found.
      if (++warga > simpanan::SELERA_MAKS) continue;
      std::map<std::string, std::string> selera;
      for (auto& [item, rasa] : simpanan::peta_teks(v, "selera warga", simpanan::SELERA_MAKS)) {
        // Only these two tastes are stored; any other text is left out, and a villager left with
        // none gets no entry.
        if (rasa == "suka" || rasa == "tidak_suka") selera.emplace(item, rasa);
      }
      if (!selera.empty()) selera_terungkap.emplace(*k.string_ptr(), std::move(selera));
    }
    if (warga > simpanan::SELERA_MAKS) simpanan::lapor_dibuang("warga dengan selera diketahui", warga, simpanan::SELERA_MAKS);
  }
}

void Relationship::kenalan(std::string_view npc_id) {
  if (npc_id.empty()) return;
  GameFlags::set_flag("kenal_" + std::string(npc_id));
}

bool Relationship::sudah_kenal(std::string_view npc_id) {
  // Either the flag or a score above zero is enough. Without the flag the answer follows the
  // current points, so a score back at 0 reads as not known.
  return GameFlags::has("kenal_" + std::string(npc_id)) || get_poin(npc_id) > 0;
}

int64_t Relationship::get_poin(std::string_view npc_id) {
  auto it = poin.find(npc_id);
  return it == poin.end() ? 0 : it->second;
}

int Relationship::level(std::string_view npc_id) {
  // The cap is applied before narrowing to int, so a large score cannot overflow the level.
  return static_cast<int>(std::min<int64_t>(get_poin(npc_id) / POIN_PER_LEVEL, LEVEL_MAKS));
}

void Relationship::tambah(std::string_view npc_id, int64_t n) {
  if (npc_id.empty()) return;
  const int64_t lama = get_poin(npc_id);
  const int64_t baru = std::clamp<int64_t>(simpanan::tambah_jenuh(lama, n), 0, POIN_MAKS);
  poin[std::string(npc_id)] = baru;
  // Reports the change that took effect, not the one asked for: with 3 points and n = -5 the score
  // stops at 0 and -3 is reported.
  DailyReport::catat_relasi(npc_id, baru - lama);
}

bool Relationship::ngobrol(std::string_view npc_id) {
  if (npc_id.empty() || hari_ini_di(hari_ngobrol, npc_id)) return false;
  hari_ngobrol[std::string(npc_id)] = hari_ini();
  tambah(npc_id, POIN_NGOBROL);
  return true;
}

bool Relationship::sudah_dikasih_hadiah(std::string_view npc_id) { return hari_ini_di(hari_hadiah, npc_id); }

// An empty result means no gift was counted, either for lack of an id or because today's was
// already given; an accepted gift returns its taste, "normal" included.
std::string Relationship::hadiah(std::string_view npc_id, std::string_view item_id) {
  if (npc_id.empty() || sudah_dikasih_hadiah(npc_id)) return {};
  hari_hadiah[std::string(npc_id)] = hari_ini();
  std::string rasa = NpcData::selera(npc_id, item_id);
  tambah(npc_id, poin_hadiah(npc_id, rasa));
  ungkap_selera(npc_id, item_id);
  return rasa;
}

int64_t Relationship::poin_hadiah(std::string_view npc_id, std::string_view selera) {
  const eng::Variant* v = NpcData::get_npc(npc_id).find("poin_hadiah");
  const eng::Dictionary* baris = v ? v->dictionary_ptr() : nullptr;
  // Any taste other than the two named ones is treated as "normal", which is also the key looked
  // up in the row.
  const std::string rasa = selera == "suka" || selera == "tidak_suka" ? std::string(selera) : "normal";
  int64_t poin = baris ? baris->get_int(rasa, POIN_HADIAH(rasa)) : POIN_HADIAH(rasa);
  // The birthday doubles liked and normal gifts, whether the value came from the row or the
  // default: 10 becomes 20. A disliked gift keeps its plain value.
  if (rasa != "tidak_suka" && NpcData::ultah_hari_ini(npc_id)) poin *= 2;
  return poin;
}

bool Relationship::ungkap_selera(std::string_view npc_id, std::string_view item_id) {
  if (npc_id.empty()) return false;
  std::vector<std::string> items;
  if (NasiBungkus::adalah(item_id)) {
    // A rice pack reveals the taste for its fillings, not for the pack itself, so one gift can
    // reveal several items.
    items = NasiBungkus::isi(item_id);
  } else {
    items.emplace_back(item_id);
  }
  const std::vector<std::string> suka = NpcData::daftar_suka(npc_id);
  const std::vector<std::string> tidak = NpcData::daftar_tidak_suka(npc_id);
  auto ada = [](const std::vector<std::string>& daftar, const std::string& s) {
    return std::find(daftar.begin(), daftar.end(), s) != daftar.end();
  };
  std::map<std::string, std::string> baru;
  auto lama = selera_terungkap.find(npc_id);
  for (const std::string& item : items) {
    // An item on both lists counts as liked, and one on neither reveals nothing.
    const char* rasa = ada(suka, item) ? "suka" : ada(tidak, item) ? "tidak_suka" : nullptr;
    if (!rasa || (lama != selera_terungkap.end() && lama->second.contains(item))) continue;
    baru.emplace(item, rasa);
  }
  if (baru.empty()) return false;
  // Reached only with something new to add, so operator[] never leaves an empty entry behind.
  // Tastes already known were filtered out above and stay as they are.
  auto& peta = selera_terungkap[std::string(npc_id)];
  peta.insert(baru.begin(), baru.end());
  return true;
}

bool Relationship::selera_diketahui(std::string_view npc_id, std::string_view item_id) {
  auto it = selera_terungkap.find(npc_id);
  return it != selera_terungkap.end() && it->second.contains(std::string(item_id));
}

}  // namespace padaro
