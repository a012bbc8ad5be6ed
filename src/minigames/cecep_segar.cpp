/*
 * Runs a quiz of several rounds in which one fish out of three is the right answer. _siapkan
 * starts round 1 and _ronde_baru deals the fish; a press goes through _masukan to pilih, which
 * either deals the next round, ends the game through _akhiri, or veils the wrong fish and leaves
 * the round open. The drawing reads the same _ikan flags that decide the answer, so what is shown
 * and what is scored agree. _kunci closes the input once the last round is won.
 */
#include "minigames/cecep_segar.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float MEJA_Y = 446.0f;
constexpr Rect2 NAMPAN{60.0f, 272.0f, 720.0f, 164.0f};
constexpr Rect2 POTRET{734.0f, 150.0f, 92.0f, 112.0f};
// _ronde_baru draws its index from WARNA.size(), so a colour added here comes into play without
// another change.
constexpr std::array<Color, 5> WARNA{Color(0.95f, 0.55f, 0.2f), Color(0.3f, 0.5f, 0.85f), Color(0.45f, 0.6f, 0.5f),
                                     Color(0.95f, 0.82f, 0.3f), Color(0.6f, 0.4f, 0.75f)};
constexpr Color INSANG_SEGAR{0.88f, 0.10f, 0.16f};
constexpr Color INSANG_BASI{0.58f, 0.42f, 0.36f};
constexpr Color ABU{0.58f, 0.58f, 0.56f};
}  // namespace

CecepSegar::CecepSegar() { setelan("jumlah_ronde", jumlah_ronde); }

void CecepSegar::_siapkan() {
  judul = "Tebak Kesegaran";
  petunjuk = "Ketuk ikan yang PALING SEGAR. Ingat tandanya: mata jernih, insang merah cerah, kulit mengkilap.";
  // The texts run from worst to best after a blank entry; bintang_dari_salah gives 1 to 3 stars,
  // never 0.
  teks_hasil = {"", "Lumayan, tapi masih ada ikan lama yang lolos.", "Bagus! Matamu cukup jeli.",
                "Sempurna! Kamu bisa jadi juri ikan di pasar."};
  // With a setting of 0 the caption would read round 1 of 0; at least one round is played.
  jumlah_ronde = std::max(jumlah_ronde, 1);
  _ronde = 1;
  _ronde_baru();
}

// Deals a round: picks the fresh slot, resets all three fish, then spoils the two others. One
// colour is shared by the three, so colour gives no hint.
void CecepSegar::_ronde_baru() {
  _benar = static_cast<int>(rng.randi() % 3);
  const int warna = static_cast<int>(rng.randi() % WARNA.size());
  // The whole struct is replaced, which turns every sign fresh again and lifts the veils of the
  // round before. The fish at _benar needs nothing more.
  for (Ikan& ikan : _ikan) ikan = Ikan{.warna = warna};
  for (int i = 0; i < 3; ++i) {
    if (i == _benar) continue;
    std::array<int, 3> urutan{0, 1, 2};
    // A Fisher-Yates shuffle of the sign indices. Taking the first entries afterwards gives
    // distinct signs: with the order 2, 0, 1 and basi 2, the skin and the eyes go stale.
    for (int k = 2; k > 0; --k) std::swap(urutan[size_t(k)], urutan[rng.randi() % uint32_t(k + 1)]);
    // One or two, never zero: a fish left with no stale sign would be a second right answer.
    const int basi = 1 + static_cast<int>(rng.randi() % 2);
    bool* tanda[3] = {&_ikan[size_t(i)].mata, &_ikan[size_t(i)].insang, &_ikan[size_t(i)].kulit};
    for (int k = 0; k < basi; ++k) *tanda[urutan[size_t(k)]] = false;
  }
}

// Tests the signs in a fixed order, so a fish with pale gills and dull skin is explained by its
// gills alone. A fresh fish gives an empty view, which pilih does not meet, as it asks only about
// spoiled fish. The views point at string literals and stay valid.
std::string_view CecepSegar::alasan(const Ikan& ikan) {
  if (!ikan.mata) return "Matanya keruh dan cekung, itu tanda ikan sudah lama.";
  if (!ikan.insang) return "Insangnya pucat kecoklatan, ikan segar insangnya merah cerah.";
  if (!ikan.kulit) return "Kulitnya kusam, ikan segar mengkilap.";
  return {};
}

void CecepSegar::pilih(int i) {
  // The range test must come before _ikan is indexed. Refusing a veiled fish keeps a second tap on
  // it from counting as another mistake, so a round costs at most two.
  if (_kunci || i < 0 || i > 2 || _ikan[size_t(i)].redup) return;
  const Vector2 p = POSISI[size_t(i)];
  if (i == _benar) {
    Sfx::play(this, "coin", -6.0);
    efek_percik(p, EMAS, 14);
    efek_teks(p - Vector2(0, 50), "Segar!", MinigameBantu::BAIK);
    _mood.nilai = 1.0;
    // On the last round _ronde stays as it is, so the caption does not run past the total, and the
    // lock is set before the result is handed over. Mistakes count over the whole game: none gives
    // 3 stars, one or two give 2, more give 1.
    if (_ronde >= jumlah_ronde) {
      _kunci = true;
      _akhiri(bintang_dari_salah(_salah));
      return;
    }
    ++_ronde;
    _ronde_baru();
    _pesan.tampilkan("Betul! Ikan itu paling segar.", 1.0, true);
    return;
  }
  // A mistake does not end the round: the same fish stay until the right one is tapped.
  ++_salah;
  _ikan[size_t(i)].redup = true;
  _pesan.tampilkan(alasan(_ikan[size_t(i)]), 2.2, false);
  _mood.nilai = -1.0;
  efek_teks(p - Vector2(0, 50), "Bukan!", MinigameBantu::BURUK);
  Sfx::play(this, "tap", -2.0, 0.55);
}

void CecepSegar::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  // The boxes are 270 wide but their centres 210 apart, so neighbours share a strip of 60; a tap
  // at x 300 lies in boxes 0 and 1 and goes to 0. The return after pilih matters: a right choice
  // deals new fish at once, and going on would test the same press against them.
  for (int i = 0; i < 3; ++i) {
    if (kotak(i).has_point(e.position)) {
      pilih(i);
      return;
    }
  }
}

void CecepSegar::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
}

// --- Drawing ---------------------------------------------------------------------------------------

void CecepSegar::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, MEJA_Y - AREA.position.y}), Color(0.82f, 0.92f, 0.98f),
                   Color(0.92f, 0.97f, 1.0f));
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y, AREA.size.x, 34), Color(0.25f, 0.45f, 0.8f),
                 Color(1, 1, 1));
  MiniGfx::kotak(c, NAMPAN, Color(0.78f, 0.9f, 0.97f), 16.0f, Color(0.55f, 0.72f, 0.85f), 3.0f, true);
  // A local generator with a fixed seed puts the ice in the same places at every redraw and leaves
  // the game's own rng sequence alone.
  RandomNumberGenerator es;
  es.seed(17);
  for (int i = 0; i < 28; ++i) {
    // The margins allow for the 14-pixel cubes: x ends at 750, so a cube reaches 764 at most,
    // inside the tray's edge at 780.
    const Vector2 p(static_cast<float>(es.randf_range(NAMPAN.position.x + 16, NAMPAN.end().x - 30)),
                    static_cast<float>(es.randf_range(NAMPAN.position.y + 12, NAMPAN.end().y - 26)));
    c.draw_rect(Rect2(p, {14, 14}), Color(1, 1, 1, 0.55f));
  }
  MiniGfx::kayu(c, Rect2(AREA.position.x, MEJA_Y, AREA.size.x, AREA.end().y - MEJA_Y));
}

void CecepSegar::_gambar_ikan(Canvas& c, const Ikan& ikan, Vector2 p) const {
  const Color dasar = WARNA[size_t(ikan.warna)];
  const Color kulit = ikan.kulit ? dasar : dasar.darkened(0.2f).lerp(ABU, 0.4f);
  // Body and tail, facing left.
  std::array<Vector2, 24> badan{};
  for (size_t k = 0; k < badan.size(); ++k) {
    // Even steps round an ellipse of half-axes 88 and 36; k = 12 is half a turn and gives the
    // nose, 88 left of the centre.
    const float a = static_cast<float>(k) / static_cast<float>(badan.size()) * 6.2832f;
    badan[k] = p + Vector2(std::cos(a) * 88.0f, std::sin(a) * 36.0f);
  }
  const Vector2 ekor[3] = {p + Vector2(78, 0), p + Vector2(122, -32), p + Vector2(122, 32)};
  // The tail goes first: its tip at 78 lies inside the body's 88, so the body covers the joint.
  c.draw_colored_polygon(ekor, kulit.darkened(0.15f));
  c.draw_colored_polygon(badan, kulit);
  // Scale marks, fainter on stale skin.
  const Color sisik = kulit.darkened(0.25f).with_alpha(ikan.kulit ? 0.8f : 0.35f);
  for (int k = 0; k < 5; ++k) {
    const float x = p.x - 20.0f + 18.0f * static_cast<float>(k);
    c.draw_arc({x, p.y}, 12.0f, -1.2f, 1.2f, 8, sisik, 1.5f, true);
  }
  if (ikan.kulit) {
    c.draw_line(p + Vector2(-40, -22), p + Vector2(40, -26), Color(1, 1, 1, 0.7f), 4.0f, true);
    c.draw_circle(p + Vector2(-10, -24), 3.0f, Color(1, 1, 1, 0.9f));
    c.draw_circle(p + Vector2(24, -25), 2.5f, Color(1, 1, 1, 0.9f));
  } else {
    for (Vector2 b : {Vector2(-24, 6), Vector2(8, -10), Vector2(30, 12), Vector2(50, -4)}) {
      c.draw_circle(p + b, 6.0f, Color(0.3f, 0.28f, 0.24f, 0.55f));
    }
  }
  // Gills: a bright red arc with lines, or a pale brown one.
  const Vector2 insang = p + Vector2(-44, 2);
  c.draw_arc(insang, 20.0f, -1.1f, 1.1f, 10, ikan.insang ? INSANG_SEGAR : INSANG_BASI, 6.0f, true);
  if (ikan.insang) {
    for (int k = -1; k <= 1; ++k) {
      const float a = 0.45f * static_cast<float>(k);
      c.draw_line(insang + Vector2(std::cos(a), std::sin(a)) * 15.0f, insang + Vector2(std::cos(a), std::sin(a)) * 23.0f,
                  Color(1, 0.7f, 0.7f), 1.5f, true);
    }
  }
  // The eye: clear with a dark pupil and glints, or a cloudy grey disc with a dark rim.
  const Vector2 mata = p + Vector2(-66, -8);
  if (ikan.mata) {
    c.draw_circle(mata, 11.0f, Color(1, 1, 1));
    c.draw_circle(mata, 6.5f, Color(0.08f, 0.08f, 0.1f));
    c.draw_circle(mata + Vector2(-2.5f, -2.5f), 2.5f, Color(1, 1, 1));
  } else {
    c.draw_circle(mata, 11.0f, Color(0.25f, 0.24f, 0.22f));
    c.draw_circle(mata, 9.0f, Color(0.72f, 0.72f, 0.7f));
  }
  // Drawn last, over the whole fish. Shrunk by 10 on each side the veil is 250 by 100, which still
  // covers the tail at 122 from the centre, and its partial opacity lets the stale signs show
  // through.
  if (ikan.redup) {
    MiniGfx::kotak(c, Rect2(p - KOTAK * 0.5f, KOTAK).grown(-10), Color(1, 1, 1, 0.6f), 14.0f, Color(0, 0, 0, 0),
                   0.0f, false);
  }
}

void CecepSegar::_gambar_dinamis(Canvas& c) {
  MiniGfx::teks(c, {AREA.position.x, AREA.position.y + 62}, "Ikan segar: mata jernih · insang merah cerah · kulit mengkilap",
                AREA.size.x - 110, 16, ShopUI::TEKS, HAlign::CENTER, false);
  MiniGfx::teks(c, {AREA.position.x, AREA.position.y + 94}, trf("Ronde %d dari %d", _ronde, jumlah_ronde),
                AREA.size.x - 110, 20, ShopUI::KAYU, HAlign::CENTER, false);
  MiniGfx::potret(c, "assets/bustup/kang_cecep", POTRET, _t, static_cast<float>(_mood.nilai));
  for (int i = 0; i < 3; ++i) {
    // The 1.3 offset per fish keeps them from bobbing in step. Only the drawing moves; the tap
    // boxes stay at POSISI.
    const float ayun = 1.5f * static_cast<float>(std::sin(_t * 2.0 + 1.3 * i));
    _gambar_ikan(c, _ikan[size_t(i)], POSISI[size_t(i)] + Vector2(0, ayun));
  }
  MiniGfx::teks(c, {AREA.end().x - 252, 512.0f}, trf("Salah: %d", _salah), 240, 17,
                Color(1.0f, 0.95f, 0.82f), HAlign::RIGHT);
  if (_pesan.tampil()) {
    const Rect2 kotak_pesan(AREA.position.x + 60, MEJA_Y + 8, AREA.size.x - 120, 34);
    MiniGfx::kotak(c, kotak_pesan, Color(1, 1, 1, 0.92f), 12.0f, Color(0, 0, 0, 0), 0.0f, false);
    _pesan.gambar(c, {kotak_pesan.position.x, kotak_pesan.position.y + 24}, kotak_pesan.size.x, 16);
  }
}

}  // namespace padaro
