#pragma once
// EventDirector: runs the village events of the day (records in story/event_kampung.hpp).
// It sends the day's and the eve's announcements, plays the event music and marks the host on
// the event map, and runs the three flows of an event day: the contest (from the host's talk),
// the leave confirmation (a door of the event map before the contest) and the way home (after
// the contest, during the evening gathering). Every flow is a task of the director, so the door
// or villager that started it may go with its map.
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/task.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class EventKampung;
class GameMap;

class EventDirector : public eng::Node {
 public:
  static constexpr int SKOR_MENANG = 3;
  static constexpr int SKOR_KEDUA = 2;
  static constexpr int SKOR_LAIN = 1;
  static constexpr int RONDE_LOMBA = 3;
  static constexpr const char* DIALOG_LOMBA = "assets/dialogue/event_%s_lomba_%s.dlg";
  static constexpr float JARAK_PESERTA = 118.0f;
  static constexpr const char* KUNCI_MUSIK = "acara";
  static constexpr const char* TITIK_ACARA = "TitikAcara";
  static constexpr const char* SPAWN_KEMBALI = "TitikKembali";
  static constexpr const char* MAP_KAMAR = "scenes/maps/kamar_mc";
  static constexpr const char* SPAWN_KAMAR = "PintuKamar";
  static constexpr const char* PENGIRIM = "Pak Damar";

  EventDirector() : eng::Node("EventDirector") {}

  static inline eng::NodeRef<EventDirector> instance;
  // A flow is running: no second one starts, the host carries no mark and the unstuck rescue
  // refuses.
  static inline bool berjalan = false;

  // The contest; returns at once unless an event runs and no flow does.
  [[nodiscard]] eng::Task<> mulai();
  // The host asks whether the player really leaves before the contest.
  [[nodiscard]] eng::Task<> konfirmasi_keluar();
  // From the evening gathering home to bed.
  [[nodiscard]] eng::Task<> pulang();

  // --- Rules ---------------------------------------------------------------------------------
  // Points of a round for a place: 3, 2, then 1.
  static int poin_ronde(int peringkat);
  // A contest score from the points of its three rounds (at most 9).
  static int skor_tiga_ronde(int total);
  static int skor_layangan(int peringkat);
  static int skor_cerdas_cermat(bool juara, int menang);
  static bool juara_umum(int total, const EventKampung& e);
  // "baris", "busur" or "baris_ganda".
  static std::string formasi(std::string_view lomba);
  // The points of n members around the centre, k the map's scale.
  static std::vector<eng::Vector2> titik_formasi(std::string_view formasi, int n, eng::Vector2 pusat, float k);
  // The kite fight's three opponents (display names) from the participants' ids.
  static std::vector<std::string> lawan_layangan(const std::vector<std::string>& peserta);

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;

 private:
  void _hari_berganti();
  void _peta_berganti(GameMap* map);
  eng::Task<> _segarkan_tanda(eng::NodeRef<GameMap> map);
  void _lepas_semua_tanda();
  eng::Task<> _atur_barisan(const EventKampung& e, std::string lomba);
  eng::Task<int> _lomba(std::string lomba, std::vector<std::string> peserta);
  eng::Task<> _malam(const EventKampung& e);
  eng::Task<> _antar_pulang(std::string dialog);
  // Shows a dialogue file when it exists; a missing or unnamed one is skipped.
  eng::Task<> _dialog(std::string path);
  eng::Task<> _narasi(std::string teks);
  void _kendali(bool bisa);
};

}  // namespace padaro
