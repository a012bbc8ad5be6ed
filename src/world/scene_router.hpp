#pragma once
// SceneRouter: swaps the current map under the world node, places the player at a spawn, and
// runs door transfers behind a black fade with an optional door sound. It is an overlay layer
// made at program start that lives for the run; `instance` is set on entering the tree. Its
// full-screen overlay `fade` is shared: cutscenes, the bed, the stall entrance and village
// events fade the screen through it too, and an alpha above 0.9 counts as already black.
//
// `busy` and the player's can_control together are the world's busy lock: a transfer sets both,
// doors, spots and popups refuse or wait meanwhile. Every time is game time, so the speed-up
// shortens transfers; the router runs while the tree is paused, so fades never stall.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/vector2.hpp"

namespace eng {
class AudioPlayer;
class SceneTree;
class ColorRect;
class Tween;
}  // namespace eng

namespace padaro {

class GameMap;
class Player;

class SceneRouter : public eng::CanvasLayer {
 public:
  // Above every game layer (cards 28, confetti 35).
  static constexpr int LAYER = 40;

  SceneRouter();
  ~SceneRouter() override;

  static inline eng::NodeRef<SceneRouter> instance;
  // The router of the run: the existing one, or a new one under the tree's root, so that it
  // outlives every scene. Program start calls it before the first scene opens.
  static SceneRouter* pastikan(eng::SceneTree& tree);

  // Where the save puts the player back: the map's scene path, position and facing.
  struct TitikSimpan {
    std::string map;
    eng::Vector2 pos;
    int dir = 2;
  };
  // Empty until a map is loaded and a player handed over.
  virtual std::optional<TitikSimpan> titik_simpan() const;

  // The node maps go under and the player; the game scene hands them over before its first load.
  void setup(eng::Node* world, Player* player);

  // The door transfer: fade out, swap the map while black (map_changed), wait the longer of
  // min_black_time and the door sound, fade in, transfer_finished. Does nothing while a
  // transfer runs or for an empty path. The work runs on the router, so a caller freed with its
  // map (a door) does not cut it short; awaiting returns when it is over. sfx is a data path or
  // a sound name under assets/sfx/; empty takes default_sfx; silent plays none.
  [[nodiscard]] eng::Task<> transfer(std::string map_path, std::string spawn_id = {}, std::string sfx = {},
                                     bool silent = false);
  // Swaps the map at once, without fade and without touching busy or control. False (and the
  // old map kept, no signal) when the map cannot be loaded. The new map's pictures start
  // decoding on workers; while the screen is black (or for the run's first map) nothing under
  // the fade is drawn until they are textures, made a few a frame, for at most HOLD_SECONDS of
  // real time (and HOLD_FRAMES frames; by frames alone where pictures are made in order, as in
  // headless runs) and never past the start of a fade in.
  bool load_map(const std::string& map_path, std::string_view spawn_id = {});
  // Starts decoding on a worker the picture of the map a later load_map(map_path) builds (the
  // event or level variant included), while the screen goes dark before it.
  void prefetch_map_picture(const std::string& map_path);

  // Blocks input, then fades to black over fade_time. Neither fade touches busy.
  [[nodiscard]] eng::Task<> fade_out();
  // Fades to clear over fade_time, then lets input through.
  [[nodiscard]] eng::Task<> fade_in();
  // Black and blocking (or clear and passing) at once, stopping any fade under way.
  void set_fade_now(bool black);
  float fade_alpha() const;

  GameMap* current_map() const;
  Player* player() const;
  eng::Node* world() const { return _world.get(); }

  static constexpr double HOLD_SECONDS = 0.25;
  // The world's own layer: drawn unseen in the last held frame.
  static constexpr int WORLD_LAYER = 0;
  static constexpr int HOLD_FRAMES = 600;
  // What a held frame makes into textures at most (one picture at least): a map picture alone.
  static constexpr size_t HOLD_BYTES_PER_FRAME = size_t(8) << 20;
  // The screen below the fade is held undrawn while the new map's pictures get ready.
  bool holding() const { return _hold_left > 0; }

  // --- Settings ------------------------------------------------------------------------------
  double fade_time = 0.35;
  double min_black_time = 0.35;
  std::string default_sfx = "assets/sfx/pintu";

  // --- State ---------------------------------------------------------------------------------
  bool busy = false;
  eng::ColorRect* fade = nullptr;

  eng::Signal<GameMap*> map_changed;
  eng::Signal<GameMap*> transfer_finished;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;

 private:
  eng::Task<> _jalankan_transfer(std::string map_path, std::string spawn_id, std::string sfx, bool silent);
  eng::Task<> _fade_ke(float alpha);
  void _prefetch_sheets();
  eng::Task<> _prefetch_sheets_next_frame();
  // After a load: the map's pictures asked for, and the screen held while black.
  void _prepare_pictures(bool first_map);
  eng::Task<> _hold_until_ready();
  void _release_hold();
  // A sound name or path as a data path; empty when it names nothing playable.
  static std::string _jalur_suara(std::string_view sfx);

  eng::NodeRef<eng::Node> _world;
  eng::NodeRef<Player> _player;
  eng::NodeRef<GameMap> _current;
  // Maps taken out of the world, freed at the end of the frame.
  std::vector<std::unique_ptr<eng::Node>> _dibuang;
  eng::AudioPlayer* _sfx = nullptr;
  eng::WeakRef<eng::Tween> _fade_tween;
  int _hold_left = 0;
  uint64_t _hold_until_usec = 0;
  bool _hold_running = false;
};

}  // namespace padaro
