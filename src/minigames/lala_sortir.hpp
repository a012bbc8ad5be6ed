#pragma once
// LalaSortir ("sortir_sayur"): Bu Lala's vegetables coming one at a time on a belt before her
// stall opens. The player keeps the fresh ones and throws out the wilted ones, known by eye
// alone (dull colours, drooping leaves, dark spots); the kind never matters. Stars by wrong
// sorts; when the clock runs out, every vegetable not yet sorted counts as a wrong one.
#include <array>
#include <string_view>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class LalaSortir : public MeiMinigame {
 public:
  static constexpr std::array<std::string_view, 4> JENIS{"bayam", "tomat", "wortel", "kangkung"};
  static constexpr eng::Rect2 BUANG{175.0f, 410.0f, 250.0f, 80.0f};
  static constexpr eng::Rect2 SIMPAN{435.0f, 410.0f, 250.0f, 80.0f};
  static constexpr double LAMA_TERBANG = 0.28;
  static constexpr float LAJU_SABUK = 70.0f;  // px per second

  LalaSortir();

  // Settings.
  int jumlah_sayur = 16;
  double waktu = 60.0;

  // Throws the current vegetable out (true) or keeps it; nothing once the game is ending.
  void sortir(bool buang);

  int ke() const { return _ke; }
  int jenis() const { return _jenis; }
  bool layu() const { return _layu; }
  int salah() const { return _salah; }
  double sisa() const { return _sisa; }
  bool terbang() const { return _terbang_t > 0.0; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }
  static int bintang_dari_salah(int salah) { return salah <= 2 ? 3 : salah <= 5 ? 2 : 1; }

  // One vegetable of a kind, fresh or wilted, centred on p and scaled.
  static void gambar_sayur(eng::Canvas& c, int jenis, bool layu, eng::Vector2 p, float skala);

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _baru();
  void _selesai();

  int _ke = 1;
  int _jenis = 0;
  bool _layu = false;
  int _salah = 0;
  double _sisa = 0;
  bool _kunci = false;
  double _terbang_t = 0;
  int _terbang_jenis = 0;
  bool _terbang_layu = false;
  bool _terbang_buang = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
