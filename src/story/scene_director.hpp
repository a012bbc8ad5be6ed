#pragma once
// SceneDirector: chooses and plays the special scenes (cutscenes). It loads every record of
// assets/scenes_spesial/ when ready and looks for a due scene after every map change, arrival
// through a door, phase and day change, once at start and once after each scene. Its `playing`
// is the game's story lock: saving, automatic panels, barks and loading in place wait while it
// is set (the village-event director sets it too during a contest).
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/task.hpp"
#include "story/special_scene.hpp"

namespace padaro {

class GameMap;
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

  // Whether the opening scene ("intro_warisan") can be played. The game ships no scene until
  // their playback is in, so a new game keeps starting visible.
  bool punya_pembuka() const { return false; }

  // The hold after a scene: none starts again until the player is on another map instance.
  bool tahan_sampai_pindah() const { return _tahan_sampai_pindah; }
  // The developer tools' jump to a scene lets go of the hold first.
  void lepas_tahan();
  bool retry_menunggu() const { return _retry_menunggu; }

  std::vector<SpecialScene> scenes;
  bool playing = false;

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override;
  void _ready() override;

 private:
  void _minta_check();
  static bool _dunia_sibuk(const SceneRouter& router);
  eng::Task<> _coba_lagi();
  void _tahan_di_peta_ini();

  bool _tahan_sampai_pindah = false;
  eng::NodeRef<GameMap> _peta_tahan;
  bool _retry_menunggu = false;
};

}  // namespace padaro
