#pragma once
// KaitPengaturan: what sounds and music ask of the per-install settings, which live above core
// in settings/. Each settings class fills its loader when the game starts; the buses' names are
// shared here so that a sound plays on the right bus before any settings are read.
namespace padaro {

struct KaitPengaturan {
  static constexpr const char* BUS_BGM = "BGM";
  static constexpr const char* BUS_SFX = "SFX";

  // The audio settings: reads them once and makes the two buses.
  static inline void (*audio)() = nullptr;
  // The language and graphics settings, read once before the world's music starts.
  static inline void (*bahasa)() = nullptr;
  static inline void (*grafis)() = nullptr;

  static void pastikan_audio() {
    if (audio) audio();
  }
  static void pastikan_tampilan() {
    if (bahasa) bahasa();
    if (grafis) grafis();
  }
};

}  // namespace padaro
