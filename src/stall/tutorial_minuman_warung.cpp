/*
 * Fills the runner's list with the steps of the drinks lesson, in playing order. A step is a card
 * of text plus optional hooks: masuk acts on the stall, sorot gives the area to highlight, and
 * selesai tests whether the player or customer has got far enough. These tests read the stall's
 * phase, its customer's state and the drink panel, so the lesson follows the shift itself and
 * keeps no progress of its own here.
 */
#include "stall/tutorial_minuman_warung.hpp"

#include "core/teks.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/button.hpp"
#include "stall/tatakan.hpp"

namespace padaro {

namespace {
}  // namespace

// The drink comes from TutorMinuman::IDX_MENU, so the order and the lesson overlay agree on it.
// The dish has to stay the same id that the baca step puts on the plate.
PadaroShop::SkripPelanggan TutorialMinumanWarung::pelanggan() {
  PadaroShop::SkripPelanggan p;
  p.items = {"nasi"};
  p.bungkus = false;
  p.bayar = "pas";
  p.warga = 3;
  p.minuman = TutorMinuman::IDX_MENU;
  return p;
}

void TutorialMinumanWarung::_susun_langkah() {
  // Starting empty keeps a second call from adding the steps twice.
  _langkah.clear();
  using Cust = PadaroShop::Cust;
  auto kartu = [this](std::string j, std::string t) -> Langkah& { return _langkah_baru(std::move(j), std::move(t)); };
  // Each test reads the stall afresh: a step never holds a pointer that may have gone. A step
  // is filled before the next is added, since adding one may move the others.
  auto toko = [this] { return shop.get(); };

  // The lambdas below copy toko, because they are stored in the steps and run after this method's
  // locals are gone.
  Langkah& buka = kartu(tr("Tutorial Minuman"),
                        tr("Warungmu sekarang bisa jual minuman! Yuk latihan melayani satu pelanggan yang pesan nasi dan minuman. Warung sudah buka, stok dan uangnya cuma untuk latihan. Ikuti kotak kuning yang berkedip ya!"));
  buka.lanjut = true;
  buka.masuk = [toko] {
    // Whichever comes first, this or the stall itself, opens the shift.
    if (PadaroShop* s = toko(); s && s->fase == PadaroShop::Fase::SETUP) s->start_shift();
  };

  Langkah& datang = kartu(tr("Pelanggan datang"), tr("Tunggu pelanggannya masuk..."));
  datang.masuk = [toko] {
    if (PadaroShop* s = toko()) s->tutorial_pelanggan(pelanggan());
  };
  datang.selesai = [toko] {
    const PadaroShop* s = toko();
    return s && s->cust == Cust::PESAN;
  };

  Langkah& baca = kartu(tr("Baca pesanannya"),
                        tr("Pelanggan ini pesan nasi dan Es Kopi Americano, makan di sini. Makanannya sudah siap: nasinya sudah ada di piring. Tinggal bikin minumannya!"));
  baca.lanjut = true;
  baca.sorot = [this] { return pelanggan_rect(); };
  // Both checks leave a tray that is already laid untouched, so entering the step again adds no
  // second portion of rice.
  baca.masuk = [toko] {
    PadaroShop* s = toko();
    Tatakan* t = s ? s->tatakan() : nullptr;
    if (!t) return;
    // Laid out for the lesson, not taken from the practice stock.
    if (t->mode() != Tatakan::Mode::PIRING) t->set_mode(Tatakan::Mode::PIRING);
    if (!t->has("nasi")) t->tambah("nasi");
  };

  Langkah& tekan = kartu(tr("Tekan MINUMAN"),
                         tr("Karena pelanggan pesan minuman, muncul tombol MINUMAN di atas Clear dan Undo. Tekan tombol itu untuk mulai bikin minumannya."));
  const auto sorot_minuman = [toko] {
    const PadaroShop* s = toko();
    return rect_ctrl(s ? s->btn_minuman() : nullptr);
  };
  tekan.sorot = sorot_minuman;
  // A drink whose stock ran short never opens a panel but counts as seen to.
  tekan.selesai = [toko] {
    const PadaroShop* s = toko();
    return EsTehMinigame::is_open() || (s && s->_minuman_dilewati);
  };

  Langkah& buat = kartu({}, {});
  buat.diam = true;
  // The overlay needs an open panel. When the step before ended because the drink was skipped, no
  // panel is open and nothing is attached.
  buat.masuk = [this] {
    if (EsTehMinigame::is_open() && tree()) TutorMinuman::pasang(*tree());
  };
  // A closed panel is not enough: while _minuman_sedang is set the step holds. With the stall
  // gone, the closed panel alone ends it.
  buat.selesai = [toko] {
    const PadaroShop* s = toko();
    return !EsTehMinigame::is_open() && (!s || !s->_minuman_sedang);
  };

  Langkah& simpan = kartu(tr("Minumannya tersimpan"),
                          tr("Tombol MINUMAN sekarang bertanda ✓ kalau minumannya pas, atau ✗ kalau salah. Isi gelasnya tetap tersimpan: tekan tombolnya lagi kalau mau membetulkannya."));
  simpan.lanjut = true;
  simpan.sorot = sorot_minuman;

  Langkah& sajikan = kartu(tr("Tekan SELESAIKAN"),
                           tr("Tekan Selesaikan. Di sinilah minumannya dinilai dan pelanggan membayar. Minuman yang sedikit meleset tetap dibayar, tapi kalau salah parah, pelanggan cuma bayar makanannya."));
  sajikan.sorot = [toko] {
    const PadaroShop* s = toko();
    return rect_ctrl(s ? s->btn_selesaikan() : nullptr);
  };
  // Any customer state other than PESAN ends the step, as does a stall that is gone, so the lesson
  // does not hang on it.
  sajikan.selesai = [toko] {
    const PadaroShop* s = toko();
    return !s || s->cust != Cust::PESAN;
  };

  Langkah& bayar = kartu({}, {});
  bayar.diam = true;
  // Holds back the card about the payment until the customer's state is KOSONG again.
  bayar.selesai = [toko] {
    const PadaroShop* s = toko();
    return !s || s->cust == Cust::KOSONG;
  };

  kartu(tr("Bayaran masuk!"),
        tr("Pelanggan membayar makanan dan minumannya. Ingat, pelanggan yang kelamaan menunggu minumannya bisa pergi. Bahan minuman dibeli di lapak Bu Lala di Pasar, dan stoknya berkurang sebanyak yang kamu tuang."))
      .lanjut = true;

  Langkah& tutup = kartu(tr("Tutup warung"), tr("Tekan Tutup Warung untuk menyelesaikan latihan."));
  tutup.sorot = [toko] {
    const PadaroShop* s = toko();
    return rect_ctrl(s ? s->btn_tutup() : nullptr);
  };
  tutup.selesai = [toko] {
    const PadaroShop* s = toko();
    return !s || s->fase != PadaroShop::Fase::BUKA;
  };

  kartu(tr("Tutorial selesai!"),
        tr("Ini laporan setelah warung tutup. Tutup laporan untuk kembali ke permainan. Stok dan uang aslimu tidak berubah sama sekali. Selamat jualan minuman!"))
      .akhir = true;
}

}  // namespace padaro
