#pragma once
// Main: the root of the game scene "scenes/main", in which the whole game is played. On entering
// the tree it builds the scaled HUD and its always-present pieces, adds the directors that run
// beside the world, restores the saved calendar, hands the world and the player to the map
// router, loads the saved or the start map, and wires the daily and per-phase jobs and the
// autosave to the calendar's and the router's signals — in that order, which matters: the
// calendar restore must not reach the daily jobs, and start-up itself never autosaves.
#include <memory>
#include <string>

#include "core/player_profile.hpp"
#include "engine/node.hpp"

namespace eng {
class CanvasLayer;
class Control;
}  // namespace eng

namespace padaro {

class Player;

class Main : public eng::Node {
 public:
  static constexpr const char* SCENE = "scenes/main";
  // The HUD's layer: over the world's own overlay layers (the lamps' glow, the ambient glow,
  // the villagers' speech bubbles on 4, drawn first as the world comes before the HUD), under
  // the door indicators and the rain (5) and every window above them.
  static constexpr int LAYER_HUD = 4;

  Main();

  // The scene as the game starts it: World, Player (with its camera) and the HUD layer holding
  // the status display and the interact button.
  static std::unique_ptr<Main> build();

  std::string start_map = "scenes/maps/padaro";
  std::string start_spawn = "Awal";
  PlayerProfile::Gender jenis_kelamin_pemain = PlayerProfile::Gender::CEWEK;
  // HUD scale, 0.8 to 2.0 in steps of 0.05.
  void set_skala_hud(double skala);
  double skala_hud() const { return _skala_hud; }

  eng::Control* hud_skala() const { return _hud_skala; }

 protected:
  void _ready() override;

 private:
  void _bangun_hud(eng::CanvasLayer* hud);
  void _sesuaikan_hud();
  void _tambah_direktur();
  void _muat_peta_awal();
  void _sambung_tugas_harian();
  // The checks a game runs once when it starts, again after a date is restored in play.
  void _tugas_awal();
  // The jobs of a day that has just begun.
  void _tugas_hari_baru();
  void _cek_quest();
  // The autosave at the end of this frame; tunggu waits for its write too, for a game about to
  // be suspended, which the system may end without another word.
  void _minta_simpan_otomatis(bool tunggu = false);

  double _skala_hud = 1.3;
  eng::Control* _hud_skala = nullptr;
};

// Registers "scenes/main".
void register_main_scene();

}  // namespace padaro
