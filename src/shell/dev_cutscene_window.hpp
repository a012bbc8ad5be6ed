#pragma once
// DevCutsceneWindow: the developer's picker of any cutscene of the game. It groups the
// cutscene director's records by the villager they belong to, shows a card per villager with
// how many of that villager's cutscenes were seen, and lists the chosen villager's cutscenes
// with their status and conditions. Pressing one jumps to it (DevTools::lompat_adegan); on
// success the window reports `dimainkan` and closes. It changes no game state itself and is
// rebuilt from the director's records at every opening. Opened by the developer panel.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "story/special_scene.hpp"

namespace eng {
class Button;
class Label;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class DevCutsceneWindow : public eng::Control {
 public:
  static constexpr std::array<std::string_view, 12> URUTAN = {
      "dani", "rani", "jamal", "bu_yani", "pak_damar", "ustad_saipul",
      "mei",  "tirto", "laras", "pak_yanto", "kang_cecep", "bu_lala"};
  static constexpr std::string_view LAINNYA = "_lainnya";
  static constexpr float GELAP = 0.55f;
  static constexpr float TINGGI_MIN = 260.0f;
  static constexpr float TINGGI_MAKS = 560.0f;

  // One villager's cutscenes (or those of nobody, LAINNYA), in id order.
  struct Grup {
    std::string id;
    std::vector<SpecialScene> adegan;
  };

  DevCutsceneWindow();
  DevCutsceneWindow(const DevCutsceneWindow&) = delete;
  DevCutsceneWindow& operator=(const DevCutsceneWindow&) = delete;

  // Creates the window under induk and returns it at once, so the caller can connect to
  // dimainkan.
  static DevCutsceneWindow* buka(eng::Node& induk);

  // The groups in card order, from the scenes given: sorted by id, the first of each once key
  // only, "intro_" and "player_" scenes and those of no villager of the table under LAINNYA.
  static std::vector<Grup> kelompokkan(std::vector<SpecialScene> scenes);

  const std::vector<Grup>& grup() const { return _grup; }
  const std::string& terpilih() const { return _terpilih; }
  void pilih(const std::string& grup_id);
  void tutup();

  // A cutscene jump succeeded; the window closes right after.
  eng::Signal<> dimainkan;

 private:
  void _bangun();
  void _isi_kartu(eng::Control& grid);
  void _tekan(size_t indeks);
  const Grup* _cari(std::string_view id) const;
  // "Lainnya" for LAINNYA, else the villager table's name, else the id.
  static std::string _nama(std::string_view grup_id);

  std::vector<Grup> _grup;
  std::string _terpilih;
  std::vector<std::pair<std::string, eng::WeakRef<eng::Button>>> _kartu;
  eng::WeakRef<eng::Label> _judul;
  eng::WeakRef<eng::VBoxContainer> _daftar;
  eng::WeakRef<eng::Label> _hasil;
};

}  // namespace padaro
