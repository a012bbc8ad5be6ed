#pragma once
// LoginHarianPanel: the window of the daily login rewards, dressed as the village's small-business
// aid programme. The five boxes of the cycle show twice, once with their cash and once with their
// stall-ingredient packs, marked claimed, today's or waiting, above the button that claims today's
// reward. A modal layer built in code; the game asks it to show itself when a reward is due, the
// developer panel opens it directly.
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "widgets/lukisan_anak.hpp"
#include "widgets/panel_modal.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class LoginHarianPanel : public PanelModal<LoginHarianPanel> {
 public:
  static constexpr int LAYER = 35;
  static constexpr float LEBAR_KOTAK = 156.0f;
  static constexpr float TINGGI_UANG = 132.0f;
  static constexpr float TINGGI_PAKET = 178.0f;
  static constexpr eng::Color MERAH{0xc8 / 255.0f, 0x31 / 255.0f, 0x2b / 255.0f};  // #c8312b
  static constexpr double JEDA_AWAL = 1.2;   // seconds after the start or a new day
  static constexpr double JEDA_ULANG = 0.5;  // seconds between tests while the game is busy

  enum class Keadaan { MENUNGGU, HARI_INI, DIKLAIM };

  // One box of either row; it draws itself.
  class _Kotak : public eng::Control {
   public:
    _Kotak(int hari, bool paket);
    int hari = 0;  // 0..4
    bool paket = false;
    Keadaan keadaan = Keadaan::MENUNGGU;

   protected:
    void _draw(eng::Canvas& c) override;

   private:
    void _gambar_uang(eng::Canvas& c) const;
    void _gambar_paket(eng::Canvas& c) const;
  };

  LoginHarianPanel();

  // A tampilkan_jika_perlu run is waiting.
  static inline bool _menunggu = false;

  // Opens the panel and returns when it closes; nothing while one is open.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);
  // No calendar, or its total day is 2 or more: the first game day stays free of it.
  static bool hari_boleh();
  // Waits 1.2 s, then until the game is free, and opens the panel when a reward is due.
  [[nodiscard]] static eng::Task<> tampilkan_jika_perlu(eng::SceneTree& tree);
  // Nothing holds the player: no map change, scene, dialogue, stall, stall tutorial due or action
  // cards up.
  static bool game_bebas();

  const std::vector<_Kotak*>& kotak_uang() const { return _uang; }
  const std::vector<_Kotak*>& kotak_paket() const { return _paket; }
  eng::Button* tombol_klaim() const { return _klaim; }
  eng::Label* status() const { return _status; }

 protected:
  void _ready() override;

 private:
  void _segarkan();
  void _klaim_hari_ini();

  std::vector<_Kotak*> _uang;
  std::vector<_Kotak*> _paket;
  // The two rows of boxes change only with a claim: painted once, copied every frame.
  LukisanAnak _lukisan_uang;
  LukisanAnak _lukisan_paket;
  eng::Button* _klaim = nullptr;
  eng::Label* _status = nullptr;
};

}  // namespace padaro
