#pragma once
// LalaKemas ("kemas_paket"): Bu Lala's parcel puzzle. A 5 × 4 box is to be filled with grocery
// pieces of one, two or four cells, cut from a random tiling of the box so every set-up can be
// solved: tap a piece in the list, turn it with PUTAR if needed, tap a cell to set it in; a tap
// on a placed piece lifts it out again for free. Stars by failed placements; running out of time
// gives 1.
#include <array>
#include <string_view>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class LalaKemas : public MeiMinigame {
 public:
  static constexpr int KOLOM = 5;
  static constexpr int BARIS = 4;
  static constexpr int SEL = KOLOM * BARIS;
  static constexpr float SISI = 64.0f;
  static constexpr eng::Vector2 KARDUS{150.0f, 204.0f};
  static constexpr eng::Rect2 KARDUS_RECT{KARDUS.x, KARDUS.y, SISI * KOLOM, SISI * BARIS};
  static constexpr eng::Vector2 DAFTAR{490.0f, 204.0f};
  static constexpr eng::Vector2 ENTRI{170.0f, 44.0f};
  static constexpr eng::Vector2 JARAK_ENTRI{174.0f, 48.0f};
  static constexpr eng::Rect2 PUTAR{34.0f, 320.0f, 100.0f, 46.0f};
  static constexpr int COBA_TILING = 30;
  static constexpr int POTONG_MIN = 6;
  static constexpr int POTONG_MAKS = 12;
  static constexpr std::array<std::string_view, 12> BARANG{"Beras", "Minyak", "Mi",     "Telur",  "Gula",    "Teh",
                                                           "Kopi",  "Sabun",  "Tepung", "Garam", "Biskuit", "Susu"};

  LalaKemas();

  // Settings.
  double waktu = 150.0;

  struct Potong {
    int w = 1, h = 1;
    int barang = 0;  // index into BARANG
    int x = -1, y = -1;
    bool di_kardus = false;
    int asal_x = 0, asal_y = 0;  // where it lay in the tiling it was cut from, upright
  };

  // Rotates the selected piece a quarter turn.
  void putar();
  // A tap on cell (kolom, baris) of the box.
  void ketuk_sel(int kolom, int baris);

  static eng::Rect2 entri(int i) {
    return {DAFTAR.x + float(i % 2) * JARAK_ENTRI.x, DAFTAR.y + float(i / 2) * JARAK_ENTRI.y, ENTRI.x, ENTRI.y};
  }
  static eng::Vector2 pusat_sel(int kolom, int baris) {
    return {KARDUS.x + SISI * (float(kolom) + 0.5f), KARDUS.y + SISI * (float(baris) + 0.5f)};
  }

  const std::vector<Potong>& potong() const { return _potong; }
  const std::array<int, SEL>& isi() const { return _isi; }
  int pilih() const { return _pilih; }
  int gagal() const { return _gagal; }
  double sisa() const { return _sisa; }
  bool terkunci() const { return _kunci; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _potong_kardus();
  bool _muat(const Potong& p, int kolom, int baris) const;
  void _gambar_potong(eng::Canvas& c, const Potong& p, const eng::Rect2& r, bool nama) const;

  std::vector<Potong> _potong;
  std::array<int, SEL> _isi{};
  int _pilih = -1;
  int _gagal = 0;
  double _sisa = 0.0;
  MinigameBantu::Pesan _pesan;
  bool _kunci = false;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
