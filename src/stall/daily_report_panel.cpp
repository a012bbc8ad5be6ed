/*
 * Builds the window for a closed day and runs its two buttons. tampilkan() takes the pending
 * report from DailyReport, puts a panel on a layer of its own and waits on the selesai signal.
 * lanjut() emits that signal, which gives the player control again and lets tampilkan() free the
 * layer. buka_tips() pays the tip and settles the report at once, then leaves the coins and the
 * counting balance to a coroutine. While that runs, _animasi blocks both buttons, and a _tip above
 * zero marks the box as opened.
 */
#include "stall/daily_report_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/baca_simpanan.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scroll_container.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "stall/ad_service.hpp"
#include "stall/isi_panel.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color HIJAU_SALDO{0.15f, 0.55f, 0.25f};
constexpr Color ABU{0.45f, 0.4f, 0.35f};
// Matched by exact spelling and case against the first word of a name, so "Bu" counts as a title
// and "bu" does not.
constexpr std::array<std::string_view, 6> GELAR = {"Pak", "Bu", "Kang", "Ustad", "Mas", "Mbak"};

// terjemah is switched off for amounts, names and text already put together in the player's
// language, which are not lookup keys. Ignoring the mouse lets a press on the text reach the
// button beneath it, as on the tips button.
std::unique_ptr<Label> label(std::string teks, int ukuran, Color warna, bool terjemah = true,
                             HAlign rata = HAlign::LEFT) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, rata);
  l->set_auto_translate(terjemah);
  l->set_mouse_filter(MouseFilter::IGNORE);
  return l;
}

std::unique_ptr<ColorRect> garis(Color warna) {
  auto g = std::make_unique<ColorRect>("Garis");
  g->set_color(warna);
  g->set_custom_minimum_size({0, 2});
  g->set_mouse_filter(MouseFilter::IGNORE);
  return g;
}

// The title takes all the spare width, which pushes the amount to the right edge, so the figures
// of a box line up whatever the titles' lengths.
std::unique_ptr<HBoxContainer> baris(const std::string& judul, const std::string& nilai, Color warna, bool tebal) {
  auto b = std::make_unique<HBoxContainer>("Baris");
  b->set_mouse_filter(MouseFilter::IGNORE);
  auto kiri = label(judul, tebal ? 18 : 16, ShopUI::TEKS);
  kiri->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  b->add_child(std::move(kiri));
  b->add_child(label(nilai, tebal ? 18 : 16, warna, false, HAlign::RIGHT));
  return b;
}

// The calendar hands over its date untranslated ("Tgl 3, Rabu"): shown in the player's language.
std::string tanggal(const std::string& label) {
  // In "Tgl 3, Rabu" the comma is at index 5, so the day number reads as 3 and the weekday starts
  // at index 7. Number and weekday are then put into the translated pattern separately.
  const size_t koma = label.find(", ");
  int hari = 0;
  // A label of any other shape, the empty one included, is looked up whole.
  if (koma == std::string::npos || std::sscanf(label.c_str(), "Tgl %d,", &hari) != 1) return tr(label);
  return trf("Tgl %d, %s", hari, tr(label.substr(koma + 2)));
}

// A director or router that does not exist counts as idle, so the report can still show without
// them.
bool dunia_sibuk() {
  if (DialogueBox::is_active()) return true;
  if (SceneDirector* d = SceneDirector::instance.get(); d && d->playing) return true;
  if (SceneRouter* r = SceneRouter::instance.get(); r && r->busy) return true;
  return false;
}

}  // namespace

// A tip of 35,000 gives 6 + 3 = 9 coins, 100,000 reaches the cap of 16, and a negative tip counts
// as 0. The clamp is done in 64 bits before the cast, so a huge tip cannot wrap around in int.
int DailyReportPanel::jumlah_koin(int64_t tip) {
  return int(std::clamp<int64_t>(6 + std::max<int64_t>(tip, 0) / 10000, 6, 16));
}

// Splits on spaces, with runs of them counting as one. A title standing alone is kept, so "Bu"
// stays "Bu". The words are views into nama and are copied into a string only on return.
std::string DailyReportPanel::nama_pendek(std::string_view nama) {
  std::vector<std::string_view> kata;
  size_t i = 0;
  while (i < nama.size()) {
    while (i < nama.size() && nama[i] == ' ') ++i;
    const size_t awal = i;
    while (i < nama.size() && nama[i] != ' ') ++i;
    if (i > awal) kata.push_back(nama.substr(awal, i - awal));
  }
  // kata[0] is read below, so an empty or all-blank name has to leave here.
  if (kata.empty()) return {};
  const bool gelar = std::find(GELAR.begin(), GELAR.end(), kata[0]) != GELAR.end();
  return std::string(kata.size() > 1 && gelar ? kata[1] : kata[0]);
}

std::string DailyReportPanel::teks_jumlah(int64_t jumlah, bool masuk) {
  if (jumlah == 0) return PadaroState::rupiah(0);
  return (masuk ? "+" : "-") + PadaroState::rupiah(jumlah);
}

// The amount is negated before formatting so the minus stands in front of the currency: -5000
// becomes "-Rp 5.000".
std::string DailyReportPanel::teks_saldo(int64_t saldo) {
  return saldo < 0 ? "-" + PadaroState::rupiah(-saldo) : PadaroState::rupiah(saldo);
}

Task<> DailyReportPanel::tampilkan(SceneTree& tree) {
  // Cleared before the early return below: with nothing to show, a hold left set would keep
  // ditunggu() true and the other automatic panels waiting.
  DailyReport::tahan = false;
  // These checks have to come before ambil(), which hands the report out only once.
  if (is_open() || DailyReport::pending.empty() || !tree.root()) co_return;
  auto layer = std::make_unique<CanvasLayer>("LaporanHarian");
  layer->set_layer(LAYER);
  NodeRef<DailyReportPanel> ref = layer->add_child(std::make_unique<DailyReportPanel>(DailyReport::ambil()));
  // Frees the layer however this ends, also when the caller goes first.
  struct Pembuang {
    NodeRef<CanvasLayer> layer;
    ~Pembuang() {
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer))};
  if (ref) co_await ref->selesai.wait();
}

Task<> DailyReportPanel::cek_otomatis(SceneTree& tree) {
  if (DailyReport::tahan || DailyReport::pending.empty() || is_open()) co_return;
  // Counts this wait for as long as the coroutine lives. ditunggu() therefore stays true without a
  // gap between the last look at the world and the panel opening, and the count drops again on
  // every way out, also when the task is destroyed while waiting.
  struct Tunggu {
    Tunggu() { ++_menunggu; }
    ~Tunggu() { --_menunggu; }
  } tunggu;
  while (dunia_sibuk()) {
    co_await wait_seconds(JEDA_CEK);
    // The hold may have been set during the pause. Whoever set it shows the report, so this
    // showing gives way.
    if (DailyReport::tahan) co_return;
  }
  // tampilkan() checks again for an open panel and a pending report, since another showing may
  // have taken the report during the wait.
  co_await tampilkan(tree);
}

DailyReportPanel::DailyReportPanel(Dictionary laporan) : Control("DailyReportPanel"), _laporan(std::move(laporan)) {
  const Dictionary m = _laporan.get_dictionary("masuk"), k = _laporan.get_dictionary("keluar");
  // The report may come back from a slot: each figure is held to what money can be.
  auto uang = [](const Dictionary& d, const char* kunci) { return simpanan::angka_di(d, kunci, simpanan::Jenis::UANG); };
  // Income of 50,000 and 10,000 against expense of 20,000 and 5,000 gives 35,000. These are the
  // same four keys _kotak_uang() lists, so a new category has to be added in both places or the
  // balance will not match the boxes.
  _saldo = uang(m, "padaro") + uang(m, "jual") - uang(k, "padaro") - uang(k, "barang");
}

DailyReportPanel::~DailyReportPanel() = default;

void DailyReportPanel::_exit_tree() {
  // Cleared only while it still points here, so a panel that entered the tree later keeps its
  // place as the instance.
  if (instance.get() == this) instance = nullptr;
}

void DailyReportPanel::_ready() {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::IGNORE);
  if (Player* p = dynamic_cast<Player*>(tree()->get_first_node_in_group(Player::GROUP))) {
    // Control comes back through selesai, so whatever closes the panel has to emit it.
    p->can_control = false;
    NodeRef<Player> ref = p;
    // Held through a NodeRef because the player may be freed while the report is open; the handler
    // then does nothing.
    selesai.connect(*this, [ref] {
      if (Player* pl = ref.get()) pl->can_control = true;
    });
  }

  Control* tengah = ShopUI::latar_modal(*this, 0.55f);
  auto luar = panel_tembus(ShopUI::KREM, ShopUI::KAYU, 24, 4, 22);
  luar->set_name("Kartu");
  luar->set_custom_minimum_size({900, 0});
  auto kolom = std::make_unique<VBoxContainer>("Kolom");
  kolom->add_theme_constant_override("separation", 14);
  kolom->set_mouse_filter(MouseFilter::IGNORE);

  auto judul = label(trf("Laporan Harian · %s", tanggal(_laporan.get_string("label"))), 30, ShopUI::KAYU, false,
                     HAlign::CENTER);
  judul->set_name("Judul");
  kolom->add_child(std::move(judul));

  auto kotak = std::make_unique<HBoxContainer>("Kotak");
  kotak->add_theme_constant_override("separation", 14);
  kotak->set_mouse_filter(MouseFilter::IGNORE);
  kotak->add_child(_kotak_uang("Pendapatan", HIJAU_SALDO, true));
  kotak->add_child(_kotak_uang("Pengeluaran", MERAH, false));
  // On a day when no relationship rose or fell the box is left out, and the two money boxes share
  // the width.
  if (!_laporan.get_array("naik").empty() || !_laporan.get_array("turun").empty()) kotak->add_child(_kotak_hubungan());
  kolom->add_child(std::move(kotak));

  auto bawah = std::make_unique<HBoxContainer>("Bawah");
  bawah->add_theme_constant_override("separation", 14);
  bawah->set_mouse_filter(MouseFilter::IGNORE);
  auto saldo = panel_tembus(Color(1, 0.99f, 0.94f), Color(0.9f, 0.8f, 0.6f), 16, 2, 14);
  saldo->set_name("Saldo");
  saldo->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 2);
  isi->set_mouse_filter(MouseFilter::IGNORE);
  isi->add_child(label("Total hari ini", 18, ShopUI::KAYU, true, HAlign::CENTER));
  // Created empty; _tulis_saldo() fills in both text and colour once the whole card is built.
  auto angka = label("", 40, HIJAU_SALDO, false, HAlign::CENTER);
  angka->set_name("AngkaSaldo");
  _label_saldo = isi->add_child(std::move(angka));
  isi->add_child(label("Pendapatan - Pengeluaran", 13, ABU, true, HAlign::CENTER));
  auto tip = std::make_unique<HBoxContainer>("BarisTip");
  tip->set_mouse_filter(MouseFilter::IGNORE);
  auto tip_judul = label("+ Kotak tips (masuk dompet)", 15, EMAS.darkened(0.3f));
  tip_judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  tip->add_child(std::move(tip_judul));
  auto tip_angka = label("", 15, EMAS.darkened(0.3f), false, HAlign::RIGHT);
  tip_angka->set_name("AngkaTip");
  _label_tip = tip->add_child(std::move(tip_angka));
  _baris_tip = isi->add_child(std::move(tip));
  // Stays hidden until _animasi_tips() has an amount to show in it.
  _baris_tip->hide();
  saldo->add_child(std::move(isi));
  bawah->add_child(std::move(saldo));

  auto tombol = std::make_unique<VBoxContainer>("Tombol");
  tombol->add_theme_constant_override("separation", 10);
  tombol->set_mouse_filter(MouseFilter::IGNORE);
  tombol->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  // Two lines on the tips button: the action, and what the box may hold.
  auto tips = ShopUI::button("", ShopUI::ORANYE, 18, {300, 76});
  tips->set_name("TombolTips");
  // The button's own text is empty and these labels lie over it. They ignore the mouse, so the
  // press still lands on the button.
  auto dua = std::make_unique<VBoxContainer>("Teks");
  dua->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  dua->set_alignment(BoxAlignment::CENTER);
  dua->add_theme_constant_override("separation", 0);
  dua->set_mouse_filter(MouseFilter::IGNORE);
  const Color teks_tips = ShopUI::warna_teks(ShopUI::ORANYE);
  _judul_tips = dua->add_child(label("Buka Kotak Tips", 20, teks_tips, true, HAlign::CENTER));
  // The range is fixed text and is not read from AdService, so a change to what acak_tips() can
  // return has to be carried over here by hand.
  _catatan_tips = dua->add_child(label("dapat Rp 5.000 - Rp 100.000", 13, teks_tips, true, HAlign::CENTER));
  tips->add_child(std::move(dua));
  tips->pressed.connect(*this, [this] { buka_tips(); });
  _tombol_tips = tombol->add_child(std::move(tips));
  auto lanjut_btn = ShopUI::button("Lanjut", ShopUI::HIJAU, 22, {300, 56});
  lanjut_btn->set_name("TombolLanjut");
  lanjut_btn->pressed.connect(*this, [this] { lanjut(); });
  _tombol_lanjut = tombol->add_child(std::move(lanjut_btn));
  bawah->add_child(std::move(tombol));
  kolom->add_child(std::move(bawah));

  luar->add_child(std::move(kolom));
  _kartu = tengah->add_child(std::move(luar));

  // The tip's effects fly above everything and let every touch through.
  auto efek = std::make_unique<Control>("Efek");
  efek->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  efek->set_mouse_filter(MouseFilter::IGNORE);
  // Added after the card, because later siblings are drawn on top.
  _efek = add_child(std::move(efek));

  _tulis_saldo(_saldo);
  // The layout has to be settled before size() is read. The pivot is half the size, 450 across for
  // a card 900 wide, and with a stale size the card would not grow from its centre.
  update_layout();
  _kartu->set_pivot_offset(_kartu->size() / 2);
  _kartu->set_scale({0.94f, 0.94f});
  muncul_pelan(*_kartu, MUNCUL);
  tree()->create_tween(_kartu)->tween_property(_kartu, &Control::scale, &Control::set_scale, Vector2{1, 1}, MUNCUL);
}

std::unique_ptr<Control> DailyReportPanel::_kotak_uang(const char* judul, Color warna, bool masuk) {
  auto kotak = panel_tembus(Color(1, 0.99f, 0.95f), warna.lightened(0.4f), 16, 2, 14);
  kotak->set_name(masuk ? "Pendapatan" : "Pengeluaran");
  kotak->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 6);
  kolom->set_mouse_filter(MouseFilter::IGNORE);
  kolom->add_child(label(judul, 20, warna));
  const Dictionary d = _laporan.get_dictionary(masuk ? "masuk" : "keluar");
  const std::array<std::pair<const char*, const char*>, 2> isi =
      masuk ? std::array<std::pair<const char*, const char*>, 2>{{{"Hasil padaro", "padaro"}, {"Hasil jual barang", "jual"}}}
            : std::array<std::pair<const char*, const char*>, 2>{{{"Belanja padaro", "padaro"}, {"Beli barang", "barang"}}};
  // Summed from the same bounded figures the constructor uses, so the two boxes' totals subtract
  // to exactly the balance shown below them.
  int64_t total = 0;
  for (const auto& [teks, kunci] : isi) {
    const int64_t n = simpanan::angka_di(d, kunci, simpanan::Jenis::UANG);
    total += n;
    kolom->add_child(baris(tr(teks), teks_jumlah(n, masuk), ShopUI::TEKS, false));
  }
  kolom->add_child(garis(warna.lightened(0.5f)));
  kolom->add_child(baris(tr("Total"), teks_jumlah(total, masuk), warna, true));
  kotak->add_child(std::move(kolom));
  return kotak;
}

std::unique_ptr<Control> DailyReportPanel::_kotak_hubungan() {
  auto kotak = panel_tembus(Color(1, 0.97f, 0.98f), PINK.lightened(0.4f), 16, 2, 14);
  kotak->set_name("Hubungan");
  kotak->set_custom_minimum_size({260, 0});
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 6);
  kolom->add_child(label("Hubungan", 20, PINK.darkened(0.2f)));
  auto gulir = std::make_unique<ScrollContainer>("Gulir");
  // The avatars scroll sideways only, so a day with many changed villagers does not stretch the
  // card.
  gulir->set_vertical_scroll_mode(ScrollMode::DISABLED);
  gulir->set_horizontal_scroll_mode(ScrollMode::AUTO);
  gulir->set_custom_minimum_size({230, 112});
  auto deret = std::make_unique<HBoxContainer>("Avatar");
  deret->add_theme_constant_override("separation", 8);
  for (const Variant& v : _laporan.get_array("naik")) deret->add_child(_avatar(v.as_string(), true));
  for (const Variant& v : _laporan.get_array("turun")) deret->add_child(_avatar(v.as_string(), false));
  gulir->add_child(std::move(deret));
  kolom->add_child(std::move(gulir));
  kotak->add_child(std::move(kolom));
  return kotak;
}

std::unique_ptr<Control> DailyReportPanel::_avatar(const std::string& id, bool naik) {
  std::string nama = NpcData::get_npc(id).get_string("nama");
  // An id without a name in NpcData still gets an avatar, under the id with its first letter
  // raised: "lala" shows as "Lala".
  if (nama.empty()) {
    nama = id;
    // The cast matters because toupper is undefined for negative char values, which bytes outside
    // ASCII can be.
    if (!nama.empty()) nama[0] = char(std::toupper(static_cast<unsigned char>(nama[0])));
  }
  auto kolom = std::make_unique<VBoxContainer>(naik ? "Naik" : "Turun");
  kolom->add_theme_constant_override("separation", 2);
  kolom->set_mouse_filter(MouseFilter::IGNORE);
  auto wajah = std::make_unique<Control>("Wajah");
  wajah->set_custom_minimum_size({72, 72});
  wajah->set_mouse_filter(MouseFilter::IGNORE);
  wajah->add_child(NpcAvatar::buat(nama, 72));
  auto lencana = std::make_unique<LencanaBulat>(24, naik ? PINK : MERAH);
  // The badge is 24 wide, so from x 52 it ends at 76 and juts out 4 past the 72-wide face, as it
  // does at the top.
  lencana->set_position({52, -4});
  lencana->set_mouse_filter(MouseFilter::IGNORE);
  auto panah = label(naik ? "▲" : "▼", 12, Color(1, 1, 1), false, HAlign::CENTER);
  panah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  panah->set_vertical_alignment(VAlign::CENTER);
  lencana->add_child(std::move(panah));
  wajah->add_child(std::move(lencana));
  kolom->add_child(std::move(wajah));
  kolom->add_child(label(nama_pendek(nama), 13, ShopUI::TEKS, false, HAlign::CENTER));
  return kolom;
}

// The colour is set on each call as well as the text, because a tip can lift a negative balance
// above zero while it counts up. Zero itself is green.
void DailyReportPanel::_tulis_saldo(int64_t nilai) {
  _label_saldo->set_text(teks_saldo(nilai));
  _label_saldo->add_theme_color_override("font_color", nilai < 0 ? MERAH : HIJAU_SALDO);
}

void DailyReportPanel::_denyut_saldo() {
  Control* l = _label_saldo;
  // Taken anew for each pulse, as the label's size may change with its text, and the pulse should
  // grow from the middle.
  l->set_pivot_offset(l->size() / 2);
  Tween* t = tree()->create_tween(l);
  t->tween_property(l, &Control::scale, &Control::set_scale, Vector2{1.12f, 1.12f}, 0.06);
  t->tween_property(l, &Control::scale, &Control::set_scale, Vector2{1, 1}, 0.1);
}

void DailyReportPanel::lanjut() {
  // _animasi_tips() is still writing to this panel's labels, so closing waits until it is done.
  if (_animasi) return;
  // Settled before the signal, because the signal wakes tampilkan(), which then frees the layer
  // with this panel on it.
  DailyReport::selesai();
  selesai.emit();
}

void DailyReportPanel::buka_tips() {
  // _tip is not reset after the payment, so a box that paid cannot pay again on this panel.
  if (_animasi || _tip > 0) return;
  _animasi = true;
  _tombol_tips->set_disabled(true);
  _tombol_lanjut->set_disabled(true);
  _tip = AdService::acak_tips();
  // Paid before the animation starts, so the money does not depend on the animation running to its
  // end.
  PadaroState::terima_tunai(_tip);
  // Paid: a restart must not bring the box back to open again.
  DailyReport::selesai();
  spawn(*this, _animasi_tips());
}

Task<> DailyReportPanel::_animasi_tips() {
  // The old balance is kept for the count, while _saldo moves on at once: saldo() already includes
  // the tip when the label still shows the earlier figure.
  const int64_t lama = _saldo;
  _saldo += _tip;
  const Rect2 tombol = _tombol_tips->get_global_rect();
  // A global position works as a local one inside _efek, since _efek fills the panel and the panel
  // fills the screen.
  const Vector2 asal = tombol.position + tombol.size / 2;

  // The tip row fades in a second after the box opened.
  _label_tip->set_text("+" + PadaroState::rupiah(_tip));
  {
    Control* tip = _baris_tip;
    Tween* t = tree()->create_tween(tip);
    t->tween_interval(1.0);
    // The row is shown inside the callback, after the interval, so it does not appear at full
    // strength before its fade begins.
    t->tween_callback([tip] {
      tip->show();
      muncul_pelan(*tip, 0.25);
    });
  }

  // The gold amount pops up at the button and rises away.
  auto melayang = label("+" + PadaroState::rupiah(_tip), 28, EMAS, false, HAlign::CENTER);
  melayang->set_custom_minimum_size({240, 36});
  // Half of the 240 width centres the amount on the button, and the 50 lifts its 36 height clear
  // above the button's middle.
  melayang->set_position(asal - Vector2{120, 50});
  Control* teks = _efek->add_child(std::move(melayang));
  Sfx::play(this, "coin");
  {
    Tween* t = tree()->create_tween(teks);
    // Rising and fading run together for 0.9 seconds. The chain() below puts the freeing after
    // both; as one more parallel step it would remove the label at the start.
    t->set_parallel();
    t->tween_property(teks, &Control::position, &Control::set_position, teks->position() - Vector2{0, 70}, 0.9);
    t->tween_property(static_cast<CanvasItem*>(teks), &CanvasItem::modulate, &CanvasItem::set_modulate,
                      Color(1, 1, 1, 0), 0.9);
    t->chain().tween_callback([teks] { teks->queue_free(); });
  }

  // Coins fly one after another into the balance, each making it pulse as it lands.
  const Rect2 saldo = _label_saldo->get_global_rect();
  // The 10 is half a coin's width, so the coin's centre, not its corner, lands in the middle of
  // the balance.
  const Vector2 tujuan = saldo.position + saldo.size / 2 - Vector2{10, 10};
  const int n = jumlah_koin(_tip);
  RandomNumberGenerator& rng = global_rng();
  for (int i = 0; i < n; ++i) {
    auto koin = std::make_unique<LencanaBulat>(20, EMAS);
    koin->set_mouse_filter(MouseFilter::IGNORE);
    koin->set_position(asal - Vector2{10, 10});
    Control* k = _efek->add_child(std::move(koin));
    // Up to 60 to either side and 20 to 70 upwards, since y grows downwards: the coins burst apart
    // before they head for one point.
    const Vector2 sebar{float(rng.randf_range(-60, 60)), float(rng.randf_range(-70, -20))};
    Tween* t = tree()->create_tween(k);
    t->tween_property(k, &Control::position, &Control::set_position, k->position() + sebar, 0.15);
    t->tween_property(k, &Control::position, &Control::set_position, tujuan, 0.35);
    const double nada = rng.randf_range(0.9, 1.3);
    // The coin and its pitch are captured by value, because the loop has moved on to later coins
    // by the time this one lands.
    t->tween_callback([this, k, nada] {
      Sfx::play(this, "coin", -8.0, nada);
      _denyut_saldo();
      k->queue_free();
    });
    co_await wait_seconds(JEDA_KOIN);
  }
  // Each coin needs 0.15 + 0.35 = 0.5 seconds and the last one started JEDA_KOIN ago, so by the
  // end of this wait it has landed and the count can begin.
  co_await wait_seconds(0.5);

  const int64_t baru = _saldo;
  // Tweens a fraction and rounds to whole money: from 35,000 to 55,000, a quarter of the way shows
  // 40,000.
  tree()->create_tween(_label_saldo)->tween_method<double>(
      [this, lama, baru](const double& f) { _tulis_saldo(lama + int64_t(std::llround(double(baru - lama) * f))); },
      0.0, 1.0, HITUNG_NAIK);
  co_await wait_seconds(HITUNG_NAIK);
  // Writes the exact figure, whatever step the tween had reached when the wait ended.
  _tulis_saldo(baru);
  _denyut_saldo();
  co_await wait_seconds(0.3);

  // Only the continue button is enabled again; the tips button stays disabled and its text now
  // says why.
  _judul_tips->set_text("Kotak tips sudah dibuka");
  _catatan_tips->hide();
  _tombol_lanjut->set_disabled(false);
  _animasi = false;
}

}  // namespace padaro
