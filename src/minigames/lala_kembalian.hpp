#pragma once
// LalaKembalian ("kembalian_cepat"): Bu Lala's queue of customers paying with big notes. The
// player counts out the exact change from seven coin and note buttons and hands it over with
// BERI; "ULANG" clears the counter for free. Exact change for more customers gives more stars,
// also when the clock runs out. The money is play money: it never touches the stall's drawer.
#include <array>
#include <cstdint>
#include <vector>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class LalaKembalian : public MeiMinigame {
 public:
  static constexpr std::array<int64_t, 7> PECAHAN{500, 1000, 2000, 5000, 10000, 20000, 50000};
  static constexpr std::array<int64_t, 5> BAYAR{5000, 10000, 20000, 50000, 100000};
  static constexpr eng::Vector2 UKURAN_TOMBOL{100.0f, 54.0f};
  static constexpr float JARAK_TOMBOL = 108.0f;
  static constexpr eng::Vector2 TOMBOL_0{56.0f, 376.0f};
  static constexpr eng::Rect2 ULANG{270.0f, 444.0f, 150.0f, 46.0f};
  static constexpr eng::Rect2 BERI{440.0f, 444.0f, 150.0f, 46.0f};
  static constexpr int TAMPAK_MAKS = 13;  // pieces drawn on the counter; all of them count

  LalaKembalian();

  // Settings.
  int jumlah_pembeli = 5;
  double waktu = 100.0;

  static eng::Rect2 tombol(int i) {
    return {TOMBOL_0.x + JARAK_TOMBOL * static_cast<float>(i), TOMBOL_0.y, UKURAN_TOMBOL.x, UKURAN_TOMBOL.y};
  }

  void tambah(int64_t nilai);
  void ulang();
  void beri();

  int ke() const { return _ke; }
  int64_t belanja() const { return _belanja; }
  int64_t bayar() const { return _bayar; }
  int64_t kembalian() const { return _bayar - _belanja; }
  int64_t terkumpul() const { return _terkumpul; }
  const std::vector<int64_t>& isi() const { return _isi; }
  int pas() const { return _pas; }
  int meleset() const { return _meleset; }
  double sisa() const { return _sisa; }
  double mood() const { return _mood.nilai; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }
  // Stars for a count of exact customers.
  static int bintang_dari_pas(int pas) { return pas >= 4 ? 3 : pas == 3 ? 2 : 1; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _pembeli_baru();
  void _selesai();
  void _gambar_pembeli(eng::Canvas& c) const;

  int _ke = 1;
  int64_t _belanja = 0, _bayar = 0, _terkumpul = 0;
  std::vector<int64_t> _isi;
  int _pas = 0, _meleset = 0;
  double _sisa = 0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
