#pragma once
// NpcData: the constant table of the thirteen named villagers, keyed by villager id, in the
// fixed order every villager list follows (name matching takes the first row, avatar colours go
// by position). The rows are content: one JSON record per villager under assets/data/npc/,
// read once at first use, type-checked field by field, and never changed afterwards. A row is a
// dictionary of named fields; everything but `nama` is optional with a default.
//
// Everything that varies (calendar, flags, the player's gender) is read when a lookup runs;
// nothing is cached but the table itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/variant.hpp"

namespace padaro {

class NpcData {
 public:
  NpcData() = delete;

  static constexpr const char* FOLDER = "assets/data/npc/";
  // The table order; the record of each id is FOLDER + id + ".json".
  static constexpr const char* URUTAN[] = {"bu_lala", "kang_cecep", "bu_yani", "pak_yanto", "jamal",
                                           "ustad_saipul", "rani", "pak_damar", "mei", "tirto",
                                           "laras", "joko", "dani"};
  static constexpr const char* HARI_KUNCI[] = {"senin", "selasa", "rabu", "kamis", "jumat", "sabtu", "minggu"};
  static constexpr const char* FASE_KUNCI[] = {"pagi", "siang", "malam"};
  static constexpr const char* TERIMA_KASIH = "Makasih ya.";
  static const std::vector<std::string>& REAKSI_ULTAH_BAWAAN();
  static const std::vector<std::string>& REAKSI_CAMPUR_BAWAAN();

  // --- The table -------------------------------------------------------------------------------
  static const eng::Dictionary& DATA();
  // The table's own row, or an empty dictionary for an id not in the table.
  static const eng::Dictionary& get_npc(std::string_view id);
  static bool has(std::string_view id) { return !get_npc(id).empty(); }
  // One row from its record: nullopt without a text `nama`; a field of the wrong kind keeps its
  // default and adds a warning naming the source and the field. Range tables keep their key
  // order.
  static std::optional<eng::Dictionary> baca_baris(const nlohmann::ordered_json& j, std::string_view sumber,
                                                   std::vector<std::string>& warnings);

  // --- Names and portraits ---------------------------------------------------------------------
  // A row's name matches a given name that equals it or ends with a space and it, exactly
  // ("Bu Rani" is rani; "rani" and "Joko" for "Pak Joko" are nobody).
  static bool cocok_nama(std::string_view nama_baris, std::string_view nama);
  // The id of the first row whose name matches, or "".
  static std::string id_dari_nama(std::string_view nama);
  // The portrait path for that name at this moment (uniform rule, police storyline) when the
  // picture exists, else "".
  static std::string bustup_untuk_nama(std::string_view nama);
  // The same for row `baris` of villager `id`; a picture that is missing is warned about once,
  // naming the record and its field.
  static std::string bustup_baris(std::string_view id, const eng::Dictionary& baris);

  // --- Rules -----------------------------------------------------------------------------------
  // In the game now: no `butuh_flag`, or that flag is set. An id outside the table is available.
  static bool tersedia(std::string_view id);
  // Can be courted by the current player (by `tipe` and `romantis_untuk`).
  static bool romantis(std::string_view id);
  // "suka", "tidak_suka" or "normal"; packed rice is judged by its fillings.
  static std::string selera(std::string_view id, std::string_view item_id);
  static std::vector<std::string> daftar_suka(std::string_view id);
  static std::vector<std::string> daftar_tidak_suka(std::string_view id);

  // --- Birthdays -------------------------------------------------------------------------------
  // {musim, hari}, or empty without a birthday.
  static eng::Dictionary ulang_tahun(std::string_view id);
  static std::vector<std::string> ulang_tahun_pada(int musim, int hari);
  static bool ultah_hari_ini(std::string_view id);
  static std::vector<std::string> reaksi_ultah(std::string_view id);
  // "Tgl %d %s" with the day and season name, translated; "-" without a birthday.
  static std::string teks_ulang_tahun(std::string_view id);

  // --- Talk ------------------------------------------------------------------------------------
  // The lines a talk entry yields for the points: a plain list whole, a range table the lists
  // of every key containing the points, in key order.
  static std::vector<std::string> pilih_obrolan(const eng::Variant& entri, int64_t poin);
  // What the villager says now: a special line once (its marker flag is set), else the first
  // entry of event, weekday+phase+map, weekday+phase, phase and general talk that yields a line
  // for the points. peta is the current map's file name ("puskesmas"). nama, when given, names
  // the list taken: the key, the phase, "umum", or "khusus" for a special line.
  static std::vector<std::string> obrolan_untuk(std::string_view id, const eng::Dictionary& baris, int64_t poin,
                                                std::string_view peta, std::string* nama = nullptr);
  // The reaction lines for a gift of that taste, before "{nama_item}" is filled: the row's list,
  // the mixed-pack list for a liked-and-disliked pack, the birthday lines on the birthday.
  static std::vector<std::string> reaksi_hadiah(std::string_view id, std::string_view item_id);

 private:
  static bool _dalam_rentang(std::string_view kunci, int64_t poin);
  static bool _pakai_seragam(const eng::Dictionary& baris);
};

}  // namespace padaro
