/*
 * Shows the closing report of a shift as a card over the stall. open builds the whole card from
 * the numbers it is given, a statistics half and a money half, then shows it, lays it out and
 * scales it to the screen. The static helpers turn amounts into stars, percentages and bar widths.
 * The Oke button ends in _oke, which hides the report and then emits closed.
 */
#include "stall/shift_report.hpp"

#include <algorithm>
#include <cmath>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/color_rect.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "stall/isi_panel.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color BINTANG{0.95f, 0.65f, 0.1f};
constexpr Color HIJAU_LABEL{0.35f, 0.45f, 0.35f};
constexpr Color ABU_BAR{0.85f, 0.85f, 0.82f};

// terjemah is switched off for amounts and for text already translated or filled in; headings and
// fixed notes keep it on as translation keys.
std::unique_ptr<Label> label(std::string teks, int ukuran, Color warna, bool terjemah = true,
                             HAlign rata = HAlign::CENTER) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, rata);
  l->set_auto_translate(terjemah);
  return l;
}

std::unique_ptr<ColorRect> garis(float tinggi, Color warna) {
  auto g = std::make_unique<ColorRect>("Garis");
  g->set_color(warna);
  g->set_custom_minimum_size({0, tinggi});
  g->set_mouse_filter(MouseFilter::IGNORE);
  return g;
}

std::unique_ptr<Control> chip(const char* nama, const char* judul, const char* catatan, int64_t jumlah,
                              Color warna) {
  auto c = panel_tembus(Canvas::WHITE, warna, 14, 3, 10);
  c->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 2);
  kolom->add_child(label(judul, 17, warna.darkened(0.35f)));
  kolom->add_child(label(catatan, 12, Color(0.5f, 0.5f, 0.5f)));
  auto angka = label(PadaroState::rupiah(jumlah), 26, ShopUI::TEKS, false);
  // The name goes to the amount label and not to the chip, so looking up "ChipCash" or "ChipBank"
  // finds the number itself.
  angka->set_name(nama);
  kolom->add_child(std::move(angka));
  c->add_child(std::move(kolom));
  return c;
}

}  // namespace

ShiftReport::ShiftReport() : Control("ShiftReport") {}

std::string ShiftReport::teks_bintang(double stars) {
  // Adding a half before floor rounds halves up: 3.5 shows four stars and 3.4 three. The clamp
  // keeps the row at five signs for ratings outside 0 to 5.
  const int n = std::clamp(int(std::floor(stars + 0.5)), 0, 5);
  std::string s;
  for (int i = 0; i < 5; ++i) s += i < n ? "★" : "☆";
  return s;
}

// Gives cash's share as a whole percent, halves rounded up: 45000 cash and 15000 bank give 75. A
// total of zero or less gives 0, which also avoids the division.
int ShiftReport::persen_cash(int64_t cash, int64_t bank) {
  const int64_t t = cash + bank;
  if (t <= 0) return 0;
  return int(std::floor(100.0 * double(cash) / double(t) + 0.5));
}

// Splits the width w in the ratio of the amounts: for w = 200, 45000 cash and 15000 bank give 150
// and 50. The second part is the remainder, so the two fill the bar without a gap. With no money
// at all both are 0, which the drawing code takes as the sign for an empty bar.
std::pair<float, float> ShiftReport::lebar_bagi(int64_t cash, int64_t bank, float w) {
  if (cash + bank <= 0) return {0, 0};
  // The small minimum keeps a zero or negative side from producing a negative width. Such a side
  // becomes a sliver far thinner than a pixel.
  const double c = std::max(double(cash), 0.001), b = std::max(double(bank), 0.001);
  const float emas = float(double(w) * c / (c + b));
  return {emas, w - emas};
}

void ShiftReport::_ready() {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  // Visible, it takes every pointer event: the stall behind it gets no tap.
  set_mouse_filter(MouseFilter::STOP);
  set_press_guard(ShopUI::JEDA_KETUK);
  // The report starts hidden, so it blocks no input until open shows it.
  hide();
}

// The steps at the end depend on their order: the card must be in the tree before layout, and laid
// out before it can be fitted. Each call builds a new card from its arguments, and nothing in it
// follows later changes of the balances.
void ShiftReport::open(std::string title, std::string subtitle, std::vector<Baris> stat, Uang uang,
                       double stars) {
  _isi = ganti_isi_panel(*this, _isi, 0.58f);

  auto luar = panel_tembus(Color(0.86f, 0.6f, 0.32f), ShopUI::KAYU, 26, 6, 12);
  luar->set_name("Kartu");
  luar->set_custom_minimum_size({LEBAR, 0});
  auto dalam = panel_tembus(ShopUI::KREM, Color(0.95f, 0.82f, 0.55f), 20, 3, 20);
  auto kolom = std::make_unique<VBoxContainer>("Kolom");
  kolom->add_theme_constant_override("separation", 8);

  auto kepala = std::make_unique<HBoxContainer>("Kepala");
  kepala->add_theme_constant_override("separation", 18);
  auto judul = std::make_unique<VBoxContainer>("Judul");
  judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  judul->add_theme_constant_override("separation", 0);
  judul->add_child(label(std::move(title), 32, ShopUI::KAYU, true, HAlign::LEFT));
  // The subtitle is shown as given, so the caller passes it already translated, while the title is
  // used as a translation key.
  judul->add_child(label(std::move(subtitle), 16, Color(0.5f, 0.4f, 0.3f), false, HAlign::LEFT));
  kepala->add_child(std::move(judul));
  auto bintang = label(teks_bintang(stars), 36, BINTANG, false, HAlign::RIGHT);
  bintang->set_name("Bintang");
  bintang->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  kepala->add_child(std::move(bintang));
  kolom->add_child(std::move(kepala));

  kolom->add_child(garis(3, Color(0.9f, 0.78f, 0.55f)));

  auto badan = std::make_unique<HBoxContainer>("Badan");
  badan->add_theme_constant_override("separation", 18);
  badan->add_child(_kartu_stat(stat));
  badan->add_child(_kartu_uang(uang));
  kolom->add_child(std::move(badan));

  auto oke = ShopUI::button("Oke", ShopUI::HIJAU, 22, {220, 54});
  oke->set_name("TombolOke");
  oke->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  oke->pressed.connect(*this, [this] { _oke(); });
  kolom->add_child(std::move(oke));

  dalam->add_child(std::move(kolom));
  luar->add_child(std::move(dalam));
  // The parent takes ownership and hands back a plain pointer, which _pas_layar uses to measure
  // and scale the card.
  _kartu = _isi->add_child(std::move(luar));

  show();
  // Laid out now, so the card is fitted before it is first drawn.
  update_layout();
  _pas_layar();
  muncul_pelan(*this, MUNCUL);
}

std::unique_ptr<Control> ShiftReport::_kartu_stat(const std::vector<Baris>& stat) {
  auto kartu = panel_tembus(Color(1, 0.97f, 0.9f), Color(0.92f, 0.8f, 0.6f), 16, 2, 14);
  kartu->set_name("Statistik");
  kartu->set_custom_minimum_size({400, 0});
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 8);
  kolom->add_child(label("Pelanggan & Reputasi", 20, ShopUI::KAYU, true, HAlign::LEFT));
  auto grid = std::make_unique<GridContainer>("Baris");
  // The grid fills row by row, so each entry has to add exactly two children, label then value. A
  // single extra child would shift all the pairs after it.
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 24);
  grid->add_theme_constant_override("v_separation", 4);
  for (const Baris& b : stat) {
    auto kiri = label(b.label, 17, Color(0.4f, 0.32f, 0.25f), true, HAlign::LEFT);
    // The label column takes the spare width, which pushes the values to the right edge.
    kiri->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    grid->add_child(std::move(kiri));
    grid->add_child(label(to_display_string(b.nilai), 17, ShopUI::TEKS, false, HAlign::RIGHT));
  }
  kolom->add_child(std::move(grid));
  kartu->add_child(std::move(kolom));
  return kartu;
}

// Stacks the shift's sales, their split into cash and bank, and the player's balances. The split
// uses uang.cash and uang.bank, the bottom figures use saldo_cash and saldo_bank, so the two pairs
// must not be mixed.
std::unique_ptr<Control> ShiftReport::_kartu_uang(const Uang& uang) {
  auto kartu = panel_tembus(Color(0.93f, 0.98f, 0.93f), Color(0.6f, 0.8f, 0.62f), 16, 2, 14);
  kartu->set_name("Uang");
  kartu->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 8);

  auto total = std::make_unique<VBoxContainer>("Total");
  total->add_theme_constant_override("separation", 0);
  total->add_child(label("Total Penjualan", 18, HIJAU_LABEL));
  auto angka = label(PadaroState::rupiah(uang.total), 46, HIJAU_TUA, false);
  angka->set_name("TotalPenjualan");
  total->add_child(std::move(angka));
  kolom->add_child(std::move(total));

  auto chips = std::make_unique<HBoxContainer>("Chip");
  chips->add_theme_constant_override("separation", 12);
  chips->add_child(chip("ChipCash", "Masuk ke Cash", "(uang tunai)", uang.cash, EMAS));
  chips->add_child(chip("ChipBank", "Masuk ke Bank", "(QRIS)", uang.bank, BIRU));
  kolom->add_child(std::move(chips));

  auto bagi = std::make_unique<VBoxContainer>("Bagi");
  bagi->add_theme_constant_override("separation", 2);
  auto bar = std::make_unique<Control>("BarBagi");
  bar->set_custom_minimum_size({0, 16});
  bar->set_mouse_filter(MouseFilter::IGNORE);
  // The amounts are copied because the callback draws long after the reference uang may be gone.
  const int64_t c = uang.cash, b = uang.bank;
  // The unique_ptr is empty after the move, so the callback needs the pointer that add_child
  // returns.
  Control* bar_ptr = bagi->add_child(std::move(bar));
  bar_ptr->set_draw_callback([bar_ptr, c, b](Canvas& canvas) {
    // The size is read at each drawing, since the bar has no final width while the card is being
    // built.
    const Vector2 s = bar_ptr->size();
    const auto [emas, biru] = lebar_bagi(c, b, s.x);
    if (emas + biru <= 0) {
      canvas.draw_rect({{0, 0}, s}, ABU_BAR);
      return;
    }
    // Parts under half a pixel are skipped, so the sliver that lebar_bagi leaves for an empty side
    // does not show.
    if (emas >= 0.5f) canvas.draw_rect({0, 0, emas, s.y}, EMAS);
    if (biru >= 0.5f) canvas.draw_rect({emas, 0, biru, s.y}, BIRU);
  });
  // The bank share is 100 minus the cash share, so the two always add up to 100 in spite of
  // rounding. Without sales this would read 100 for the bank, so ada makes it 0.
  const bool ada = c + b > 0;
  const int persen = persen_cash(c, b);
  auto baris = std::make_unique<HBoxContainer>("Persen");
  auto kiri = label(trf("Cash %d%%", persen), 13, EMAS.darkened(0.4f), false, HAlign::LEFT);
  kiri->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  baris->add_child(std::move(kiri));
  baris->add_child(label(trf("Bank %d%%", ada ? 100 - persen : 0), 13, BIRU.darkened(0.2f),
                         false, HAlign::RIGHT));
  bagi->add_child(std::move(baris));
  kolom->add_child(std::move(bagi));

  kolom->add_child(garis(2, Color(0.7f, 0.82f, 0.7f)));

  auto sekarang = std::make_unique<VBoxContainer>("Sekarang");
  sekarang->add_theme_constant_override("separation", 0);
  sekarang->add_child(label("Total Uangmu Sekarang", 18, HIJAU_LABEL));
  auto semua = label(PadaroState::rupiah(uang.saldo_cash + uang.saldo_bank), 34, ShopUI::TEKS, false);
  semua->set_name("TotalSekarang");
  sekarang->add_child(std::move(semua));
  // Only the two words are translated, each by itself; the joined line is finished text and its
  // label does not translate it.
  sekarang->add_child(label(formatv("%s %s   +   %s %s", tr("Cash"), PadaroState::rupiah(uang.saldo_cash),
                                    tr("Bank"), PadaroState::rupiah(uang.saldo_bank)),
                            16, Color(0.4f, 0.4f, 0.35f), false));
  kolom->add_child(std::move(sekarang));

  for (const auto& [teks, nilai] : uang.ekstra) {
    kolom->add_child(label(formatv("%s: %s", tr(teks), nilai), 14, Color(0.5f, 0.4f, 0.3f), false));
  }
  kartu->add_child(std::move(kolom));
  return kartu;
}

// Shrinks the card to leave at least 12 units free on each side, and never enlarges it. On a 1280
// × 720 screen a 1000 × 800 card gets the smaller of 1256/1000 and 696/800, so 0.87.
void ShiftReport::_pas_layar() {
  const Vector2 layar = size();
  const Vector2 kartu = _kartu->size();
  // A card without a size would mean dividing by zero, so it is left as it is.
  if (kartu.x <= 0 || kartu.y <= 0) return;
  const float k = std::min({1.0f, (layar.x - 24) / kartu.x, (layar.y - 24) / kartu.y});
  // Scaling works around the pivot, so with the centre as pivot the position can be computed from
  // the unscaled size. In the example the card sits at y = -40, yet its scaled 696 units run from
  // 12 to 708.
  _kartu->set_pivot_offset(kartu / 2);
  _kartu->set_scale({k, k});
  _kartu->set_position({std::round((layar.x - kartu.x) / 2), std::round((layar.y - kartu.y) / 2)});
}

void ShiftReport::_oke() {
  // A second press after the report is hidden does nothing, so closed is emitted once per opening.
  if (!is_visible()) return;
  // Hiding comes before the signal, so a listener that opens the report again is not undone by a
  // late hide.
  hide();
  closed.emit();
}

}  // namespace padaro
