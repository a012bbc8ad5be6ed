/*
 * Steers a needle along a sine-wave seam on sliding cloth and turns the share of sewing time spent
 * on it into stars. The pointer and the up and down keys move one target height; each frame the
 * needle chases it, the cloth advances and the needle is compared with the seam below it. Test and
 * drawing both take the seam from jahitan_y, so what is seen is what is scored. After each dress a
 * pause runs, then the next one starts or the game ends.
 */
#include "minigames/laras_jahit.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color DINDING_ATAS{0.96f, 0.86f, 0.82f};
constexpr Color DINDING_BAWAH{0.9f, 0.78f, 0.72f};
constexpr Color KAIN_WARNA{0.95f, 0.66f, 0.74f};
constexpr Color TITIK_KAIN{0.99f, 0.84f, 0.88f};
constexpr Color GARIS_JAHIT{0.55f, 0.2f, 0.32f};
constexpr Color MESIN{0.3f, 0.32f, 0.36f};
constexpr float JARAK_TITIK = 32.0f;
constexpr Rect2 BAR_GAUN{40.0f, 172.0f, 220.0f, 14.0f};
constexpr Rect2 POTRET{730.0f, 134.0f, 90.0f, 90.0f};
}  // namespace

LarasJahit::LarasJahit() {
  setelan("jumlah_gaun", jumlah_gaun);
  setelan("durasi_gaun", durasi_gaun);
  setelan("kecepatan_kain", kecepatan_kain);
  setelan("toleransi", toleransi);
}

// Dresses 0, 1 and 2 swing 40, 62 and 84 px around PUSAT_Y, with waves about 571, 449 and 370 px
// long. The widest runs from 246 to 414, inside the needle's band of 235 to 425.
double LarasJahit::jahitan_y(int d, double u, double fase) {
  return PUSAT_Y + (40.0 + 22.0 * d) * std::sin(u * (0.011 + 0.003 * d) + fase);
}

void LarasJahit::_siapkan() {
  judul = "Jahit Cepat";
  petunjuk =
      "Geser naik-turun supaya jarum mengikuti garis jahitan yang berkelok di kain. Makin tepat, makin rapi "
      "gaunnya!";
  teks_hasil = {"", "Gaunnya selesai, walau jahitannya agak miring di beberapa tempat.",
                "Bagus! Jahitannya rapi, pelanggan pasti senang.", "Sempurna! Jahitan selurus garis penggaris."};
  jumlah_gaun = std::max(jumlah_gaun, 1);
  _mulai_gaun();
}

// _tepat and _total are left alone, because accuracy runs over all dresses. The stitches must go:
// they hold cloth positions, and with _geser back at 0 one sewn at 1200 would land at x 1530.
void LarasJahit::_mulai_gaun() {
  _wkt = 0.0;
  _geser = 0.0;
  _jahitan.clear();
  _fase = rng.randf_range(0.0, double(Canvas::TAU));
  _jeda = 0.0;
}

void LarasJahit::_masukan(const Control::Pointer& e) {
  if (selesai_main || e.kind == Control::Pointer::RELEASE) return;
  // Hovering steers as well as dragging: only the height counts.
  arahkan(e.position.y);
}

void LarasJahit::_tiap_frame(double dt) {
  _mood.jalan(dt);
  _target.sumbu("ui_up", "ui_down", LAJU_TOMBOL, dt);
  _jarum_y = JejakSetir::kejar(_jarum_y, _target.nilai, LAJU_JARUM, dt);
  if (_kunci) return;
  if (_jeda > 0.0) {
    _jeda -= dt;
    if (_jeda > 0.0) return;
    _jeda = 0.0;
    if (_gaun + 1 < jumlah_gaun) {
      ++_gaun;
      _mulai_gaun();
      return;
    }
    // _jeda is 0 again here, so without this lock the next frame would go back to sewing the
    // finished dress.
    _kunci = true;
    _akhiri(bintang_dari_akurasi(akurasi()));
    return;
  }
  _wkt += dt;
  _geser += kecepatan_kain * dt;
  const bool tepat = std::abs(_jarum_y - jahitan_sekarang()) <= toleransi;
  _total += dt;
  if (tepat) {
    _tepat += dt;
    _mood.nilai = std::max(_mood.nilai, 0.3);
  }
  _jahitan.push_back({_geser, _jarum_y, tepat});
  // A stitch needs about 2 s to slide the 296 px from the needle to the cloth's left edge, some
  // 118 stitches at 60 frames a second, so the cap of 400 drops ones already out of sight.
  if (_jahitan.size() > MAKS_JAHITAN) _jahitan.pop_front();
  if (_wkt < durasi_gaun) return;
  _mood.nilai = akurasi() >= 0.55 ? 0.8 : -0.4;
  efek_teks({JARUM_X, KAIN.position.y + 40}, "Gaun selesai!", MinigameBantu::BAIK);
  Sfx::play(this, "coin", -6.0);
  _jeda = JEDA;
}

// --- Drawing ---------------------------------------------------------------------------------------

void LarasJahit::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, DINDING_ATAS, DINDING_BAWAH);
  MiniGfx::kayu(c, Rect2(AREA.position.x, 440.0f, AREA.size.x, AREA.end().y - 440.0f));
}

void LarasJahit::_gambar_dinamis(Canvas& c) {
  MiniGfx::kotak(c, KAIN, KAIN_WARNA, 4, Color(0, 0, 0, 0), 0);
  // The dot pattern slides with the cloth.
  const float geser = float(std::fmod(_geser, double(JARAK_TITIK)));
  for (float y = KAIN.position.y + 16; y < KAIN.end().y; y += JARAK_TITIK) {
    // The offset stays below one dot spacing, and a shift of a full 32 px gives the same pattern,
    // so the wrap doesn't show.
    for (float x = KAIN.position.x + JARAK_TITIK - geser; x < KAIN.end().x; x += JARAK_TITIK) {
      c.draw_circle({x, y}, 3.0f, TITIK_KAIN, false);
    }
  }

  std::vector<Vector2> garis;
  for (float x = KAIN.position.x; x <= KAIN.end().x; x += 8.0f) {
    // At x = JARUM_X this is exactly the point jahitan_sekarang tests.
    garis.push_back({x, float(jahitan_y(_gaun, _geser + double(x - JARUM_X), _fase))});
  }
  JejakSetir::garis_putus(c, garis, GARIS_JAHIT, 3.0f);

  for (const Jahitan& j : _jahitan) {
    const float x = JARUM_X - float(_geser - j.geser);
    if (x < KAIN.position.x) continue;
    c.draw_rect(Rect2(x - 1.5f, float(j.y) - 3.0f, 3.0f, 6.0f), j.tepat ? MinigameBantu::BAIK : MinigameBantu::BURUK);
  }

  // The machine's head above the cloth, the needle below it down to its tip.
  const float ujung = float(_jarum_y);
  MiniGfx::kotak(c, Rect2(JARUM_X - 60, AREA.position.y + 2, 150, 64), MESIN, 12, Color(0.2f, 0.2f, 0.24f), 2);
  c.draw_rect(Rect2(JARUM_X - 14, AREA.position.y + 60, 28, 30), MESIN);
  c.draw_line({JARUM_X, AREA.position.y + 88}, {JARUM_X, ujung - 6}, Color(0.82f, 0.84f, 0.88f), 4);
  c.draw_line({JARUM_X + 40, AREA.position.y + 30}, {JARUM_X + 2, ujung - 30}, Color(0.9f, 0.3f, 0.4f, 0.8f), 1.5f,
              true);
  c.draw_circle({JARUM_X, ujung}, 5, Color(0.9f, 0.2f, 0.2f));

  const int ke = std::min(_gaun + 1, jumlah_gaun);
  MiniGfx::teks(c, {BAR_GAUN.position.x, BAR_GAUN.position.y - 8},
                trf("Gaun %d dari %d", ke, jumlah_gaun), 240, 20, ShopUI::KAYU,
                HAlign::LEFT, false);
  const double sisa = durasi_gaun > 0 ? std::clamp(1.0 - _wkt / durasi_gaun, 0.0, 1.0) : 0.0;
  MinigameBantu::gambar_bar_waktu(c, BAR_GAUN, sisa);
  // akurasi divides by at least one second, so half a second of perfect sewing at the start reads
  // 50%, not 100%.
  MiniGfx::teks(c, {BAR_GAUN.position.x, BAR_GAUN.end().y + 30},
                trf("Ketepatan: %d%%", int(std::lround(akurasi() * 100.0))), 240, 18,
                ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::potret(c, "assets/bustup/laras.png", POTRET, _t, float(_mood.nilai));
}

}  // namespace padaro
