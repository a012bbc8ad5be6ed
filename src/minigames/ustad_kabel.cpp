/*
 * Lets the player drag cables from plugs on the left to shuffled sockets on the right against a
 * clock. _kanan maps each socket to the cable it takes and _tersambung marks the cables already
 * in; both are set up in _siapkan. _masukan tracks the held cable in _seret and _kursor and hands
 * a drop on a socket to sambung, which counts a mistake or makes the connection. The game ends
 * either there, with the last cable, or in _tiap_frame when time runs out, and _kunci keeps the
 * two from both ending it.
 */
#include "minigames/ustad_kabel.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color DINDING_ATAS{0.2f, 0.22f, 0.27f};
constexpr Color DINDING_BAWAH{0.13f, 0.14f, 0.18f};
constexpr Color PANEL{0.34f, 0.36f, 0.42f};
constexpr Color PANEL_TEPI{0.5f, 0.52f, 0.58f};
constexpr Rect2 PANEL_KIRI{105.0f, 140.0f, 130.0f, 346.0f};
constexpr Rect2 PANEL_KANAN{625.0f, 140.0f, 130.0f, 346.0f};
constexpr Rect2 BAR_WAKTU{300.0f, 494.0f, 260.0f, 14.0f};

// Scales the colour towards black for k below 1 and keeps its alpha.
Color kali(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Mixes towards white: k 0 leaves the colour as it is and 1 gives white. A channel of 0.2 with k
// 0.4 becomes 0.2 + 0.8 * 0.4 = 0.52.
Color terang(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

// The shape of cable i, centred on p, r across.
void bentuk(Canvas& c, int i, Vector2 p, float r, Color warna) {
  // Plug, socket and finished connection all draw their mark here with the cable's index, so a
  // pair can be matched by shape as well as by colour.
  switch (i) {
    case 0:
      c.draw_circle(p, r, warna);
      break;
    case 1:
      c.draw_rect(Rect2(p.x - r * 0.85f, p.y - r * 0.85f, r * 1.7f, r * 1.7f), warna);
      break;
    case 2: {
      const Vector2 t[3] = {p + Vector2{0, -r}, p + Vector2{r * 0.95f, r * 0.75f}, p + Vector2{-r * 0.95f, r * 0.75f}};
      c.draw_colored_polygon(t, warna);
      break;
    }
    case 3: {
      const Vector2 t[4] = {p + Vector2{0, -r}, p + Vector2{r, 0}, p + Vector2{0, r}, p + Vector2{-r, 0}};
      c.draw_colored_polygon(t, warna);
      break;
    }
    default: {
      Vector2 t[10];
      for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, alternating between 1.1 r and 0.45 r, make a five-pointed
        // star. The quarter turn back puts the first, outer corner straight up, since y grows
        // downwards.
        const float a = float(k) * Canvas::TAU / 10.0f - Canvas::TAU / 4.0f;
        const float rr = k % 2 ? r * 0.45f : r * 1.1f;
        t[k] = p + Vector2{rr * std::cos(a), rr * std::sin(a)};
      }
      c.draw_colored_polygon(t, warna);
      break;
    }
  }
}
}  // namespace

UstadKabel::UstadKabel() {
  setelan("jumlah", jumlah);
  setelan("waktu", waktu);
}

void UstadKabel::_siapkan() {
  judul = "Sambung Kabel";
  petunjuk =
      "Tarik tiap kabel dari colokan kiri ke lubang kanan yang warna dan bentuknya sama. Cepat, "
      "sebentar lagi waktu salat!";
  teks_hasil = {"", "Agak kacau, tapi pengeras suaranya menyala juga.", "Bagus! Kabelnya tersambung rapi.",
                "Sempurna! Seperti teknisi sungguhan."};
  // Only five colours exist: more cables would have none to match.
  jumlah = std::clamp(jumlah, 1, MAKS);
  _sisa = waktu;
  _tersambung.assign(size_t(jumlah), false);
  _kanan.resize(size_t(jumlah));
  std::iota(_kanan.begin(), _kanan.end(), 0);
  // At least one socket is never straight across from its cable.
  if (jumlah > 1) {
    // Only the fully sorted order is rejected, so {0, 2, 1} passes with cable 0 still straight
    // across. A single cable is always sorted and would loop here forever, hence the test above.
    do {
      eng::shuffle(_kanan);
    } while (std::is_sorted(_kanan.begin(), _kanan.end()));
  }
}

// The reverse lookup of _kanan: with {2, 0, 1}, cable 2 belongs in socket 0 and cable 0 in socket
// 1.
int UstadKabel::lubang_untuk(int i) const {
  auto it = std::find(_kanan.begin(), _kanan.end(), i);
  return it == _kanan.end() ? -1 : int(it - _kanan.begin());
}

int UstadKabel::jumlah_tersambung() const { return int(std::count(_tersambung.begin(), _tersambung.end(), true)); }

// --- Input ---------------------------------------------------------------------------------------

void UstadKabel::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main) return;
  if (e.kind == Control::Pointer::PRESS) {
    for (int i = 0; i < jumlah; ++i) {
      // A connected cable cannot be picked up again, so a connection is final.
      if (!_tersambung[size_t(i)] && e.position.distance_to(colokan(i)) <= JANGKAU_COLOK) {
        _seret = i;
        _kursor = e.position;
        return;
      }
    }
    return;
  }
  if (_seret < 0) return;
  _kursor = e.position;
  if (e.kind != Control::Pointer::RELEASE) return;
  const int kabel = _seret;
  // Let go before the drop is judged, so the cable stops following the pointer whatever comes of
  // it.
  _seret = -1;
  // A release away from all sockets just drops the cable and costs nothing.
  for (int s = 0; s < jumlah; ++s) {
    if (e.position.distance_to(lubang(s)) <= JANGKAU_LUBANG) {
      sambung(kabel, s);
      return;
    }
  }
}

void UstadKabel::sambung(int i, int s) {
  // An index out of range or a cable already in is ignored without counting as a mistake.
  if (_kunci || selesai_main || i < 0 || i >= jumlah || s < 0 || s >= jumlah || _tersambung[size_t(i)]) return;
  // A socket filled by another cable also lands here, since it belongs to that one, and the drop
  // counts as wrong.
  if (_kanan[size_t(s)] != i) {
    ++_salah;
    _pesan.tampilkan("Bzzt! Salah colokan.", 0.9, false);
    Sfx::play(this, "tap", -2.0, 0.55);
    return;
  }
  _tersambung[size_t(i)] = true;
  _kilat = 1.0;
  _kilat_lubang = s;
  _pesan.tampilkan("Klik! Tersambung.", 0.8, true);
  Sfx::play(this, "tap", -4.0, 1.2);
  efek_percik(lubang(s), terang(WARNA[size_t(i)], 0.4f), 10);
  // Mistakes never end the game; they only lower the stars given once all cables are in.
  if (jumlah_tersambung() < jumlah) return;
  _kunci = true;
  Sfx::play(this, "coin", -4.0);
  _akhiri(MinigameBantu::bintang_dari_salah(_salah));
}

void UstadKabel::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  // Falls from 1 to 0 in a third of a second, and goes on after the last cable so its flash can
  // fade.
  _kilat = std::max(0.0, _kilat - 3.0 * delta);
  // Stops the clock once the last cable is in, so a finished game cannot still run out of time.
  if (_kunci) return;
  if (!MinigameBantu::habis_waktu(_sisa, delta)) return;
  _kunci = true;
  // Drops a cable still in hand, so it is no longer drawn at the pointer.
  _seret = -1;
  _akhiri(1);
}

// --- Drawing ---------------------------------------------------------------------------------------

void UstadKabel::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, DINDING_ATAS, DINDING_BAWAH);
  for (const Rect2& r : {PANEL_KIRI, PANEL_KANAN}) MiniGfx::kotak(c, r, PANEL, 12, PANEL_TEPI, 3);
  for (int s = 0; s < jumlah; ++s) {
    // The socket shows the cable that belongs in it, not its own number. It is darkened to look
    // empty, while the plugs below get the full colour.
    const int i = _kanan[size_t(s)];
    const Color w = WARNA[size_t(i)];
    const Vector2 p = lubang(s);
    c.draw_circle(p, RADIUS + 1, Color(0.08f, 0.08f, 0.1f));
    c.draw_circle(p, RADIUS - 2, kali(w, 0.35f));
    bentuk(c, i, p, RADIUS * 0.5f, kali(w, 0.8f));
  }
  for (int i = 0; i < jumlah; ++i) {
    const Vector2 p = colokan(i);
    const Color w = WARNA[size_t(i)];
    c.draw_circle(p + Vector2{0, 3}, RADIUS, Color(0, 0, 0, 0.3f));
    c.draw_circle(p, RADIUS, kali(w, 0.6f));
    c.draw_circle(p, RADIUS - 3, w);
    bentuk(c, i, p, RADIUS * 0.5f, Color(1, 1, 1));
  }
  MiniGfx::teks(c, {PANEL_KIRI.position.x - 20, PANEL_KIRI.position.y + 22}, "Colokan", PANEL_KIRI.size.x + 40,
                16, ShopUI::KREM);
  MiniGfx::teks(c, {PANEL_KANAN.position.x - 30, PANEL_KANAN.position.y + 22}, "Pengeras suara",
                PANEL_KANAN.size.x + 60, 14, ShopUI::KREM);
}

void UstadKabel::_gambar_kabel(Canvas& c, Vector2 dari, Vector2 ke, Color warna) const {
  constexpr int RUAS = 14;
  Vector2 titik[RUAS + 1];
  for (int k = 0; k <= RUAS; ++k) {
    const float t = float(k) / RUAS;
    // 4t(1 - t) is 0 at both ends, 0.75 at a quarter and 1 in the middle, so the cable meets its
    // ends exactly and hangs KENDUR lower halfway.
    titik[k] = dari + (ke - dari) * t + Vector2{0, KENDUR * 4 * t * (1 - t)};
  }
  // The darker line is 12 wide and the bright one over it 7, which leaves a rim of 2.5 on each
  // side.
  c.draw_polyline(titik, kali(warna, 0.55f), 12, false);
  c.draw_polyline(titik, warna, 7, false);
}

void UstadKabel::_gambar_dinamis(Canvas& c) {
  // Plugs and empty sockets are in the static picture; cables start and end at their rims.
  for (int i = 0; i < jumlah; ++i) {
    const Color w = WARNA[size_t(i)];
    const Vector2 dari = colokan(i) + Vector2{RADIUS - 4, 0};
    if (_tersambung[size_t(i)]) {
      // Found for every connected cable, as _kanan holds each index from 0 to jumlah - 1 once.
      const int s = lubang_untuk(i);
      _gambar_kabel(c, dari, lubang(s) - Vector2{RADIUS - 4, 0}, w);
      // Only the latest socket flashes: its lightening starts at 0.35 + 0.45 = 0.8 and settles at
      // 0.35, the level of the other connected ones.
      const float kilat = s == _kilat_lubang ? float(_kilat) : 0.0f;
      c.draw_circle(lubang(s), RADIUS - 2, terang(w, 0.35f + 0.45f * kilat), false);
      bentuk(c, i, lubang(s), RADIUS * 0.5f, terang(w, 0.7f));
    }
    if (i == _seret) {
      _gambar_kabel(c, dari, _kursor, w);
      c.draw_circle(_kursor, 12, w);
      c.draw_circle_outline(_kursor, 12, Color(1, 1, 1, 0.8f), 2, true);
    }
  }

  const float bawah = 508.0f;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah},
                trf("Tersambung: %d / %d", jumlah_tersambung(), jumlah), 260, 17,
                ShopUI::KREM, HAlign::LEFT);
  MiniGfx::teks(c, {AREA.end().x - 272, bawah}, trf("Salah colok: %d", _salah), 260,
                17, ShopUI::KREM, HAlign::RIGHT);
  // With waktu at 0 the bar is drawn empty instead of dividing by zero.
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0.0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 40}, AREA.size.x, 26);
}

}  // namespace padaro
