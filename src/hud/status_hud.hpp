#pragma once
// StatusHud: the HUD's status display. A tappable pill with the phase and season icons, the
// phase's name and the date; below it one bar per action of the phase (green while left, dark
// red once spent) and a button that skips the rest of a daytime phase after a second tap of its
// own (from 0.3 s to 2 s after the first). A tap on the pill, and every change of season, shows a
// passing hint with season, year and weather.
#include <array>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/color.hpp"
#include "engine/label.hpp"
#include "engine/object.hpp"
#include "engine/panel_container.hpp"
#include "engine/tween.hpp"
#include "hud/hud_icon.hpp"

namespace padaro {

class StatusHud : public eng::VBoxContainer {
 public:
  static constexpr eng::Color WARNA_ACTION_ADA{0.3f, 1.0f, 0.42f, 1.0f};
  static constexpr eng::Color WARNA_ACTION_HABIS{0.42f, 0.1f, 0.1f, 0.92f};
  static constexpr double KONFIRMASI_DETIK = 2.0;
  static constexpr const char* TEKS_LEWATI = "Lewati fase ▸";
  static constexpr const char* TEKS_YAKIN = "Yakin? Tap lagi";

  StatusHud();

  // Every condition under which skipping the phase is allowed right now.
  static bool boleh_lewati();
  eng::Button* tombol_lewati() const { return _lewati; }
  // The phase pill and the row of action bars, for the first days' guidance to point at.
  eng::PanelContainer* pill() const { return _pill; }
  eng::HBoxContainer* baris_action() const { return _bar_baris; }
  eng::Color warna_bar(int i) const { return _warna[i]; }
  bool bar_tampil(int i) const;
  eng::Label* hint() const { return _hint; }
  // Refreshes phase, date and bars; with pulse the pill swells once.
  void segarkan(bool pulse);
  void tampilkan_hint();

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  void _sambung();
  void _warnai_bar(bool pudar);
  void _set_warna(int i, eng::Color c);
  void _tekan_lewati();

  eng::PanelContainer* _pill = nullptr;
  HudIcon* _phase_icon = nullptr;
  HudIcon* _season_icon = nullptr;
  eng::Label* _phase_label = nullptr;
  eng::Label* _date_label = nullptr;
  eng::Label* _hint = nullptr;
  eng::HBoxContainer* _bar_baris = nullptr;
  std::array<eng::PanelContainer*, 3> _bar{};
  std::array<eng::Color, 3> _warna{};
  eng::Button* _lewati = nullptr;
  eng::WeakRef<eng::Tween> _hint_tween;
  eng::WeakRef<eng::Tween> _pulse_tween;
  double _konfirmasi = 0.0;  // seconds left of an armed skip; 0 unarmed
  bool _tersambung = false;
};

}  // namespace padaro
