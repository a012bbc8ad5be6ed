#pragma once
// GrafisSettings: power-saving mode and the frame-rate cap, kept per install in the "grafik"
// section of the settings file. Power saving draws the game at the base layout size and scales
// the picture to the window (and halves the ambient particles); otherwise the 2D scene is drawn
// at the window's own resolution.
namespace padaro {

class GrafisSettings {
 public:
  GrafisSettings() = delete;

  static constexpr const char* SEKSI = "grafik";
  static constexpr int DASAR_LEBAR = 1280;
  static constexpr int DASAR_TINGGI = 720;
  static constexpr int FPS_BAWAAN = 60;
  static constexpr int FPS_MAKS_BATAS = 1000;

  // Once per run: the stored values when the file holds "hemat", else the device's defaults
  // (not written). Then applies them.
  static void pastikan();
  // The engine's frame cap (0: none) and power-saving drawing.
  static void terapkan();
  static bool simpan();
  // Power saving by default on small phones: Android with at most 4 cores.
  static bool hemat_bawaan();
  static void reset();

  static inline bool hemat = false;
  static inline int fps_maks = FPS_BAWAAN;

 private:
  static inline bool _siap = false;
};

}  // namespace padaro
