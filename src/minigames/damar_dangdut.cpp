/*
 * Plays a falling-note song against one clock, _lagu, in seconds. _siapkan draws up a random chart
 * of beats in time order, and each beat starts as MENUNGGU and ends as PAS or BAGUS through a tap,
 * or as LEWAT when its time has passed. Score, counters and stars are recounted from these states,
 * and the height of a beat is computed from the clock, so neither has to be kept in step
 * separately. The song ends a fixed tail after the last beat.
 */
#include "minigames/damar_dangdut.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/minigame_irama.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color PANGGUNG_ATAS{0.2f, 0.08f, 0.26f};
constexpr Color PANGGUNG_BAWAH{0.34f, 0.12f, 0.4f};
constexpr Color TIRAI{0.72f, 0.1f, 0.14f};
constexpr Color KUNING{1.0f, 0.88f, 0.25f};
constexpr Color BIRU_MUDA{0.5f, 0.82f, 1.0f};
constexpr float TAMPAK_ATAS = 120.0f;
constexpr float TAMPAK_BAWAH = 538.0f;
constexpr float R_KENDANG = 30.0f;
}  // namespace

DamarDangdut::DamarDangdut() {
  setelan("waktu_jatuh", waktu_jatuh);
  setelan("jendela_pas", jendela_pas);
  setelan("jendela_bagus", jendela_bagus);
  setelan("jumlah_nada", jumlah_nada);
}

void DamarDangdut::_siapkan() {
  judul = "Duet Dangdut";
  petunjuk = "Ketuk jalur saat bulatan kendang tepat di garis. Ikuti irama duet bersama Pak Damar!";
  teks_hasil = {"", "Agak sumbang, tapi penonton tetap bertepuk tangan.", "Duet yang apik! Penonton ikut bergoyang.",
                "Sempurna! Orkes Melati Tunggal bangkit lagi!"};
  // An empty chart would never reach its end: the song has at least one beat.
  const int n = std::max(1, jumlah_nada);
  double t = 1.2;
  int jalur = 1;
  _nada.clear();
  for (int i = 0; i < n; ++i) {
    // Three times in four the lane moves on by one or two, wrapping round; otherwise the beat
    // stays in the lane of the one before.
    if (rng.randf() < 0.75) jalur = (jalur + 1 + int(rng.randi() % 2)) % JALUR;
    _nada.push_back({jalur, t, MENUNGGU});
    // Gaps are 0.9 s seven times in ten, else 0.6 s. Time only grows, so the last element is also
    // the last beat, which the end test in _tiap_frame relies on.
    t += rng.randf() < 0.7 ? 0.9 : 0.6;
  }
  _lagu = AWAL_LAGU;
}

int DamarDangdut::hitung(int status) const {
  return int(std::count_if(_nada.begin(), _nada.end(), [&](const Nada& d) { return d.status == status; }));
}

int DamarDangdut::bintang_sekarang() const {
  // A BAGUS is worth 0.7 of a PAS, and missed or waiting beats nothing. With 20 beats, 10 PAS and
  // 6 BAGUS make 14.2 / 20 = 0.71, two stars; BAGUS alone can never reach three.
  const double skor = (hitung(PAS) + 0.7 * hitung(BAGUS)) / double(std::max<size_t>(1, _nada.size()));
  return skor >= 0.8 ? 3 : skor >= 0.5 ? 2 : 1;
}

// Maps a beat's time to its height: due now lies on GARIS_Y, due in waktu_jatuh seconds lies at
// ATAS_Y, and an overdue beat is below the line. A fall time of 0 or less is replaced by 1 s to
// avoid dividing by zero.
float DamarDangdut::tinggi(double w) const {
  const double jatuh = waktu_jatuh > 0 ? waktu_jatuh : 1.0;
  return GARIS_Y - float((w - _lagu) / jatuh) * (GARIS_Y - ATAS_Y);
}

// Judges a tap by the nearest waiting beat of that lane within the wider window; on a tie the
// earlier beat wins. A tap that finds none breaks the combo but uses up no beat.
void DamarDangdut::ketuk_jalur(int j) {
  if (selesai_main || j < 0 || j >= JALUR) return;
  // Set before the search, so the lane lights up even for a tap that hits nothing.
  _kilat[size_t(j)] = 1.0;
  Nada* dekat = nullptr;
  double jarak_dekat = 0.0;
  for (Nada& d : _nada) {
    if (d.status != MENUNGGU || d.jalur != j) continue;
    const double jarak = std::abs(d.waktu - _lagu);
    if (!MinigameIrama::dalam_jendela(d.waktu, _lagu, jendela_bagus)) continue;
    if (!dekat || jarak < jarak_dekat) {
      dekat = &d;
      jarak_dekat = jarak;
    }
  }
  if (!dekat) {
    _kombo = 0;
    return;
  }
  const bool pas = MinigameIrama::dalam_jendela(dekat->waktu, _lagu, jendela_pas);
  dekat->status = pas ? PAS : BAGUS;
  ++_kombo;
  _pesan.tampilkan(pas ? "PAS!" : "Bagus", 0.5, true);
  _pesan_warna = pas ? KUNING : BIRU_MUDA;
  Sfx::play(this, "tap", -6.0, 0.9 + 0.1 * j);
}

void DamarDangdut::_masukan(const Control::Pointer& e) {
  // Only the press counts, so holding or dragging cannot hit further beats.
  if (selesai_main || e.kind != Control::Pointer::PRESS) return;
  const Vector2 p = e.position;
  if (!AREA.has_point(p) || p.x < JALUR_X0 || p.x >= JALUR_X0 + JALUR * LEBAR_JALUR) return;
  ketuk_jalur(std::clamp(int(std::floor((p.x - JALUR_X0) / LEBAR_JALUR)), 0, JALUR - 1));
}

void DamarDangdut::_tiap_frame(double dt) {
  _lagu += dt;
  _pesan.jalan(dt);
  // A flash fades from 1 to 0 in a quarter of a second.
  for (double& k : _kilat) k = std::max(0.0, k - 4.0 * dt);
  for (Nada& d : _nada) {
    // A beat is given up only once the wider window has fully passed, so a late tap can still
    // score until then.
    if (d.status == MENUNGGU && d.waktu + jendela_bagus < _lagu) {
      d.status = LEWAT;
      _kombo = 0;
    }
  }
  if (!_nada.empty() && _lagu > _nada.back().waktu + EKOR) _akhiri(bintang_sekarang());
}

// --- Drawing ---------------------------------------------------------------------------------------

void DamarDangdut::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, PANGGUNG_ATAS, PANGGUNG_BAWAH);
  // The wooden stage floor under the lanes.
  MiniGfx::kayu(c, Rect2(AREA.position.x, GARIS_Y + 24, AREA.size.x, AREA.end().y - GARIS_Y - 24));
  // Curtains at both sides, in folds.
  for (int sisi = 0; sisi < 2; ++sisi) {
    // The curtains stop 8 short of the lanes on both sides.
    const float x0 = sisi == 0 ? AREA.position.x : JALUR_X0 + JALUR * LEBAR_JALUR + 8;
    const float lebar = sisi == 0 ? JALUR_X0 - 8 - AREA.position.x : AREA.end().x - x0;
    c.draw_rect(Rect2(x0, AREA.position.y, lebar, AREA.size.y), TIRAI);
    for (float x = x0 + 12; x < x0 + lebar; x += 22) {
      c.draw_rect(Rect2(x, AREA.position.y, 6, AREA.size.y), TIRAI.darkened(0.3f));
    }
  }
  for (int j = 0; j < JALUR; ++j) {
    const Rect2 r(JALUR_X0 + float(j) * LEBAR_JALUR + 6, AREA.position.y + 4, LEBAR_JALUR - 12, GARIS_Y + 40 - AREA.position.y);
    const Color w = WARNA[size_t(j)];
    c.draw_rect(r, Color(w.r, w.g, w.b, 0.14f));
    c.draw_rect(r, Color(1, 1, 1, 0.35f), false, 2);
  }
  c.draw_line({JALUR_X0, GARIS_Y}, {JALUR_X0 + JALUR * LEBAR_JALUR, GARIS_Y}, Canvas::WHITE, 4);
  MiniGfx::teks(c, {JALUR_X0, AREA.end().y - 10}, "Pak Damar", 200, 18, Canvas::WHITE, HAlign::LEFT);
  MiniGfx::teks(c, {JALUR_X0 + JALUR * LEBAR_JALUR - 200, AREA.end().y - 10}, "Kamu", 200, 18, Canvas::WHITE,
                HAlign::RIGHT);
}

void DamarDangdut::_gambar_dinamis(Canvas& c) {
  for (int j = 0; j < JALUR; ++j) {
    const Vector2 p{JALUR_X0 + (float(j) + 0.5f) * LEBAR_JALUR, GARIS_Y};
    const Color w = WARNA[size_t(j)];
    const float k = float(_kilat[size_t(j)]);
    if (k > 0) c.draw_circle(p, R_KENDANG + 10 + 8 * k, Color(w.r, w.g, w.b, 0.35f * k));
    c.draw_circle_outline(p, R_KENDANG + 4, w.lerp(Canvas::WHITE, 0.5f * k), 4, true);
  }
  for (const Nada& d : _nada) {
    // Hit beats vanish at once, while missed ones fall on, faded.
    if (d.status == PAS || d.status == BAGUS) continue;
    const float y = tinggi(d.waktu);
    // Nothing clips the drawing here, so beats outside the visible stretch are skipped.
    if (y < TAMPAK_ATAS || y > TAMPAK_BAWAH) continue;
    const Vector2 p{JALUR_X0 + (float(d.jalur) + 0.5f) * LEBAR_JALUR, y};
    const float a = d.status == LEWAT ? 0.35f : 1.0f;
    const Color w = WARNA[size_t(d.jalur)];
    c.draw_circle(p, R_KENDANG, Color(0.35f, 0.2f, 0.1f, a));
    c.draw_circle(p, R_KENDANG - 5, Color(w.r, w.g, w.b, a));
    c.draw_circle(p - Vector2{0, 3}, R_KENDANG - 14, Color(1, 0.97f, 0.9f, 0.8f * a));
  }
  MiniGfx::teks(c, {JALUR_X0, AREA.position.y + 28},
                trf("PAS %d · BAGUS %d", hitung(PAS), hitung(BAGUS)), 300, 20,
                Canvas::WHITE, HAlign::LEFT);
  MiniGfx::teks(c, {JALUR_X0 + JALUR * LEBAR_JALUR - 200, AREA.position.y + 28},
                trf("Kombo %d", _kombo), 200, 20, KUNING, HAlign::RIGHT);
  if (_lagu < 0) MiniGfx::teks(c, {JALUR_X0, 300}, "Siap-siap...", JALUR * LEBAR_JALUR, 32, Canvas::WHITE);
  if (_pesan.tampil()) {
    MiniGfx::teks(c, {JALUR_X0, GARIS_Y - 60}, _pesan.teks, JALUR * LEBAR_JALUR, 30, _pesan_warna);
  }
}

}  // namespace padaro
