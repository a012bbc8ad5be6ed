#pragma once
// DailyQuest: the village quest board's three daily jobs. Offers are rebuilt from the per-save
// seed and the day whenever they are asked for; the one job taken is kept in GameFlags and
// saved with them: "quest_aktif" the taken quest's record, "quest_hari" the day one was last
// taken, "seed_quest" the per-save seed, "quest_reroll_hari" the day the offers were rerolled.
//
// A quest record is a dictionary: `tipe` ("bungkus", "ikan", "serangga", "bantu"), `npc`,
// `item`, `jumlah`, `nilai_jual`, `hadiah`, `judul`, `hari`, `durasi`; once taken `selesai` and
// `batas` (the last day, included, it may be finished); help quests add `bantu` (the job id),
// `hadiah_min` and, once done, `bintang`. A stored record is read type-checked: one that cannot
// be read counts as no running quest and the next failure check erases it without penalty.
//
// Today is the calendar's total day, 0 without a calendar.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class DailyQuest {
 public:
  DailyQuest() = delete;

  static constexpr const char* KUNCI = "quest_aktif";
  static constexpr const char* KUNCI_HARI = "quest_hari";
  static constexpr const char* KUNCI_BIBIT = "seed_quest";
  static constexpr const char* KUNCI_REROLL = "quest_reroll_hari";
  static constexpr const char* FLAG_SERANGGA = "yanto_cs2_serangga";

  // Reward factors are whole numbers, so rewards are worked out in integers.
  static constexpr int64_t HADIAH_KALI = 3;
  static constexpr int64_t HADIAH_KALI_SERANGGA = 1;
  static constexpr int64_t HADIAH_BONUS = 0;
  static constexpr int64_t BULAT_HADIAH = 500;
  static constexpr int DENDA_REPUTASI = 6;
  static constexpr int DURASI_MIN = 3;
  static constexpr int DURASI_MAX = 7;
  static constexpr int64_t BIAYA_BATAL = 5000;
  // How often a catch or a netting turns up the wanted quest item while one is named.
  static constexpr double PELUANG_BURUAN = 0.8;
  static constexpr int JUMLAH_TAWARAN = 3;
  // Fish quests ask only for fish this hard or easier, plus a step per rod level.
  static constexpr double KESULITAN_DASAR = 0.45;
  static constexpr double KESULITAN_PER_LEVEL = 0.15;
  static constexpr double BOBOT_SERANGGA_MIN = 6.0;
  static constexpr double BOBOT_SERANGGA_DUA = 20.0;

  static constexpr std::array<const char*, 14> LAUK_BUNGKUS = {
      "ayam",     "telur",       "oreg",        "kentang",       "bihun",       "kangkung",     "telur_balado",
      "perkedel", "tahu_goreng", "tempe_goreng", "terong_balado", "udang_pedas", "kerang_hijau", "empal_goreng"};
  static constexpr std::array<const char*, 13> PENERIMA = {"bu_lala", "kang_cecep",   "bu_yani", "pak_yanto", "jamal",
                                                           "ustad_saipul", "rani", "pak_damar", "mei", "tirto",
                                                           "laras", "dani", "joko"};

  // --- Offers ----------------------------------------------------------------------------------
  // The offers of today, or of total day hari.
  static std::vector<eng::Dictionary> tawaran();
  static std::vector<eng::Dictionary> tawaran(int hari);
  static int jumlah_tawaran() { return JUMLAH_TAWARAN; }
  // No quest was taken today and none is running.
  static bool bisa_ambil();
  static bool sudah_ambil_hari_ini();
  // Takes today's offer i; false, nothing changed, when refused.
  static bool ambil(int i);
  static bool reroll_tersedia();
  // Turns today's offers into a second set, once a day while nothing is taken or running.
  static bool reroll();
  static bool sudah_reroll_hari_ini();

  // --- The running quest -------------------------------------------------------------------------
  // The running quest's record, or an empty one (none, handed in, past its deadline, or a help
  // quest whose night has come).
  static eng::Dictionary aktif();
  // The record's last day: `batas`, else `hari`, else -1.
  static int batas(const eng::Dictionary& q);
  // Days left on the running quest counting today; 0 when none runs.
  static int sisa_hari();
  // The running quest is addressed to that villager.
  static bool untuk(std::string_view npc_id);
  // The bag holds the running delivery's goods; never for a help job.
  static bool punya_barang();
  static bool bantu_aktif();
  // Hands the goods to the villager and pays the reward into the drawer; the reward, or 0 when
  // refused (nothing changed).
  static int64_t serahkan(std::string_view npc_id);
  // Pays a help job done with bintang stars (1 to 3) in small change and keeps the villager
  // out of help offers for a week; the pay, or 0 when refused.
  static int64_t bantu_selesai(std::string_view npc_id, int bintang);
  // The item id of the given kind ("ikan", "serangga") the running quest still wants, or empty.
  static std::string buruan(std::string_view jenis);
  // A message for the inbox: its template untranslated and its values, so it reads in the
  // language the player has when reading it.
  struct Pesan {
    std::string teks;
    eng::Array isi;
    bool empty() const { return teks.empty(); }
    // Translated and filled, as the inbox shows it.
    std::string tampil() const;
  };
  // Ends a quest past its deadline: a help quest without penalty, a delivery with the stall's
  // reputation and a bad review. The message for the player, or empty. Safe to repeat for the
  // same day.
  static Pesan periksa_gagal();
  // Cancels the running quest for BIAYA_BATAL (drawer, else bank); empty on success, else the
  // reason (translated).
  static std::string batalkan();

  // --- Texts -------------------------------------------------------------------------------------
  // The record's title, translated now.
  static std::string judul(const eng::Dictionary& q);
  // "Nasi Bungkus" for any packed rice, else the item's display name; untranslated.
  static std::string nama_barang(std::string_view item_id);
  static std::string nama_npc(std::string_view npc_id);
  // The villagers of PENERIMA the player knows, in table order; pak_damar when none.
  static std::vector<std::string> penerima_dikenal();
  static bool serangga_terbuka();

  // A stored record, type-checked; empty when it cannot be read.
  static eng::Dictionary baca(const eng::Variant& v);
  // Reward rounding: the nearest multiple of 500, halves away from zero.
  static int64_t bulat(int64_t x);

  // Developer override: offer slot -> a ready record that replaces that slot of every day's
  // offers. In memory only, never saved.
  static inline std::map<int, eng::Dictionary> dev_paksa;
};

}  // namespace padaro
