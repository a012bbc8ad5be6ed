#pragma once
// AudioSettings: the music and effect volumes and the two sound switches, kept per install in
// the "audio" section of the settings file, and the two buses they drive ("BGM" and "SFX",
// both sending to "Master"). Loaded on first use by whoever needs a bus.
#include "core/kait_pengaturan.hpp"

namespace padaro {

class AudioSettings {
 public:
  AudioSettings() = delete;

  static constexpr const char* SEKSI = "audio";
  static constexpr const char* BUS_BGM = KaitPengaturan::BUS_BGM;
  static constexpr const char* BUS_SFX = KaitPengaturan::BUS_SFX;
  // At or below this a volume is silence (-60 dB).
  static constexpr double SENYAP = 0.001;

  // Once per run: reads the section, creates the buses that do not exist yet, applies.
  static void pastikan();
  // Mutes a bus at silence, else sets its level in dB.
  static void terapkan();
  static bool simpan();
  // Defaults and a fresh guard (tests).
  static void reset();

  static inline double bgm = 1.0;
  static inline double sfx = 1.0;
  static inline bool ketik = true;    // typing sound of the dialogue box
  static inline bool langkah = true;  // the player's footsteps

 private:
  static inline bool _siap = false;
};

}  // namespace padaro
