/*
 * Runs a timed sorting round in which each vegetable on the belt goes to one of two buttons,
 * depending on whether it is wilted. A press in _masukan calls sortir, which judges the current
 * vegetable, copies it into the flight fields and has _baru roll the next. _tiap_frame runs the
 * clock and the flight. The round ends through _selesai, after the last sort or when time runs
 * out, and _kunci then stops further sorting. gambar_sayur draws both the waiting vegetable and
 * the flying copy.
 */
#include "minigames/lala_sortir.hpp"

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

constexpr float MEJA_Y = 392.0f;
constexpr Rect2 SABUK{60.0f, 300.0f, 740.0f, 56.0f};
// The belt's middle along x, 60 + 740 / 2 = 430, and its top edge. Vegetables wait here, and
// flights to either button start here.
constexpr Vector2 TEMPAT{430.0f, 300.0f};
constexpr Rect2 POTRET{726.0f, 150.0f, 92.0f, 112.0f};
constexpr Rect2 BAR_WAKTU{36.0f, 136.0f, 788.0f, 12.0f};
constexpr Color KREM_TERANG{1.0f, 0.95f, 0.82f};
constexpr Color BERCAK{0.22f, 0.16f, 0.08f, 0.85f};

// Wilted produce is dull: halfway to grey and a little darker.
Color kusam(Color c, bool layu) { return layu ? c.lerp(Color(0.5f, 0.48f, 0.4f), 0.55f).darkened(0.15f) : c; }

// A leaf from its base toward its tip; a wilted leaf's tip hangs lower by 30 % of its length.
void daun(Canvas& c, Vector2 pangkal, Vector2 ujung, float lebar, Color warna, bool layu) {
  const Vector2 arah = ujung - pangkal;
  const float panjang = arah.length();
  // The tip drops before the midpoint and sides are worked out, so the whole leaf follows its new
  // line. The length is taken before the drop: a 52 px leaf hangs 15.6 px lower.
  if (layu) ujung.y += 0.3f * panjang;
  const Vector2 tengah = pangkal + (ujung - pangkal) * 0.45f;
  const Vector2 sisi = Vector2(-(ujung - pangkal).y, (ujung - pangkal).x).normalized() * lebar;
  const Vector2 bentuk[4] = {pangkal, tengah + sisi, ujung, tengah - sisi};
  c.draw_colored_polygon(bentuk, warna);
  c.draw_line(pangkal, ujung, warna.darkened(0.3f), 1.5f, true);
}
}  // namespace

LalaSortir::LalaSortir() {
  setelan("jumlah_sayur", jumlah_sayur);
  setelan("waktu", waktu);
}

void LalaSortir::_siapkan() {
  judul = "Sortir Sayur";
  petunjuk = "Sayur segar -> SIMPAN. Sayur layu (kusam, bercak gelap, terkulai) -> BUANG. Cepat sebelum lapak buka!";
  teks_hasil = {"", "Lumayan, tapi beberapa yang layu masih lolos.",
                "Bagus! Sayur yang masuk lapak hampir semuanya segar.", "Sempurna! Tidak ada sayur layu yang lolos."};
  jumlah_sayur = std::max(jumlah_sayur, 1);
  _sisa = waktu;
  _ke = 1;
  _baru();
}

void LalaSortir::_baru() {
  _jenis = static_cast<int>(rng.randi_range(0, static_cast<int64_t>(JENIS.size()) - 1));
  // Rolled apart from the kind, so the kind gives no hint; about 45 in 100 come out wilted.
  _layu = rng.randf() < 0.45;
}

void LalaSortir::sortir(bool buang) {
  if (_kunci) return;
  // The judged vegetable is copied because _baru overwrites _jenis and _layu below, while the
  // flight goes on showing the old one. A quick next sort restarts the flight with its own copy.
  _terbang_t = LAMA_TERBANG;
  _terbang_jenis = _jenis;
  _terbang_layu = _layu;
  _terbang_buang = buang;
  const Vector2 atas = TEMPAT - Vector2(0, 60);
  if (buang == _layu) {
    _pesan.tampilkan("Betul!", 0.8, true);
    _mood.nilai = 0.8;
    efek_teks(atas, "Betul!", MinigameBantu::BAIK);
    Sfx::play(this, "tap", -6.0, 1.2);
  } else {
    ++_salah;
    _pesan.tampilkan(_layu ? "Waduh, itu layu!" : "Eh, itu masih segar!", 0.8, false);
    _mood.nilai = -1.0;
    efek_teks(atas, "Salah!", MinigameBantu::BURUK);
    Sfx::play(this, "tap", -2.0, 0.55);
  }
  // _ke counts from 1 and stays at jumlah_sayur after the last sort, so with 16 the sixteenth call
  // ends the round.
  if (_ke >= jumlah_sayur) {
    _selesai();
    return;
  }
  ++_ke;
  _baru();
}

void LalaSortir::_selesai() {
  _kunci = true;
  _akhiri(bintang_dari_salah(_salah));
}

void LalaSortir::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  if (BUANG.has_point(e.position)) {
    sortir(true);
  } else if (SIMPAN.has_point(e.position)) {
    sortir(false);
  }
}

void LalaSortir::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  // Runs before the _kunci test, so that the last vegetable's flight still finishes after the
  // round has ended.
  _terbang_t = std::max(_terbang_t - delta, 0.0);
  _mood.jalan(delta);
  if (_kunci) return;
  // Running out with vegetable 14 of 16 on the belt adds 16 - 14 + 1 = 3 wrong sorts, the one on
  // the belt included.
  if (!MinigameBantu::habis_waktu(_sisa, delta)) return;
  // Every vegetable still on the belt went into the stall unsorted: each is a wrong sort.
  _salah += jumlah_sayur - _ke + 1;
  _selesai();
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaSortir::gambar_sayur(Canvas& c, int jenis, bool layu, Vector2 p, float s) {
  const Color hijau = kusam(Color(0.3f, 0.68f, 0.25f), layu);
  switch (jenis) {
    case 0: {  // bayam: a bunch of five leaves on short stalks
      for (int i = 0; i < 5; ++i) {
        // y grows downward, so negative angles point up: the five leaves fan from -2.3 to -0.7
        // rad, around straight up at about -1.57.
        const float a = -2.3f + 0.4f * static_cast<float>(i);
        const Vector2 pangkal = p + Vector2(0, 26) * s;
        daun(c, pangkal, pangkal + Vector2(std::cos(a), std::sin(a)) * 52.0f * s, 13.0f * s, hijau, layu);
      }
      c.draw_rect(Rect2(p + Vector2(-8, 20) * s, Vector2(16, 14) * s), kusam(Color(0.85f, 0.3f, 0.35f), layu));
      break;
    }
    case 1: {  // tomat
      const Color merah = layu ? Color(0.5f, 0.32f, 0.2f) : Color(0.88f, 0.2f, 0.16f);
      c.draw_circle(p, 30.0f * s, merah.darkened(0.25f));
      c.draw_circle(p, 27.0f * s, merah);
      if (!layu) c.draw_circle(p + Vector2(-10, -10) * s, 7.0f * s, Color(1, 1, 1, 0.55f));
      for (int i = 0; i < 5; ++i) {
        const float a = -1.57f + 1.256f * static_cast<float>(i);
        // Five small leaves about 72 degrees apart make a ring, flattened by halving y. They pass
        // false, so on a wilted tomato they are dulled through hijau but do not droop.
        daun(c, p + Vector2(0, -24) * s, p + Vector2(0, -24) * s + Vector2(std::cos(a), std::sin(a) * 0.5f) * 14.0f * s,
             4.0f * s, hijau, false);
      }
      break;
    }
    case 2: {  // wortel: an orange root with leaves
      const Color oranye = layu ? Color(0.52f, 0.44f, 0.36f) : Color(0.96f, 0.52f, 0.12f);
      const Vector2 akar[3] = {p + Vector2(-14, -14) * s, p + Vector2(14, -14) * s, p + Vector2(0, 40) * s};
      c.draw_colored_polygon(akar, oranye);
      for (int i = 0; i < 3; ++i) {
        const Vector2 pangkal = p + Vector2(0, -14) * s;
        daun(c, pangkal, pangkal + Vector2(-14.0f + 14.0f * static_cast<float>(i), -34) * s, 6.0f * s, hijau, layu);
      }
      break;
    }
    // Also catches a kind outside 0 to 3, so an unexpected number still draws something.
    default: {  // kangkung: four long leaves
      for (int i = 0; i < 4; ++i) {
        const float a = -2.2f + 0.45f * static_cast<float>(i);
        const Vector2 pangkal = p + Vector2(0, 30) * s;
        daun(c, pangkal, pangkal + Vector2(std::cos(a), std::sin(a)) * 64.0f * s, 8.0f * s, hijau, layu);
      }
      break;
    }
  }
  if (!layu) return;
  const Vector2 bercak[4] = {{-12, -4}, {8, -12}, {12, 8}, {-4, 14}};
  for (const Vector2& b : bercak) c.draw_circle(p + b * s, 4.5f * s, BERCAK);
}

void LalaSortir::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, MEJA_Y - AREA.position.y}), Color(0.93f, 0.97f, 0.88f),
                   Color(0.86f, 0.9f, 0.78f));
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y + 22, AREA.size.x, 34), Color(0.3f, 0.62f, 0.3f),
                 KREM_TERANG);
  MiniGfx::kayu(c, Rect2(AREA.position.x, MEJA_Y, AREA.size.x, AREA.end().y - MEJA_Y));
}

void LalaSortir::_gambar_dinamis(Canvas& c) {
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 56}, AREA.size.x - 110, 22);
  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, static_cast<float>(_mood.nilai));

  // The belt, its slats sliding sideways.
  MiniGfx::kotak(c, SABUK, Color(0.3f, 0.3f, 0.32f), 12.0f, Color(0.15f, 0.15f, 0.17f), 3.0f, false);
  // The shift wraps at 40 px, the spacing of the slats, so the jump back to 0 is not noticed. At
  // 70 px per second that happens about every 0.57 s.
  const float geser = std::fmod(static_cast<float>(_t) * LAJU_SABUK, 40.0f);
  for (float x = SABUK.position.x + geser; x < SABUK.end().x - 6; x += 40.0f) {
    c.draw_rect(Rect2(x, SABUK.position.y + 6, 4, SABUK.size.y - 12), Color(0.42f, 0.42f, 0.45f));
  }
  if (!_kunci) gambar_sayur(c, _jenis, _layu, TEMPAT, 1.0f);
  if (_terbang_t > 0.0) {
    // Grows from 0 to 1 over the 0.28 s, while the vegetable moves to the chosen button's centre
    // and shrinks to 0.4, being at 0.7 halfway.
    const auto k = static_cast<float>(1.0 - _terbang_t / LAMA_TERBANG);
    const Vector2 tuju = (_terbang_buang ? BUANG : SIMPAN).center();
    gambar_sayur(c, _terbang_jenis, _terbang_layu, TEMPAT + (tuju - TEMPAT) * k, 1.0f - 0.6f * k);
  }

  MiniGfx::tombol(c, BUANG, "BUANG (layu)", MinigameBantu::BURUK, 22);
  MiniGfx::tombol(c, SIMPAN, "SIMPAN (segar)", MinigameBantu::BAIK, 22);
  const float bawah = 512.0f;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah}, trf("Sayur %d dari %d", _ke, jumlah_sayur),
                240, 17, KREM_TERANG, HAlign::LEFT);
  MiniGfx::teks(c, {AREA.end().x - 252, bawah}, trf("Salah: %d", _salah), 240, 17,
                KREM_TERANG, HAlign::RIGHT);
}

}  // namespace padaro
