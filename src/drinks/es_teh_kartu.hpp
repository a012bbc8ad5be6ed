#pragma once
// EsTehKartu: what the drink minigame's card, badges and HUD show, as plain values, so the
// drawing only paints them: the money format, the clock's text and bar, the result stars, the
// ice chip's squares, each liquid's bar and the stock badge of a container.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drinks/es_teh_gelas.hpp"
#include "engine/color.hpp"

namespace padaro {

struct Minuman;

class EsTehKartu {
 public:
  EsTehKartu() = delete;

  static constexpr float BAR_HUD = 150.0f;
  static constexpr float BAR_CHIP = 106.0f;
  static constexpr double SKALA_CHIP = 0.9;  // the chip bar's whole length, in vessel fractions

  // Whole rupiah grouped by three with "." (a negative amount reads as 0).
  static std::string rp(int64_t n);
  // The HUD's seconds, rounded up; its bar's fill (0 when nothing is left, else at least 14).
  static int64_t detik(double sisa);
  static float isi_hud(double sisa, double total);
  // How many of the result screen's three stars are filled.
  static int bintang_terisi(int bintang, int sajian);

  struct ChipEs {
    bool tampil = false;
    bool tepi_merah = false;  // the recipe wants no ice
    std::array<bool, EsTehGelas::KUBUS_MAKS> isi{}, hijau{};
  };
  static ChipEs chip_es(const Minuman& m, int kubus);

  struct ChipCair {
    std::string kunci;
    double target = 0, isi = 0;
    bool tepi_merah = false;
    float zona0 = 0, zona1 = 0;  // the green zone along the bar
    float panjang = 0;           // the fill, 0 for none
  };
  // One chip per liquid of the recipe, in its order.
  static std::vector<ChipCair> chip_cair(const Minuman& m, const std::vector<EsTehGelas::Lapis>& lapis,
                                         double toleransi);

  struct Lencana {
    enum class Warna { BIRU, MERAH, ORANYE, HIJAU };
    Warna warna = Warna::HIJAU;
    std::string teks;
    int ukuran = 22;
    bool habis = false;
  };
  // The stock badge of shelf container i.
  static Lencana lencana(int i);
};

}  // namespace padaro
