#pragma once
// SuratDani: the letter Dani leaves the player, kept in the bag and read again at will in
// SuratDaniPanel. Its four pages are content (assets/surat/surat_dani.json); the last one
// carries the photograph from the park.
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class SuratDani {
 public:
  SuratDani() = delete;

  static constexpr std::string_view ID = "surat_dani";
  static constexpr const char* NAMA = "Surat dari Dani";
  static constexpr const char* DESKRIPSI = "Amplop dari Dani. Dia minta dibaca nanti, setelah dia pergi.";
  static constexpr const char* FOTO = "assets/dani/dani_foto1.jpg";
  static constexpr const char* PATH = "assets/surat/surat_dani.json";

  struct Halaman {
    std::string teks;  // untranslated, with "{panggilan}"
    bool foto = false;
  };
  // The pages in order, read from the content; a page that is no object with a text is left out.
  static std::vector<Halaman> HALAMAN();

  static bool adalah(std::string_view id) { return id == ID; }
};

}  // namespace padaro
