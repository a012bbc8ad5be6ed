/*
 * Turns phase and weather into a tint and a night amount. On entering the tree both are set at
 * once from the calendar; after that its phase_changed signal starts a tween that moves them
 * together. color_for picks the phase's base colour and mixes in the weather, weakened when the
 * parent map is indoors. The transition and the calendar are held by weak references, so neither
 * is kept alive from here.
 */
#include "weather/day_night_cycle.hpp"

#include "engine/map_root.hpp"
#include "engine/scene_tree.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"

namespace padaro {

namespace {

// Blends the colour channels but keeps the alpha of a, so weather settings cannot change the
// tint's opacity.
eng::Color campur(eng::Color a, eng::Color b, double t) {
  eng::Color c = a.lerp(b, static_cast<float>(t));
  c.a = a.a;
  return c;
}

}  // namespace

DayNightCycle::DayNightCycle() : eng::CanvasModulate("DayNightCycle") {}

// Tries the typed map first, then the raw map property. A null node, an unknown name or a missing
// property falls through to 0, outdoors.
int DayNightCycle::suasana_dari(const eng::Node* map) {
  if (auto* gm = dynamic_cast<const GameMap*>(map)) return static_cast<int>(gm->suasana);
  // A map built without the game's map class: its property, by number or by name.
  if (auto* mr = dynamic_cast<const eng::MapRoot*>(map)) {
    const eng::Variant v = mr->map_properties().get("suasana");
    if (v.is_int()) return static_cast<int>(v.as_int());
    if (v.as_string() == "Dalam ruangan") return 1;
    if (v.as_string() == "Mati") return 2;
  }
  return 0;
}

// The walk starts at the node itself and stops at the first map root, so a nested map answers
// before the one around it.
int DayNightCycle::suasana_peta(const eng::Node* node) {
  for (const eng::Node* n = node; n != nullptr; n = n->parent()) {
    if (dynamic_cast<const eng::MapRoot*>(n) != nullptr) return suasana_dari(n);
  }
  return 0;
}

eng::Color DayNightCycle::color_for(Phase p) const {
  const eng::Color base = p == Phase::PAGI ? warna_pagi : p == Phase::MALAM ? warna_malam : warna_siang;
  const Cuaca::Jenis cuaca = Cuaca::sekarang();
  if (cuaca == Cuaca::Jenis::CERAH) return base;
  const bool hujan = cuaca == Cuaca::Jenis::HUJAN;
  // Only the parent counts: the tint sits directly under its map root.
  const bool dalam = suasana_dari(parent()) == 1;
  const double m = dalam ? kekuatan_dalam_ruangan : 1.0;
  // Night is multiplied rather than blended: the overcast and rain colours are lighter than the
  // night tint, so a blend towards them would brighten it. Indoors in rain, red's multiplier 0.7
  // weakens to 1 - 0.3 * 0.35 = 0.895, giving 0.16 * 0.895, about 0.143.
  if (p == Phase::MALAM) {
    const eng::Color pengali = hujan ? pengali_malam_hujan : pengali_malam_mendung;
    eng::Color k = campur(eng::Color{1.0f, 1.0f, 1.0f}, pengali, m);
    k.a = 1.0f;
    return base * k;
  }
  // By day the weather takes at most 85 percent: outdoors at noon in rain, red goes from 1.0 to 1
  // - 0.6 * 0.85 = 0.49.
  return campur(base, hujan ? warna_hujan : warna_mendung, 0.85 * m);
}

bool DayNightCycle::is_transitioning() const {
  eng::Tween* t = _transisi.get();
  return t != nullptr && t->is_valid();
}

void DayNightCycle::terapkan_preview() {
  if (!preview_di_editor) {
    set_color(eng::Canvas::WHITE);
    _night_amount = 0.0;
    return;
  }
  const eng::Color base = preview_fase == Phase::PAGI   ? warna_pagi
                          : preview_fase == Phase::MALAM ? warna_malam
                                                          : warna_siang;
  set_color(base);
  _night_amount = night_for(preview_fase);
}

void DayNightCycle::_enter_tree() {
  add_to_group(GROUP);
  GameCalendar* cal = GameCalendar::instance.get();
  if (cal == nullptr) return;  // keeps the tint it was placed with
  // A node that leaves and re-enters the tree must not connect twice to the same calendar, or a
  // phase change would run the handler once per entry.
  if (_terhubung.get() != cal) {
    cal->phase_changed.connect(*this, [this](Phase p) { _on_phase_changed(p); });
    _terhubung = cal;
  }
  set_color(color_for(cal->phase));
  _night_amount = night_for(cal->phase);
}

void DayNightCycle::_on_phase_changed(Phase p) {
  // The old transition has to stop first, or two tweens would write the same tint. Outside the
  // tree nothing new is started; _enter_tree sets the current phase when the node returns.
  if (eng::Tween* t = _transisi.get()) t->kill();
  if (!is_inside_tree()) return;
  eng::Tween* t = tree()->create_tween(this);
  // Run in parallel with the same length, so the lamps that read night_amount brighten in step
  // with the darkening tint.
  t->set_parallel(true).set_trans(eng::Trans::SINE).set_ease(eng::Ease::IN_OUT);
  t->tween_property(static_cast<eng::CanvasModulate*>(this), &eng::CanvasModulate::color,
                    &eng::CanvasModulate::set_color, color_for(p), lama_transisi);
  t->tween_property(this, &DayNightCycle::night_amount, &DayNightCycle::set_night_amount,
                    night_for(p), lama_transisi);
  _transisi = t;
}

}  // namespace padaro
