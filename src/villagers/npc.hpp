#pragma once
// NPC: a villager placement on a map, one node per place where a villager can be met, each with
// its own schedule. It decides whether it is in the world now (phase, days off, first day, the
// village event, the builder's work at the stall, rain, the villager's availability), walks by
// its behaviour, and hands itself over to cutscenes and the village-event director.
//
// Presence is decided only at the moments the calendar or a talk gives: on entering the tree,
// at every phase and day change, after a talk and when a cutscene gives the villager back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue_data.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "hud/tinggi_balon.hpp"
#include "villagers/npc_waypoint.hpp"
#include "world/character2d.hpp"
#include "world/interactable.hpp"

namespace eng {
class MapBuildContext;
class Tween;
struct TiledObject;
}  // namespace eng

namespace padaro {

class GameMap;
class SpeechBubble;

class NPC : public Character2D, public Interactable, public TinggiBalon {
 public:
  enum class Behavior { DIAM, JALAN_ACAK, PATROLI_BERURUTAN, WAYPOINT_ACAK };
  enum class State { IDLE, WALK, TALK };
  static constexpr std::array<std::string_view, 4> BEHAVIOR_NAMES = {"DIAM", "JALAN_ACAK", "PATROLI_BERURUTAN",
                                                                     "WAYPOINT_ACAK"};
  // Bits of hadir_saat (Pagi 1, Siang 2, Malam 4) and libur_hari (Senin 1 … Minggu 64).
  static constexpr int SEMUA_FASE = 7;
  // A wander point is at least this far from where the villager stands.
  static constexpr float JARAK_ACAK_MIN = 40.0f;
  static constexpr int COBA_ACAK = 15;
  // Re-check pause of a villager with nowhere to go, and after a failed path.
  static constexpr double JEDA_PERIKSA = 1.0;
  static constexpr double JEDA_GAGAL = 0.5;

  explicit NPC(std::string name = "NPC");
  ~NPC() override;

  // The map builder's step: every placement setting from the object's properties.
  static void apply_settings(NPC& npc, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  // --- Schedule ------------------------------------------------------------------------------
  // Bit phase (0 morning, 1 midday, 2 night) of hadir_saat.
  bool is_scheduled(int phase) const { return phase >= 0 && phase < 3 && (hadir_saat >> phase) & 1; }
  // Bit weekday (0 Monday … 6 Sunday) of libur_hari.
  bool is_libur(int weekday) const { return weekday >= 0 && weekday < 7 && (libur_hari >> weekday) & 1; }
  // Whether the placement should be in the world now, by every rule of presence.
  bool mau_hadir() const;
  // Applies mau_hadir unless controlled or talking; fading or at once.
  void perbarui_kehadiran(bool pakai_fade);

  // --- Cutscenes -----------------------------------------------------------------------------
  void sembunyi_untuk_adegan();
  void kembali_dari_adegan();

  // --- Look and movement ---------------------------------------------------------------------
  void terapkan_frames_alternatif();
  eng::Node2D* get_rute() const;
  std::vector<NPCWaypoint*> get_waypoints() const;
  // The builder at work keeps facing his work.
  void face_toward(eng::Vector2 target_global) override;
  void terapkan_arah_awal();
  // The next target by the behaviour (the first step of an idle villager whose pause ran out).
  void pilih_tujuan();
  // A random point of the wander ellipse where the villager can stand, more than 40 px away;
  // false after 15 failures.
  bool titik_acak(eng::Vector2& out);
  // One behaviour tick of length delta (the physics step).
  void tick_perilaku(double delta);

  // --- Talk ------------------------------------------------------------------------------------
  static constexpr int POIN_MAIN_BOLA = 3;
  static constexpr const char* IQRO_PERTAMA = "assets/dialogue/iqro_pertama.dlg";
  // The whole talk: the first meeting or the menu, the hand-ins before it, the action after it.
  [[nodiscard]] eng::Task<> bicara(Player* player);
  [[nodiscard]] eng::Task<> ngobrol();
  [[nodiscard]] eng::Task<> beri_hadiah();
  [[nodiscard]] eng::Task<> main_bola(Player* player);
  [[nodiscard]] eng::Task<> belajar_iqro(Player* player);
  // The menu file for now: the event's evening file on its field after the contest, else the
  // placement's.
  std::string file_dialog_sekarang() const;
  // The current map's file name ("puskesmas"), "" outside a map.
  std::string nama_peta() const;
  // Enters TALK, remembering whether it was walking.
  void mulai_bicara();
  // Leaves TALK: keeps still for resume_delay, then walks on or pauses; presence catches up.
  void selesai_bicara();

  // --- Speech bubble --------------------------------------------------------------------------
  void say(const std::string& text, double durasi = 3.2);
  SpeechBubble* balon() const;
  // Makes the villager's bubble when it has none yet.
  void pasang_balon();
  // The latest line shown by any villager, in ms since start; shared by all villagers.
  static inline int64_t waktu_balon_terakhir = -100000;
  // No villager starts a line this soon after any villager's last one.
  static constexpr int64_t JEDA_ANTAR_NPC_MS = 2500;

  // --- Chatter -------------------------------------------------------------------------------
  // The chatter table's id: the builder at work has his own lines.
  std::string id_celotuk() const { return hanya_saat_bangun ? npc_id + "_bangun" : npc_id; }
  // Whether a villager may start a bubble line now: the gap since the last, and nothing on
  // screen that a line would talk over (dialogue, cutscene, transfer, stall, games, report).
  static bool boleh_bicara();
  // Greeting, mutter and own bark of one behaviour tick.
  void tick_celotuk(double delta);
  double celetuk_timer() const { return _celetuk_timer; }
  double gumam_timer() const { return _gumam_timer; }
  double sapa_cooldown() const { return _sapa_cooldown; }

  // --- Interactable ---------------------------------------------------------------------------
  bool has_dialogue() const { return !dialogue_file.empty() || dialogue.has_value(); }
  bool can_interact(Player& player) override;
  void interact(Player& player) override;
  std::string get_interact_label() const override;
  float tinggi_balon() const override { return tinggi_balon_px; }

  // The nearest map above the node, or null.
  GameMap* peta() const;
  // Outdoors: the map's ambience is not indoors; a placement outside any map counts as outdoors.
  bool di_luar() const;

  // --- Settings ------------------------------------------------------------------------------
  std::string display_name = "Warga";
  std::string npc_id;
  std::string frames;              // the sprite sheet
  std::string frames_alternatif;  // the alternative look
  std::string flag_alternatif;
  std::string interact_label;
  // Gerak
  Behavior behavior = Behavior::JALAN_ACAK;
  double walk_speed = 70.0;
  double start_delay = 3.0;
  double idle_time_min = 2.0;
  double idle_time_max = 5.0;
  double wander_radius = 220.0;
  NPCWaypoint::Face arah_berhenti = NPCWaypoint::Face::TETAP;
  NPCWaypoint::Face arah_awal = NPCWaypoint::Face::BAWAH;
  std::string rute_path;
  // Jadwal
  bool hanya_saat_bangun = false;
  int hadir_saat = SEMUA_FASE;
  std::string lokasi_detail;
  int mulai_hari = 1;
  int libur_hari = 0;
  double lama_fade = 0.6;
  // Dialog
  std::string dialogue_file;
  std::optional<DialogueData> dialogue;  // a talk written by code, for villagers without a file
  std::string dialogue_kenalan_file;
  double interact_radius = 120.0;
  double resume_delay = 1.5;
  // Celetukan
  std::vector<std::string> celetukan;
  double jeda_celetuk_min = 7.0;
  double jeda_celetuk_max = 14.0;
  float tinggi_balon_px = 172.0f;
  bool pakai_celetukan_data = true;
  double jeda_gumam_min = 20.0;
  double jeda_gumam_max = 45.0;
  double sapa_jarak = 230.0;
  double jeda_sapa = 40.0;
  double peluang_sapa = 0.7;
  // Jualan
  std::vector<std::string> jualan;
  std::string judul_jualan;
  std::vector<std::string> ucapan_setelah_belanja = {"Makasih ya, {panggilan}!"};

  // --- Run-time ------------------------------------------------------------------------------
  State state = State::IDLE;
  bool present = true;
  bool dikendalikan = false;
  eng::Signal<> talk_started;
  eng::Signal<> talk_finished;

  eng::Vector2 home() const { return _home; }
  double timer() const { return _timer; }
  const std::vector<eng::Vector2>& path() const { return _path; }
  int waypoint_index() const { return _wp_index; }

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _physics_process(double delta) override;

 private:
  // Starts walking to a global point; false when there is no path.
  bool _pergi_ke(eng::Vector2 target);
  void _ikuti_path(double delta);
  void _tiba();
  void _muncul(bool pakai_fade);
  void _pergi(bool pakai_fade);
  void _stop_fade();
  void _fade_ke(float alpha, bool lalu_sembunyi);
  void _gabung_grup(bool gabung);
  double _jeda_acak() const;
  // A text of the talk as a one-block dialogue under the villager's name; lines split by "\n".
  eng::Task<> _katakan(std::string teks, std::string sumber = {});
  eng::Task<> _aksi(std::string aksi, Player* player);
  // Hand-ins before the talk; true when handled, which ends the talk.
  eng::Task<bool> _serah_quest(Player* player);
  eng::Task<bool> _serah_bantu(std::string job, Player* player);
  eng::Task<bool> _serah_pesanan(Player* player);
  void _masuk_serah(Player* player);
  void _ucapan_belanja();

  eng::Vector2 _home;
  bool _home_set = false;
  double _timer = 0.0;
  std::vector<eng::Vector2> _path;
  int _wp_index = -1;
  eng::WeakRef<NPCWaypoint> _wp_target;
  eng::WeakRef<eng::Tween> _fade;
  // After a talk: the still time left and whether to walk on.
  double _resume = 0.0;
  bool _jalan_sebelum_bicara = false;
  // Chatter: countdowns keep their values while the villager is away.
  void _langkah_sapa(const std::string& cid, double delta);
  void _langkah_gumam(const std::string& cid, double delta);
  void _langkah_celetuk(double delta);
  bool _celotuk_siap = false;
  double _celetuk_timer = 0.0;
  double _gumam_timer = 0.0;
  double _sapa_cooldown = 0.0;
  bool _sapa_dekat = false;
  std::vector<std::string> _celetuk_kantong;
  std::string _celetuk_akhir;
  eng::Connection _ikatan_fase;
  eng::Connection _ikatan_hari;
};

}  // namespace padaro
