#include "core/player_profile.hpp"

#include "villagers/npc_data.hpp"
#include "items/outfit_data.hpp"
#include "engine/translation_server.hpp"
#include "engine/utf8_text.hpp"
#include "quests/dani_polisi.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {

// Blanks and control characters: neither belongs inside a name shown in dialogue.
bool pemisah(unsigned char c) { return c <= 0x20 || c == 0x7f; }

bool milik(const OutfitData::Outfit* o, PlayerProfile::Gender g) {
  return o && o->gender == OutfitData::nama_gender(g);
}

}  // namespace

void PlayerProfile::reset() {
  gender = Gender::CEWEK;
  panggilan_kustom.clear();
  reset_outfit();
}

std::string PlayerProfile::sebutan_umum() {
  return eng::TranslationServer::tr(gender == Gender::COWOK ? "Mas" : "Mbak");
}

std::string PlayerProfile::panggilan_untuk(std::string_view npc_id) {
  if (!npc_id.empty() && !panggilan_kustom.empty() && NpcData::has(npc_id) &&
      Relationship::sudah_kenal(npc_id)) {
    return panggilan_kustom;
  }
  return sebutan_umum();
}

std::string PlayerProfile::format(std::string_view teks, std::string_view npc_id) {
  constexpr std::string_view TANDA = "{panggilan}";
  std::string out;
  size_t pos = 0;
  if (teks.find(TANDA) != std::string_view::npos) {
    const std::string nama = panggilan_untuk(npc_id);
    // One pass: a name that itself reads "{panggilan}" is not expanded again.
    for (size_t hit; (hit = teks.find(TANDA, pos)) != std::string_view::npos;
         pos = hit + TANDA.size()) {
      out.append(teks.substr(pos, hit - pos));
      out.append(nama);
    }
  }
  out.append(teks.substr(pos));
  return DaniPolisi::ubah(out);
}

std::string PlayerProfile::rapikan_nama(std::string_view raw, size_t maks) {
  std::string gabung;
  size_t i = 0;
  while (i < raw.size()) {
    while (i < raw.size() && pemisah(static_cast<unsigned char>(raw[i]))) ++i;
    size_t mulai = i;
    while (i < raw.size() && !pemisah(static_cast<unsigned char>(raw[i]))) ++i;
    if (i == mulai) break;
    if (!gabung.empty()) gabung.push_back(' ');
    gabung.append(raw.substr(mulai, i - mulai));
  }
  std::string nama = eng::utf8_truncate(gabung, maks);
  // The cut may land just after a space.
  while (!nama.empty() && nama.back() == ' ') nama.pop_back();
  return nama;
}

std::string PlayerProfile::outfit_aktif() {
  const std::string& id = _outfit(gender);
  if (OutfitData::terbuka(id)) return id;
  return OutfitData::bawaan(gender);
}

void PlayerProfile::set_outfit(std::string_view id) {
  const OutfitData::Outfit* o = OutfitData::get(id);
  if (!o) return;
  _outfit(o->gender == "cowok" ? Gender::COWOK : Gender::CEWEK) = std::string(id);
}

void PlayerProfile::reset_outfit() {
  outfit_cowok = OutfitData::bawaan(Gender::COWOK);
  outfit_cewek = OutfitData::bawaan(Gender::CEWEK);
  reset_jadwal();
}

const PlayerProfile::Jadwal& PlayerProfile::jadwal() { return _jadwal(gender); }

std::string PlayerProfile::jadwal_hari(int day) {
  if (day < 0 || day >= HARI_SEMINGGU) return {};
  const std::string& id = _jadwal(gender)[day];
  return milik(OutfitData::get(id), gender) ? id : std::string();
}

bool PlayerProfile::set_jadwal(int day, std::string_view id) {
  if (day < 0 || day >= HARI_SEMINGGU) return false;
  if (!id.empty() && (!milik(OutfitData::get(id), gender) || !OutfitData::terbuka(id))) {
    return false;
  }
  _jadwal(gender)[day] = std::string(id);
  return true;
}

bool PlayerProfile::terapkan_jadwal(int day) {
  std::string id = jadwal_hari(day);
  if (id.empty() || !OutfitData::terbuka(id) || id == outfit_aktif()) return false;
  set_outfit(id);
  return true;
}

void PlayerProfile::reset_jadwal() {
  jadwal_cowok.fill({});
  jadwal_cewek.fill({});
}

eng::Dictionary PlayerProfile::jadwal_ke_dict() {
  auto daftar = [](const Jadwal& j) {
    eng::Array a;
    for (const std::string& id : j) a.push_back(id);
    return a;
  };
  return eng::Dictionary{{"cowok", daftar(jadwal_cowok)}, {"cewek", daftar(jadwal_cewek)}};
}

void PlayerProfile::jadwal_dari_dict(const eng::Variant& value) {
  reset_jadwal();
  const eng::Dictionary* d = value.dictionary_ptr();
  if (!d) return;
  for (Gender g : {Gender::COWOK, Gender::CEWEK}) {
    const eng::Variant* list = d->find(OutfitData::nama_gender(g));
    const eng::Array* a = list ? list->array_ptr() : nullptr;
    if (!a) continue;
    for (int i = 0; i < HARI_SEMINGGU && i < static_cast<int>(a->size()); ++i) {
      const std::string* id = (*a)[i].string_ptr();
      if (id && milik(OutfitData::get(*id), g)) _jadwal(g)[i] = *id;
    }
  }
}

std::string PlayerProfile::outfit_tersimpan(const eng::Variant& v, Gender g) {
  const std::string* id = v.string_ptr();
  if (id && milik(OutfitData::get(*id), g)) return *id;
  return OutfitData::bawaan(g);
}

}  // namespace padaro
