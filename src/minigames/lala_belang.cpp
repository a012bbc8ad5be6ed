/*
 * Runs a hide-and-seek game on a grid over several rounds. A press goes through _masukan to intip,
 * which opens a place and either finds the cat or counts a mistake and sets a hint from the grid
 * distance. Finding the cat blocks further peeks for a short pause, which _tiap_frame counts down
 * before it starts the next round or ends the game. Mistakes add up over the rounds and decide the
 * stars. The drawing reads the same state and changes none of it.
 */
#include "minigames/lala_belang.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/ingat_cocok.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Rect2 POTRET{744.0f, 166.0f, 80.0f, 72.0f};
constexpr Rect2 BAR{300.0f, 196.0f, 260.0f, 10.0f};
constexpr Color DINGIN{0.3f, 0.5f, 0.9f};
constexpr Color HANGAT{0.92f, 0.62f, 0.2f};
constexpr Color PANAS{0.9f, 0.25f, 0.22f};
constexpr Color PINK{1.0f, 0.6f, 0.75f};
constexpr Color ABU{0.7f, 0.7f, 0.68f};

// Chooses the look alone: these places are drawn as baskets and the rest as crates, with no effect
// on where the cat hides.
bool keranjang(int i) { return i == 0 || i == 3 || i == 6; }
// Uses the same limits as petunjuk_untuk; change both together, or the colour of a hint will
// contradict its words.
Color warna_panas(int d) { return d <= 1 ? PANAS : d == 2 ? HANGAT : DINGIN; }
}  // namespace

LalaBelang::LalaBelang() { setelan("jumlah_ronde", jumlah_ronde); }

void LalaBelang::_siapkan() {
  judul = "Cari Belang";
  petunjuk =
      "Kucing Belang bersembunyi di balik salah satu peti atau keranjang. Ketuk untuk mengintip. Petunjuk: panas = "
      "dekat, dingin = jauh.";
  teks_hasil = {"", "Ketemu juga akhirnya, walau lama mencarinya.", "Bagus! Belang tidak bisa sembunyi lama darimu.",
                "Sempurna! Penciumanmu setajam kucing."};
  // Zero or negative settings still give one round.
  jumlah_ronde = std::max(jumlah_ronde, 1);
  _ronde = 1;
  _salah = 0;
  _ronde_baru();
}

// Resets what belongs to a single round. _ronde and _salah are left alone, since the mistakes of
// earlier rounds count toward the final stars.
void LalaBelang::_ronde_baru() {
  _dibuka.fill(false);
  // The range includes both ends, hence JUMLAH - 1. The same place may be drawn in successive
  // rounds.
  _kucing = static_cast<int>(rng.randi_range(0, JUMLAH - 1));
  _ketemu = false;
  _ketemu_t = 0.0;
  // Removes a hint that was measured from the previous hiding place.
  _petunjuk = {};
  _petunjuk_t = 0.0;
}

// The larger of the column gap and the row gap, so a diagonal neighbour is at 1, and a place two
// columns and one row away is at 2.
int LalaBelang::jarak(int a, int b) {
  return std::max(std::abs(a % KOLOM - b % KOLOM), std::abs(a / KOLOM - b / KOLOM));
}

std::string_view LalaBelang::petunjuk_untuk(int d) {
  // In play a distance of 0 does not get here, because intip returns first when the cat's own
  // place is opened.
  if (d <= 1) return "Panas! Meongnya dekat sekali";
  if (d == 2) return "Hangat... meongnya agak dekat";
  return "Dingin... meongnya jauh";
}

void LalaBelang::intip(int i) {
  // The range test must come before _dibuka is read. A place already opened is ignored, so tapping
  // it again costs no extra mistake.
  if (i < 0 || i >= JUMLAH || _dibuka[size_t(i)] || _ketemu || _kunci || selesai_main) return;
  _dibuka[size_t(i)] = true;
  const Vector2 p = kotak(i).center();
  if (i == _kucing) {
    _ketemu = true;
    // Starts the pause in which the cat is shown; _tiap_frame moves on when it runs out.
    _ketemu_t = JEDA_KETEMU;
    _mood.nilai = 1.0;
    efek_percik(p, PINK, 16);
    efek_teks(p - Vector2(0, 40), "Ketemu!", MinigameBantu::BAIK);
    Sfx::play(this, "meong", -2.0);
    return;
  }
  ++_salah;
  // Kept as a number beside the text, because the drawing needs it for the marker's position and
  // the hint's colour.
  _jarak_petunjuk = jarak(i, _kucing);
  _petunjuk = petunjuk_untuk(_jarak_petunjuk);
  _petunjuk_t = LAMA_PETUNJUK;
  _mood.nilai = -0.5;
  efek_percik(p, ABU, 8);
  Sfx::play(this, "tap", -4.0, 0.7);
}

void LalaBelang::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || _ketemu || selesai_main) return;
  std::array<Rect2, JUMLAH> kotak_semua{};
  for (int i = 0; i < JUMLAH; ++i) kotak_semua[size_t(i)] = kotak(i);
  // The index goes straight to intip, whose range test discards any result outside the grid.
  intip(IngatCocok::kotak_pertama(kotak_semua, e.position));
}

void LalaBelang::_tiap_frame(double delta) {
  // Hint and mood keep running ahead of the checks below, so they also fade during the pause and
  // after the end.
  _petunjuk_t = std::max(0.0, _petunjuk_t - delta);
  _mood.jalan(delta);
  if (!_ketemu || _kunci) return;
  _ketemu_t -= delta;
  if (_ketemu_t > 0.0) return;
  if (_ronde >= jumlah_ronde) {
    // _ketemu stays true and the pause stays used up after the last round, so without this flag
    // _akhiri would be called again on every following frame.
    _kunci = true;
    _akhiri(bintang_dari_salah(_salah));
    return;
  }
  ++_ronde;
  _ronde_baru();
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaBelang::_gambar_statik(Canvas& c) {
  // Paved floor: pale slabs with darker joints.
  c.draw_rect(AREA, Color(0.78f, 0.74f, 0.66f));
  for (float y = AREA.position.y + 40; y < AREA.end().y; y += 48) {
    c.draw_rect(Rect2(AREA.position.x, y, AREA.size.x, 2), Color(0.62f, 0.58f, 0.5f));
    // Rows are 48 px apart, so y modulo 96 falls below 48 in every second row. The others shift by
    // 40, half a slab, which staggers the joints like brickwork.
    const float geser = std::fmod(y, 96.0f) < 48.0f ? 0.0f : 40.0f;
    for (float x = AREA.position.x + geser; x < AREA.end().x; x += 80) {
      // The joint is cut short in the last row so that it does not run past the floor.
      c.draw_rect(Rect2(x, y, 2, std::min(48.0f, AREA.end().y - y)), Color(0.62f, 0.58f, 0.5f));
    }
  }
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y, AREA.size.x, 34), Color(0.85f, 0.3f, 0.3f),
                 Color(1, 0.96f, 0.9f));
  // The bar from cold to hot, with its two ends named.
  const int n = 24;
  for (int k = 0; k < n; ++k) {
    // Dividing by n - 1 makes the last strip fully PANAS. The strips are 1 px wider than their
    // spacing, so no gaps show between them.
    const float a = float(k) / float(n - 1);
    c.draw_rect(Rect2(BAR.position.x + BAR.size.x * float(k) / float(n), BAR.position.y, BAR.size.x / float(n) + 1,
                      BAR.size.y),
                DINGIN.lerp(PANAS, a));
  }
  MiniGfx::teks(c, {BAR.position.x - 90, BAR.end().y}, "Dingin", 84, 14, DINGIN, HAlign::RIGHT, false);
  MiniGfx::teks(c, {BAR.end().x + 6, BAR.end().y}, "Panas", 84, 14, PANAS, HAlign::LEFT, false);
}

void LalaBelang::_gambar_kucing(Canvas& c, Vector2 p) const {
  const Color bulu{0.95f, 0.9f, 0.82f};
  const Color belang{0.85f, 0.5f, 0.2f};
  MiniGfx::bayangan(c, p + Vector2(0, 30), 34, 7);
  // Tail, body, head and ears.
  c.draw_line(p + Vector2(24, 18), p + Vector2(44, -8), belang, 7.0f, true);
  std::array<Vector2, 16> badan{};
  for (size_t k = 0; k < badan.size(); ++k) {
    // Sixteen points around an ellipse of 28 by 18 px. Dividing by the full count keeps the last
    // point from repeating the first.
    const float a = float(k) / float(badan.size()) * 6.2832f;
    badan[k] = p + Vector2(std::cos(a) * 28.0f, 12.0f + std::sin(a) * 18.0f);
  }
  c.draw_colored_polygon(badan, bulu);
  c.draw_circle(p + Vector2(-6, -14), 20.0f, bulu);
  const Vector2 kiri[3] = {p + Vector2(-24, -22), p + Vector2(-20, -44), p + Vector2(-8, -30)};
  const Vector2 kanan[3] = {p + Vector2(12, -22), p + Vector2(8, -44), p + Vector2(-4, -30)};
  c.draw_colored_polygon(kiri, belang);
  c.draw_colored_polygon(kanan, belang);
  for (int k = 0; k < 3; ++k) c.draw_rect(Rect2(p.x - 14 + 10.0f * float(k), p.y + 2, 5, 18), belang);
  c.draw_circle(p + Vector2(-13, -16), 3.0f, Color(0.15f, 0.2f, 0.15f));
  c.draw_circle(p + Vector2(1, -16), 3.0f, Color(0.15f, 0.2f, 0.15f));
  c.draw_circle(p + Vector2(-6, -9), 2.5f, Color(0.9f, 0.5f, 0.55f));
}

void LalaBelang::_gambar_tempat(Canvas& c, int i) const {
  const Rect2 r = kotak(i);
  const bool buka = _dibuka[size_t(i)];
  if (buka && i == _kucing) {
    // The absolute sine turns the wave into repeated hops of 0 to 8 px, without dipping below the
    // resting height.
    const float lompat = float(std::abs(std::sin(7.0 * _t)) * 8.0);
    _gambar_kucing(c, r.center() + Vector2(0, 10 - lompat));
    return;
  }
  // An opened empty place stays visible but faded, its shadow included, so the player can see what
  // has been tried.
  const float alpha = buka ? 0.4f : 1.0f;
  MiniGfx::bayangan(c, {r.center().x, r.end().y - 2}, r.size.x * 0.48f, 8, 0.25f * alpha);
  if (keranjang(i)) {
    const Rect2 badan(r.position.x + 10, r.position.y + 26, r.size.x - 20, r.size.y - 28);
    MiniGfx::kotak(c, badan, Color(0.8f, 0.62f, 0.35f, alpha), 18.0f, Color(0.55f, 0.38f, 0.2f, alpha), 3.0f,
                   false);
    for (int k = 1; k < 4; ++k) {
      const float y = badan.position.y + badan.size.y * float(k) / 4.0f;
      c.draw_line({badan.position.x + 6, y}, {badan.end().x - 6, y}, Color(0.6f, 0.42f, 0.22f, alpha), 2.0f, true);
    }
    // The angles run clockwise from just past the left side over the top to just before the right,
    // which forms the basket's handle.
    c.draw_arc({r.center().x, r.position.y + 30}, 44.0f, 3.34f, 6.08f, 12, Color(0.55f, 0.38f, 0.2f, alpha), 5.0f,
               true);
  } else {
    const Rect2 badan(r.position.x + 6, r.position.y + 14, r.size.x - 12, r.size.y - 16);
    c.draw_rect(badan, Color(0.72f, 0.52f, 0.3f, alpha));
    for (int k = 1; k < 3; ++k) {
      const float y = badan.position.y + badan.size.y * float(k) / 3.0f;
      c.draw_rect(Rect2(badan.position.x, y - 1, badan.size.x, 3), Color(0.5f, 0.34f, 0.18f, alpha));
    }
    c.draw_rect(Rect2(badan.position.x, badan.position.y, 8, badan.size.y), Color(0.55f, 0.38f, 0.2f, alpha));
    c.draw_rect(Rect2(badan.end().x - 8, badan.position.y, 8, badan.size.y), Color(0.55f, 0.38f, 0.2f, alpha));
  }
  if (buka) {
    MiniGfx::teks(c, {r.position.x, r.center().y + 8}, "kosong", r.size.x, 18, ShopUI::TEKS, HAlign::CENTER, false);
  }
}

void LalaBelang::_gambar_dinamis(Canvas& c) {
  MiniGfx::teks(c, {AREA.position.x + 14, 190}, trf("Ronde %d dari %d", _ronde, jumlah_ronde),
                230, 18, ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::teks(c, {AREA.position.x, 186}, "Di mana Belang?", AREA.size.x, 22, ShopUI::KAYU, HAlign::CENTER, false);
  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, static_cast<float>(_mood.nilai));
  // Tested first, so a hint still running from an earlier miss gives way to the found message.
  if (_ketemu) {
    MiniGfx::teks(c, {AREA.position.x, 236}, "Ketemu! Meong~", AREA.size.x, 18, MinigameBantu::BAIK, HAlign::CENTER,
                  false);
  } else if (_petunjuk_t > 0.0 && !_petunjuk.empty()) {
    // The result of posisi_petunjuk is used as a fraction of the bar's width, measured from the
    // cold end on the left.
    const float x = BAR.position.x + BAR.size.x * posisi_petunjuk(_jarak_petunjuk);
    const Vector2 segitiga[3] = {{x, BAR.end().y + 1}, {x - 7, BAR.end().y + 12}, {x + 7, BAR.end().y + 12}};
    c.draw_colored_polygon(segitiga, ShopUI::TEKS);
    MiniGfx::teks(c, {AREA.position.x, 236}, _petunjuk, AREA.size.x, 18, warna_panas(_jarak_petunjuk),
                  HAlign::CENTER, false);
  }
  for (int i = 0; i < JUMLAH; ++i) _gambar_tempat(c, i);
  MiniGfx::teks(c, {AREA.position.x + 14, 512.0f}, trf("Salah: %d", _salah), 240, 17,
                Color(1.0f, 0.95f, 0.82f), HAlign::LEFT);
}

}  // namespace padaro
