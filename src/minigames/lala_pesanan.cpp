/*
 * Runs a drag-and-drop packing round in which goods from a shelf of eight are judged against a
 * note. _masukan turns pointer events into a drag, and a release over the bag goes to masukkan,
 * which updates _di_tas or _salah and starts a flight. _tiap_frame moves the flights on, hands
 * landed goods to _tampil_tas and runs the pause _selesai_t, then calls _baru for the next order
 * or _akhiri with the stars. _siapkan must come first, since through _baru it fills the shelf and
 * note that the rest reads.
 */
#include "minigames/lala_pesanan.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "engine/transform2d.hpp"
#include "minigames/lala_barang.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color DINDING_ATAS{0.98f, 0.9f, 0.76f};
constexpr Color DINDING_BAWAH{0.9f, 0.78f, 0.6f};
constexpr Color PAPAN{0.5f, 0.32f, 0.18f};
constexpr Color PAPAN_TERANG{0.64f, 0.43f, 0.25f};
constexpr Color KERTAS{0.99f, 0.98f, 0.93f};
constexpr Color HIJAU{0.3f, 0.7f, 0.36f};
constexpr Color ABU{0.6f, 0.6f, 0.6f};
constexpr Color MERAH{0.85f, 0.2f, 0.2f};
constexpr Color TAS_WARNA{0.3f, 0.55f, 0.45f};
constexpr Rect2 PAPAN_NAMA{130.0f, 134.0f, 292.0f, 36.0f};
constexpr Rect2 NOTA{528.0f, 136.0f, 170.0f, 228.0f};
constexpr Rect2 POTRET{716.0f, 136.0f, 110.0f, 110.0f};
constexpr Rect2 GELEMBUNG{706.0f, 258.0f, 130.0f, 100.0f};
constexpr std::array<std::string_view, 3> UCAP_SALAH{"Eh, bukan itu, Nak!", "Lho, itu bukan pesanan!", "Cek nota lagi, ya!"};
constexpr std::array<std::string_view, 3> UCAP_BETUL{"Nah, itu dia!", "Mantap, cepat sekali!", "Betul, masukkan ke tas!"};
constexpr std::string_view UCAP_AWAL = "Geser barang di nota ke dalam tas!";
constexpr float SKALA_TAS = 0.45f;

template <size_t N>
std::string_view pilih(const std::array<std::string_view, N>& daftar, RandomNumberGenerator& rng) {
  return daftar[size_t(rng.randi_range(0, int64_t(N) - 1))];
}
}  // namespace

LalaPesanan::LalaPesanan() {
  setelan("jumlah_pesanan", jumlah_pesanan);
  setelan("barang_per_pesanan", barang_per_pesanan);
}

void LalaPesanan::_siapkan() {
  judul = "Kemas Pesanan";
  petunjuk = "GESER barang yang ada di nota ke dalam tas. Awas, jangan masukkan barang yang bukan pesanan!";
  teks_hasil = {"", "Semua pesanan terkemas, walau beberapa kali salah ambil.",
                "Bagus! Pesanannya rapi dan hampir tanpa salah.", "Sempurna! Semua pesanan terkemas tanpa salah."};
  // A note lists each good once and at least one, or the order could never be complete.
  barang_per_pesanan = std::clamp(barang_per_pesanan, 1, JUMLAH_BARANG);
  _pesanan = 1;
  _salah = 0;
  _selesai_t = 0.0;
  _kunci = false;
  _ucap.tampilkan(UCAP_AWAL, 0.0, true);
  // Comes after the clamp, because _baru cuts the note out of an eight-entry list by
  // barang_per_pesanan, and a larger number would run past its end.
  _baru();
}

// Deals one order. The goods 0 to 7 are shuffled and the first barang_per_pesanan become the note,
// so a shuffle starting 5, 2, 7 gives a note of those three. _salah is left alone, as the stars
// count wrong drops over the whole game.
void LalaPesanan::_baru() {
  std::vector<int> urut(JUMLAH_BARANG);
  std::iota(urut.begin(), urut.end(), 0);
  eng::shuffle(urut);
  _perlu.assign(urut.begin(), urut.begin() + barang_per_pesanan);
  // The old flights and drag refer to slots and goods of the previous shelf; an entry left in
  // _balik would hide and block a slot of the new one.
  _di_tas.clear();
  _tampil_tas.clear();
  _terbang.clear();
  _balik.clear();
  _seret = {};
  _hover = -1;
  _kembali = -1;
  _kembali_t = 0.0;
  // Shuffled again so the shelf does not give the note away: without it the wanted goods would
  // fill the first slots in note order. The list still holds each good once, so whatever the note
  // asks for is in stock.
  eng::shuffle(urut);
  for (int i = 0; i < JUMLAH_BARANG; ++i) _rak[size_t(i)] = {urut[size_t(i)], true};
}

// Four places to a row, 40 px apart, each further row 14 px higher. For n = 5 that is column 1 of
// row 1: x = 600 + 40 + 40 = 680 and y = 374 + 12 - 14 = 372.
Vector2 LalaPesanan::tempat_tas(int n) {
  return {TAS.position.x + 40.0f + 40.0f * float(n % 4), TAS.position.y + 12.0f - 14.0f * float(n / 4)};
}

int LalaPesanan::slot_barang(int nama) const {
  for (int i = 0; i < JUMLAH_BARANG; ++i) {
    if (_rak[size_t(i)].nama == nama) return i;
  }
  return -1;
}

// Looks in _balik only, where indeks is a slot. In _terbang the same field is a good, so the two
// lists cannot be searched alike.
bool LalaPesanan::terbang_balik(int slot) const {
  return std::any_of(_balik.begin(), _balik.end(), [&](const SeretTaruh::Terbang& f) { return f.indeks == slot; });
}

bool LalaPesanan::_bisa_diambil(int slot) const {
  return slot >= 0 && _rak[size_t(slot)].ada && !terbang_balik(slot);
}

std::string_view LalaPesanan::ucapan() const { return _ucap.tampil() ? std::string_view(_ucap.teks) : UCAP_AWAL; }

// --- Input ---------------------------------------------------------------------------------------

void LalaPesanan::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main || jeda()) return;
  if (e.kind == Control::Pointer::PRESS) {
    const int s = SeretTaruh::slot_di(RAK, SLOT, KOLOM, JUMLAH_BARANG, INSET_SLOT, e.position);
    if (!_bisa_diambil(s)) return;
    _seret.mulai(s, slot(s).center(), e.position);
    _seret_pos = e.position;
    _hover = -1;
    Sfx::play(this, "tap", -8.0, 1.2);
    return;
  }
  if (!_seret.aktif()) {
    const int s = SeretTaruh::slot_di(RAK, SLOT, KOLOM, JUMLAH_BARANG, INSET_SLOT, e.position);
    _hover = _bisa_diambil(s) ? s : -1;
    return;
  }
  _seret_pos = e.position;
  if (e.kind != Control::Pointer::RELEASE) return;
  const int s = _seret.lepas();
  // Only a drop on the bag is judged. One anywhere else sends the good home without touching
  // _salah.
  if (SeretTaruh::di_zona(TAS, MARGIN_TAS, e.position)) {
    masukkan(s, e.position);
  } else {
    _balikkan(s, e.position);
  }
}

// The slot keeps ada = true during the flight; its entry in _balik is what hides the good on the
// shelf and stops it being grabbed until it has landed.
void LalaPesanan::_balikkan(int s, Vector2 dari) {
  _balik.push_back({s, dari, slot(s).center(), TERBANG_BALIK});
}

void LalaPesanan::masukkan(int s, std::optional<Vector2> dari) {
  if (_kunci || selesai_main || s < 0 || s >= JUMLAH_BARANG) return;
  const int nama = _rak[size_t(s)].nama;
  // Tested before ada, because a packed good has also left its slot and the check below would
  // return without the message.
  if (std::find(_di_tas.begin(), _di_tas.end(), nama) != _di_tas.end()) {
    // Already packed: it stays in the bag, nothing counts.
    _pesan.tampilkan("Itu sudah ada di tas.", 0.8, false);
    return;
  }
  if (!_rak[size_t(s)].ada) return;
  const Vector2 awal = dari.value_or(slot(s).center());
  const Vector2 atas_tas{TAS.center().x, TAS.position.y - 20};
  if (std::find(_perlu.begin(), _perlu.end(), nama) == _perlu.end()) {
    ++_salah;
    _kembali = s;
    // The shake clock starts together with the flight home. The shelf does not draw the good for
    // those 0.4 s, so only about the last 0.1 s of the 0.5 s shake is seen.
    _kembali_t = GETAR;
    _mood.nilai = -1.0;
    _pesan.tampilkan("Bukan barang ini!", 1.0, false);
    _ucap.tampilkan(pilih(UCAP_SALAH, rng), 1.8, false);
    efek_teks(atas_tas, "Bukan!", MinigameBantu::BURUK);
    efek_percik(awal, MinigameBantu::BURUK, 8);
    Sfx::play(this, "tap", -2.0, 0.5);
    _balikkan(s, awal);
    return;
  }
  _rak[size_t(s)].ada = false;
  _di_tas.push_back(nama);
  // The good is already in _di_tas, so size - 1 is its own place: the first one flies to place 0.
  // The note ticks it at once, while the bag shows it only after the flight.
  _terbang.push_back({nama, awal, tempat_tas(int(_di_tas.size()) - 1), TERBANG_MASUK});
  _mood.nilai = 0.9;
  _pesan.tampilkan("Oke!", 0.8, true);
  _ucap.tampilkan(pilih(UCAP_BETUL, rng), 1.6, true);
  efek_teks(atas_tas, "Oke!", MinigameBantu::BAIK);
  efek_percik(atas_tas, EMAS, 10);
  Sfx::play(this, "coin", -6.0);
  // Comparing sizes is enough, since only goods on the note get into _di_tas and none gets in
  // twice.
  if (_di_tas.size() < _perlu.size()) return;
  // Starts the pause that jeda() reports. At 1.0 s it outlasts the 0.28 s flight, so the last good
  // lands in the bag before _baru empties it.
  _selesai_t = JEDA;
  _ucap.tampilkan(_pesanan < jumlah_pesanan ? "Satu pesanan beres! Lanjut!" : "Semua beres! Alhamdulillah!", 2.0,
                  true);
}

void LalaPesanan::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _ucap.jalan(delta);
  _kembali_t = std::max(0.0, _kembali_t - delta);
  _mood.jalan(delta);
  const bool dekat = _seret.aktif() && _seret_pos.distance_to(TAS.center()) <= DEKAT_TAS;
  const double arah = dekat ? 1.0 : 0.0;
  // Eases the glow toward 0 or 1 by 6 per second, a full change in about 0.17 s. The min and max
  // stop it at the target instead of letting it swing past.
  _buka_tas = _buka_tas < arah ? std::min(arah, _buka_tas + 6.0 * delta) : std::max(arah, _buka_tas - 6.0 * delta);
  for (auto it = _terbang.begin(); it != _terbang.end();) {
    if (it->jalan(delta)) {
      // Flights into the bag all last equally long, so goods land in the order they were packed
      // and their index here matches the place they flew to.
      _tampil_tas.push_back(it->indeks);
      it = _terbang.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(_balik, [&](SeretTaruh::Terbang& f) { return f.jalan(delta); });
  if (!jeda() || _kunci) return;
  _selesai_t -= delta;
  if (_selesai_t > 0.0) return;
  _selesai_t = 0.0;
  if (_pesanan >= jumlah_pesanan) {
    _kunci = true;
    // Up to one wrong drop in the whole game keeps three stars, two or three give two, and four or
    // more give one.
    _akhiri(_salah <= 1 ? 3 : _salah <= 3 ? 2 : 1);
    return;
  }
  ++_pesanan;
  _baru();
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaPesanan::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, DINDING_ATAS, DINDING_BAWAH);
  // The sign and the two shelves.
  MiniGfx::kotak(c, PAPAN_NAMA, Color(0.85f, 0.25f, 0.22f), 8, Color(0.6f, 0.15f, 0.12f), 3);
  MiniGfx::teks(c, {PAPAN_NAMA.position.x, PAPAN_NAMA.position.y + 26}, "TOKO BU LALA", PAPAN_NAMA.size.x, 22,
                Canvas::WHITE);
  const Rect2 lemari(RAK.x - 8, RAK.y - 4, SLOT.x * KOLOM + 16, SLOT.y * 2 + 14);
  c.draw_rect(lemari, PAPAN);
  c.draw_rect(lemari.grown(-6), Color(0.78f, 0.62f, 0.44f));
  for (int r = 1; r <= 2; ++r) {
    const float y = RAK.y + SLOT.y * float(r) - 6;
    c.draw_rect(Rect2(lemari.position.x, y, lemari.size.x, 10), PAPAN_TERANG);
    c.draw_rect(Rect2(lemari.position.x, y + 8, lemari.size.x, 2), PAPAN);
  }
}

void LalaPesanan::_gambar_nota(Canvas& c) const {
  c.draw_rect(Rect2(NOTA.position + Vector2{4, 4}, NOTA.size), Color(0, 0, 0, 0.18f));
  c.draw_rect(NOTA, KERTAS);
  const float x = NOTA.position.x + 12;
  float y = NOTA.position.y + 24;
  MiniGfx::teks(c, {NOTA.position.x, y}, "NOTA PESANAN", NOTA.size.x, 15, TINTA, HAlign::CENTER, false);
  y += 22;
  const int no = std::min(_pesanan, std::max(jumlah_pesanan, 1));
  MiniGfx::teks(c, {x, y}, trf("Pesanan #%d", no), NOTA.size.x - 24, 14, TINTA,
                HAlign::LEFT, false);
  // Orders past the end of the list keep its last name: order 5 takes index min(5, 3) - 1 = 2.
  const std::string_view pembeli = PEMBELI[size_t(std::min(_pesanan, int(PEMBELI.size())) - 1)];
  c.draw_string(nullptr, {x, y + 18}, pembeli, HAlign::LEFT, NOTA.size.x - 24, 14, WARNA_PETUNJUK);
  // One dot per order: green once done, and for the current one during its pause.
  for (int k = 0; k < jumlah_pesanan && k < 12; ++k) {
    const bool hijau = k + 1 < _pesanan || (k + 1 == _pesanan && jeda());
    c.draw_circle({NOTA.end().x - 16 - 12.0f * float(std::min(jumlah_pesanan, 12) - 1 - k), y - 5}, 4, hijau ? HIJAU : ABU);
  }
  y += 30;
  c.draw_line({x, y}, {NOTA.end().x - 12, y}, ABU, 1.0f);
  for (int nama : _perlu) {
    y += 22;
    const bool masuk = std::find(_di_tas.begin(), _di_tas.end(), nama) != _di_tas.end();
    const Rect2 kotak(x, y - 13, 14, 14);
    c.draw_rect(kotak, masuk ? ABU : TINTA, false, 2.0f);
    if (masuk) {
      const Vector2 cek[3] = {{x + 2, y - 6}, {x + 6, y - 1}, {x + 13, y - 12}};
      c.draw_polyline(cek, HIJAU, 3.0f);
    }
    MiniGfx::teks(c, {x + 22, y}, BARANG[size_t(nama)], NOTA.size.x - 40, 15, masuk ? ABU : TINTA, HAlign::LEFT,
                  false);
    if (masuk) c.draw_line({x + 20, y - 5}, {NOTA.end().x - 14, y - 5}, ABU, 2.0f);
  }
  if (jeda()) {
    // Until the pop, coordinates are relative to a point 40 px below the note's centre, so the
    // frame from -60 to 60 is centred there and tilts together with its text.
    c.push_transform(Transform2D::from(NOTA.center() + Vector2{0, 40}, -0.25f));
    c.draw_rect(Rect2(-60, -22, 120, 44), Color(0.85f, 0.15f, 0.15f, 0.85f), false, 4.0f);
    MiniGfx::teks(c, {-60, 12}, "LUNAS", 120, 30, Color(0.85f, 0.15f, 0.15f, 0.85f), HAlign::CENTER, false);
    c.pop_transform();
  }
}

void LalaPesanan::_gambar_tas(Canvas& c) const {
  const Color tas = TAS_WARNA.lightened(float(0.35 * _buka_tas));
  if (_buka_tas > 0.0) MiniGfx::kotak(c, TAS.grown(10), Color(1.0f, 0.95f, 0.5f, float(0.35 * _buka_tas)), 20, Color(0, 0, 0, 0), 0, false);
  // Handles, then the back, the goods that have landed, and the front over them.
  c.draw_arc({TAS.position.x + 60, TAS.position.y + 8}, 26, Canvas::TAU / 2, Canvas::TAU, 16, tas.darkened(0.3f), 6);
  c.draw_arc({TAS.end().x - 60, TAS.position.y + 8}, 26, Canvas::TAU / 2, Canvas::TAU, 16, tas.darkened(0.3f), 6);
  c.draw_rect(Rect2(TAS.position.x + 8, TAS.position.y, TAS.size.x - 16, 30), tas.darkened(0.25f));
  for (size_t n = 0; n < _tampil_tas.size(); ++n) {
    LalaBarang::gambar(c, _tampil_tas[n], tempat_tas(int(n)), SKALA_TAS);
  }
  const Vector2 depan[4] = {{TAS.position.x, TAS.position.y + 30}, {TAS.end().x, TAS.position.y + 30},
                            {TAS.end().x - 14, TAS.end().y}, {TAS.position.x + 14, TAS.end().y}};
  c.draw_colored_polygon(depan, tas);
  c.draw_polyline(depan, tas.darkened(0.35f), 2.0f);
  c.draw_circle({TAS.center().x, TAS.position.y + 72}, 24, Color(1, 1, 1, 0.9f));
  c.draw_string(nullptr, {TAS.center().x - 24, TAS.position.y + 80}, "BL", HAlign::CENTER, 48, 22, tas.darkened(0.3f));
  MiniGfx::teks(c, {TAS.position.x, TAS.end().y - 10}, "TAS", TAS.size.x, 14, Canvas::WHITE, HAlign::CENTER, false);
}

void LalaPesanan::_gambar_lala(Canvas& c) const {
  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, float(_mood.nilai));
  MiniGfx::kotak(c, GELEMBUNG, Canvas::WHITE, 12, Color(0.5f, 0.45f, 0.4f), 2, false);
  const Vector2 ekor[3] = {{GELEMBUNG.center().x - 10, GELEMBUNG.position.y}, {GELEMBUNG.center().x + 10, GELEMBUNG.position.y},
                           {GELEMBUNG.center().x, GELEMBUNG.position.y - 12}};
  c.draw_colored_polygon(ekor, Canvas::WHITE);
  c.draw_multiline_string(nullptr, GELEMBUNG.position + Vector2{8, 22}, tr(ucapan()),
                          HAlign::CENTER, GELEMBUNG.size.x - 16, 14, 4, TINTA);
}

// Later drawing covers earlier, so goods in flight pass over the note and bag, and the held good
// comes after the portrait to stay above whatever it is dragged across.
void LalaPesanan::_gambar_dinamis(Canvas& c) {
  for (int i = 0; i < JUMLAH_BARANG; ++i) {
    const Rect2 r = slot(i);
    const Slot& s = _rak[size_t(i)];
    // The name tag stays under an empty slot, too.
    const Rect2 tag(r.position.x + 14, r.end().y - 30, r.size.x - 28, 18);
    c.draw_rect(tag, KERTAS);
    MiniGfx::teks(c, {tag.position.x, tag.end().y - 4}, BARANG[size_t(s.nama)], tag.size.x, 12, TINTA,
                  HAlign::CENTER, false);
    if (!s.ada || i == _seret.indeks || terbang_balik(i)) continue;
    Vector2 p = r.center() + Vector2{0, -14};
    if (i == _kembali && _kembali_t > 0.0) p.x += float(6.0 * std::sin(_t * 60.0) * (_kembali_t / GETAR));
    if (i == _hover) {
      p.y -= 6;
      c.draw_circle(p, 46, Color(1.0f, 0.95f, 0.6f, 0.35f));
    }
    LalaBarang::gambar(c, s.nama, p, 0.9f);
  }
  _gambar_nota(c);
  _gambar_tas(c);
  // Shrinks from the shelf's 0.9 to the 0.45 used inside the bag as k goes from 0 to 1, passing
  // 0.675 halfway, so the size does not jump on landing.
  for (const auto& f : _terbang) LalaBarang::gambar(c, f.indeks, f.posisi(), 0.9f - (0.9f - SKALA_TAS) * f.k());
  // indeks is a slot here, so the good is looked up in _rak. The -14 px offset is the one used on
  // the shelf, so the good settles exactly where it will be drawn next.
  for (const auto& f : _balik) LalaBarang::gambar(c, _rak[size_t(f.indeks)].nama, f.posisi() + Vector2{0, -14}, 0.9f);
  _gambar_lala(c);
  if (_seret.aktif()) {
    c.push_transform(Transform2D::from(_seret_pos, float(0.12 * std::sin(_t * 6.0))));
    LalaBarang::gambar(c, _rak[size_t(_seret.indeks)].nama, {}, 1.15f);
    c.pop_transform();
  }
  const float bawah = AREA.end().y - 8;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah}, trf("Salah: %d", _salah), 200, 18,
                TINTA, HAlign::LEFT, false);
  _pesan.gambar(c, {RAK.x, RAK.y + SLOT.y * 2 + 40}, SLOT.x * KOLOM, 22);
}

}  // namespace padaro
