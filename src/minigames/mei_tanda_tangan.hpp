#pragma once
// MeiTandaTangan ("tanda_tangan"): Mei's hand hurts, so the player signs her delivery notes by
// tracing her signature. A dashed model curve crosses the signature box; the player inks over it
// in any number of strokes, any direction, and hands the note in once enough is covered. Stars by
// coverage weighed against ink that strays far from the curve.
#include <array>
#include <vector>

#include "minigames/mei_minigame.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {

class MeiTandaTangan : public MeiMinigame {
 public:
  static constexpr eng::Rect2 KOLOM{80.0f, 150.0f, 700.0f, 250.0f};
  static constexpr eng::Rect2 BTN_ULANG{250.0f, 458.0f, 170.0f, 48.0f};
  static constexpr eng::Rect2 BTN_SERAH{440.0f, 458.0f, 170.0f, 48.0f};
  static constexpr int SAMPEL = 90;
  // The model signature's control points, as shares of the box, in drawing order.
  static constexpr std::array<eng::Vector2, 15> KENDALI{{{0.06f, 0.72f}, {0.12f, 0.22f}, {0.2f, 0.78f},
                                                         {0.29f, 0.24f}, {0.37f, 0.76f}, {0.46f, 0.45f},
                                                         {0.55f, 0.3f},  {0.63f, 0.58f}, {0.58f, 0.8f},
                                                         {0.5f, 0.58f},  {0.67f, 0.36f}, {0.79f, 0.52f},
                                                         {0.9f, 0.3f},   {0.95f, 0.6f},  {0.9f, 0.84f}}};
  // A pen never leaves gaps wider than this between recorded points of a stroke.
  static constexpr float LANGKAH = 6.0f;

  MeiTandaTangan();

  // Settings.
  double toleransi = 26.0;
  double batas_melenceng = 60.0;
  double minimal_serah = 0.6;

  const std::vector<eng::Vector2>& garis() const { return _garis; }
  bool tertutup(int i) const { return i >= 0 && i < int(_tertutup.size()) && _tertutup[size_t(i)]; }
  int jumlah_tertutup() const;
  double cakupan() const { return double(jumlah_tertutup()) / double(SAMPEL); }
  int titik_tinta() const { return _titik_tinta; }
  int titik_jauh() const { return _titik_jauh; }
  const std::vector<std::vector<eng::Vector2>>& tinta() const { return _tinta; }
  double akurasi() const;
  bool peringatan() const { return _info.tampil(); }

 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _gambar_dinamis(eng::Canvas& c) override;
  void _masukan(const eng::Control::Pointer& e) override;
  void _tiap_frame(double delta) override;

 private:
  void _ulangi();
  void _serahkan();
  void _catat(eng::Vector2 p);
  void _tutup(eng::Vector2 a, eng::Vector2 b);

  std::vector<eng::Vector2> _garis;
  std::vector<bool> _tertutup;
  std::vector<std::vector<eng::Vector2>> _tinta;
  bool _gambar = false;
  int _titik_tinta = 0;
  int _titik_jauh = 0;
  MinigameBantu::Pesan _info;
};

}  // namespace padaro
