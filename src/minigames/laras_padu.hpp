#pragma once
// LarasPadu ("padu_padan"): Laras dresses the boutique's mannequin and the player picks the one
// ribbon of four that goes with the dress: a close shade, the opposite colour in a soft tone or
// a neutral cream; the other three clash and grey out when picked. Four rounds, stars by wrong
// picks, no time limit.
#include <array>
#include <string_view>

#include "engine/color.hpp"
#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class LarasPadu : public MeiMinigame {
 public:
  struct Baju {
    float h, s, v;
    std::string_view tema;
  };
  static constexpr std::array<Baju, 4> BAJU{{{0.92f, 0.35f, 0.95f, "Tema: Mawar Pagi"},
                                             {0.58f, 0.45f, 0.85f, "Tema: Langit Biru"},
                                             {0.33f, 0.5f, 0.75f, "Tema: Taman Hijau"},
                                             {0.1f, 0.55f, 0.95f, "Tema: Senja Madu"}}};
  static constexpr eng::Color NETRAL{0.96f, 0.92f, 0.82f};
  static constexpr double JEDA = 1.0;

  struct Opsi {
    eng::Color c;
    bool ok = false;
    bool abu = false;
  };

  LarasPadu();

  // Settings.
  int jumlah_ronde = 4;

  // Picks card i (0–3); nothing after the end, during a solved round's pause, outside 0–3 or
  // on a greyed card.
  void pilih(int i);
  static eng::Rect2 kartu(int i) {
    return {450.0f + 190.0f * static_cast<float>(i % 2), 238.0f + 150.0f * static_cast<float>(i / 2), 170.0f, 130.0f};
  }
  static int bintang_dari_salah(int salah) { return salah == 0 ? 3 : salah <= 2 ? 2 : 1; }
  static const Baju& baju(int ronde) { return BAJU[static_cast<size_t>(ronde) % BAJU.size()]; }

  int ronde() const { return _ronde; }
  int salah() const { return _salah; }
  bool lunas() const { return _lunas; }
  const std::array<Opsi, 4>& opsi() const { return _opsi; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _ronde_baru();

  int _ronde = 0;
  int _salah = 0;
  bool _lunas = false;
  bool _kunci = false;
  double _jeda = 0;
  eng::Color _pita;  // the ribbon the mannequin wears once the round is solved
  std::array<Opsi, 4> _opsi{};
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.9};
};

}  // namespace padaro
