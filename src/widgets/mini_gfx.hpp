#pragma once
// MiniGfx: the drawing helpers the help minigames, the labour and chores games and the ride
// paint their scenes with, every frame, from inside a node's draw callback: rounded boxes,
// gradients, wooden planks, shadowed text, glossy buttons, awnings, ground shadows, portraits
// that show a mood, coins and banknotes, and the short-lived floating texts and sparks.
//
// Static only. Every helper draws onto the canvas it is handed, in its local coordinates, and
// keeps nothing of it; the one state is a cache of textures (pictures by path and the
// generated wood), filled on first use for the screen the current tree draws on.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/image.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Texture;
}

namespace padaro {

class MiniGfx {
 public:
  MiniGfx() = delete;

  // A floating effect, made, aged and dropped by its owner (the minigame frame): text lives
  // 1.0 s and rises, a spark lives 0.7 s and flies out and falls.
  struct Efek {
    enum class Jenis { TEKS, PERCIKAN };
    Jenis jenis = Jenis::TEKS;
    eng::Vector2 posisi;     // start point
    double umur = 0.0;       // age in seconds; the owner adds the frame time
    double durasi = 1.0;     // life in seconds; the owner drops the effect once umur reaches it
    eng::Color warna{1.0f, 1.0f, 1.0f, 1.0f};
    std::string teks;        // already translated (text only)
    eng::Vector2 kecepatan;  // pixels per second (sparks only)
  };

  static constexpr int KAYU_SISI = 128;
  // Coins below this value, banknotes from it.
  static constexpr int64_t BATAS_UANG_KERTAS = 2000;
  static constexpr eng::Color WARNA_EMAS{0.88f, 0.82f, 0.55f};
  static constexpr eng::Color WARNA_PERAK{0.8f, 0.82f, 0.86f};
  static constexpr eng::Color WARNA_BINGKAI{1.0f, 0.96f, 0.85f};
  static constexpr eng::Color WARNA_TEPI_BINGKAI{0.55f, 0.36f, 0.2f};

  // --- Textures --------------------------------------------------------------------------------
  // The picture at a data path (extension optional), or null when there is none or no screen
  // to load it for. A missing path is remembered and not tried again.
  static const eng::Texture* tex(const std::string& path);
  // The generated 128×128 wood planks; null without a screen.
  static const eng::Texture* tex_kayu();
  // The wood picture itself: four planks with grain, seams and staggered joints. Made once.
  static const eng::Image& gambar_kayu();

  // --- Shapes ----------------------------------------------------------------------------------
  // A filled rounded box; the border shows only when tepi is not fully transparent.
  static void kotak(eng::Canvas& c, const eng::Rect2& r, eng::Color warna, float radius = 14.0f,
                    eng::Color tepi = eng::Color(0, 0, 0, 0), float tebal = 3.0f,
                    bool bayang = true);
  // Shaded from atas at the top to bawah at the bottom.
  static void gradien(eng::Canvas& c, const eng::Rect2& r, eng::Color atas, eng::Color bawah);
  // Wooden planks with a dark shade along the top.
  static void kayu(eng::Canvas& c, const eng::Rect2& r);
  // A striped awning with a scalloped lower edge.
  static void tenda(eng::Canvas& c, const eng::Rect2& r, eng::Color a, eng::Color b,
                    int garis = 9);
  // A flat black ellipse under a figure.
  static void bayangan(eng::Canvas& c, eng::Vector2 p, float rx, float ry, float alpha = 0.28f);

  // --- Text and buttons ------------------------------------------------------------------------
  // s translated, on the baseline at p, aligned in a box lebar wide, with a soft dark copy
  // under it when bayang.
  static void teks(eng::Canvas& c, eng::Vector2 p, std::string_view s, float lebar, int ukuran,
                   eng::Color warna, eng::HAlign rata = eng::HAlign::CENTER, bool bayang = true);
  // A glossy button with a centred white label; pressed, it sits 3 px lower without shadow.
  // It only draws: the caller tests taps against r.
  static void tombol(eng::Canvas& c, const eng::Rect2& r, std::string_view s, eng::Color warna,
                     int ukuran = 22, bool tekan = false);

  // --- Portraits and money ---------------------------------------------------------------------
  // A framed face crop of the picture at path. A mood below -0.1 shakes it (by waktu, the
  // caller's running time), tints it red and washes the frame red; above 0.1 it brightens and
  // gets a green ring. A missing picture leaves the frame alone.
  static void potret(eng::Canvas& c, const std::string& path, const eng::Rect2& r, double waktu,
                     float mood = 0.0f);
  // A coin (below 2000) or a banknote centred on p, scaled by ukuran, labelled when angka.
  static void uang(eng::Canvas& c, eng::Vector2 p, int64_t nilai, float ukuran = 1.0f,
                   bool angka = true);
  // The money label: thousands with "K" from 1000 (1000 → "1K"), else the plain number.
  static std::string label_uang(int64_t nilai);
  static bool is_koin(int64_t nilai) { return nilai < BATAS_UANG_KERTAS; }
  // The coin's metal or the banknote's colour.
  static eng::Color warna_uang(int64_t nilai);
  // What a portrait's picture is multiplied by for a mood.
  static eng::Color tint_potret(float mood);

  // --- Effects ---------------------------------------------------------------------------------
  // Every effect, in list order.
  static void efek_gambar(eng::Canvas& c, std::span<const Efek> daftar);
};

}  // namespace padaro
