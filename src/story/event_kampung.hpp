#pragma once
// EventKampung: a village-event record (one file per event under assets/events/), set on a
// season and a day of every year, and the static queries through which the rest of the game
// asks whether an event runs today, whether its evening gathering is on, whether the player
// must sleep, who attends, which map loads in place of the field and where the minibus goes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/variant.hpp"

namespace padaro {

class EventKampung {
 public:
  static constexpr const char* FOLDER = "assets/events/";
  static constexpr const char* FLAG_WAJIB_TIDUR = "wajib_tidur";
  static constexpr const char* FLAG_PASCA = "event_pasca";
  // Bits of `fase`.
  static constexpr int FASE_PAGI = 1;
  static constexpr int FASE_SIANG = 2;
  static constexpr int FASE_MALAM = 4;

  std::string id;
  std::string nama;
  std::string deskripsi;
  // Schedule
  int musim = 0;
  int hari = 17;
  int fase = FASE_PAGI | FASE_SIANG;
  // Maps
  std::string map_asli = "scenes/maps/lapangan";
  std::string map_event;
  // Villagers
  std::vector<std::string> npc_tetap = {"kang_cecep", "bu_lala"};
  std::string pembawa_acara = "pak_damar";
  double peluang_hadir = 0.8;
  // Messages
  std::string sms_sehari_sebelum;
  std::string sms_hari_h;
  // Music
  std::string musik;
  // Dialogue files
  std::string dialog_pembuka;
  std::string dialog_juara;
  std::string dialog_biasa;
  std::string dialog_kelelahan;
  std::string dialog_pembawa_selesai;
  std::string dialog_npc_selesai;
  std::string dialog_lewatkan;
  // Cutscenes
  std::vector<std::string> tahan_cutscene_peta;
  // Minibus
  bool angkot_langsung = false;
  std::string angkot_dari = "scenes/maps/jalan2";
  std::string angkot_tujuan_biasa = "scenes/maps/gunung1";
  std::string angkot_spawn = "DariBawah";
  // Contest
  std::vector<std::string> minigame;
  int skor_juara = 5;
  int64_t hadiah_juara = 50000;
  int64_t hadiah_peserta = 12500;
  int poin_relasi = 3;

  // --- Records -------------------------------------------------------------------------------
  // One record from its JSON; none when it is not an object or has no "id". Bad fields keep
  // their defaults and add a warning naming the source.
  static std::optional<EventKampung> dari_json(const nlohmann::json& j, std::string_view sumber,
                                               std::vector<std::string>& warnings);
  // Every record file of a folder, in listing order.
  static std::vector<EventKampung> muat_folder(std::string_view folder);
  // All records, loaded from FOLDER on first use and kept for the run.
  static const std::vector<EventKampung>& semua();
  // Replaces the loaded records (tests).
  static void set_records(std::vector<EventKampung> records);
  // Forgets the records; the next query loads them again.
  static void reset();

  // --- Queries -------------------------------------------------------------------------------
  static const EventKampung* cari_id(std::string_view event_id);
  static const EventKampung* cari(int musim_ke, int hari_ke);
  static const EventKampung* hari_ini();
  static const EventKampung* berlangsung();
  static const EventKampung* pasca_acara();
  static const EventKampung* aktif();
  static bool wajib_tidur();
  static bool npc_di_acara(std::string_view npc_id);
  static bool cutscene_ditahan(std::string_view path);
  // {"map", "spawn"} when the minibus goes straight to the field; empty otherwise.
  static eng::Dictionary tujuan_angkot(std::string_view target, std::string_view dari);
  static std::string map_untuk(std::string_view path);

  // --- Per record ----------------------------------------------------------------------------
  std::string kunci_selesai() const;
  bool sudah_selesai() const;
  bool hadir(std::string_view npc_id) const;

 private:
  static int _tahun();
};

}  // namespace padaro
