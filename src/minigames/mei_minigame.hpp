#pragma once
// MeiMinigame: the one frame every villager help minigame runs in. `mainkan` opens the game
// registered under a key on overlay layer 16, waits for its stars and hands them back: 1–3 for a
// finished game, 0 for "Lewati" or a refused opening (one already open, an unknown key). The
// frame owns the dimmed screen, the 860×540 window with title, hint and "Lewati", the game loop,
// the pointer routing, the floating effects and the star card; while a game is open it holds one
// entry in LayarPenuh, so the world runs at normal speed and the HUD steps aside.
//
// How a minigame plugs in:
//  1. Subclass MeiMinigame in src/minigames/<name>.hpp/.cpp. Declare each tunable setting as a
//     public member with its default and list it in the constructor with `setelan("name", x)`
//     (int, double, bool or text); a caller's `opsi` then sets it by that name before `_siapkan`.
//  2. Override the five operations (all optional):
//       _siapkan()            set judul, petunjuk and teks_hasil; build the board from settings
//       _gambar_statik(c)     what never changes; painted once into the window's cached texture
//       _gambar_dinamis(c)    everything that moves, every frame (effects follow on top)
//       _masukan(e)           left button or first real finger: press, move, release, captured,
//                             in window coordinates; ignore it once selesai_main is set
//       _tiap_frame(dt)       timers and movement, until the game has ended
//     Draw in window coordinates (AREA is the board); use MiniGfx, ShopUI's palette, Sfx, and the
//     shared pieces of minigame_bantu.hpp (message line, mood, time bar, stars from mistakes).
//  3. End with `_akhiri(1..3)`, also on a time-out; only the first call counts.
//  4. Add the key and class to the table in daftar_minigame.cpp. `padaro --demo minigame/KEY`
//     then opens it (both generators seeded), tests/support/minigame_test.hpp plays it in tests,
//     scripts in tests/fixtures/scripts/minigame/KEY_menang.txt (3 stars), KEY_kalah.txt (1) and
//     KEY_lewati.txt (0) are played by a test, and bench/minigame_bench.cpp takes a case for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/layar_penuh.hpp"
#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "engine/vector2.hpp"
#include "widgets/lukisan_tetap.hpp"
#include "widgets/mini_gfx.hpp"

namespace eng {
class Button;
class Label;
class PanelContainer;
}  // namespace eng

namespace padaro {

class MeiMinigame : public eng::Control {
 public:
  static constexpr int LAYER = 16;
  static constexpr eng::Vector2 WIN{860.0f, 540.0f};
  static constexpr eng::Rect2 AREA{24.0f, 128.0f, 812.0f, 388.0f};
  static constexpr eng::Color KAYU{0.55f, 0.36f, 0.2f};
  static constexpr eng::Color TINTA{0.2f, 0.24f, 0.4f};
  static constexpr eng::Color GARIS_KEPALA{0.9f, 0.78f, 0.55f};
  static constexpr eng::Color WARNA_PETUNJUK{0.4f, 0.32f, 0.25f};
  static constexpr eng::Color WARNA_LEWATI{0.85f, 0.82f, 0.76f};
  static constexpr eng::Color EMAS{1.0f, 0.85f, 0.3f};
  static constexpr double UMUR_TEKS = 1.0;
  static constexpr double UMUR_PERCIK = 0.7;

  // Opens the game of key nama with the caller's settings and returns its stars (0–3).
  [[nodiscard]] static eng::Task<int> mainkan(eng::SceneTree& tree, std::string nama,
                                              eng::Dictionary opsi = {});
  // The same for a game already made (its key set by the maker); tests play their own games.
  [[nodiscard]] static eng::Task<int> mainkan_objek(eng::SceneTree& tree,
                                                    std::unique_ptr<MeiMinigame> game,
                                                    eng::Dictionary opsi = {});
  // A game is in the tree (until the end of the frame its result went out in).
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<MeiMinigame> instance;

  // The game registered under nama, with its class defaults; null for an unknown key.
  static std::unique_ptr<MeiMinigame> buat(std::string_view nama);
  static bool terdaftar(std::string_view nama);
  static std::vector<std::string> kunci();
  // Seeds every game's own generator when set (the demo launcher and tests); the game never
  // sets it, so no set-up repeats from one play to the next.
  static inline std::optional<uint64_t> benih_uji;

  // The window's scale on a screen of that size: never enlarged, 10 px of margin at least.
  static float skala_untuk(eng::Vector2 layar);

  MeiMinigame();
  MeiMinigame(const MeiMinigame&) = delete;
  MeiMinigame& operator=(const MeiMinigame&) = delete;

  // Sets settings by name, in the dictionary's order. Unknown names are ignored; a value of
  // the wrong type is refused with a warning naming the game and the setting.
  void terapkan_opsi(const eng::Dictionary& opsi);
  const std::string& nama() const { return _nama; }
  void set_nama(std::string nama) { _nama = std::move(nama); }

  // A floating text (translated now) and a burst of sparks, in window coordinates.
  void efek_teks(eng::Vector2 p, std::string_view s, eng::Color warna = eng::Canvas::WHITE);
  void efek_percik(eng::Vector2 p, eng::Color warna = EMAS, int jumlah = 12);
  const std::vector<MiniGfx::Efek>& efek() const { return _efek; }

  // The window: its screen placement follows the screen size.
  eng::Control* jendela() const { return _jendela; }
  // A window point on the screen.
  eng::Vector2 ke_layar(eng::Vector2 p) const;

  std::string judul;
  std::string petunjuk;
  std::vector<std::string> teks_hasil{"", "Lumayan, lain kali lebih teliti ya.",
                                      "Bagus! Rapi sekali.", "Sempurna! Kerja yang rapi."};
  int bintang = 0;
  bool selesai_main = false;
  eng::RandomNumberGenerator rng;

  // Once, with the result; `mainkan` waits for it.
  eng::Signal<int> selesai;

  // How many times the static layer was painted (once per play where the screen can cache).
  int gambar_statik_kali() const { return _statik.kali_dilukis(); }
  double waktu_main() const { return _t; }

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

  virtual void _siapkan() {}
  virtual void _gambar_statik(eng::Canvas& /*c*/) {}
  virtual void _gambar_dinamis(eng::Canvas& /*c*/) {}
  virtual void _masukan(const eng::Control::Pointer& /*e*/) {}
  virtual void _tiap_frame(double /*delta*/) {}

  // Ends the game with b stars (clamped to 0–3); only the first call counts.
  void _akhiri(int b);

  void setelan(std::string nama, int& v) { _setelan.push_back({std::move(nama), &v}); }
  void setelan(std::string nama, double& v) { _setelan.push_back({std::move(nama), &v}); }
  void setelan(std::string nama, bool& v) { _setelan.push_back({std::move(nama), &v}); }
  void setelan(std::string nama, std::string& v) { _setelan.push_back({std::move(nama), &v}); }

  // Time since set-up, for pulsing and swaying.
  double _t = 0.0;

 private:
  struct Setelan {
    std::string nama;
    std::variant<int*, double*, bool*, std::string*> tempat;
  };

  void _bangun_jendela();
  void _paskan();
  void _gambar(eng::Canvas& c);
  void _gambar_bingkai(eng::Canvas& c) const;
  void _gambar_redup(eng::Canvas& c) const;
  void _terima(const eng::InputEvent& event);
  void _tampilkan_kartu();
  void _kirim(int b);

  std::string _nama;
  std::vector<Setelan> _setelan;
  std::vector<MiniGfx::Efek> _efek;
  LayarPenuh::Tiket _layar;
  eng::Control* _jendela = nullptr;
  eng::Button* _lewati = nullptr;
  eng::Control* _kartu = nullptr;
  eng::Label* _kartu_bintang = nullptr;
  eng::Label* _kartu_teks = nullptr;
  LukisanTetap _statik;
  bool _terkirim = false;
};

}  // namespace padaro
