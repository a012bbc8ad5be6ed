#pragma once
// TutorialAction: the action cards that follow the stall tutorial. Four cards at the bottom of the
// screen explain phases and actions while a pulsing gold spotlight frames the matching piece of
// the status display (the phase pill, the action bars, the skip-phase button); the rest of the
// screen is dimmed and every press is taken, so only the card's button works. Seen once per game.
#include <array>
#include <optional>
#include <string>

#include "engine/control.hpp"
#include "engine/rect2.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Label;
class PanelContainer;
class SceneTree;
}  // namespace eng

namespace padaro {

class StatusHud;

class TutorialAction : public eng::Control {
 public:
  static constexpr int LAYER = 28;
  static constexpr const char* FLAG = "tutor_action";
  static constexpr float LEBAR_KARTU = 640.0f;
  static constexpr float LEBAR_TEKS = 610.0f;
  static constexpr float JARAK_BAWAH = 28.0f;
  static constexpr float GELAP = 0.55f;

  enum class Sasaran { PIL, ACTION, LEWATI };
  struct Langkah {
    const char* judul;
    const char* teks;
    Sasaran sasaran;
  };
  static const std::array<Langkah, 4>& LANGKAH();

  // Shows the cards and returns when the last is closed; at once when they were seen already.
  [[nodiscard]] static eng::Task<> mainkan(eng::SceneTree& tree);
  static bool is_open() { return bool(instance); }
  static inline eng::NodeRef<TutorialAction> instance;

  TutorialAction();

  // The status display among the HUD's nodes, or none.
  static StatusHud* cari_status(eng::SceneTree& tree);
  // The on-screen rectangle of a target, none when the display or the target is missing or hidden.
  static std::optional<eng::Rect2> rect_sasaran(eng::SceneTree& tree, Sasaran s);

  int langkah() const { return _langkah; }
  const std::optional<eng::Rect2>& sorot() const { return _sorot; }
  eng::PanelContainer* kartu() const { return _kartu; }
  eng::Button* tombol() const { return _tombol; }
  // The button: the next card, or the end after the fourth.
  void lanjut();

  eng::Signal<> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& c) override;

 private:
  void _tampilkan_langkah();
  void _tempatkan_kartu();

  int _langkah = 0;
  std::optional<eng::Rect2> _sorot;
  double _waktu = 0.0;
  bool _selesai = false;
  eng::PanelContainer* _kartu = nullptr;
  eng::Label* _judul = nullptr;
  eng::Label* _teks = nullptr;
  eng::Button* _tombol = nullptr;
};

}  // namespace padaro
