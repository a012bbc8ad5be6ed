/*
 * Deals numbered papers over a desk and lets the player drag them into the folder in rising order.
 * _siapkan fills _kertas, and from then on a paper is known by its index there; _z holds the
 * indices of the papers still loose, bottom first. A press picks the topmost paper under the
 * finger and raises it in _z, moves shift its pos, and the release goes to _jatuhkan, which files
 * it, sends it back or leaves it on the desk. _berikut drives both that decision and the drawing
 * of the filed stack.
 */
#include "minigames/tirto_berkas.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color MEJA_WARNA{0.62f, 0.42f, 0.25f};
constexpr Color MEJA_SERAT{0.52f, 0.34f, 0.19f};
constexpr Color MEJA_TEPI{0.33f, 0.2f, 0.1f};
constexpr Color MAP_BIRU{0.27f, 0.48f, 0.78f};
constexpr Color MAP_GELAP{0.18f, 0.33f, 0.58f};
constexpr Color MERAH{0.82f, 0.2f, 0.2f};
constexpr Color GARIS{0.72f, 0.78f, 0.88f};
constexpr Color KERTAS{0.99f, 0.98f, 0.95f};
constexpr float NAIK_MAP = 7.0f;  // each filed paper sits this much higher than the one under it
}  // namespace

void TirtoBerkas::_siapkan() {
  judul = "Rapikan Berkas";
  petunjuk =
      "Berkas pasien berserakan! Seret kertasnya ke map di kanan, urut dari nomor 1. Kertas yang menutupi "
      "boleh digeser dulu.";
  teks_hasil = {"", "Beres juga akhirnya, walau sempat tertukar. Antreannya aman!",
                "Rapi! Antrean pasien jadi lancar.", "Sempurna! Urut dari 1 sampai 8, tidak ada yang terlewat."};
  // Ten names serve eight papers: after the shuffle the first eight are dealt, so no name appears
  // twice.
  std::vector<std::string_view> nama(NAMA.begin(), NAMA.end());
  std::vector<int> nomor(JUMLAH);
  // The numbers 1 to 8 must each occur once, as a gap would leave _berikut waiting for a paper
  // that does not exist.
  std::iota(nomor.begin(), nomor.end(), 1);
  eng::shuffle(nama);
  eng::shuffle(nomor);
  // Centres keep 60 % of a paper inside the desk at each side.
  const Vector2 tepi = UKURAN * 0.6f;
  _kertas.clear();
  _z.clear();
  for (int i = 0; i < JUMLAH; ++i) {
    Vector2 p;
    // Tries up to COBA random spots and stops at the first with enough room. If none has it, the
    // last spot tried is kept, so the deal still ends with eight papers.
    for (int coba = 0; coba < COBA; ++coba) {
      p = {float(rng.randf_range(MEJA.position.x + tepi.x, MEJA.end().x - tepi.x)),
           float(rng.randf_range(MEJA.position.y + tepi.y, MEJA.end().y - tepi.y))};
      // An empty list passes, so the first paper takes its first spot. JARAK_MIN is 62 while a
      // paper is 104 by 138, so accepted papers can still overlap, but their centres stay apart.
      const bool lega = std::all_of(_kertas.begin(), _kertas.end(),
                                    [&](const Kertas& k) { return k.pos.distance_to(p) >= JARAK_MIN; });
      if (lega) break;
    }
    Kertas k;
    k.no = nomor[size_t(i)];
    k.nama = std::string(nama[size_t(i)]);
    k.pos = k.awal = p;
    k.rot = float(rng.randf_range(-MIRING, MIRING));
    _kertas.push_back(std::move(k));
    // Papers start stacked in deal order, the last one dealt on top.
    _z.push_back(i);
  }
  _berikut = 1;
  _salah = 0;
  _seret = {};
  _info = {};
}

// Searches by the printed number, not the index, and gives -1 when no paper carries it.
int TirtoBerkas::indeks_no(int no) const {
  for (size_t i = 0; i < _kertas.size(); ++i) {
    if (_kertas[i].no == no) return int(i);
  }
  return -1;
}

int TirtoBerkas::kertas_di(Vector2 p) const {
  for (auto it = _z.rbegin(); it != _z.rend(); ++it) {
    const Kertas& k = _kertas[size_t(*it)];
    // The test turns with the paper, so a tap just beside a tilted edge falls through to whatever
    // lies below.
    if (!k.tumpuk && SeretTaruh::kena_miring(k.pos, UKURAN, k.rot, p)) return *it;
  }
  return -1;
}

// --- Input ---------------------------------------------------------------------------------------

void TirtoBerkas::_masukan(const Control::Pointer& e) {
  if (selesai_main) return;
  if (e.kind == Control::Pointer::PRESS) {
    const int i = kertas_di(e.position);
    if (i < 0) return;
    Kertas& k = _kertas[size_t(i)];
    // Taken anew at each press, so a refused paper returns to where this drag began, not to where
    // it was dealt.
    k.awal = k.pos;
    _seret.mulai(i, k.pos, e.position);
    // Moving the index to the end of _z puts the paper on top, and it stays there after the drop.
    // The find succeeds because kertas_di only returns indices taken from _z.
    _z.erase(std::find(_z.begin(), _z.end(), i));
    _z.push_back(i);
    Sfx::play(this, "tap", -10.0, 1.3);
    return;
  }
  if (!_seret.aktif()) return;
  // Runs for the release as well, so _jatuhkan judges the paper at the final pointer position.
  _kertas[size_t(_seret.indeks)].pos = _seret.pusat(e.position);
  if (e.kind == Control::Pointer::RELEASE) _jatuhkan(_seret.lepas(), e.position);
}

void TirtoBerkas::_jatuhkan(int i, Vector2 titik) {
  Kertas& k = _kertas[size_t(i)];
  // A finger over the folder files the paper even when the sheet itself hangs far outside it.
  const bool ke_map = SeretTaruh::di_zona(MAP, MARGIN_MAP, k.pos) || MAP.has_point(titik);
  if (!ke_map) {
    // A drop outside the folder costs nothing. Only the centre is held, to x 50 to 610 and y 154
    // to 486, so a paper may hang over the desk edge but can still be grabbed.
    const Rect2 boleh = MEJA.grown(-TEPI_MEJA);
    k.pos = {std::clamp(k.pos.x, boleh.position.x, boleh.end().x), std::clamp(k.pos.y, boleh.position.y, boleh.end().y)};
    return;
  }
  // Only the next number is accepted: with _berikut at 3, paper 5 adds one to _salah and jumps
  // back, and _berikut stays at 3.
  if (k.no != _berikut) {
    ++_salah;
    k.pos = k.awal;
    _info.tampilkan("Bukan nomor ini dulu!", 1.2, false);
    Sfx::play(this, "tap", -6.0, 0.6);
    return;
  }
  k.tumpuk = true;
  // Out of _z the paper can no longer be picked or drawn as loose; raising _berikut makes
  // _gambar_dinamis draw it in the folder instead.
  _z.erase(std::find(_z.begin(), _z.end(), i));
  ++_berikut;
  Sfx::play(this, "tuang_pas", -8.0);
  _info.tampilkan("Rapi!", 0.5, true);
  efek_percik(MAP.center(), EMAS, 8);
  // Filing number 8 raises _berikut to 9, which ends the game.
  if (_berikut > JUMLAH) _akhiri(MinigameBantu::bintang_dari_salah(_salah));
}

void TirtoBerkas::_tiap_frame(double delta) { _info.jalan(delta); }

// --- Drawing ---------------------------------------------------------------------------------------

void TirtoBerkas::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, Color(0.93f, 0.9f, 0.84f), Color(0.84f, 0.8f, 0.72f));
  c.draw_rect(MEJA.grown(4), MEJA_TEPI);
  c.draw_rect(MEJA, MEJA_WARNA);
  // Grain: long wavy lines across the top.
  for (int g = 0; g < 9; ++g) {
    const float y0 = MEJA.position.y + 24.0f + float(g) * 40.0f;
    Vector2 titik[13];
    for (int k = 0; k <= 12; ++k) {
      const float x = MEJA.position.x + MEJA.size.x * float(k) / 12.0f;
      // The phase shifts with g, so neighbouring grain lines do not run parallel.
      titik[k] = {x, y0 + 5.0f * std::sin(float(k) * 0.9f + float(g) * 1.7f)};
    }
    c.draw_polyline(titik, MEJA_SERAT, 2.0f);
  }
  // The folder: a tab, the back cover and the label.
  MiniGfx::kotak(c, Rect2(MAP.position.x + 14, MAP.position.y - 14, 70, 28), MAP_GELAP, 8, Color(0, 0, 0, 0), 0, false);
  MiniGfx::kotak(c, MAP, MAP_BIRU, 10, MAP_GELAP, 3);
  c.draw_rect(Rect2(MAP.position.x + 10, MAP.position.y + 12, MAP.size.x - 20, 26), Color(1, 1, 1, 0.85f));
  MiniGfx::teks(c, {MAP.position.x, MAP.position.y + 31}, "MAP ANTREAN", MAP.size.x, 16, MAP_GELAP, HAlign::CENTER,
                false);
}

void TirtoBerkas::_gambar_kertas(Canvas& c, const Kertas& k, Vector2 pos, float rot, bool diangkat) const {
  // Everything below is drawn around the paper's centre, so the shadow, number and name turn with
  // it.
  c.push_transform(Transform2D::from(pos, rot));
  const Vector2 h = UKURAN * 0.5f;
  const float bayang = diangkat ? 9.0f : 3.0f;
  c.draw_rect(Rect2(-h.x + bayang, -h.y + bayang, UKURAN.x, UKURAN.y), Color(0, 0, 0, diangkat ? 0.28f : 0.2f));
  c.draw_rect(Rect2(-h.x, -h.y, UKURAN.x, UKURAN.y), KERTAS);
  c.draw_rect(Rect2(-h.x, -h.y, UKURAN.x, UKURAN.y), Color(0.7f, 0.7f, 0.68f), false, 1.0f);
  c.draw_rect(Rect2(-h.x + 8, -h.y + 8, 32, 32), MERAH);
  c.draw_string(nullptr, {-h.x + 8, -h.y + 33}, std::to_string(k.no), HAlign::CENTER, 32, 22, Canvas::WHITE);
  MiniGfx::teks(c, {-h.x + 46, -h.y + 20}, "PASIEN", 54, 10, Color(0.5f, 0.5f, 0.55f), HAlign::LEFT, false);
  c.draw_string(nullptr, {-h.x + 46, -h.y + 36}, k.nama, HAlign::LEFT, 56, 12, TINTA);
  for (int g = 0; g < 5; ++g) {
    const float y = -h.y + 62.0f + float(g) * 14.0f;
    c.draw_line({-h.x + 10, y}, {h.x - 10, y}, GARIS, 2.0f);
  }
  c.pop_transform();
}

void TirtoBerkas::_gambar_dinamis(Canvas& c) {
  // Filed papers stand upright in the folder, in number order, each a little higher.
  int lapis = 0;
  for (int no = 1; no < _berikut; ++no) {
    const int i = indeks_no(no);
    if (i < 0) continue;
    // Number 1 is centred at y 380 and number 8 at 331. Later numbers are drawn over earlier ones,
    // and each leaves a 7 pixel strip of the one behind showing below it.
    const Vector2 p{MAP.center().x, MAP.position.y + 130.0f + 100.0f - NAIK_MAP * float(lapis++)};
    _gambar_kertas(c, _kertas[size_t(i)], p, 0.0f, false);
  }
  for (int i : _z) {
    if (i == _seret.indeks) continue;
    const Kertas& k = _kertas[size_t(i)];
    _gambar_kertas(c, k, k.pos, k.rot, false);
  }
  if (_seret.aktif()) {
    const Kertas& k = _kertas[size_t(_seret.indeks)];
    // Drawn last to lie over all other papers, with its tilt cut to 40 percent while held; k.rot
    // itself is unchanged, so the full tilt returns on release.
    _gambar_kertas(c, k, k.pos, k.rot * 0.4f, true);
  }
  if (_berikut <= JUMLAH) {
    MiniGfx::teks(c, {MAP.position.x - 10, MAP.end().y + 22}, trf("Berikutnya: No. %d", _berikut),
                  MAP.size.x + 20, 16, TINTA, HAlign::CENTER, false);
  }
  const float bawah = MEJA.end().y - 10.0f;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah},
                trf("Sudah rapi: %d / %d", _berikut - 1, JUMLAH), 260, 16, ShopUI::KREM,
                HAlign::LEFT);
  MiniGfx::teks(c, {AREA.position.x + 300, bawah}, trf("Tertukar: %d", _salah), 260, 16,
                ShopUI::KREM, HAlign::LEFT);
  _info.gambar(c, {MEJA.position.x, AREA.position.y + 30}, MEJA.size.x, 22);
}

}  // namespace padaro
