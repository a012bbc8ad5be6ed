#pragma once
// KontrolSettings: the touch joystick's side and size and walking through villagers, kept per
// install in the "kontrol" section of the settings file. Controls that place themselves by the
// joystick's side or size join the group "kontrol_sisi" and implement KontrolSisi.
#include <string_view>

namespace padaro {

// A control that re-places itself when the joystick's side or size changes.
class KontrolSisi {
 public:
  virtual ~KontrolSisi() = default;
  virtual void terapkan_sisi() = 0;
};

class KontrolSettings {
 public:
  KontrolSettings() = delete;

  static constexpr const char* SEKSI = "kontrol";
  static constexpr const char* GRUP = "kontrol_sisi";
  static constexpr double UKURAN_MIN = 0.6;
  static constexpr double UKURAN_MAKS = 1.6;

  static void pastikan();
  // Each stores, writes its key and (side and size) re-places the controls of the group.
  static void set_kanan(bool on);
  static void set_tembus(bool on);
  static void set_ukuran(double ukuran);
  static void reset();

  static inline bool joystick_kanan = false;
  static inline bool tembus_npc = false;
  static inline double joystick_ukuran = 1.0;

 private:
  static void _kabari_sisi();
  static inline bool _siap = false;
};

}  // namespace padaro
