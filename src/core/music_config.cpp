#include "core/music_config.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {

// Rounds to the editor's step and keeps within the range; a non-number keeps the default.
double langkah(const nlohmann::json& j, const char* key, double def, double lo, double hi,
               double step) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  double x = it->get<double>();
  if (!std::isfinite(x)) return def;
  return std::clamp(std::round(x / step) * step, lo, hi);
}

std::string track(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

MusicConfig MusicConfig::from_json(const nlohmann::json& j) {
  MusicConfig c;
  if (!j.is_object()) return c;
  c.cerah_senin_kamis = track(j, "cerah_senin_kamis");
  c.cerah_weekend = track(j, "cerah_weekend");
  c.malam = track(j, "malam");
  c.minigame_fishing = track(j, "minigame_fishing");
  c.minigame_padaro = track(j, "minigame_padaro");
  c.minigame_bola = track(j, "minigame_bola");
  c.acara_kampung = track(j, "acara_kampung");
  c.cutscene = track(j, "cutscene");
  if (auto it = j.find("cutscene_acak"); it != j.end() && it->is_array()) {
    for (const auto& t : *it) {
      if (t.is_string()) c.cutscene_acak.push_back(t.get<std::string>());
    }
  }
  // Seven flags: a bit mask, or the list of weekday names that count as weekend.
  static constexpr const char* HARI[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
  if (auto it = j.find("hari_weekend"); it != j.end()) {
    if (it->is_number_integer()) {
      c.hari_weekend = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, 127));
    } else if (it->is_array()) {
      c.hari_weekend = 0;
      for (const auto& h : *it) {
        if (!h.is_string()) continue;
        for (int i = 0; i < 7; ++i) {
          if (h.get<std::string>() == HARI[i]) c.hari_weekend |= 1 << i;
        }
      }
    }
  }
  c.volume_db = langkah(j, "volume_db", c.volume_db, -40.0, 6.0, 0.5);
  c.fade_detik = langkah(j, "fade_detik", c.fade_detik, 0.0, 5.0, 0.1);
  return c;
}

MusicConfig MusicConfig::load(std::string_view path) {
  auto json = eng::Resources::load_json(path);
  if (!json) return MusicConfig{};
  if (!json->is_object()) eng::log::warn("MusicConfig", std::string(path) + " is not a record");
  return from_json(*json);
}

}  // namespace padaro
