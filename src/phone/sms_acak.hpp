#pragma once
// SmsAcak: now and then a villager the player knows texts unprompted: small talk first, warmer
// notes as the relationship grows, and, from Rani and Dani when courtable, affectionate ones.
// At most one a day, two days apart at least, each list sent through without repeats. The
// texts are `POLA` in assets/sms/acak.json; the progress lives in two saved flags.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace padaro {

class SmsAcak {
 public:
  SmsAcak() = delete;

  static constexpr int POIN_BIASA = 10;
  static constexpr int POIN_DEKAT = 25;
  static constexpr int POIN_ROMANTIS = 40;
  static constexpr double PELUANG = 0.1;
  static constexpr int JEDA_HARI = 2;
  static constexpr int HARI_PERTAMA = 3;
  // A romantic tier counts three times in the draw.
  static constexpr int BOBOT_ROMANTIS = 3;

  // The day's chance of one chatter message; whether one was sent.
  static bool harian();
  // (villager, tier) entries the draw picks from, in table order.
  static std::vector<std::pair<std::string, std::string>> kandidat();
  // The next text of that list, never one already sent in this pass; marks it sent.
  static std::string pilih_teks(const std::string& id, const std::string& tier);
};

}  // namespace padaro
