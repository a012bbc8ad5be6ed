/*
 * Runs a timed tapping game in which occupants rise from behind furniture and a tap scores either
 * a catch or a mistake. The frame step ages the occupants and clears finished ones, then runs the
 * game clock and the spawn timer that brings up the next one. A press is matched to a place and
 * handed to ketuk, which changes the counts. Progress toward the target shortens both the stay of
 * new occupants and the gap between them. Reaching the target and running out of time both end
 * through _akhir, whose _kunci flag stops taps, clock and spawning while the occupants finish
 * their animation.
 */
#include "minigames/jamal_tangkap.hpp"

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

constexpr std::array<const char*, 5> LEDEK{"Hehe!", "Gak kena!", "Cari gue!", "Nyahaha!", "Sini kalau berani!"};
constexpr float LANTAI_Y = 400.0f;
constexpr Rect2 POTRET{752.0f, 136.0f, 72.0f, 86.0f};
constexpr Rect2 BAR_WAKTU{36.0f, 186.0f, 500.0f, 12.0f};
// Seconds taken to rise, and again to sink at the end of the stay.
constexpr double NAIK = 0.16;

// Smoothstep: eases in and out between 0 and 1, so 0.25 gives about 0.16 and 0.5 gives 0.5. The
// clamp lets callers pass times before the start or past the end.
double halus(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

const char* potret_untuk(const std::string& jenis) {
  if (jenis == "tirto") return "assets/bustup/tirto";
  if (jenis == "rani") return "assets/bustup/rani_uniform";
  return "assets/bustup/jamal_seragam";
}
}  // namespace

JamalTangkap::JamalTangkap() {
  setelan("target", target);
  setelan("waktu", waktu);
  setelan("tinggal_awal", tinggal_awal);
  setelan("tinggal_akhir", tinggal_akhir);
  setelan("selang_awal", selang_awal);
  setelan("selang_akhir", selang_akhir);
}

void JamalTangkap::_siapkan() {
  judul = "Tangkap Jamal";
  petunjuk = "Jamal mengintip sambil meledek! Ketuk dia secepatnya, tapi jangan ketuk Dokter Tirto atau Bu Rani.";
  teks_hasil = {"", "Jamal akhirnya tertangkap, walau sempat lolos berkali-kali.",
                "Bagus! Jamal tidak bisa kabur lama darimu.", "Sempurna! Jamal tertangkap tanpa salah menangkap orang."};
  // A target of zero or less becomes 1, so at least one catch is needed to win.
  target = std::max(target, 1);
  _sisa = waktu;
  _spawn = 0.6;
  _tempat.fill(Penghuni{});
}

// The cast keeps this from being an integer division: 2 catches of 8 give 0.25, not 0.
double JamalTangkap::kemajuan() const {
  return std::clamp(static_cast<double>(_tangkap) / std::max(target, 1), 0.0, 1.0);
}

// A caught Jamal stays on show for a moment with tangkap above 0, and does not count as present.
bool JamalTangkap::_ada_jamal() const {
  return std::any_of(_tempat.begin(), _tempat.end(),
                     [](const Penghuni& p) { return p.jenis == "jamal" && p.tangkap <= 0; });
}

void JamalTangkap::_muncul() {
  std::vector<int> kosong;
  for (int i = 0; i < JUMLAH; ++i) {
    if (_tempat[size_t(i)].jenis.empty()) kosong.push_back(i);
  }
  // With every place taken _spawn stays at or below zero, so _tiap_frame tries again on the next
  // frame.
  if (kosong.empty()) return;
  const int i = kosong[size_t(rng.randi_range(0, static_cast<int64_t>(kosong.size()) - 1))];
  Penghuni p;
  p.jenis = "jamal";
  // The others appear only while a Jamal can still be caught, so the player is not left with wrong
  // choices alone. The new occupant is not stored yet and so does not count itself. The odds are
  // 0.32 split in half, 16% for each of the two.
  if (_ada_jamal() && rng.randf() < 0.32) p.jenis = rng.randf() < 0.5 ? "tirto" : "rani";
  // Moves in a straight line from the first to the last stay: at 4 of 8 catches, 1.35 - 0.55 × 0.5
  // = 1.075 s. The value is fixed at the moment of appearing, so later catches do not shorten a
  // stay already begun.
  p.tinggal = tinggal_awal + (tinggal_akhir - tinggal_awal) * kemajuan();
  p.bub = p.jenis == "jamal" ? LEDEK[size_t(rng.randi_range(0, LEDEK.size() - 1))]
          : p.jenis == "tirto" ? "Mana pasien?"
                               : "Jamal di mana?";
  _tempat[size_t(i)] = p;
  _spawn = selang_awal + (selang_akhir - selang_awal) * kemajuan();
  if (!_ada_jamal()) _spawn = std::min(_spawn, 0.25);
}

bool JamalTangkap::bisa_diketuk(int i) const {
  if (i < 0 || i >= JUMLAH) return false;
  const Penghuni& p = _tempat[size_t(i)];
  if (p.jenis.empty() || p.tangkap > 0) return false;
  // Trims the ends of the stay, when the occupant is barely visible: a stay of 1.35 s can be
  // tapped from 0.06 to 1.30 s.
  return p.t >= 0.06 && p.t <= p.tinggal - 0.05;
}

void JamalTangkap::ketuk(int i) {
  if (_kunci || !bisa_diketuk(i)) return;
  Penghuni& p = _tempat[size_t(i)];
  const Vector2 tengah = kotak(i).center();
  if (p.jenis == "jamal") {
    ++_tangkap;
    // A positive tangkap marks the occupant as caught. It makes bisa_diketuk refuse further taps,
    // so one Jamal cannot be counted twice, and _tiap_frame counts it down before emptying the
    // place.
    p.tangkap = TANGKAP_TAMPIL;
    p.bub = "Aduh! Ketahuan!";
    _mood.nilai = 0.9;
    _pesan.tampilkan("Kena! Jamal tertangkap.", 0.8, true);
    efek_percik(tengah - Vector2(0, 50), EMAS, 14);
    efek_teks(tengah - Vector2(0, 90), "Kena!", MinigameBantu::BAIK);
    Sfx::play(this, "coin", -6.0, 1.0 + 0.04 * _tangkap);
    if (_tangkap >= target) _akhir(bintang_target());
    return;
  }
  ++_salah;
  // Ducking away: still tappable for its first 0.15 s.
  p.tinggal = p.t + 0.2;
  _mood.nilai = -1.0;
  _pesan.tampilkan(p.jenis == "tirto" ? "Jangan ganggu Dokter Tirto!" : "Jangan ganggu Bu Rani!", 1.0, false);
  efek_teks(tengah - Vector2(0, 90), "Salah!", MinigameBantu::BURUK);
  Sfx::play(this, "tap", -2.0, 0.5);
}

// The flag goes up before _akhiri runs, so ketuk and the timers are already shut when the result
// is handed over.
void JamalTangkap::_akhir(int b) {
  _kunci = true;
  _akhiri(b);
}

void JamalTangkap::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  // Runs backwards because tap areas reach above their boxes and the rows overlap: the lower row's
  // areas start at y 332, the upper row's end at 378. The lower row is drawn in front, so it gets
  // the tap. Empty places are passed over, which lets the press reach the one behind.
  for (int i = JUMLAH - 1; i >= 0; --i) {
    if (_tempat[size_t(i)].jenis.empty() || !area_ketuk(i).has_point(e.position)) continue;
    ketuk(i);  // the first occupied place takes the tap, tappable or not
    return;
  }
}

void JamalTangkap::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
  for (Penghuni& p : _tempat) {
    if (p.jenis.empty()) continue;
    p.t += delta;
    // Once caught, the occupant leaves by this countdown and its normal stay no longer matters.
    if (p.tangkap > 0) {
      p.tangkap -= delta;
      if (p.tangkap <= 0) p = Penghuni{};
    } else if (p.t >= p.tinggal) {
      p = Penghuni{};
    }
  }
  // Placed after the loop so that the last caught Jamal still disappears once the game has ended.
  if (_kunci) return;
  if (MinigameBantu::habis_waktu(_sisa, delta)) {
    _akhir(bintang_waktu_habis());
    return;
  }
  _spawn -= delta;
  if (_spawn <= 0) _muncul();
}

// --- Drawing ---------------------------------------------------------------------------------------

void JamalTangkap::_gambar_statik(Canvas& c) {
  c.draw_rect(Rect2(AREA.position, {AREA.size.x, LANTAI_Y - AREA.position.y}), Color(0.94f, 0.92f, 0.84f));
  c.draw_rect(Rect2(AREA.position.x, AREA.position.y + 100, AREA.size.x, 6), Color(0.7f, 0.55f, 0.38f));
  c.draw_rect(Rect2(AREA.position.x, LANTAI_Y, AREA.size.x, AREA.end().y - LANTAI_Y), Color(0.82f, 0.8f, 0.76f));
  for (float x = AREA.position.x; x < AREA.end().x; x += 48) {
    c.draw_line({x, LANTAI_Y}, {x, AREA.end().y}, Color(0.7f, 0.68f, 0.64f), 1.5f);
  }
}

void JamalTangkap::_gambar_dinamis(Canvas& c) {
  static constexpr std::array<Color, JUMLAH> PERABOT{
      Color(0.6f, 0.42f, 0.25f), Color(0.5f, 0.34f, 0.2f),  Color(0.4f, 0.5f, 0.45f), Color(0.75f, 0.35f, 0.4f),
      Color(0.45f, 0.5f, 0.6f),  Color(0.35f, 0.55f, 0.3f), Color(0.72f, 0.58f, 0.4f), Color(0.55f, 0.3f, 0.5f)};
  for (int i = 0; i < JUMLAH; ++i) {
    const Rect2 k = kotak(i);
    const Penghuni& p = _tempat[size_t(i)];
    if (!p.jenis.empty()) {
      // Height from 0 (hidden) to 1 (fully up), the lower of the rising and the sinking curve;
      // 0.08 s after appearing it is 0.5. A caught occupant is held fully up until its place is
      // emptied.
      const double naik = p.tangkap > 0 ? 1.0 : std::min(halus(p.t / NAIK), halus((p.tinggal - p.t) / NAIK));
      const float geser = p.jenis == "jamal" && p.tangkap <= 0 ? 3.0f * static_cast<float>(std::sin(18.0 * p.t)) : 0.0f;
      // The face starts with its top level with the furniture's top edge and rises 90 px; geser
      // sways an uncaught Jamal by up to 3 px to either side.
      const Rect2 wajah(k.position.x + 30 + geser, k.position.y + 40 - 90 * static_cast<float>(naik), 90, 100);
      MiniGfx::potret(c, potret_untuk(p.jenis), wajah, _t, p.tangkap > 0 ? 0.8f : 0.0f);
      if (naik > 0.8 && !p.bub.empty()) {
        const Rect2 gelembung(k.position.x - 6, wajah.position.y - 30, k.size.x + 12, 26);
        MiniGfx::kotak(c, gelembung, Color(1, 1, 1, 0.95f), 10.0f, Color(0.3f, 0.3f, 0.3f), 1.5f, false);
        MiniGfx::teks(c, {gelembung.position.x, gelembung.position.y + 19}, p.bub, gelembung.size.x, 14, ShopUI::TEKS,
                      HAlign::CENTER, false);
      }
    }
    // The furniture stands in front of whoever hides behind it.
    MiniGfx::kotak(c, Rect2(k.position.x, k.position.y + 40, k.size.x, k.size.y - 40), PERABOT[size_t(i)], 8.0f,
                   PERABOT[size_t(i)].darkened(0.35f), 3.0f, false);
  }
  MiniGfx::teks(c, {AREA.position.x + 12, AREA.position.y + 28}, trf("Tertangkap: %d / %d", _tangkap, target),
                300, 18, ShopUI::TEKS, HAlign::LEFT, false);
  const Rect2 maju(AREA.position.x + 12, AREA.position.y + 36, 240, 8);
  MiniGfx::kotak(c, maju, Color(0.2f, 0.16f, 0.12f, 0.6f), 4.0f, Color(0, 0, 0, 0), 0.0f, false);
  if (kemajuan() > 0) {
    MiniGfx::kotak(c, Rect2(maju.position, {maju.size.x * static_cast<float>(kemajuan()), maju.size.y}), ShopUI::ORANYE,
                   4.0f, Color(0, 0, 0, 0), 0.0f, false);
  }
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0 ? _sisa / waktu : 0.0);
  // Rounded up, so 0.2 s left still reads 1 and the display reaches 0 only when the clock does.
  MiniGfx::teks(c, {BAR_WAKTU.end().x + 10, BAR_WAKTU.end().y + 2},
                trf("%d dtk", static_cast<int64_t>(std::ceil(_sisa))), 80, 16, ShopUI::TEKS,
                HAlign::LEFT, false);
  MiniGfx::teks(c, {AREA.end().x - 252, 508.0f}, trf("Salah tangkap: %d", _salah), 240, 17,
                ShopUI::TEKS, HAlign::RIGHT, false);
  MiniGfx::potret(c, "assets/bustup/rani_uniform", POTRET, _t, static_cast<float>(_mood.nilai));
  _pesan.gambar(c, {AREA.position.x, 508.0f}, 400, 18);
}

}  // namespace padaro
