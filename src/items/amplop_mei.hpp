#pragma once
// AmplopMei: Mei's money envelopes, a small and a large one, kept in the bag until opened.
// Opening one takes it from the bag and puts a drawn sum into the cash drawer in small change.
#include <cstdint>
#include <string_view>

namespace padaro {

class AmplopMei {
 public:
  AmplopMei() = delete;

  static constexpr std::string_view KECIL = "amplop_mei_kecil";
  static constexpr std::string_view BESAR = "amplop_mei_besar";
  static constexpr const char* NAMA = "Amplop dari Mei";
  static constexpr const char* DESKRIPSI = "Hadiah dari Mei. Isinya ada uangnya. Buka saja untuk melihatnya.";

  // Each size's range in rupiah, both ends included.
  struct Rentang {
    int64_t min = 0;
    int64_t maks = 0;
  };
  static constexpr Rentang RENTANG_KECIL{10000, 20000};
  static constexpr Rentang RENTANG_BESAR{25000, 50000};

  static bool adalah(std::string_view id) { return id == KECIL || id == BESAR; }
  // Takes one envelope from the bag, then pays its sum, a whole thousand within the size's
  // range, into the drawer as small change. 0, changing nothing, for no envelope in the bag.
  static int64_t buka(std::string_view id);
  // A drawn number of rupiah to the nearest thousand, a half going up.
  static int64_t bulatkan_ribuan(int64_t rupiah) { return (rupiah + 500) / 1000 * 1000; }
};

}  // namespace padaro
