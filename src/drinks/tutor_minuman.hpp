#pragma once
// TutorMinuman: the first drink taught step by step. An overlay over the stall's drink order
// darkens the screen but for what the current step is about, lets touches through only there,
// and carries a card with the step's title, text, a status line and "Lanjut". It follows the
// minigame and frees itself once the minigame has closed; the steps only move forward, except
// that an overshoot sends the player back to pouring the coffee once the glass is poured away.
#include <array>
#include <string_view>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/rect2.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Label;
class PanelContainer;
class SceneTree;
}  // namespace eng

namespace padaro {

class EsTehMinigame;

class TutorMinuman : public eng::CanvasLayer {
 public:
  static constexpr const char* FLAG = "tutor_minuman";
  static constexpr int IDX_MENU = 2;
  static constexpr int LAYER = 42;
  static constexpr double TARGET_KOPI = 0.3;
  static constexpr double TARGET_AIR = 0.9;
  static constexpr double JEDA = 0.7;

  struct Langkah {
    std::string_view j, t;
    bool lanjut;
    std::string_view sorot;
  };
  static const std::array<Langkah, 7> LANGKAH;
  static const Langkah ULANG;

  // The stall's drinks practice, then the flag once its stall has closed.
  [[nodiscard]] static eng::Task<> jalankan(eng::SceneTree& tree);
  // The overlay at the root, above the order view.
  static TutorMinuman* pasang(eng::SceneTree& tree);

  // Takes every touch but those inside its holes, which reach the minigame below.
  class Penghalang : public eng::Control {
   public:
    Penghalang();
    std::vector<eng::Rect2> lubang;
    bool has_point(eng::Vector2 p) const override;
    // r less h, as up to four pieces: above, below, left, right of their overlap.
    static std::vector<eng::Rect2> kurangi(const eng::Rect2& r, const eng::Rect2& h);
    double t = 0;
  };

  TutorMinuman();

  int langkah() const { return _langkah; }
  bool ulang() const { return _ulang; }
  const Penghalang& penghalang() const { return *_penghalang; }
  eng::Button* tombol_lanjut() const { return _lanjut; }
  eng::Label* status() const { return _status; }
  void maju();

 protected:
  void _process(double delta) override;

 private:
  void _ikuti(const EsTehMinigame& m, double delta);
  void _tampil();
  void _set_status(std::string_view s, eng::Color w);
  std::vector<eng::Rect2> _lubang(const EsTehMinigame& m) const;

  int _langkah = 0;
  bool _ulang = false;
  double _tunda = -1;
  bool _pernah_ada = false;
  Penghalang* _penghalang = nullptr;
  eng::PanelContainer* _kartu = nullptr;
  eng::Label *_judul = nullptr, *_teks = nullptr, *_status = nullptr;
  eng::Button* _lanjut = nullptr;
};

}  // namespace padaro
