/*
 * Sends romantic chats from courtable villagers the player has met, on one or two seeded days a
 * week. harian works out the week, asks hari_kirim for each villager's days and lets kirim pass
 * the text from pesan_berikut to the inbox. Days and message order are recomputed from seeds,
 * while the progress through a list and the last day handled are kept in GameFlags.
 */
#include "phone/sms_romantis.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "core/baca_simpanan.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "engine/text_format.hpp"
#include "phone/sms_inbox.hpp"
#include "phone/sms_konten.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

namespace {
// The same text gives the same draws, so changing a seed text or the order of the draws moves the
// days and orders of running games.
eng::RandomNumberGenerator acak_untuk(const std::string& teks) {
  eng::RandomNumberGenerator rng;
  rng.seed(eng::stable_hash(teks));
  return rng;
}
}  // namespace

const char* SmsRomantis::tingkat(int64_t poin) {
  // Tested from the highest down; a score exactly on a threshold belongs to the upper tier.
  if (poin >= POIN_BALAS) return "tinggi";
  if (poin >= POIN_SEDANG) return "sedang";
  return "rendah";
}

bool SmsRomantis::punya_data(std::string_view id) { return SmsKonten::punya(SmsKonten::romantis(), id); }

std::vector<std::string> SmsRomantis::penerima() {
  std::vector<std::string> out;
  for (const char* id : NpcData::URUTAN) {
    if (NpcData::romantis(id) && Relationship::sudah_kenal(id)) out.emplace_back(id);
  }
  return out;
}

std::vector<int> SmsRomantis::hari_kirim(std::string_view id, int minggu) {
  eng::RandomNumberGenerator rng = acak_untuk(eng::formatv("sms_romantis|%s|%d", std::string(id), minggu));
  const int jumlah = 1 + static_cast<int>(rng.randi() % 2);
  const int pertama = static_cast<int>(rng.randi() % 7);
  // minggu counts from 0 and days from 1: week 1 with offset 2 gives 7 + 2 + 1, day 10.
  std::vector<int> out{minggu * 7 + pertama + 1};
  if (jumlah == 2) {
    std::vector<int> calon;
    for (int o = 0; o < 7; ++o) {
      // A first offset of 3 leaves 0 and 6, so the second day can come before the first and the
      // result is not always ascending.
      if (std::abs(o - pertama) >= 3) calon.push_back(o);
    }
    // Every first offset leaves a candidate three days away within the week.
    out.push_back(minggu * 7 + calon[rng.randi() % calon.size()] + 1);
  }
  return out;
}

std::vector<size_t> SmsRomantis::urutan(std::string_view kunci, size_t ukuran) {
  static std::map<std::string, std::vector<size_t>, std::less<>> cache;
  auto it = cache.find(kunci);
  // A list whose length has changed since it was cached gets a new order, as old indices could
  // point past its end.
  if (it != cache.end() && it->second.size() == ukuran) return it->second;
  eng::RandomNumberGenerator rng = acak_untuk("sms_urut|" + std::string(kunci));
  std::vector<size_t> o(ukuran);
  for (size_t i = 0; i < ukuran; ++i) o[i] = i;
  // Fisher-Yates from the back: size 4 swaps at 3, 2 and 1. Sizes 0 and 1 fail the test at once,
  // so the body never runs.
  for (size_t i = ukuran; i-- > 1;) std::swap(o[i], o[rng.randi() % (i + 1)]);
  cache.insert_or_assign(std::string(kunci), o);
  return o;
}

std::string SmsRomantis::pesan_berikut(std::string_view id) {
  const char* tier = tingkat(Relationship::get_poin(id));
  const std::vector<std::string>* daftar = SmsKonten::daftar(SmsKonten::romantis(), id, tier);
  if (!daftar || daftar->empty()) return {};
  const std::string flag = eng::formatv("sms_chat_n_%s_%s", std::string(id), tier);
  const int64_t n = simpanan::angka_di(GameFlags::flags, flag, simpanan::Jenis::JUMLAH);
  GameFlags::set_flag(flag, n + 1);
  const std::vector<size_t> o = urutan(std::string(id) + "|" + tier, daftar->size());
  // Goes through the whole order before repeating it: with 5 messages, n = 7 picks o[2]. Each
  // villager and tier has its own count, so a change of tier does not disturb the other's place.
  return (*daftar)[o[static_cast<size_t>(n % static_cast<int64_t>(o.size()))]];
}

void SmsRomantis::kirim(std::string_view id) {
  SmsInbox* inbox = SmsInbox::instance.get();
  // Checked before pesan_berikut, which advances the count, so no text is used up when it cannot
  // be delivered.
  if (!inbox || !punya_data(id)) return;
  const std::string teks = pesan_berikut(id);
  if (teks.empty()) return;
  const std::string nama = NpcData::get_npc(id).get_string("nama", id);
  // These keys let SmsBalas offer romantic replies and find the villager without going through the
  // name.
  inbox->send(nama, teks, {}, eng::Dictionary{{"romantis", true}, {"npc", std::string(id)}});
}

void SmsRomantis::harian(int hari_ini) {
  if (!SmsInbox::instance) return;
  // Days 1 to 7 are week 0, and day 8 starts week 1.
  const int minggu = (hari_ini - 1) / 7;
  for (const std::string& id : penerima()) {
    const std::vector<int> hari = hari_kirim(id, minggu);
    if (std::find(hari.begin(), hari.end(), hari_ini) == hari.end()) continue;
    const std::string flag = "sms_chat_hari_" + id;
    if (simpanan::angka_di(GameFlags::flags, flag, simpanan::Jenis::HARI, -1) == hari_ini) continue;
    // Set before sending, so a second check on the same day skips this villager even if no text
    // was found.
    GameFlags::set_flag(flag, hari_ini);
    kirim(id);
  }
}

}  // namespace padaro
