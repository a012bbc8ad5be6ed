#pragma once
// UstadSajadah ("rapikan_sajadah"): a small model row of coloured prayer mats above, the same
// mats in another order below. The player swaps two at a time until the rows match; three rows
// against the clock, stars by swaps.
#include <vector>

#include "minigames/mei_minigame.hpp"

namespace padaro {

class UstadSajadah : public MeiMinigame {
 public:
  static constexpr float LEBAR = 108.0f;
  static constexpr float TINGGI = 120.0f;
  static constexpr float SELA = 10.0f;
  static constexpr float ATAS_KETUK = 290.0f;
  static constexpr float BAWAH_KETUK = 430.0f;

  UstadSajadah();

  int jumlah_saf = 3;
  double waktu = 120.0;

  // Taps mat i of the player's row: select, deselect, or swap with the selected one.
  void ketuk(int i);

  static float kiri(int i, int n) {
    const float w = float(n) * LEBAR + float(n - 1) * SELA;
    return AREA.position.x + (AREA.size.x - w) * 0.5f + (LEBAR + SELA) * float(i);
  }
  static eng::Rect2 kotak_ketuk(int i, int n) {
    return {kiri(i, n), ATAS_KETUK, LEBAR, BAWAH_KETUK - ATAS_KETUK};
  }
  static int bintang_dari_tukar(int tukar) { return tukar <= 14 ? 3 : tukar <= 22 ? 2 : 1; }

  int saf() const { return _saf; }
  const std::vector<int>& contoh() const { return _contoh; }
  const std::vector<int>& baris() const { return _baris; }
  int terpilih() const { return _pilih; }
  int tukar() const { return _tukar; }
  double sisa() const { return _sisa; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _saf_baru();
  static void _gambar_sajadah(eng::Canvas& c, const eng::Rect2& r, int warna);

  int _saf = 1;
  int _jml = 5;
  std::vector<int> _contoh;
  std::vector<int> _baris;
  int _pilih = -1;
  int _tukar = 0;
  double _sisa = 0.0;
  double _pesan_t = 0.0;
  bool _kunci = false;
};

}  // namespace padaro
