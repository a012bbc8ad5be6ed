#pragma once
// LalaBelang ("cari_belang"): Bu Lala's cat Belang hides behind one of eight crates and baskets
// under the stall awning. The player peeks behind them one by one; after each miss a hot-or-cold
// hint tells how near the cat is. Several rounds, stars by wrong peeks; no time limit.
#include <array>
#include <string_view>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class LalaBelang : public MeiMinigame {
 public:
  static constexpr int JUMLAH = 8;
  static constexpr int KOLOM = 4;
  static constexpr eng::Vector2 UKURAN{150.0f, 110.0f};
  static constexpr eng::Vector2 JARAK{190.0f, 134.0f};
  static constexpr eng::Vector2 AWAL{70.0f, 244.0f};
  static constexpr double JEDA_KETEMU = 1.2;
  static constexpr double LAMA_PETUNJUK = 2.0;

  LalaBelang();

  int jumlah_ronde = 3;

  // Peeks behind place i; nothing outside 0–7, on an open place, once this round's cat is
  // found or while the game is ending.
  void intip(int i);

  static eng::Rect2 kotak(int i) {
    return {AWAL + eng::Vector2(JARAK.x * float(i % KOLOM), JARAK.y * float(i / KOLOM)), UKURAN};
  }
  // Places beside, above and diagonal are 1 apart.
  static int jarak(int a, int b);
  static std::string_view petunjuk_untuk(int d);
  // Where the pointer stands on the bar from "Dingin" to "Panas", as a share of its width.
  static float posisi_petunjuk(int d) { return d <= 1 ? 0.9f : d == 2 ? 0.55f : 0.12f; }
  static int bintang_dari_salah(int salah) { return salah <= 3 ? 3 : salah <= 7 ? 2 : 1; }

  int kucing() const { return _kucing; }
  int ronde() const { return _ronde; }
  int salah() const { return _salah; }
  bool ketemu() const { return _ketemu; }
  bool dibuka(int i) const { return _dibuka[size_t(i)]; }
  std::string_view petunjuk_sekarang() const { return _petunjuk_t > 0.0 ? _petunjuk : std::string_view{}; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _ronde_baru();
  void _gambar_tempat(eng::Canvas& c, int i) const;
  void _gambar_kucing(eng::Canvas& c, eng::Vector2 p) const;

  int _kucing = 0;
  std::array<bool, JUMLAH> _dibuka{};
  bool _ketemu = false;
  double _ketemu_t = 0.0;
  int _ronde = 1;
  int _salah = 0;
  bool _kunci = false;
  std::string_view _petunjuk;
  int _jarak_petunjuk = 0;
  double _petunjuk_t = 0.0;
  MinigameBantu::Mood _mood{0.0, 0.8};
};

}  // namespace padaro
