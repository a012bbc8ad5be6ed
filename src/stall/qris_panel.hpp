#pragma once
// QrisPanel: the small scanning game of a QR payment at the stall. The customer's phone sways
// from side to side; the player drags the stall's QR card under it and holds it there until the
// scan completes. It always ends well: there is no way to fail or cancel. The panel moves no
// money; the stall books the payment once `selesai` comes.
//
// The stall scene makes one, keeps it hidden and reuses it: open(), then wait for `selesai`.
// Hidden, it does no per-frame work.
#include <array>
#include <cstdint>
#include <string>

#include "engine/control.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/rect2.hpp"
#include "engine/signal.hpp"

namespace padaro {

class QrisPanel : public eng::Control {
 public:
  static constexpr eng::Vector2 WIN{720, 560};
  static constexpr int SEL = 21;           // cells along each side of the card's pattern
  static constexpr float SEL_UKURAN = 5;   // units per cell
  static constexpr eng::Vector2 RUMAH_KARTU{360, 440};
  static constexpr eng::Vector2 KARTU{150, 170};
  static constexpr double WAKTU_BERHASIL = 1.1;  // seconds the success screen shows

  QrisPanel();
  QrisPanel(const QrisPanel&) = delete;
  QrisPanel& operator=(const QrisPanel&) = delete;

  void open(std::string nama_pelanggan, int64_t jumlah);

  // Geometry in the scanning area's coordinates at t seconds after opening.
  eng::Rect2 rect_hp(double t) const;
  eng::Rect2 rect_target(double t) const;
  eng::Rect2 rect_kartu() const { return {_kartu - KARTU / 2, KARTU}; }
  bool kartu_pas() const;
  eng::Vector2 posisi_kartu() const { return _kartu; }
  bool sedang_diseret() const { return _seret; }
  // The card's pattern, row by row: true for a dark cell.
  const std::array<bool, SEL * SEL>& pola() const { return _pola; }

  // Seconds of holding the card in place that complete a scan, and how far the phone sways.
  double waktu_scan = 1.3;
  float goyang = 90;

  int64_t total = 0;
  std::string nama;
  double progress = 0;
  bool done = false;

  eng::Signal<> selesai;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _buat_pola();
  void _input_area(const eng::InputEvent& event);
  void _gambar(eng::Canvas& canvas);
  void _gambar_hp(eng::Canvas& canvas, const eng::Rect2& hp);
  void _gambar_kartu(eng::Canvas& canvas);

  eng::Control* _isi = nullptr;
  eng::Control* _area = nullptr;
  double _waktu = 0;
  double _waktu_berhasil = 0;
  eng::Vector2 _kartu = RUMAH_KARTU;
  eng::Vector2 _rumah = RUMAH_KARTU;
  bool _seret = false;
  eng::Vector2 _selisih;
  std::array<bool, SEL * SEL> _pola{};
  eng::ProceduralTexture _gambar_pola;
};

}  // namespace padaro
