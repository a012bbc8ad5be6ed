/*
 * Loads the sound settings once, then turns each linear volume into a mute flag and a decibel
 * level on its bus. The hook set during static initialisation lets core trigger the load without
 * depending on this class. Changing a field alone has no effect on the buses until terapkan runs,
 * and simpan is what stores it.
 */
#include "settings/audio_settings.hpp"

#include <algorithm>
#include <cmath>

#include "core/kait_pengaturan.hpp"
#include "engine/audio_server.hpp"
#include "settings/berkas_pengaturan.hpp"

namespace padaro {

namespace {
// Sounds and music in core ask for these settings through their hook.
const bool _terpasang = (KaitPengaturan::audio = &AudioSettings::pastikan, true);
}  // namespace

void AudioSettings::reset() {
  bgm = sfx = 1.0;
  ketik = langkah = true;
  _siap = false;
}

void AudioSettings::pastikan() {
  if (_siap) return;
  _siap = true;
  eng::ConfigFile cfg;
  if (pengaturan::baca(cfg)) {
    bgm = pengaturan::angka(cfg, SEKSI, "bgm", 1.0, 0.0, 1.0);
    sfx = pengaturan::angka(cfg, SEKSI, "sfx", 1.0, 0.0, 1.0);
    ketik = pengaturan::benar(cfg, SEKSI, "ketik", true);
    langkah = pengaturan::benar(cfg, SEKSI, "langkah", true);
  }
  // Done even when the file could not be read, so the defaults have buses to act on.
  for (const char* bus : {BUS_BGM, BUS_SFX}) {
    if (!eng::AudioServer::has_bus(bus)) eng::AudioServer::add_bus(bus);
  }
  terapkan();
}

void AudioSettings::terapkan() {
  const std::pair<const char*, double> buses[] = {{BUS_BGM, bgm}, {BUS_SFX, sfx}};
  for (auto [bus, nilai] : buses) {
    if (!eng::AudioServer::has_bus(bus)) continue;
    eng::AudioServer::set_bus_mute(bus, nilai <= SENYAP);
    // The floor keeps log10 away from zero: 1.0 gives 0 dB, 0.5 about -6 dB, and 0 is held at -60
    // dB.
    eng::AudioServer::set_bus_volume_db(bus, 20.0 * std::log10(std::max(nilai, SENYAP)));
  }
}

bool AudioSettings::simpan() {
  return pengaturan::tulis(SEKSI,
                           {{"bgm", bgm}, {"sfx", sfx}, {"ketik", ketik}, {"langkah", langkah}});
}

}  // namespace padaro
