#pragma once
// QuestPanel: the quest board's window, opened from the board on jalan2. Today's three offers
// with their rewards and deadlines, the once-a-day reroll and taking an offer; or the running
// quest with its cancel button. Every choice asks for a second tap; the confirmations live as
// long as the window and survive its rebuilds. It only reads the board and calls its rules.
#include <array>
#include <memory>
#include <vector>

#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "items/kartu_tengah.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class SceneTree;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class QuestPanel : public Jendela<QuestPanel, KartuTengah> {
 public:
  static constexpr float LEBAR_KARTU = 300.0f;
  static constexpr float UKURAN_IKON = 64.0f;

  QuestPanel();

  // Opens the board, holding the player, and returns when it closes; nothing while it is open.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);

  // The taps of the buttons, as the buttons make them.
  void ketuk_ambil(int i);
  void ketuk_batal();
  void ketuk_reroll();

  int konfirmasi() const { return _konfirmasi; }
  bool konfirmasi_batal() const { return _konfirmasi_batal; }
  bool konfirmasi_reroll() const { return _konfirmasi_reroll; }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  // Replaces the window's contents from the board's state now.
  void _susun();
  std::unique_ptr<eng::Control> _kartu(const eng::Dictionary& q, int i);
  void _segarkan_tombol_ambil();

  int _konfirmasi = -1;
  bool _konfirmasi_batal = false;
  bool _konfirmasi_reroll = false;
  eng::VBoxContainer* _konten = nullptr;
  std::array<eng::Button*, 3> _tombol_ambil{};
  eng::Button* _tombol_batal = nullptr;
  eng::Button* _tombol_reroll = nullptr;
  // Rows taken off by a rebuild, freed next frame: the button that rebuilt is still inside its
  // own press.
  std::vector<std::unique_ptr<eng::Node>> _dibuang;
};

}  // namespace padaro
