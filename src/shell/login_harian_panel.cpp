/*
 * Shows the login rewards as two rows of five boxes, cash above and stall packs below, and lets
 * the player claim the one that is due. tampilkan_jika_perlu waits until the game is idle and then
 * goes through buka, which puts the panel on its own layer and suspends until it closes. The panel
 * holds no reward state: _segarkan asks LoginHarian which box is next and whether it may be
 * claimed, then sets each box's keadaan, the button and the status line. The boxes paint
 * themselves from that keadaan, so _segarkan has to run after the rows are built and again after a
 * claim.
 */
#include "shell/login_harian_panel.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/font.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/viewport.hpp"
#include "shell/login_harian.hpp"
#include "shell/pegang_modal.hpp"
#include "shell/tutorial_action.hpp"
#include "shell/tutorial_director.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {

constexpr Color PUTIH{1, 1, 1};
// One background for each of the three states a box can be in; _draw picks among them.
constexpr Color LATAR_DIKLAIM{0.86f, 0.95f, 0.84f};
constexpr Color LATAR_HARI_INI{1.0f, 0.96f, 0.7f};
constexpr Color LATAR_MENUNGGU{1.0f, 0.98f, 0.92f};
constexpr Color ORANYE{0xe0 / 255.0f, 0x7a / 255.0f, 0.0f};                 // #e07a00
constexpr Color EMAS_TEPI{0xc9 / 255.0f, 0x96 / 255.0f, 0x2a / 255.0f};     // #c9962a
constexpr Color HIJAU_ABU{0.55f, 0.68f, 0.55f};
constexpr Color COKLAT_MUDA{0.82f, 0.7f, 0.52f};
constexpr Color KOIN{0.96f, 0.77f, 0.2f};
constexpr Color KOIN_TEPI{0.7f, 0.5f, 0.08f};
// Stands in for the red of the envelope and the gold of the coin once a cash box is claimed,
// darkened by different amounts for the coin, its rim and its letters.
constexpr Color ABU{0.68f, 0.66f, 0.63f};
constexpr Color HIJAU_TICK{0.2f, 0.62f, 0.28f};
constexpr Color HIJAU_TUA{0.1f, 0.42f, 0.16f};

// The stall picture of a pack item.
std::string gambar_item(const std::string& id) {
  // These two ids have picture names of their own; any other id is put into the lauk_ pattern, so
  // "nasi" gives assets/minigame/lauk_nasi.png. A new pack item needs a picture of that name or a
  // case here.
  if (id == "sambal_merah") return "assets/minigame/sambal_merah.png";
  if (id == "lalapan") return "assets/minigame/lalapan_penuh.png";
  return "assets/minigame/lauk_" + id + ".png";
}

// The parent takes ownership; the returned pointer is only for later changes and must not outlive
// the parent. The label ignores the mouse, so it does not take clicks.
eng::Label* tambah_label(eng::Node& induk, const std::string& teks, int ukuran, Color warna,
                         eng::HAlign rata = eng::HAlign::LEFT) {
  auto l = ShopUI::label_tetap(teks, ukuran, warna, rata);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return induk.add_child(std::move(l));
}

// The mark is laid out around its centre, so the caller only has to keep the 13-pixel radius
// inside the box.
void tick(eng::Canvas& c, Vector2 pusat) {
  c.draw_circle(pusat, 13.0f, HIJAU_TICK);
  const std::array<Vector2, 3> garis{pusat + Vector2{-6, 0}, pusat + Vector2{-2, 5}, pusat + Vector2{7, -5}};
  c.draw_polyline(garis, PUTIH, 3.0f, true);
}

}  // namespace

// --- One box -----------------------------------------------------------------------------------

LoginHarianPanel::_Kotak::_Kotak(int hari_, bool paket_)
    : eng::Control((paket_ ? "Paket" : "Uang") + std::to_string(hari_ + 1)), hari(hari_), paket(paket_) {
  // hari counts from 0 while the node name counts from 1: the first boxes are "Uang1" and
  // "Paket1". The height depends on the row, since a pack needs room for a picture, a name and a
  // count.
  set_custom_minimum_size({LEBAR_KOTAK, paket ? TINGGI_PAKET : TINGGI_UANG});
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

// Paints from keadaan, hari and paket alone. The background goes first and the tick last, so that
// the tick lies over whatever the box shows.
void LoginHarianPanel::_Kotak::_draw(eng::Canvas& c) {
  const bool hari_ini = keadaan == Keadaan::HARI_INI;
  const bool diklaim = keadaan == Keadaan::DIKLAIM;
  eng::StyleBoxFlat s;
  s.set_corner_radius_all(12);
  s.bg_color = diklaim ? LATAR_DIKLAIM : hari_ini ? LATAR_HARI_INI : LATAR_MENUNGGU;
  // The order of the tests matters: today's orange wins in both rows, then a pack keeps its gold
  // edge even when claimed, and only a cash box turns grey-green on being claimed.
  s.border_color = hari_ini ? ORANYE : paket ? EMAS_TEPI : diklaim ? HIJAU_ABU : COKLAT_MUDA;
  s.set_border_width_all(hari_ini ? 4 : 2);
  c.draw_style_box(s, {{0, 0}, size()});
  if (const eng::Font* f = eng::Font::get_default()) {
    // Text is placed by its baseline, so the ascent is added to put the top of the letters about 8
    // pixels below the edge.
    c.draw_string(f, {0, 8 + f->get_ascent(16)}, trf("Hari %d", hari + 1), eng::HAlign::CENTER,
                  size().x, 16, ShopUI::TEKS);
  }
  if (paket) {
    _gambar_paket(c);
  } else {
    _gambar_uang(c);
  }
  if (diklaim) tick(c, {size().x - 16, 16});
}

void LoginHarianPanel::_Kotak::_gambar_uang(eng::Canvas& c) const {
  const bool diklaim = keadaan == Keadaan::DIKLAIM;
  const float cx = size().x / 2;
  // The envelope with its flap, and the gold coin over its corner.
  const Color amplop = diklaim ? ABU : MERAH;
  // The envelope is 72 wide, centred by starting 36 left of the middle. Its lower right corner is
  // at (cx + 36, 86), which the coin at (cx + 24, 80) with radius 15 just covers.
  const eng::Rect2 badan{{cx - 36, 40}, {72, 46}};
  c.draw_rect(badan, amplop);
  const std::array<Vector2, 3> lipatan{badan.position, badan.position + Vector2{36, 24},
                                       badan.position + Vector2{72, 0}};
  c.draw_polyline(lipatan, amplop.darkened(0.3f), 2.0f, true);
  const Vector2 koin{cx + 24, 80};
  c.draw_circle(koin, 15.0f, diklaim ? ABU.darkened(0.15f) : KOIN);
  c.draw_circle_outline(koin, 15.0f, diklaim ? ABU.darkened(0.35f) : KOIN_TEPI, 2.0f, true);
  const eng::Font* f = eng::Font::get_default();
  // Without a font the envelope and coin still show; only the writing is left out.
  if (!f) return;
  c.draw_string(f, {koin.x - 15, koin.y + f->get_ascent(12) / 2 - 1}, "Rp", eng::HAlign::CENTER, 30, 12,
                diklaim ? ABU.darkened(0.5f) : KOIN_TEPI.darkened(0.3f));
  c.draw_string(f, {0, size().y - 12}, PadaroState::rupiah(LoginHarian::uang_hari(hari)), eng::HAlign::CENTER,
                size().x, 18, ShopUI::TEKS);
}

void LoginHarianPanel::_Kotak::_gambar_paket(eng::Canvas& c) const {
  const LoginHarian::Paket isi = LoginHarian::paket_hari(hari);
  // The width below is divided by the number of items, so an empty pack has to leave first.
  if (isi.empty()) return;
  const eng::Font* f = eng::Font::get_default();
  // Outside a viewport there is no render context and so no picture, but the names and counts are
  // still drawn.
  eng::RenderContext* rc = viewport() ? viewport()->render_context() : nullptr;
  // Items share the width equally: one item gets the whole box, two would get half each.
  const float lebar = size().x / static_cast<float>(isi.size());
  for (size_t i = 0; i < isi.size(); ++i) {
    const auto& [id, jumlah] = isi[i];
    const float x0 = lebar * static_cast<float>(i);
    if (const eng::Texture* tex = rc ? rc->load_texture(gambar_item(id)) : nullptr) {
      // Fitted into 74 × 62 with its proportions kept, centred.
      const Vector2 t = tex->size();
      // The smaller ratio wins, so neither side overflows: a 148 × 62 picture gives min(0.5, 1) =
      // 0.5 and is drawn 74 × 31, starting at y = 34 + 15.5. Smaller pictures are enlarged the
      // same way. Holding each side to at least 1 avoids dividing by zero.
      const float k = std::min(74.0f / std::max(t.x, 1.0f), 62.0f / std::max(t.y, 1.0f));
      const Vector2 ukuran = t * k;
      c.draw_texture_rect(*tex, {{x0 + (lebar - ukuran.x) / 2, 34 + (62 - ukuran.y) / 2}, ukuran});
    }
    if (!f) continue;
    c.draw_string(f, {x0, 120}, tr(NasiBungkus::nama_isian(id)), eng::HAlign::CENTER, lebar, 15, ShopUI::TEKS);
    c.draw_string(f, {x0, size().y - 14}, eng::formatv("×%d", jumlah), eng::HAlign::CENTER, lebar, 20,
                  ShopUI::KAYU);
  }
}

// --- Opening -----------------------------------------------------------------------------------

eng::Task<> LoginHarianPanel::buka(eng::SceneTree& tree) {
  // One panel at a time: a second call returns at once instead of stacking another layer.
  if (is_open() || !tree.root()) co_return;
  // The first load of a run also settles a claim left pending and applies the streak rule, before
  // any box is built.
  LoginHarian::muat();
  auto layer = std::make_unique<eng::CanvasLayer>("LoginHarian");
  layer->set_layer(LAYER);
  layer->set_process_mode(eng::ProcessMode::ALWAYS);
  // The reference is taken before the layer is moved into pegang, as layer can no longer be used
  // after that.
  eng::NodeRef<LoginHarianPanel> ref = layer->add_child(std::make_unique<LoginHarianPanel>());
  // pegang lives in the coroutine's frame, so it stays in place through the wait below and is
  // released when the coroutine ends.
  PegangModal pegang(tree, std::move(layer), false);
  if (ref) co_await ref->closed.wait();
}

// Counts the game's own days, not the real ones the rewards follow: day 1 is refused, day 2
// onwards allowed. Without a calendar nothing holds the panel back.
bool LoginHarianPanel::hari_boleh() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return !cal || cal->get_total_day() >= 2;
}

// True when nothing else holds the player's attention. A router or director that does not exist
// counts as idle.
bool LoginHarianPanel::game_bebas() {
  const SceneRouter* router = SceneRouter::instance.get();
  const SceneDirector* sutradara = SceneDirector::instance.get();
  // The action cards close the director's run: the panel waits for them as for the stall.
  return !(router && router->busy) && !(sutradara && sutradara->playing) && !DialogueBox::is_active() &&
         !PadaroShop::instance && !TutorialDirector::perlu() && !TutorialAction::is_open() &&
         !DailyReportPanel::ditunggu();
}

eng::Task<> LoginHarianPanel::tampilkan_jika_perlu(eng::SceneTree& tree) {
  // Without a running tree a wait would come back at once and the loop below never end.
  if (_menunggu || !hari_boleh() || eng::SceneTree::current() == nullptr) co_return;
  // Set before the first wait, so that further calls during it return at once and only one loop
  // polls.
  _menunggu = true;
  // Cleared however the wait ends, or a game left during it would never show the panel again.
  struct Lepas {
    bool aktif = true;
    void lepas() {
      // Releases at most once. After the early release below another call may have set _menunggu
      // for its own wait, and the destructor must not clear that one when this coroutine ends.
      if (aktif) _menunggu = false;
      aktif = false;
    }
    ~Lepas() { lepas(); }
  } tanda;
  co_await eng::wait_seconds(JEDA_AWAL);
  while (!game_bebas()) co_await eng::wait_seconds(JEDA_ULANG);
  // The wait is over here, though the coroutine lives on while the panel is open; from now on
  // is_open keeps a second panel away.
  tanda.lepas();
  // Asked again because the wait can be long: the day may have changed, the reward may have been
  // claimed or the panel opened by other means.
  if (hari_boleh() && LoginHarian::siap_klaim() && !is_open()) co_await buka(tree);
}

// --- The panel ---------------------------------------------------------------------------------

LoginHarianPanel::LoginHarianPanel() : PanelModal("LoginHarianPanel") {}

// Builds the window from the inside out: each container is filled while still held here, then
// moved into its parent. The pointers kept in _uang, _paket, _status and _klaim do not own their
// nodes.
void LoginHarianPanel::_ready() {
  set_process_unhandled_input(true);
  ShopUI::redupkan(*this, 0.62f);

  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto jendela = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 4, 16);
  jendela->set_name("Jendela");
  auto v = std::make_unique<eng::VBoxContainer>("Isi");
  v->add_theme_constant_override("separation", 8);

  auto kepala = ShopUI::panel(MERAH, MERAH.darkened(0.25f), 12, 2, 10);
  kepala->set_name("Kepala");
  auto kv = std::make_unique<eng::VBoxContainer>("KepalaIsi");
  kv->add_theme_constant_override("separation", 2);
  tambah_label(*kv, tr("BANTUAN UMKM"), 32, PUTIH, eng::HAlign::CENTER);
  tambah_label(*kv, tr("Program Dana Bantuan Usaha Padaro Rakyat · Login 5 hari berturut-turut"), 15,
               PUTIH.darkened(0.08f), eng::HAlign::CENTER);
  kepala->add_child(std::move(kv));
  v->add_child(std::move(kepala));

  // Builds one row and notes its boxes in day order, the loop index becoming each box's hari. The
  // row is handed to its LukisanAnak with KREM, the window's own background colour.
  auto baris = [](eng::VBoxContainer& induk, bool paket, std::vector<_Kotak*>& kotak, LukisanAnak& lukisan) {
    auto h = std::make_unique<eng::HBoxContainer>(paket ? "BarisPaket" : "BarisUang");
    h->add_theme_constant_override("separation", 10);
    h->set_mouse_filter(eng::MouseFilter::IGNORE);
    for (int i = 0; i < LoginHarian::JUMLAH_HARI; ++i) kotak.push_back(h->add_child(std::make_unique<_Kotak>(i, paket)));
    lukisan.pasang(*induk.add_child(std::move(h)), ShopUI::KREM);
  };
  tambah_label(*v, tr("BANTUAN REGULER (gratis)"), 18, ShopUI::KAYU);
  baris(*v, false, _uang, _lukisan_uang);
  auto judul_paket = std::make_unique<eng::HBoxContainer>("JudulPaket");
  judul_paket->add_theme_constant_override("separation", 8);
  tambah_label(*judul_paket, tr("BANTUAN TAMBAHAN"), 18, ShopUI::KAYU);
  tambah_label(*judul_paket, tr("(paket bahan warung)"), 16, ShopUI::TEKS);
  v->add_child(std::move(judul_paket));
  baris(*v, true, _paket, _lukisan_paket);

  // Left empty here; the _segarkan call at the end fills it in.
  _status = tambah_label(*v, "", 17, ShopUI::TEKS, eng::HAlign::CENTER);
  _status->set_name("Status");
  _status->set_autowrap_mode(eng::AutowrapMode::WORD);
  // Room for the two lines of a claim, so the window keeps its size when they come.
  _status->set_custom_minimum_size({0, 46});

  auto tombol = std::make_unique<eng::HBoxContainer>("Tombol");
  tombol->add_theme_constant_override("separation", 14);
  tombol->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  auto klaim = ShopUI::button(tr("Klaim"), ShopUI::HIJAU, 20, {300, 50});
  klaim->set_name("Klaim");
  // _segarkan sets text that has already been translated and had its number filled in, so the
  // button must not look it up a second time.
  klaim->set_auto_translate(false);
  klaim->pressed.connect(*this, [this] { _klaim_hari_ini(); });
  _klaim = tombol->add_child(std::move(klaim));
  auto tutup_ = ShopUI::button("Tutup", ShopUI::MERAH, 20, {160, 50});
  tutup_->set_name("Tutup");
  tutup_->set_translation_context(KONTEKS_TOMBOL);
  tutup_->pressed.connect(*this, [this] { tutup(); });
  tombol->add_child(std::move(tutup_));
  v->add_child(std::move(tombol));

  jendela->add_child(std::move(v));
  tengah->add_child(std::move(jendela));
  add_child(std::move(tengah));
  // Comes last because it needs the boxes, the button and the status label to exist.
  _segarkan();
}

// Brings the whole panel in line with LoginHarian. berikut is the zero-based index of the next box
// and so also the number of boxes already claimed in this cycle.
void LoginHarianPanel::_segarkan() {
  const int berikut = LoginHarian::kotak_berikut();
  const bool siap = LoginHarian::siap_klaim();
  for (const std::vector<_Kotak*>* baris : {&_uang, &_paket}) {
    for (_Kotak* k : *baris) {
      // With two boxes claimed up to yesterday, berikut is 2: boxes 0 and 1 are claimed, 2 is
      // today's, 3 and 4 wait. Right after today's claim berikut is 3 and siap is false, so box 3
      // waits as well and no box is marked as today's.
      k->keadaan = k->hari < berikut              ? Keadaan::DIKLAIM
                   : k->hari == berikut && siap ? Keadaan::HARI_INI
                                                  : Keadaan::MENUNGGU;
    }
  }
  // The rows show a stored painting, so the new states appear only once both are marked for
  // repainting.
  _lukisan_uang.tandai();
  _lukisan_paket.tandai();
  if (!_klaim || !_status) return;
  _klaim->set_disabled(!siap);
  // Takes back the green that a claim's receipt leaves on the label.
  _status->add_theme_color_override("font_color", ShopUI::TEKS);
  if (siap) {
    _klaim->set_text(trf("Klaim Hari ke-%d", berikut + 1));
    _status->set_text(trf("Hari ini: %s%s", PadaroState::rupiah(LoginHarian::uang_hari(berikut)),
                                   tr(" + paket bahan")));
    return;
  }
  _klaim->set_text(tr("Sudah diklaim hari ini"));
  // berikut reaches 5 only after the fifth claim and stays there until the next day starts a new
  // cycle. Below that, + 1 turns the index into the day shown: after the third claim berikut is 3
  // and the text names day 4.
  _status->set_text(berikut < LoginHarian::JUMLAH_HARI
                        ? trf("Datang lagi BESOK untuk hari ke-%d (jangan bolos, nanti mengulang dari hari 1).", berikut + 1)
                        : tr("Semua 5 hari selesai! Siklus baru dimulai besok."));
}

// LoginHarian::klaim does the paying and saving; this only reports it. With nothing due, or a
// pending record that could not be written, it returns nothing and the panel stays as it was.
void LoginHarianPanel::_klaim_hari_ini() {
  std::optional<LoginHarian::Hadiah> h = LoginHarian::klaim();
  if (!h) return;
  Sfx::play(this, "coin", -4.0);
  // The receipt is built from what klaim returned, because the next box index has already moved on
  // by now.
  std::string teks = trf("Diterima: %s (masuk dompet)", PadaroState::rupiah(h->uang));
  if (!h->item.empty()) {
    std::string daftar;
    for (const auto& [id, n] : h->item) {
      // The comma goes before every item but the first, so a pack of one has none.
      if (!daftar.empty()) daftar += ", ";
      daftar += eng::formatv("%s ×%d", tr(NasiBungkus::nama_isian(id)), n);
    }
    teks += "\n" + tr("+ Bahan warung: ") + daftar;
  }
  // Must come before the two lines below: it writes its own status text and colour, which would
  // wipe out the receipt.
  _segarkan();
  _status->set_text(teks);
  _status->add_theme_color_override("font_color", HIJAU_TUA);
}

}  // namespace padaro
