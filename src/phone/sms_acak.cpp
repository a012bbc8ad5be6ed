/*
 * Decides whether a villager writes to the player unprompted, and with which words. harian checks
 * the calendar, the gap since the last message and a chance, draws one pair from kandidat and has
 * pilih_teks choose an unused text, which goes to the inbox. Two saved flags carry the state from
 * day to day: the day of the last message and the keys of the texts used. The day is stored only
 * after sending, so an attempt that ends early doesn't start a new gap.
 */
#include "phone/sms_acak.hpp"

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "phone/sms_inbox.hpp"
#include "phone/sms_konten.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {
constexpr const char* FLAG_HARI = "sms_acak_hari";
constexpr const char* FLAG_DIPAKAI = "sms_acak_dipakai";
// Stands in when no day is saved: on day 3 the difference is 102, so the gap never holds back the
// first message.
constexpr int64_t BELUM_PERNAH = -99;

// The key holds the text's position, so reordering a list changes which of its texts count as
// used.
std::string kunci(const std::string& id, const std::string& tier, size_t i) {
  return eng::formatv("%s:%s:%d", id, tier, static_cast<int64_t>(i));
}
}  // namespace

std::vector<std::pair<std::string, std::string>> SmsAcak::kandidat() {
  std::vector<std::pair<std::string, std::string>> out;
  const SmsKonten::Tabel<std::string>& pola = SmsKonten::acak();
  for (const auto& baris : pola) {
    const std::string& id = baris.first;
    if (!NpcData::has(id) || !Relationship::sudah_kenal(id)) continue;
    const int64_t poin = Relationship::get_poin(id);
    auto ada = [&](const char* tier) {
      const std::vector<std::string>* d = SmsKonten::daftar(pola, id, tier);
      return d && !d->empty();
    };
    // Tiers add up rather than replace each other: a courtable villager with 40 points and all
    // three lists gives five entries, three of them romantic.
    if (poin >= POIN_BIASA && ada("biasa")) out.emplace_back(id, "biasa");
    if (poin >= POIN_DEKAT && ada("dekat")) out.emplace_back(id, "dekat");
    if (poin >= POIN_ROMANTIS && ada("romantis") && NpcData::romantis(id)) {
      for (int i = 0; i < BOBOT_ROMANTIS; ++i) out.emplace_back(id, "romantis");
    }
  }
  return out;
}

std::string SmsAcak::pilih_teks(const std::string& id, const std::string& tier) {
  const std::vector<std::string>* daftar = SmsKonten::daftar(SmsKonten::acak(), id, tier);
  if (!daftar || daftar->empty()) return {};
  // Only text keys count; anything else in a loaded flag is dropped on the next write.
  eng::Array dipakai;
  for (const eng::Variant& v : GameFlags::flags.get_array(FLAG_DIPAKAI)) {
    if (v.is_string()) dipakai.push_back(v);
  }
  std::vector<size_t> sisa;
  for (size_t i = 0; i < daftar->size(); ++i) {
    if (!dipakai.has(kunci(id, tier, i))) sisa.push_back(i);
  }
  // The list is used up, so only its own keys are dropped and other lists keep their progress.
  if (sisa.empty()) {
    eng::Array tetap;
    for (const eng::Variant& v : dipakai) {
      bool milik_daftar = false;
      for (size_t i = 0; i < daftar->size() && !milik_daftar; ++i) milik_daftar = v.as_string() == kunci(id, tier, i);
      if (!milik_daftar) tetap.push_back(v);
    }
    dipakai = std::move(tetap);
    for (size_t i = 0; i < daftar->size(); ++i) sisa.push_back(i);
  }
  const size_t pilih = sisa[static_cast<size_t>(eng::randi_range(0, static_cast<int64_t>(sisa.size()) - 1))];
  dipakai.push_back(kunci(id, tier, pilih));
  GameFlags::set_flag(FLAG_DIPAKAI, dipakai);
  return (*daftar)[pilih];
}

bool SmsAcak::harian() {
  GameCalendar* cal = GameCalendar::instance.get();
  SmsInbox* inbox = SmsInbox::instance.get();
  if (!cal || !inbox) return false;
  const int hari_ini = cal->get_total_day();
  if (hari_ini < HARI_PERTAMA) return false;
  // After a message on day 5, day 6 gives 1 and is refused; day 7 gives 2 and passes.
  if (hari_ini - simpanan::angka_di(GameFlags::flags, FLAG_HARI, simpanan::Jenis::HARI, BELUM_PERNAH) < JEDA_HARI) {
    return false;
  }
  if (eng::randf() > PELUANG) return false;
  const std::vector<std::pair<std::string, std::string>> calon = kandidat();
  if (calon.empty()) return false;
  const auto& [id, tier] = calon[static_cast<size_t>(eng::randi_range(0, static_cast<int64_t>(calon.size()) - 1))];
  const std::string teks = pilih_teks(id, tier);
  if (teks.empty()) return false;
  inbox->send(NpcData::get_npc(id).get_string("nama", id), teks, {},
              eng::Dictionary{{"npc", id}, {"tier", tier}, {"romantis", tier == "romantis"}});
  GameFlags::set_flag(FLAG_HARI, hari_ini);
  return true;
}

}  // namespace padaro
