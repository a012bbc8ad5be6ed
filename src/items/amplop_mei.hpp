#pragma once
// AmplopMei: Mei's money envelopes, a small and a large one, kept in the bag until opened.
// So far the ids and texts; opening an envelope comes with Mei's story.
#include <string_view>

namespace padaro {

class AmplopMei {
 public:
  AmplopMei() = delete;

  static constexpr std::string_view KECIL = "amplop_mei_kecil";
  static constexpr std::string_view BESAR = "amplop_mei_besar";
  static constexpr const char* NAMA = "Amplop dari Mei";
  static constexpr const char* DESKRIPSI = "Hadiah dari Mei. Isinya ada uangnya. Buka saja untuk melihatnya.";

  static bool adalah(std::string_view id) { return id == KECIL || id == BESAR; }
};

}  // namespace padaro
