#pragma once
// SuratDani: the letter Dani leaves the player, kept in the bag and read again at will.
// So far the id and texts; the reader comes with Dani's story.
#include <string_view>

namespace padaro {

class SuratDani {
 public:
  SuratDani() = delete;

  static constexpr std::string_view ID = "surat_dani";
  static constexpr const char* NAMA = "Surat dari Dani";
  static constexpr const char* DESKRIPSI = "Amplop dari Dani. Dia minta dibaca nanti, setelah dia pergi.";

  static bool adalah(std::string_view id) { return id == ID; }
};

}  // namespace padaro
