#pragma once
// TirtoBerkas ("rapikan_berkas"): eight numbered patient papers lie scattered and overlapping on
// Dokter Tirto's desk; the player drags them into the queue folder from number 1 to 8, pushing
// covering papers aside first. A wrong number in the folder counts as swapped and jumps back to
// where it was picked up. Stars by swaps; no clock.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"
#include "minigames/seret_taruh.hpp"

namespace padaro {

class TirtoBerkas : public MeiMinigame {
 public:
  static constexpr int JUMLAH = 8;
  static constexpr eng::Vector2 UKURAN{104.0f, 138.0f};
  static constexpr eng::Rect2 MEJA{30.0f, 134.0f, 600.0f, 372.0f};
  static constexpr eng::Rect2 MAP{655.0f, 150.0f, 170.0f, 340.0f};
  static constexpr float MARGIN_MAP = 30.0f;
  static constexpr float TEPI_MEJA = 20.0f;
  static constexpr float JARAK_MIN = 62.0f;
  static constexpr int COBA = 60;
  static constexpr float MIRING = 0.28f;
  static constexpr std::array<std::string_view, 10> NAMA{"Bu Ratna", "Pak Joko",  "Mbak Sari", "Dik Rudi",
                                                         "Ibu Wati", "Pak Anto",  "Mas Doni",  "Nek Minah",
                                                         "Bu Lastri", "Pak Hasan"};

  struct Kertas {
    int no = 0;
    std::string nama;
    eng::Vector2 pos;
    eng::Vector2 awal;
    float rot = 0.0f;
    bool tumpuk = false;
  };

  const std::vector<Kertas>& kertas() const { return _kertas; }
  // Stacking order on the desk, bottom first.
  const std::vector<int>& z() const { return _z; }
  int berikut() const { return _berikut; }
  int salah() const { return _salah; }
  int seret() const { return _seret.indeks; }
  // The paper of number no.
  int indeks_no(int no) const;
  // The loose paper under p, from the top of the stack down, or -1.
  int kertas_di(eng::Vector2 p) const;

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _jatuhkan(int i, eng::Vector2 titik);
  void _gambar_kertas(eng::Canvas& c, const Kertas& k, eng::Vector2 pos, float rot, bool diangkat) const;

  std::vector<Kertas> _kertas;
  std::vector<int> _z;
  int _berikut = 1;
  SeretTaruh::Seret _seret;
  int _salah = 0;
  MinigameBantu::Pesan _info;
};

}  // namespace padaro
