/*
 * Turns the parsed JSON record into a MusicConfig. from_json starts from a default config and
 * fills it field by field through track and langkah, noting mistyped fields through Pencatat. It
 * only collects the notes; load reads the record and logs them with its path.
 */
#include "core/music_config.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

namespace {

// Notes a field that is there but cannot be used; the field then keeps its default.
struct Pencatat {
  // May be null, in which case the notes are dropped.
  std::vector<std::string>* out;
  void operator()(std::string_view key, std::string_view masalah) const {
    if (out) out->push_back("'" + std::string(key) + "' " + std::string(masalah));
  }
};

// Rounds to the editor's step and keeps within the range; a non-number keeps the default.
double langkah(const nlohmann::json& j, const char* key, double def, double lo, double hi,
               double step, const Pencatat& catat) {
  // A missing or non-finite value gives the default without a note.
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (!it->is_number()) {
    catat(key, "should be a number");
    return def;
  }
  double x = it->get<double>();
  if (!std::isfinite(x)) return def;
  // With step 0.5, -7.8 is -15.6 steps, rounded to -16, which gives -8.0. Clamping comes last so
  // that rounding cannot leave the range: 9.0 becomes 6.0 when hi is 6.0.
  return std::clamp(std::round(x / step) * step, lo, hi);
}

std::string track(const nlohmann::json& j, const char* key, const Pencatat& catat) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_string()) {
    catat(key, "should be a track name");
    return {};
  }
  return it->get<std::string>();
}

}  // namespace

MusicConfig MusicConfig::from_json(const nlohmann::json& j, std::vector<std::string>* peringatan) {
  MusicConfig c;
  const Pencatat catat{peringatan};
  if (!j.is_object()) return c;
  static constexpr const char* TRACK[] = {"cerah_senin_kamis", "cerah_weekend",  "malam",
                                          "minigame_fishing",  "minigame_padaro", "minigame_bola",
                                          "acara_kampung",     "cutscene"};
  // Paired with TRACK by index, so both lists must keep the same order and length.
  std::string* const tujuan[] = {&c.cerah_senin_kamis, &c.cerah_weekend,   &c.malam,
                                 &c.minigame_fishing,  &c.minigame_padaro, &c.minigame_bola,
                                 &c.acara_kampung,     &c.cutscene};
  for (size_t i = 0; i < std::size(TRACK); ++i) *tujuan[i] = track(j, TRACK[i], catat);
  if (auto it = j.find("cutscene_acak"); it != j.end()) {
    if (!it->is_array()) catat("cutscene_acak", "should be a list of track names");
    // A value of another type is replaced by an empty array, so the loop does nothing after the
    // warning.
    for (const auto& t : it->is_array() ? *it : nlohmann::json::array()) {
      if (t.is_string()) {
        c.cutscene_acak.push_back(t.get<std::string>());
      } else {
        catat("cutscene_acak", "holds an entry that is no track name");
      }
    }
  }
  // Seven flags: a bit mask, or the list of weekday names that count as weekend.
  static constexpr const char* HARI[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
  if (auto it = j.find("hari_weekend"); it != j.end()) {
    if (it->is_number_integer()) {
      // Keeps the mask within seven bits: 200 becomes 127, which is every day, and -1 becomes 0,
      // which is none.
      c.hari_weekend = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, 127));
    } else if (it->is_array()) {
      // A list replaces the default mask instead of adding to it, so an empty list means no
      // weekend at all.
      c.hari_weekend = 0;
      for (const auto& h : *it) {
        const auto nama = h.is_string() ? std::find(std::begin(HARI), std::end(HARI), h.get<std::string>())
                                        : std::end(HARI);
        if (nama == std::end(HARI)) {
          catat("hari_weekend", "holds an entry that is no weekday (Senin ... Minggu)");
          continue;
        }
        // The position in HARI is the bit number: Sabtu and Minggu give 32 + 64 = 96. A repeated
        // day changes nothing.
        c.hari_weekend |= 1 << (nama - std::begin(HARI));
      }
    } else {
      catat("hari_weekend", "should be a bit mask or a list of weekdays");
    }
  }
  c.volume_db = langkah(j, "volume_db", c.volume_db, -40.0, 6.0, 0.5, catat);
  c.fade_detik = langkah(j, "fade_detik", c.fade_detik, 0.0, 5.0, 0.1, catat);
  return c;
}

MusicConfig MusicConfig::load(std::string_view path) {
  auto json = eng::Resources::load_json(path);
  if (!json) return MusicConfig{};
  // Warned about here because from_json returns the defaults for a non-object without a note.
  if (!json->is_object()) eng::log::warn("MusicConfig", std::string(path) + " is not a record");
  std::vector<std::string> peringatan;
  MusicConfig c = from_json(*json, &peringatan);
  for (const std::string& w : peringatan) eng::log::warn("MusicConfig", std::string(path) + ": " + w);
  return c;
}

}  // namespace padaro
