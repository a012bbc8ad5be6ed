#pragma once
// DailyQuest: the quest board's daily quest, kept in GameFlags ("quest_aktif" the taken quest's
// record, "quest_hari" the total day one was last taken).
// So far this reads whether a quest can be taken; offers, taking and handing in come with the
// quest board.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class DailyQuest {
 public:
  static constexpr const char* KUNCI = "quest_aktif";
  static constexpr const char* KUNCI_HARI = "quest_hari";
  // How often a catch or a netting turns up the wanted quest item while one is named.
  static constexpr double PELUANG_BURUAN = 0.8;

  // No quest was taken today and none is running.
  static bool bisa_ambil();
  static bool sudah_ambil_hari_ini();
  // The running quest's record, or an empty one.
  static eng::Dictionary aktif();
  // The running quest is addressed to that villager.
  static bool untuk(std::string_view npc_id);
  // The bag holds the running quest's goods; never for a help job.
  static bool punya_barang();
  // The name a quest gives an item: "Nasi Bungkus" for any packed rice.
  static std::string nama_barang(std::string_view item_id);
  // Hand-in and the help job's pay come with the quest board: nothing is paid before it.
  static int64_t serahkan(std::string_view npc_id) {
    (void)npc_id;
    return 0;
  }
  static int64_t bantu_selesai(std::string_view npc_id, int bintang) {
    (void)npc_id, (void)bintang;
    return 0;
  }
  // The failure message of a quest that ran out, or empty.
  static std::string periksa_gagal() { return {}; }
  // The item id of the given kind ("ikan", "serangga") the running quest still wants, or empty.
  // Nothing is wanted until quests ask for catches.
  static std::string buruan(const std::string& /*jenis*/) { return {}; }
};

}  // namespace padaro
