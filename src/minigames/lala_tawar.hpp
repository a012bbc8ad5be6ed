#pragma once
// LalaTawar ("tawar_menawar"): Bu Lala's bargaining lesson at the market. For each item the
// seller names a price; the player slides an offer along the bar and bids, looking for the
// lowest price the seller still takes. Offers under the hidden limit cost the seller's patience,
// and a deal close above the limit earns the most points. Stars by points; no clock.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "minigames/lala_barang.hpp"
#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class LalaTawar : public MeiMinigame {
 public:
  // Each item with the pack it is drawn as (LalaBarang::Jenis) and the words on the pack, when
  // they differ from the pack's own.
  struct Barang {
    std::string_view nama;
    int gambar;
    std::string_view label;
  };
  static constexpr std::array<Barang, 5> BARANG{{{"Beras 5 kg", LalaBarang::BERAS, ""},
                                                 {"Minyak goreng 2 L", LalaBarang::MINYAK, "2 L"},
                                                 {"Gula pasir 1 kg", LalaBarang::GULA, ""},
                                                 {"Telur 1 kg", LalaBarang::TELUR, ""},
                                                 {"Kopi bubuk", LalaBarang::KOPI, ""}}};
  static constexpr eng::Rect2 BAR{130.0f, 372.0f, 600.0f, 30.0f};
  static constexpr eng::Rect2 TOMBOL{330.0f, 450.0f, 200.0f, 48.0f};
  static constexpr float GRAB_X = 24.0f;
  static constexpr float GRAB_Y = 20.0f;
  static constexpr double BAWAH = 0.4;         // the bar's left end, as a share of the asking price
  static constexpr double DEKAT = 0.08;        // a deal at most this far above the limit earns 2
  static constexpr double NYARIS = 0.85;       // a refusal from this share of the limit is "almost"
  static constexpr int64_t LANGKAH = 500;      // offers and limits move in these steps

  LalaTawar();

  // Settings.
  int jumlah_barang = 5;
  int kesabaran_awal = 3;

  // Bids the current offer on the current item.
  void tawar();
  // The offer a pointer at p gives on the bar.
  int64_t tawaran_di(eng::Vector2 p) const;
  // The bar's x for a price (its left end for 40 % of the asking price).
  float x_untuk(int64_t harga) const;
  static int64_t bulat(double harga) { return int64_t(harga / double(LANGKAH) + 0.5) * LANGKAH; }

  int ke() const { return _ke; }
  std::string_view nama_barang() const { return _nama; }
  int64_t minta() const { return _minta; }
  int64_t batas() const { return _batas; }
  int64_t tawaran() const { return _tawar; }
  int sabar() const { return _sabar; }
  int poin() const { return _poin; }
  bool geser() const { return _geser; }
  bool terkunci() const { return _kunci; }
  const MinigameBantu::Pesan& balasan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _barang_baru();
  void _lanjut();
  double _rendah() const { return double(_minta) * BAWAH; }

  std::vector<int> _urut;
  int _ke = 1;
  std::string_view _nama;
  int _jenis = 0;
  int64_t _minta = 0;
  int64_t _batas = 0;
  int64_t _tawar = 0;
  int _sabar = 0;
  int _poin = 0;
  bool _geser = false;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.8};
};

}  // namespace padaro
