/*
 * Runs the packing puzzle from set-up to star count. _siapkan resets the state and has
 * _potong_kardus cut the full box into pieces. From then on a piece is known by its index in
 * _potong: _pilih holds the selected one and _isi the one lying on each cell, with -1 for none, so
 * _potong must not be reordered during play. Presses pass through _masukan to putar or ketuk_sel,
 * which asks _muat before it writes to _isi. The game ends when the last piece is placed or the
 * clock runs out, and _kunci then stops input and countdown.
 */
#include "minigames/lala_kemas.hpp"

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

constexpr Color LATAR_ATAS{0.93f, 0.9f, 0.86f};
constexpr Color LATAR_BAWAH{0.82f, 0.76f, 0.68f};
constexpr Color KARTON{0.78f, 0.6f, 0.4f};
constexpr Color KARTON_GELAP{0.56f, 0.4f, 0.24f};
constexpr Color ENTRI_WARNA{0.99f, 0.97f, 0.92f};
constexpr Color PUTAR_WARNA{0.3f, 0.5f, 0.85f};
constexpr Rect2 POTRET{34.0f, 204.0f, 100.0f, 100.0f};
// Shares the box's left edge and its width of 5 × 64 = 320, and lies below the line that counts
// failed placements.
constexpr Rect2 BAR_WAKTU{150.0f, 494.0f, 320.0f, 14.0f};
constexpr float SISI_KECIL = 18.0f;  // a cell in a list entry's picture
// The goods' own colours, in the order of BARANG.
constexpr std::array<Color, 12> WARNA{
    Color{0.95f, 0.93f, 0.85f}, Color{0.98f, 0.78f, 0.2f}, Color{0.9f, 0.3f, 0.22f},  Color{0.93f, 0.78f, 0.58f},
    Color{0.75f, 0.85f, 0.98f}, Color{0.36f, 0.66f, 0.34f}, Color{0.5f, 0.32f, 0.2f},  Color{0.92f, 0.6f, 0.8f},
    Color{0.97f, 0.95f, 0.9f},  Color{0.42f, 0.6f, 0.9f},  Color{0.85f, 0.6f, 0.3f},  Color{0.6f, 0.82f, 0.95f}};
constexpr Color EMBLEM{0.2f, 0.16f, 0.12f, 0.6f};

// A small sign of good k centred on p, r across: what each pack bears so it reads at a glance.
void emblem(Canvas& c, int k, Vector2 p, float r) {
  // The case numbers follow the order of BARANG, as WARNA does, so a change to one of the three
  // lists needs the same change in the others. Index 11 and anything unexpected fall to default.
  switch (k) {
    case 0:  // rice: three grains
      for (int i = -1; i <= 1; ++i) c.draw_circle(p + Vector2{float(i) * r * 0.45f, 0}, r * 0.2f, EMBLEM);
      break;
    case 1: {  // oil: a drop
      c.draw_circle(p + Vector2{0, r * 0.15f}, r * 0.35f, EMBLEM);
      const Vector2 t[3] = {p + Vector2{-r * 0.3f, 0}, p + Vector2{r * 0.3f, 0}, p + Vector2{0, -r * 0.55f}};
      c.draw_colored_polygon(t, EMBLEM);
      break;
    }
    case 2:  // noodles: waves
      for (int i = 0; i < 3; ++i) {
        Vector2 g[7];
        for (int j = 0; j < 7; ++j) {
          // Odd and even points are pushed to opposite sides of the row's height, which gives the
          // zigzag; the seven points span exactly r across, centred on p.
          g[j] = p + Vector2{-r * 0.5f + r * float(j) / 6.0f, -r * 0.3f + r * 0.3f * float(i) + r * 0.08f * float(j % 2 ? 1 : -1)};
        }
        c.draw_polyline(g, EMBLEM, 2.0f);
      }
      break;
    case 3:  // eggs
      c.draw_circle(p, r * 0.38f, Color(1, 1, 1, 0.9f));
      c.draw_circle_outline(p, r * 0.38f, EMBLEM, 2.0f);
      break;
    case 4:  // sugar: a cube
      c.draw_rect(Rect2(p.x - r * 0.3f, p.y - r * 0.3f, r * 0.6f, r * 0.6f), Color(1, 1, 1, 0.95f));
      c.draw_rect(Rect2(p.x - r * 0.3f, p.y - r * 0.3f, r * 0.6f, r * 0.6f), EMBLEM, false, 2.0f);
      break;
    case 5: {  // tea: a leaf
      const Vector2 d[4] = {p + Vector2{0, -r * 0.5f}, p + Vector2{r * 0.3f, 0}, p + Vector2{0, r * 0.5f}, p + Vector2{-r * 0.3f, 0}};
      c.draw_colored_polygon(d, Color(0.75f, 0.95f, 0.6f));
      break;
    }
    case 6:  // coffee: a bean
      c.draw_circle(p, r * 0.36f, Color(0.28f, 0.16f, 0.08f));
      c.draw_line(p + Vector2{0, -r * 0.3f}, p + Vector2{0, r * 0.3f}, Color(0.7f, 0.5f, 0.3f), 2.0f);
      break;
    case 7:  // soap: bubbles
      c.draw_circle_outline(p + Vector2{-r * 0.15f, r * 0.1f}, r * 0.25f, Color(1, 1, 1, 0.95f), 2.0f);
      c.draw_circle_outline(p + Vector2{r * 0.25f, -r * 0.2f}, r * 0.15f, Color(1, 1, 1, 0.95f), 2.0f);
      break;
    case 8:  // flour: a wheat ear
      c.draw_line(p + Vector2{0, r * 0.5f}, p + Vector2{0, -r * 0.5f}, Color(0.8f, 0.6f, 0.25f), 2.0f);
      for (int i = 0; i < 3; ++i) {
        const float y = -r * 0.35f + r * 0.25f * float(i);
        c.draw_circle(p + Vector2{-r * 0.12f, y}, r * 0.1f, Color(0.85f, 0.65f, 0.25f));
        c.draw_circle(p + Vector2{r * 0.12f, y}, r * 0.1f, Color(0.85f, 0.65f, 0.25f));
      }
      break;
    case 9:  // salt: crystals
      for (int i = 0; i < 3; ++i) {
        const Vector2 q = p + Vector2{-r * 0.3f + r * 0.3f * float(i), float(i % 2) * r * 0.2f - r * 0.1f};
        c.draw_rect(Rect2(q.x - r * 0.1f, q.y - r * 0.1f, r * 0.2f, r * 0.2f), Canvas::WHITE);
      }
      break;
    case 10:  // biscuit: a round cookie with dots
      c.draw_circle(p, r * 0.4f, Color(0.7f, 0.45f, 0.2f));
      for (int i = 0; i < 3; ++i) c.draw_circle(p + Vector2{-r * 0.15f + r * 0.15f * float(i), float(i % 2) * r * 0.15f - r * 0.05f}, r * 0.06f, EMBLEM);
      break;
    default:  // milk: a carton
      c.draw_rect(Rect2(p.x - r * 0.25f, p.y - r * 0.2f, r * 0.5f, r * 0.6f), Canvas::WHITE);
      {
        const Vector2 atap[3] = {p + Vector2{-r * 0.25f, -r * 0.2f}, p + Vector2{r * 0.25f, -r * 0.2f}, p + Vector2{0, -r * 0.5f}};
        c.draw_colored_polygon(atap, Color(0.3f, 0.5f, 0.85f));
      }
      break;
  }
}
}  // namespace

LalaKemas::LalaKemas() { setelan("waktu", waktu); }

// Everything a round changes is put back here before the box is cut, because the pieces' indices
// only mean something together with an _isi and a _pilih that start out empty.
void LalaKemas::_siapkan() {
  judul = "Kemas Paket";
  petunjuk =
      "Ketuk barang di daftar, lalu ketuk kotak di kardus untuk menaruhnya. Gunakan PUTAR bila perlu. Semua barang "
      "harus muat di kardus!";
  teks_hasil = {"", "Muat juga akhirnya, walau berkali-kali salah susun.", "Bagus! Paketnya rapi dan penuh.",
                "Sempurna! Susunannya pas seperti puzzle."};
  _sisa = waktu;
  _isi.fill(-1);
  _pilih = -1;
  _gagal = 0;
  _kunci = false;
  _pesan = {};
  // Cuts again until the number of pieces lies within 6 to 12. Twelve is also the number of goods,
  // so within the range no good appears twice, and the list needs at most six rows of two. If all
  // 30 tries miss the range, the last tiling stays in use; it still fills the box and can be
  // solved.
  for (int coba = 0; coba < COBA_TILING; ++coba) {
    _potong_kardus();
    const int n = int(_potong.size());
    if (n >= POTONG_MIN && n <= POTONG_MAKS) break;
  }
}

// Walks the cells row by row and starts a piece at each one not yet covered, so that cell is the
// piece's top left corner. The pieces therefore never overlap and their areas add up to all 20
// cells, which is what guarantees a solution.
void LalaKemas::_potong_kardus() {
  std::array<bool, SEL> tertutup{};
  std::vector<int> nama(BARANG.size());
  std::iota(nama.begin(), nama.end(), 0);
  eng::shuffle(nama, rng);
  _potong.clear();
  for (int sel = 0; sel < SEL; ++sel) {
    if (tertutup[size_t(sel)]) continue;
    const int x = sel % KOLOM, y = sel / KOLOM;
    // The two-cell shapes come twice, so they turn up more often than the square.
    std::vector<std::pair<int, int>> bentuk{{2, 2}, {2, 1}, {2, 1}, {1, 2}, {1, 2}, {1, 1}};
    // The first shape in the shuffled order that fits is taken. The 1 × 1 is in the list and fits
    // on any uncovered cell, so the loop below always places something and leaves no gap.
    eng::shuffle(bentuk, rng);
    for (const auto& [w, h] : bentuk) {
      // The border test has to come first: it keeps the loops below from reading a cell of the
      // next row or past the array. At x = 4 a shape two wide gives 4 + 2 = 6 > 5, and no cell is
      // looked up.
      bool bisa = x + w <= KOLOM && y + h <= BARIS;
      for (int dy = 0; bisa && dy < h; ++dy) {
        for (int dx = 0; bisa && dx < w; ++dx) bisa = !tertutup[size_t((y + dy) * KOLOM + x + dx)];
      }
      if (!bisa) continue;
      for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) tertutup[size_t((y + dy) * KOLOM + x + dx)] = true;
      }
      Potong p;
      p.w = w;
      p.h = h;
      // The size before the push is the new piece's index, so goods are dealt out in shuffled
      // order. A thirteenth piece would wrap round to the first good again.
      p.barang = nama[_potong.size() % nama.size()];
      p.asal_x = x;
      p.asal_y = y;
      _potong.push_back(p);
      break;
    }
  }
  // Without this the list would show the pieces in the order of the tiling and give the solution
  // away. It has to happen before any index is stored in _isi or _pilih.
  eng::shuffle(_potong, rng);
}

// Takes (kolom, baris) as the piece's top left cell and p.w and p.h as currently turned. The
// border is checked before _isi is read, so any cell may be asked about, even a negative one.
bool LalaKemas::_muat(const Potong& p, int kolom, int baris) const {
  if (kolom < 0 || baris < 0 || kolom + p.w > KOLOM || baris + p.h > BARIS) return false;
  for (int dy = 0; dy < p.h; ++dy) {
    for (int dx = 0; dx < p.w; ++dx) {
      if (_isi[size_t((baris + dy) * KOLOM + kolom + dx)] >= 0) return false;
    }
  }
  return true;
}

// --- Input ---------------------------------------------------------------------------------------

void LalaKemas::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main || e.kind != Control::Pointer::PRESS) return;
  if (PUTAR.has_point(e.position)) {
    putar();
    return;
  }
  // Entries of pieces already in the box are skipped, so a placed piece can't be selected from the
  // list. Tapping another entry simply moves the selection, without a penalty.
  for (size_t i = 0; i < _potong.size(); ++i) {
    if (_potong[i].di_kardus || !entri(int(i)).has_point(e.position)) continue;
    _pilih = int(i);
    Sfx::play(this, "tap", -6.0, 1.1);
    return;
  }
  if (KARDUS_RECT.has_point(e.position)) {
    const Vector2 d = e.position - KARDUS;
    // The position is known to be inside the box, so the cast rounds down to the cell: an offset
    // of (200, 70) gives column 3, row 1. An offset of exactly 320 would give column 5, which
    // ketuk_sel turns away.
    ketuk_sel(int(d.x / SISI), int(d.y / SISI));
  }
}

// A selected piece is never in the box, so swapping the sides needs no change to _isi. The turn
// stays with the piece when it is placed and lifted out again.
void LalaKemas::putar() {
  if (_kunci || selesai_main || _pilih < 0) return;
  std::swap(_potong[size_t(_pilih)].w, _potong[size_t(_pilih)].h);
}

void LalaKemas::ketuk_sel(int kolom, int baris) {
  if (_kunci || selesai_main || kolom < 0 || baris < 0 || kolom >= KOLOM || baris >= BARIS) return;
  const int di_sel = _isi[size_t(baris * KOLOM + kolom)];
  // What a tap means depends on the selection. With none, it lifts the piece under it; with one,
  // it tries to place that piece, so tapping an occupied cell then counts as a failure and lifts
  // nothing.
  if (_pilih < 0) {
    if (di_sel < 0) return;
    // Lifting out is free: the piece goes back to its entry, selected.
    Potong& p = _potong[size_t(di_sel)];
    // Every cell the piece covers must be freed, not just the tapped one, or the rest would go on
    // blocking placements.
    for (int& s : _isi) {
      if (s == di_sel) s = -1;
    }
    p.di_kardus = false;
    p.x = p.y = -1;
    _pilih = di_sel;
    return;
  }
  Potong& p = _potong[size_t(_pilih)];
  // A refused piece stays selected and keeps its orientation, so the player can turn it or try
  // another cell at once. Only this branch raises _gagal.
  if (!_muat(p, kolom, baris)) {
    ++_gagal;
    _pesan.tampilkan("Tidak muat di sini.", 1.0, false);
    _mood.nilai = -1.0;
    efek_teks(pusat_sel(kolom, baris), "Tidak muat", MinigameBantu::BURUK);
    Sfx::play(this, "tap", -2.0, 0.55);
    return;
  }
  // The tapped cell becomes the top left corner. x and y are what the drawing uses, while _isi is
  // what _muat and lifting use, so both have to be written together.
  p.x = kolom;
  p.y = baris;
  p.di_kardus = true;
  for (int dy = 0; dy < p.h; ++dy) {
    for (int dx = 0; dx < p.w; ++dx) _isi[size_t((baris + dy) * KOLOM + kolom + dx)] = _pilih;
  }
  _mood.nilai = 0.6;
  // The sparks start from the middle of the piece, not of the tapped cell: a 2 × 1 piece at column
  // 1, row 0 gives (150 + 128, 204 + 32) = (278, 236).
  efek_percik(KARDUS + Vector2{SISI * (float(kolom) + float(p.w) * 0.5f), SISI * (float(baris) + float(p.h) * 0.5f)},
              EMAS, 8);
  Sfx::play(this, "tap", -4.0, 0.9);
  _pilih = -1;
  // No separate check for a full box is needed: the pieces cover 20 cells in total and can't
  // overlap, so once all are in, no cell is free.
  if (std::any_of(_potong.begin(), _potong.end(), [](const Potong& q) { return !q.di_kardus; })) return;
  _kunci = true;
  // Up to 3 failures give three stars, 4 to 8 give two, and 9 or more give one.
  _akhiri(_gagal <= 3 ? 3 : _gagal <= 8 ? 2 : 1);
}

// The message and the mood run on before the lock is checked, so they still play out after the
// last piece has been set. The countdown stands still from then on, which keeps a finished game
// from ending a second time.
void LalaKemas::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
  if (_kunci) return;
  if (!MinigameBantu::habis_waktu(_sisa, delta)) return;
  _kunci = true;
  _akhiri(1);
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaKemas::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, LATAR_ATAS, LATAR_BAWAH);
  MiniGfx::teks(c, {KARDUS.x, KARDUS.y - 12}, "Kardus", KARDUS_RECT.size.x, 18, TINTA, HAlign::CENTER, false);
  MiniGfx::teks(c, {DAFTAR.x, DAFTAR.y - 12}, "Barang", JARAK_ENTRI.x + ENTRI.x, 18, TINTA, HAlign::CENTER, false);
  // The open box: flaps, the cardboard floor and its grid.
  const Rect2 box = KARDUS_RECT;
  // Painted from the outside in, each rectangle covering the middle of the one before, so only the
  // rims of 4 and 6 pixels stay visible as flaps.
  c.draw_rect(box.grown(10), KARTON_GELAP);
  c.draw_rect(box.grown(6), KARTON);
  c.draw_rect(box, KARTON.darkened(0.2f));
  for (int k = 1; k < KOLOM; ++k) {
    const float x = box.position.x + SISI * float(k);
    c.draw_line({x, box.position.y}, {x, box.end().y}, KARTON_GELAP, 1.0f);
  }
  for (int k = 1; k < BARIS; ++k) {
    const float y = box.position.y + SISI * float(k);
    c.draw_line({box.position.x, y}, {box.end().x, y}, KARTON_GELAP, 1.0f);
  }
}

void LalaKemas::_gambar_potong(Canvas& c, const Potong& p, const Rect2& r, bool nama) const {
  const Color w = WARNA[size_t(p.barang)];
  // Shrinking by 3 on each side leaves a gap between neighbours, so two pieces side by side don't
  // look like one.
  MiniGfx::kotak(c, r.grown(-3), w, 8, w.darkened(0.35f), 2, false);
  const float rr = std::min(r.size.x, r.size.y);
  if (!nama) {
    emblem(c, p.barang, r.center(), rr * 0.8f);
    return;
  }
  // Spanning two columns the name sits in the middle; only two rows high, at the bottom.
  const bool lebar = p.w >= 2;
  emblem(c, p.barang, lebar ? r.center() + Vector2{0, -12} : r.center() + Vector2{0, -10}, std::min(rr * 0.8f, 40.0f));
  const float y = lebar ? r.center().y + 20 : r.end().y - 10;
  // Weighted brightness picks the lettering. Coffee gives 0.15 + 0.19 + 0.02 = 0.36, below 0.45,
  // and gets white; tea gives about 0.53 and gets dark ink.
  const bool gelap = w.r * 0.3f + w.g * 0.59f + w.b * 0.11f < 0.45f;
  MiniGfx::teks(c, {r.position.x, y}, BARANG[size_t(p.barang)], r.size.x, 13, gelap ? Canvas::WHITE : TINTA,
                HAlign::CENTER, false);
}

void LalaKemas::_gambar_dinamis(Canvas& c) {
  for (const Potong& p : _potong) {
    if (!p.di_kardus) continue;
    const Rect2 r(KARDUS.x + SISI * float(p.x), KARDUS.y + SISI * float(p.y), SISI * float(p.w), SISI * float(p.h));
    // A single cell is too narrow for a name, so it bears only its emblem.
    _gambar_potong(c, p, r, p.w >= 2 || p.h >= 2);
  }
  for (size_t i = 0; i < _potong.size(); ++i) {
    const Rect2 e = entri(int(i));
    const Potong& p = _potong[i];
    // A placed piece leaves a shaded slot instead of closing the gap, so the other entries keep
    // their places and match the areas _masukan tests.
    if (p.di_kardus) {
      c.draw_rect(e, Color(0, 0, 0, 0.06f));
      continue;
    }
    MiniGfx::kotak(c, e, ENTRI_WARNA, 8, int(i) == _pilih ? EMAS.darkened(0.2f) : Color(0.7f, 0.65f, 0.58f),
                   int(i) == _pilih ? 4.0f : 1.5f, false);
    // The picture is centred in a column 36 wide, room for two cells of 18: a piece one cell wide
    // is moved in by 9, one two wide by 0. It uses the current w and h, so a turn shows here at
    // once.
    const Rect2 gambar(e.position.x + 8 + (36 - SISI_KECIL * float(p.w)) * 0.5f,
                       e.position.y + (e.size.y - SISI_KECIL * float(p.h)) * 0.5f, SISI_KECIL * float(p.w),
                       SISI_KECIL * float(p.h));
    c.draw_rect(gambar, WARNA[size_t(p.barang)]);
    c.draw_rect(gambar, WARNA[size_t(p.barang)].darkened(0.4f), false, 1.5f);
    MiniGfx::teks(c, {e.position.x + 52, e.position.y + 20}, BARANG[size_t(p.barang)], e.size.x - 56, 14, TINTA,
                  HAlign::LEFT, false);
    c.draw_string(nullptr, {e.position.x + 52, e.position.y + 37}, formatv("%dx%d", p.w, p.h), HAlign::LEFT,
                  e.size.x - 56, 12, WARNA_PETUNJUK);
  }
  MiniGfx::tombol(c, PUTAR, "PUTAR", PUTAR_WARNA, 18);
  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, float(_mood.nilai));
  MiniGfx::teks(c, {KARDUS.x, KARDUS_RECT.end().y + 26}, trf("Gagal menaruh: %d", _gagal),
                KARDUS_RECT.size.x, 16, TINTA, HAlign::LEFT, false);
  // A time setting of 0 would otherwise divide by zero.
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0.0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 30}, AREA.size.x, 20);
}

}  // namespace padaro
