#pragma once
// SpeedButton: the HUD's speed switch, placed by the HUD at the top right next to the
// settings button. It reads "x2 ▾" while the speed-up is chosen (also while a minigame holds
// the world at normal speed), opens a two-option menu below itself, and shows the speed
// controller's short messages below it for a few seconds.
#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/object.hpp"
#include "engine/panel_container.hpp"
#include "engine/tween.hpp"

namespace padaro {

class SpeedButton : public eng::Button {
 public:
  static constexpr float LEBAR = 112.0f;
  static constexpr float TINGGI = 36.0f;
  static constexpr double PESAN_TAMPIL = 2.4;
  static constexpr double PESAN_PUDAR = 0.5;

  SpeedButton();
  SpeedButton(const SpeedButton&) = delete;
  SpeedButton& operator=(const SpeedButton&) = delete;

  bool is_menu_open() const { return _menu != nullptr && _menu->is_visible(); }
  void buka_menu();
  void tutup_menu();
  void tampilkan_pesan(const std::string& text);
  // The message label (empty text when none was shown).
  eng::Label* label_pesan() const { return _pesan; }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;

 private:
  eng::Button* _buat_opsi(eng::Node& kolom, const char* judul, int kali);
  void _segarkan_tampilan();
  void _segarkan_menu();
  void _tata_pesan();

  eng::PanelContainer* _menu = nullptr;
  eng::Button* _opsi_x1 = nullptr;
  eng::Button* _opsi_x2 = nullptr;
  eng::Label* _sub_x1 = nullptr;
  eng::Label* _sub_x2 = nullptr;
  eng::Label* _pesan = nullptr;
  eng::WeakRef<eng::Tween> _pesan_tween;
  int _tampil_x2 = -1;  // the look last drawn: -1 none yet
};

}  // namespace padaro
