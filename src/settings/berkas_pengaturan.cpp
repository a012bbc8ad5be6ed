/*
 * Gives the settings classes shared access to one config file, with typed reads that fall back to
 * a default.
 */
#include "settings/berkas_pengaturan.hpp"

#include <algorithm>
#include <cmath>

namespace padaro::pengaturan {

bool baca(eng::ConfigFile& cfg) { return cfg.load(BERKAS); }

bool tulis(std::string_view seksi,
           const std::vector<std::pair<const char*, eng::Variant>>& nilai) {
  eng::ConfigFile cfg;
  baca(cfg);
  // Keys not listed keep their loaded values, so a caller may write a single key of its section.
  for (const auto& [kunci, v] : nilai) cfg.set_value(seksi, kunci, v);
  return cfg.save(BERKAS);
}

double angka(const eng::ConfigFile& cfg, std::string_view seksi, std::string_view kunci,
             double def, double lo, double hi) {
  eng::Variant v = cfg.get_value(seksi, kunci);
  // Infinity takes def instead of being clamped; with a range of 0 to 1, a finite 1.5 becomes 1.0.
  if (!v.is_number() || !std::isfinite(v.as_float())) return def;
  return std::clamp(v.as_float(), lo, hi);
}

bool benar(const eng::ConfigFile& cfg, std::string_view seksi, std::string_view kunci, bool def) {
  return cfg.get_value(seksi, kunci).as_bool(def);
}

}  // namespace padaro::pengaturan
