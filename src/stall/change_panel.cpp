/*
 * Runs a cash payment as a movement of single pieces between two stores, the drawer in
 * PadaroState::kas and the tray in _nampan. open() books the customer's pieces into the drawer,
 * rebuilds the widgets and shows the panel. Taps then go to _ambil or _kembalikan, which change
 * both stores together and call _perbarui; without that call a change to either store stays
 * invisible. _serahkan and _saran_qris end the payment, both through _tutup, which sets the result
 * and emits `selesai`.
 */
#include "stall/change_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/font.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/progress_bar.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/text_format.hpp"
#include "stall/isi_panel.hpp"
#include "stall/uang_lembar.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color KERTAS{0.99f, 0.98f, 0.94f};
constexpr Color KERTAS_TEPI{0.85f, 0.83f, 0.78f};
constexpr Color TIKAR{0.22f, 0.5f, 0.4f};
constexpr Color TIKAR_TEPI{0.15f, 0.36f, 0.29f};
constexpr Color BAR_LATAR{0.1f, 0.13f, 0.17f};
constexpr Color TEKS_LACI{0.8f, 0.88f, 0.95f};
constexpr Color TEKS_SEL{0.85f, 0.9f, 0.95f};
constexpr Color MERAH_STRUK{0.8f, 0.2f, 0.15f};
constexpr Color BIRU_QRIS{0.2f, 0.45f, 0.75f};
constexpr const char* GARIS = "- - - - - - - - - - - -";
// _atur_nampan places the pieces with fixed numbers worked out for this area, so a change of size
// here needs the spread and the offsets there changed as well.
constexpr float LEBAR_AREA = 600;
constexpr float TINGGI_AREA = 96;
constexpr float PI = 3.14159265f;

Color abu(float v) { return {v, v, v}; }

// The receipt's font: the first monospaced face the system has.
Font* font_struk() {
  for (const char* nama : {"Consolas", "Courier New", "monospace"}) {
    if (Font* f = Font::get(nama)) return f;
  }
  return nullptr;
}

std::unique_ptr<Label> label_struk(std::string teks, int ukuran, Color warna, Font* font,
                                   HAlign rata = HAlign::LEFT) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, rata);
  // font is null when font_struk found none of its faces; the label then keeps the font it was
  // made with.
  if (font) l->add_theme_font_override("font", font);
  return l;
}

// One line of the receipt: a word at the left, an amount at the right.
std::unique_ptr<HBoxContainer> baris_struk(const char* kata, int64_t jumlah, int ukuran, Color warna,
                                           Font* font, const std::string& nama_jumlah) {
  auto baris = std::make_unique<HBoxContainer>(std::string("Baris") + kata);
  auto kiri = label_struk(kata, ukuran, warna, font);
  // The word takes the spare width, which pushes the amount to the right edge of the receipt.
  kiri->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  baris->add_child(std::move(kiri));
  auto kanan = label_struk(PadaroState::rupiah(jumlah), ukuran, warna, font, HAlign::RIGHT);
  kanan->set_name(nama_jumlah);
  kanan->set_auto_translate(false);
  baris->add_child(std::move(kanan));
  return baris;
}

}  // namespace

ChangePanel::ChangePanel() : Control("ChangePanel") {}

int64_t ChangePanel::_sum(const std::vector<int64_t>& pieces) {
  int64_t s = 0;
  for (int64_t p : pieces) s += p;
  return s;
}

// Goes through PECAHAN and counts each denomination in turn. A value that is not in PECAHAN is
// left out here although _sum still adds it, so pieces have to come from that list for the picture
// and the amount to agree.
PadaroState::Kas ChangePanel::_count(const std::vector<int64_t>& pieces) {
  PadaroState::Kas hitung;
  for (int64_t d : PadaroState::PECAHAN) {
    const auto n = std::count(pieces.begin(), pieces.end(), d);
    if (n > 0) hitung[d] = n;
  }
  return hitung;
}

void ChangePanel::_ready() {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  // Visible, it takes every pointer event: the stall's objects behind it get no tap.
  set_mouse_filter(MouseFilter::STOP);
  set_press_guard(ShopUI::JEDA_KETUK);
  // May stay null; label_struk copes with that.
  _mono = font_struk();
  hide();
}

// Needs the previous payment to be finished: _nampan is cleared without putting its pieces back,
// so a second call before `selesai` would lose them from the drawer. From here until the panel
// closes, drawer and tray together hold the old drawer plus the payment.
void ChangePanel::open(std::string nama, std::vector<int64_t> bayar, int64_t total, std::string ucapan) {
  _nama = std::move(nama);
  _bayar = std::move(bayar);
  _total = total;
  // A 20000 note for a bill of 17000 leaves 3000 due. The payment has to cover the bill, because a
  // negative amount can be matched by no tray and would leave QRIS as the only way out. An exact
  // payment gives 0, which the empty tray already matches.
  _kembalian = _sum(_bayar) - _total;
  _ucapan = std::move(ucapan);
  _nampan.clear();
  // The customer's own pieces lie in the drawer from now on and can go back as change.
  for (int64_t p : _bayar) PadaroState::kas[p] += 1;

  // Building comes first, since _perbarui writes into the labels, pieces and button that _bangun
  // creates; both come before show(), so the panel appears with this customer's figures.
  _bangun();
  _perbarui();
  show();
  muncul_pelan(*this, MUNCUL);
}

// Builds the whole content anew for each payment, because the name, the receipt and the speech are
// fixed into the widgets. add_child takes the ownership and hands back a plain pointer; the
// members that keep such pointers are valid only until the next build and are all set again during
// this one.
void ChangePanel::_bangun() {
  // _bangun_laci appends to this list. Left uncleared, the old pairs would stay in front and
  // _perbarui would write to widgets of the former content.
  _sel_laci.clear();
  _isi = ganti_isi_panel(*this, _isi, 0.5f);

  auto tengah = std::make_unique<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(MouseFilter::IGNORE);
  auto* t = _isi->add_child(std::move(tengah));

  auto kartu = panel_tembus(NAVY, NAVY.lightened(0.25f), 22, 4, 16);
  kartu->set_name("Kartu");
  kartu->set_custom_minimum_size({LEBAR_MIN, 0});
  auto* k = t->add_child(std::move(kartu));
  auto kolom = std::make_unique<VBoxContainer>("Kolom");
  kolom->add_theme_constant_override("separation", 12);
  kolom->set_mouse_filter(MouseFilter::IGNORE);
  auto* kol = k->add_child(std::move(kolom));

  // Head: the title and the customer's chip.
  auto kepala = std::make_unique<HBoxContainer>("Kepala");
  auto judul = ShopUI::label("Kasih Kembalian", 24, Canvas::WHITE);
  judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  kepala->add_child(std::move(judul));
  auto chip = panel_tembus(MINT, MINT, 12, 0, 6);
  chip->set_name("Chip");
  auto chip_teks = ShopUI::label(trf("Tunai · %s", _nama), 15, NAVY);
  // The text is already translated by trf and contains the customer's name, so it must not be
  // looked up as a whole.
  chip_teks->set_auto_translate(false);
  chip->add_child(std::move(chip_teks));
  chip->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  kepala->add_child(std::move(chip));
  kol->add_child(std::move(kepala));

  auto tengah_baris = std::make_unique<HBoxContainer>("Baris");
  tengah_baris->add_theme_constant_override("separation", 14);
  tengah_baris->add_child(_bangun_struk());
  tengah_baris->add_child(_bangun_kolom_pelanggan());
  kol->add_child(std::move(tengah_baris));

  // The drawer's header and the way out through QR.
  auto kepala_laci = std::make_unique<HBoxContainer>("KepalaLaci");
  auto petunjuk = ShopUI::label("Laci Kasir — tap uang untuk ditaruh ke nampan", 16, TEKS_LACI);
  petunjuk->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  petunjuk->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  kepala_laci->add_child(std::move(petunjuk));
  auto qris = ShopUI::button("Saranin bayar QRIS", BIRU_QRIS, 15, {190, 36});
  qris->set_name("TombolQris");
  qris->pressed.connect(*this, [this] { _saran_qris(); });
  kepala_laci->add_child(std::move(qris));
  kol->add_child(std::move(kepala_laci));

  kol->add_child(_bangun_laci());

  // Made without text: _perbarui sets the text and the enabled state from the amount still
  // missing.
  auto serah = ShopUI::button("", MINT.darkened(0.1f), 22, {0, 60});
  serah->set_name("TombolSerah");
  serah->set_auto_translate(false);
  serah->pressed.connect(*this, [this] { _serahkan(); });
  _tombol_serah = kol->add_child(std::move(serah));
}

// Shows the amounts as they were on opening. Nothing here is refreshed while the player counts, so
// no pointers are kept.
std::unique_ptr<Control> ChangePanel::_bangun_struk() {
  auto struk = panel_tembus(KERTAS, KERTAS_TEPI, 6, 1, 16);
  struk->set_name("Struk");
  struk->set_custom_minimum_size({330, 0});
  auto kolom = std::make_unique<VBoxContainer>("Baris");
  kolom->add_theme_constant_override("separation", 4);
  kolom->add_child(label_struk("PADARO SUMBER RASA", 16, abu(0.3f), _mono, HAlign::CENTER));
  kolom->add_child(label_struk(GARIS, 14, abu(0.6f), _mono, HAlign::CENTER));
  kolom->add_child(baris_struk("TOTAL", _total, 18, abu(0.25f), _mono, "Total"));
  kolom->add_child(baris_struk("TUNAI", _sum(_bayar), 18, abu(0.25f), _mono, "Tunai"));
  auto lembar = std::make_unique<HBoxContainer>("Dibayar");
  lembar->set_alignment(BoxAlignment::END);
  lembar->add_theme_constant_override("separation", 6);
  for (const auto& [nilai, n] : _count(_bayar)) {
    auto u = std::make_unique<UangLembar>(nilai);
    u->set_custom_minimum_size(LEMBAR_STRUK);
    // The number appears only for two or more equal pieces; a single one passes -1 in place of a
    // count.
    u->set_badge(n > 1 ? n : -1);
    u->set_mouse_filter(MouseFilter::IGNORE);
    lembar->add_child(std::move(u));
  }
  kolom->add_child(std::move(lembar));
  kolom->add_child(label_struk(GARIS, 14, abu(0.6f), _mono, HAlign::CENTER));
  kolom->add_child(baris_struk("KEMBALI", _kembalian, 22, MERAH_STRUK, _mono, "Kembali"));
  struk->add_child(std::move(kolom));
  return struk;
}

// Creates the speech, the tray and the progress row, and stores the pointers that _perbarui and
// _atur_nampan work on.
std::unique_ptr<Control> ChangePanel::_bangun_kolom_pelanggan() {
  auto kolom = std::make_unique<VBoxContainer>("Pelanggan");
  kolom->add_theme_constant_override("separation", 8);
  kolom->set_size_flags_horizontal(SIZE_EXPAND_FILL);

  auto bicara = panel_tembus(Canvas::WHITE, Color(0.8f, 0.85f, 0.9f), 14, 2, 10);
  bicara->set_name("Ucapan");
  auto teks = std::make_unique<RichTextLabel>("Teks");
  teks->set_auto_translate(false);
  teks->set_fit_content(true);
  teks->set_autowrap_mode(AutowrapMode::WORD);
  teks->set_custom_minimum_size({600, 0});
  teks->add_theme_font_size_override("normal_font_size", 17);
  teks->add_theme_font_size_override("bold_font_size", 17);
  teks->add_theme_color_override("default_color", ShopUI::TEKS);
  // Only the speech goes through tr; the name is put in as it is, which is why automatic
  // translation is off for the label.
  teks->set_text("[b]" + _nama + ":[/b] \u201c" + tr(_ucapan) + "\u201d");
  bicara->add_child(std::move(teks));
  kolom->add_child(std::move(bicara));

  auto tikar = panel_tembus(TIKAR, TIKAR_TEPI, 18, 3, 10);
  tikar->set_name("Nampan");
  tikar->set_custom_minimum_size({0, 120});
  auto area = std::make_unique<Control>("Area");
  area->set_custom_minimum_size({LEBAR_AREA, TINGGI_AREA});
  area->set_mouse_filter(MouseFilter::IGNORE);
  _area_nampan = tikar->add_child(std::move(area));
  // One piece per denomination, shown while the tray holds some of it.
  _lembar_nampan.clear();
  // All pieces are created once and later only shown, moved or hidden, so a tap never destroys the
  // widget whose signal is being handled. The index in _lembar_nampan has to match PECAHAN,
  // because _atur_nampan looks the pieces up by it.
  for (int64_t nilai : PadaroState::PECAHAN) {
    auto u = std::make_unique<UangLembar>(nilai);
    u->set_name("Nampan" + std::to_string(nilai));
    u->set_custom_minimum_size(LEMBAR_NAMPAN);
    u->set_size(LEMBAR_NAMPAN);
    u->pressed.connect(*this, [this, nilai] { _kembalikan(nilai); });
    _lembar_nampan.push_back(_area_nampan->add_child(std::move(u)));
  }
  auto hint = ShopUI::label("Nampan pelanggan masih kosong", 16, Color(1, 1, 1, 0.55f));
  hint->set_name("Kosong");
  hint->set_position({12, 36});
  _hint_nampan = _area_nampan->add_child(std::move(hint));
  kolom->add_child(std::move(tikar));

  auto kemajuan = std::make_unique<HBoxContainer>("Kemajuan");
  kemajuan->add_theme_constant_override("separation", 10);
  auto bar = std::make_unique<ProgressBar>("Bar");
  bar->set_show_percentage(false);
  bar->set_custom_minimum_size({0, 16});
  bar->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  bar->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  bar->set_mouse_filter(MouseFilter::IGNORE);
  bar->add_theme_stylebox_override("background", ShopUI::box(BAR_LATAR, BAR_LATAR, 8, 0, 0));
  _bar = kemajuan->add_child(std::move(bar));
  auto jumlah = ShopUI::label("", 17, Canvas::WHITE);
  jumlah->set_name("Jumlah");
  jumlah->set_auto_translate(false);
  _label_jumlah = kemajuan->add_child(std::move(jumlah));
  kolom->add_child(std::move(kemajuan));
  return kolom;
}

// Makes one cell per denomination, also for those the drawer has none of, so that the cells keep
// their places while the counts change.
std::unique_ptr<Control> ChangePanel::_bangun_laci() {
  auto laci = panel_tembus(Color(0.08f, 0.1f, 0.13f), Color(0.05f, 0.06f, 0.08f), 14, 3, 10);
  laci->set_name("Laci");
  auto baris = std::make_unique<HBoxContainer>("Sel");
  baris->add_theme_constant_override("separation", 8);
  for (int64_t nilai : PadaroState::PECAHAN) {
    auto sel = panel_tembus(Color(0.2f, 0.24f, 0.3f), Color(0.12f, 0.14f, 0.18f), 10, 2, 6);
    sel->set_name("Sel" + std::to_string(nilai));
    sel->set_custom_minimum_size({104, 0});
    auto isi = std::make_unique<VBoxContainer>("Isi");
    isi->add_theme_constant_override("separation", 2);
    auto u = std::make_unique<UangLembar>(nilai);
    u->set_name("Laci" + std::to_string(nilai));
    u->set_custom_minimum_size(LEMBAR_LACI);
    u->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    u->pressed.connect(*this, [this, nilai] { _ambil(nilai); });
    auto* lembar = isi->add_child(std::move(u));
    auto hitung = ShopUI::label("", 15, TEKS_SEL, HAlign::CENTER);
    hitung->set_auto_translate(false);
    auto* label = isi->add_child(std::move(hitung));
    // Appended in PECAHAN order, without skipping any; _perbarui uses the same index for both
    // lists.
    _sel_laci.emplace_back(lembar, label);
    sel->add_child(std::move(isi));
    baris->add_child(std::move(sel));
  }
  laci->add_child(std::move(baris));
  return laci;
}

void ChangePanel::_ambil(int64_t nilai) {
  auto it = PadaroState::kas.find(nilai);
  // A denomination may be missing from kas or stand at 0, and both mean there is nothing to take.
  // This test keeps the count from going below zero, whatever the cell looks like.
  if (it == PadaroState::kas.end() || it->second <= 0) return;
  it->second -= 1;
  _nampan.push_back(nilai);
  _perbarui();
}

// The tray shows equal pieces as one with a number, so a tap on it returns a single piece: with
// three on the tray, two stay. Equal pieces are interchangeable, so it does not matter which one
// find meets first.
void ChangePanel::_kembalikan(int64_t nilai) {
  auto it = std::find(_nampan.begin(), _nampan.end(), nilai);
  if (it == _nampan.end()) return;
  _nampan.erase(it);
  PadaroState::kas[nilai] += 1;
  _perbarui();
}

// Redraws everything that depends on kas or _nampan, from those two alone. It keeps no earlier
// state, so it may be called after any change.
void ChangePanel::_perbarui() {
  for (size_t i = 0; i < _sel_laci.size(); ++i) {
    // Uses find and not operator[], so that drawing the panel adds no empty entries to the drawer.
    const auto it = PadaroState::kas.find(PadaroState::PECAHAN[i]);
    const int64_t n = it == PadaroState::kas.end() ? 0 : it->second;
    _sel_laci[i].first->set_redup(n <= 0);
    _sel_laci[i].second->set_text(formatv("×%d", n));
  }
  _atur_nampan();

  const int64_t diberi = _sum(_nampan);
  const int64_t sisa = _kembalian - diberi;
  // At least 1, so that an exact payment, with nothing due, does not give the bar an empty range.
  _bar->set_max(double(std::max<int64_t>(_kembalian, 1)));
  _bar->set_value(double(std::min(diberi, _kembalian)));
  // With 3000 due, a tray of 2000 leaves 1000: yellow, two thirds full. A tray of 5000 gives
  // -2000: red, the bar held at full by the min above. Exactly 3000 gives 0: mint, and only then
  // is the button enabled.
  const Color isi = sisa == 0 ? MINT : sisa < 0 ? ShopUI::MERAH : ShopUI::KUNING;
  _bar->add_theme_stylebox_override("fill", ShopUI::box(isi, isi, 8, 0, 0));
  _label_jumlah->set_text(formatv("%s / %s", PadaroState::rupiah(diberi), PadaroState::rupiah(_kembalian)));

  if (sisa > 0) {
    _tombol_serah->set_text(trf("Kurang %s", PadaroState::rupiah(sisa)));
  } else if (sisa < 0) {
    _tombol_serah->set_text(trf("Kelebihan %s — tap uang di nampan untuk ambil lagi", PadaroState::rupiah(-sisa)));
  } else {
    _tombol_serah->set_text(tr("Serahkan Kembalian ✓"));
  }
  _tombol_serah->set_disabled(sisa != 0);
}

void ChangePanel::_atur_nampan() {
  const PadaroState::Kas grup = _count(_nampan);
  _hint_nampan->set_visible(grup.empty());
  // Up to four groups stand 130 apart; from five on they move closer, 470 / 4 = 117.5 for five.
  // The last one then starts at 8 + 470 = 478 and, 118 wide, ends at 596 of the 600 available
  // before its tilt. Taking at least 2 keeps the divisor at 1 or more; for an empty tray size() -
  // 1 would wrap round.
  const float langkah = std::min(130.0f, 470.0f / float(std::max<size_t>(grup.size(), 2) - 1));
  // i numbers the groups shown and k the denominations, so the visible pieces close up without
  // gaps where a denomination is absent.
  size_t i = 0;
  for (size_t k = 0; k < PadaroState::PECAHAN.size(); ++k) {
    UangLembar* u = _lembar_nampan[k];
    const auto it = grup.find(PadaroState::PECAHAN[k]);
    u->set_visible(it != grup.end());
    if (it == grup.end()) continue;
    const bool genap = i % 2 == 0;
    u->set_position({8 + float(i) * langkah, genap ? 14.0f : 22.0f});
    // Neighbours alternate in height and tilt; the angles are in degrees and turned into radians
    // here.
    u->set_rotation((genap ? -4.0f : 3.0f) * PI / 180.0f);
    u->set_badge(it->second);
    ++i;
  }
}

void ChangePanel::_serahkan() {
  // Visibility is tested too: after an exact payment the cleared tray would match again, and a
  // second press would emit `selesai` twice.
  if (!is_visible() || _sum(_nampan) != _kembalian) return;
  // The customer's pieces stay in the drawer and the tray leaves with the customer: the drawer
  // has gained exactly the bill.
  _nampan.clear();
  _tutup("cash");
}

void ChangePanel::_saran_qris() {
  // A second run would take the customer's pieces out of the drawer again.
  if (!is_visible()) return;
  // The tray goes back before the payment is taken out, because it may hold the customer's own
  // pieces. If their only 50000 note lies on the tray, the drawer goes 0, 1, 0; the other way
  // round it would pass through -1.
  for (int64_t p : _nampan) PadaroState::kas[p] += 1;
  _nampan.clear();
  for (int64_t p : _bayar) PadaroState::kas[p] -= 1;
  _tutup("qris");
}

void ChangePanel::_tutup(const char* hasil_) {
  // The result is set before the signal, since listeners read it. Hiding also comes before it, so
  // that a listener which opens the next payment at once does not have its panel hidden
  // afterwards.
  hasil = hasil_;
  hide();
  selesai.emit();
}

}  // namespace padaro
