#pragma once
// UstadSandal ("pasang_sandal"): twelve sandals lie jumbled at the mosque's entrance. Each pair
// shares a strap colour and a strap pattern, and every colour comes in two patterns. The player
// taps two sandals; a true pair is put away, a false one counts against the stars.
#include <array>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class UstadSandal : public MeiMinigame {
 public:
  static constexpr int KOLOM = 4;
  static constexpr int PASANG_MAKS = 6;  // three colours, two patterns each
  static constexpr eng::Vector2 SEL{170.0f, 104.0f};
  static constexpr double LAMA_GOYANG = 0.5;

  struct Sandal {
    int pasang = 0;
    int warna = 0;  // pair div 2
    int motif = 0;  // pair mod 2: 0 dots, 1 stripes
    bool ada = true;
    float rot = 0.0f;
  };

  UstadSandal();

  int jumlah_pasang = 6;

  // Picks sandal i; nothing once ended, outside the list, off the floor or on the first pick.
  void pilih(int i);

  static eng::Rect2 sel(int i) {
    return {{90.0f + 178.0f * float(i % KOLOM), 196.0f + 112.0f * float(i / KOLOM)}, SEL};
  }
  static int bintang_dari_salah(int salah) { return salah <= 2 ? 3 : salah <= 5 ? 2 : 1; }

  const std::vector<Sandal>& sandal() const { return _sandal_list; }
  int pilih1() const { return _pilih1; }
  int cocok() const { return _cocok; }
  int salah() const { return _salah; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _gambar_sandal(eng::Canvas& c, const Sandal& s, eng::Vector2 p) const;

  std::vector<Sandal> _sandal_list;
  int _pilih1 = -1;
  int _cocok = 0;
  int _salah = 0;
  int _salah_tampil = -1;
  double _salah_t = 0.0;
  bool _kunci = false;
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
