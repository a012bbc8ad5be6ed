/*
 * Runs a hold-and-release pouring game, one ingredient after another. A press starts the pour in
 * _isi, _tiap_frame lets the level rise, and lepas judges it against the random _target, then sets
 * up the next ingredient or ends the game. lepas is reached from a release or from the frame step,
 * and it clears the hold, so one pour is judged once. _kunci closes input and pouring after the
 * last ingredient, while messages and the portrait's mood keep running.
 */
#include "minigames/yani_sambal.hpp"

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

constexpr Color BATU{0.5f, 0.5f, 0.52f};
constexpr Color BATU_GELAP{0.34f, 0.34f, 0.36f};
constexpr Color CABAI{0.8f, 0.16f, 0.1f};
constexpr Color COKLAT{0.42f, 0.22f, 0.1f};
constexpr Vector2 COBEK{330.0f, 400.0f};
constexpr float R_COBEK = 110.0f;
constexpr Vector2 MANGKUK{300.0f, 222.0f};
constexpr Rect2 POTRET{746.0f, 136.0f, 60.0f, 60.0f};
}  // namespace

YaniSambal::YaniSambal() {
  setelan("jumlah_bumbu", jumlah_bumbu);
  setelan("kecepatan", kecepatan);
  setelan("toleransi", toleransi);
}

int YaniSambal::bintang_dari_pas(int pas) const {
  // With four ingredients, four right give 3 stars, three give 2 and anything less gives 1.
  return pas >= jumlah_bumbu ? 3 : pas == jumlah_bumbu - 1 ? 2 : 1;
}

void YaniSambal::_siapkan() {
  judul = "Racik Sambal";
  petunjuk =
      "TAHAN untuk menuang bumbu ke cobek, LEPAS saat isi meter pas di garis hijau takaran Bu Yani. Kelebihan = "
      "tumpah, kurang = hambar.";
  teks_hasil = {"", "Sambalnya jadi, tapi rasanya masih belum pas.",
                "Bagus! Sambalnya sudah mendekati buatan Bu Yani.",
                "Sempurna! Rasanya persis sambal rahasia Bu Yani."};
  _siapkan_bumbu();
  _isi.jeda = JEDA_AWAL;
}

void YaniSambal::_siapkan_bumbu() {
  _isi.nilai = 0.0;
  _isi.tahan = false;
  // With the default tolerance of 0.075 the green band stays between 0.225 and 0.895, so there is
  // room on the gauge to miss on either side.
  _target = rng.randf_range(TARGET_MIN, TARGET_MAKS);
}

void YaniSambal::lepas() {
  if (_kunci) return;
  _isi.tahan = false;
  // Taken before _siapkan_bumbu empties the gauge and draws a new target. For a target of 0.5 and
  // a tolerance of 0.075, a level of 0.55 passes, 0.6 is too much and 0.4 too little.
  const double beda = _isi.nilai - _target;
  const Vector2 atas = COBEK - Vector2{0, 70};
  if (MinigameIrama::dalam_jendela(_isi.nilai, _target, toleransi)) {
    ++_pas;
    _pesan.tampilkan("Pas! Takarannya tepat.", 0.9, true);
    _mood.nilai = 0.9;
    efek_teks(atas, "Pas!", MinigameBantu::BAIK);
    efek_percik(COBEK, CABAI, 14);
    Sfx::play(this, "coin", -6.0);
  } else {
    const bool lebih = beda > 0;
    _pesan.tampilkan(lebih ? "Kelebihan, tumpah!" : "Kurang, hambar...", 0.9, false);
    _mood.nilai = -1.0;
    efek_teks(atas, lebih ? "Tumpah!" : "Hambar!", MinigameBantu::BURUK);
    Sfx::play(this, "tap", -2.0, 0.55);
  }
  // _ke counts from 0 and is not raised after the last ingredient, so it stays a valid position
  // for drawing, and the gauge keeps showing the final pour.
  if (_ke + 1 >= jumlah_bumbu) {
    _kunci = true;
    _akhiri(bintang_dari_pas(_pas));
    return;
  }
  ++_ke;
  _siapkan_bumbu();
  _isi.jeda = JEDA_BUMBU;
}

void YaniSambal::_masukan(const Control::Pointer& e) {
  if (selesai_main || _kunci) return;
  if (e.kind == Control::Pointer::PRESS) {
    _isi.tekan();
  } else if (e.kind == Control::Pointer::RELEASE && _isi.tahan) {
    lepas();
  }
}

void YaniSambal::_tiap_frame(double dt) {
  _pesan.jalan(dt);
  _mood.jalan(dt);
  if (_kunci) {
    // jalan is skipped once the game is locked, so the pause is run down here instead, no further
    // than 0.
    _isi.jeda = std::max(0.0, _isi.jeda - dt);
    return;
  }
  // When jalan returns true the pour is judged as if the player had let go.
  if (_isi.jalan(dt, kecepatan)) lepas();
}

// --- Drawing ---------------------------------------------------------------------------------------

void YaniSambal::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, 150}), Color(0.96f, 0.88f, 0.72f), Color(0.9f, 0.78f, 0.6f));
  MiniGfx::kayu(c, Rect2(AREA.position.x, AREA.position.y + 150, AREA.size.x, AREA.size.y - 150));
  // The board and the stone mortar on it.
  MiniGfx::kotak(c, Rect2(COBEK.x - 150, COBEK.y + 40, 300, 34), Color(0.66f, 0.44f, 0.24f), 10,
                 Color(0.4f, 0.25f, 0.12f), 2);
  MiniGfx::bayangan(c, COBEK + Vector2{0, 44}, R_COBEK, 14);
  c.draw_circle(COBEK, R_COBEK, BATU_GELAP);
  c.draw_circle(COBEK - Vector2{0, 6}, R_COBEK - 8, BATU);
  c.draw_circle(COBEK - Vector2{0, 10}, R_COBEK - 26, Color(0.4f, 0.4f, 0.42f));
}

void YaniSambal::_gambar_dinamis(Canvas& c) {
  // Keeps the division below and the "dari" count valid if the setting is zero.
  const int n = std::max(1, jumlah_bumbu);
  const Bumbu& b = bumbu(_ke);
  // What lies in the mortar: more with each ingredient, browner too.
  const float selesai = float(std::min(_ke, n)) / float(n);
  Color isi = CABAI.lerp(COKLAT, selesai);
  if (_isi.tahan) isi = isi.lerp(b.warna, 0.5f);
  // Goes up by 4 per finished ingredient at the default four, plus up to 10 for a full gauge.
  // Halfway through the first pour it is 6 + 5 = 11, which gives a radius of 66.4; the cap of 80
  // keeps the paste inside the hollow of radius 84.
  const float tinggi = 6.0f + 16.0f * selesai + 10.0f * float(_isi.nilai);
  if (_ke > 0 || _isi.nilai > 0) {
    c.draw_circle(COBEK - Vector2{0, 10}, std::min(R_COBEK - 30, 40.0f + 2.4f * tinggi), isi);
    c.draw_circle(COBEK - Vector2{8, 16}, 12.0f + tinggi * 0.6f, isi.lightened(0.15f));
  }
  // The pestle resting across the mortar.
  c.draw_line(COBEK + Vector2{-20, -6}, COBEK + Vector2{70, -70}, BATU_GELAP, 26, true);
  c.draw_line(COBEK + Vector2{-20, -10}, COBEK + Vector2{68, -74}, BATU, 18, true);

  // The bowl with the current ingredient, tipping while it pours.
  const Vector2 m = MANGKUK + (_isi.tahan ? Vector2{20, 10} : Vector2{});
  c.draw_circle(m, 44, Color(0.96f, 0.94f, 0.9f));
  c.draw_circle(m - Vector2{0, 6}, 34, b.warna);
  c.draw_circle_outline(m, 44, Color(0.35f, 0.45f, 0.7f), 4, true);
  // Placed from MANGKUK rather than m, so the name stays still while the bowl tips.
  MiniGfx::teks(c, MANGKUK + Vector2{-90, 70}, b.nama, 180, 20, Canvas::WHITE);
  if (_isi.tahan) {
    for (int k = 0; k < 14; ++k) {
      // Each grain falls 120 pixels in 0.375 seconds and starts again at the bowl; the offset of
      // 37 per grain spreads them along the stream.
      const float jatuh = std::fmod(float(_t) * 320.0f + float(k) * 37.0f, 120.0f);
      const float x = m.x + 14 + 8.0f * std::sin(float(k) * 2.3f);
      c.draw_circle({x, m.y + 30 + jatuh}, 3.5f, b.warna.darkened(0.1f));
    }
  }

  // The gauge with Bu Yani's mark.
  MiniGfx::teks(c, {METER.position.x - 30, METER.position.y - 12}, "TAKARAN", METER.size.x + 60, 18, Canvas::WHITE);
  c.draw_rect(METER, Color(0.15f, 0.12f, 0.1f, 0.85f));
  const float bawah = METER.end().y;
  // The band reaches one tolerance to each side of the target: 0.15 * 270 = 40.5 pixels by
  // default. A target of 0.5 puts its middle at y 325.
  const float pita = float(2.0 * toleransi) * METER.size.y;
  c.draw_rect(Rect2(METER.position.x, bawah - float(_target) * METER.size.y - pita / 2, METER.size.x, pita),
              Color(0.3f, 0.85f, 0.4f, 0.75f));
  const float h = float(_isi.nilai) * METER.size.y;
  // Narrower than the gauge by 10 on each side, so the green band stays visible at the edges once
  // the level has passed it.
  if (h > 0) c.draw_rect(Rect2(METER.position.x + 10, bawah - h, METER.size.x - 20, h), b.warna);
  c.draw_rect(METER, Color(0.95f, 0.9f, 0.8f), false, 3);

  MiniGfx::potret(c, "assets/bustup/bu_yani.png", POTRET, _t, float(_mood.nilai));
  MiniGfx::teks(c, {44, 164}, trf("Bumbu %d dari %d", std::min(_ke + 1, n), n), 260, 20,
                ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::teks(c, {44, 190}, trf("Pas: %d", _pas), 200, 18, ShopUI::KAYU, HAlign::LEFT,
                false);
  _pesan.gambar(c, {AREA.position.x, AREA.end().y - 14}, AREA.size.x, 24);
}

}  // namespace padaro
