/*
 * Builds the title's views in code and runs the coroutines that lead out of them. `_ready` lays
 * down the picture, the menu and the version label, while the pick and the name entry are built
 * when opened and freed when closed. Pointers into those two are null in between, so the code
 * tests them before use. The gender travels in `_choice` from the card press to `_mulai_baru`, the
 * name as an argument. The coroutines share `_sibuk`: each sets it before its first wait and
 * clears it on the paths that stay on the title, but leaves it set once the game scene has been
 * asked for.
 */
#include "shell/title_screen.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/game_version.hpp"
#include "core/teks.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/deferred.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/log.hpp"
#include "engine/panel_container.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/text_format.hpp"
#include "engine/texture_rect.hpp"
#include "engine/translation_server.hpp"
#include "main/main.hpp"
#include "save/cloud_alur.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "settings/settings_panel.hpp"
#include "shell/info_awal.hpp"
#include "shell/slot_panel.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;
using Gender = PlayerProfile::Gender;

constexpr Color BAYANG_LATAR{0.16f, 0.08f, 0.03f, 0.45f};
constexpr Color DIM{0, 0, 0, 0.55f};
constexpr Color NETRAL{0.85f, 0.82f, 0.76f};
constexpr Color KARTU_PILIH{1.0f, 0.9f, 0.55f};
constexpr Color KARTU_BIASA{1, 1, 1};
constexpr Color TEPI_BIASA{0.78f, 0.74f, 0.68f};
constexpr Vector2 TOMBOL_MENU{340, 60};
// Room kept in the card for the sprite, which is placed at half of it, {95, 85}.
constexpr Vector2 TEMPAT_KARAKTER{190, 170};

// Place of a gender in `_cards`: COWOK gives 0 and any other value 1, so the result always fits
// the array of two.
int indeks(Gender g) { return g == Gender::COWOK ? 0 : 1; }
// The untranslated word, also used as the key that `_isi_teks` passes to `tr`.
const char* nama_gender(Gender g) { return g == Gender::COWOK ? "Cowok" : "Cewek"; }

// Slots are numbered from 1. `_lanjutkan` compares this count before and after the slot panel to
// notice deletions.
int slot_terisi() {
  int n = 0;
  for (int i = 1; i <= SaveGame::SLOT_JUMLAH; ++i) n += SaveGame::has_save(i) ? 1 : 0;
  return n;
}

// A full-screen view over the title that takes every pointer event, with its dimmed backdrop
// and a centred cream panel; returns the panel's column.
VBoxContainer* bangun_overlay(Control* title, const char* nama, Control** out) {
  auto* overlay = title->make_child<Control>(nama);
  overlay->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  overlay->set_mouse_filter(MouseFilter::STOP);
  // The view opens under the finger that pressed the button leading to it, so it gets the same
  // guard as the menu.
  overlay->set_press_guard(ShopUI::JEDA_KETUK);
  auto* dim = overlay->make_child<ColorRect>("Dim");
  dim->set_color(DIM);
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  // The overlay below the dim is the one that stops the pointer; the dim only colours and must not
  // take presses itself.
  dim->set_mouse_filter(MouseFilter::IGNORE);
  auto* tengah = overlay->make_child<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  PanelContainer* panel = tengah->add_child(ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 22, 4, 28));
  panel->set_name("Panel");
  panel->set_custom_minimum_size({600, 0});
  auto* kolom = panel->make_child<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 16);
  *out = overlay;
  // The caller gets two handles: the overlay through `out`, to hide, show or free the view as a
  // whole, and this column to fill with content.
  return kolom;
}

HBoxContainer* baris_tombol(VBoxContainer* kolom) {
  auto* baris = kolom->make_child<HBoxContainer>("Tombol");
  baris->set_alignment(BoxAlignment::CENTER);
  baris->add_theme_constant_override("separation", 16);
  return baris;
}

}  // namespace

TitleScreen::TitleScreen() : eng::Control("TitleScreen") {}

// The order of the builders matters: the picture and its tint come first so that the menu and the
// version lie over them.
void TitleScreen::_ready() {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::IGNORE);
  _bangun_latar();
  _bangun_menu();
  _bangun_versi();
  // Must follow `_bangun_menu`, which creates the label filled here. `_go` is still null at this
  // point, so the button text is skipped.
  _isi_teks();
  // The filled-in texts have automatic translation switched off and would otherwise keep the old
  // language.
  TranslationServer::locale_changed().connect(*this, [this] { _isi_teks(); });

  // Once the title stands; the card itself keeps to once per run, so reloads show nothing.
  call_deferred(
      [this] {
        // The call runs later, when the title may already have left the tree, so the tree is asked
        // for again.
        if (SceneTree* t = tree()) InfoAwal::tampilkan_sekali(*t);
      },
      lifetime());
}

void TitleScreen::_process(double delta) {
  _t += delta;
  if (!_latar || !tree()) return;
  const Vector2 layar = Gui::of(*tree()).screen_size();
  // The sine runs from -1 to 1, so x runs from -80 to 0. One full swing takes 2 pi / 0.08, about
  // 79 seconds.
  const float x = static_cast<float>(std::sin(_t * AYUN_LAJU)) * AYUN - AYUN;
  _latar->set_position({x, 0});
  // The picture is 80 px wider than the screen so that no edge shows: on a 1280 px screen it is
  // 1360 px wide, and at x = -80 its right edge lies exactly at 1280.
  _latar->set_size({layar.x + 2 * AYUN, layar.y});
}

// --- Building ------------------------------------------------------------------------------------

void TitleScreen::_bangun_latar() {
  auto* latar = make_child<TextureRect>("Latar");
  latar->set_texture_path(LATAR);
  // With these two modes the picture accepts whatever size `_process` gives it and fills it by
  // cropping, without distortion. No anchors are set, since position and size are written every
  // frame.
  latar->set_expand_mode(ExpandMode::IGNORE_SIZE);
  latar->set_stretch_mode(StretchMode::KEEP_ASPECT_COVERED);
  latar->set_mouse_filter(MouseFilter::IGNORE);
  _latar = latar;
  auto* bayang = make_child<ColorRect>("Bayang");
  bayang->set_color(BAYANG_LATAR);
  bayang->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  bayang->set_mouse_filter(MouseFilter::IGNORE);
}

void TitleScreen::_bangun_menu() {
  auto* menu = make_child<CenterContainer>("Menu");
  menu->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  menu->set_mouse_filter(MouseFilter::IGNORE);
  // Shown again under the finger that tapped "Kembali".
  menu->set_press_guard(ShopUI::JEDA_KETUK);
  _menu = menu;
  auto* kolom = menu->make_child<VBoxContainer>("Kolom");
  kolom->add_theme_constant_override("separation", 14);

  auto logo = ShopUI::label("PADARO", 96, ShopUI::KUNING, HAlign::CENTER);
  logo->set_name("Logo");
  logo->add_theme_color_override("font_outline_color", ShopUI::KAYU.darkened(0.3f));
  logo->add_theme_constant_override("outline_size", 10);
  kolom->add_child(std::move(logo));
  auto sub = ShopUI::label("S I M U L A T O R", 26, ShopUI::KREM, HAlign::CENTER);
  sub->set_name("SubLogo");
  sub->add_theme_color_override("font_outline_color", ShopUI::KAYU.darkened(0.3f));
  sub->add_theme_constant_override("outline_size", 5);
  kolom->add_child(std::move(sub));
  kolom->make_child<Control>("Jarak")->set_custom_minimum_size({0, 18});

  auto baru = ShopUI::button("Mulai Baru", ShopUI::HIJAU, 24, TOMBOL_MENU);
  baru->pressed.connect(*this, [this] { _buka_pilih(); });
  kolom->add_child(std::move(baru));

  auto lanjut = ShopUI::button("Lanjutkan", ShopUI::ORANYE, 24, TOMBOL_MENU);
  // Decided once, when the menu is built. Nothing updates the button later, which is why deleted
  // or restored slots lead to a reload of the scene.
  lanjut->set_disabled(!SaveGame::has_save());
  lanjut->pressed.connect(*this, [this] {
    // `_lanjutkan` does not test the flag itself, so the test has to stand before the spawn.
    if (!_sibuk) spawn(*this, _lanjutkan());
  });
  kolom->add_child(std::move(lanjut));

  auto baris = ShopUI::label("", 18, ShopUI::KREM, HAlign::CENTER);
  baris->set_name("BarisSimpanan");
  baris->set_auto_translate(false);  // filled in by _isi_teks, already translated
  baris->add_theme_color_override("font_outline_color", Color(0, 0, 0, 0.6f));
  baris->add_theme_constant_override("outline_size", 4);
  _baris_simpanan = kolom->add_child(std::move(baris));

  auto atur = ShopUI::button("Pengaturan", ShopUI::KAYU, 24, TOMBOL_MENU);
  atur->pressed.connect(*this, [this] {
    if (SceneTree* t = tree()) spawn(*this, SettingsPanel::buka(*t));
  });
  kolom->add_child(std::move(atur));

  if (CloudSave::tersedia()) {
    auto cloud = ShopUI::button("Pulihkan dari Cloud Save", ShopUI::ORANYE, 22, TOMBOL_MENU);
    cloud->pressed.connect(*this, [this] {
      // As with "Lanjutkan", the coroutine relies on this test being made here.
      if (!_sibuk) spawn(*this, _pulihkan_cloud());
    });
    kolom->add_child(std::move(cloud));
  }

  // Browsers and phones close apps their own way.
  if (!Platform::has_feature("web") && !Platform::has_feature("mobile")) {
    auto keluar = ShopUI::button("Keluar", ShopUI::MERAH, 24, TOMBOL_MENU);
    keluar->pressed.connect(*this, [this] {
      if (SceneTree* t = tree()) t->quit();
    });
    kolom->add_child(std::move(keluar));
  }
}

void TitleScreen::_bangun_versi() {
  auto versi = ShopUI::label("", 16, ShopUI::KREM, HAlign::RIGHT);
  versi->set_name("Versi");
  versi->set_auto_translate(false);
  // The text is set before the anchors, because the preset below places the label by its minimum
  // size.
  versi->set_text(formatv("v%s", GameVersion::nama()));
  versi->set_anchors_and_offsets_preset(LayoutPreset::BOTTOM_RIGHT, PresetMode::MINSIZE, 12);
  // Growing towards the beginning on both axes keeps the bottom right corner fixed, so a longer
  // version text extends to the left and stays on screen.
  versi->set_h_grow_direction(GrowDirection::BEGIN);
  versi->set_v_grow_direction(GrowDirection::BEGIN);
  versi->set_mouse_filter(MouseFilter::IGNORE);
  _versi = add_child(std::move(versi));
}

// Fills whichever of the two texts exists at the moment, so it can be called in any view and at
// any stage of building.
void TitleScreen::_isi_teks() {
  if (_baris_simpanan) {
    // The number is how many slots there are, not how many are used: with five slots and one of
    // them filled the line still says 5.
    _baris_simpanan->set_text(SaveGame::has_save()
                                  ? trf("%d slot simpanan", SaveGame::SLOT_JUMLAH)
                                  : tr("Belum ada data simpanan"));
  }
  // Until a card is pressed `_choice` is empty and the button keeps its "Pilih karakter dulu". The
  // gender word is translated on its own before it goes into the sentence.
  if (_go && _choice) {
    _go->set_text(trf("Mulai sebagai %s", tr(nama_gender(*_choice))));
  }
}

void TitleScreen::_bangun_pilih() {
  VBoxContainer* kolom = bangun_overlay(this, "PilihKarakter", &_pilih);
  kolom->add_child(ShopUI::label("Pilih Karakter", 32, ShopUI::TEKS, HAlign::CENTER));
  kolom->add_child(ShopUI::label("Kamu bakal dipanggil sesuai pilihanmu sama warga sekitar.", 18,
                                 ShopUI::TEKS, HAlign::CENTER));

  auto* kartu = kolom->make_child<HBoxContainer>("Kartu");
  kartu->set_alignment(BoxAlignment::CENTER);
  kartu->add_theme_constant_override("separation", 28);
  _bangun_kartu(kartu, Gender::COWOK);
  _bangun_kartu(kartu, Gender::CEWEK);

  HBoxContainer* tombol = baris_tombol(kolom);
  auto kembali = ShopUI::button("Kembali", NETRAL, 22, {180, 56});
  kembali->pressed.connect(*this, [this] { _tutup_pilih(); });
  tombol->add_child(std::move(kembali));
  auto go = ShopUI::button("Pilih karakter dulu", ShopUI::HIJAU, 22, {300, 56});
  go->set_name("Konfirmasi");
  // `_pilih_gender` enables it; until then there is no choice to go on with.
  go->set_disabled(true);
  go->pressed.connect(*this, [this] { _buka_nama(); });
  _go = tombol->add_child(std::move(go));
}

Control* TitleScreen::_bangun_kartu(Control* baris, Gender g) {
  const bool cowok = g == Gender::COWOK;
  PanelContainer* panel = baris->add_child(ShopUI::panel(KARTU_BIASA, TEPI_BIASA, 18, 2, 16));
  panel->set_name(cowok ? "KartuCowok" : "KartuCewek");
  panel->set_custom_minimum_size({230, 0});
  // A panel has no pressed signal as the buttons have, so the card reads the raw input itself.
  panel->gui_input.connect(*this, [this, g](const InputEvent& ev) {
    std::optional<Control::Pointer> p = Control::primary_pointer(ev);
    // Only the press counts. Moves and releases of the same pointer are ignored, so one tap picks
    // once.
    if (p && p->kind == Control::Pointer::PRESS) _pilih_gender(g);
  });

  auto* isi = panel->make_child<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 6);
  auto* tempat = isi->make_child<Control>("Tempat");
  tempat->set_custom_minimum_size(TEMPAT_KARAKTER);
  tempat->set_mouse_filter(MouseFilter::IGNORE);
  auto* sprite = tempat->make_child<AnimatedSprite2D>("Karakter");
  std::shared_ptr<const SpriteFrames> frames = SpriteFrames::load(cowok ? FRAMES_COWOK : FRAMES_CEWEK);
  // Missing frames are logged and not treated as a failure: the card still gets its labels and its
  // press handler. The test has to come before the move below, which may leave `frames` empty.
  if (!frames) log::warn("TitleScreen", std::string("no character frames for ") + nama_gender(g));
  sprite->set_sprite_frames(std::move(frames));
  sprite->set_scale({SKALA_KARAKTER, SKALA_KARAKTER});
  sprite->set_position(TEMPAT_KARAKTER * 0.5f);
  sprite->play("idle_down");

  isi->add_child(ShopUI::label(nama_gender(g), 28, ShopUI::TEKS, HAlign::CENTER));
  // The form of address is a word of its own for the translation, the quotes are not.
  auto sebutan = ShopUI::label("", 17, ShopUI::TEKS.lightened(0.25f), HAlign::CENTER);
  sebutan->set_auto_translate(false);
  sebutan->set_text(tr("dipanggil") + " \"" +
                    tr(cowok ? "Mas" : "Mbak") + "\"");
  isi->add_child(std::move(sebutan));

  // Kept so that `_pilih_gender` can restyle both cards. The overlay owns these nodes, so
  // `_tutup_pilih` has to clear the entries when it frees it.
  _cards[indeks(g)] = Kartu{panel, sprite};
  return panel;
}

void TitleScreen::_bangun_nama() {
  VBoxContainer* kolom = bangun_overlay(this, "IsiNama", &_nama);
  kolom->add_child(ShopUI::label("Siapa namamu?", 32, ShopUI::TEKS, HAlign::CENTER));
  kolom->add_child(ShopUI::label("Warga sekitar akan memanggilmu dengan nama ini.", 18,
                                 ShopUI::TEKS, HAlign::CENTER));

  auto* kolom_nama = kolom->make_child<LineEdit>("KolomNama");
  kolom_nama->set_placeholder_text("Ketik namamu");
  kolom_nama->set_max_length(static_cast<int>(PlayerProfile::MAKS_NAMA));
  kolom_nama->set_alignment(HAlign::CENTER);
  kolom_nama->set_custom_minimum_size({420, 60});
  kolom_nama->add_theme_font_size_override("font_size", 26);
  kolom_nama->add_theme_stylebox_override("normal", ShopUI::box(KARTU_BIASA, ShopUI::KAYU, 12, 2, 12));
  // The fill is fully transparent, so focus adds only the orange frame and does not hide the
  // field.
  kolom_nama->add_theme_stylebox_override("focus", ShopUI::box(Color(0, 0, 0, 0), ShopUI::ORANYE, 12, 3, 12));
  kolom_nama->add_theme_color_override("font_color", ShopUI::TEKS);
  kolom_nama->add_theme_color_override("font_placeholder_color", ShopUI::TEKS.with_alpha(0.4f));
  kolom_nama->add_theme_color_override("caret_color", ShopUI::TEKS);
  kolom_nama->text_changed.connect(*this, [this](const std::string&) { _cek_nama(); });
  // Enter gets here even while the "Mulai!" button is disabled, which is why `_coba_mulai` checks
  // the name again.
  kolom_nama->text_submitted.connect(*this, [this](const std::string&) { _coba_mulai(); });
  _kolom_nama = kolom_nama;

  HBoxContainer* tombol = baris_tombol(kolom);
  auto kembali = ShopUI::button("Kembali", NETRAL, 22, {180, 56});
  kembali->pressed.connect(*this, [this] { _tutup_nama(); });
  tombol->add_child(std::move(kembali));
  auto mulai = ShopUI::button("Mulai!", ShopUI::HIJAU, 22, {220, 56});
  mulai->set_name("Mulai");
  mulai->set_disabled(true);
  mulai->pressed.connect(*this, [this] { _coba_mulai(); });
  _mulai = tombol->add_child(std::move(mulai));

  // A frame later, once the field has its rect and can take the focus.
  NodeRef<LineEdit> ref(kolom_nama);
  call_deferred(
      [ref] {
        // "Kembali" may have freed the field before this runs. The lifetime passed below covers
        // the title, not the field, so the reference is tested.
        if (ref) ref->grab_focus();
      },
      lifetime());
}

// --- Character pick and name -----------------------------------------------------------------------

void TitleScreen::_buka_pilih() {
  // A set `_pilih` means the pick is already open; building another would overwrite the only
  // pointer to the first.
  if (_pilih || _sibuk) return;
  _choice.reset();
  _menu->hide();
  _bangun_pilih();
}

void TitleScreen::_tutup_pilih() {
  // The node is freed later, not on this line, so every pointer into the overlay is cleared right
  // away: the overlay, the button and both cards.
  if (_pilih) _pilih->queue_free();
  _pilih = nullptr;
  _go = nullptr;
  _cards = {};
  _choice.reset();
  _menu->show();
}

void TitleScreen::_pilih_gender(Gender g) {
  // Has to be set before `_isi_teks` at the end, which builds the button text from it.
  _choice = g;
  for (Gender k : {Gender::COWOK, Gender::CEWEK}) {
    const Kartu& kartu = _cards[indeks(k)];
    if (!kartu.panel) continue;
    const bool dipilih = k == g;
    // Both cards are restyled on every pick, so the one chosen before goes back to the plain look
    // without being remembered.
    kartu.panel->add_theme_stylebox_override(
        "panel", dipilih ? ShopUI::box(KARTU_PILIH, ShopUI::ORANYE, 18, 5, 16)
                         : ShopUI::box(KARTU_BIASA, TEPI_BIASA, 18, 2, 16));
    if (kartu.sprite) kartu.sprite->play(dipilih ? "walk_down" : "idle_down");
  }
  if (_go) {
    _go->set_disabled(false);
    _go->set_auto_translate(false);  // the filled text is translated already
  }
  _isi_teks();
}

void TitleScreen::_buka_nama() {
  // The pick is only hidden, so its cards and `_choice` are still there when the name entry
  // closes.
  if (!_choice || !_pilih) return;
  _pilih->hide();
  _bangun_nama();
}

void TitleScreen::_tutup_nama() {
  // While the slot panel or an error card is up, `_mulai_baru` is waiting and will return to this
  // view, so it must not be freed.
  if (_sibuk) return;
  if (_nama) _nama->queue_free();
  _nama = nullptr;
  _kolom_nama = nullptr;
  _mulai = nullptr;
  if (_pilih) _pilih->show();
}

void TitleScreen::_cek_nama() {
  if (!_mulai || !_kolom_nama) return;
  // Uses the same cleaning as `_coba_mulai`, so the button is enabled exactly when the name would
  // be accepted. Text that cleans down to nothing counts as empty.
  _mulai->set_disabled(PlayerProfile::bersihkan_nama(_kolom_nama->text()).empty());
}

// Reached from the button and from Enter, so it repeats each condition instead of relying on the
// button's state.
void TitleScreen::_coba_mulai() {
  if (_sibuk || !_kolom_nama || !_choice) return;
  std::string nama = PlayerProfile::bersihkan_nama(_kolom_nama->text());
  if (nama.empty()) return;
  // The name is moved into a by-value parameter, which keeps it alive in the coroutine across its
  // waits, whatever happens to the field.
  spawn(*this, _mulai_baru(std::move(nama)));
}

// --- Roads out of the title ------------------------------------------------------------------------

Task<> TitleScreen::_mulai_baru(std::string nama) {
  _sibuk = true;
  // The panel drops the name of a used slot it was told to overwrite; if that slot then keeps
  // its old game after all, the game gets its name back.
  std::array<std::string, SaveGame::SLOT_JUMLAH + 1> nama_slot;
  // Read before the panel opens, since afterwards a name may be gone. The array has one entry more
  // than there are slots, so slot 3 is simply index 3 and index 0 stays empty.
  for (int i = 1; i <= SaveGame::SLOT_JUMLAH; ++i) nama_slot[static_cast<size_t>(i)] = SlotNama::ambil(i);
  const int n = co_await SlotPanel::pilih(*tree(), SlotPanel::Mode::BARU);
  // The choice is tested again after the wait because it is dereferenced below.
  if (n == 0 || !_choice) {  // "Batal": the name entry stays as it was
    _sibuk = false;
    co_return;
  }
  // The new game's first state takes the slot now, through the safe write that keeps the old
  // game as the slot's backup. Every save is held during the opening and the first-shift
  // tutorial: had the slot only been emptied, closing the game there would leave nothing in it.
  // Its first morning also lets the autosave, which never writes an earlier day over a later
  // one, save the new game from its first phase on.
  SaveGame::new_game(*_choice, nama);
  // `save` takes no slot number, so the slot must be set before it is called.
  SaveGame::slot = n;
  if (!SaveGame::save()) {
    log::warn("TitleScreen", formatv("slot %d could not take the new game", n));
    // No game scene follows on this path, so the flag is cleared.
    SaveGame::from_title = false;
    const std::string& lama = nama_slot[static_cast<size_t>(n)];
    // Only a slot that had a name and still holds a save gets it back: if slot 2 was named and the
    // write failed, `nama_slot[2]` is restored, while an empty slot stays unnamed.
    if (!lama.empty() && SaveGame::has_save(n)) SlotNama::atur(n, lama);
    co_await InfoKartu::tampilkan(
        *tree(), "Gagal Memulai",
        trf("Slot %d tidak bisa ditulis, jadi game baru belum bisa dimulai di slot "
                   "ini. Simpanan lamanya tetap ada. Coba slot lain.", n));
    // Cleared only after the card is closed, so Enter in the name field cannot open a slot panel
    // underneath it.
    _sibuk = false;
    co_return;
  }
  tree()->change_scene(Main::SCENE);
}

Task<> TitleScreen::_lanjutkan() {
  _sibuk = true;
  // Deletions in the panel are not reported as an answer, so they show only in the count: 3 before
  // and 2 after a cancel reloads the scene, equal counts leave it as it is.
  const int sebelum = slot_terisi();
  const int n = co_await SlotPanel::pilih(*tree(), SlotPanel::Mode::MUAT);
  if (n == 0) {
    _sibuk = false;
    // Slots deleted in the panel: "Lanjutkan" and the line below it are built again.
    if (slot_terisi() != sebelum) tree()->reload_current_scene();
    co_return;
  }
  // `load_game` takes no slot number either, so this has to come first.
  SaveGame::slot = n;
  if (SaveGame::load_game()) {
    tree()->change_scene(Main::SCENE);
    co_return;
  }
  // A local string that lasts through the wait below, with a general sentence when no reason was
  // recorded.
  const std::string alasan =
      SaveGame::alasan_gagal.empty() ? "Simpanan tidak bisa dimuat." : SaveGame::alasan_gagal;
  co_await InfoKartu::tampilkan(*tree(), "Gagal Memuat", alasan);
  _sibuk = false;
}

Task<> TitleScreen::_pulihkan_cloud() {
  _sibuk = true;
  const bool dipulihkan = co_await CloudAlur::sinkron(*tree());
  _sibuk = false;
  // The reload builds the menu again, and with it the state of "Lanjutkan" and the line below it.
  if (dipulihkan) tree()->reload_current_scene();
}

}  // namespace padaro
