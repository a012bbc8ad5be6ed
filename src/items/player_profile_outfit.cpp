// PlayerProfile's outfits and weekly outfit schedule, kept beside the outfit table they check
// every id against: only the player's own gender's unlocked outfits are worn or scheduled.
#include "core/player_profile.hpp"
#include "items/outfit_data.hpp"

namespace padaro {

namespace {

// Accepts the null of a failed lookup, so callers can pass OutfitData::get straight in. It does
// not test whether the outfit is unlocked.
bool milik(const OutfitData::Outfit* o, PlayerProfile::Gender g) {
  return o && o->gender == OutfitData::nama_gender(g);
}

}  // namespace

std::string PlayerProfile::outfit_aktif() {
  const std::string& id = _outfit(gender);
  // A stored outfit that is locked is passed over, not erased: the default is returned and the
  // stored id counts again once unlocked.
  if (OutfitData::terbuka(id)) return id;
  return OutfitData::bawaan(gender);
}

void PlayerProfile::set_outfit(std::string_view id) {
  const OutfitData::Outfit* o = OutfitData::get(id);
  if (!o) return;
  // The slot follows the outfit's gender, not the player's, so an outfit of the other gender
  // changes what that gender wears. Being unlocked is not checked here; outfit_aktif does that on
  // reading.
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
  // A stored id that is unknown or of the wrong gender reads as a day without a plan.
  return milik(OutfitData::get(id), gender) ? id : std::string();
}

bool PlayerProfile::set_jadwal(int day, std::string_view id) {
  if (day < 0 || day >= HARI_SEMINGGU) return false;
  // An empty id skips both checks, which is how a day is cleared.
  if (!id.empty() && (!milik(OutfitData::get(id), gender) || !OutfitData::terbuka(id))) {
    return false;
  }
  _jadwal(gender)[day] = std::string(id);
  return true;
}

bool PlayerProfile::terapkan_jadwal(int day) {
  std::string id = jadwal_hari(day);
  // True means the outfit really changed. The comparison uses outfit_aktif, so a locked stored
  // outfit counts as the default being worn.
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
  // Clearing first means that malformed data leaves empty days and no remains of the previous
  // schedule.
  reset_jadwal();
  const eng::Dictionary* d = value.dictionary_ptr();
  if (!d) return;
  for (Gender g : {Gender::COWOK, Gender::CEWEK}) {
    const eng::Variant* list = d->find(OutfitData::nama_gender(g));
    const eng::Array* a = list ? list->array_ptr() : nullptr;
    if (!a) continue;
    // A shorter list leaves the remaining days empty, and entries past the week are ignored.
    for (int i = 0; i < HARI_SEMINGGU && i < static_cast<int>(a->size()); ++i) {
      const std::string* id = (*a)[i].string_ptr();
      // Locked outfits are kept on loading; terapkan_jadwal refuses them on the day itself.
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
