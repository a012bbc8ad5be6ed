#pragma once
// EsTehTata: the drink minigame's design geometry, shared by its rules and its drawing. The
// free play is laid out on a 1280×720 design area, the stall's order view on 730×720; the
// vessel stands on the table line, and a level L (1.0 = 300 ml) sits between the inside of the
// bottom and sixteen units under the rim, the same fraction in the glass and in the shorter cup.
#include <array>
#include <string_view>

#include "engine/color.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class EsTehTata {
 public:
  EsTehTata() = delete;

  static constexpr float TEBAL = 9.0f;  // the vessel's wall
  static constexpr float BIBIR = 16.0f;  // level 1 lies this far under the rim
  static constexpr float SKALA_ITEM_PANEL = 0.72f;
  static constexpr float JARAK_SENTUH_BEBAS = 66.0f;

  struct Wadah {
    std::string_view nama;
    float tinggi, lebar_atas, lebar_bawah;
  };
  static constexpr Wadah GELAS{"gelas", 294.0f, 210.0f, 150.0f};
  static constexpr Wadah CANGKIR{"cangkir", 174.0f, 214.0f, 158.0f};
  static const Wadah& wadah(std::string_view nama) { return nama == "cangkir" ? CANGKIR : GELAS; }

  // One container of the shelf. Left-side containers (sisi 1) face right; the right side's are
  // drawn mirrored, so all of them tip toward the vessel in the middle.
  struct Rak {
    std::string_view kunci;
    std::string_view jenis;  // "es" the ice box, "cair" a bottle or jug, "peras" the orange
    double laju;             // vessel fractions per second at full flow and pressure
    eng::Vector2 slot_bebas;
    int sisi;
    float tilt;
    eng::Vector2 spout;
    float lebar;
    std::string_view nama;
    eng::Color warna;
  };
  static constexpr int JUMLAH_RAK = 8;
  static constexpr std::array<Rak, JUMLAH_RAK> RAK = {{
      {"es", "es", 0.0, {170, 510}, 1, 0.0f, {0, 0}, 0, "Es Batu", {0.8f, 0.93f, 1.0f}},
      {"gula", "cair", 0.16, {330, 510}, 1, 1.35f, {0, -58}, 4, "Gula Cair", {0.96f, 0.72f, 0.22f}},
      {"jeruk", "peras", 0.2, {170, 350}, 1, 0.0f, {0, 40}, 5, "Jeruk Peras", {1.0f, 0.68f, 0.12f}},
      {"aren", "cair", 0.16, {330, 350}, 1, 1.15f, {31, -38}, 4, "Gula Aren", {0.36f, 0.17f, 0.06f}},
      {"teh", "cair", 0.3, {950, 510}, -1, 1.05f, {50, -50}, 8, "Teh Manis", {0.66f, 0.33f, 0.07f}},
      {"kopi", "cair", 0.26, {1110, 510}, -1, 1.1f, {13, -50}, 7, "Kopi", {0.16f, 0.08f, 0.04f}},
      {"susu", "cair", 0.3, {950, 350}, -1, 1.05f, {25, -47}, 8, "Susu", {0.98f, 0.96f, 0.9f}},
      {"air", "cair", 0.34, {1110, 350}, -1, 1.05f, {16, -52}, 8, "Air Putih", {0.7f, 0.88f, 1.0f, 0.6f}},
  }};
  // The shelf index of a key, -1 for none.
  static constexpr int rak_dari_kunci(std::string_view kunci) {
    for (int i = 0; i < JUMLAH_RAK; ++i) {
      if (RAK[i].kunci == kunci) return i;
    }
    return -1;
  }
  // The colour of an ingredient key on the whole screen; white for a key no container has.
  static eng::Color warna(std::string_view kunci) {
    const int i = rak_dari_kunci(kunci);
    return i < 0 ? eng::Color(1, 1, 1) : RAK[i].warna;
  }

  // The design area of a mode, the vessel's centre line and the table line.
  struct Area {
    eng::Vector2 ukuran;
    float gx;
    float g_bawah;
  };
  static constexpr Area BEBAS{{1280, 720}, 640, 566};
  static constexpr Area PESANAN{{730, 720}, 365, 560};
  static const Area& area(bool pesanan) { return pesanan ? PESANAN : BEBAS; }

  // The order view's touch box of container i: two columns of four, 150×122.
  static eng::Rect2 kotak_panel(int i) {
    static constexpr float BARIS[4] = {162, 292, 422, 552};
    return {i < 4 ? 20.0f : 560.0f, BARIS[i % 4], 150.0f, 122.0f};
  }
  // Where container i stands: its free-play place, or its box's centre raised by 16.
  static eng::Vector2 slot(int i, bool pesanan) {
    if (!pesanan) return RAK[i].slot_bebas;
    const eng::Rect2 k = kotak_panel(i);
    return k.center() - eng::Vector2(0, 16);
  }

  // One vessel standing on a mode's table line.
  struct Bejana {
    float gx, bawah, atas, lebar_atas, lebar_bawah;
    // The height of level L on screen.
    float gelas_y(double level) const {
      const float nol = bawah - TEBAL;
      return nol - static_cast<float>(level) * (nol - (atas + BIBIR));
    }
    float dasar_dalam() const { return bawah - TEBAL; }
    // Half the inner width at height y.
    float setengah(float y) const {
      float f = (y - atas) / (bawah - atas);
      f = f < 0 ? 0 : (f > 1 ? 1 : f);
      return (lebar_atas + (lebar_bawah - lebar_atas) * f) * 0.5f - TEBAL;
    }
  };
  static Bejana bejana(bool pesanan, std::string_view nama_wadah) {
    const Area& a = area(pesanan);
    const Wadah& w = wadah(nama_wadah);
    return {a.gx, a.g_bawah, a.g_bawah - w.tinggi, w.lebar_atas, w.lebar_bawah};
  }

  // Where the buttons stand, in design units.
  struct Tombol {
    eng::Rect2 sajikan, buang, gelas, cangkir, tutup_x, mulai, tutup;
  };
  static constexpr Tombol TOMBOL_PESANAN{{345, 636, 190, 54}, {185, 636, 150, 54},
                                         {185, 580, 170, 48}, {365, 580, 170, 48},
                                         {730 - 46, 4, 38, 38},  {0, 0, 0, 0},
                                         {0, 0, 0, 0}};
  static constexpr Tombol TOMBOL_BEBAS{{650, 640, 170, 56}, {490, 640, 140, 56},
                                       {130, 644, 170, 48}, {310, 644, 170, 48},
                                       {1222, 62, 38, 38},  {530, 530, 220, 64},
                                       {540, 470, 200, 60}};
  static const Tombol& tombol(bool pesanan) { return pesanan ? TOMBOL_PESANAN : TOMBOL_BEBAS; }
};

}  // namespace padaro
