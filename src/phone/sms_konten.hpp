#pragma once
// SmsKonten: the message texts of the phone, one JSON record per table under assets/sms/, read
// once at first use into typed tables. A record that fails to load is logged with its file and
// reason and its table stays empty: the game runs without those messages.
//
// The tables keep the records' order: the schedule's order is part of the save format, and the
// list sizes fix the seeded orders of the romantic chats and replies.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace padaro {

class SmsKonten {
 public:
  SmsKonten() = delete;

  static constexpr const char* FOLDER = "assets/sms/";

  struct Jadwal {
    int hari = 0;
    std::string dari;
    std::string teks;
    std::vector<std::pair<std::string, int64_t>> hadiah;
  };
  struct Balasan {
    std::string o;  // the player's reply
    std::string r;  // the villager's answer
  };
  // Villager id -> tier or category -> list, in the record's order.
  template <class T>
  using Tabel = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::vector<T>>>>>;

  static const std::vector<Jadwal>& jadwal();
  static const Tabel<std::string>& acak();
  static const Tabel<Balasan>& balasan();
  static const Tabel<std::string>& romantis();

  // One villager's list of a table, or nullptr.
  template <class T>
  static const std::vector<T>* daftar(const Tabel<T>& t, std::string_view id, std::string_view tier) {
    for (const auto& [npc, tiers] : t) {
      if (npc != id) continue;
      for (const auto& [nama, isi] : tiers) {
        if (nama == tier) return &isi;
      }
      return nullptr;
    }
    return nullptr;
  }
  template <class T>
  static bool punya(const Tabel<T>& t, std::string_view id) {
    for (const auto& row : t) {
      if (row.first == id) return true;
    }
    return false;
  }

  // Drops the cached tables (tests that swap the data root).
  static void muat_ulang();
};

}  // namespace padaro
