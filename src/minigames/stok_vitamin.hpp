#pragma once
// StokVitamin ("stok_vitamin"): Dokter Tirto's vitamin count. Each shelf has an order for a
// number of bottles; the player taps bottles from the shelf into the order box (and back) until
// it holds exactly the order, then sends it. Wrong sends cost stars; one clock runs over all
// shelves, and running out of it gives 1 star.
#include <array>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class StokVitamin : public MeiMinigame {
 public:
  static constexpr int JUMLAH_BOTOL = 12;
  static constexpr int KOLOM = 4;
  static constexpr eng::Vector2 SUMBER{80.0f, 262.0f};
  static constexpr eng::Vector2 JARAK{88.0f, 66.0f};
  static constexpr eng::Vector2 KOTAK{500.0f, 262.0f};
  static constexpr eng::Vector2 JARAK_KOTAK{70.0f, 66.0f};
  static constexpr eng::Rect2 KIRIM{630.0f, 452.0f, 170.0f, 48.0f};
  static constexpr float JANGKAU = 30.0f;
  static constexpr float TENGAH_BOTOL = 8.0f;  // the bottle's middle lies this far below its place
  // The order sizes a shelf can ask for; no two shelves share one.
  static constexpr std::array<int, 7> UKURAN_PESANAN{3, 4, 5, 6, 7, 8, 9};

  StokVitamin();

  // Settings.
  int jumlah_rak = 3;
  double waktu = 90.0;

  static eng::Vector2 tempat_rak(int i) {
    return SUMBER + eng::Vector2{float(i % KOLOM) * JARAK.x, float(i / KOLOM) * JARAK.y};
  }
  static eng::Vector2 tempat_kotak(int n) {
    return KOTAK + eng::Vector2{float(n % KOLOM) * JARAK_KOTAK.x, float(n / KOLOM) * JARAK_KOTAK.y};
  }
  // Where bottle i stands now: in the box, counted among the boxed bottles before it.
  eng::Vector2 tempat(int i) const;

  // Sends the box for the current shelf.
  void kirim();

  bool di_kotak(int i) const { return i >= 0 && i < JUMLAH_BOTOL && _di_kotak[size_t(i)]; }
  int isi_kotak() const;
  const std::vector<int>& urut_target() const { return _urut_target; }
  int target() const { return _target; }
  int rak() const { return _rak; }
  int salah() const { return _salah; }
  double sisa() const { return _sisa; }
  bool terkunci() const { return _kunci; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  std::array<bool, JUMLAH_BOTOL> _di_kotak{};
  std::vector<int> _urut_target;
  int _target = 0;
  int _rak = 1;
  int _salah = 0;
  double _sisa = 0.0;
  MinigameBantu::Pesan _pesan;
  bool _kunci = false;
};

}  // namespace padaro
