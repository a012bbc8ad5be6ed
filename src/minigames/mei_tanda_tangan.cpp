/*
 * Scores a freehand trace against a sampled curve. _siapkan builds the curve in _garis with one
 * covered flag per sample. _masukan turns a press and the moves after it into strokes in _tinta,
 * passing each recorded point to _catat, which counts ink and stray ink, and to _tutup, which
 * marks the samples it passes. _serahkan refuses the note while too little is covered and
 * otherwise turns akurasi into stars, while _ulangi wipes the attempt but keeps the curve.
 */
#include "minigames/mei_tanda_tangan.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/jejak_setir.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Rect2 KERTAS{50.0f, 128.0f, 760.0f, 284.0f};
constexpr Color MEJA_ATAS{0.72f, 0.58f, 0.42f};
constexpr Color MEJA_BAWAH{0.6f, 0.46f, 0.32f};
constexpr Color KERTAS_PUTIH{0.99f, 0.98f, 0.95f};
constexpr Color GARIS_CONTOH{0.55f, 0.55f, 0.58f};
constexpr Color CAHAYA{0.3f, 0.85f, 0.4f, 0.35f};
constexpr Color ABU{0.6f, 0.6f, 0.6f};
constexpr float TEBAL_TINTA = 4.5f;
}  // namespace

MeiTandaTangan::MeiTandaTangan() {
  setelan("toleransi", toleransi);
  setelan("batas_melenceng", batas_melenceng);
  setelan("minimal_serah", minimal_serah);
}

void MeiTandaTangan::_siapkan() {
  judul = "Tanda Tangan untuk Mei";
  petunjuk =
      "Tangan Mei lagi sakit, jadi kamu yang tanda tangan. Tahan & geser jarimu mengikuti garis contoh, dari "
      "titik hijau sampai bendera.";
  teks_hasil = {"", "Sudah jadi! Agak miring sedikit, tapi petugasnya pasti maklum. Makasih ya!",
                "Bagus! Mirip sekali dengan tanda tanganku.", "Sempurna! Seperti aku sendiri yang menulis."};
  std::array<Vector2, KENDALI.size()> titik;
  // Shares of the box become screen points: the first, (0.06, 0.72), lands at (122, 330).
  for (size_t i = 0; i < KENDALI.size(); ++i) titik[i] = KOLOM.position + KENDALI[i] * KOLOM.size;
  _garis = JejakSetir::catmull_rom(titik, SAMPEL);
  // _tutup and _gambar_dinamis use one index for both lists, so _garis must not hold more points
  // than there are flags here.
  _tertutup.assign(SAMPEL, false);
}

int MeiTandaTangan::jumlah_tertutup() const { return int(std::count(_tertutup.begin(), _tertutup.end(), true)); }

double MeiTandaTangan::akurasi() const {
  // Without ink the stray share is 0 instead of 0 / 0. Stray ink can cost at most half: coverage
  // 0.9 with 30 of 150 points astray gives 0.9 * 0.9 = 0.81, which is 2 stars.
  const double jauh = _titik_tinta > 0 ? double(_titik_jauh) / double(_titik_tinta) : 0.0;
  return std::clamp(cakupan() * (1.0 - 0.5 * jauh), 0.0, 1.0);
}

// --- Input ---------------------------------------------------------------------------------------

void MeiTandaTangan::_catat(Vector2 p) {
  ++_titik_tinta;
  // By default a point between 26 and 60 pixels from the curve is neutral: too far to cover a
  // sample, too near to count as stray.
  if (JejakSetir::jarak_ke_kurva(p, _garis) > float(batas_melenceng)) ++_titik_jauh;
}

void MeiTandaTangan::_tutup(Vector2 a, Vector2 b) {
  for (size_t i = 0; i < _garis.size(); ++i) {
    // A flag once set stays set, so retracing a part adds ink but no coverage.
    if (!_tertutup[i] && JejakSetir::jarak_ke_ruas(_garis[i], a, b) <= float(toleransi)) _tertutup[i] = true;
  }
}

void MeiTandaTangan::_ulangi() {
  _tinta.clear();
  _tertutup.assign(SAMPEL, false);
  // The stray count goes with the ink, so a restart carries no penalty over.
  _titik_tinta = 0;
  _titik_jauh = 0;
  _gambar = false;
}

void MeiTandaTangan::_serahkan() {
  // By default 54 of the 90 samples are enough. A refusal keeps the ink and costs nothing, so the
  // player can just trace on.
  if (cakupan() < minimal_serah) {
    _info.tampilkan("Belum selesai. Ikuti garis dari titik hijau sampai bendera.", 2.0, false);
    Sfx::play(this, "tap", -6.0, 0.6);
    return;
  }
  _gambar = false;
  const double a = akurasi();
  // The default minimum coverage of 0.6 lies below 0.62, so it earns 1 star even with no stray
  // ink.
  _akhiri(a >= 0.82 ? 3 : a >= 0.62 ? 2 : 1);
}

void MeiTandaTangan::_masukan(const Control::Pointer& e) {
  if (selesai_main) return;
  if (e.kind == Control::Pointer::PRESS) {
    if (BTN_ULANG.has_point(e.position)) {
      _ulangi();
    } else if (BTN_SERAH.has_point(e.position)) {
      _serahkan();
    } else {
      _gambar = true;
      _tinta.push_back({e.position});
      _catat(e.position);
      // A press is a segment of zero length, so jarak_ke_ruas has to accept equal ends; a mere tap
      // then covers the samples around it.
      _tutup(e.position, e.position);
    }
    return;
  }
  if (e.kind == Control::Pointer::RELEASE) {
    _gambar = false;
    return;
  }
  // After _ulangi there is no stroke to extend, and back() below needs one, so moves are ignored
  // until a press outside the buttons starts it.
  if (!_gambar || _tinta.empty()) return;
  std::vector<Vector2>& goresan = _tinta.back();
  const Vector2 dari = goresan.back();
  const float d = dari.distance_to(e.position);
  // dari stays the last recorded point, so tiny moves add up until they reach 3 pixels. This also
  // keeps n at 1 or more for the division below.
  if (d < 3.0f) return;
  // A quick swipe is filled in step by step, so it covers and counts like a slow one.
  const int n = int(std::ceil(d / LANGKAH));
  Vector2 sebelum = dari;
  // A move of 20 pixels gives n = 4, so four points 5 pixels apart.
  for (int k = 1; k <= n; ++k) {
    const Vector2 p = dari + (e.position - dari) * (float(k) / float(n));
    goresan.push_back(p);
    _tutup(sebelum, p);
    _catat(p);
    sebelum = p;
  }
  if (rng.randf() < 0.12) Sfx::play(this, "tap", -18.0, rng.randf_range(1.2, 1.5));
}

void MeiTandaTangan::_tiap_frame(double delta) { _info.jalan(delta); }

// --- Drawing ---------------------------------------------------------------------------------------

void MeiTandaTangan::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, MEJA_ATAS, MEJA_BAWAH);
  MiniGfx::kotak(c, KERTAS, KERTAS_PUTIH, 6, Color(0.8f, 0.78f, 0.72f), 2);
  MiniGfx::teks(c, {KERTAS.position.x + 16, KERTAS.position.y + 17}, "SURAT KETERANGAN CEK RUTIN · Puskesmas", 400,
                15, ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::teks(c, {KERTAS.end().x - 376, KERTAS.position.y + 17}, "Contoh tanda tangan Mei (ikuti garisnya)", 360,
                14, MeiMinigame::WARNA_PETUNJUK, HAlign::RIGHT, false);
  c.draw_rect(KOLOM, Color(0.96f, 0.95f, 0.9f));
  c.draw_rect(KOLOM, Color(0.78f, 0.76f, 0.7f), false, 1.5f);
  const float dasar = KOLOM.position.y + KOLOM.size.y * 0.9f;
  c.draw_line({KOLOM.position.x + 20, dasar}, {KOLOM.end().x - 20, dasar}, Color(0.7f, 0.68f, 0.62f), 2);
  JejakSetir::garis_putus(c, _garis, GARIS_CONTOH, 3.0f);
  // front() and back() need a curve, so _siapkan must have run before this is drawn.
  const Vector2 awal = _garis.front();
  c.draw_circle(awal, 11, Color(0.2f, 0.62f, 0.3f));
  MiniGfx::teks(c, awal + Vector2{-10, 5}, "1", 20, 15, Canvas::WHITE, HAlign::CENTER, false);
  const Vector2 akhir = _garis.back();
  c.draw_line(akhir, akhir + Vector2{0, -34}, Color(0.35f, 0.3f, 0.28f), 2.5f);
  const Vector2 bendera[3] = {akhir + Vector2{0, -34}, akhir + Vector2{22, -27}, akhir + Vector2{0, -20}};
  c.draw_colored_polygon(bendera, Color(0.88f, 0.25f, 0.22f));
}

void MeiTandaTangan::_gambar_dinamis(Canvas& c) {
  for (size_t i = 0; i + 1 < _garis.size(); ++i) {
    // Sample i lights the piece up to sample i + 1; the last sample has no piece of its own.
    if (_tertutup[i]) c.draw_line(_garis[i], _garis[i + 1], CAHAYA, 14.0f);
  }
  for (const std::vector<Vector2>& g : _tinta) {
    // A tap leaves a single point, which makes no line, so it is drawn as a dot as wide as the
    // ink.
    if (g.size() == 1) {
      c.draw_circle(g[0], TEBAL_TINTA * 0.5f, TINTA);
    } else {
      c.draw_polyline(g, TINTA, TEBAL_TINTA, true);
    }
  }
  MiniGfx::teks(c, {AREA.position.x + 16, BTN_ULANG.center().y + 7},
                trf("Tertutup: %d%%", int(std::lround(cakupan() * 100.0))), 200, 19,
                ShopUI::KREM, HAlign::LEFT);
  MiniGfx::tombol(c, BTN_ULANG, "Ulangi", Color(0.85f, 0.55f, 0.25f), 20);
  // This is the test _serahkan makes, so the button turns green exactly when coverage suffices.
  // While grey it still takes a press and answers with the hint.
  MiniGfx::tombol(c, BTN_SERAH, "Serahkan", cakupan() >= minimal_serah ? MinigameBantu::BAIK : ABU, 20);
  _info.gambar(c, {AREA.position.x, BTN_ULANG.position.y - 14}, AREA.size.x, 18);
}

}  // namespace padaro
