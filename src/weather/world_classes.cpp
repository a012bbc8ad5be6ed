/*
 * Registers the two lighting classes with the node registry, each with a callback that copies a
 * map object's custom properties into the new node. The small readers above the registration share
 * one rule: a missing or wrongly typed value leaves the node's own default in place, so a map
 * needs to list just the settings it changes.
 */
#include "weather/world_classes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/node_registry.hpp"
#include "weather/day_night_cycle.hpp"
#include "weather/time_light.hpp"

namespace padaro {

namespace {

// Out-of-range numbers are pulled to the nearest limit rather than refused: a kedip of 2 becomes
// 0.5, while a text value leaves 0.03.
double angka(const eng::Dictionary& p, const char* key, double def, double lo, double hi) {
  const eng::Variant v = p.get(key);
  if (!v.is_number()) return def;
  const double x = v.as_float();
  // Checked before clamping because NaN passes through std::clamp unchanged and would spread into
  // the tint or lamp energy. Infinity gives the default too, not the limit.
  return std::isfinite(x) ? std::clamp(x, lo, hi) : def;
}

// Writes to out only on a match, so the caller's colour doubles as the default.
void warna(const eng::Dictionary& p, const char* key, eng::Color& out) {
  const eng::Variant v = p.get(key);
  if (v.is_color()) out = v.as_color();
}

// An enum by its name ("MALAM") or its number.
Phase fase(const eng::Dictionary& p, const char* key, Phase def) {
  const eng::Variant v = p.get(key);
  // Clamped as a 64-bit number before the cast, so a huge value cannot wrap into the range; 7
  // becomes 2 and -1 becomes 0.
  if (v.is_int()) return static_cast<Phase>(std::clamp<int64_t>(v.as_int(), 0, 2));
  if (v.is_string()) {
    const std::string s = v.as_string();
    // Names must match exactly, capitals included; another spelling gives the default.
    if (s == "PAGI") return Phase::PAGI;
    if (s == "SIANG") return Phase::SIANG;
    if (s == "MALAM") return Phase::MALAM;
  }
  return def;
}

}  // namespace

void register_world_classes() {
  eng::NodeRegistry::register_type<DayNightCycle>(
      "DayNightCycle", [](DayNightCycle& n, const eng::TiledObject& o, eng::MapBuildContext&) {
        const eng::Dictionary& p = o.properties;
        warna(p, "warna_pagi", n.warna_pagi);
        warna(p, "warna_siang", n.warna_siang);
        warna(p, "warna_malam", n.warna_malam);
        warna(p, "warna_mendung", n.warna_mendung);
        warna(p, "warna_hujan", n.warna_hujan);
        warna(p, "pengali_malam_mendung", n.pengali_malam_mendung);
        warna(p, "pengali_malam_hujan", n.pengali_malam_hujan);
        // The member is passed as its own default, which keeps the values from the class
        // declaration as the one source of defaults.
        n.kekuatan_dalam_ruangan = angka(p, "kekuatan_dalam_ruangan", n.kekuatan_dalam_ruangan, 0.0, 1.0);
        n.lama_transisi = angka(p, "lama_transisi", n.lama_transisi, 0.0, 60.0);
        n.preview_di_editor = p.get_bool("preview_di_editor", n.preview_di_editor);
        n.preview_fase = fase(p, "preview_fase", n.preview_fase);
      });
  eng::NodeRegistry::register_type<TimeLight>(
      "TimeLight", [](TimeLight& n, const eng::TiledObject& o, eng::MapBuildContext&) {
        const eng::Dictionary& p = o.properties;
        n.terang = angka(p, "terang", n.terang, 0.0, 4.0);
        n.kedip = angka(p, "kedip", n.kedip, 0.0, 0.5);
        warna(p, "warna", n.warna);
        // The lower limit of 1 keeps the glow's rectangle from becoming empty or inverted.
        n.jangkauan = static_cast<float>(angka(p, "jangkauan", n.jangkauan, 1.0, 2000.0));
      });
}

}  // namespace padaro
