#pragma once
// DayNightCycle: the world tint of a map scene, a direct child of its map root. It tints
// everything drawn in the world (not the overlay layers) by the phase of the day and today's
// weather, moving over lama_transisi seconds at each phase change, and publishes
// night_amount (1 at night, 0 otherwise, in between while dusk or dawn runs) for the lamps.
// Indoor maps get only a share of the weather. Joins the group "day_night".
#include "core/game_calendar.hpp"
#include "engine/canvas_modulate.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/tween.hpp"

namespace padaro {

class DayNightCycle : public eng::CanvasModulate {
 public:
  static constexpr const char* GROUP = "day_night";

  DayNightCycle();
  DayNightCycle(const DayNightCycle&) = delete;
  DayNightCycle& operator=(const DayNightCycle&) = delete;

  // The tint for phase p under today's weather on this map.
  eng::Color color_for(Phase p) const;
  static double night_for(Phase p) { return p == Phase::MALAM ? 1.0 : 0.0; }

  double night_amount() const { return _night_amount; }
  void set_night_amount(double n) { _night_amount = n; }
  bool is_transitioning() const;

  // The map-editor preview: the preview phase's colour without weather while on, else white.
  // Only map tools call it; the game follows the calendar.
  void terapkan_preview();

  // The suasana of a map (0 outdoors, 1 indoors, 2 no ambience); 0 for a node that is not a
  // map. suasana_peta asks the nearest map above a node.
  static int suasana_dari(const eng::Node* map);
  static int suasana_peta(const eng::Node* node);

  // Settings (a map scene may override them).
  eng::Color warna_pagi{1.0f, 0.92f, 0.82f};
  eng::Color warna_siang{1.0f, 1.0f, 1.0f};
  eng::Color warna_malam{0.16f, 0.19f, 0.38f};
  eng::Color warna_mendung{0.52f, 0.58f, 0.7f};
  eng::Color warna_hujan{0.4f, 0.45f, 0.6f};
  eng::Color pengali_malam_mendung{0.85f, 0.88f, 0.95f};
  eng::Color pengali_malam_hujan{0.7f, 0.75f, 0.88f};
  double kekuatan_dalam_ruangan = 0.35;
  double lama_transisi = 2.5;
  bool preview_di_editor = false;
  Phase preview_fase = Phase::MALAM;

 protected:
  void _enter_tree() override;

 private:
  void _on_phase_changed(Phase p);

  double _night_amount = 0.0;
  eng::WeakRef<eng::Tween> _transisi;
  eng::WeakRef<GameCalendar> _terhubung;
};

}  // namespace padaro
