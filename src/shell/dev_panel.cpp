/*
 * Keeps a DEV button on the HUD and, on toggle, builds a scrolling list in which each _bagian_
 * method adds one section. _panel doubles as the open state: it is set when the list is built and
 * cleared when it closes. Sections leave weak references to their pickers and labels in the
 * members, and the button handlers read these at the moment of the press. Buttons made through an
 * aksi helper run their action and then refresh, which rewrites the info and relationship labels;
 * the slot and quest sections write their own result labels. The picker item ids are indices into
 * _warga_ids and _quest_ids.
 */
#include "shell/dev_panel.hpp"

#include <algorithm>
#include <functional>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "engine/box_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/grid_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/option_button.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/text_format.hpp"
#include "hud/emote_bubble.hpp"
#include "quests/quest_bantu.hpp"
#include "shell/dev_cutscene_window.hpp"
#include "shell/dev_tools.hpp"
#include "shell/login_harian.hpp"
#include "shell/login_harian_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/character2d.hpp"

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {

constexpr Color JUDUL{0.86f, 0.72f, 1.0f};
constexpr Color GARIS{0.5f, 0.35f, 0.65f};
constexpr Color TOMBOL{0.38f, 0.22f, 0.52f};
constexpr Color TOMBOL_PERGI{0.2f, 0.45f, 0.62f};
// Three of these with two gaps of 4 take 386 units, which fits the 400 of LEBAR_DAFTAR. The emote
// grid does the same with four of 94 and three gaps: 388.
constexpr float LEBAR_TOMBOL = 126.0f;
constexpr float TINGGI_TOMBOL = 40.0f;
// A text longer than this wraps onto a third line in a grid button.
constexpr size_t TEKS_PANJANG = 24;
constexpr float TINGGI_TOMBOL_PANJANG = 54.0f;

void judul(eng::VBoxContainer& isi, const std::string& teks) {
  auto garis = std::make_unique<eng::ColorRect>("Pemisah");
  garis->set_color(GARIS);
  garis->set_custom_minimum_size({0, 2});
  garis->set_mouse_filter(eng::MouseFilter::IGNORE);
  isi.add_child(std::move(garis));
  DevPanel::label(isi, teks, 15, JUDUL);
}

// isi owns the grid; the returned pointer is only for filling it.
eng::GridContainer* grid(eng::VBoxContainer& isi, int kolom) {
  auto g = std::make_unique<eng::GridContainer>("Grid");
  g->set_columns(kolom);
  g->add_theme_constant_override("h_separation", 4);
  g->add_theme_constant_override("v_separation", 4);
  return isi.add_child(std::move(g));
}

// A list button: its text wraps inside a fixed width, and it lets the pointer pass on to the
// list, so the list drags over it.
eng::Button* tombol(eng::Container& induk, const std::string& teks, Color warna, float lebar,
                    std::function<void()> aksi) {
  // size() counts bytes, so a character outside ASCII counts more than once. "+Cash 50rb" has 10
  // and gets the height 40; the untranslated "Stall minuman: pasang + beri bahan x20" has 38 and
  // gets 54.
  const float tinggi = teks.size() > TEKS_PANJANG ? TINGGI_TOMBOL_PANJANG : TINGGI_TOMBOL;
  // The button itself has no text. A child label carries it, since the label can wrap inside the
  // fixed width.
  auto b = ShopUI::button("", warna, 12, {lebar, tinggi});
  b->set_name("Tombol");
  ShopUI::ratakan(*b);
  b->set_mouse_filter(eng::MouseFilter::PASS);
  auto l = ShopUI::label_tetap(teks, 12, ShopUI::warna_teks(warna), eng::HAlign::CENTER);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_vertical_alignment(eng::VAlign::CENTER);
  // The label covers the button, so it must ignore the pointer or it would take the presses.
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  l->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT, eng::PresetMode::MINSIZE, 3.0f);
  b->add_child(std::move(l));
  eng::Button* p = induk.add_child(std::move(b));
  // The button is its own receiver, while the actions passed in often capture the DevPanel. That
  // holds because the buttons live below the DevPanel in the tree and go with it.
  p->pressed.connect(*p, std::move(aksi));
  return p;
}

eng::OptionButton* pilihan(eng::VBoxContainer& isi) {
  auto o = std::make_unique<eng::OptionButton>("Pilihan");
  // Items arrive already translated or as names, so the picker must not translate them again.
  o->set_auto_translate(false);
  o->set_mouse_filter(eng::MouseFilter::PASS);
  o->add_theme_font_size_override("font_size", 13);
  o->set_custom_minimum_size({0, 34});
  return isi.add_child(std::move(o));
}

// Null when there is no calendar; each caller checks before using it.
GameCalendar* kalender() { return GameCalendar::instance.get(); }

}  // namespace

eng::Label* DevPanel::label(eng::Container& induk, const std::string& teks, int ukuran, Color warna) {
  auto l = ShopUI::label_tetap(teks, ukuran, warna);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return induk.add_child(std::move(l));
}

DevPanel::DevPanel() : eng::Control("DevPanel") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::IGNORE);

  auto dev = ShopUI::button("DEV", UNGU, 13, {52, 30});
  dev->set_name("TombolDev");
  dev->set_position(POSISI_TOMBOL);
  dev->set_size({52, 30});
  eng::Button* b = add_child(std::move(dev));
  b->pressed.connect(*this, [this] { toggle(); });
}

void DevPanel::toggle() {
  if (eng::PanelContainer* p = _panel.get()) {
    p->queue_free();
    // The queued panel still exists until the end of the frame. Clearing the reference now makes
    // is_open false at once, so another toggle in the same frame opens a new list instead of
    // closing the old one again.
    _panel.reset();
    return;
  }
  // Building comes first because refresh writes into labels that _bangun creates.
  _bangun();
  refresh();
}

void DevPanel::_unhandled_input(const eng::InputEvent& event) {
  const eng::KeyEvent* key = event.as<eng::KeyEvent>();
  // Only the first press counts. Without the echo test, holding F1 would open and close the panel
  // over and over.
  if (!key || key->key != eng::Key::F1 || !key->pressed || key->echo) return;
  toggle();
  // Marks the key as used, so that nothing further along reacts to the same press.
  if (tree()) tree()->set_input_as_handled();
}

float DevPanel::_tinggi_daftar(float atas) const {
  // Keeps 50 units free below the list. With atas at 54, a height of 720 gives 616, cut to 560;
  // 600 gives 496; 300 gives 196, raised to 200.
  return std::clamp(size().y - atas - 50.0f, TINGGI_MIN, TINGGI_MAKS);
}

void DevPanel::_bangun() {
  // Gives 54: the DEV button starts at 18 and is 30 high, so the panel opens 6 units below it and
  // leaves it free to press.
  const float atas = POSISI_TOMBOL.y + 36.0f;
  auto panel = ShopUI::panel(LATAR, UNGU, 12, 2, 10);
  panel->set_name("Panel");
  // The DevPanel around it ignores the pointer, so the panel has to stop it, or presses on its
  // background would reach the game behind.
  panel->set_mouse_filter(eng::MouseFilter::STOP);
  panel->set_position({16.0f, atas});

  auto scroll = std::make_unique<SwipeScroll>("Gulir");
  scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  scroll->set_custom_minimum_size({LEBAR_DAFTAR, _tinggi_daftar(atas)});
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 6);
  isi->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  eng::VBoxContainer& v = *isi;

  label(v, "DEV MODE", 18, TEKS);
  _info = label(v, "", 13, TEKS);
  // The order of these calls is the order of the sections on screen.
  _bagian_slot(v);
  _bagian_aksi(v);
  _bagian_relasi(v);
  _bagian_teleport(v);
  _bagian_quest(v);
  _bagian_adegan(v);
  _bagian_emote(v);

  scroll->add_child(std::move(isi));
  panel->add_child(std::move(scroll));
  // Set once everything is in place; from here on is_open returns true.
  _panel = add_child(std::move(panel));
}

// --- Sections ------------------------------------------------------------------------------------

void DevPanel::_bagian_slot(eng::VBoxContainer& isi) {
  judul(isi, tr("Save / Load state"));
  eng::OptionButton* o = pilihan(isi);
  // Item ids count from 0 and the labels from 1, so "Slot 1" is slot 0 for DevTools.
  for (int i = 0; i < DevTools::JUMLAH_SLOT; ++i) o->add_item(trf("Slot %d", i + 1), i);
  o->item_selected.connect(*o, [this](int) { _tampilkan_slot(""); });
  _slot_pilih = o;
  eng::HBoxContainer* baris = isi.add_child(std::make_unique<eng::HBoxContainer>("Baris"));
  // The slot is read when the button is pressed, not when it is built, so it follows the picker.
  // If the picker is gone, slot 0 is used.
  tombol(*baris, tr("Save state"), ShopUI::HIJAU, 160, [this] {
    const eng::OptionButton* o = _slot_pilih.get();
    _tampilkan_slot(DevTools::simpan_slot(o ? o->get_selected() : 0) ? tr("Tersimpan.") : tr("Gagal menyimpan."));
  });
  tombol(*baris, tr("Load state"), ShopUI::ORANYE, 160, [this] {
    const eng::OptionButton* o = _slot_pilih.get();
    const bool ok = DevTools::muat_slot(o ? o->get_selected() : 0);
    _tampilkan_slot(ok ? tr("Dimuat.") : tr("Gagal (slot kosong / sedang cutscene)."));
    // Loading changes the state the other labels show. refresh does not touch the slot label, so
    // the message just written stays.
    refresh();
  });
  _slot_info = label(isi, "", 13, TEKS);
  // Has to come after both _slot_pilih and _slot_info are set, since _tampilkan_slot returns
  // without writing if either is missing.
  _tampilkan_slot("");
}

void DevPanel::_tampilkan_slot(const std::string& pesan) {
  eng::Label* l = _slot_info.get();
  const eng::OptionButton* o = _slot_pilih.get();
  if (!l || !o) return;
  // A picker with nothing selected may report a negative index; it is shown as the first slot.
  const int i = std::max(o->get_selected(), 0);
  std::string teks = trf("Slot %d: %s", i + 1, DevTools::ringkasan_slot(i));
  // The whole text is rewritten each time, so an empty pesan removes the previous message and
  // leaves just the summary.
  if (!pesan.empty()) teks += "\n" + pesan;
  l->set_text(teks);
}

void DevPanel::_bagian_aksi(eng::VBoxContainer& isi) {
  eng::GridContainer* g = grid(isi, 3);
  // Each button acts, then the panel shows the new state.
  auto aksi = [this, g](const std::string& teks, std::function<void()> fn) {
    // fn moves into the button's own handler, because the aksi helper and its arguments are gone
    // long before the button is pressed.
    tombol(*g, teks, TOMBOL, LEBAR_TOMBOL, [this, fn = std::move(fn)] {
      fn();
      refresh();
    });
  };
  aksi(tr("+Cash 50rb"), [] { DevTools::tambah_cash(50000); });
  aksi(tr("+Bank 50rb"), [] { PadaroState::bank_masuk(50000, "Dev mode"); });
  aksi(tr("Cash receh"), [] { DevTools::tambah_cash(20000, DevTools::Uang::RECEH); });
  aksi(tr("+1 Nampan"), [] { DevTools::tambah_alat("nampan", 1); });
  aksi(tr("+1 Wajan"), [] { DevTools::tambah_alat("wajan", 1); });
  aksi(tr("Semua wadah"), [] { DevTools::semua_wadah(); });
  aksi(tr("+10 semua stok"), [] { DevTools::tambah_stok(10); });
  aksi(tr("+10 minyak"), [] { DevTools::tambah_bbm(10); });
  aksi(tr("+5 ikan tas"), [] { Inventory::add("kakap_merah", 5); });
  aksi(tr("+Serangga tas"), [] { DevTools::tambah_serangga(2); });
  aksi(tr("+Hadiah tas"), [] { DevTools::tambah_hadiah(2); });
  aksi(tr("Unlock semua"), [] { DevTools::unlock_semua(); });
  aksi(tr("Fase berikut"), [] {
    if (GameCalendar* cal = kalender()) cal->advance_phase();
  });
  aksi(tr("Hari berikut"), [] {
    if (GameCalendar* cal = kalender()) cal->sleep();
  });
  aksi(tr("Isi action"), [] { DevTools::isi_action(); });
  aksi(tr("Lompat Warga Meriah"), [] { (void)DevTools::lompat_event("kampung_meriah"); });
  aksi(tr("Stall Es Teh Solo (uji)"), [this] {
    // Needs the scene tree to open in, so the button does nothing while the panel is outside one.
    if (eng::SceneTree* t = tree()) eng::spawn(*this, EsTehMinigame::buka(*t));
  });
  aksi(tr("Stall minuman: pasang + beri bahan x20"), [] { BahanMinuman::beri_semua(20, true); });
  aksi(tr("Padaro: UPGRADE (Level 2 langsung jadi)"), [] { DevTools::padaro_level(true); });
  aksi(tr("Padaro: NON-UPGRADE (Level 1)"), [] { DevTools::padaro_level(false); });
  aksi(tr("Tutorial warung: ulang"), [] {
    // The flag is erased, not set to false, so a test for the key's presence fails as well.
    GameFlags::flags.erase("tutor_warung");
    GameFlags::set_flag("intro_selesai");
  });
  aksi(tr("Login harian (buka)"), [this] {
    if (eng::SceneTree* t = tree()) eng::spawn(*this, LoginHarianPanel::buka(*t));
  });
  aksi(tr("Login harian: besok"), [] { DevTools::login_besok(); });
  aksi(tr("Login harian: reset"), [] { LoginHarian::hapus(); });
  aksi(tr("+Alat mancing"), [] { DevTools::perlengkapan_mancing(10, 0); });
  aksi(tr("Pancing Lv3"), [] { DevTools::perlengkapan_mancing(10, 3); });
  aksi(tr("+10 reputasi"), [] { PadaroState::reputasi += 10; });
  // Made with tombol directly, since no refresh is wanted after closing. The is_open test matters
  // because the old list lives until the end of the frame: a second press in that time would make
  // toggle open a new one.
  tombol(*g, tr("Tutup", KONTEKS_TOMBOL), ShopUI::MERAH, LEBAR_TOMBOL, [this] {
    if (is_open()) toggle();
  });
}

void DevPanel::_bagian_relasi(eng::VBoxContainer& isi) {
  judul(isi, tr("Hubungan Warga (10 poin = 1 hati)"));
  eng::OptionButton* o = pilihan(isi);
  // The section is rebuilt at every opening, so without this the vector would grow by the full
  // list each time.
  _warga_ids.clear();
  for (const char* id : NpcData::URUTAN) {
    const std::string nama = NpcData::get_npc(id).get_string("nama");
    // The size is taken before the id is appended, so it equals the index that id is about to get:
    // 0 for the first villager, 1 for the second. _warga_terpilih relies on this match.
    o->add_item(nama.empty() ? id : nama, static_cast<int>(_warga_ids.size()));
    _warga_ids.emplace_back(id);
  }
  o->item_selected.connect(*o, [this](int) { refresh(); });
  _warga_pilih = o;
  _relasi_info = label(isi, "", 13, TEKS);

  eng::GridContainer* g = grid(isi, 3);
  auto aksi = [this, g](const std::string& teks, std::function<void(const std::string&)> fn) {
    tombol(*g, teks, TOMBOL, LEBAR_TOMBOL, [this, fn = std::move(fn)] {
      // The villager is looked up at the press, so one set of buttons serves whichever villager is
      // selected. The action receives an empty id if there is none.
      fn(_warga_terpilih());
      refresh();
    });
  };
  aksi(tr("+1 poin"), [](const std::string& id) { DevTools::tambah_relasi(id, 1); });
  aksi(tr("+10 (1 hati)"), [](const std::string& id) { DevTools::tambah_relasi(id, 10); });
  aksi(tr("+25 poin"), [](const std::string& id) { DevTools::tambah_relasi(id, 25); });
  aksi(tr("-10 (1 hati)"), [](const std::string& id) { DevTools::tambah_relasi(id, -10); });
  aksi(tr("Maks (100)"), [](const std::string& id) { DevTools::set_relasi(id, 100); });
  aksi(tr("Reset (0)"), [](const std::string& id) { DevTools::set_relasi(id, 0); });
  // These ignore the villager and use the helper only for the refresh that follows.
  for (int hari : {3, 7, 15}) {
    aksi(trf("Ke hari %d", hari), [hari](const std::string&) { DevTools::lompat_hari(hari); });
  }
}

// Turns the picker's item id back into a villager id. A missing picker, no selection or an id
// beyond the vector all give an empty string, which refresh shows as a blank label.
std::string DevPanel::_warga_terpilih() const {
  const eng::OptionButton* o = _warga_pilih.get();
  const int i = o ? o->get_selected_id() : -1;
  return i >= 0 && size_t(i) < _warga_ids.size() ? _warga_ids[size_t(i)] : std::string();
}

void DevPanel::_bagian_teleport(eng::VBoxContainer& isi) {
  judul(isi, tr("Teleport"));
  eng::GridContainer* g = grid(isi, 3);
  for (size_t i = 0; i < DevTools::MAP_TELEPORT.size(); ++i) {
    // The handler keeps the index by value, because teleport takes the position in MAP_TELEPORT
    // and not the label.
    tombol(*g, tr(DevTools::MAP_TELEPORT[i].label), TOMBOL_PERGI, LEBAR_TOMBOL,
           [i] { DevTools::teleport(static_cast<int>(i)); });
  }
}

void DevPanel::_bagian_quest(eng::VBoxContainer& isi) {
  judul(isi, tr("Papan Quest (Jalan 2)"));
  eng::OptionButton* o = pilihan(isi);
  _quest_ids.clear();
  for (const PekerjaanBantu& job : QuestBantu::DAFTAR()) {
    // As with the villagers, the item id is the index that job.id gets in _quest_ids on the next
    // line.
    o->add_item(eng::formatv("%s · %s", QuestBantu::nama_npc(job.id), tr(job.nama)), static_cast<int>(_quest_ids.size()));
    _quest_ids.push_back(job.id);
  }
  _quest_pilih = o;
  eng::HBoxContainer* baris = isi.add_child(std::make_unique<eng::HBoxContainer>("Baris"));
  for (int slot : {0, 1}) {
    tombol(*baris, trf("Pasang di tawaran %d", slot + 1), TOMBOL, 160, [this, slot] {
      // The returned text is shown as it is, whatever the outcome, so DevTools decides the
      // wording.
      const std::string hasil = DevTools::pasang_quest_bantu(_quest_terpilih(), slot);
      if (eng::Label* l = _quest_hasil.get()) l->set_text(hasil);
    });
  }
  tombol(isi, tr("Reset papan (tawaran & quest berjalan)"), ShopUI::MERAH, 0, [this] {
    DevTools::reset_papan();
    if (eng::Label* l = _quest_hasil.get()) l->set_text(tr("Papan direset: tawaran acak lagi, bisa ambil quest."));
  });
  // Created after the buttons so that it appears below them. Their handlers read _quest_hasil only
  // when pressed, by which time it is set.
  _quest_hasil = label(isi, "", 13, TEKS);
}

std::string DevPanel::_quest_terpilih() const {
  const eng::OptionButton* o = _quest_pilih.get();
  const int i = o ? o->get_selected_id() : -1;
  return i >= 0 && size_t(i) < _quest_ids.size() ? _quest_ids[size_t(i)] : std::string();
}

void DevPanel::_bagian_adegan(eng::VBoxContainer& isi) {
  judul(isi, tr("Lompat ke Cutscene"));
  const SceneDirector* d = SceneDirector::instance.get();
  // Checked only while the list is being built; scenes that arrive later show up after closing and
  // reopening the panel.
  if (!d || d->scenes.empty()) {
    label(isi, tr("(belum ada adegan)"), 13, TEKS);
    return;
  }
  tombol(isi, tr("Pilih Cutscene..."), ShopUI::ORANYE, 0, [this] {
    // The window is added to the DevPanel, not to the list, so closing the list leaves the window
    // open.
    DevCutsceneWindow* w = DevCutsceneWindow::buka(*this);
    w->dimainkan.connect(*this, [this] {
      // The list may already have been closed with F1 while the window was up; without this test
      // toggle would open it again after the jump.
      if (is_open()) toggle();
    });
  });
}

void DevPanel::_bagian_emote(eng::VBoxContainer& isi) {
  judul(isi, tr("Tes emote (di atas pemain)"));
  eng::GridContainer* g = grid(isi, 4);
  for (std::string_view emosi : EmoteBubble::EMOSI) {
    // Captures a view, not a copy of the text, so the strings in EMOSI must outlive the buttons.
    tombol(*g, std::string(emosi), TOMBOL, 94, [this, emosi] {
      eng::SceneTree* t = tree();
      // The player is looked up at each press, so a change of map or character does not leave an
      // old pointer behind. Without a tree, or without a Character2D in the group, nothing
      // happens.
      if (auto* pemain = t ? dynamic_cast<Character2D*>(t->get_first_node_in_group("player")) : nullptr) {
        pemain->emote(emosi, DETIK_EMOTE);
      }
    });
  }
}

// --- Refresh -------------------------------------------------------------------------------------

void DevPanel::refresh() {
  // With the list closed and freed the weak references are empty, so both labels are skipped and
  // just the stall is redrawn.
  if (eng::Label* l = _info.get()) {
    const GameCalendar* cal = kalender();
    const auto alat = [](const char* id) { return PadaroState::jumlah_alat(id); };
    // Without a calendar the line still appears, with day 0, no phase name and 0 actions left.
    l->set_text(
        trf("Hari ke-%d (%s) · action %d/%d", cal ? cal->get_total_day() : 0,
                     cal ? cal->get_phase_text() : std::string(), cal ? cal->actions_left : 0,
                     GameCalendar::jatah_action()) +
        "\n" +
        trf("Cash %s · Bank %s", PadaroState::rupiah(PadaroState::total_kas()),
                     PadaroState::rupiah(PadaroState::saldo_bank)) +
        "\n" +
        trf("Nampan %d · Wajan %d · Wadah M/I/L %d/%d/%d", alat("nampan"), alat("wajan"),
                     alat("wadah_sambal_merah"), alat("wadah_sambal_hijau"), alat("wadah_lalapan")) +
        "\n" + trf("Minyak %dx", PadaroState::minyak));
  }
  if (eng::Label* l = _relasi_info.get()) {
    const std::string id = _warga_terpilih();
    l->set_text(id.empty() ? std::string()
                           : trf("%d poin · %d hati", Relationship::get_poin(id), Relationship::level(id)));
  }
  // The tools change stall state directly, so an open stall is told to redraw here instead of by
  // each button.
  if (PadaroShop* shop = PadaroShop::instance.get()) shop->_refresh_objects();
}

}  // namespace padaro
