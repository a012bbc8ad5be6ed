#pragma once
// MusicConfig: the record naming the music tracks (assets/audio/music_config). A track is a
// data path such as "assets/audio/dunia_cerah" (the extension is probed); empty means none.
// Every field is type-checked on load and out-of-range numbers are clamped, so a damaged
// record gives a quieter game, never a broken one.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace padaro {

struct MusicConfig {
  static constexpr const char* PATH = "assets/audio/music_config";
  // Friday, Saturday and Sunday (bit 0 is Monday).
  static constexpr int WEEKEND_BAWAAN = 112;

  // Musik Harian (BGM Dunia)
  std::string cerah_senin_kamis;
  std::string cerah_weekend;
  std::string malam;
  int hari_weekend = WEEKEND_BAWAAN;
  // Musik Minigame
  std::string minigame_fishing;
  std::string minigame_padaro;
  std::string minigame_bola;
  // Musik Acara Warga
  std::string acara_kampung;
  // Musik Cutscene
  std::vector<std::string> cutscene_acak;
  std::string cutscene;
  // Pengaturan
  double volume_db = -8.0;
  double fade_detik = 1.0;

  bool is_weekend(int weekday) const {
    return weekday >= 0 && weekday < 7 && ((hari_weekend >> weekday) & 1) != 0;
  }

  // The record at path; a blank config (all tracks empty) when it is missing or unreadable.
  static MusicConfig load(std::string_view path = PATH);
  // From a record already read; unknown or mistyped fields keep their defaults, each with a
  // warning naming the field in `peringatan` (load() logs them with the file's name).
  static MusicConfig from_json(const nlohmann::json& j, std::vector<std::string>* peringatan = nullptr);
};

}  // namespace padaro
