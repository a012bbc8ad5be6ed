#pragma once
// UangLembar: one piece of rupiah money drawn in code: a coin below 1,000, a banknote from
// 1,000 up. It is what the player handles wherever cash is counted out by hand (the change
// panel's drawer, receipt and tray, the phone's wallet). It holds no money: its owner keeps the
// counts and sets `badge` and `redup` as they change. The size decides the style of a note:
// narrower than 110 a compact note with only the amount, from 140 also the short form.
#include <cstdint>
#include <string>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/signal.hpp"

namespace padaro {

class UangLembar : public eng::Control {
 public:
  static constexpr float LEBAR_RINGKAS = 110.0f;  // narrower: no medallion
  static constexpr float LEBAR_SINGKAT = 140.0f;  // from here: the short form on the medallion
  static constexpr eng::Vector2 UKURAN_MIN{150.0f, 72.0f};

  explicit UangLembar(int64_t nilai = 10000);
  UangLembar(const UangLembar&) = delete;
  UangLembar& operator=(const UangLembar&) = delete;

  int64_t nilai() const { return _nilai; }
  void set_nilai(int64_t nilai) { _nilai = nilai; }
  // Dimmed: greyed out, no shadow, and a tap is swallowed without `pressed`.
  bool redup() const { return _redup; }
  void set_redup(bool redup) { _redup = redup; }
  // The count in the bubble at the top right; -1 for none, 0 shows a grey bubble.
  int64_t badge() const { return _badge; }
  void set_badge(int64_t badge) { _badge = badge; }

  bool is_koin() const { return _nilai < 1000; }
  // The colour of a denomination; unknown values are grey as a note and brass as a coin.
  static eng::Color warna(int64_t nilai);
  // A colour greyed out: the grey of its luminance mixed halfway to light grey.
  static eng::Color warna_redup(eng::Color c);
  // "20.000": the amount as the drawer and the receipt write it, without "Rp".
  static std::string teks_nilai(int64_t nilai);

  eng::Signal<> pressed;

 protected:
  void _draw(eng::Canvas& canvas) override;
  void _gui_input(const eng::InputEvent& event) override;

 private:
  void _gambar_lembar(eng::Canvas& canvas) const;
  void _gambar_koin(eng::Canvas& canvas) const;
  void _gambar_badge(eng::Canvas& canvas) const;
  void _denyut();

  int64_t _nilai = 10000;
  int64_t _badge = -1;
  bool _redup = false;
};

}  // namespace padaro
