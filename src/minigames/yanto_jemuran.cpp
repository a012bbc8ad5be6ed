/*
 * Sends rain clouds over five racks and counts how many are covered in time. For each rack _ancam
 * holds the seconds until its rain, with -1 for no cloud, and _terlindung holds the seconds it
 * stays covered after a save. _tiap_frame first runs these timers down and then may send the next
 * cloud; a tap goes through _masukan to angkat. A saved rack and a wet one both raise _selesai_n,
 * and whichever brings it to jumlah_hujan calls _tuntas.
 */
#include "minigames/yanto_jemuran.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float DEK_Y = 452.0f;
constexpr float AWAN_Y = 250.0f;
constexpr Rect2 POTRET{760.0f, 136.0f, 64.0f, 76.0f};
constexpr Color BIRU_PUCAT{0.65f, 0.82f, 1.0f};
constexpr Color KUNING{1.0f, 0.82f, 0.25f};
}  // namespace

YantoJemuran::YantoJemuran() {
  setelan("jumlah_hujan", jumlah_hujan);
  setelan("tunggu_awal", tunggu_awal);
  setelan("tunggu_akhir", tunggu_akhir);
}

void YantoJemuran::_siapkan() {
  judul = "Angkat Jemuran";
  petunjuk =
      "Hujan datang! Ketuk rak ikan asin yang tertutup awan sebelum tetes pertama jatuh. Makin lama hujannya makin "
      "cepat.";
  teks_hasil = {"", "Sebagian ikan asin basah, tapi masih ada yang selamat.", "Bagus! Hampir semua ikan asin selamat.",
                "Sempurna! Tidak ada ikan asin yang kehujanan."};
  // The end of the round is only tested when a cloud is dealt with, so a round with no clouds
  // would never finish.
  jumlah_hujan = std::max(jumlah_hujan, 1);
  // The arrays start out as zeros, and a zero here would count as a cloud about to rain, so this
  // has to run before the first frame.
  _ancam.fill(-1.0);
  _terlindung.fill(0.0);
  _jeda = 1.0;
}

double YantoJemuran::tunggu_sekarang() const {
  // The share runs from 0 for the first cloud to 1 for the last. With twelve clouds the sixth
  // finds _muncul at 5 and waits 2.8 - 1.3 * 5 / 11, about 2.2 s. The inner max avoids a division
  // by zero in a round of one cloud, and the clamp holds the value after the last one has come.
  const double k = std::clamp(static_cast<double>(_muncul) / std::max(jumlah_hujan - 1, 1), 0.0, 1.0);
  return tunggu_awal + (tunggu_akhir - tunggu_awal) * k;
}

void YantoJemuran::angkat(int i) {
  // The range is tested before the array is read, and a rack without a cloud is left alone, so a
  // stray tap costs nothing.
  if (_kunci || i < 0 || i >= JUMLAH_RAK || _ancam[size_t(i)] < 0) return;
  // Clearing the cloud at once keeps a second tap from counting the same rack again.
  _ancam[size_t(i)] = -1.0;
  _terlindung[size_t(i)] = LAMA_TERLINDUNG;
  ++_selamat;
  ++_selesai_n;
  _pesan.tampilkan(_teks_aman, 0.7, true);
  efek_percik({rak_x(i), RAK_Y}, MinigameBantu::BAIK, 12);
  efek_teks({rak_x(i), RAK_Y - 60}, "Aman!", MinigameBantu::BAIK);
  Sfx::play(this, "coin", -6.0);
  if (_selesai_n >= jumlah_hujan) _tuntas();
}

void YantoJemuran::_tuntas() {
  _kunci = true;
  // The stars go by a plain count, 10 or more for three and 7 or more for two, not by a share of
  // jumlah_hujan.
  _akhiri(bintang_dari_selamat(_selamat));
}

void YantoJemuran::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  for (int i = 0; i < JUMLAH_RAK; ++i) {
    // The boxes are 150 wide and 153 apart, so a tap falls in one at most. They reach from y 160
    // to 420, which lets a tap on the cloud count as well as one on the rack.
    if (kotak_rak(i).has_point(e.position)) {
      angkat(i);
      return;
    }
  }
}

void YantoJemuran::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  if (_kunci) return;
  for (int i = 0; i < JUMLAH_RAK; ++i) {
    // This comes before the cloud test so that covers also wear off on racks without a cloud.
    _terlindung[size_t(i)] = std::max(_terlindung[size_t(i)] - delta, 0.0);
    if (_ancam[size_t(i)] < 0) continue;
    _ancam[size_t(i)] -= delta;
    // A cloud with exactly zero left waits one more frame, because only a negative value means its
    // time is over.
    if (_ancam[size_t(i)] >= 0) continue;
    _ancam[size_t(i)] = -1.0;
    ++_basah;
    ++_selesai_n;
    _pesan.tampilkan(_teks_basah, 0.8, false);
    efek_percik({rak_x(i), RAK_Y}, BIRU_PUCAT, 12);
    efek_teks({rak_x(i), RAK_Y - 60}, "Basah!", BIRU_PUCAT);
    Sfx::play(this, "tap", -2.0, 0.55);
    if (_selesai_n >= jumlah_hujan && !_kunci) _tuntas();
  }
  // The loop above may just have ended the round, and no cloud may follow that.
  if (_kunci) return;
  _jeda -= delta;
  if (_jeda > 0 || _muncul >= jumlah_hujan) return;
  std::vector<int> bebas;
  for (int i = 0; i < JUMLAH_RAK; ++i) {
    // A rack still under its cover is passed over, so a save gives it at least 1.4 s of rest.
    if (_ancam[size_t(i)] < 0 && _terlindung[size_t(i)] <= 0) bebas.push_back(i);
  }
  // The countdown keeps what it ran past, so the clouds keep their schedule at any frame rate.
  if (bebas.empty()) {
    // With all racks taken, the search is tried again 0.3 s later and the cloud isn't counted as
    // sent.
    _jeda += 0.3;
    return;
  }
  const int rak = bebas[size_t(rng.randi_range(0, static_cast<int64_t>(bebas.size()) - 1))];
  // The wait is read before _muncul goes up, so the first cloud gets the full tunggu_awal.
  _ancam[size_t(rak)] = tunggu_sekarang();
  ++_muncul;
  // The gap shrinks from 1.7 s toward 0.9 s: after the sixth of twelve clouds it is 1.7 - 0.8 *
  // 0.5 = 1.3 s.
  _jeda += 1.7 + (0.9 - 1.7) * std::clamp(static_cast<double>(_muncul) / jumlah_hujan, 0.0, 1.0);
}

bool YantoJemuran::_tampak_basah(int i) const {
  // The share is taken of the wait the next cloud would get, not of the one this cloud began with,
  // just as the timer bar does, so the wet look and the red bar come together.
  return _ancam[size_t(i)] >= 0 && _ancam[size_t(i)] < 0.4 * tunggu_sekarang();
}

// --- Drawing ---------------------------------------------------------------------------------------

void YantoJemuran::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, 250}), Color(0.55f, 0.6f, 0.68f), Color(0.7f, 0.74f, 0.8f));
  MiniGfx::gradien(c, Rect2(AREA.position.x, AREA.position.y + 250, AREA.size.x, DEK_Y - AREA.position.y - 250),
                   Color(0.35f, 0.55f, 0.62f), Color(0.28f, 0.45f, 0.55f));
  for (int k = 0; k < 6; ++k) {
    const float y = AREA.position.y + 268 + 28 * static_cast<float>(k);
    // Odd rows are shifted by 37, half the spacing of 74, so the wave marks don't line up in
    // columns.
    for (float x = AREA.position.x + 20 + 37 * static_cast<float>(k % 2); x < AREA.end().x - 40; x += 74) {
      c.draw_line({x, y}, {x + 30, y}, Color(1, 1, 1, 0.18f), 2.0f);
    }
  }
  MiniGfx::kayu(c, Rect2(AREA.position.x, DEK_Y, AREA.size.x, AREA.end().y - DEK_Y));
}

void YantoJemuran::_rak(Canvas& c, int i) {
  const bool tutup = _terlindung[size_t(i)] > 0;
  // A covered rack sinks by 60. The legs below are measured from here down to DEK_Y, so they get
  // shorter and still stand on the deck.
  const float x = rak_x(i), y = RAK_Y + (tutup ? 60.0f : 0.0f);
  const Color kayu(0.45f, 0.3f, 0.16f);
  c.draw_rect(Rect2(x - 62, y, 6, DEK_Y - y), kayu);
  c.draw_rect(Rect2(x + 56, y, 6, DEK_Y - y), kayu);
  c.draw_rect(Rect2(x - 66, y - 4, 132, 8), kayu.lightened(0.15f));
  const Color ikan = _tampak_basah(i) ? Color(0.35f, 0.36f, 0.38f) : Color(0.78f, 0.7f, 0.55f);
  for (int k = 0; k < 4; ++k) {
    const Vector2 p(x - 42 + 28 * static_cast<float>(k), y + 30);
    c.draw_line({p.x, y + 4}, {p.x, p.y - 18}, Color(0.3f, 0.3f, 0.3f), 1.5f);
    const Vector2 badan[5] = {p + Vector2(0, -18), p + Vector2(9, 0), p + Vector2(0, 22), p + Vector2(-9, 0),
                              p + Vector2(0, -18)};
    c.draw_colored_polygon(std::span(badan, 4), ikan);
    const Vector2 ekor[3] = {p + Vector2(0, 20), p + Vector2(8, 32), p + Vector2(-8, 32)};
    c.draw_colored_polygon(ekor, ikan.darkened(0.2f));
  }
  if (tutup) MiniGfx::kotak(c, Rect2(x - 74, y - 30, 148, 22), Color(0.3f, 0.6f, 0.35f), 8.0f, Color(0, 0, 0, 0), 0.0f, false);
}

void YantoJemuran::_gambar_dinamis(Canvas& c) {
  for (int i = 0; i < JUMLAH_RAK; ++i) {
    _rak(c, i);
    if (_ancam[size_t(i)] < 0) continue;
    // Adding i to the angle keeps the clouds from swaying in step.
    const float x = rak_x(i) + 6.0f * static_cast<float>(std::sin(_t * 1.6 + i));
    const double tunggu = tunggu_sekarang();
    // A new cloud can hold more than the current wait, because _muncul has gone up since it was
    // set: the first has 2.8 against 2.68, or 1.04, so the bar is capped at full.
    const float sisa = tunggu > 0 ? static_cast<float>(std::min(_ancam[size_t(i)] / tunggu, 1.0)) : 0.0f;
    // The drops show from 45 % on, slightly before the bar turns red at 40 %, as an early warning.
    if (sisa < 0.45f) {
      for (int k = 0; k < 7; ++k) {
        const float rx = x - 48 + 16 * static_cast<float>(k);
        // Each drop falls through 70 pixels and starts over; the 37 between neighbours keeps them
        // from falling as one row.
        const float ry = AWAN_Y + 46 + std::fmod(static_cast<float>(_t) * 420.0f + 37.0f * static_cast<float>(k), 70.0f);
        c.draw_line({rx, ry}, {rx - 3, ry + 14}, Color(0.7f, 0.82f, 1.0f, 0.8f), 2.0f);
      }
    }
    const Color awan(0.34f, 0.36f, 0.42f);
    c.draw_circle({x - 30, AWAN_Y + 6}, 24.0f, awan);
    c.draw_circle({x + 4, AWAN_Y - 6}, 30.0f, awan);
    c.draw_circle({x + 36, AWAN_Y + 8}, 22.0f, awan);
    c.draw_rect(Rect2(x - 48, AWAN_Y + 4, 96, 24), awan);
    // The timer bar: yellow while 40 % or more of the wait is left, red after.
    const Rect2 r(x - 44, AWAN_Y + 34, 88, 8);
    MiniGfx::kotak(c, r, Color(0.15f, 0.15f, 0.18f, 0.8f), 4.0f, Color(0, 0, 0, 0), 0.0f, false);
    if (sisa > 0) {
      MiniGfx::kotak(c, Rect2(r.position, {r.size.x * sisa, r.size.y}), sisa >= 0.4f ? KUNING : MinigameBantu::BURUK,
                     4.0f, Color(0, 0, 0, 0), 0.0f, false);
    }
  }
  MiniGfx::potret(c, potret_path, POTRET, _t, _basah > 0 ? -0.4f : 0.0f);
  const float bawah = 508.0f;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah}, trf("Selamat: %d  Basah: %d", _selamat, _basah),
                300, 17, Color(1.0f, 0.95f, 0.82f), HAlign::LEFT);
  // The number is that of the cloud being dealt with, capped so that a finished round reads 12 /
  // 12 and not 13 / 12.
  MiniGfx::teks(c, {AREA.end().x - 252, bawah},
                trf("Hujan %d / %d", std::min(_selesai_n + 1, jumlah_hujan), jumlah_hujan), 240,
                17, Color(1.0f, 0.95f, 0.82f), HAlign::RIGHT);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 30}, AREA.size.x - 100, 20);
}

}  // namespace padaro
