#pragma once
// QuestBantu: the villagers' help jobs, the "bantu" kind of the daily quest board. The twelve
// jobs are read once per data root from assets/quest/bantu; this decides which may be offered
// now, plays a job's rounds (help minigames, chores, labourer jobs) and turns their results
// into stars, pay and the closing text. It keeps no state: the last day a villager was helped
// is the GameFlags key kunci_minggu(id), written by the quest board when a job is done.
//
// On the help road a villager checks `ada`, shows `minta` with the pay range, awaits `main`,
// and for 1 to 3 stars calls DailyQuest::bantu_selesai and says `teks_sukses`.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

struct PekerjaanBantu {
  // How one round is played: a help minigame, a neighbourhood chore or a labourer job.
  enum class Jalan { MINIGAME, RT, KULI, TIDAK_ADA };

  std::string id;
  std::string npc;
  std::string nama;    // the short name in the title, untranslated
  std::string minta;   // the villager's request, untranslated
  std::string sukses;  // the villager's thanks, untranslated
  std::array<int64_t, 3> upah{0, 0, 0};  // for 1, 2 and 3 stars
  Jalan jalan = Jalan::TIDAK_ADA;
  std::string minigame;  // the help minigame's key
  eng::Dictionary opsi;  // its settings
  int mode = 0;          // the chore's or labourer job's kind
  double waktu = 0.0;    // the chore's time limit, 0 for its own
  std::vector<std::string> ronde;  // round titles, untranslated; one round each
  std::string harus_di;  // the map the villager must be on, or empty
};

class QuestBantu {
 public:
  QuestBantu() = delete;

  static constexpr const char* PATH = "assets/quest/bantu";
  static constexpr const char* AWALAN_KUNCI = "quest_bantu_hari_";
  static constexpr int MINGGU = 7;
  static constexpr int BINTANG_3 = 80;
  static constexpr int BINTANG_2 = 45;
  // The last help day of a villager never helped.
  static constexpr int64_t BELUM_PERNAH = -100;
  static constexpr std::array<const char*, 3> KOMENTAR = {"Hasilnya lumayan, terima kasih ya.", "Hasilnya bagus!",
                                                          "Hasilnya sempurna!"};

  // The jobs in table order; jobs without an id, villager or round are left out with a warning.
  static const std::vector<PekerjaanBantu>& DAFTAR();
  // Forgets the tables read, so the next use reads the file again (tests, the fuzzer). Jobs
  // found before then are gone.
  static void muat_ulang();
  static const PekerjaanBantu* cari(std::string_view id);
  static bool ada(std::string_view id) { return cari(id) != nullptr; }

  // The job's villager by name, or the villager id when the table has no name.
  static std::string nama_npc(std::string_view id);
  // "Bantu %s: %s", translated now.
  static std::string judul(std::string_view id);
  // The villager's request, untranslated; empty for an unknown job.
  static std::string minta(std::string_view id);
  // The offer record of the job for the quest board.
  static eng::Dictionary buat(std::string_view id);
  // The pay for the stars (clamped to 1..3); 0 for an unknown job.
  static int64_t upah_bintang(std::string_view id, int bintang);
  static std::string kunci_minggu(std::string_view npc_id);

  // The jobs that may be offered now, in table order: none at night; else those of villagers
  // not yet used, known, not helped in the last MINGGU days and where the job needs them.
  static std::vector<std::string> calon(const std::vector<std::string>& dipakai);
  static bool hadir(std::string_view id);

  // 3 stars from 80 %, 2 from 45 %, else 1.
  static int bintang_dari_persen(int64_t persen) { return persen >= BINTANG_3 ? 3 : persen >= BINTANG_2 ? 2 : 1; }
  // The mean of the rounds' stars, halves up, held to 1..3.
  static int bintang_rata(const std::vector<int>& ronde);

  // Plays the job's rounds, each after its "Ronde i dari n" card: 1 to 3 stars, or 0 when a
  // round ended without a star (the rest are not played) or the job is unknown.
  [[nodiscard]] static eng::Task<int> main(eng::SceneTree& tree, std::string id);

  // The comment for the stars, the villager's thanks and the pay sentence, translated now.
  static std::string teks_sukses(std::string_view id, int bintang, int64_t upah);
};

}  // namespace padaro
