#include "settings/grafis_settings.hpp"

#include <cstdint>

#include "core/kait_pengaturan.hpp"
#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "settings/berkas_pengaturan.hpp"

namespace padaro {

namespace {
// Sounds and music in core ask for these settings through their hook.
const bool _terpasang = (KaitPengaturan::grafis = &GrafisSettings::pastikan, true);
}  // namespace

void GrafisSettings::reset() {
  hemat = false;
  fps_maks = FPS_BAWAAN;
  _siap = false;
}

bool GrafisSettings::hemat_bawaan() {
  return eng::Platform::os_name() == "Android" && eng::Platform::processor_count() <= 4;
}

void GrafisSettings::pastikan() {
  if (_siap) return;
  _siap = true;
  eng::ConfigFile cfg;
  const bool ada = pengaturan::baca(cfg) && cfg.get_value(SEKSI, "hemat").is_bool();
  if (ada) {
    hemat = cfg.get_value(SEKSI, "hemat").as_bool();
    // A cap outside what the game can run at is damage; the panel offers 30, 60 and none.
    const eng::Variant fps = cfg.get_value(SEKSI, "fps_maks");
    const int64_t n = fps.is_int() ? fps.as_int() : FPS_BAWAAN;
    fps_maks = n >= 0 && n <= FPS_MAKS_BATAS ? static_cast<int>(n) : FPS_BAWAAN;
  } else {
    hemat = hemat_bawaan();
    fps_maks = FPS_BAWAAN;
  }
  terapkan();
}

void GrafisSettings::terapkan() {
  eng::Engine::max_fps = fps_maks;
  eng::Engine::power_saving = hemat;
}

bool GrafisSettings::simpan() {
  return pengaturan::tulis(SEKSI, {{"hemat", hemat}, {"fps_maks", fps_maks}});
}

}  // namespace padaro
