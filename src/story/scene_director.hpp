#pragma once
// SceneDirector: chooses and plays the special scenes (cutscenes). It loads every record of
// assets/scenes_spesial/ when ready and looks for a due scene after every map change, arrival
// through a door, phase and day change, once at start and once after each scene. Its `playing`
// is the game's story lock: saving, automatic panels, barks and loading in place wait while it
// is set (the village-event director sets it too during a contest).
//
// Playing a scene stages it on the current map: control is taken, the map's villagers and
// passers-by step aside, the scene's own actors (villager scenes under the map's "NPC" node)
// come, walk on the real clock, hop and turn toward whoever speaks, the camera frames the cast,
// and the steps run in order (scene_director_langkah.cpp). Steps run as tasks of the director
// and hold their figures as NodeRefs, so a figure or a map freed under a step ends that step.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/vector2.hpp"
#include "story/special_scene.hpp"

namespace eng {
class Camera2D;
class InputEvent;
class Node2D;
}  // namespace eng

namespace padaro {

class Character2D;
class CutsceneMarker;
class GameMap;
class NPC;
class Player;
class SceneRouter;

class SceneDirector : public eng::Node {
 public:
  static constexpr const char* FOLDER = "assets/scenes_spesial/";
  static constexpr double JEDA_ULANG = 0.5;

  SceneDirector() : eng::Node("SceneDirector") {}

  static inline eng::NodeRef<SceneDirector> instance;

  // Every scene record of a folder, highest `prioritas` first, ties by file name. Files that
  // are not scene records are left out with a warning.
  static std::vector<SpecialScene> muat_folder(std::string_view folder);

  // Looks for the due scene and plays it; the triggers run it at the end of their frame.
  void check();
  // Plays a scene to its end: sets its flags, runs its steps, then holds on this map.
  [[nodiscard]] eng::Task<> play(SpecialScene scene);

  // Whether the scene that check() would choose now sets the opening's flag "intro_warisan"
  // (by its id, its once key or a SET_FLAG step): start-up goes black only then.
  bool punya_pembuka() const;

  // The hold after a scene: none starts again until the player is on another map instance.
  bool tahan_sampai_pindah() const { return _tahan_sampai_pindah; }
  // The developer tools' jump to a scene lets go of the hold first.
  void lepas_tahan();
  bool retry_menunggu() const { return _retry_menunggu; }

  // Runs one step (the scene's playback runs them in order; tests run single ones).
  [[nodiscard]] eng::Task<> jalankan_langkah(SceneStep step);

  // The actor the scene brought in under a key; null when there is none.
  NPC* aktor(std::string_view kunci) const;
  size_t jumlah_aktor() const { return _aktor.size(); }
  bool ilustrasi_dilewati() const { return _ilustrasi_dilewati; }
  // The text card's skip mark: accept, a mouse button or a touch nobody else took.
  bool tanda_lewati() const { return _tanda_lewati; }

  // Logs every step as "[adegan] TYPE key marker file".
  static inline bool debug = false;
  static constexpr const char* KUNCI_MUSIK = "cutscene";
  static constexpr int LAYER_TEKS = 90;
  static constexpr float GESER_KAMERA_MAKS = 560.0f;

  std::vector<SpecialScene> scenes;
  bool playing = false;

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  // --- Selection -------------------------------------------------------------------------------
  void _minta_check();
  static bool _dunia_sibuk(const SceneRouter& router);
  const SpecialScene* _pilihan(bool& sibuk) const;
  eng::Task<> _coba_lagi();
  void _tahan_di_peta_ini();

  // --- Staging ---------------------------------------------------------------------------------
  Player* _pemain() const;
  GameMap* _peta() const;
  eng::Camera2D* _kamera() const;
  void _sembunyikan_orang();
  void _kembalikan_orang();
  void _hapus_semua_aktor();
  void _lepas_aktor(NPC* npc);
  CutsceneMarker* _cari_marker(std::string_view nama) const;
  // A marker's position, else the player plus offset times the player's scale.
  eng::Vector2 _titik(std::string_view nama, eng::Vector2 offset) const;
  NPC* _bawa_aktor(const SceneStep& step, bool boleh_alt);
  eng::Task<> _jalan(eng::NodeRef<Character2D> siapa, eng::Vector2 tujuan, double kecepatan);
  eng::Task<> _loncat(eng::NodeRef<Character2D> siapa, eng::Vector2 tujuan, double detik);
  void _tiba(Character2D& siapa, const SceneStep& step, Character2D* lawan);
  Character2D* _aktor_pertama() const;
  Character2D* _karakter(const SceneStep& step) const;
  eng::Task<> _pudar(eng::NodeRef<Character2D> siapa, float alpha, double detik);
  void _pastikan_berdiri();
  eng::Vector2 _target_kamera(eng::Camera2D& cam, const Player& p) const;
  eng::Vector2 _jepit_kamera(eng::Camera2D& cam, eng::Vector2 offset) const;
  eng::Task<> _tunggu_kamera();
  void _pembicara_berubah(const std::string& nama, const std::string& baris);

  // --- Steps -----------------------------------------------------------------------------------
  eng::Task<> _langkah_dialog(SceneStep step);
  eng::Task<> _langkah_minigame(SceneStep step);
  eng::Task<> _pindah_map(SceneStep step);
  eng::Task<> _kartu_teks(std::string teks, double detik);
  eng::Task<> _set_flag(SceneStep step);

  bool _tahan_sampai_pindah = false;
  eng::NodeRef<GameMap> _peta_tahan;
  bool _retry_menunggu = false;

  // While a scene plays.
  std::vector<std::pair<std::string, eng::NodeRef<NPC>>> _aktor;
  std::vector<eng::NodeRef<NPC>> _warga_sembunyi;
  std::vector<eng::NodeRef<eng::Node2D>> _lewat_sembunyi;
  eng::Vector2 _offset_dasar;
  eng::NodeRef<Character2D> _pembicara_lalu;
  eng::Connection _ikatan_pembicara;
  bool _ilustrasi_dilewati = false;
  bool _tanda_lewati = false;
  double _waktu_nyata_lalu = -1.0;
};

}  // namespace padaro
