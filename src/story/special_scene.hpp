#pragma once
// SpecialScene: one cutscene as data (a JSON record under assets/scenes_spesial/): when and
// where it may play, how often, its priority, its steps (SceneStep, embedded in the same file)
// and its music. The director picks the due scene by `cocok`; the villager stories and the
// phone read `syarat_cerita_terpenuhi` and `teks_info`.
//
// Stored numbers: enums as their number, day and weather sets as bits. Weekday bits run from
// bit 0 Senin to bit 6 Minggu, phase bits Pagi, Siang, Malam, season bits Panas, Cerah, Hujan,
// weather bits Cerah, Mendung, Hujan.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/vector2.hpp"

namespace padaro {

struct SceneStep {
  enum class Tipe {
    NPC_DATANG,
    DIALOG,
    NPC_PERGI,
    TUNGGU,
    HADAP,
    BERI_BARANG,
    TAMBAH_RELASI,
    SET_FLAG,
    KIRIM_SMS,
    NPC_JALAN,
    PEMAIN_PINDAH,
    PEMAIN_JALAN,
    HADAP_ARAH,
    EMOTE,
    SFX,
    FADE_HITAM,
    FADE_TERANG,
    PINDAH_MAP,
    TEKS_LAYAR,
    ILUSTRASI_INTRO,
    SET_FASE,
    POPUP_INFO,
    MINIGAME,
    LONCAT,
    NPC_HILANG,
  };
  static constexpr int TIPE_TERAKHIR = static_cast<int>(Tipe::NPC_HILANG);
  // Names as the log shows them, in stored order.
  static const char* nama_tipe(Tipe t);

  Tipe tipe = Tipe::DIALOG;
  // Who
  std::string kunci_npc = "npc";
  std::string npc_scene;  // "scenes/npc/<id>"
  std::string npc_scene_alt;
  int hari_alt = 0;
  bool untuk_pemain = false;
  // Points
  std::string titik_muncul;
  std::string titik_tujuan;
  eng::Vector2 offset_muncul{-500.0f, 0.0f};
  eng::Vector2 offset_tujuan{-110.0f, 10.0f};
  double kecepatan = 170.0;
  bool hadap_lawan = true;
  int arah = 1;  // NPCWaypoint::Face, BAWAH
  // Change of map
  std::string map_tujuan;
  std::string spawn_tujuan;
  // Dialogue
  std::string file_dialog;
  // Other
  double detik = 1.0;
  bool lewati_saat_skip = false;
  int untuk_gender = 0;  // 0 everyone, 1 female players only, 2 male players only
  bool tanpa_menunggu = false;
  std::string id;
  int64_t jumlah = 1;
  std::string teks;
  std::string isi_sms;
};

class SpecialScene {
 public:
  static constexpr int SEMUA_FASE = 7;
  static constexpr int SEMUA_HARI = 127;
  static constexpr int SEMUA_MUSIM = 7;
  static constexpr int SEMUA_CUACA = 7;
  // The flag beside a played scene's id that holds the total day it played on.
  static constexpr const char* AKHIRAN_HARI = "@hari";

  std::string id;
  bool aktif = true;
  std::string catatan;
  // Place and time
  std::string map;
  int hari_min = 0;
  int hari_max = 0;
  int fase = 0;
  int hari_minggu = 0;
  int musim = 0;
  int cuaca = 0;
  // Relationship and story
  std::string relasi_npc;
  int relasi_level_min = 0;
  int relasi_poin_min = 0;
  std::string butuh_flag;
  std::string tanpa_flag;
  int jeda_hari = 0;
  int64_t reputasi_min = 0;
  // Repetition
  bool sekali = true;
  std::string kunci_sekali;
  int prioritas = 0;
  // Content
  std::vector<SceneStep> langkah;
  std::string musik;

  // --- Records -------------------------------------------------------------------------------
  // A scene from its JSON; none when it is not an object with a text "id". Bad fields keep
  // their defaults and add a warning naming the source and the field.
  static std::optional<SpecialScene> dari_json(const nlohmann::json& j, std::string_view sumber,
                                               std::vector<std::string>& warnings);

  // --- Conditions ----------------------------------------------------------------------------
  // The once key: kunci_sekali, else the id.
  const std::string& kunci() const { return kunci_sekali.empty() ? id : kunci_sekali; }
  // Whether it may play now on the map with that path.
  bool cocok(std::string_view map_path) const;
  // Its relationship and story conditions, without place and time.
  bool syarat_cerita_terpenuhi() const;
  // The total day held by a flag's "@hari" companion; 0 when there is none.
  static int64_t hari_flag(std::string_view flag);

  // --- Texts (translated) --------------------------------------------------------------------
  // "Spesial Scene · <where> · <when> · <days>[ · <season or weather>]".
  std::string teks_info() const;
  // The same without its leading "Spesial Scene · ".
  std::string teks_info_singkat() const;

 private:
  bool _syarat_hari_total() const;
  bool _syarat_hubungan_dan_cerita() const;
};

}  // namespace padaro
