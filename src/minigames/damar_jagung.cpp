/*
 * Runs Gatot as a small state machine and draws the yard around him. ketuk_di turns a tap into a
 * grain in _jagung, a startle or a refusal, and _tiap_frame then moves him as _mode says:
 * wandering, walking to the grain at _target, pecking, fleeing or sinking into the basket. In play
 * he moves through _geser and sees through pandangan_terhalang, so the RINTANGAN boxes rule his
 * walking, his sight and the picture alike. The modes share one _timer, which is why a mode that
 * counts it down is entered through _ganti with a fresh time.
 */
#include "minigames/damar_jagung.hpp"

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

// Nearest point inside BATAS, which spans x 60 to 800 and y 170 to 490: (820, 100) becomes (800,
// 170).
Vector2 jepit(Vector2 p) {
  const Rect2& b = DamarJagung::BATAS;
  return {std::clamp(p.x, b.position.x, b.end().x), std::clamp(p.y, b.position.y, b.end().y)};
}
}  // namespace

DamarJagung::DamarJagung() {
  setelan("jarak_kaget", jarak_kaget);
  setelan("jarak_lihat", jarak_lihat);
  setelan("maks_jagung", maks_jagung);
  setelan("kecepatan_makan", kecepatan_makan);
}

void DamarJagung::_siapkan() {
  judul = "Umpan Jagung";
  petunjuk =
      "Ketuk tanah untuk menaruh jagung dan giring Gatot ke keranjang. Rintangan menghalangi pandangannya: buat jejak "
      "berkelok!";
  teks_hasil = {"", "Gatot masuk keranjang, walau sempat kaget berkali-kali.", "Bagus! Gatot masuk keranjang dengan tenang.",
                "Sempurna! Gatot masuk keranjang tanpa kaget sedikit pun."};
  // He starts left of the first obstacle, whose edge is at x = 250. With _tujuan on his own spot
  // he stands still for the first second unless he sees corn.
  _ayam = {static_cast<float>(rng.randf_range(110, 190)), static_cast<float>(rng.randf_range(390, 450))};
  _tujuan = _ayam;
  _ganti(Mode::JELAJAH, 1.0);
  _jagung.clear();
}

std::vector<Vector2> DamarJagung::titik_elips(Vector2 c, float rx, float ry, int n) {
  std::vector<Vector2> out;
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    out.push_back(c + Vector2(std::cos(a) * rx, std::sin(a) * ry));
  }
  return out;
}

bool DamarJagung::di_rintangan(Vector2 p, float margin) {
  return std::any_of(RINTANGAN.begin(), RINTANGAN.end(), [&](const Rintangan& r) { return r.r.grown(margin).has_point(p); });
}

// Walks the line from a to b in steps of under 8 px and tests each point against the obstacles
// grown by 2. A line of 100 px gives n = 13, so points about 7.7 px apart. The end b is tested,
// the start a is not.
bool DamarJagung::pandangan_terhalang(Vector2 a, Vector2 b) {
  const int n = static_cast<int>(std::floor((b - a).length() / 8.0f)) + 1;
  for (int i = 1; i <= n; ++i) {
    if (di_rintangan(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)), 2.0f)) return true;
  }
  return false;
}

// Tries the whole step, then its x part, then its y part, so he slides along an obstacle instead
// of sticking to it. At (236, 300) a step of (2, 1) into the bush, whose grown edge is at x = 237,
// fails whole and in x, and he goes to (236, 301). If nothing fits he stays put.
void DamarJagung::_geser(Vector2 d) {
  const Vector2 tuju = jepit(_ayam + d);
  if (!di_rintangan(tuju, BADAN)) {
    _ayam = tuju;
    return;
  }
  // A tiny x part is skipped: it would fit where he stands, and the return would then keep the y
  // part from being tried.
  if (std::abs(d.x) > 0.001f) {
    const Vector2 x = jepit(_ayam + Vector2(d.x, 0));
    if (!di_rintangan(x, BADAN)) {
      _ayam = x;
      return;
    }
  }
  if (std::abs(d.y) > 0.001f) {
    const Vector2 y = jepit(_ayam + Vector2(0, d.y));
    if (!di_rintangan(y, BADAN)) _ayam = y;
  }
}

// Moves at most maks px towards tuju and takes the exact remainder when closer, so he does not
// overshoot and jitter. The early return also keeps the division from a zero distance.
void DamarJagung::_langkah_ke(Vector2 tuju, double maks) {
  const Vector2 d = tuju - _ayam;
  const float jarak = d.length();
  if (jarak <= 0.0001f) return;
  _geser(jarak <= maks ? d : d * static_cast<float>(maks / jarak));
}

// Index of the nearest grain that is closer than jarak_lihat and not hidden by an obstacle, or -1.
// On equal distances the older grain wins.
int DamarJagung::_jagung_terdekat() const {
  int pilih = -1;
  float terbaik = 0;
  for (int i = 0; i < static_cast<int>(_jagung.size()); ++i) {
    const float jarak = _jagung[size_t(i)].pos.distance_to(_ayam);
    if (jarak >= jarak_lihat || pandangan_terhalang(_ayam, _jagung[size_t(i)].pos)) continue;
    if (pilih < 0 || jarak < terbaik) {
      pilih = i;
      terbaik = jarak;
    }
  }
  return pilih;
}

void DamarJagung::ketuk_di(Vector2 p) {
  if (selesai_main || _mode == Mode::MASUK || _mode == Mode::SELESAI || !AREA.has_point(p)) return;
  // A tap on the basket's box moves to its centre before the other checks, so the distance to
  // Gatot is measured from there and the corn leads him right in.
  if (KERANJANG_KOTAK.has_point(p)) p = KERANJANG;
  // Tested before obstacles and the corn limit, so a close tap startles him even where no grain
  // could lie. A tap while he already flees counts again and restarts the 0.8 seconds.
  if (p.distance_to(_ayam) < jarak_kaget) {
    ++_kaget;
    _ganti(Mode::KABUR, 0.8);
    const Vector2 d = _ayam - p;
    // He runs straight away from the tap; one within a pixel of him gives no usable direction, so
    // he runs right.
    _arah_kabur = d.length() <= 1.0f ? Vector2(1, 0) : d.normalized();
    _target = -1;
    _pesan.tampilkan("Kok!! Gatot kaget!", 1.0, false);
    Sfx::play(this, "ayam", -7.0);
    return;
  }
  if (di_rintangan(p, 8.0f)) {
    _pesan.tampilkan("Di situ ada rintangan, pilih tempat lain.", 1.0, false);
    return;
  }
  if (static_cast<int>(_jagung.size()) >= maks_jagung) {
    _pesan.tampilkan("Jagungnya masih banyak, tunggu Gatot makan.", 1.0, false);
    return;
  }
  _jagung.push_back({p, 0});
  Sfx::play(this, "tap", -6.0, 1.25);
}

void DamarJagung::_masukan(const Control::Pointer& e) {
  if (e.kind == Control::Pointer::PRESS) ketuk_di(e.position);
}

// One step of the state machine. The checks after the switch compare his place with sebelum, so a
// case that returns early skips them for that frame.
void DamarJagung::_tiap_frame(double dt) {
  _pesan.jalan(dt);
  for (Jagung& j : _jagung) j.umur += dt;
  const Vector2 sebelum = _ayam;
  switch (_mode) {
    case Mode::SELESAI:
      return;
    case Mode::MASUK:
      _timer -= dt;
      // At 55 px a second for 0.7 seconds he covers 38.5 px, enough for the less than JARAK_MASUK
      // (34) still to go.
      _langkah_ke(KERANJANG, 55.0 * dt);
      if (_timer <= 0) {
        _mode = Mode::SELESAI;
        _akhiri(bintang_dari_kaget(_kaget));
      }
      break;
    case Mode::KABUR:
      _timer -= dt;
      _geser(_arah_kabur * static_cast<float>(230.0 * dt));
      if (_timer <= 0) _ganti(Mode::JELAJAH, 0.5);
      break;
    case Mode::PATUK:
      _timer -= dt;
      // The grain vanishes 0.35 seconds into the 0.8 second peck, once only thanks to
      // _sudah_makan. A startle before that leaves it lying. _target still points at the right
      // grain here because taps only append to _jagung.
      if (!_sudah_makan && _timer < 0.45) {
        _sudah_makan = true;
        if (_target >= 0 && _target < static_cast<int>(_jagung.size())) {
          _jagung.erase(_jagung.begin() + _target);
          _target = -1;
          Sfx::play(this, "tap", -9.0, 1.5);
        }
      }
      if (_timer <= 0) _ganti(Mode::JELAJAH, 0.2);
      break;
    case Mode::MENUJU: {
      if (_target < 0 || _target >= static_cast<int>(_jagung.size())) {
        _ganti(Mode::JELAJAH, 0.2);
        break;
      }
      const Vector2 biji = _jagung[size_t(_target)].pos;
      // He can lose sight of the grain on the way, for instance after sliding along an obstacle;
      // he then drops it and looks round again.
      if (pandangan_terhalang(_ayam, biji)) {
        _ganti(Mode::JELAJAH, 0.2);
        _target = -1;
        return;
      }
      _langkah_ke(biji, kecepatan_makan * dt);
      if (_ayam.distance_to(biji) < 8.0f) {
        _ganti(Mode::PATUK, 0.8);
        _sudah_makan = false;
      }
      break;
    }
    case Mode::JELAJAH: {
      _timer -= dt;
      // Looked up each frame, before the wander timer matters, so a visible grain interrupts his
      // wandering at once.
      const int biji = _jagung_terdekat();
      if (biji >= 0) {
        _target = biji;
        _mode = Mode::MENUJU;
        break;
      }
      if (_timer <= 0) {
        Vector2 tuju = jepit(_ayam + Vector2(static_cast<float>(rng.randf_range(-90, 90)),
                                             static_cast<float>(rng.randf_range(-60, 60))));
        // The cap keeps his own wandering from reaching the basket at x = 762; only corn brings
        // him there.
        tuju.x = std::min(tuju.x, 640.0f);
        // A goal inside an obstacle or behind one is replaced by his own spot, so he rests until
        // the next draw 1.5 to 3 seconds later.
        _tujuan = di_rintangan(tuju, BADAN) || pandangan_terhalang(_ayam, tuju) ? _ayam : tuju;
        _timer = rng.randf_range(1.5, 3.0);
      }
      _langkah_ke(_tujuan, 38.0 * dt);
      break;
    }
  }
  const Vector2 d = _ayam - sebelum;
  // Movement is measured from the real change of place, so he does not bob when an obstacle holds
  // him. A purely vertical move keeps the last facing.
  _bergerak = d.length() > 0.05f;
  if (_bergerak) _langkah += dt;
  if (std::abs(d.x) > 0.05f) _hadap = d.x > 0 ? 1 : -1;
  // KABUR is left out, so a startled Gatot cannot be chased into the basket; he has to calm down
  // first.
  if ((_mode == Mode::JELAJAH || _mode == Mode::MENUJU || _mode == Mode::PATUK) &&
      _ayam.distance_to(KERANJANG) < JARAK_MASUK) {
    _ganti(Mode::MASUK, 0.7);
    Sfx::play(this, "tuang_pas", -8.0);
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void DamarJagung::_gambar_statik(Canvas& c) {
  c.draw_rect(AREA, Color(0.55f, 0.75f, 0.4f));
  for (float y = AREA.position.y + 40; y < AREA.end().y; y += 48) {
    // Every other row starts 48 px further right, which gives the checkerboard.
    for (float x = AREA.position.x + (static_cast<int>(y) / 48 % 2) * 48.0f; x < AREA.end().x; x += 96) {
      c.draw_rect(Rect2(x, y, 48, 48), Color(0.6f, 0.8f, 0.45f));
    }
  }
  for (float x = AREA.position.x; x < AREA.end().x; x += 26) {
    c.draw_rect(Rect2(x, AREA.position.y, 14, 36), Color(0.65f, 0.47f, 0.28f));
  }
  c.draw_rect(Rect2(AREA.position.x, AREA.position.y + 12, AREA.size.x, 6), Color(0.55f, 0.38f, 0.22f));
  c.draw_rect(Rect2(70, 186, 110, 14), Color(0.55f, 0.38f, 0.22f));  // the bench
  // Drawn from the same boxes that block him, so a moved obstacle looks and acts alike.
  for (const Rintangan& r : RINTANGAN) {
    if (r.jenis == Jenis::SEMAK) {
      MiniGfx::kotak(c, r.r, Color(0.25f, 0.5f, 0.22f), 24.0f, Color(0.18f, 0.38f, 0.16f), 3.0f, false);
    } else if (r.jenis == Jenis::PETI) {
      for (int k = 0; k < 3; ++k) {
        const Rect2 peti(r.r.position.x, r.r.position.y + r.r.size.y / 3 * static_cast<float>(k), r.r.size.x, r.r.size.y / 3);
        MiniGfx::kotak(c, peti.grown(-2), Color(0.7f, 0.52f, 0.3f), 4.0f, Color(0.45f, 0.32f, 0.18f), 3.0f, false);
      }
    } else {
      for (int k = 0; k < 3; ++k) {
        const Rect2 drum(r.r.position.x, r.r.position.y + r.r.size.y / 3 * static_cast<float>(k), r.r.size.x, r.r.size.y / 3);
        MiniGfx::kotak(c, drum.grown(-2), Color(0.3f, 0.45f, 0.75f), 8.0f, Color(0.2f, 0.3f, 0.55f), 3.0f, false);
      }
    }
  }
  MiniGfx::teks(c, {KERANJANG_KOTAK.position.x, KERANJANG_KOTAK.end().y + 18}, "Keranjang", KERANJANG_KOTAK.size.x, 15,
                ShopUI::TEKS, HAlign::CENTER, false);
}

void DamarJagung::_gambar_dinamis(Canvas& c) {
  // The basket's dark opening comes first, so that corn and Gatot lie over it.
  c.draw_colored_polygon(titik_elips(KERANJANG + Vector2(0, -8), 46, 20), Color(0.3f, 0.2f, 0.1f));
  for (int i = 0; i < static_cast<int>(_jagung.size()); ++i) {
    const Jagung& j = _jagung[size_t(i)];
    const Vector2 p = j.pos + Vector2(std::sin(static_cast<float>(j.umur) * 4.0f), 0);
    c.draw_colored_polygon(titik_elips(p, 5, 7, 10), Color(0.98f, 0.82f, 0.2f));
    if (i == _target && _mode == Mode::MENUJU) {
      c.draw_circle_outline(p, 12.0f + 2.0f * std::sin(static_cast<float>(_t) * 6.0f), Color(1, 0.9f, 0.3f), 2.0f, true);
    }
  }
  // Gatot, 1.35 times his base size, shrinking into the basket.
  float skala = 1.35f;
  // Must match the 0.7 seconds given to MASUK: a full timer gives 0.8 + 0.55 = 1.35, so his size
  // does not jump on entry, and he ends at 0.8.
  if (_mode == Mode::MASUK || _mode == Mode::SELESAI) skala = 0.8f + 0.55f * static_cast<float>(std::max(_timer, 0.0) / 0.7);
  const float ayun = _bergerak ? 2.0f * std::sin(static_cast<float>(_langkah) * 14.0f) : 0.0f;
  const Vector2 p = _ayam + Vector2(0, ayun);
  // The shadow follows _ayam and not the bobbing p, so it stays on the ground.
  c.draw_colored_polygon(titik_elips(_ayam + Vector2(0, 14 * skala), 16 * skala, 5 * skala), Color(0, 0, 0, 0.2f));
  c.draw_colored_polygon(titik_elips(p, 16 * skala, 12 * skala), Color(0.95f, 0.92f, 0.85f));
  const float tunduk = _mode == Mode::PATUK ? 8.0f : 0.0f;
  const Vector2 kepala = p + Vector2(12.0f * static_cast<float>(_hadap), -12.0f + tunduk) * skala;
  c.draw_circle(kepala, 7.0f * skala, Color(0.95f, 0.92f, 0.85f));
  c.draw_circle(kepala + Vector2(0, -7) * skala, 3.5f * skala, Color(0.85f, 0.15f, 0.15f));
  const Vector2 paruh[3] = {kepala + Vector2(6.0f * static_cast<float>(_hadap), -2) * skala,
                            kepala + Vector2(12.0f * static_cast<float>(_hadap), 0) * skala,
                            kepala + Vector2(6.0f * static_cast<float>(_hadap), 2) * skala};
  c.draw_colored_polygon(paruh, Color(0.95f, 0.65f, 0.15f));
  c.draw_circle(kepala + Vector2(2.0f * static_cast<float>(_hadap), -1) * skala, (_mode == Mode::KABUR ? 2.5f : 1.5f) * skala,
                Color(0.1f, 0.1f, 0.1f));
  if (_mode == Mode::KABUR) MiniGfx::teks(c, {kepala.x - 20, kepala.y - 16}, "!", 40, 22, MinigameBantu::BURUK);
  // The basket's woven front, over him so he sinks into it.
  MiniGfx::kotak(c, Rect2(KERANJANG.x - 48, KERANJANG.y - 4, 96, 36), Color(0.75f, 0.55f, 0.3f), 10.0f,
                 Color(0.5f, 0.35f, 0.18f), 3.0f, false);

  MiniGfx::teks(c, {AREA.position.x + 12, 508.0f},
                trf("Jagung: %d / %d", std::max<int64_t>(maks_jagung - static_cast<int64_t>(_jagung.size()), 0), maks_jagung),
                260, 17, Color(1, 0.97f, 0.88f), HAlign::LEFT);
  MiniGfx::teks(c, {AREA.end().x - 252, 508.0f}, trf("Gatot kaget: %d", _kaget), 240, 17,
                Color(1, 0.97f, 0.88f), HAlign::RIGHT);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 60}, AREA.size.x, 20);
}

}  // namespace padaro
