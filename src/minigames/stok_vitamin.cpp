/*
 * Runs a counting game against one clock. Each bottle has a flag in _di_kotak, which a tap flips
 * in _masukan; tempat derives the bottle's position from the flags for both drawing and hit
 * testing. kirim compares the number of boxed bottles with _target and either counts a mistake or
 * moves on to the next shelf. The game ends through the last correct order or through _tiap_frame
 * when time runs out, and _kunci makes sure that just one of them happens.
 */
#include "minigames/stok_vitamin.hpp"

#include <algorithm>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color LATAR_ATAS{0.94f, 0.96f, 0.94f};
constexpr Color LATAR_BAWAH{0.84f, 0.9f, 0.88f};
constexpr Color RAK{0.55f, 0.64f, 0.58f};
constexpr Color RAK_TEPI{0.38f, 0.46f, 0.4f};
constexpr Color PAPAN{0.44f, 0.52f, 0.46f};
constexpr Color BOTOL{0.95f, 0.55f, 0.16f};
constexpr Color BOTOL_GELAP{0.72f, 0.36f, 0.08f};
constexpr Color MERAH{0.85f, 0.15f, 0.15f};
constexpr Color HIJAU_KIRIM{0.24f, 0.66f, 0.32f};
constexpr Rect2 AREA_RAK{44.0f, 196.0f, 380.0f, 250.0f};
constexpr Rect2 AREA_KOTAK{466.0f, 196.0f, 348.0f, 250.0f};
constexpr Rect2 BAR_WAKTU{300.0f, 496.0f, 260.0f, 14.0f};

// An orange bottle with a white cap and a white label bearing a red cross, centred on p.
void botol(Canvas& c, Vector2 p) {
  c.draw_rect(Rect2(p.x - 15, p.y - 14, 30, 44), BOTOL_GELAP);
  c.draw_rect(Rect2(p.x - 13, p.y - 12, 26, 40), BOTOL);
  c.draw_rect(Rect2(p.x - 6, p.y - 20, 12, 6), BOTOL_GELAP);
  c.draw_rect(Rect2(p.x - 10, p.y - 28, 20, 9), Canvas::WHITE);
  c.draw_rect(Rect2(p.x - 11, p.y - 2, 22, 18), Canvas::WHITE);
  c.draw_rect(Rect2(p.x - 2, p.y, 4, 14), MERAH);
  c.draw_rect(Rect2(p.x - 7, p.y + 5, 14, 4), MERAH);
  c.draw_rect(Rect2(p.x + 6, p.y - 10, 3, 8), Color(1, 1, 1, 0.45f));
}
}  // namespace

StokVitamin::StokVitamin() {
  setelan("jumlah_rak", jumlah_rak);
  setelan("waktu", waktu);
}

void StokVitamin::_siapkan() {
  judul = "Hitung Stok Vitamin";
  petunjuk =
      "Ketuk botol di rak (kiri) untuk dimasukkan ke kotak pesanan (kanan). Kalau jumlahnya sudah pas dengan "
      "pesanan, tekan KIRIM.";
  teks_hasil = {"", "Lumayan, tapi hitungnya masih ada yang meleset.", "Bagus! Stok Puskesmas hampir pas semua.",
                "Sempurna! Tidak ada botol yang salah hitung."};
  // Each shelf asks for its own size: there are only seven, and none for no shelf at all.
  jumlah_rak = std::clamp(jumlah_rak, 1, int(UKURAN_PESANAN.size()));
  // One clock serves all the shelves; kirim does not refill it.
  _sisa = waktu;
  _di_kotak.fill(false);
  std::vector<int> ukuran(UKURAN_PESANAN.begin(), UKURAN_PESANAN.end());
  eng::shuffle(ukuran);
  // Taking the first jumlah_rak entries of a shuffled copy uses no entry twice. The clamp above
  // keeps this range inside the list and makes front() below valid.
  _urut_target.assign(ukuran.begin(), ukuran.begin() + jumlah_rak);
  _rak = 1;
  _target = _urut_target.front();
  _salah = 0;
  _kunci = false;
  _pesan = {};
}

int StokVitamin::isi_kotak() const { return int(std::count(_di_kotak.begin(), _di_kotak.end(), true)); }

Vector2 StokVitamin::tempat(int i) const {
  if (!_di_kotak[size_t(i)]) return tempat_rak(i);
  // Boxed bottles close up in index order: with 2, 5 and 7 in the box, bottle 5 takes place 1.
  // Once 2 is taken out, 5 moves to place 0 and 7 to place 1.
  const int n = int(std::count(_di_kotak.begin(), _di_kotak.begin() + i, true));
  return tempat_kotak(n);
}

// --- Input ---------------------------------------------------------------------------------------

void StokVitamin::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main || e.kind != Control::Pointer::PRESS) return;
  // The button is tested before the bottles, so a press on it cannot also move one.
  if (KIRIM.has_point(e.position)) {
    kirim();
    return;
  }
  for (int i = 0; i < JUMLAH_BOTOL; ++i) {
    // The reach is measured from the place where the bottle is drawn now, so a boxed bottle is
    // tapped in the box, not at its old spot on the shelf.
    if (e.position.distance_to(tempat(i) + Vector2{0, TENGAH_BOTOL}) > JANGKAU) continue;
    const bool keluar = _di_kotak[size_t(i)];
    _di_kotak[size_t(i)] = !keluar;
    Sfx::play(this, "tap", -6.0, keluar ? 0.9 : 1.2);
    // Stop at the first bottle in reach. A flip can shift the places of the others, so going on
    // could flip a second bottle with the same press.
    return;
  }
}

void StokVitamin::kirim() {
  if (_kunci || selesai_main) return;
  // Just the number counts, not which bottles were chosen. After a wrong count the box stays as it
  // is, so the player can correct it.
  if (isi_kotak() != _target) {
    ++_salah;
    _pesan.tampilkan("Jumlahnya belum pas. Hitung lagi!", 1.2, false);
    Sfx::play(this, "tap", -2.0, 0.55);
    return;
  }
  Sfx::play(this, "coin", -6.0);
  efek_percik(AREA_KOTAK.center(), EMAS, 10);
  if (_rak >= jumlah_rak) {
    // Locking before _akhiri stops the clock in _tiap_frame, which could otherwise end the game a
    // second time with 1 star.
    _kunci = true;
    // Stricter than bintang_dari_salah: a single mistake already costs the third star, and a third
    // mistake the second.
    _akhiri(_salah == 0 ? 3 : _salah <= 2 ? 2 : 1);
    return;
  }
  ++_rak;
  // _rak counts from 1 and the list from 0, so shelf 2 reads entry 1.
  _target = _urut_target[size_t(_rak - 1)];
  _di_kotak.fill(false);
  _pesan.tampilkan("Pas! Rak berikutnya.", 1.0, true);
}

void StokVitamin::_tiap_frame(double delta) {
  // The message runs down before the lock is checked, so it still disappears after the game has
  // ended.
  _pesan.jalan(delta);
  if (_kunci) return;
  if (!MinigameBantu::habis_waktu(_sisa, delta)) return;
  _kunci = true;
  // Running out of time gives 1 star, however few mistakes were made.
  _akhiri(1);
}

// --- Drawing ---------------------------------------------------------------------------------------

void StokVitamin::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, LATAR_ATAS, LATAR_BAWAH);
  MiniGfx::kotak(c, AREA_RAK, RAK, 10, RAK_TEPI, 3);
  for (int r = 0; r < JUMLAH_BOTOL / KOLOM; ++r) {
    // botol paints down to 30 pixels below its point, so a board 32 below the row's point sits
    // just under the bottles.
    const float y = SUMBER.y + float(r) * JARAK.y + 32.0f;
    c.draw_rect(Rect2(AREA_RAK.position.x + 8, y, AREA_RAK.size.x - 16, 7), PAPAN);
  }
  MiniGfx::teks(c, {AREA_RAK.position.x, AREA_RAK.position.y + 26}, "Rak obat", AREA_RAK.size.x, 18, ShopUI::KREM);
  MiniGfx::kotak(c, AREA_KOTAK, KAYU, 8, KAYU.darkened(0.35f), 3);
  c.draw_rect(AREA_KOTAK.grown(-12), KAYU.darkened(0.2f));
  for (int g = 0; g < 3; ++g) {
    const float y = KOTAK.y + float(g) * JARAK_KOTAK.y + 32.0f;
    c.draw_line({AREA_KOTAK.position.x + 12, y}, {AREA_KOTAK.end().x - 12, y}, KAYU.darkened(0.3f), 2.0f);
  }
  MiniGfx::teks(c, {AREA_KOTAK.position.x, AREA_KOTAK.position.y + 26}, "Kotak pesanan", AREA_KOTAK.size.x, 18,
                ShopUI::KREM);
}

void StokVitamin::_gambar_dinamis(Canvas& c) {
  // tempat recounts the flags on each call, so a tap shows in the next drawing with no stored
  // positions to keep in step.
  for (int i = 0; i < JUMLAH_BOTOL; ++i) botol(c, tempat(i));
  const float kiri = AREA.position.x + 12;
  MiniGfx::teks(c, {kiri, AREA.position.y + 26}, trf("Rak %d dari %d", _rak, jumlah_rak),
                240, 18, TINTA, HAlign::LEFT, false);
  MiniGfx::teks(c, {AREA_KOTAK.position.x, AREA.position.y + 40},
                trf("Pesanan: %d botol", _target), AREA_KOTAK.size.x, 28, TINTA,
                HAlign::CENTER, false);
  MiniGfx::teks(c, {AREA_KOTAK.position.x, AREA_KOTAK.end().y + 24},
                trf("Di kotak: %d", isi_kotak()), 150, 18, TINTA, HAlign::LEFT, false);
  MiniGfx::tombol(c, KIRIM, "KIRIM", HIJAU_KIRIM);
  MiniGfx::teks(c, {kiri, AREA.end().y - 6}, trf("Salah hitung: %d", _salah), 240, 16,
                TINTA, HAlign::LEFT, false);
  // A time setting of 0 shows an empty bar instead of dividing by zero.
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0.0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA_RAK.position.x, AREA_RAK.end().y + 26}, AREA_RAK.size.x, 18);
}

}  // namespace padaro
