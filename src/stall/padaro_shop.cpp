/*
 * Runs the stall screen: arranging the display, the open shift, closing and the sales report, with
 * wrapping rice as a side trip from set-up. _bangun builds the stage and the interface,
 * start_shift opens, _process drives the clock and the customers, and end_shift hands over to a
 * coroutine that leads to the report. Portions on the tray or in a pan have already left
 * PadaroState's stock, so the ways out must put them on a rack or back. Coroutines hold a NodeRef
 * and look the stall up again after waiting, because it may be freed meanwhile. A lesson plays on
 * PadaroState too, with the real values set aside in a sandbox.
 */
#include "stall/padaro_shop.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "core/game_flags.hpp"
#include "core/music_player.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/deferred.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "items/buff_makanan.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/antrian_hud.hpp"
#include "stall/change_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/tutorial_minuman_warung.hpp"
#include "stall/qris_panel.hpp"
#include "stall/rak_matang.hpp"
#include "stall/resep_lauk.hpp"
#include "stall/shift_report.hpp"
#include "stall/shop_customer.hpp"
#include "stall/shop_object.hpp"
#include "stall/tata_warung.hpp"
#include "stall/tatakan.hpp"
#include "stall/wajan.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {


}  // namespace

// Every field of the stall, copied as it stands: putting it back through the loader would
// repair it (an empty oil reserve would come back full).
struct PadaroShop::Sandbox {
  // The initialisers take the copy the moment a Sandbox is constructed, so it must be built before
  // the stall is reset for the lesson.
  PadaroState::Kas kas = PadaroState::kas;
  int64_t saldo_bank = PadaroState::saldo_bank;
  std::vector<PadaroState::Mutasi> mutasi = PadaroState::mutasi;
  std::map<std::string, int64_t> stok = PadaroState::stok;
  std::vector<std::string> etalase = PadaroState::etalase;
  std::map<std::string, int64_t> harga = PadaroState::harga;
  std::map<std::string, int64_t> peralatan = PadaroState::peralatan;
  int64_t minyak = PadaroState::minyak;
  int64_t reputasi = PadaroState::reputasi;
  int64_t total_pendapatan = PadaroState::total_pendapatan;
  std::string fase_tutup = PadaroState::fase_tutup;
  std::map<std::string, int64_t> rak_matang = PadaroState::rak_matang;
  int64_t rak_hari = PadaroState::rak_hari;
  bool stok_siap = PadaroState::_stok_siap;
  bool kas_siap = PadaroState::_kas_siap;
  bool ucap_habis = PadaroState::ucap_habis;

  // Mirrors the fields above one for one: a field copied there but not put back here would leave
  // the lesson's value in the player's game.
  void pulihkan() const {
    PadaroState::kas = kas;
    PadaroState::saldo_bank = saldo_bank;
    PadaroState::mutasi = mutasi;
    PadaroState::stok = stok;
    PadaroState::etalase = etalase;
    PadaroState::harga = harga;
    PadaroState::peralatan = peralatan;
    PadaroState::minyak = minyak;
    PadaroState::reputasi = reputasi;
    PadaroState::total_pendapatan = total_pendapatan;
    PadaroState::fase_tutup = fase_tutup;
    PadaroState::rak_matang = rak_matang;
    PadaroState::rak_hari = rak_hari;
    PadaroState::_stok_siap = stok_siap;
    PadaroState::_kas_siap = kas_siap;
    PadaroState::ucap_habis = ucap_habis;
  }

  // True only when a calendar existed as the sandbox was made; otherwise tanggal holds nothing to
  // restore.
  bool ada_tanggal = false;
  GameCalendar::Tanggal tanggal;
};

PadaroShop::PadaroShop() : eng::CanvasLayer("PadaroShop") { set_layer(LAYER); }

PadaroShop::~PadaroShop() = default;

void PadaroShop::register_scene() {
  eng::SceneRegistry::register_scene(SCENE, [] {
    auto shop = std::make_unique<PadaroShop>();
    // Must be set before the node enters the tree, since _enter_tree takes the music and _ready
    // builds the stall only when it is true.
    shop->penuh = true;
    return std::unique_ptr<eng::Node>(std::move(shop));
  });
}

// Besides answering, this tidies up: a shelved stall counts only within the phase in which it was
// closed, and one from another phase is freed here.
bool PadaroShop::ada_jeda() {
  PadaroShop* s = sedang_jeda.get();
  if (!s) {
    sedang_jeda.reset();
    return false;
  }
  if (s->kunci_jeda == PadaroState::kunci_fase()) return true;
  // The phase moved on under a kept stall: its food is kept, the shift is dropped.
  s->selamatkan_makanan();
  s->queue_free();
  sedang_jeda.reset();
  return false;
}

int PadaroShop::jumlah_halaman() const {
  // The extra display fixes the count at 2. Otherwise the trays are divided by PER_HALAMAN and
  // rounded up, so one tray too many for a page opens the next, and no trays still give one page.
  if (PadaroState::punya("etalase_tambahan")) return 2;
  const int64_t nampan = PadaroState::jumlah_alat("nampan");
  return static_cast<int>(std::max<int64_t>(1, (nampan + PER_HALAMAN - 1) / PER_HALAMAN));
}

void PadaroShop::ganti_halaman(int h) {
  h = std::clamp(h, 0, jumlah_halaman() - 1);
  // Compared after the limiting, so asking for a page past the end while on the last one changes
  // nothing and leaves a hold in progress alone.
  if (h == halaman) return;
  _cancel_hold();
  halaman = h;
  _refresh_objects();
}

ChangePanel* PadaroShop::panel_kembalian() const { return dynamic_cast<ChangePanel*>(_panel_kembalian.get()); }
QrisPanel* PadaroShop::panel_qris() const { return dynamic_cast<QrisPanel*>(_panel_qris.get()); }

bool PadaroShop::_jendela_bayar() const {
  const eng::Control* k = _panel_kembalian.get();
  const eng::Control* q = _panel_qris.get();
  return (k && k->is_visible()) || (q && q->is_visible());
}

eng::Task<> PadaroShop::beritahu_jeda(eng::SceneTree& tree) {
  co_await InfoKartu::tampilkan(tree, "Warung Masih Buka",
                                "Warung kamu masih buka dan pelanggan menunggu. Balik ke Padaro dulu, "
                                "lanjutkan atau tutup warungnya, baru bisa tidur.");
}

// --- Life ------------------------------------------------------------------------------------

void PadaroShop::_enter_tree() {
  instance = this;
  _layar = LayarPenuh::buka("warung");
  // _musik remembers that this stall has put its music on the stack, so the track is pushed once
  // and taken off once across entering, shelving, resuming and leaving.
  if (penuh && !_musik) {
    MusicPlayer::tumpuk("padaro");
    _musik = true;
  }
}

void PadaroShop::_exit_tree() {
  if (penuh) {
    if (!tutorial && !_tanpa_simpan) {
      // What is still out on the counter goes with it: onto the racks, or back to stock.
      _simpan_rak();
      // _simpan_rak has just set these portions apart in stok_tertahan. They must join the stock
      // before the clear below, or they would be lost with the counter.
      for (const auto& [id, n] : PadaroState::stok_tertahan) PadaroState::stok[id] += n;
    }
    PadaroState::stok_tertahan.clear();
    if (_musik) MusicPlayer::lepas("padaro");
    _musik = false;
    // Comes after the other clean-up, so what the lesson left in the stall's state is overwritten
    // by the player's own values.
    if (tutorial) _pulihkan_sandbox();
  }
  // While this stall was shelved another one may have become the instance, so only its own entry
  // is taken back.
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

void PadaroShop::_ready() {
  if (!penuh) return;
  _bangun();
  set_process(true);
}

void PadaroShop::_bangun() {
  if (!menu) menu = &PadaroMenu::muat();
  // Seeded from the game's generator, so a seeded run replays its customers.
  rng.seed(eng::global_rng().randi());
  _npc_sudah_datang.clear();
  _warga_datang.clear();
  // Must precede siapkan_kas, siapkan_stok and the display, which would otherwise work on the
  // player's state instead of the lesson's.
  if (tutorial) _siapkan_sandbox();
  PadaroState::siapkan_kas();
  PadaroState::siapkan_stok(*menu);

  _bangun_pinggir();
  // A lesson picks its layout by its own kind, whatever the player owns: the drinks lesson gets
  // the drinks corner even before it is bought.
  const bool upgrade = tutorial ? tutorial_minuman : BahanMinuman::punya_stall();
  TataWarung::Hasil h = TataWarung::muat(TataWarung::PATH, upgrade);
  for (const std::string& w : h.peringatan) eng::log::warn("PadaroShop", w);
  _panggung = add_child(std::move(h.panggung));
  _objects = ShopObject::kumpulkan(*_panggung);
  for (ShopObject* o : _objects) {
    o->shop = this;
    // If the layout holds several trays, the first becomes the serving tray.
    if (auto* t = dynamic_cast<Tatakan*>(o); t && !_tatakan.get()) _tatakan = t;
    if (auto* pan = dynamic_cast<Wajan*>(o)) pan->reset();
  }
  if (Tatakan* t = _tatakan.get()) {
    // Serving carries the tray off and back to here.
    posisi_tatakan_asal = t->position();
    // Each change on the tray redraws the checklist of the customer at the counter, so the code
    // that places or removes food need not do it.
    t->berubah.connect(*this, [this] {
      ShopCustomer* c = _pelanggan.get();
      if (c && _tatakan.get()) c->perbarui_ceklis(_tatakan->isi());
    });
  }
  _pasang_etalase();
  // Follows kumpulkan and the display: the racks must exist on the stage before the saved pieces
  // can be put on them.
  _pulihkan_rak();
  _refresh_objects();

  using eng::Control;
  auto* ui = make_child<Control>("UI");
  ui->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  ui->set_mouse_filter(eng::MouseFilter::IGNORE);
  _ui = ui;

  // The set-up panel, centred at the top of the counter.
  auto panel = ShopUI::panel();
  panel->set_name("PanelSetup");
  panel->set_custom_minimum_size({520, 0});
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 10);
  _judul = kolom->add_child(ShopUI::label("", 26, ShopUI::KAYU, eng::HAlign::CENTER));
  _teks = kolom->add_child(ShopUI::label("", 17, ShopUI::TEKS, eng::HAlign::CENTER));
  _teks->set_auto_translate(false);  // two texts on two lines
  auto baris = std::make_unique<eng::HBoxContainer>("Tombol");
  baris->add_theme_constant_override("separation", 12);
  baris->set_alignment(eng::BoxAlignment::CENTER);
  auto* kembali_btn = baris->add_child(ShopUI::button("Kembali", ShopUI::KAYU, 18, {130, 52}));
  kembali_btn->set_name("Kembali");
  kembali_btn->pressed.connect([this] { kembali(); });
  // The lesson cannot be left by this button until "tutor_warung" is set; a later replay shows it
  // again.
  kembali_btn->set_visible(!(tutorial && tutorial_wajib()));
  auto* kelola = baris->add_child(ShopUI::button("Kelola", ShopUI::ORANYE, 18, {120, 52}));
  kelola->set_name("Kelola");
  kelola->pressed.connect([this] { buka_kelola(); });
  _btn_kelola = kelola;
  if (bisa_bungkus_sendiri()) {
    auto* bungkus = baris->add_child(ShopUI::button("Nasi Bungkus", ShopUI::KAYU, 18, {150, 52}));
    bungkus->set_name("NasiBungkus");
    bungkus->pressed.connect([this] { _mulai_bungkus(); });
  }
  auto* buka = baris->add_child(ShopUI::button("Buka Warung!", ShopUI::HIJAU, 20, {200, 52}));
  buka->set_name("BukaWarung");
  buka->pressed.connect([this] { start_shift(); });
  _btn_buka = buka;
  // Without the sticker, or in a lesson, these controls are not created and _perbarui_stiker
  // returns early.
  if (PadaroState::punya("stiker_qris") && !tutorial) {
    auto stiker = std::make_unique<eng::HBoxContainer>("Stiker");
    stiker->add_theme_constant_override("separation", 12);
    stiker->set_alignment(eng::BoxAlignment::CENTER);
    auto* tombol = stiker->add_child(ShopUI::button("", ShopUI::HIJAU, 16, {230, 42}));
    tombol->set_name("TombolStiker");
    tombol->pressed.connect([this] { _tukar_stiker(); });
    _btn_stiker = tombol;
    _lbl_stiker = stiker->add_child(ShopUI::label("", 15, ShopUI::TEKS));
    _lbl_stiker->set_auto_translate(false);
    kolom->add_child(std::move(stiker));
  }
  kolom->add_child(std::move(baris));
  panel->add_child(std::move(kolom));
  _panel = ui->add_child(std::move(panel));
  _perbarui_stiker();

  _bangun_hud(*ui);

  // The serving tray's buttons, centred on the stage's button point.
  auto aksi = std::make_unique<eng::VBoxContainer>("TombolAksi");
  aksi->add_theme_constant_override("separation", 8);
  aksi->set_custom_minimum_size({186, 0});
  auto* selesaikan = aksi->add_child(ShopUI::button("Selesaikan", ShopUI::HIJAU, 20, {186, 52}));
  selesaikan->set_name("Selesaikan");
  selesaikan->pressed.connect([this] { _aksi_utama(); });
  _btn_selesaikan = selesaikan;
  // Only while the customer at the counter wants a drink.
  auto* minuman = aksi->add_child(ShopUI::button("Minuman", ShopUI::HIJAU, 16, {186, 40}));
  minuman->set_name("Minuman");
  minuman->pressed.connect([this] { buka_minuman(); });
  minuman->set_visible(false);
  _btn_minuman = minuman;
  auto baris_aksi = std::make_unique<eng::HBoxContainer>("Baris");
  baris_aksi->add_theme_constant_override("separation", 6);
  auto* clear = baris_aksi->add_child(ShopUI::button("Clear", ShopUI::MERAH, 15, {56, 44}));
  clear->set_name("Clear");
  clear->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  clear->pressed.connect([this] { clear_tatakan(); });
  auto* undo = baris_aksi->add_child(ShopUI::button("Undo", ShopUI::KAYU, 15, {56, 44}));
  undo->set_name("Undo");
  undo->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  undo->pressed.connect([this] { undo_tatakan(); });
  auto* selesai = baris_aksi->add_child(ShopUI::button("Selesai", ShopUI::ORANYE, 15, {56, 44}));
  selesai->set_name("Selesai");
  selesai->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  selesai->pressed.connect([this] { _selesai_bungkus(); });
  selesai->set_visible(false);
  _btn_selesai = selesai;
  aksi->add_child(std::move(baris_aksi));
  aksi->set_visible(false);
  _aksi = ui->add_child(std::move(aksi));

  _bangun_toast(*ui);

  // The payment panels, opened when a customer pays.
  _panel_kembalian = static_cast<eng::Control*>(ui->add_child(std::make_unique<ChangePanel>()));
  _panel_qris = static_cast<eng::Control*>(ui->add_child(std::make_unique<QrisPanel>()));

  auto laporan = std::make_unique<ShiftReport>();
  laporan->set_visible(false);
  laporan->closed.connect([this] {
    // start_shift spent the action without moving the phase on. After a midday shift with no
    // actions left, the phase advances here, once the report is closed; with actions left it stays
    // midday.
    if (_tutup_di_siang) {
      GameCalendar* cal = GameCalendar::instance.get();
      if (cal && cal->phase == Phase::SIANG && cal->actions_left <= 0) cal->advance_phase();
    }
    closed.emit();
  });
  _laporan = ui->add_child(std::move(laporan));

  // The counters start at zero for each built stall. Some keys the report reads, such as
  // "kabur_mahal", are not listed, which is why it treats an absent one as 0.
  for (const char* k : {"dilayani", "sempurna", "salah", "kabur", "gosong", "pendapatan", "reputasi", "bintang"}) {
    stats[k] = 0;
  }
  _apply_night(true);
  // The customer at the counter, hidden until one comes.
  auto pelanggan = std::make_unique<ShopCustomer>();
  pelanggan->set_name("Customer");
  // The bubble ends left of where the tutorial's card stands, so the card never hides its end.
  pelanggan->posisi_balon = POSISI_BALON;
  pelanggan->lebar_balon = LEBAR_BALON;
  if (const auto* titik = dynamic_cast<const eng::Node2D*>(_panggung->find_child("Pelanggan"))) {
    // The drinks corner's background stands the customer a little lower.
    pelanggan->set_position(titik->position() + eng::Vector2{0.0f, upgrade ? geser_pelanggan_upgrade : 0.0f});
  }
  pelanggan->hide();
  _pelanggan = _panggung->add_child(std::move(pelanggan));
  _masuk_setup();
  _sesuaikan();
  ui->resized.connect(*this, [this] { _sesuaikan(); });
  if (tutorial && !tutorial_minuman) {
    const std::vector<std::string> kurang = PadaroTutorial::kekurangan(*menu, *_panggung);
    for (const std::string& k : kurang) eng::log::warn("PadaroShop", "the stall lesson needs " + k);
    // A layout or menu that lacks what the stall lesson needs sets this flag, and the block below
    // then creates no tutor.
    tutorial_gagal = !kurang.empty();
  }
  if (tutorial && !tutorial_gagal) {
    std::unique_ptr<PadaroTutorial> t = tutorial_minuman ? std::make_unique<TutorialMinumanWarung>() : std::make_unique<PadaroTutorial>();
    t->shop = this;
    tutor = ui->add_child(std::move(t));
    // The drinks lesson starts inside an open shift.
    if (tutorial_minuman) eng::call_deferred([this] { start_shift(); }, lifetime());
  }
}

void PadaroShop::_pasang_etalase() {
  const auto trays = _slots();
  // A longer saved list keeps its extra entries until the display is next stored.
  if (PadaroState::etalase.size() < trays.size()) PadaroState::etalase.resize(trays.size());
  for (size_t i = 0; i < trays.size(); ++i) {
    // A dish put out before its recipe counted (an older save) leaves the tray: it is not for sale.
    std::string& id = PadaroState::etalase[i];
    // `id` refers into PadaroState::etalase, so clearing it removes the dish from the saved
    // display as well as from the tray.
    if (!ResepLauk::terbuka(id)) id.clear();
    trays[i]->set_item_id(id);
  }
}

void PadaroShop::_pulihkan_rak() {
  eng::Node2D* p = _panggung.get();
  if (!p) return;
  const GameCalendar* cal = GameCalendar::instance.get();
  // The -1 used without a calendar is the same value _simpan_rak writes, so the racks still match
  // when there is no date.
  const int64_t hari = cal ? cal->get_total_day() : -1;
  // Fried food lasts one day: three pieces saved on day 4 come back on day 4 but are dropped when
  // the stall is built on day 5. A lesson leaves the saved racks alone and starts with empty ones.
  if (tutorial || PadaroState::rak_hari != hari) {
    if (!tutorial) {
      PadaroState::rak_matang.clear();
      PadaroState::rak_hari = hari;
    }
    return;
  }
  for (RakMatang* r : p->find_descendants<RakMatang>()) {
    auto it = PadaroState::rak_matang.find(r->item_id);
    if (it == PadaroState::rak_matang.end()) continue;
    // Limited to the rack's size, in case the saved number is larger than the rack holds now.
    r->jumlah = static_cast<int>(std::clamp<int64_t>(it->second, 0, r->maks));
    r->refresh();
  }
}

void PadaroShop::_simpan_rak() {
  if (tutorial || !_panggung) return;
  std::map<std::string, int64_t> tertahan;
  PadaroState::rak_matang = _rak_untuk_simpan(tertahan);
  // A glass made for the customer holds stock taken from the stall: a save gives it back.
  for (const auto& [id, n] : _minuman_tertahan()) tertahan[id] += n;
  // Kept apart from stok because the portions are still on the counter. Adding them now would let
  // them be used twice if play goes on; _exit_tree adds them when the counter really goes.
  PadaroState::stok_tertahan = std::move(tertahan);
  const GameCalendar* cal = GameCalendar::instance.get();
  PadaroState::rak_hari = cal ? cal->get_total_day() : -1;
}

// Works on copied numbers and moves nothing, so it can run in the middle of a shift. It follows
// the same rule as selamatkan_makanan, which does move the food; a change to one belongs in the
// other.
std::map<std::string, int64_t> PadaroShop::_rak_untuk_simpan(std::map<std::string, int64_t>& ke_stok) const {
  // The racks as the end of the shift would leave them: the pans' pieces and the serving
  // tray's fried pieces onto their rack while it has room; the rest back to stock.
  std::map<std::string, std::pair<int, int>> rak;  // dish -> pieces, capacity
  for (ShopObject* o : _objects) {
    // If two racks carry the same dish, only the first is counted.
    if (auto* r = dynamic_cast<RakMatang*>(o); r && !rak.contains(r->item_id)) {
      rak[r->item_id] = {std::clamp(r->jumlah, 0, r->maks), r->maks};
    }
  }
  // With 5 of 6 places taken and two pieces to put down, the first fills the rack and the second
  // goes to ke_stok. A dish without a rack goes to ke_stok at once.
  auto taruh = [&rak, &ke_stok](const std::string& id) {
    auto it = rak.find(id);
    if (it != rak.end() && it->second.first < it->second.second) {
      ++it->second.first;
    } else {
      ++ke_stok[id];
    }
  };
  for (ShopObject* o : _objects) {
    auto* pan = dynamic_cast<Wajan*>(o);
    // A burnt piece is in neither state, so it is lost and not returned as stock.
    if (pan && (pan->state() == Wajan::State::GORENG || pan->state() == Wajan::State::MATANG)) taruh(pan->item_id);
  }
  if (const Tatakan* t = _tatakan.get()) {
    for (const std::string& id : t->isi()) {
      const MenuItem* m = menu ? menu->get_item(id) : nullptr;
      // Rice, display dishes and ids not on the menu go back to stock; only fried dishes look for
      // a rack.
      if (m && m->jenis == MenuItem::Jenis::GORENG) {
        taruh(id);
      } else {
        ++ke_stok[id];
      }
    }
  }
  std::map<std::string, int64_t> out;
  for (const auto& [id, isi] : rak) {
    if (isi.first > 0) out[id] = isi.first;
  }
  return out;
}

void PadaroShop::simpan_etalase() {
  const auto trays = _slots();
  // Without trays, for instance before the stage is built, the saved display would be wiped.
  if (trays.empty()) return;
  PadaroState::etalase.clear();
  for (const EtalaseSlot* t : trays) PadaroState::etalase.push_back(t->item_id());
}

// --- The opening rules -----------------------------------------------------------------------

bool PadaroShop::tutorial_wajib() { return !GameFlags::has("tutor_warung"); }

// One shift per phase: end_shift stores the phase's key in fase_tutup, and the stall stays shut
// until kunci_fase gives another. Mornings, or having no calendar, keep it shut too; a lesson
// ignores all of this.
bool PadaroShop::boleh_buka() const {
  if (tutorial) return true;
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || cal->phase == Phase::PAGI) return false;
  return PadaroState::fase_tutup != PadaroState::kunci_fase();
}

bool PadaroShop::etalase_siap() const {
  const auto trays = _slots();
  // Trays beyond the number owned do not count, even if they hold a dish. A negative number is
  // raised to 0 before the cast, which would otherwise make it huge.
  const size_t milik = static_cast<size_t>(std::max<int64_t>(0, PadaroState::jumlah_alat("nampan")));
  bool nasi = false;
  bool lauk = false;
  for (size_t i = 0; i < trays.size() && i < milik; ++i) {
    // Rice on two trays is not enough, nor are two side dishes; rice and egg are.
    const std::string& id = trays[i]->item_id();
    if (id.empty()) continue;
    (id == "nasi" ? nasi : lauk) = true;
  }
  return nasi && lauk;
}

void PadaroShop::_masuk_setup() {
  fase = Fase::SETUP;
  if (eng::Control* a = _aksi.get()) a->set_visible(false);
  const GameCalendar* cal = GameCalendar::instance.get();
  // Stays false in a lesson, so the morning texts do not appear there.
  const bool pagi = !tutorial && cal && cal->phase == Phase::PAGI;
  if (eng::Label* j = _judul.get()) j->set_text(pagi ? "Persiapan Warung" : "Tata Etalase");
  if (eng::Label* t = _teks.get()) {
    if (pagi) {
      t->set_text(tr("Pagi = waktunya siap-siap. Atur harga di Kelola, beli bahan\ndi Pasar atau app Order di HP. Warung bisa dibuka Siang & Malam."));
    } else if (!boleh_buka()) {
      t->set_text(tr("Warung sudah tutup untuk fase ini.\nKamu masih bisa tata etalase & atur harga."));
    } else {
      t->set_text(tr("Tap nampan untuk pilih isinya. Geser untuk tukar posisi.") + "\n" +
                  tr("Syarat buka: ada nasi + minimal 1 lauk lain."));
    }
  }
  if (eng::Button* b = _btn_buka.get()) {
    const bool boleh = boleh_buka();
    b->set_disabled(!boleh);
    b->set_text(boleh ? "Buka Warung!" : pagi ? "Buka Siang nanti" : "Sudah tutup");
  }
  if (eng::Control* p = _panel.get()) p->set_visible(true);
  _perbarui_hud();
}

// --- The shift ---------------------------------------------------------------------------------

void PadaroShop::start_shift() {
  // The button is not the only caller, since the drinks lesson calls this directly, so the phase
  // and the opening rule are checked again here.
  if (fase != Fase::SETUP || !boleh_buka()) return;
  if (!etalase_siap()) {
    toast("Etalase harus ada nasi dan minimal 1 lauk lain!", 2.4);
    return;
  }
  if (!tutorial) {
    // The action is paid on opening. The move from midday to night comes later, from the report's
    // closing or from _tanya_malam.
    if (GameCalendar* cal = GameCalendar::instance.get()) cal->pakai_tanpa_ganti(1);
  }
  _tutup_setup();
  tutup_picker();
  _cancel_hold();
  simpan_etalase();
  fase = Fase::BUKA;
  std::string efek;
  if (!tutorial) {
    // Taken only after the checks above, so a refused opening does not touch the food's effect.
    _buff_warung = BuffMakanan::ambil("warung");
    if (!_buff_warung.empty()) efek = trf("Efek %s aktif: pelanggan lebih sabar!", tr(BuffMakanan::nama(_buff_warung)));
    GameFlags::set_flag("tutor_etalase");
  }
  time_left = detik_per_fase;
  spawn_timer = JEDA_PELANGGAN_PERTAMA;
  if (eng::Control* a = _aksi.get()) a->set_visible(true);
  toast("Warung buka! Semangat jualan!", 2.0);
  // One notice shows at a time: the food's effect follows the opening one.
  if (!efek.empty()) eng::spawn(*this, _toast_nanti(std::move(efek), 2.0, 2.4));
  _perbarui_hud();
}

void PadaroShop::end_shift(bool timeout) {
  if (fase != Fase::BUKA) return;
  // Changed first: _process stops the clock and the customers outside BUKA, and a second call to
  // end_shift returns at once.
  fase = Fase::TUTUP;
  _atur_tombol_minuman();
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!tutorial) PadaroState::fase_tutup = PadaroState::kunci_fase();
  // Noted now because the report's handler needs to know in which phase the shift ended, and the
  // report is closed only later.
  _tutup_di_siang = !tutorial && cal && cal->phase == Phase::SIANG;
  _cancel_hold();
  // Tray and pans are emptied before the report, so the food is on the racks or in stock whatever
  // becomes of the coroutine below.
  selamatkan_makanan();
  _perbarui_hud();
  toast(timeout ? "Waktu habis, warung tutup!" : "Warung ditutup.", 2.0);
  eng::spawn(*this, _tutup_jalan(timeout));
}

eng::Task<> PadaroShop::_tutup_jalan(bool /*timeout*/) {
  eng::NodeRef<PadaroShop> self(this);
  // The customer being served finishes normally.
  while (self.get() && (self->cust == Cust::DATANG || self->cust == Cust::REAKSI || self->cust == Cust::BAYAR)) {
    co_await eng::next_frame();
  }
  PadaroShop* s = self.get();
  if (!s) co_return;
  if (AntrianHud* a = s->_antrian.get()) {
    a->set_antrian({}, s->maks_antrian);
    a->set_visible(false);
  }
  s->antrian.clear();
  // Emitted after the queue is cleared, so a listener that looks at it finds it empty.
  s->antrian_kosongkan.emit();
  if (s->cust == Cust::PESAN) {
    // Still waiting for the order: leaves without counting as run off.
    s->cust = Cust::PERGI;
    if (ShopCustomer* c = s->_pelanggan.get()) {
      c->set_mood(ShopCustomer::Mood::NORMAL);
      c->say("Yah, udah tutup ya… Besok lagi deh.");
    }
    co_await eng::wait_seconds(1.5);
    // The stall may have been freed during the wait, so the pointer from before is not used again.
    s = self.get();
    if (!s) co_return;
    if (ShopCustomer* c = s->_pelanggan.get()) c->hide();
    s->_lupakan_minuman();
    s->cust = Cust::KOSONG;
  }
  co_await eng::wait_seconds(0.6);
  // The phase is tested as well as the stall's existence, so the report opens only from the
  // closing state.
  if (PadaroShop* t = self.get(); t && t->fase == Fase::TUTUP) t->_tampilkan_laporan();
}

// The text is taken by value because the coroutine keeps it while waiting, after the caller's
// string is gone.
eng::Task<> PadaroShop::_toast_nanti(std::string teks, double setelah, double lama) {
  eng::NodeRef<PadaroShop> self(this);
  co_await eng::wait_seconds(setelah);
  if (PadaroShop* s = self.get()) s->toast(teks, lama);
}

// A customer in PESAN does not count, so a pause or a temporary closing is possible while an order
// is only waiting. An open payment window or dish picker does block it.
bool PadaroShop::_melayani() const {
  return cust == Cust::DATANG || cust == Cust::REAKSI || cust == Cust::BAYAR || _jendela_bayar() || picker_terbuka();
}

void PadaroShop::stok_habis() {
  // _stok_habis_jalan stays set while the card is up, so further calls do not stack a second one.
  if (fase != Fase::BUKA || tutorial || _stok_habis_jalan) return;
  eng::spawn(*this, _stok_habis());
}

eng::Task<> PadaroShop::_stok_habis() {
  eng::SceneTree* t = tree();
  if (!t) co_return;
  _stok_habis_jalan = true;
  PadaroState::ucap_habis = true;
  eng::NodeRef<PadaroShop> self(this);
  co_await InfoKartu::tampilkan(
      *t, "Dagangan ludes!",
      "Stok sudah tidak cukup untuk melayani pembeli, jadi warung ditutup dulu. Belanja stok baru di Pasar: "
      "Kang Cecep untuk ayam dan ikan, Bu Lala untuk nasi, telur, sayur, dan lainnya.");
  PadaroShop* s = self.get();
  if (!s) co_return;
  s->_stok_habis_jalan = false;
  // Does nothing if the shift has ended while the card was being read, since end_shift works only
  // in BUKA.
  s->end_shift(false);
}

// --- Set-up: management, wrapped rice, the QR sticker -----------------------------------------------

void PadaroShop::_tutup_setup() {
  if (eng::Control* p = _panel.get()) p->set_visible(false);
  tutup_picker();
  _cancel_hold();
}

void PadaroShop::buka_kelola() {
  if (fase != Fase::SETUP || KelolaPanel::is_open() || !tree()) return;
  eng::spawn(*this, _kelola_jalan());
}

eng::Task<> PadaroShop::_kelola_jalan() {
  eng::NodeRef<PadaroShop> self(this);
  // Its price changes show on the counter at once. Named before the await (g++ 12 frees a
  // capturing temporary inside co_await twice).
  std::function<void()> segarkan = [self] {
    if (PadaroShop* s = self.get()) s->_refresh_objects();
  };
  co_await KelolaPanel::buka(*tree(), menu, std::move(segarkan));
  // Refreshed once more after the panel has closed, through the reference, as the stall may be
  // gone by then.
  if (PadaroShop* s = self.get()) s->_refresh_objects();
}

bool PadaroShop::bisa_bungkus_sendiri() const { return !tutorial && GameCalendar::instance.get() != nullptr; }

void PadaroShop::_mulai_bungkus() {
  if (fase != Fase::SETUP || !bisa_bungkus_sendiri()) return;
  _tutup_setup();
  // With fase at BUNGKUS the clock stands still and the main button packs instead of serving;
  // _selesai_bungkus returns to set-up.
  fase = Fase::BUNGKUS;
  if (eng::Control* a = _aksi.get()) a->set_visible(true);
  if (eng::Button* b = _btn_selesaikan.get()) b->set_text("Simpan ke Tas");
  if (eng::Button* b = _btn_selesai.get()) b->set_visible(true);
  toast("Bikin nasi bungkus: ambil kertas bungkus, tap nasi + lauk (bebas), lalu Simpan ke Tas.", 4.0);
  _segarkan_pesanan_hud();
  _perbarui_hud();
  _sesuaikan();
}

void PadaroShop::_segarkan_pesanan_hud() {
  eng::Control* ui = _ui.get();
  if (!ui) return;
  // The old panel goes before the phase is tested, so calling this outside BUNGKUS simply removes
  // it. The reference is reset at once because queue_free only schedules the freeing.
  if (eng::Control* lama = _panel_pesanan.get()) lama->queue_free();
  _panel_pesanan.reset();
  if (fase != Fase::BUNGKUS) return;
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 2);
  int judul = 0;
  auto baris = [&kolom](const std::string& teks, eng::Color warna, int ukuran) {
    auto l = ShopUI::label(teks, ukuran, warna);
    l->set_auto_translate(false);
    kolom->add_child(std::move(l));
  };
  // Compares what the bag holds with what is needed: 1 of 2 shows a white dot, 2 of 2 a green
  // tick.
  auto butuh = [&baris](const std::string& id, int64_t jumlah) {
    const int64_t ada = Inventory::count(id);
    const bool cukup = ada >= jumlah;
    baris(trf("%s %s ×%d  (%s %d)", cukup ? "✓" : "•", NasiBungkus::ringkasan(id), jumlah, tr("di tas"), ada),
          cukup ? eng::Color(0.5f, 0.9f, 0.5f) : eng::Color(1, 1, 1), 15);
  };
  for (const eng::Dictionary& pesanan : PesananNpc::daftar()) {
    const std::string npc = pesanan.get_string("npc");
    baris(trf("Pesanan %s · sisa %d hari", PesananNpc::nama_npc(npc), PesananNpc::sisa_hari(pesanan)),
          ShopUI::KUNING, 16);
    for (const auto& [id, jumlah] : PesananNpc::kebutuhan(npc)) butuh(id, jumlah);
    ++judul;
  }
  const eng::Dictionary q = DailyQuest::aktif();
  // The board's quest is listed only when it asks for wrapped rice; other kinds cannot be met by
  // packing here.
  if (q.get_string("tipe") == "bungkus" && NasiBungkus::adalah(q.get_string("item"))) {
    baris(trf("Quest papan · antar ke %s", DailyQuest::nama_npc(q.get_string("npc"))), ShopUI::KUNING, 16);
    // An absent or zero amount counts as one.
    butuh(q.get_string("item"), std::max<int64_t>(1, q.get_int("jumlah", 1)));
    ++judul;
  }
  // No order and no quest means no panel; the empty column is freed with its unique_ptr.
  if (judul == 0) return;
  auto panel = ShopUI::panel({0.12f, 0.08f, 0.05f, 0.85f}, {0.12f, 0.08f, 0.05f, 0.85f}, 12, 0, 10);
  panel->set_name("PesananBungkus");
  panel->set_mouse_filter(eng::MouseFilter::IGNORE);
  panel->add_child(std::move(kolom));
  panel->set_position({12, 64});
  eng::Control* p = ui->add_child(std::move(panel));
  p->set_size(p->get_combined_minimum_size());
  // Under the toast: the panel stays the whole packing, the toast's instruction only a while.
  if (eng::Control* t = _panel_toast.get(); t && t->parent() == ui) {
    for (size_t i = 0; i < ui->child_count(); ++i) {
      if (ui->child(i) == t) {
        ui->move_child(p, static_cast<int>(i));
        break;
      }
    }
  }
  _panel_pesanan = p;
}

// One button, two jobs: its label is swapped with the phase, so the action must follow fase as
// well.
void PadaroShop::_aksi_utama() {
  if (fase == Fase::BUNGKUS) {
    if (_interactive()) _simpan_bungkus();
    return;
  }
  serve();
}

void PadaroShop::_simpan_bungkus() {
  Tatakan* t = _tatakan.get();
  if (!t) return;
  if (t->mode() != Tatakan::Mode::BUNGKUS) {
    toast("Ambil kertas bungkus dulu!", 1.6);
    return;
  }
  // Holds the reason for refusal, ready to show, or is empty when the contents make a valid pack.
  // The tray stays as it is on a refusal, so the player can correct it.
  const std::string salah = NasiBungkus::cek_syarat(t->isi());
  if (!salah.empty()) {
    toast(salah, 2.2);
    return;
  }
  // The id is built from the dishes on the tray, so it must be made before the tray is emptied.
  const std::string id = NasiBungkus::buat_id(t->isi());
  Inventory::add(id);
  // The portions left stock as they were placed.
  t->kosongkan();
  _refresh_objects();
  Sfx::play(this, "coin", -4.0);
  toast(trf("Nasi bungkus masuk tas! (×%d)", Inventory::count(id)), 2.2);
  _segarkan_pesanan_hud();
}

void PadaroShop::_selesai_bungkus() {
  if (fase != Fase::BUNGKUS) return;
  _kosongkan_tatakan();
  // Puts back the labels _mulai_bungkus changed; the same button serves customers in the next
  // shift.
  if (eng::Button* b = _btn_selesaikan.get()) b->set_text("Selesaikan");
  if (eng::Button* b = _btn_selesai.get()) b->set_visible(false);
  _masuk_setup();
  _segarkan_pesanan_hud();
}

// The flag records the sticker being off, so a newly bought sticker works without any flag being
// set.
bool PadaroShop::stiker_qris_aktif() const {
  return PadaroState::punya("stiker_qris") && !GameFlags::has(FLAG_STIKER_MATI);
}

void PadaroShop::_tukar_stiker() {
  if (GameFlags::has(FLAG_STIKER_MATI)) {
    GameFlags::flags.erase(eng::Variant(FLAG_STIKER_MATI));
  } else {
    GameFlags::set_flag(FLAG_STIKER_MATI);
  }
  Sfx::play(this, "tap", -6.0);
  _perbarui_stiker();
}

void PadaroShop::_perbarui_stiker() {
  eng::Button* b = _btn_stiker.get();
  eng::Label* l = _lbl_stiker.get();
  if (!b || !l) return;
  const bool nyala = stiker_qris_aktif();
  b->set_text(nyala ? "Sticker QRIS: NYALA" : "Sticker QRIS: MATI");
  ShopUI::warnai(*b, nyala ? ShopUI::HIJAU : ShopUI::NONAKTIF_ISI);
  // Rounded, not cut: 0.29 times 100 comes out just under 29 in floating point and would show as
  // 28%.
  const int persen = static_cast<int>(std::lround(100.0 * (nyala ? peluang_qris_stiker : peluang_qris)));
  l->set_text(eng::formatv(tr(nyala ? "QRIS lebih sering (%d%%)" : "QRIS biasa (%d%%)"), persen));
}

void PadaroShop::_tampilkan_laporan() {
  fase = Fase::LAPORAN;
  ShiftReport* r = _laporan.get();
  if (!r) {
    // Without a report panel there is no button to close, so the signal is sent here; otherwise
    // whoever waits for it would wait on.
    closed.emit();
    return;
  }
  const GameCalendar* cal = GameCalendar::instance.get();
  const std::string sub = cal ? trf("%s · %s", cal->get_phase_text(), cal->get_date_text()) : "";
  // Looks a counter up without creating it; one that never occurred in the shift shows as 0.
  auto n = [this](const char* k) {
    auto it = stats.find(k);
    return eng::Variant(it == stats.end() ? int64_t{0} : it->second);
  };
  const int64_t rep = stats["reputasi"];
  std::vector<ShiftReport::Baris> stat{
      {"Pelanggan dilayani", n("dilayani")},
      {"Pesanan sempurna", n("sempurna")},
      {"Pesanan salah", n("salah")},
      {"Pelanggan kabur", n("kabur")},
      {"  · kemahalan", n("kabur_mahal")},
      {"  · kelamaan antri", n("kabur_antri")},
      {"Lauk gosong", n("gosong")},
      {"Reputasi", eng::Variant(eng::formatv("%s%d  (total %d)", rep >= 0 ? "+" : "", rep, PadaroState::reputasi))},
  };
  ShiftReport::Uang uang;
  uang.total = stats["pendapatan"];
  // QR income is a part of the total: 50000 earned with 20000 by QR gives 20000 bank and 30000
  // cash. The limits keep both parts from going below zero when the total is positive.
  uang.bank = std::clamp<int64_t>(stats.contains("qris") ? stats["qris"] : 0, 0, std::max<int64_t>(0, uang.total));
  uang.cash = uang.total - uang.bank;
  uang.saldo_cash = PadaroState::total_kas();
  uang.saldo_bank = PadaroState::saldo_bank;
  // Money moved while the stall was shelved is listed separately and stays out of the shift's
  // income.
  if (jeda_keluar > 0) {
    uang.ekstra.emplace_back("Pengeluaran saat tutup sementara", "-" + PadaroState::rupiah(jeda_keluar));
  }
  if (jeda_masuk > 0) uang.ekstra.emplace_back("Pemasukan lain saat tutup sementara", "+" + PadaroState::rupiah(jeda_masuk));
  r->set_visible(true);
  const int64_t dilayani = stats["dilayani"];
  // The average per served customer: 14 stars from 4 customers give 3.5. With nobody served the
  // result is 0, which avoids dividing by zero.
  const double bintang = dilayani > 0 ? static_cast<double>(stats["bintang"]) / static_cast<double>(dilayani) : 0.0;
  r->open("Laporan Penjualan", sub, std::move(stat), std::move(uang), bintang);
}

void PadaroShop::kembali() {
  // An open shift cannot be left this way; it has to go through end_shift, which returns the food
  // and shows the report.
  if (fase != Fase::SETUP) return;
  simpan_etalase();
  closed.emit();
}

void PadaroShop::_process(double delta) {
  // Runs before the phase and pause checks, so notices also fade during set-up, in a pause and
  // after closing.
  _jalankan_toast(delta);
  if (_minuman_sedang) {
    // The drink panel counts the customer's patience down itself.
    const EsTehMinigame* m = EsTehMinigame::instance.get();
    ShopCustomer* c = _pelanggan.get();
    // The bar takes a share from 0 to 1: 15 seconds left of a patience of 60 shows 0.25. A
    // patience of 0 is skipped, as it cannot be divided by.
    if (m && c && patience > 0.0) c->set_patience(std::clamp(m->sabar_sisa() / patience, 0.0, 1.0));
  }
  if (fase != Fase::BUKA || _paused) return;
  // Lessons have no time limit; their customers are still moved below.
  if (!tutorial) {
    time_left -= delta;
    if (time_left <= 0.0) {
      time_left = 0.0;
      const GameCalendar* cal = GameCalendar::instance.get();
      if (cal && cal->phase == Phase::SIANG) {
        // At midday the player chooses between closing and going on; in any other phase the shift
        // just ends. The flag keeps the question from being asked twice.
        if (!_tanya_malam_jalan) eng::spawn(*this, _tanya_malam());
      } else {
        end_shift(true);
      }
      // Leaves before the customers are moved, so nobody loses patience in the frame in which time
      // ran out.
      return;
    }
  }
  _jalankan_pelanggan(delta);
  if (AntrianHud* a = _antrian.get(); a && a->is_visible()) a->gerak(delta);
  _perbarui_hud();
}

eng::Task<> PadaroShop::_tanya_malam() {
  eng::SceneTree* t = tree();
  if (!t) co_return;
  _tanya_malam_jalan = true;
  _set_paused(true);
  eng::NodeRef<PadaroShop> self(this);
  const int pilihan = co_await InfoKartu::pilih(
      *t, "Waktu Siang Habis",
      "Waktu siang sudah selesai. Mau tutup warung, atau lanjut jualan sampai malam?\n\n"
      "[b]Tutup warung[/b]: warung ditutup. Warung memakai 1 action Siang.\n"
      "[b]Lanjutkan ke Malam[/b]: warung tetap buka di fase Malam. Warung memakai 1 action Malam.",
      "Tutup warung", "Lanjutkan ke Malam");
  PadaroShop* s = self.get();
  if (!s) co_return;
  s->_tanya_malam_jalan = false;
  // The shift may have ended while the question was open; then neither answer applies.
  if (s->fase != Fase::BUKA) co_return;
  s->_set_paused(false);
  // Only option 1 goes on into the night; any other result closes the stall.
  if (pilihan != 1) {
    s->end_shift(true);
    co_return;
  }
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    // The phase must change before the action is paid, or the payment would come out of midday's
    // actions instead of the night's.
    cal->advance_phase();
    cal->pakai_tanpa_ganti(1);
  }
  // The night starts with a full phase's time; the customers and the food on the counter carry
  // over.
  s->time_left = s->detik_per_fase;
  s->_apply_night(false);
  s->toast("Malam tiba! Warung tetap buka.", 2.5);
  s->_perbarui_hud();
}

// Two halves: _paused stops the clock and the customers in _process, and disabling the stage stops
// the nodes on it, pans included. The interface lies outside the stage, so the buttons of a pause
// card still work.
void PadaroShop::_set_paused(bool v) {
  _paused = v;
  if (eng::Node2D* p = _panggung.get()) p->set_process_mode(v ? eng::ProcessMode::DISABLED : eng::ProcessMode::INHERIT);
}

void PadaroShop::pause_manual() {
  if (fase != Fase::BUKA || tutorial || _paused || _pause_manual) return;
  if (_melayani()) {
    toast("Selesaikan dulu pelanggan yang sedang dilayani.", 2.0);
    return;
  }
  eng::Control* ui = _ui.get();
  if (!ui) return;
  _set_paused(true);
  // Marks this pause as the player's own. lanjut_manual lifts only such a pause and leaves the one
  // _tanya_malam sets in place.
  _pause_manual = true;
  auto* veil = ui->make_child<eng::Control>("KartuPause");
  veil->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  veil->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::Control* tengah = ShopUI::latar_modal(*veil, 0.62f);
  auto kartu = ShopUI::panel();
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 12);
  kolom->add_child(ShopUI::label("Game Dijeda", 28, ShopUI::KAYU, eng::HAlign::CENTER));
  kolom->add_child(ShopUI::label("Waktu warung & pelanggan berhenti.", 18, ShopUI::TEKS, eng::HAlign::CENTER));
  auto* lanjut = kolom->add_child(ShopUI::button("▶ Lanjutkan", ShopUI::HIJAU, 20, {200, 52}));
  lanjut->pressed.connect([this] { lanjut_manual(); });
  kartu->add_child(std::move(kolom));
  tengah->add_child(std::move(kartu));
  _kartu_pause = veil;
}

void PadaroShop::lanjut_manual() {
  if (!_pause_manual) return;
  _pause_manual = false;
  if (eng::Control* k = _kartu_pause.get()) k->queue_free();
  _kartu_pause.reset();
  _set_paused(false);
}

// --- The pans -------------------------------------------------------------------------------------

void PadaroShop::tap_wajan(Wajan& pan) {
  if (_paused) return;
  const MenuItem* item = menu ? menu->get_item(pan.item_id) : nullptr;
  const std::string nama = item ? tr(item->nama) : pan.item_id;
  switch (pan.state()) {
    case Wajan::State::KOSONG:
      if (PadaroState::minyak <= 0) {
        toast("Minyak goreng habis! Beli di Bu Lala.", 2.0);
      } else {
        pan.tuang_minyak();
      }
      return;
    case Wajan::State::MINYAK:
      toast("Geser bahan mentah (ayam / ikan / empal) dari etalase ke sini", 2.0);
      return;
    case Wajan::State::GORENG:
      toast("Belum matang, tunggu bar-nya penuh", 2.0);
      return;
    case Wajan::State::MATANG: {
      RakMatang* rak = _rak_for(pan.item_id);
      // Without a rack, or with a full one, the piece stays in the pan and the player can tap
      // again later.
      if (!rak) {
        toast(trf("Tidak ada rak untuk %s", nama), 2.0);
      } else if (rak->is_full()) {
        toast(trf("Rak %s penuh (maks %d)", nama, rak->maks), 2.0);
      } else {
        if (eng::Node2D* p = _panggung.get()) {
          // The flight, the rack and the dish's id are all settled before angkat empties the pan.
          // The positions are converted to the stage's own coordinates.
          _fly("plating_" + pan.item_id, p->to_local(pan.global_position()), p->to_local(rak->global_position()));
        }
        rak->tambah();
        pan.angkat();
        _refresh_objects();
      }
      return;
    }
    case Wajan::State::GOSONG:
      // The portion is lost: it goes neither to a rack nor back to stock, and only the report's
      // count remembers it.
      ++stats["gosong"];
      pan.angkat();
      toast("Gosong… dibuang deh", 2.0);
      return;
  }
}

void PadaroShop::selamatkan_makanan() {
  // The portions noted here by an earlier save are about to be returned for real; keeping the note
  // would count them a second time.
  PadaroState::stok_tertahan.clear();
  _kosongkan_tatakan();
  for (ShopObject* o : _objects) {
    auto* pan = dynamic_cast<Wajan*>(o);
    if (!pan) continue;
    const Wajan::State st = pan->state();
    if (st == Wajan::State::GORENG || st == Wajan::State::MATANG) {
      RakMatang* rak = _rak_for(pan->item_id);
      // tambah returns false when the rack is full. With one place free and two pans of the same
      // dish, the first piece lands on the rack and the second goes back to stock.
      if (!rak || !rak->tambah()) PadaroState::kembalikan_stok(pan->item_id);
      pan->angkat();
    } else if (st == Wajan::State::GOSONG) {
      // Burnt food is thrown out without raising "gosong", which counts only the pieces the player
      // removes by tapping.
      pan->angkat();
    }
  }
}

void PadaroShop::taruh_di_wajan(Wajan& pan, const std::string& id) {
  if (pan.can_accept()) {
    // Oil is checked before ambil_stok, so a refusal for lack of oil takes no portion. If the
    // stock has none left, nothing happens at all.
    if (PadaroState::cek_bisa_goreng() == "minyak") {
      toast("Minyak goreng habis! Beli di Bu Lala.", 2.0);
    } else if (PadaroState::ambil_stok(id)) {
      pan.mulai_goreng(id);
      _refresh_objects();
    }
  } else if (pan.state() == Wajan::State::KOSONG) {
    toast("Wajannya kering! Klik wajan untuk tuang minyak.", 2.0);
  } else {
    toast("Wajan ini lagi dipakai", 2.0);
  }
}

// --- Closing for a while -------------------------------------------------------------------------

void PadaroShop::jeda() {
  // Needs an open, running shift and the "papan_jeda" tool. Otherwise it returns without a notice,
  // while the two refusals below tell the player why.
  if (fase != Fase::BUKA || tutorial || _paused || !PadaroState::punya("papan_jeda")) return;
  if (time_left < JEDA_MIN_SISA) {
    toast("Sisa waktu kurang dari 1 menit, tidak bisa tutup sementara!", 2.2);
    return;
  }
  if (_melayani()) {
    toast("Selesaikan dulu pelanggan yang sedang dilayani.", 2.2);
    return;
  }
  // Only announces the wish; the stall is shelved by terapkan_jeda.
  dijeda.emit();
}

void PadaroShop::terapkan_jeda() {
  // ada_jeda compares this key with the current one to tell whether the shelved shift may still be
  // resumed.
  kunci_jeda = PadaroState::kunci_fase();
  // Starting points for the money moved during the closing; terapkan_lanjut subtracts them from
  // the totals it finds then.
  _catat_keluar = DailyReport::total_keluar();
  _catat_masuk = DailyReport::total_masuk();
  simpan_etalase();
  sedang_jeda = this;
  // Gives up instance and sets sedang_jeda, so other code does not take the hidden stall for an
  // open one.
  if (instance.get() == this) instance.reset();
  _layar.lepas();
  if (_musik) MusicPlayer::lepas("padaro");
  _musik = false;
  hide();
  // Stops processing for the whole stall, so the shift's time, the patience and the pans stand
  // still until terapkan_lanjut.
  set_process_mode(eng::ProcessMode::DISABLED);
}

void PadaroShop::terapkan_lanjut() {
  if (sedang_jeda.get() == this) sedang_jeda.reset();
  // With 10000 spent before and 25000 now, 15000 is added. The sum runs over several closings, and
  // a total that has fallen, as after a new day's report, adds nothing instead of a negative
  // amount.
  jeda_keluar += std::max<int64_t>(0, DailyReport::total_keluar() - _catat_keluar);
  jeda_masuk += std::max<int64_t>(0, DailyReport::total_masuk() - _catat_masuk);
  instance = this;
  // The screen handle and the music were released on shelving; each is taken again only if it is
  // not already held, so neither is taken twice.
  if (!_layar.aktif()) _layar = LayarPenuh::buka("warung");
  if (!_musik) MusicPlayer::tumpuk("padaro");
  _musik = true;
  set_process_mode(eng::ProcessMode::INHERIT);
  show();
  _perbarui_hud();
  toast("Warung dilanjutkan!", 1.8);
}

// --- The tutorial's sandbox --------------------------------------------------------------------

void PadaroShop::_siapkan_sandbox() {
  // The copy has to exist before the reset on the next line, or the player's stall would be gone
  // for good.
  _sandbox = std::make_unique<Sandbox>();
  PadaroState::reset();
  PadaroState::siapkan_kas();
  PadaroState::siapkan_stok(*menu);
  // The lesson's own equipment and stock, set after siapkan_stok so that these amounts are the
  // ones that remain.
  PadaroState::peralatan["nampan"] = 3;
  PadaroState::peralatan["wajan"] = 1;
  for (const char* w : {"wadah_sambal_merah", "wadah_sambal_hijau", "wadah_lalapan"}) PadaroState::peralatan[w] = 0;
  PadaroState::stok["nasi"] = 6;
  PadaroState::stok["telur"] = 4;
  PadaroState::stok["ayam"] = 4;
  PadaroState::etalase.clear();
  if (tutorial_minuman) {
    // The drinks lesson skips arranging the display, so it gets a finished one; the stall lesson
    // starts with empty trays.
    PadaroState::etalase = {"nasi", "telur"};
    PadaroState::peralatan[BahanMinuman::ALAT] = 1;
    for (std::string_view id : BahanMinuman::ids()) BahanMinuman::tambah_gelas(id, 6);
  }
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    _sandbox->ada_tanggal = true;
    // The date is saved before the phase and the actions are changed for the lesson, so
    // pasang_tanggal can restore the real ones.
    _sandbox->tanggal = cal->tanggal();
    cal->phase = Phase::SIANG;
    cal->actions_left = GameCalendar::jatah_action();
  }
}

void PadaroShop::_pulihkan_sandbox() {
  // Nothing to do without a sandbox; a second call is harmless because the first one drops it at
  // the end.
  if (!_sandbox) return;
  _sandbox->pulihkan();
  if (_sandbox->ada_tanggal) {
    if (GameCalendar* cal = GameCalendar::instance.get()) {
      cal->pasang_tanggal(_sandbox->tanggal);
      // Announces the restored number of actions, so displays that listen do not go on showing the
      // lesson's.
      cal->actions_changed.emit(cal->actions_left);
    }
  }
  _sandbox.reset();
}

}  // namespace padaro
