#pragma once
// ShiftReport: the card that sums up a shift at the stall once it ends: customers and
// reputation on the left, the takings split into cash and bank on the right, and the player's
// whole money now. It only shows what it is given; the stall scene counts the shift. "Oke"
// hides it and emits `closed`.
//
// The stall scene makes one when it starts and keeps it hidden until the report. The card
// shrinks to fit a small screen and never grows beyond its natural size.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace padaro {

class ShiftReport : public eng::Control {
 public:
  static constexpr float LEBAR = 1040;
  static constexpr eng::Color EMAS{0.95f, 0.7f, 0.2f};
  static constexpr eng::Color BIRU{0.25f, 0.5f, 0.85f};
  static constexpr eng::Color HIJAU_TUA{0.15f, 0.5f, 0.25f};
  static constexpr double MUNCUL = 0.2;  // fade-in seconds

  // A statistics row: the label (translated when shown) and its value, shown as it is.
  struct Baris {
    std::string label;
    eng::Variant nilai;
  };
  // The shift's money in whole rupiah; "ekstra" lines are a label and a finished value text.
  struct Uang {
    int64_t total = 0;
    int64_t cash = 0;
    int64_t bank = 0;
    int64_t saldo_cash = 0;
    int64_t saldo_bank = 0;
    std::vector<std::pair<std::string, std::string>> ekstra;
  };

  ShiftReport();
  ShiftReport(const ShiftReport&) = delete;
  ShiftReport& operator=(const ShiftReport&) = delete;

  // Builds the report afresh and shows it; stars is the shift's average rating, 0 to 5.
  void open(std::string title, std::string subtitle, std::vector<Baris> stat, Uang uang, double stars);

  // The average rounded half up, as five characters of "★" then "☆".
  static std::string teks_bintang(double stars);
  // The cash share in whole percent (halves up); 0 when nothing was taken.
  static int persen_cash(int64_t cash, int64_t bank);
  // The widths of the gold and the blue stretch of a split bar w wide; both 0 when nothing was
  // taken (the bar is then one grey stretch).
  static std::pair<float, float> lebar_bagi(int64_t cash, int64_t bank, float w);

  // The report's card itself, once opened (the rest of the node is a see-through cover).
  eng::Control* kartu() const { return _kartu; }

  eng::Signal<> closed;

 protected:
  void _ready() override;

 private:
  std::unique_ptr<eng::Control> _kartu_stat(const std::vector<Baris>& stat);
  std::unique_ptr<eng::Control> _kartu_uang(const Uang& uang);
  void _pas_layar();
  void _oke();

  eng::Control* _isi = nullptr;
  eng::Control* _kartu = nullptr;
};

}  // namespace padaro
