/*
 * Shows a two-column picker, with a card for each group on the left and the chosen group's scenes
 * on the right. buka copies the director's scenes into groups, then builds the widgets, then
 * selects the first group; the order matters because pilih fills widgets that _bangun creates.
 * Pressing a card runs pilih, which recolours the cards and rebuilds the scene list. Pressing a
 * scene runs _tekan, which asks DevTools for the jump and then either closes the window or shows
 * the error. Handlers hold a group id or a list index, never a pointer, and look it up again in
 * _grup, which stays unchanged after buka.
 */
#include "shell/dev_cutscene_window.hpp"

#include <algorithm>
#include <set>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "shell/dev_panel.hpp"
#include "shell/dev_tools.hpp"
#include "story/scene_director.hpp"
#include "villagers/cerita_npc.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/potongan_gambar.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

using eng::Color;

namespace {

constexpr Color TEKS_REDUP{0.78f, 0.72f, 0.86f};
constexpr Color KARTU_PILIH{1.0f, 0.8f, 0.88f};
constexpr Color KARTU{0.74f, 0.72f, 0.77f};
constexpr Color SIAP = DevPanel::UNGU;
constexpr Color BELUM{0.3f, 0.3f, 0.34f};
constexpr float LEBAR_KIRI = 300.0f;
constexpr float LEBAR_KANAN = 540.0f;
constexpr float SISI_KEPALA = 56.0f;

// The top square of a portrait: full width.
constexpr PotonganGambar::Potongan KEPALA{0.0f, 0.0f, 1.0f};

// Tested before the villager lookup, so a scene with one of these prefixes goes to LAINNYA
// whatever npc_dari_adegan would return for it.
constexpr std::string_view AWALAN_LAIN[] = {"intro_", "player_"};

std::string grup_dari(const SpecialScene& sc) {
  for (std::string_view a : AWALAN_LAIN) {
    if (sc.id.starts_with(a)) return std::string(DevCutsceneWindow::LAINNYA);
  }
  std::string npc = CeritaNpc::npc_dari_adegan(sc.id);
  return NpcData::has(npc) ? npc : std::string(DevCutsceneWindow::LAINNYA);
}

// Returns {finished, total}. Each comparison adds 0 or 1, so five scenes of which two are SELESAI
// give {2, 5}. The status is read at the call, so the result is a snapshot.
std::pair<int, int> hitung(const DevCutsceneWindow::Grup& g) {
  int selesai = 0;
  for (const SpecialScene& sc : g.adegan) selesai += CeritaNpc::status_adegan(sc) == CeritaNpc::Status::SELESAI;
  return {selesai, static_cast<int>(g.adegan.size())};
}

std::unique_ptr<eng::PanelContainer> panel(float lebar, float tinggi) {
  auto p = std::make_unique<eng::PanelContainer>();
  // Without the soft edge a big panel is filled row by row; with it, its whole box would be
  // kept as a picture, and two of them crowd the renderer's store of painted shapes.
  eng::StyleBoxFlat gaya = ShopUI::box(DevPanel::LATAR, DevPanel::UNGU, 12, 2, 12);
  gaya.anti_aliased = false;
  p->add_theme_stylebox_override("panel", gaya);
  p->set_custom_minimum_size({lebar, tinggi});
  return p;
}

}  // namespace

DevCutsceneWindow::DevCutsceneWindow() : eng::Control("DevCutsceneWindow") { ShopUI::redupkan(*this, GELAP); }

DevCutsceneWindow* DevCutsceneWindow::buka(eng::Node& induk) {
  // The window joins its parent before it is built, because _bangun reads the parent's height to
  // size the panels.
  auto* w = induk.add_child(std::make_unique<DevCutsceneWindow>());
  const SceneDirector* d = SceneDirector::instance.get();
  // With no director the window still opens, without cards and with an empty list. Passing
  // d->scenes by value copies it, so sorting and moving records leaves the director's own list
  // alone.
  w->_grup = d ? kelompokkan(d->scenes) : std::vector<Grup>{};
  w->_bangun();
  if (!w->_grup.empty()) w->pilih(w->_grup.front().id);
  return w;
}

std::vector<DevCutsceneWindow::Grup> DevCutsceneWindow::kelompokkan(std::vector<SpecialScene> scenes) {
  // The comparison goes character by character, so an id ending in "_10" comes before one ending
  // in "_2". Being stable, the sort keeps the incoming order among equal ids, which decides the
  // record that survives when their key is the same too.
  std::stable_sort(scenes.begin(), scenes.end(),
                   [](const SpecialScene& a, const SpecialScene& b) { return a.id < b.id; });
  std::vector<Grup> urut_temu;
  std::set<std::string> kunci_dipakai;
  for (SpecialScene& sc : scenes) {
    // The empty id is tested first, so a skipped record does not claim its key and block a later
    // one.
    if (sc.id.empty() || !kunci_dipakai.insert(sc.kunci()).second) continue;
    const std::string id = grup_dari(sc);
    auto it = std::find_if(urut_temu.begin(), urut_temu.end(), [&](const Grup& g) { return g.id == id; });
    // insert may move the whole vector, so the iterator is replaced by the one it returns and
    // points at the new group.
    if (it == urut_temu.end()) it = urut_temu.insert(urut_temu.end(), Grup{id, {}});
    it->adegan.push_back(std::move(sc));
  }

  std::vector<Grup> hasil;
  // Moves the group out and erases it, so the loop further down meets only groups that URUTAN does
  // not name. An id without scenes adds nothing, hence no empty card.
  const auto ambil = [&](std::string_view id) {
    auto it = std::find_if(urut_temu.begin(), urut_temu.end(), [&](const Grup& g) { return g.id == id; });
    if (it == urut_temu.end()) return;
    hasil.push_back(std::move(*it));
    urut_temu.erase(it);
  };
  for (std::string_view id : URUTAN) ambil(id);
  // LAINNYA is held back so that it ends up last. If the groups were met as LAINNYA, "dani",
  // "rani" and an id not in URUTAN, the result is "dani", "rani", that id, LAINNYA.
  std::vector<Grup> lain;
  for (Grup& g : urut_temu) {
    if (g.id != LAINNYA) hasil.push_back(std::move(g));
    else lain.push_back(std::move(g));
  }
  for (Grup& g : lain) hasil.push_back(std::move(g));
  return hasil;
}

std::string DevCutsceneWindow::_nama(std::string_view grup_id) {
  if (grup_id == LAINNYA) return tr("Lainnya");
  const std::string nama = NpcData::get_npc(grup_id).get_string("nama");
  return nama.empty() ? std::string(grup_id) : nama;
}

// The pointer leads into _grup and holds only while that vector is unchanged. An unknown id gives
// nullptr, which callers must check.
const DevCutsceneWindow::Grup* DevCutsceneWindow::_cari(std::string_view id) const {
  for (const Grup& g : _grup) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

// --- Layout --------------------------------------------------------------------------------------

void DevCutsceneWindow::_bangun() {
  const auto* induk = dynamic_cast<const eng::Control*>(parent());
  const float layar = induk ? induk->size().y : 720.0f;
  // Leaves 70 units free around the panels, within the limits: a height of 720 gives 650, cut to
  // 560; 500 gives 430; 300 gives 230, raised to 260. A parent that is not a Control counts as
  // 720.
  const float tinggi = std::clamp(layar - 70.0f, TINGGI_MIN, TINGGI_MAKS);

  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto* baris = tengah->make_child<eng::HBoxContainer>("Baris");
  baris->add_theme_constant_override("separation", 12);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);

  // Left: the villager cards.
  auto kiri = panel(LEBAR_KIRI, tinggi);
  auto* v_kiri = kiri->make_child<eng::VBoxContainer>("Isi");
  DevPanel::label(*v_kiri, tr("Pilih Warga"), 18, DevPanel::TEKS);
  auto* gulir_kiri = v_kiri->make_child<SwipeScroll>("GulirWarga");
  gulir_kiri->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  // Takes the height the heading leaves over, so a long set of cards scrolls instead of stretching
  // the panel.
  gulir_kiri->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  auto* grid = gulir_kiri->make_child<eng::GridContainer>("Kartu");
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 6);
  grid->add_theme_constant_override("v_separation", 6);
  _isi_kartu(*grid);
  baris->add_child(std::move(kiri));

  // Right: the chosen villager's cutscenes.
  auto kanan = panel(LEBAR_KANAN, tinggi);
  auto* v_kanan = kanan->make_child<eng::VBoxContainer>("Isi");
  v_kanan->add_theme_constant_override("separation", 8);
  _judul = DevPanel::label(*v_kanan, "", 17, DevPanel::TEKS);
  auto* gulir = v_kanan->make_child<SwipeScroll>("GulirAdegan");
  gulir->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  gulir->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  auto* daftar = gulir->make_child<eng::VBoxContainer>("Daftar");
  daftar->add_theme_constant_override("separation", 4);
  daftar->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  _daftar = daftar;
  // Sits outside the scrolling list, so a failure message stays in view wherever the list is
  // scrolled.
  _hasil = DevPanel::label(*v_kanan, "", 14, ShopUI::KUNING);
  auto tutup_ = ShopUI::button("Tutup", ShopUI::MERAH, 16, {140, 40});
  tutup_->set_translation_context(KONTEKS_TOMBOL);
  tutup_->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_END);
  tutup_->pressed.connect(*this, [this] { tutup(); });
  v_kanan->add_child(std::move(tutup_));
  baris->add_child(std::move(kanan));

  add_child(std::move(tengah));
}

void DevCutsceneWindow::_isi_kartu(eng::Control& grid) {
  _kartu.clear();
  for (const Grup& g : _grup) {
    auto b = ShopUI::button("", KARTU, 13, {128, 112});
    b->set_name("Kartu");
    ShopUI::ratakan(*b);
    // Lets the pointer through to the scroll area, so a drag that starts on a card still scrolls
    // the grid.
    b->set_mouse_filter(eng::MouseFilter::PASS);
    auto* isi = b->make_child<eng::VBoxContainer>("Isi");
    isi->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT, eng::PresetMode::MINSIZE, 6.0f);
    // The content covers the button, so it has to ignore the pointer for presses to reach the
    // button.
    isi->set_mouse_filter(eng::MouseFilter::IGNORE);
    isi->add_theme_constant_override("separation", 2);
    const std::string nama = _nama(g.id);
    // The portrait is looked up by display name, not by id. LAINNYA belongs to no villager and
    // goes straight to the empty path.
    if (std::string path = g.id == LAINNYA ? std::string() : NpcData::bustup_untuk_nama(nama); !path.empty()) {
      auto* kepala = isi->make_child<PotonganGambar>(std::move(path), KEPALA);
      kepala->set_custom_minimum_size({SISI_KEPALA, SISI_KEPALA});
      kepala->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_CENTER);
    } else {
      // An empty spacer as high as a portrait keeps the name and count level with those of the
      // neighbouring cards.
      isi->make_child<eng::Control>("TanpaKepala")->set_custom_minimum_size({0, SISI_KEPALA});
    }
    auto* l_nama = DevPanel::label(*isi, nama, 13, ShopUI::TEKS);
    l_nama->set_horizontal_alignment(eng::HAlign::CENTER);
    const auto [selesai, total] = hitung(g);
    auto* l_hitung = DevPanel::label(*isi, eng::formatv("%d / %d", selesai, total), 13,
                           selesai == total ? ShopUI::HIJAU : ShopUI::TEKS);
    l_hitung->set_horizontal_alignment(eng::HAlign::CENTER);
    eng::Button* p = grid.add_child(std::move(b));
    p->pressed.connect(*this, [this, id = g.id] { pilih(id); });
    _kartu.emplace_back(g.id, p);
  }
}

// --- Choosing and jumping ------------------------------------------------------------------------

void DevCutsceneWindow::pilih(const std::string& grup_id) {
  const Grup* g = _cari(grup_id);
  // An unknown id leaves the current choice, title and list as they were.
  if (!g) return;
  _terpilih = grup_id;
  for (auto& [id, kartu] : _kartu) {
    if (eng::Button* b = kartu.get()) {
      ShopUI::warnai(*b, id == grup_id ? KARTU_PILIH : KARTU);
      ShopUI::ratakan(*b);
    }
  }
  // A failure message belongs to the earlier press, so a new choice clears it.
  if (eng::Label* l = _hasil.get()) l->set_text("");
  const auto [selesai, total] = hitung(*g);
  if (eng::Label* l = _judul.get()) {
    l->set_text(trf("%s  ·  %d dari %d cutscene selesai", _nama(grup_id), selesai, total));
  }
  eng::VBoxContainer* daftar = _daftar.get();
  if (!daftar) return;
  // Removal is deferred, so the loop does not alter the child list it walks. The old rows go
  // later, while the new ones are added right away.
  for (const auto& c : daftar->children()) c->queue_free();
  if (g->adegan.empty()) {
    DevPanel::label(*daftar, tr("(belum ada cutscene)"), 14, TEKS_REDUP);
    return;
  }
  for (size_t i = 0; i < g->adegan.size(); ++i) {
    const SpecialScene& sc = g->adegan[i];
    const CeritaNpc::Status s = CeritaNpc::status_adegan(sc);
    const char* tanda = s == CeritaNpc::Status::SELESAI ? "✓" : s == CeritaNpc::Status::SIAP ? "★" : "○";
    const Color warna = s == CeritaNpc::Status::SELESAI ? ShopUI::HIJAU : s == CeritaNpc::Status::SIAP ? SIAP : BELUM;
    auto b = ShopUI::button(eng::formatv("%s  %d. %s", tanda, static_cast<int>(i + 1), sc.id), warna, 14, {0, 36});
    // The text carries a scene id, which must appear exactly as it is.
    b->set_auto_translate(false);
    ShopUI::ratakan(*b);
    b->set_alignment(eng::HAlign::LEFT);
    b->set_mouse_filter(eng::MouseFilter::PASS);
    eng::Button* p = daftar->add_child(std::move(b));
    // Captures the position in adegan, one less than the number shown: the row "3." passes 2.
    // _tekan resolves it against _terpilih, so rows and _terpilih must change together, as they do
    // in pilih.
    p->pressed.connect(*this, [this, i] { _tekan(i); });
    DevPanel::label(*daftar, sc.teks_info_singkat(), 12, TEKS_REDUP);
  }
}

void DevCutsceneWindow::_tekan(size_t indeks) {
  const Grup* g = _cari(_terpilih);
  if (!g || indeks >= g->adegan.size()) return;
  // An empty string means the jump succeeded; otherwise it holds the reason, and the window stays
  // open to show it.
  const std::string gagal = DevTools::lompat_adegan(&g->adegan[indeks]);
  if (gagal.empty()) {
    // Listeners are told before the window is queued for removal, so they run while it still
    // exists.
    dimainkan.emit();
    tutup();
    return;
  }
  if (eng::Label* l = _hasil.get()) l->set_text(tr("Gagal: ") + gagal);
}

// Deletion is deferred because this runs inside the press handler of one of the window's own
// buttons, which must return before its button is destroyed.
void DevCutsceneWindow::tutup() { queue_free(); }

}  // namespace padaro
