#include "stall/padaro_tutorial.hpp"

#include <algorithm>
#include <cmath>

#include "engine/translation_server.hpp"
#include "engine/panel_container.hpp"
#include "stall/change_panel.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/rak_matang.hpp"

namespace padaro {

namespace {
std::string tr(std::string_view s) { return eng::TranslationServer::tr(s); }
}  // namespace

PadaroTutorial::PadaroTutorial() : eng::Control("PadaroTutorial") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

PadaroShop::SkripPelanggan PadaroTutorial::pelanggan1() {
  PadaroShop::SkripPelanggan p;
  p.items = {"nasi", "telur"};
  p.bungkus = false;
  p.bayar = "tunai";
  p.lembar = {20000};
  p.warga = 7;
  return p;
}

PadaroShop::SkripPelanggan PadaroTutorial::pelanggan2() {
  PadaroShop::SkripPelanggan p;
  p.items = {"nasi", "ayam"};
  p.bungkus = true;
  p.bayar = "qris";
  p.warga = 1;
  return p;
}

void PadaroTutorial::_susun_langkah() {
  _langkah.clear();
  auto kartu = [this](std::string j, std::string t) -> Langkah& {
    Langkah& l = _langkah.emplace_back();
    l.j = std::move(j);
    l.t = std::move(t);
    return l;
  };
  kartu(tr("Selamat datang di dapur Padaro!"),
        tr("Di sini kamu menata etalase, memasak, melayani pelanggan, dan menerima bayaran. Tutorial ini terpisah dari permainan: memakai stok & uang latihan, dan waktunya otomatis diset Siang supaya warung bisa dibuka. Setelah selesai, kamu kembali ke permainan seperti semula. Ikuti kotak kuning berkedip!")).lanjut = true;
  kartu(tr("1. Isi etalase: Nasi"),
        tr("Etalase = tempat lauk dipajang. Tap nampan kiri, lalu pilih Nasi."));
  kartu(tr("2. Isi etalase: Telur"),
        tr("Tap nampan tengah dan pilih Telur. (Tips: seret satu nampan ke nampan lain untuk menukar posisinya.)"));
  kartu(tr("3. Isi etalase: Ayam Goreng"),
        tr("Tap nampan ketiga dan pilih Ayam Goreng. Ayam harus digoreng dulu sebelum dijual, nanti kita coba."));
  kartu(tr("Tombol Kelola"),
        tr("Di Kelola kamu mengatur harga jual dan membeli bahan yang habis (bahan dari Pasar). Syarat buka warung: ada nasi + minimal 1 lauk lain. Sudah terpenuhi!")).lanjut = true;
  kartu(tr("4. Buka warung"),
        tr("Tekan Buka Warung! Di warung sungguhan, buka warung memakai 1 action di fase itu, dan warung buka sampai waktu habis."));
  kartu(tr("Pelanggan pertama datang"),
        tr("Tunggu pelanggannya masuk..."));
  kartu(tr("Baca pesanannya"),
        tr("Pesanan ada di balon ucapan: Nasi + Telur, makan di sini. Pelanggan yang menunggu terlalu lama kabur dan reputasimu turun. Di antrian kiri kamu bisa lihat siapa berikutnya.")).lanjut = true;
  kartu(tr("5. Ambil piring"),
        tr("Makan di sini = pakai piring. Tap tumpukan piring di kanan (kalau dibungkus, pakai kertas bungkus)."));
  kartu(tr("6. Taruh nasi & telur"),
        tr("Tap nampan Nasi lalu nampan Telur di etalase supaya masuk ke piring. Salah ambil? Tekan Clear (stoknya kembali)."));
  kartu(tr("7. Selesaikan pesanan"),
        tr("Cocokkan isi piring dengan pesanan (nasi + telur), lalu tekan Selesaikan."));
  // Filled every frame with the first customer's bill and change.
  kartu(tr("8. Kasih kembalian"),
        tr("Pelanggan membayar Rp 20.000, pesanannya %s. Kembaliannya %s. Tap uang di laci kasir sampai jumlah di nampan PAS, lalu tekan Serahkan. (Uang kecil habis? 'Saranin bayar QRIS' bisa membantu, tapi pelanggan bisa kecewa.)")).bawah = true;
  kartu(tr("Bintang & reputasi"),
        tr("Pelanggan memberi bintang: pesanan benar + cepat + harga wajar = bintang tinggi. Bintang menaikkan reputasi, dan reputasi bikin antrian makin panjang. Salah pesanan atau kelamaan = bintang turun.")).lanjut = true;
  _langkah.emplace_back().diam = true;
  kartu(tr("Pelanggan kedua datang"),
        tr("Kali ini pesanannya DIBUNGKUS dan ada ayam goreng..."));
  kartu(tr("9. Ambil kertas bungkus"),
        tr("Pesanan: Nasi + Ayam Goreng, dibungkus. Tap kertas bungkus (di kiri tumpukan piring)."));
  kartu(tr("10. Goreng ayam: tuang minyak"),
        tr("Ayam harus digoreng dulu. Tap wajan untuk menuang minyak. (Minyak bisa habis, belanja di Bu Lala.)"));
  kartu(tr("11. Masukkan ayam mentah"),
        tr("Tahan nampan Ayam lalu SERET ke wajan yang sudah berminyak, lalu lepas."));
  kartu(tr("12. Tunggu matang"),
        tr("Tunggu bar-nya penuh. Begitu matang, TAP wajan supaya ayam pindah ke rak di atas. Jangan kelamaan: bisa gosong!"));
  kartu(tr("13. Susun piringnya"),
        tr("Tap nampan Nasi di etalase, lalu ayam matang dari rak di atas."));
  kartu(tr("14. Selesaikan"),
        tr("Tekan Selesaikan."));
  kartu(tr("15. Bayar QRIS"),
        tr("Pelanggan ini bayar lewat QRIS. TAHAN lalu geser kartu QRIS ke bawah HP pelanggan sampai scan selesai. HP-nya goyang kiri-kanan, jadi ikuti terus! Uangnya masuk ke saldo bank (bukan cash).")).bawah = true;
  _langkah.emplace_back().diam = true;
  kartu(tr("Alat tambahan"),
        tr("Nasi bungkus buatanmu sendiri (hadiah untuk warga) bisa dibuat saat Pagi lewat tombol Nasi Bungkus. Nampan, penggorengan, dan wadah sambal/lalapan dijual di Toko Perabotan Mei, di gedung kanan Lapangan.")).lanjut = true;
  kartu(tr("16. Tutup warung"),
        tr("Kalau sudah selesai, tekan Tutup Warung. Di warung sungguhan, warung juga tutup otomatis saat waktu habis, dan kamu dapat laporan harian."));
  kartu(tr("Tutorial selesai!"),
        tr("Ini laporan setelah warung tutup. Tutup laporan untuk kembali. Semua stok dan uang aslimu tetap utuh. Selamat berjualan!")).akhir = true;
}

void PadaroTutorial::isi_ulang_latihan() {
  PadaroShop* s = shop.get();
  if (!s || !s->tutorial) return;
  const RakMatang* rak = s->_rak_for("ayam");
  bool diisi = false;
  if (PadaroState::stok["ayam"] <= 0 && (!rak || rak->jumlah <= 0)) {
    PadaroState::stok["ayam"] = AYAM_LATIHAN;
    diisi = true;
  }
  if (PadaroState::minyak <= 0) {
    PadaroState::minyak = MINYAK_LATIHAN;
    diisi = true;
  }
  if (diisi) s->_refresh_objects();
}

PadaroTutorial::Jendela PadaroTutorial::izin() const {
  const PadaroShop* s = shop.get();
  if (!s || _i < 0 || size_t(_i) >= _langkah.size() || s->fase == PadaroShop::Fase::LAPORAN) return {true, {}};
  const ChangePanel* kembalian = s->panel_kembalian();
  const QrisPanel* qris = s->panel_qris();
  if ((kembalian && kembalian->is_visible_in_tree()) || (qris && qris->is_visible_in_tree())) return {true, {}};
  if (const eng::Control* picker = s->picker()) {
    const eng::PanelContainer* pilihan = picker->find_descendant<eng::PanelContainer>();
    if (!pilihan) return {true, {}};
    return {false, pilihan->get_global_rect().grown(6)};
  }
  if (KelolaPanel::is_open()) return {true, {}};
  const Langkah& l = _langkah[size_t(_i)];
  if (l.lanjut || l.diam || !l.sorot) return {};
  const eng::Rect2 r = l.sorot();
  if (r.size.x <= 0 || r.size.y <= 0) return {};
  return {false, r.grown(14)};
}

std::vector<eng::Rect2> PadaroTutorial::strip_untuk(const Jendela& j, eng::Vector2 layar) {
  const eng::Rect2 semua(0, 0, layar.x, layar.y);
  if (j.penuh) return {};
  const eng::Rect2 w = j.r.intersection(semua);
  if (w.size.x <= 0 || w.size.y <= 0) return {semua};
  const eng::Rect2 calon[] = {
      {0, 0, layar.x, w.position.y},
      {0, w.end().y, layar.x, layar.y - w.end().y},
      {0, w.position.y, w.position.x, w.size.y},
      {w.end().x, w.position.y, layar.x - w.end().x, w.size.y},
  };
  std::vector<eng::Rect2> out;
  for (const eng::Rect2& r : calon) {
    if (r.size.x >= 0.5f && r.size.y >= 0.5f) out.push_back(r);
  }
  return out;
}

eng::Rect2 PadaroTutorial::gabung(const eng::Rect2& a, const eng::Rect2& b) {
  const auto kosong = [](const eng::Rect2& r) { return r.size.x <= 0 || r.size.y <= 0; };
  if (kosong(a)) return kosong(b) ? eng::Rect2() : b;
  if (kosong(b)) return a;
  const float x0 = std::min(a.position.x, b.position.x), y0 = std::min(a.position.y, b.position.y);
  const float x1 = std::max(a.end().x, b.end().x), y1 = std::max(a.end().y, b.end().y);
  return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect2 PadaroTutorial::rect_ctrl(const eng::Control* c) {
  if (!c || !c->is_inside_tree() || !c->is_visible_in_tree()) return {};
  return c->get_global_rect();
}

bool PadaroTutorial::telan(const eng::InputEvent& e, bool menyeret) {
  if (!e.is<eng::MouseButtonEvent>() && !e.is<eng::TouchEvent>()) return false;
  return e.is_pressed() || !menyeret;
}

eng::Vector2 PadaroTutorial::posisi_kartu(eng::Vector2 ukuran, eng::Vector2 layar,
                                          const std::vector<eng::Rect2>& halangan) {
  const float tengah = (layar.x - ukuran.x) * 0.5f;
  const float kanan = layar.x - ukuran.x - 8;
  const float bawah = layar.y - ukuran.y - 8;
  const eng::Vector2 calon[] = {{462, 62}, {tengah, 6}, {8, 6}, {kanan, 6}, {8, bawah}, {tengah, bawah}, {kanan, bawah}};
  eng::Vector2 terbaik = calon[0];
  float skor_terbaik = -1;
  for (const eng::Vector2& c : calon) {
    const eng::Rect2 kartu(c, ukuran);
    float skor = 0;
    for (const eng::Rect2& h : halangan) {
      const eng::Rect2 i = kartu.intersection(h);
      skor += i.size.x * i.size.y;
    }
    // A later place wins only when clearly better, so the card does not flicker between ties.
    if (skor_terbaik < 0 || skor < skor_terbaik - 1) {
      terbaik = c;
      skor_terbaik = skor;
    }
    if (skor == 0) break;
  }
  return {std::round(terbaik.x), std::round(terbaik.y)};
}

}  // namespace padaro
