/*
 * Shows the week as a grid of day cells and lets the player choose the outfit for each. A tap on a
 * cell starts _ubah, which waits for the picker on a layer of its own and hands the answer to
 * atur; that stores it in PlayerProfile, applies it at once if the day is today, and rebuilds the
 * grid. The schedule itself lives in PlayerProfile, so the cells are read anew from there after a
 * change. The counter _pemilih is shared by the picker and the panel and keeps the cancel key from
 * closing the panel while a choice is open.
 */
#include "items/jadwal_outfit_panel.hpp"

#include <optional>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/grid_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "items/outfit_data.hpp"
#include "items/outfit_tampil.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_PILIH = -6.0;
constexpr eng::Vector2 SEL{360, 150};
constexpr eng::Vector2 KARTU_PILIH{150, 170};

// The day picker: the owned outfits of the current gender, then "Kosongkan hari ini" and
// "Batal". The answer is set once and read by pilih_outfit.
class PemilihOutfit : public KartuTengah {
 public:
  explicit PemilihOutfit(int hari) : KartuTengah("PemilihOutfit"), _hari(hari) {}
  // Unset while the player is still choosing. Once set, an empty list means cancelled, a list with
  // an empty string means clear the day, and otherwise it holds the chosen id.
  std::optional<std::vector<std::string>> jawaban;

 protected:
  void _ready() override {
    bangun(trf("Outfit hari %s", GameCalendar::nama_hari(_hari)), 680, false);
    auto scroll = std::make_unique<SwipeScroll>("Gulir");
    // Four cards with 8 units each plus 20 spare make 4 * 158 + 20 = 652. Two rows of cards need
    // 348 of the 380 in height, so further rows are reached by scrolling.
    scroll->set_custom_minimum_size({4 * (KARTU_PILIH.x + 8) + 20, 380});
    scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
    SwipeScroll* s = _isi->add_child(std::move(scroll));
    auto grid = std::make_unique<eng::GridContainer>("Outfit");
    grid->set_columns(4);
    grid->add_theme_constant_override("h_separation", 8);
    grid->add_theme_constant_override("v_separation", 8);
    eng::GridContainer* g = s->add_child(std::move(grid));
    const std::string sekarang = PlayerProfile::jadwal_hari(_hari);
    for (const std::string& id : OutfitData::untuk_gender(PlayerProfile::gender)) {
      if (!OutfitData::terbuka(id)) continue;
      auto kartu = kartu_outfit(id, {}, ABU, false, id == sekarang, KARTU_PILIH);
      saat_diketuk(*kartu, *this, [this, id] { jawab({id}); });
      g->add_child(std::move(kartu));
    }
    auto baris = std::make_unique<eng::HBoxContainer>("Tombol");
    baris->add_theme_constant_override("separation", 10);
    auto kosong = ShopUI::button("Kosongkan hari ini", ShopUI::ORANYE, 17);
    kosong->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    kosong->pressed.connect(*this, [this] { jawab({""}); });
    baris->add_child(std::move(kosong));
    auto batal = ShopUI::button("Batal", ShopUI::MERAH, 17);
    batal->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    batal->pressed.connect(*this, [this] { jawab({}); });
    baris->add_child(std::move(batal));
    _isi->add_child(std::move(baris));
  }

 private:
  void jawab(std::vector<std::string> j) {
    // The picker stays up until the waiting coroutine wakes, so a second tap may still arrive; the
    // first answer stands.
    if (!jawaban) jawaban = std::move(j);
  }
  int _hari;
};

}  // namespace

JadwalOutfitPanel::JadwalOutfitPanel() : Jendela("JadwalOutfitPanel") {}

eng::Task<> JadwalOutfitPanel::buka(eng::SceneTree& tree) {
  co_await buka_jendela(tree, std::make_unique<JadwalOutfitPanel>(), Kendali::BIARKAN, LAYER_JADWAL);
}

// Without a calendar the result is -1, which equals no day of the week: no cell is marked as today
// and atur applies nothing.
int JadwalOutfitPanel::hari_ini() { return GameCalendar::instance ? GameCalendar::instance->get_weekday() : -1; }

eng::Task<std::vector<std::string>> JadwalOutfitPanel::pilih_outfit(eng::SceneTree& tree, int hari) {
  if (!tree.root()) co_return std::vector<std::string>{};
  auto layer = std::make_unique<eng::CanvasLayer>("PemilihOutfit");
  layer->set_layer(LAYER_PILIH);
  eng::NodeRef<PemilihOutfit> ref = layer->add_child(std::make_unique<PemilihOutfit>(hari));
  // Frees the layer and lets cancel through again however this ends.
  struct Pembuang {
    eng::NodeRef<eng::CanvasLayer> layer;
    ~Pembuang() {
      // Runs when the coroutine returns and also if it is destroyed while waiting, so the count
      // can't stay raised and block the cancel key.
      --_pemilih;
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer))};
  // Raised right after the guard exists, with no wait in between, so the guard's decrement has its
  // match.
  ++_pemilih;
  while (ref && !ref->jawaban) co_await eng::next_frame();
  // If the picker was freed from elsewhere the answer counts as cancelled. Otherwise the list is
  // copied out before the guard gives up the layer that owns it.
  co_return ref ? *ref->jawaban : std::vector<std::string>{};
}

void JadwalOutfitPanel::_ready() {
  set_process_unhandled_input(true);
  bangun(tr("Jadwal Outfit"), 780);
  auto ket = ShopUI::label(
      "Pilih outfit untuk tiap hari. Tiap pagi outfit berganti otomatis sesuai jadwal. Hari yang kosong = tetap "
      "pakai outfit terakhir.",
      15, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _isi->add_child(std::move(ket));
  auto grid = std::make_unique<eng::GridContainer>("Hari");
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 8);
  grid->add_theme_constant_override("v_separation", 8);
  _grid = _isi->add_child(std::move(grid));
  auto info = ShopUI::label("", 16, HIJAU_STATUS);
  info->set_name("Info");
  // The text put here has already gone through tr, piece by piece.
  info->set_auto_translate(false);
  _info = _isi->add_child(std::move(info));
  _isi_grid();
}

void JadwalOutfitPanel::_isi_grid() {
  if (!_grid) return;
  for (const auto& c : _grid->children()) {
    // Hidden first because queue_free leaves the old cells in place for now, and they would
    // otherwise share the grid with the new ones.
    if (auto* k = dynamic_cast<eng::Control*>(c.get())) k->hide();
    c->queue_free();
  }
  const int today = hari_ini();
  for (int hari = 0; hari < PlayerProfile::HARI_SEMINGGU; ++hari) {
    const std::string id = PlayerProfile::jadwal_hari(hari);
    auto sel = kartu_outfit(id, id.empty() ? "Tidak diatur" : "", ABU, !id.empty() && !OutfitData::terbuka(id),
                            hari == today, SEL);
    sel->set_name("Hari_" + std::to_string(hari));
    if (auto* isi = dynamic_cast<eng::VBoxContainer*>(sel->child(0))) {
      auto nama = ShopUI::label(GameCalendar::nama_hari(hari), 18, ShopUI::KAYU, eng::HAlign::CENTER);
      // Lets a tap on the name reach the card below it, which holds the handler; the same goes for
      // the tag.
      nama->set_mouse_filter(eng::MouseFilter::IGNORE);
      isi->move_child(isi->add_child(std::move(nama)), 0);
      if (hari == today) {
        auto tag = ShopUI::label("Hari ini", 13, ShopUI::ORANYE, eng::HAlign::CENTER);
        tag->set_mouse_filter(eng::MouseFilter::IGNORE);
        isi->move_child(isi->add_child(std::move(tag)), 1);
      }
    }
    saat_diketuk(*sel, *this, [this, hari] { eng::spawn(*this, _ubah(hari)); });
    _grid->add_child(std::move(sel));
  }
  auto semua = ShopUI::button("Kosongkan semua hari", ShopUI::MERAH, 17);
  semua->set_custom_minimum_size(SEL);
  semua->pressed.connect(*this, [this] { kosongkan_semua(); });
  _grid->add_child(std::move(semua));
  pasang_nanti();
}

bool JadwalOutfitPanel::atur(int hari, const std::string& id) {
  // A refused entry changes nothing: no sound, no message and no rebuild.
  if (!PlayerProfile::set_jadwal(hari, id)) return false;
  Sfx::play(this, "coin", VOLUME_PILIH);
  if (_info) {
    _info->set_text(eng::formatv("%s: %s", GameCalendar::nama_hari(hari),
                                 id.empty() ? tr("tidak diatur") : tr(OutfitData::nama(id))));
  }
  if (hari == hari_ini() && PlayerProfile::terapkan_jadwal(hari)) pakaikan(tree());
  _isi_grid();
  return true;
}

void JadwalOutfitPanel::kosongkan_semua() {
  // Only the schedule is cleared; what the character wears now stays on.
  for (int hari = 0; hari < PlayerProfile::HARI_SEMINGGU; ++hari) PlayerProfile::set_jadwal(hari, "");
  if (_info) _info->set_text(tr("Jadwal dikosongkan."));
  _isi_grid();
}

eng::Task<> JadwalOutfitPanel::_ubah(int hari) {
  eng::SceneTree* t = tree();
  // Keeps a second tap from opening another picker over the first.
  if (!t || pemilih_terbuka()) co_return;
  const std::vector<std::string> j = co_await pilih_outfit(*t, hari);
  // Cancelling gives an empty list and leaves the day alone, while clearing gives one empty
  // string, which atur stores.
  if (!j.empty()) atur(hari, j.front());
}

void JadwalOutfitPanel::_unhandled_input(const eng::InputEvent& event) {
  if (pemilih_terbuka() || !event.is_action_pressed("ui_cancel")) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  closed.emit();
}

}  // namespace padaro
