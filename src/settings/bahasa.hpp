#pragma once
// Bahasa: the language of the game, "auto" (the device's), "id" or "en", kept per install in the
// "bahasa" section of the settings file. Applied before the first screen is shown.
#include <string>
#include <string_view>

namespace padaro {

class Bahasa {
 public:
  Bahasa() = delete;

  static constexpr const char* SEKSI = "bahasa";

  static void pastikan();
  // "id" or "en": the choice, or for "auto" English on an English device and Indonesian else.
  static std::string kode_aktif();
  // Switches the translation service; every translated text follows.
  static void terapkan();
  // Stores, applies and writes the choice; anything but "id" and "en" counts as "auto".
  static void set_pilihan(std::string_view pilihan_baru);
  static void reset();

  static inline std::string pilihan = "auto";

 private:
  static std::string _normalkan(std::string_view p);
  static inline bool _siap = false;
};

}  // namespace padaro
