// The stall's hands: presses on the counter, carrying trays and raw pieces, the tray picker,
// and filling the serving tray.
#include <algorithm>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "items/item_icon.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/halaman_tombol.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/rak_matang.hpp"
#include "stall/resep_lauk.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/tatakan_source.hpp"
#include "stall/wajan.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

// Turns touches on the stall into game moves and keeps the counter in step with the stored state.
// Presses, drags and releases are converted to stage coordinates and handed to tekan, geser and
// lepas, which share one hold: a tray in _held_slot or a raw piece's id in _held, with
// _held_sprite following the finger. Filling the serving tray checks the tray first, then takes
// stock, then adds the dish; _kembalikan is the way back. Tray and stock changes here end in
// _refresh_objects, which works out afresh what is visible. While the tray picker is open, the
// counter takes no presses.
bool digoreng(const PadaroMenu* menu, const std::string& id) {
  const MenuItem* item = menu ? menu->get_item(id) : nullptr;
  return item && item->jenis == MenuItem::Jenis::GORENG;
}

}  // namespace

// Falls back to the raw id when there is no menu or the id is not on it, so a message still names
// something.
std::string PadaroShop::_nama(const std::string& id) const {
  const MenuItem* item = menu ? menu->get_item(id) : nullptr;
  return item ? tr(item->nama) : id;
}

// Keeps the order of _objects. _apply_peralatan relies on that: a tray's index here decides
// whether it is owned and which page it is on.
std::vector<EtalaseSlot*> PadaroShop::_slots() const {
  std::vector<EtalaseSlot*> out;
  for (ShopObject* o : _objects) {
    if (auto* s = dynamic_cast<EtalaseSlot*>(o)) out.push_back(s);
  }
  return out;
}

RakMatang* PadaroShop::_rak_for(const std::string& id) const {
  for (ShopObject* o : _objects) {
    if (auto* r = dynamic_cast<RakMatang*>(o); r && r->item_id == id) return r;
  }
  return nullptr;
}

// The gate for new presses: a phase with counter work, and nothing lying over the counter. An open
// picker counts as such a layer, so a press cannot start a second action behind it.
bool PadaroShop::_interactive() const {
  if (fase != Fase::SETUP && fase != Fase::BUKA && fase != Fase::BUNGKUS) return false;
  return !_paused && !_picker.get() && !KelolaPanel::is_open() && !_jendela_bayar();
}

eng::Vector2 PadaroShop::stage_point(eng::Vector2 screen) const {
  const eng::Node2D* p = _panggung.get();
  return p ? p->to_local(screen) : screen;
}

// Takes a stage point, as tekan and lepas have it, and converts it back to global coordinates
// because the hit test works on those.
ShopObject* PadaroShop::object_at(eng::Vector2 p) const {
  const eng::Node2D* stage = _panggung.get();
  if (!stage) return nullptr;
  return ShopObject::kena(_objects, stage->to_global(p));
}

void PadaroShop::_unhandled_input(const eng::InputEvent& event) {
  if (!is_visible() || !_panggung.get()) return;
  if (const auto* t = event.as<eng::TouchEvent>()) {
    // One finger works the counter; a second one is ignored so it cannot drop or swap what the
    // first is holding.
    if (t->finger != 0 || !_interactive()) return;
    const eng::Vector2 p = stage_point(t->position);
    t->pressed ? tekan(p) : lepas(p);
  } else if (const auto* d = event.as<eng::DragEvent>()) {
    // Drags with nothing in hand are left unhandled, so they remain available to other input
    // handlers.
    if (d->finger != 0 || !memegang()) return;
    geser(stage_point(d->position));
  } else {
    return;
  }
  // Reached just for a touch or drag that was acted on; the early returns above leave the event
  // unmarked.
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
}

// Makes the sprite that stands for the held thing. It is created even when no texture is found, so
// geser still has a node to follow and can still detect a drag. Callers set _held or _held_slot
// themselves.
void PadaroShop::_pegang(const std::string& gambar, float alpha, float skala, eng::Vector2 at) {
  eng::Node2D* stage = _panggung.get();
  if (!stage) return;
  auto* s = stage->make_child<eng::Sprite2D>("Pegangan");
  if (auto path = ShopObject::tex(gambar)) s->set_texture_path(*path);
  s->set_modulate({1, 1, 1, alpha});
  s->set_scale({skala, skala});
  s->set_position(at);
  _held_sprite = s;
}

// A press either ends a hold or starts something. A piece picked up by a plain tap stays in hand
// after release, so the next press is where it gets dropped; that is why memegang is tested before
// anything else. After that the phase decides: in SETUP trays are picked up or filled, later they
// are served or fried from.
void PadaroShop::tekan(eng::Vector2 p) {
  if (!_interactive()) return;
  // Kept in stage coordinates, like the points geser compares it with, so the drag threshold
  // scales with the stage.
  _press_pos = p;
  _dragging = false;
  ShopObject* o = object_at(p);
  if (memegang()) {
    _jatuhkan(o);
    return;
  }
  // Handled before the phase check, so the page button also works during SETUP.
  if (auto* h = dynamic_cast<HalamanTombol*>(o)) {
    h->on_tap();
    return;
  }
  auto* slot = dynamic_cast<EtalaseSlot*>(o);
  if (fase == Fase::SETUP) {
    if (!slot) return;
    if (slot->item_id().empty()) {
      open_nampan_picker(*slot);
    } else {
      // Pressing a filled tray does not yet decide between a tap and a drag; lepas does. Until
      // then the tray is dimmed in place and _cancel_hold restores it.
      _held_slot = slot;
      slot->set_modulate({1, 1, 1, 0.4f});
      _pegang("lauk_" + slot->item_id(), 0.85f, 1.0f, p);
    }
    return;
  }
  if (slot && slot->item_id().empty()) {
    toast("Nampan kosong. Atur isinya sebelum buka warung.", 1.6);
    return;
  }
  // Fried dishes are not served straight from the tray: the press picks up a raw piece to carry to
  // a pan. No stock is taken here, so a piece dropped elsewhere costs nothing.
  if (slot && digoreng(menu, slot->item_id())) {
    if (slot->stok() <= 0) {
      toast(trf("Stok %s mentah habis!", _nama(slot->item_id())), 1.6);
    } else {
      _held = slot->item_id();
      _pegang(_held + "_mentah", 1.0f, 1.1f, p);
    }
    return;
  }
  if (o) o->on_tap();
}

void PadaroShop::geser(eng::Vector2 p) {
  eng::Node2D* s = _held_sprite.get();
  if (!s) return;
  s->set_position(p);
  // Latches: once the finger has gone beyond JARAK_SERET the gesture stays a drag, even if it
  // returns to where it began.
  if ((p - _press_pos).length() > JARAK_SERET) _dragging = true;
}

// A drag drops on whatever lies under the finger. A release without a drag means a tap: a tray
// opens the picker, while a raw piece stays in hand for a second tap on a pan.
void PadaroShop::lepas(eng::Vector2 p) {
  if (!memegang()) return;
  if (_dragging) {
    _jatuhkan(object_at(p));
  } else if (EtalaseSlot* slot = _held_slot.get()) {
    // A tap on a filled tray: the picker opens on release.
    _cancel_hold();
    open_nampan_picker(*slot);
  } else if (fase == Fase::BUKA) {
    toast("Taruh di wajan yang ada minyaknya", 1.6);
  }
}

// Trays swap contents and raw pieces go into a pan; a drop anywhere else does nothing. In each
// case the hold ends here, so the player has to pick the thing up again.
void PadaroShop::_jatuhkan(ShopObject* o) {
  if (EtalaseSlot* dari = _held_slot.get()) {
    auto* ke = dynamic_cast<EtalaseSlot*>(o);
    if (ke && ke != dari) {
      // Copied before the overwrite, or both trays would end with the same dish. Dropping rice on
      // an empty tray is a move: the target gets the dish and the source becomes empty.
      const std::string a = dari->item_id();
      dari->set_item_id(ke->item_id());
      ke->set_item_id(a);
      ke->bump();
      simpan_etalase();
      _refresh_objects();
    }
  } else if (!_held.empty()) {
    if (auto* pan = dynamic_cast<Wajan*>(o)) taruh_di_wajan(*pan, _held);
  }
  _cancel_hold();
}

// Resets the whole hold together, and does no harm when nothing is held.
void PadaroShop::_cancel_hold() {
  if (EtalaseSlot* s = _held_slot.get()) s->set_modulate({1, 1, 1, 1});
  _held_slot.reset();
  _held.clear();
  _dragging = false;
  if (eng::Node2D* s = _held_sprite.get()) s->queue_free();
  _held_sprite.reset();
}

// Cosmetic flight of 0.3 seconds between two stage points. It changes no stock, and is skipped
// when the texture, stage or tree is absent.
void PadaroShop::_fly(const std::string& gambar, eng::Vector2 dari, eng::Vector2 ke) {
  eng::Node2D* stage = _panggung.get();
  eng::SceneTree* t = tree();
  auto path = ShopObject::tex(gambar);
  if (!stage || !t || !path) return;
  auto* s = stage->make_child<eng::Sprite2D>("Terbang");
  s->set_texture_path(*path);
  s->set_position(dari);
  eng::Tween* tw = t->create_tween(s);
  tw->tween_property(static_cast<eng::Node2D*>(s), &eng::Node2D::position, &eng::Node2D::set_position, ke, 0.3)
      .set_trans(eng::Trans::QUAD)
      .set_ease(eng::Ease::OUT);
  // The callback holds a reference that can turn null rather than a bare pointer, since the sprite
  // may be gone before the flight ends.
  eng::NodeRef<eng::Sprite2D> ref(s);
  tw->tween_callback([ref] {
    if (eng::Sprite2D* x = ref.get()) x->queue_free();
  });
}

// --- Filling the serving tray ---------------------------------------------------------------------

bool PadaroShop::_boleh_taruh(const std::string& id) {
  Tatakan* t = _tatakan.get();
  if (!t) return false;
  if (t->mode() == Tatakan::Mode::KOSONG) {
    toast("Ambil piring (makan sini) atau bungkus dulu!", 1.6);
    return false;
  }
  if (t->has(id)) {
    toast(trf("%s sudah ada di tatakan", _nama(id)), 1.6);
    return false;
  }
  return true;
}

// The id is copied at the start and used through the check, the stock and the tray. Stock is taken
// before the dish is added, so a tray never gets a dish that stock could not supply.
void PadaroShop::tap_etalase(EtalaseSlot& slot) {
  const std::string id = slot.item_id();
  if (id.empty() || !_boleh_taruh(id)) return;
  if (!PadaroState::ambil_stok(id)) {
    toast(trf("Stok %s habis!", _nama(id)), 1.6);
    return;
  }
  _tatakan->tambah(id);
  slot.bump();
  _refresh_objects();
}

void PadaroShop::tap_bowl(StockBowl& bowl) {
  if (!_boleh_taruh(bowl.item_id)) return;
  if (!PadaroState::ambil_stok(bowl.item_id)) {
    toast(trf("Stok %s habis!", _nama(bowl.item_id)), 1.6);
    return;
  }
  _tatakan->tambah(bowl.item_id);
  bowl.bump();
  _refresh_objects();
}

void PadaroShop::tap_rak(RakMatang& rak) {
  // Tested ahead of the tray check, so an empty rack tells the player to fry first even when no
  // plate has been taken.
  if (rak.jumlah <= 0) {
    toast(trf("Belum ada %s matang. Goreng dulu!", _nama(rak.item_id)), 1.6);
    return;
  }
  // The order matters: ambil removes a piece from the rack, and the short circuit keeps it from
  // running when the tray refuses the dish.
  if (!_boleh_taruh(rak.item_id) || !rak.ambil()) return;
  _tatakan->tambah(rak.item_id);
  _refresh_objects();
}

void PadaroShop::tap_tatakan_source(TatakanSource& src) {
  Tatakan* t = _tatakan.get();
  if (!t) return;
  if (fase == Fase::BUNGKUS && src.mode == TatakanSource::Mode::PIRING) {
    toast("Nasi bungkus pakai kertas bungkus, bukan piring!", 1.6);
    return;
  }
  const auto mode = src.mode == TatakanSource::Mode::PIRING ? Tatakan::Mode::PIRING : Tatakan::Mode::BUNGKUS;
  // Tapping the source that is already in use changes nothing and shows no message.
  if (t->mode() == mode) return;
  if (!t->isi().empty()) toast("Tatakan diganti, isinya ikut dipindah", 1.6);
  t->set_mode(mode);
}

void PadaroShop::tap_tatakan() {
  const Tatakan* t = _tatakan.get();
  if (t && t->mode() == Tatakan::Mode::KOSONG) toast("Ambil piring (makan sini) atau bungkus dulu!", 1.6);
}

// Gives one portion back to where it came from. A fried dish goes to its rack; with no rack for
// it, or one that refuses the piece, it falls through to stock like other dishes.
void PadaroShop::_kembalikan(const std::string& id) {
  if (digoreng(menu, id)) {
    // A full rack would drop the piece: it goes back to stock as a raw portion instead.
    if (RakMatang* r = _rak_for(id); r && r->tambah()) return;
  }
  PadaroState::kembalikan_stok(id);
}

void PadaroShop::undo_tatakan() {
  Tatakan* t = _tatakan.get();
  if (!t || (fase != Fase::BUKA && fase != Fase::BUNGKUS) || !_interactive()) return;
  // An empty id means there was nothing to remove, so neither stock nor rack is touched.
  const std::string id = t->hapus_terakhir();
  if (id.empty()) {
    toast("Tatakan sudah kosong", 1.6);
    return;
  }
  _kembalikan(id);
  _refresh_objects();
}

// The player's way to clear the tray, with the phase and input checks. _kosongkan_tatakan does the
// work without those checks, for callers that must empty it regardless.
void PadaroShop::clear_tatakan() {
  Tatakan* t = _tatakan.get();
  if (!t || (fase != Fase::BUKA && fase != Fase::BUNGKUS) || !_interactive()) return;
  _kosongkan_tatakan();
}

void PadaroShop::_kosongkan_tatakan() {
  Tatakan* t = _tatakan.get();
  if (!t) return;
  const std::vector<std::string> isi = t->isi();
  // The dishes go back one by one before the tray forgets them; emptying it first without the copy
  // would lose the portions.
  for (const std::string& id : isi) _kembalikan(id);
  t->kosongkan();
  _refresh_objects();
}

// --- The tray picker -------------------------------------------------------------------------------

void PadaroShop::open_nampan_picker(EtalaseSlot& slot) {
  tutup_picker();
  eng::Control* ui = _ui.get();
  if (!ui || !menu) return;
  auto* lapis = ui->make_child<eng::Control>("PilihNampan");
  lapis->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  lapis->set_mouse_filter(eng::MouseFilter::IGNORE);
  // From here on _interactive is false, until tutup_picker resets the reference.
  _picker = lapis;
  eng::Control* tengah = ShopUI::latar_modal(*lapis, 0.4f);
  auto panel = ShopUI::panel();
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 12);
  kolom->add_child(ShopUI::label("Isi nampan ini dengan apa?", 24, ShopUI::KAYU, eng::HAlign::CENTER));

  auto grid = std::make_unique<eng::GridContainer>("Pilihan");
  grid->set_columns(4);
  grid->add_theme_constant_override("h_separation", 10);
  grid->add_theme_constant_override("v_separation", 10);
  const bool ada_wajan = PadaroState::punya("wajan");
  eng::NodeRef<EtalaseSlot> ref(&slot);
  int jumlah = 0;
  for (const MenuItem& m : menu->items) {
    if (m.jenis == MenuItem::Jenis::PELENGKAP) continue;
    // Without a pan a fried dish could not be cooked, so it is not offered.
    if (m.jenis == MenuItem::Jenis::GORENG && !ada_wajan) continue;
    // A dish whose recipe is not learned yet is not for sale; its stock waits in stock.
    if (!ResepLauk::terbuka(m.id)) continue;
    // True for a dish on another tray. It is listed even with no stock, but greyed and disabled,
    // so the same dish cannot be chosen for two trays. The dish on this very tray does not count
    // as taken.
    const bool dipajang = m.id != slot.item_id() &&
                          std::find(PadaroState::etalase.begin(), PadaroState::etalase.end(), m.id) !=
                              PadaroState::etalase.end();
    auto it = PadaroState::stok.find(m.id);
    const int64_t stok = it != PadaroState::stok.end() ? it->second : 0;
    if (stok <= 0 && !dipajang) continue;
    auto sel = std::make_unique<eng::VBoxContainer>(m.id);
    sel->add_theme_constant_override("separation", 2);
    auto ikon = std::make_unique<ItemIcon>();
    ikon->set_item_id(m.id);
    ikon->set_custom_minimum_size({56, 56});
    ikon->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_CENTER);
    if (dipajang) ikon->set_modulate({0.6f, 0.6f, 0.6f});
    sel->add_child(std::move(ikon));
    auto b = ShopUI::button(m.nama, dipajang ? ShopUI::NONAKTIF_ISI : ShopUI::KREM, 16, {150, 40});
    b->set_disabled(dipajang);
    // Captures its own copy of the id, because the callback runs long after the loop, and a
    // reference to the tray that is checked when the button is pressed.
    b->pressed.connect([this, ref, id = m.id] {
      if (EtalaseSlot* s = ref.get()) set_nampan(*s, id);
    });
    sel->add_child(std::move(b));
    auto ket = ShopUI::label(dipajang ? tr("Sudah dipajang") : trf("Stok %d", stok), 13,
                             ShopUI::TEKS, eng::HAlign::CENTER);
    ket->set_auto_translate(false);
    sel->add_child(std::move(ket));
    grid->add_child(std::move(sel));
    ++jumlah;
  }
  if (jumlah == 0) {
    kolom->add_child(ShopUI::label("Belum ada stok lauk. Belanja dulu di Pasar!", 18, ShopUI::MERAH, eng::HAlign::CENTER));
  } else {
    kolom->add_child(std::move(grid));
  }
  auto baris = std::make_unique<eng::HBoxContainer>("Tombol");
  baris->add_theme_constant_override("separation", 12);
  baris->set_alignment(eng::BoxAlignment::CENTER);
  // An empty tray has nothing to clear, so the button is left out.
  if (!slot.item_id().empty()) {
    auto* kosongkan = baris->add_child(ShopUI::button("Kosongkan", ShopUI::ORANYE, 18, {150, 48}));
    kosongkan->pressed.connect([this, ref] {
      if (EtalaseSlot* s = ref.get()) set_nampan(*s, "");
    });
  }
  auto* batal = baris->add_child(ShopUI::button("Batal", ShopUI::KAYU, 18, {130, 48}));
  batal->pressed.connect([this] { tutup_picker(); });
  kolom->add_child(std::move(baris));
  panel->add_child(std::move(kolom));
  tengah->add_child(std::move(panel));
}

void PadaroShop::tutup_picker() {
  if (eng::Control* p = _picker.get()) p->queue_free();
  _picker.reset();
}

// An empty id clears the tray. The id may belong to the callback of a picker button, so the picker
// is closed last, after the id has been used.
void PadaroShop::set_nampan(EtalaseSlot& slot, const std::string& id) {
  slot.set_item_id(id);
  slot.bump();
  simpan_etalase();
  _refresh_objects();
  tutup_picker();
}

// --- What the counter shows ---------------------------------------------------------------------------

void PadaroShop::_apply_peralatan() {
  // Pulls the page back into range when the number of pages has shrunk: with two pages, 5 becomes
  // 1. There must be at least one page, as std::clamp needs its lower bound not to exceed the
  // upper.
  halaman = std::clamp(halaman, 0, jumlah_halaman() - 1);
  const int64_t n = PadaroState::jumlah_alat("nampan");
  const int64_t w = PadaroState::jumlah_alat("wajan");
  // The stove always shows one pan.
  const int64_t pans = std::max<int64_t>(1, w);
  const auto slots = _slots();
  std::vector<std::string> dipajang;
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool milik = static_cast<int64_t>(i) < n;
    // Integer division gives the page: indexes below PER_HALAMAN are page 0, and index PER_HALAMAN
    // starts page 1.
    slots[i]->set_visible(milik && static_cast<int>(i) / PER_HALAMAN == halaman);
    // Collects owned trays from all pages, so a rack does not vanish when its tray is on a page
    // not being shown.
    if (milik && !slots[i]->item_id().empty()) dipajang.push_back(slots[i]->item_id());
  }
  std::vector<std::string> di_wajan;
  int64_t ke = 0;
  for (ShopObject* o : _objects) {
    if (auto* h = dynamic_cast<HalamanTombol*>(o)) {
      h->set_visible(jumlah_halaman() > 1);
    } else if (auto* pan = dynamic_cast<Wajan*>(o)) {
      pan->set_visible(ke++ < pans);
      const auto st = pan->state();
      // Visibility is set just above, so a hidden pan does not keep a rack on the counter.
      if (pan->is_visible() && (st == Wajan::State::GORENG || st == Wajan::State::MATANG || st == Wajan::State::GOSONG)) {
        di_wajan.push_back(pan->item_id);
      }
    }
  }
  auto ada = [](const std::vector<std::string>& v, const std::string& id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  for (ShopObject* o : _objects) {
    if (auto* r = dynamic_cast<RakMatang*>(o)) {
      // Three reasons to show a rack: its dish is on a tray and a pan is owned, it still holds
      // pieces, or a piece is in a pan. The last two keep cooked food reachable after its tray is
      // changed.
      r->set_visible((w > 0 && ada(dipajang, r->item_id)) || r->jumlah > 0 || ada(di_wajan, r->item_id));
    } else if (auto* b = dynamic_cast<StockBowl*>(o)) {
      b->set_visible(PadaroState::punya("wadah_" + b->item_id));
    }
  }
}

// Call after a change to stock, trays or equipment. Visibility comes first, then trays and bowls
// reread their contents, and all objects redraw.
void PadaroShop::_refresh_objects() {
  _apply_peralatan();
  for (ShopObject* o : _objects) {
    if (auto* s = dynamic_cast<EtalaseSlot*>(o)) {
      s->refresh();
    } else if (auto* b = dynamic_cast<StockBowl*>(o)) {
      b->refresh();
    }
    o->queue_redraw();
  }
}

}  // namespace padaro
