/*
 * Plays a random drum pattern and checks the player's taps against it beat by beat. _pola_baru
 * draws the pattern and starts _jam, which _tiap_frame advances; each beat it reports goes to
 * _bunyi, the same light and sound the player's own taps get. Once _jam reaches GILIRAN, _masukan
 * passes taps to tabuh, which moves _jam.i along _pola and then starts a longer pattern, restarts
 * the same one or ends the game. _kunci is set before _akhiri, so neither taps nor the pattern
 * clock go on after the end.
 */
#include "minigames/ustad_beduk.hpp"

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

constexpr Rect2 POTRET{734.0f, 150.0f, 92.0f, 112.0f};
constexpr float LANTAI_Y = 420.0f;
// Shorter than the default selang of 0.62, so a drum struck twice in a row goes dark for about
// 0.32 seconds between the beats.
constexpr double LAMA_SOROT = 0.3;
constexpr Color PERCIK{1.0f, 0.9f, 0.5f};
// Indexed by drum like NAMA, UKURAN, PUSAT and NADA, so the order must match theirs.
constexpr std::array<Color, UstadBeduk::PAD> CINCIN{Color(0.7f, 0.2f, 0.18f), Color(0.2f, 0.45f, 0.35f),
                                                   Color(0.25f, 0.35f, 0.6f)};
constexpr Color KULIT{0.96f, 0.9f, 0.74f};
constexpr Color ORANYE{0.92f, 0.55f, 0.15f};
}  // namespace

UstadBeduk::UstadBeduk() {
  setelan("jumlah_ronde", jumlah_ronde);
  setelan("panjang_awal", panjang_awal);
  setelan("selang", selang);
  setelan("batas_salah", batas_salah);
}

void UstadBeduk::_siapkan() {
  judul = "Tabuh Beduk";
  petunjuk =
      "Perhatikan pola pukulan beduk dari Ustad, lalu ulangi dengan mengetuk beduk yang sama. Salah ketuk = Ustad "
      "mengulang polanya.";
  teks_hasil = {"", "Beduknya berbunyi, walau polanya sempat kacau.", "Bagus! Ritmenya hampir persis.",
                "Sempurna! Beduknya berbunyi seperti buatan ahlinya."};
  jumlah_ronde = std::max(jumlah_ronde, 1);
  // An empty first pattern has no first beat for the Ustad to play.
  panjang_awal = std::max(panjang_awal, 1);
  // With a limit of 1 the first wrong beat already ends the game.
  batas_salah = std::max(batas_salah, 1);
  _ronde = 0;
  _salah = 0;
  _pola_baru();
}

void UstadBeduk::_pola_baru() {
  // The length grows with the rounds finished: from panjang_awal 3 the patterns have 3, 4 and 5
  // beats. Beats are drawn independently, so a drum may repeat.
  _pola.assign(size_t(panjang_awal + _ronde), 0);
  for (int& d : _pola) d = static_cast<int>(rng.randi_range(0, PAD - 1));
  _jam.mulai(JEDA_AWAL);
}

void UstadBeduk::_bunyi(int i) {
  _sorot = i;
  _sorot_t = LAMA_SOROT;
  Sfx::play(this, "tap", -2.0, NADA[size_t(i)]);
  efek_percik(PUSAT[size_t(i)], PERCIK, 5);
}

void UstadBeduk::tabuh(int i) {
  // The range check also drops the -1 that drum_di gives for a tap beside the drums.
  if (_kunci || selesai_main || _jam.tahap != Tahap::GILIRAN || i < 0 || i >= PAD) return;
  // Comes before the check, so a wrong beat lights up and sounds too.
  _bunyi(i);
  if (i == _pola[size_t(_jam.i)]) {
    // _jam.i counts the beats already matched. In a pattern of 3, the first two hits stop here and
    // the third makes it 3 and finishes the round.
    if (++_jam.i < int(_pola.size())) return;
    // Must rise before _pola_baru, which takes the next pattern's length from it.
    ++_ronde;
    _mood.nilai = 0.9;
    _pesan.tampilkan("Tepat! Polanya benar.", 1.0, true);
    efek_teks({430, 300}, "Tepat!", MinigameBantu::BAIK);
    Sfx::play(this, "coin", -6.0);
    if (_ronde >= jumlah_ronde) {
      _kunci = true;
      _akhiri(bintang_dari_salah(_salah));
      return;
    }
    _pola_baru();
    return;
  }
  ++_salah;
  _mood.nilai = -1.0;
  _pesan.tampilkan("Salah pukulan! Ustad mengulang polanya.", 1.0, false);
  efek_teks(PUSAT[size_t(i)] - Vector2(0, 90), "Salah!", MinigameBantu::BURUK);
  Sfx::play(this, "tap", -2.0, 0.5);
  // With the default limit of 5, the fifth wrong beat ends the game at 1 star, whatever round it
  // is.
  if (_salah >= batas_salah) {
    _kunci = true;
    _akhiri(1);
    return;
  }
  // _pola is left alone, so the same beats are played again, after a slightly longer pause than a
  // new pattern gets.
  _jam.mulai(JEDA_ULANG);
}

void UstadBeduk::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main || _jam.tahap != Tahap::GILIRAN) return;
  tabuh(drum_di(e.position));
}

void UstadBeduk::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _sorot_t = std::max(0.0, _sorot_t - delta);
  _mood.jalan(delta);
  // The message, highlight and mood above keep running after the end; only the pattern clock
  // stops.
  if (_kunci) return;
  const int ketuk = _jam.jalan(delta, selang, int(_pola.size()));
  // A negative result means no beat falls in this frame.
  if (ketuk >= 0) _bunyi(_pola[size_t(ketuk)]);
}

// --- Drawing ---------------------------------------------------------------------------------------

void UstadBeduk::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, LANTAI_Y - AREA.position.y}), Color(0.98f, 0.86f, 0.62f),
                   Color(0.95f, 0.74f, 0.5f));
  MiniGfx::kayu(c, Rect2(AREA.position.x, LANTAI_Y, AREA.size.x, AREA.end().y - LANTAI_Y));
  for (const float x : {40.0f, 150.0f, 690.0f, 800.0f}) {
    const Rect2 tiang(x, AREA.position.y, 20, LANTAI_Y - AREA.position.y);
    c.draw_rect(tiang, Color(0.5f, 0.32f, 0.18f));
    c.draw_rect(Rect2(x + 3, tiang.position.y, 4, tiang.size.y), Color(0.64f, 0.44f, 0.26f));
    c.draw_rect(Rect2(x - 4, LANTAI_Y - 10, 28, 10), Color(0.42f, 0.27f, 0.15f));
  }
}

void UstadBeduk::_gambar_drum(Canvas& c, int i) const {
  const bool nyala = sorot() == i;
  const float r = UKURAN[size_t(i)] * (nyala ? 1.08f : 1.0f);
  const Vector2 p = PUSAT[size_t(i)];
  MiniGfx::bayangan(c, p + Vector2(0, r * 0.9f), r * 0.9f, r * 0.2f);
  if (nyala) c.draw_circle(p, r + 12.0f, Color(1.0f, 0.92f, 0.4f, 0.45f));
  const Color cincin = nyala ? CINCIN[size_t(i)].lightened(0.3f) : CINCIN[size_t(i)];
  c.draw_circle(p, r, Color(0.28f, 0.16f, 0.08f));
  c.draw_circle(p, r * 0.92f, cincin);
  const Color kulit = nyala ? KULIT.lightened(0.5f) : KULIT;
  c.draw_circle(p, r * 0.76f, kulit);
  const int pasak = 12;
  for (int k = 0; k < pasak; ++k) {
    const float a = float(k) / float(pasak) * 6.2832f;
    // The studs sit 30 degrees apart at 0.84 r, midway across the ring between 0.76 r and 0.92 r.
    // The floor of 2 matters for the smallest drum, where 56 * 0.035 gives 1.96.
    c.draw_circle(p + Vector2(std::cos(a), std::sin(a)) * (r * 0.84f), std::max(2.0f, r * 0.035f),
                  Color(0.85f, 0.75f, 0.45f));
  }
  c.draw_circle(p, r * 0.14f, kulit.darkened(0.18f));
  // Placed by the plain size instead of r, so the name does not jump when the drum swells.
  MiniGfx::teks(c, {p.x - 60, p.y + UKURAN[size_t(i)] + 30}, NAMA[size_t(i)], 120, 18, ShopUI::KREM, HAlign::CENTER);
}

void UstadBeduk::_gambar_dinamis(Canvas& c) {
  // After the last round _ronde equals jumlah_ronde, and without the min the line would read round
  // 4 of 3.
  MiniGfx::teks(c, {AREA.position.x, 158},
                trf("Ronde %d dari %d", std::min(_ronde + 1, jumlah_ronde), jumlah_ronde),
                AREA.size.x, 20, ShopUI::KAYU, HAlign::CENTER, false);
  if (_jam.tahap == Tahap::GILIRAN) {
    MiniGfx::teks(c, {AREA.position.x, 188},
                  trf("Giliranmu! (%d / %d)", _jam.i, int(_pola.size())), AREA.size.x, 20,
                  MinigameBantu::BAIK, HAlign::CENTER, false);
  } else {
    MiniGfx::teks(c, {AREA.position.x, 188}, "Dengarkan Ustad...", AREA.size.x, 20, ORANYE, HAlign::CENTER, false);
  }
  if (_pesan.tampil()) _pesan.gambar(c, {AREA.position.x, 214}, AREA.size.x, 16);
  for (int i = 0; i < PAD; ++i) _gambar_drum(c, i);
  MiniGfx::potret(c, "assets/bustup/ustad_saipul", POTRET, _t, static_cast<float>(_mood.nilai));
  MiniGfx::teks(c, {AREA.position.x + 14, 512.0f}, trf("Salah: %d", _salah), 240, 17,
                Color(1.0f, 0.95f, 0.82f), HAlign::LEFT);
}

}  // namespace padaro
