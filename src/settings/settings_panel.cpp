/*
 * Builds the settings window from nodes and swaps its page in place. buka adds one panel at the
 * root, takes control from the player in a running game and waits for closed, which tutup emits;
 * _exit_tree hands control back. The frame is made once, while ganti_tab and the choice buttons go
 * through _bangun_ulang, which parks the old page in _dibuang and builds the one named by _tab.
 * Pages read and write the settings services' static state directly, so a rebuild shows current
 * values. Save and cloud flows are coroutines on the root that hold a NodeRef and check it after
 * each wait.
 */
#include "settings/settings_panel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_version.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/check_button.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/deferred.hpp"
#include "engine/h_slider.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scroll_container.hpp"
#include "engine/text_format.hpp"
#include "save/cloud_alur.hpp"
#include "save/cloud_panel.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "settings/audio_settings.hpp"
#include "settings/bahasa.hpp"
#include "settings/grafis_settings.hpp"
#include "settings/kontrol_settings.hpp"
#include "shell/dev_tools.hpp"
#include "shell/slot_panel.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/unstuck.hpp"

namespace padaro {

namespace {

using namespace eng;

constexpr Color JUDUL_WARNA = ShopUI::ORANYE.darkened(0.35f);
constexpr Color CATATAN_WARNA = ShopUI::TEKS.lightened(0.3f);
constexpr Color STATUS_WARNA = ShopUI::HIJAU.darkened(0.3f);
constexpr Color GAGAL_WARNA = ShopUI::MERAH.darkened(0.15f);
constexpr Color TAB_WARNA = ShopUI::KAYU;
// The choices not in effect, and the pages not shown.
constexpr Color REDUP{1.0f, 1.0f, 1.0f, 0.5f};
constexpr Color TERANG{1.0f, 1.0f, 1.0f, 1.0f};
// Shared by every slider here: the volume range 0.0 to 1.0 gives 21 positions, shown as 0%, 5%,
// 10% and so on.
constexpr double LANGKAH = 0.05;
constexpr double SAMPEL_DB = -4.0;

// Kept as one constant because _cek_kunci_simpan compares the status text with its translation to
// know whether the message on show is its own to clear.
constexpr const char* PESAN_KUNCI =
    "Adegan sedang berlangsung. Tunggu sampai selesai dulu, baru bisa simpan / muat.";
// Used for the button and again in _catat_dipulihkan, so the note quotes exactly what the button
// says.
constexpr const char* TEKS_MUAT = "Muat dari slot…";

// The id ties three places together: the key in _tombol_tab, the button's node name and the branch
// in _bangun_ulang. An id with no branch there would show the "tentang" page, which is the final
// else.
struct Tab {
  const char* id;
  const char* judul;
  // True leaves the tab out when no game is running, which also makes ganti_tab refuse its id.
  bool hanya_game;
};
constexpr Tab TABS[] = {
    {"umum", "Pengaturan", false},  {"kontrol", "Kontrol", false}, {"stuck", "Stuck", true},
    {"simpan", "Simpan & Muat", true}, {"tentang", "Tentang", false},
};

// Rounds instead of truncating, because fractions are not exact in binary: 0.29 * 100 comes out
// just under 29, which a plain cast would show as 28%.
std::string persen(double v) { return formatv("%d%%", static_cast<int>(std::lround(v * 100.0))); }

// Like the other tambah_ helpers, hands the new node to its parent and returns a bare pointer. The
// parent owns it, so the pointer must not be used after the page it belongs to has been freed.
Label* tambah_label(Node& ke, std::string teks, int ukuran, Color warna, bool bungkus = false) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna);
  if (bungkus) l->set_autowrap_mode(AutowrapMode::WORD);
  return ke.add_child(std::move(l));
}

Label* tambah_judul(Node& ke, std::string teks) { return tambah_label(ke, std::move(teks), 22, JUDUL_WARNA); }

Label* tambah_catatan(Node& ke, std::string teks) {
  return tambah_label(ke, std::move(teks), 15, CATATAN_WARNA, true);
}

void tambah_garis(Node& ke) {
  auto g = std::make_unique<ColorRect>("Garis");
  g->set_color(Color(ShopUI::KAYU.r, ShopUI::KAYU.g, ShopUI::KAYU.b, 0.35f));
  g->set_custom_minimum_size({0, 2});
  g->set_mouse_filter(MouseFilter::IGNORE);
  ke.add_child(std::move(g));
}

CheckButton* tambah_saklar(Node& ke, std::string teks, bool nyala) {
  auto s = std::make_unique<CheckButton>();
  // The starting state is set without a signal, so building a page does not count as a change made
  // by the player. Callers connect their handler afterwards.
  s->set_text(std::move(teks));
  s->set_toggle_mode(true);
  s->set_pressed_no_signal(nyala);
  s->set_flat(true);
  s->set_focus_mode(FocusMode::NONE);
  s->set_alignment(HAlign::LEFT);
  s->set_custom_minimum_size({0, 44});
  s->add_theme_font_size_override("font_size", 18);
  // Each state gets the same colour, so the text of this flat switch does not change shade on
  // hover or press.
  for (const char* nama : {"font_color", "font_hover_color", "font_pressed_color",
                           "font_hover_pressed_color", "font_focus_color"}) {
    s->add_theme_color_override(nama, ShopUI::TEKS);
  }
  return ke.add_child(std::move(s));
}

HSlider* tambah_slider(Node& ke, double min, double max, double nilai) {
  auto s = std::make_unique<HSlider>();
  // The range and step go in before the value, so the value is set against the final range, and
  // without a signal for the same reason as in tambah_saklar.
  s->set_min(min);
  s->set_max(max);
  s->set_step(LANGKAH);
  s->set_value_no_signal(nilai);
  s->set_custom_minimum_size({0, 32});
  s->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  s->set_focus_mode(FocusMode::NONE);
  return ke.add_child(std::move(s));
}

HBoxContainer* tambah_baris(Node& ke, int jarak = 10) {
  auto b = std::make_unique<HBoxContainer>("Baris");
  b->add_theme_constant_override("separation", jarak);
  return ke.add_child(std::move(b));
}

Button* tambah_pilihan(Node& ke, std::string teks, Color warna, bool aktif) {
  auto b = ShopUI::button(std::move(teks), warna, 18, {0, 46});
  // The shade is fixed when the button is made. Handlers that change a choice therefore call
  // _bangun_ulang to move the highlight instead of restyling the buttons.
  b->set_modulate(aktif ? TERANG : REDUP);
  return ke.add_child(std::move(b));
}

// A joystick drawn at the chosen size, as the touch joystick will look.
class PratinjauJoystick : public Control {
 public:
  // The smallest height of the strip; the two radii below are for size 1.0 and scale with _ukuran.
  static constexpr float TINGGI = 150.0f;
  static constexpr float CINCIN = 55.0f;
  static constexpr float KENOP = 24.0f;

  PratinjauJoystick() : Control("Pratinjau") { set_mouse_filter(MouseFilter::IGNORE); }
  void set_ukuran(double u) {
    _ukuran = static_cast<float>(u);
    // The minimum height depends on _ukuran, so the layout has to be told to ask for it again.
    update_minimum_size();
  }

 protected:
  // At the largest size the ring is taller than the strip: the strip grows so it is never cut.
  Vector2 _get_minimum_size() const override {
    // At size 1.0 the ring needs 2 * 55 + 8 = 118, so the strip stays at 150. At 1.5 it would need
    // 173 and the strip grows to that. The 8 leaves room for the outline, half of which lies
    // outside the radius.
    return {0, std::max(TINGGI, 2.0f * CINCIN * _ukuran + 8.0f)};
  }
  void _draw(Canvas& c) override {
    const Vector2 tengah = size() * 0.5f;
    c.draw_circle(tengah, CINCIN * _ukuran, Color(0.1f, 0.12f, 0.18f, 0.35f));
    c.draw_circle_outline(tengah, CINCIN * _ukuran, Color(0.1f, 0.12f, 0.18f, 0.7f), 2.0f);
    c.draw_circle(tengah, KENOP * _ukuran, Color(1.0f, 1.0f, 1.0f, 0.8f));
    c.draw_circle_outline(tengah, KENOP * _ukuran, Color(0.1f, 0.12f, 0.18f, 0.5f), 1.5f);
  }

 private:
  float _ukuran = 1.0f;
};

}  // namespace

// --- Opening and closing -----------------------------------------------------------------------

Task<> SettingsPanel::buka(SceneTree& tree) {
  // instance is set when the panel enters the tree and cleared when it leaves, so a panel that is
  // closing but not yet freed still counts as open and a call in that time returns at once.
  if (is_open()) co_return;
  SceneRouter* router = SceneRouter::instance.get();
  // Only a router that has a player counts as a running game. The answer is fixed for the panel's
  // whole life and decides both the tabs and the handling of player control.
  const bool dalam_game = router && router->player();
  auto panel = std::make_unique<SettingsPanel>(dalam_game);
  SettingsPanel* p = panel.get();
  if (auto* pemain = dynamic_cast<Player*>(tree.get_first_node_in_group("player"))) {
    p->_player = pemain;
    // Must be read before the next line clears can_control; otherwise _exit_tree would see false
    // and never give control back.
    p->_kendali_awal = pemain->can_control;
    if (dalam_game) pemain->can_control = false;
  }
  // Ownership passes to the root here, and _enter_tree and _ready may run from it, so _player and
  // _kendali_awal are filled in beforehand. From here on the panel is reached through a NodeRef.
  NodeRef<SettingsPanel> ref = tree.root()->add_child(std::move(panel));
  co_await ref->closed.wait();
}

bool SettingsPanel::is_open() { return static_cast<bool>(instance); }

SettingsPanel::SettingsPanel(bool dalam_game) : CanvasLayer("SettingsPanel"), _dalam_game(dalam_game) {
  set_layer(LAYER);
  // The game may be paused under it (the calendar); the settings still work.
  set_process_mode(ProcessMode::ALWAYS);
}

void SettingsPanel::_enter_tree() { instance = this; }

void SettingsPanel::_exit_tree() {
  // Clears only its own registration, so a panel leaving the tree cannot wipe out the entry of
  // another one.
  if (instance.get() == this) instance = nullptr;
  // Control goes back only to a player who had it: a cutscene or transfer that held it when
  // the panel opened may have ended meanwhile, and taking control again would strand the player.
  if (_dalam_game) {
    // _player is a NodeRef because the player can be freed while the panel is open, for instance
    // when another save is loaded; then there is nobody to give control back to.
    if (Player* p = _player.get(); p && _kendali_awal) p->can_control = true;
  }
}

void SettingsPanel::_ready() {
  // These calls come before any page is built, since the builders read the services' static values
  // at once.
  AudioSettings::pastikan();
  GrafisSettings::pastikan();
  KontrolSettings::pastikan();
  Bahasa::pastikan();
  _bangun_kerangka();
  ganti_tab("umum");
}

void SettingsPanel::tutup() {
  // The flag is raised before closed is emitted, so a listener that calls tutup again, or a second
  // press before the node is freed, does not save and emit twice. The flows also read it through
  // _masih_buka.
  if (_ditutup) return;
  _ditutup = true;
  // The volume sliders only change the values in memory; the other controls store theirs when they
  // are used.
  AudioSettings::simpan();
  closed.emit();
  // Frees itself, so the panel goes even when whoever opened it is gone.
  queue_free();
}

void SettingsPanel::_unhandled_input(const InputEvent& event) {
  if (_ditutup || !event.is_action_pressed("ui_cancel")) return;
  // Marked as handled before closing, so the same cancel press does not go on to whatever lies
  // under the panel.
  if (SceneTree* t = tree()) t->set_input_as_handled();
  tutup();
}

void SettingsPanel::_process(double) {
  // Frees the pages replaced since the last frame, by which time the button presses that replaced
  // them have returned.
  _dibuang.clear();
  // Polled each frame because a scene can begin or end while the page is on show.
  if (_tab == "simpan") _cek_kunci_simpan();
}

// --- Frame and pages -----------------------------------------------------------------------------

void SettingsPanel::_bangun_kerangka() {
  auto akar = std::make_unique<Control>("Akar");
  akar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  akar->set_mouse_filter(MouseFilter::STOP);
  akar->set_press_guard(ShopUI::JEDA_KETUK);
  // Keys too go to the panel alone: the dialogue it covers must not take a number key.
  akar->set_modal(true);
  _akar = add_child(std::move(akar));

  // Dims the screen and takes every pointer event, so nothing below can be touched.
  auto dim = std::make_unique<ColorRect>("Dim");
  dim->set_color(Color(0, 0, 0, 0.6f));
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  _akar->add_child(std::move(dim));

  auto tengah = std::make_unique<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(MouseFilter::IGNORE);
  CenterContainer* t = _akar->add_child(std::move(tengah));

  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 18);
  panel->set_name("Panel");
  panel->set_custom_minimum_size({LEBAR_MIN, TINGGI_MIN});
  PanelContainer* p = t->add_child(std::move(panel));

  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 10);
  VBoxContainer* k = p->add_child(std::move(kolom));

  auto judul = ShopUI::label("Pengaturan", 28, JUDUL_WARNA, HAlign::CENTER);
  judul->set_name("Judul");
  k->add_child(std::move(judul));

  HBoxContainer* baris = tambah_baris(*k, 8);
  baris->set_name("Tab");
  baris->set_alignment(BoxAlignment::CENTER);
  for (const Tab& tab : TABS) {
    // Outside a game this leaves "umum", "kontrol" and "tentang".
    if (tab.hanya_game && !_dalam_game) continue;
    Button* b = baris->add_child(ShopUI::button(tab.judul, TAB_WARNA, 18, {0, 44}));
    b->set_name(std::string("Tab_") + tab.id);
    const std::string id = tab.id;
    b->pressed.connect(*this, [this, id] { ganti_tab(id); });
    // Doubles as the list of pages that may be shown: ganti_tab accepts only ids found here. The
    // buttons belong to the frame, not to a page, so these pointers outlive every rebuild.
    _tombol_tab.emplace_back(id, b);
  }
  tambah_garis(*k);

  auto halaman = std::make_unique<VBoxContainer>("Halaman");
  // A floor for the page area, so a short page such as "tentang" does not make the window shrink
  // when the tab changes.
  halaman->set_custom_minimum_size({LEBAR_ISI, TINGGI_GULIR});
  halaman->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
  _halaman = k->add_child(std::move(halaman));

  // "Tutup" alone is also the shops' "closed" sign: this one is translated in its own context.
  _btn_tutup = k->add_child(ShopUI::button("", ShopUI::MERAH, 20, {0, 50}));
  Button* tutup_btn = _btn_tutup;
  tutup_btn->set_name("Tutup");
  // The button starts without text; _bangun_ulang fills it in already translated, on the first
  // page and after every rebuild.
  tutup_btn->set_auto_translate(false);
  tutup_btn->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  tutup_btn->pressed.connect(*this, [this] { tutup(); });
}

void SettingsPanel::ganti_tab(std::string_view tab) {
  bool ada = false;
  for (auto& [id, b] : _tombol_tab) ada = ada || id == tab;
  // Refuses an unknown id, a game-only page when no game is running, and any change once the panel
  // is closing. The current page then stays as it is.
  if (!ada || _ditutup) return;
  // Read while the old scroll area still exists. A plain page has none, so a visit to one leaves
  // the last position untouched.
  if (_gulir) _scroll_pos = _gulir->get_v_scroll();
  _tab = std::string(tab);
  _gaya_tab();
  _bangun_ulang();
}

void SettingsPanel::_gaya_tab() {
  for (auto& [id, b] : _tombol_tab) b->set_modulate(id == _tab ? TERANG : REDUP);
}

void SettingsPanel::_bangun_ulang() {
  // Nothing can be built before _bangun_kerangka has made the page holder.
  if (!_halaman) return;
  // After a language switch too.
  if (_btn_tutup) _btn_tutup->set_text(tr("Tutup", KONTEKS_TOMBOL));
  if (_gulir) _scroll_pos = _gulir->get_v_scroll();
  while (_halaman->child_count() > 0) _dibuang.push_back(_halaman->remove_child(_halaman->child(0)));
  // These all point into the page just moved to _dibuang, which is freed next frame. They must be
  // null before a builder runs, because the next page may not set them again and the helpers test
  // them for null.
  _gulir = nullptr;
  _status = nullptr;
  _slot_aktif = nullptr;
  _btn_simpan = _btn_muat = nullptr;
  // The new buttons start out enabled, so the lock is treated as not yet applied; the check after
  // _bangun_simpan applies it at once if a scene is running.
  _terkunci = false;

  if (_tab == "umum") {
    _bangun_umum(_halaman_gulir());
  } else if (_tab == "kontrol") {
    _bangun_kontrol(_halaman_gulir());
  } else if (_tab == "stuck") {
    _bangun_stuck(_halaman_biasa());
  } else if (_tab == "simpan") {
    _bangun_simpan(_halaman_biasa());
    _cek_kunci_simpan();
  } else {
    _bangun_tentang(_halaman_biasa());
  }

  if (_gulir) {
    // Once the new content is laid out, so a control that rebuilt its page keeps the view.
    call_deferred([this] {
      // Tested again at the time of the call: a second rebuild may have put a plain page here
      // since it was queued.
      if (_gulir) _gulir->set_v_scroll(_scroll_pos);
    }, lifetime());
  }
}

VBoxContainer& SettingsPanel::_halaman_gulir() {
  auto gulir = std::make_unique<ScrollContainer>("Gulir");
  gulir->set_horizontal_scroll_mode(ScrollMode::DISABLED);
  gulir->set_custom_minimum_size({0, TINGGI_GULIR});
  gulir->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
  gulir->add_theme_color_override("scroll_color", Color(ShopUI::KAYU.r, ShopUI::KAYU.g, ShopUI::KAYU.b, 0.5f));
  gulir->add_theme_constant_override("scroll_width", 6);
  // Setting _gulir is what marks the page as scrolled: _bangun_ulang restores the position only
  // when it is set. _halaman_biasa leaves it null.
  _gulir = _halaman->add_child(std::move(gulir));
  // Room on the right for the scroll bar.
  auto isi = std::make_unique<VBoxContainer>("IsiGulir");
  isi->add_theme_constant_override("separation", 8);
  isi->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  // 680 - 16 = 664 wide, which leaves the 6 wide scroll bar clear of the content.
  isi->set_custom_minimum_size({LEBAR_ISI - 16.0f, 0});
  return *_gulir->add_child(std::move(isi));
}

VBoxContainer& SettingsPanel::_halaman_biasa() {
  auto isi = std::make_unique<VBoxContainer>("IsiHalaman");
  isi->add_theme_constant_override("separation", 10);
  isi->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
  return *_halaman->add_child(std::move(isi));
}

// --- Page "umum" -------------------------------------------------------------------------------

void SettingsPanel::_bangun_umum(VBoxContainer& isi) {
  tambah_judul(isi, "Audio");
  struct Volume {
    const char* judul;
    // Points at a static field of AudioSettings, so the slider's handler can keep the pointer
    // after this table is gone.
    double* nilai;
    const char* nama;
  };
  for (const Volume& v : {Volume{"Musik (BGM)", &AudioSettings::bgm, "SliderBgm"},
                          Volume{"Efek suara (SFX)", &AudioSettings::sfx, "SliderSfx"}}) {
    HBoxContainer* baris = tambah_baris(isi);
    Label* judul = tambah_label(*baris, v.judul, 18, ShopUI::TEKS);
    judul->set_custom_minimum_size({200, 0});
    HSlider* s = tambah_slider(*baris, 0.0, 1.0, *v.nilai);
    s->set_name(v.nama);
    Label* angka = tambah_label(*baris, persen(*v.nilai), 18, ShopUI::TEKS);
    angka->set_auto_translate(false);
    angka->set_custom_minimum_size({60, 0});
    angka->set_horizontal_alignment(HAlign::RIGHT);
    double* nilai = v.nilai;
    // Applied while the slider moves; written when the panel closes.
    s->value_changed.connect(*s, [nilai, angka](double x) {
      *nilai = x;
      // terapkan takes no argument and works from the static fields, so the new value has to be
      // stored first. The graphics handlers below follow the same order.
      AudioSettings::terapkan();
      angka->set_text(persen(x));
    });
    // The effects slider plays one sample when the drag ends, so the new level can be heard
    // without a sound at each step.
    if (v.nilai == &AudioSettings::sfx) {
      s->drag_ended.connect(*s, [s](bool) { Sfx::play(s, "coin", SAMPEL_DB); });
    }
  }
  CheckButton* ketik = tambah_saklar(isi, "Suara ketikan dialog", AudioSettings::ketik);
  ketik->toggled.connect(*ketik, [](bool on) {
    AudioSettings::ketik = on;
    AudioSettings::simpan();
  });
  if (Player::SUARA_LANGKAH_AKTIF) {
    CheckButton* langkah = tambah_saklar(isi, "Suara langkah kaki", AudioSettings::langkah);
    langkah->toggled.connect(*langkah, [](bool on) {
      AudioSettings::langkah = on;
      AudioSettings::simpan();
    });
  }
  tambah_catatan(isi, "Pengaturan disimpan otomatis.");
  tambah_garis(isi);

  tambah_judul(isi, "Grafik");
  CheckButton* hemat = tambah_saklar(isi, "Mode hemat (resolusi lebih ringan)", GrafisSettings::hemat);
  hemat->toggled.connect(*hemat, [](bool on) {
    GrafisSettings::hemat = on;
    GrafisSettings::terapkan();
    GrafisSettings::simpan();
  });
  tambah_label(isi, "Batas FPS", 18, ShopUI::TEKS);
  HBoxContainer* fps = tambah_baris(isi);
  // The "Bebas" choice stores 0. A stored value that matches none of the three, such as 45, leaves
  // all the buttons dimmed.
  const std::pair<const char*, int> fps_pilihan[] = {{"30 (hemat baterai)", 30}, {"60", 60}, {"Bebas", 0}};
  for (auto [teks, nilai] : fps_pilihan) {
    Button* b = tambah_pilihan(*fps, teks, ShopUI::ORANYE, GrafisSettings::fps_maks == nilai);
    const int n = nilai;
    b->pressed.connect(*this, [this, n] {
      GrafisSettings::fps_maks = n;
      GrafisSettings::terapkan();
      GrafisSettings::simpan();
      // Moves this very button into _dibuang while its press is still running, which is why the
      // old page is kept until the next frame.
      _bangun_ulang();
    });
  }
  tambah_catatan(isi, "Aktifkan Mode hemat & FPS 30 bila game terasa berat atau HP panas.");
  tambah_garis(isi);

  tambah_judul(isi, "Bahasa / Language");
  tambah_label(isi, "Pilih bahasa / Choose language", 18, ShopUI::TEKS);
  HBoxContainer* bahasa = tambah_baris(isi);
  const std::pair<const char*, const char*> bahasa_pilihan[] = {
      {"Otomatis (ikuti HP)", "auto"}, {"Bahasa Indonesia", "id"}, {"English", "en"}};
  for (auto [teks, kode] : bahasa_pilihan) {
    const bool aktif = Bahasa::pilihan == kode;
    // Here the chosen language is marked by colour, green against orange, so true is passed for
    // each button and none is dimmed.
    Button* b = tambah_pilihan(*bahasa, teks, aktif ? ShopUI::HIJAU : ShopUI::ORANYE, true);
    const std::string k = kode;
    b->pressed.connect(*this, [this, k] {
      Bahasa::set_pilihan(k);
      _bangun_ulang();
    });
  }
  // Shows the language in effect, not the choice: with "auto" the two differ. Every code other
  // than "en" is shown as Indonesian.
  const char* nama = Bahasa::kode_aktif() == "en" ? "English" : "Bahasa Indonesia";
  Label* aktif = tambah_label(isi, trf("Aktif sekarang: %s", nama), 16,
                              CATATAN_WARNA);
  aktif->set_name("BahasaAktif");
  // trf has already translated the text, so it must not be looked up a second time. The same holds
  // for the other labels filled through tr or trf.
  aktif->set_auto_translate(false);
}

// --- Page "kontrol" ----------------------------------------------------------------------------

void SettingsPanel::_bangun_kontrol(VBoxContainer& isi) {
  tambah_label(isi, "Posisi joystick (tombol jalan)", 18, ShopUI::TEKS);
  HBoxContainer* sisi = tambah_baris(isi);
  // false is the left side and true the right, so the buttons stand in the order of the sides they
  // stand for.
  for (bool kanan : {false, true}) {
    Button* b = tambah_pilihan(*sisi, kanan ? "Kanan" : "Kiri", ShopUI::ORANYE,
                               KontrolSettings::joystick_kanan == kanan);
    b->set_custom_minimum_size({140, 46});
    b->pressed.connect(*this, [this, kanan] {
      KontrolSettings::set_kanan(kanan);
      _bangun_ulang();
    });
  }
  tambah_catatan(isi, "Joystick pindah ke sisi yang dipilih; tombol interaksi otomatis pindah ke sisi sebaliknya.");

  CheckButton* tembus = tambah_saklar(isi, "Tembus warga (jalan mulus)", KontrolSettings::tembus_npc);
  tembus->toggled.connect(*tembus, [](bool on) { KontrolSettings::set_tembus(on); });
  tambah_catatan(isi, "Bila aktif, karaktermu langsung menembus warga saat bertabrakan, tanpa getar atau menunggu.");

  HBoxContainer* judul = tambah_baris(isi);
  tambah_label(*judul, "Ukuran joystick", 18, ShopUI::TEKS);
  Label* angka = tambah_label(*judul, persen(KontrolSettings::joystick_ukuran), 18, ShopUI::TEKS);
  angka->set_auto_translate(false);
  HSlider* s = tambah_slider(isi, KontrolSettings::UKURAN_MIN, KontrolSettings::UKURAN_MAKS,
                             KontrolSettings::joystick_ukuran);
  s->set_name("SliderUkuran");
  auto pratinjau = std::make_unique<PratinjauJoystick>();
  pratinjau->set_ukuran(KontrolSettings::joystick_ukuran);
  PratinjauJoystick* pv = isi.add_child(std::move(pratinjau));
  // The bare pointers are sound because the slider, the label and the preview belong to the same
  // page and are removed and freed together.
  s->value_changed.connect(*s, [angka, pv](double x) {
    KontrolSettings::set_ukuran(x);
    // The label and the preview read back what set_ukuran stored instead of using x, so they show
    // the size really in effect.
    angka->set_text(persen(KontrolSettings::joystick_ukuran));
    pv->set_ukuran(KontrolSettings::joystick_ukuran);
  });
  tambah_catatan(isi, "Geser untuk mengecilkan / membesarkan joystick sentuh.");
}

// --- Page "stuck" ------------------------------------------------------------------------------

void SettingsPanel::_bangun_stuck(VBoxContainer& isi) {
  tambah_label(isi,
               "Karaktermu tersangkut (mentok / tidak bisa bergerak)? Tekan Unstuck: karakter "
               "dipindah paksa ke titik aman terdekat di peta ini.",
               18, ShopUI::TEKS, true);
  Button* b = isi.add_child(ShopUI::button("Unstuck (pindah ke titik aman)", ShopUI::ORANYE, 20, {0, 52}));
  b->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
  Label* pesan = tambah_label(isi, "", 17, GAGAL_WARNA, true);
  pesan->set_name("PesanStuck");
  // On success the sound starts before the panel closes; tutup only queues the free, so b is still
  // valid. On refusal the panel stays open and the message says why.
  b->pressed.connect(*b, [this, b, pesan] {
    if (Unstuck::lakukan()) {
      Sfx::play(b, "tap", SAMPEL_DB);
      tutup();
    } else {
      // Set untranslated, since this label keeps automatic translation on, unlike _status.
      pesan->set_text("Belum bisa sekarang (sedang adegan / minigame / transisi).");
    }
  });
}

// --- Page "simpan" -----------------------------------------------------------------------------

void SettingsPanel::_bangun_simpan(VBoxContainer& isi) {
  // Kept in a member, as are the two buttons and the status line, because the flows and the lock
  // check update them long after this builder has returned.
  _slot_aktif = tambah_label(isi, "", 20, ShopUI::TEKS);
  _slot_aktif->set_name("SlotAktif");
  _slot_aktif->set_auto_translate(false);
  _segarkan_slot_aktif();

  _btn_simpan = isi.add_child(ShopUI::button("Simpan ke slot…", ShopUI::HIJAU, 20, {280, 50}));
  _btn_simpan->set_size_flags_horizontal(Control::SIZE_SHRINK_BEGIN);
  // The flows are static and receive a NodeRef: a member coroutine would keep a bare this, which
  // dangles if the panel is freed during a wait.
  _btn_simpan->pressed.connect(*this, [this] { _jalankan(_alur_simpan(this, tree())); });
  tambah_catatan(isi, "Simpan permainan sekarang ke slot yang kamu pilih.");

  _btn_muat = isi.add_child(ShopUI::button(TEKS_MUAT, ShopUI::ORANYE, 20, {280, 50}));
  _btn_muat->set_size_flags_horizontal(Control::SIZE_SHRINK_BEGIN);
  _btn_muat->pressed.connect(*this, [this] { _jalankan(_alur_muat(this, tree())); });
  tambah_catatan(isi, "Lanjutkan dari simpanan lain. Permainan yang sedang berjalan akan diganti.");

  // Without the cloud service the page has only the local buttons, and the three cloud flows
  // cannot be started from it.
  if (CloudSave::tersedia()) {
    HBoxContainer* awan = tambah_baris(isi);
    Button* backup = awan->add_child(ShopUI::button("Backup save file ke Google", ShopUI::ORANYE, 18, {0, 46}));
    backup->pressed.connect(*this, [this] { _jalankan(_alur_backup(this, tree())); });
    Button* sinkron = awan->add_child(ShopUI::button("Sinkronkan save file", ShopUI::ORANYE, 18, {0, 46}));
    sinkron->pressed.connect(*this, [this] { _jalankan(_alur_sinkron(this, tree())); });
    Button* detail = isi.add_child(ShopUI::button("Detail per slot…", ShopUI::ORANYE, 16, {0, 40}));
    detail->set_size_flags_horizontal(Control::SIZE_SHRINK_BEGIN);
    detail->pressed.connect(*this, [this] { _jalankan(_alur_detail(this, tree())); });
    tambah_catatan(isi,
                   "Backup mengunggah semua slot yang terisi ke akun Google Play Games. Sinkronkan "
                   "mengambil save dari Google ke perangkat ini.");
  }

  _status = tambah_label(isi, "", 17, STATUS_WARNA, true);
  _status->set_name("Status");
  _status->set_auto_translate(false);
}

void SettingsPanel::_segarkan_slot_aktif() {
  if (!_slot_aktif) return;
  _slot_aktif->set_text(trf("Slot aktif: %d (autosave menulis ke sini)", SaveGame::slot));
}

void SettingsPanel::_set_status(const std::string& teks, bool gagal) {
  // A flow can finish after the player has moved to another tab, where there is no status line;
  // its message is then dropped.
  if (!_status) return;
  _status->set_text(teks);
  _status->add_theme_color_override("font_color", gagal ? GAGAL_WARNA : STATUS_WARNA);
}

void SettingsPanel::_cek_kunci_simpan() {
  if (!_btn_simpan || !_btn_muat) return;
  const bool kunci = SaveGame::terkunci_adegan();
  // While a scene runs, this is repeated each frame, so the lock message replaces any other
  // status.
  if (kunci) {
    _btn_simpan->set_disabled(true);
    _btn_muat->set_disabled(true);
    _set_status(tr(PESAN_KUNCI), true);
  } else if (_terkunci) {
    _btn_simpan->set_disabled(false);
    _btn_muat->set_disabled(false);
    if (_status && _status->text() == tr(PESAN_KUNCI)) _set_status("", false);
  }
  _terkunci = kunci;
}

// --- Flows -------------------------------------------------------------------------------------

void SettingsPanel::_jalankan(Task<> alur) {
  // One flow at a time: a second press is ignored until the first flow has cleared _alur_jalan.
  if (_alur_jalan || _ditutup || !tree()) return;
  // Owned by the root: a slot panel or card the flow waits on is answered and freed even when
  // this panel has gone meanwhile.
  spawn(*tree()->root(), std::move(alur));
}

bool SettingsPanel::_masih_buka(const NodeRef<SettingsPanel>& ref) { return ref && !ref->_ditutup; }

Task<> SettingsPanel::_alur_simpan(NodeRef<SettingsPanel> ref, SceneTree* tree) {
  if (!_masih_buka(ref) || SaveGame::terkunci_adegan()) co_return;
  // Raised only after the early exit above, so a flow that does nothing cannot leave the panel
  // blocked for later ones.
  ref->_alur_jalan = true;
  const int n = co_await SlotPanel::pilih(*tree, SlotPanel::Mode::SIMPAN, 0);
  if (!_masih_buka(ref)) co_return;  // closed under the slot panel: the answer is dropped
  ref->_alur_jalan = false;
  // Slots count from 1, so 0 or anything past SLOT_JUMLAH means no slot was chosen, and nothing is
  // saved or reported.
  if (n < 1 || n > SaveGame::SLOT_JUMLAH) co_return;
  if (SaveGame::simpan_ke_slot(n)) {
    ref->_set_status(trf("Tersimpan di slot %d.", n), false);
    Sfx::play(ref.get(), "coin", SAMPEL_DB);
  } else {
    ref->_set_status(trf(SaveGame::PESAN_GAGAL, tr(SaveGame::sebab_gagal(SaveGame::gagal_simpan))), true);
  }
  // Done after success and failure alike, since the label is simply rewritten from the current
  // SaveGame::slot.
  ref->_segarkan_slot_aktif();
}

Task<> SettingsPanel::_alur_muat(NodeRef<SettingsPanel> ref, SceneTree* tree) {
  if (!_masih_buka(ref) || SaveGame::terkunci_adegan()) co_return;
  ref->_alur_jalan = true;
  const int n = co_await SlotPanel::pilih(*tree, SlotPanel::Mode::MUAT, SaveGame::slot);
  if (!_masih_buka(ref)) co_return;
  ref->_alur_jalan = false;
  if (n < 1 || n > SaveGame::SLOT_JUMLAH) co_return;
  const int lama = SaveGame::slot;
  // The slot is switched before loading and put back on refusal. With slot 1 active and 3 chosen,
  // the load runs with 3; if muat_path returns false, slot is 1 again, so autosaves keep going to
  // the game still being played.
  SaveGame::slot = n;
  // A refusal before the file is read sets no reason: an old one must not be shown for it.
  SaveGame::alasan_gagal.clear();
  if (DevTools::muat_path(SaveGame::path_slot(n))) {
    // The load itself may have removed the panel, so ref is tested again; the same goes for the
    // failure path below.
    if (ref) ref->tutup();
    co_return;
  }
  SaveGame::slot = lama;
  if (!ref) co_return;
  // An empty reason means the load was refused before the file was read, so a general "not now"
  // message takes its place.
  const std::string alasan = SaveGame::alasan_gagal.empty()
                                 ? "Belum bisa memuat sekarang (sedang adegan / transisi). Coba lagi sebentar."
                                 : SaveGame::alasan_gagal;
  ref->_set_status(tr(alasan), true);
  ref->_segarkan_slot_aktif();
}

Task<> SettingsPanel::_alur_backup(NodeRef<SettingsPanel> ref, SceneTree* tree) {
  if (!_masih_buka(ref)) co_return;
  ref->_alur_jalan = true;
  // Its own cards report the outcome; the panel shows nothing further.
  (void)co_await CloudAlur::backup(*tree);
  // A plain null test is enough here: clearing the flag does no harm on a panel that is closing.
  if (ref) ref->_alur_jalan = false;
}

Task<> SettingsPanel::_alur_sinkron(NodeRef<SettingsPanel> ref, SceneTree* tree) {
  if (!_masih_buka(ref)) co_return;
  ref->_alur_jalan = true;
  const bool dipulihkan = co_await CloudAlur::sinkron(*tree, SaveGame::slot);
  if (!_masih_buka(ref)) co_return;
  ref->_alur_jalan = false;
  // true means a save was restored to the device. It is not loaded here, so the note tells the
  // player to pick it through the load button.
  if (dipulihkan) ref->_catat_dipulihkan();
}

Task<> SettingsPanel::_alur_detail(NodeRef<SettingsPanel> ref, SceneTree* tree) {
  if (!_masih_buka(ref)) co_return;
  ref->_alur_jalan = true;
  const bool dipulihkan = co_await CloudPanel::buka(*tree, SaveGame::slot);
  if (!_masih_buka(ref)) co_return;  // closed under the cloud panel: nothing to show
  ref->_alur_jalan = false;
  if (dipulihkan) ref->_catat_dipulihkan();
}

void SettingsPanel::_catat_dipulihkan() {
  // The sentence is joined from three separately translated parts, with the button's own
  // translated text in quotes between the other two.
  _set_status(tr("Save dipulihkan dari cloud. Pilih") + " \"" +
                       tr(TEKS_MUAT) + "\" " +
                       tr("untuk memainkannya."),
                   false);
}

// --- Page "tentang" ----------------------------------------------------------------------------

void SettingsPanel::_bangun_tentang(VBoxContainer& isi) {
  auto judul = ShopUI::label("Padaro Simulator", 26, JUDUL_WARNA, HAlign::CENTER);
  isi.add_child(std::move(judul));
  // The version text is put in before the automatic lookup could see it, so trf translates the
  // pattern and fills in the name.
  Label* versi = tambah_label(isi, trf("Versi %s (tahap awal)", GameVersion::nama()),
                              18, CATATAN_WARNA);
  versi->set_auto_translate(false);
  versi->set_horizontal_alignment(HAlign::CENTER);
  tambah_label(isi, "Game ini masih dalam tahap awal dan akan terus diperbarui ke depannya.", 18,
               ShopUI::TEKS, true);
  // An empty node used as a 10 high gap between the two paragraphs, on top of the column's own
  // spacing.
  auto jeda = std::make_unique<Control>("Jeda");
  jeda->set_custom_minimum_size({0, 10});
  jeda->set_mouse_filter(MouseFilter::IGNORE);
  isi.add_child(std::move(jeda));
  tambah_label(isi,
               "Terima kasih sudah bermain! Saran dan masukanmu sangat berarti buat pengembangan "
               "selanjutnya.",
               18, ShopUI::TEKS, true);
}

}  // namespace padaro
