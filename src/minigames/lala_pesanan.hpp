#pragma once
// LalaPesanan ("kemas_pesanan"): Bu Lala's shop orders. For each customer's note the player
// drags the listed goods from her shelf into the shopping bag; a good not on the note counts as
// wrong and flies back. Each complete order is stamped "LUNAS" and, after a short pause, the next
// note comes with a freshly stocked shelf. Stars by wrong drops; no clock.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"
#include "minigames/seret_taruh.hpp"

namespace padaro {

class LalaPesanan : public MeiMinigame {
 public:
  static constexpr int JUMLAH_BARANG = 8;
  static constexpr std::array<std::string_view, JUMLAH_BARANG> BARANG{"Beras", "Minyak", "Telur", "Mi Instan",
                                                                     "Gula",  "Garam",  "Kopi",  "Teh"};
  static constexpr std::array<std::string_view, 3> PEMBELI{"Bu Sari", "Pak Hendra", "Mbak Dewi"};
  static constexpr int KOLOM = 4;
  static constexpr eng::Vector2 RAK{40.0f, 176.0f};
  static constexpr eng::Vector2 SLOT{118.0f, 126.0f};
  static constexpr float INSET_SLOT = 4.0f;
  static constexpr eng::Rect2 TAS{600.0f, 374.0f, 200.0f, 132.0f};
  static constexpr float MARGIN_TAS = 18.0f;
  static constexpr float DEKAT_TAS = 150.0f;  // the bag glows while a good is held this near
  static constexpr double TERBANG_MASUK = 0.28;
  static constexpr double TERBANG_BALIK = 0.4;
  static constexpr double GETAR = 0.5;
  static constexpr double JEDA = 1.0;

  LalaPesanan();

  // Settings.
  int jumlah_pesanan = 3;
  int barang_per_pesanan = 3;

  struct Slot {
    int nama = 0;  // index into BARANG
    bool ada = true;
  };

  static eng::Rect2 slot(int i) { return SeretTaruh::slot(RAK, SLOT, KOLOM, i); }
  // Where the n-th good put in the bag lands.
  static eng::Vector2 tempat_tas(int n);

  // Puts the good of slot into the bag and judges it; flights start from dari, or the slot's centre.
  void masukkan(int slot, std::optional<eng::Vector2> dari = std::nullopt);

  const std::array<Slot, JUMLAH_BARANG>& rak() const { return _rak; }
  // The slot holding good nama.
  int slot_barang(int nama) const;
  const std::vector<int>& perlu() const { return _perlu; }
  const std::vector<int>& di_tas() const { return _di_tas; }
  const std::vector<int>& tampil_tas() const { return _tampil_tas; }
  int pesanan() const { return _pesanan; }
  int salah() const { return _salah; }
  int seret() const { return _seret.indeks; }
  bool terbang_balik(int slot) const;
  int jumlah_terbang() const { return int(_terbang.size() + _balik.size()); }
  bool jeda() const { return _selesai_t > 0.0; }
  bool terkunci() const { return _kunci; }
  // Bu Lala's line showing now (untranslated).
  std::string_view ucapan() const;

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _baru();
  void _balikkan(int slot, eng::Vector2 dari);
  bool _bisa_diambil(int slot) const;
  void _gambar_nota(eng::Canvas& c) const;
  void _gambar_tas(eng::Canvas& c) const;
  void _gambar_lala(eng::Canvas& c) const;

  std::array<Slot, JUMLAH_BARANG> _rak{};
  int _pesanan = 1;
  std::vector<int> _perlu;
  std::vector<int> _di_tas;
  std::vector<int> _tampil_tas;
  SeretTaruh::Seret _seret;
  eng::Vector2 _seret_pos;
  int _hover = -1;
  std::vector<SeretTaruh::Terbang> _terbang;  // indeks: the good
  std::vector<SeretTaruh::Terbang> _balik;    // indeks: the slot
  int _kembali = -1;
  double _kembali_t = 0.0;
  int _salah = 0;
  double _selesai_t = 0.0;
  bool _kunci = false;
  MinigameBantu::Mood _mood{0.0, 0.9};
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Pesan _ucap;
  double _buka_tas = 0.0;
};

}  // namespace padaro
