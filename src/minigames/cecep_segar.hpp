#pragma once
// CecepSegar ("tebak_segar"): Kang Cecep's fish quiz at the market. Each round lays three fish
// of one colour on the ice, exactly one fresh; the others have one or two stale signs (cloudy
// eyes, pale gills, dull skin). The player taps the freshest; a wrong fish is veiled and its
// first stale sign explained. Stars by wrong choices; no time limit.
#include <array>
#include <string_view>

#include "minigames/minigame_bantu.hpp"
#include "minigames/mei_minigame.hpp"

namespace padaro {

class CecepSegar : public MeiMinigame {
 public:
  static constexpr std::array<eng::Vector2, 3> POSISI{{{200, 352}, {410, 352}, {620, 352}}};
  static constexpr eng::Vector2 KOTAK{270.0f, 120.0f};
  static constexpr std::array<std::string_view, 3> TANDA{"mata", "insang", "kulit"};

  struct Ikan {
    bool mata = true, insang = true, kulit = true;  // true: the sign looks fresh
    int warna = 0;
    bool redup = false;
    bool segar() const { return mata && insang && kulit; }
  };

  CecepSegar();

  // Settings.
  int jumlah_ronde = 5;

  // Chooses fish i (0–2); nothing after the end, outside 0–2 or on a veiled fish.
  void pilih(int i);
  // Why a stale fish is stale: its first stale sign in the order eyes, gills, skin.
  static std::string_view alasan(const Ikan& ikan);
  static eng::Rect2 kotak(int i) { return {POSISI[size_t(i)] - KOTAK * 0.5f, KOTAK}; }
  static int bintang_dari_salah(int salah) { return salah == 0 ? 3 : salah <= 2 ? 2 : 1; }

  int ronde() const { return _ronde; }
  int benar() const { return _benar; }
  int salah() const { return _salah; }
  const std::array<Ikan, 3>& ikan() const { return _ikan; }
  const MinigameBantu::Pesan& pesan() const { return _pesan; }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _ronde_baru();
  void _gambar_ikan(eng::Canvas& c, const Ikan& ikan, eng::Vector2 p) const;

  int _ronde = 1;
  int _benar = 0;
  int _salah = 0;
  bool _kunci = false;
  std::array<Ikan, 3> _ikan{};
  MinigameBantu::Pesan _pesan;
  MinigameBantu::Mood _mood{0.0, 0.8};
};

}  // namespace padaro
