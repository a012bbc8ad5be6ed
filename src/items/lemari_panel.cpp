/*
 * Shows the current gender's outfits as cards to tap and puts on the one chosen. PlayerProfile and
 * OutfitData hold the real state and the grid is a snapshot of it, so _isi_grid runs again after a
 * change of outfit, after the locked notice and after the schedule closes. Notice and schedule are
 * awaited in coroutines spawned on this panel, and while either is up the cancel key is left alone
 * here.
 */
#include "items/lemari_panel.hpp"

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "items/jadwal_outfit_panel.hpp"
#include "items/outfit_data.hpp"
#include "items/outfit_tampil.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_PAKAI = -6.0;
constexpr eng::Color TOSKA{0.15f, 0.6f, 0.6f};
constexpr const char* INFO =
    "Pilih outfit untuk dipakai. Outfit abu-abu belum dimiliki: beli di Toko Butik Cantika (Jalan "
    "Serba Ada). Atur outfit tiap hari lewat Jadwal Outfit.";
}  // namespace

LemariPanel::LemariPanel() : Jendela("LemariPanel") {}

eng::Task<> LemariPanel::buka(eng::SceneTree& tree) {
  co_await buka_jendela(tree, std::make_unique<LemariPanel>());
}

std::string LemariPanel::status(const std::string& id) {
  // Tested before ownership, so the worn outfit reads "Dipakai" whatever terbuka says.
  if (id == PlayerProfile::outfit_aktif()) return "Dipakai";
  return OutfitData::terbuka(id) ? "Pakai" : "Terkunci";
}

void LemariPanel::_ready() {
  set_process_unhandled_input(true);
  bangun(tr("Lemari Pakaian"), 760);
  auto jadwal = ShopUI::button("Jadwal Outfit", TOSKA, 17);
  jadwal->pressed.connect(*this, [this] { eng::spawn(*this, _jadwal()); });
  eng::Button* j = _kepala->add_child(std::move(jadwal));
  // Index 1 is between the title and the close button, which bangun has already added.
  _kepala->move_child(j, 1);
  auto scroll = std::make_unique<SwipeScroll>("Gulir");
  // Four cards of 170 and three gaps of 8 need 704; the width of 710 holds them without sideways
  // scrolling.
  scroll->set_custom_minimum_size({KOLOM * 170.0f + 30, 440});
  scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  SwipeScroll* s = _isi->add_child(std::move(scroll));
  auto grid = std::make_unique<eng::GridContainer>("Outfit");
  grid->set_columns(KOLOM);
  grid->add_theme_constant_override("h_separation", 8);
  grid->add_theme_constant_override("v_separation", 8);
  _grid = s->add_child(std::move(grid));
  auto info = ShopUI::label(INFO, 15, ABU);
  info->set_name("Info");
  info->set_autowrap_mode(eng::AutowrapMode::WORD);
  _isi->add_child(std::move(info));
  _isi_grid();
}

void LemariPanel::_isi_grid() {
  if (!_grid) return;
  for (const auto& c : _grid->children()) {
    // queue_free removes the old cards later, so they are hidden now to keep them from showing
    // beside the new ones. Freeing at once would not do: pilih gets here from the tap handler of
    // one of these cards.
    if (auto* k = dynamic_cast<eng::Control*>(c.get())) k->hide();
    c->queue_free();
  }
  const std::string aktif = PlayerProfile::outfit_aktif();
  for (const std::string& id : OutfitData::untuk_gender(PlayerProfile::gender)) {
    const bool milik = OutfitData::terbuka(id);
    auto kartu = kartu_outfit(id, status(id), milik ? HIJAU_STATUS : ABU, !milik, id == aktif, {170, 180});
    // id is captured by value because the list it comes from is gone by the time of a tap.
    saat_diketuk(*kartu, *this, [this, id] { pilih(id); });
    _grid->add_child(std::move(kartu));
  }
  pasang_nanti();
}

void LemariPanel::pilih(const std::string& id) {
  if (!OutfitData::terbuka(id)) {
    eng::spawn(*this, _terkunci());
    return;
  }
  Sfx::play(this, "coin", VOLUME_PAKAI);
  if (id == PlayerProfile::outfit_aktif()) return;
  // The profile must change first: pakaikan dresses the player from it, and the rebuilt grid reads
  // the worn outfit from it.
  PlayerProfile::set_outfit(id);
  pakaikan(tree());
  _isi_grid();
}

eng::Task<> LemariPanel::_terkunci() {
  eng::SceneTree* t = tree();
  // A tap on another locked card while the notice is up is dropped, so notices don't stack.
  if (!t || _kartu_terbuka) co_return;
  _kartu_terbuka = true;
  co_await InfoKartu::tampilkan(*t, "Outfit Terkunci",
                                "Outfit ini dijual di Toko Butik Cantika (Jalan Serba Ada, selalu buka). Beli "
                                "dulu di sana, lalu pakai dari lemari ini.");
  _kartu_terbuka = false;
  _isi_grid();
}

eng::Task<> LemariPanel::_jadwal() {
  eng::SceneTree* t = tree();
  if (!t) co_return;
  co_await JadwalOutfitPanel::buka(*t);
  _isi_grid();  // the schedule may have changed today's outfit
}

void LemariPanel::_unhandled_input(const eng::InputEvent& event) {
  if (_kartu_terbuka || JadwalOutfitPanel::is_open() || !event.is_action_pressed("ui_cancel")) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  closed.emit();
}

}  // namespace padaro
