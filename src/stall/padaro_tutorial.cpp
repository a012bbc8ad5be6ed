/*
 * Runs a guided lesson on top of a live stall, as an ordered list of steps whose callbacks say
 * what to highlight, when the step is done and when to fall back. Each frame the current step is
 * polled, and the list moves forward, back, or straight to its last card when the stall reaches
 * its report. The same poll refreshes the highlight, the blocking strips that leave only the
 * wanted spot touchable, the card and the customer's speech bubble. The steps read the stall
 * through the shop pointer and tolerate it being null. The step index is shared by nearly all
 * methods, and some steps name others by position, so the order of the list matters.
 */
#include "stall/padaro_tutorial.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/deferred.hpp"
#include "engine/label.hpp"
#include "engine/node2d.hpp"
#include "engine/panel_container.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "stall/change_panel.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/rak_matang.hpp"
#include "stall/shift_report.hpp"
#include "stall/shop_customer.hpp"
#include "stall/tatakan.hpp"
#include "stall/wajan.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

bool kosong(const eng::Rect2& r) { return r.size.x <= 0 || r.size.y <= 0; }

// A blocking strip: swallows presses (and releases, unless a piece is being dragged) and lets
// everything else through to the stall below.
class StripTutorial : public eng::Control {
 public:
  explicit StripTutorial(const PadaroTutorial& t) : eng::Control("Strip"), _tutor(&t) {
    set_mouse_filter(eng::MouseFilter::PASS);
    // The stall reads touches, those made from the mouse too: they must be caught here as well.
    set_pointer_input(eng::PointerInput::ALL);
  }

 protected:
  // Only an accepted event is kept from the stall. While a piece is being dragged its release is
  // left alone, so the piece can still be dropped through a strip.
  void _gui_input(const eng::InputEvent& e) override {
    const PadaroShop* s = _tutor->shop.get();
    if (PadaroTutorial::telan(e, s && s->memegang())) accept_event();
  }

 private:
  const PadaroTutorial* _tutor;  // the parent
};

// Depth-first search below n, testing each child before its own children. The first match wins, n
// itself is not tested, and no match gives null.
eng::Node* cari_nama(const eng::Node& n, const std::string& nama) {
  for (const auto& c : n.children()) {
    if (c->name() == nama) return c.get();
    if (eng::Node* d = cari_nama(*c, nama)) return d;
  }
  return nullptr;
}

// Turns rectangles into a comparable signature, so _process can tell whether the obstacles have
// moved. Rounding keeps movements below one unit from counting: (10.4, 20, 100, 50) gives
// "10,20,100,50;". An empty list gives an empty string.
std::string tanda(const std::vector<eng::Rect2>& rs) {
  std::string out;
  for (const eng::Rect2& r : rs) {
    out += eng::formatv("%d,%d,%d,%d;", static_cast<int>(std::lround(r.position.x)), static_cast<int>(std::lround(r.position.y)),
                        static_cast<int>(std::lround(r.size.x)), static_cast<int>(std::lround(r.size.y)));
  }
  return out;
}

}  // namespace

PadaroTutorial::PadaroTutorial() : eng::Control("PadaroTutorial") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // The overlay spans the whole screen, so it must not take presses itself; only its strips and
  // its card do.
  set_mouse_filter(eng::MouseFilter::IGNORE);
  // Over the customer's speech bubble, which stands above the stall's other windows.
  set_z_index(2);
}

// --- The runner --------------------------------------------------------------------------------

void PadaroTutorial::_ready() {
  // The strips are added before the card, so the card lies over them and its buttons stay
  // reachable even while the whole screen is blocked.
  for (eng::NodeRef<eng::Control>& s : _strip) {
    s = add_child(std::make_unique<StripTutorial>(*this));
    s->hide();
  }
  _bangun_kartu();
  // The list must exist before _maju runs, because advancing through an empty list ends the
  // tutorial at once. The shop should be set by now too: without it the first card gets no skip
  // button.
  _susun_langkah();
  set_process(true);
  _maju();
}

void PadaroTutorial::_bangun_kartu() {
  auto kartu = ShopUI::panel();
  kartu->set_name("Kartu");
  kartu->set_custom_minimum_size({LEBAR_KARTU, 0});
  kartu->set_press_guard(ShopUI::JEDA_KETUK);
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 8);
  // The steps' texts are translated when the list is built.
  _judul = kolom->add_child(ShopUI::label_tetap("", 22, ShopUI::KAYU));
  auto isi = ShopUI::label_tetap("", 17);
  isi->set_autowrap_mode(eng::AutowrapMode::WORD);
  // Word wrapping needs a fixed width to work out the height. The 30 units taken off here are
  // taken off again in _masuk, which sets the width anew for each step.
  isi->set_custom_minimum_size({LEBAR_KARTU - 30, 0});
  _isi = kolom->add_child(std::move(isi));
  auto baris = std::make_unique<eng::HBoxContainer>("Tombol");
  baris->add_theme_constant_override("separation", 10);
  baris->set_alignment(eng::BoxAlignment::END);
  _btn_lewati = baris->add_child(ShopUI::button("Lewati tutorial", ShopUI::KAYU, 16, {0, 44}));
  _btn_lewati->set_name("Lewati");
  _btn_lewati->pressed.connect(*this, [this] { _kirim_selesai(true); });
  _btn_lanjut = baris->add_child(ShopUI::button("Lanjut", ShopUI::HIJAU, 18, {140, 44}));
  _btn_lanjut->set_name("Lanjut");
  _btn_lanjut->pressed.connect(*this, [this] { _maju(); });
  kolom->add_child(std::move(baris));
  kartu->add_child(std::move(kolom));
  _kartu = static_cast<eng::Control*>(add_child(std::move(kartu)));
  _kartu->hide();
}

// Moves one step forward; running past the end finishes the tutorial as completed, not skipped.
// Jumps back, or to the report card, set _i directly and call _masuk instead.
void PadaroTutorial::_maju() {
  if (_selesai_kirim) return;
  ++_i;
  if (_i >= static_cast<int>(_langkah.size())) {
    _kirim_selesai(false);
    return;
  }
  _masuk();
}

std::string PadaroTutorial::_teks_ringkas(const std::string& j, const std::string& t) {
  return t.empty() ? j : eng::formatv("%s: %s", j, t);
}

// Sets the card up for step _i. It runs on every entry, including a return to an earlier step, so
// a step's masuk callback must bear being run again if some mundur can lead to it.
void PadaroTutorial::_masuk() {
  if (_i < 0 || _i >= static_cast<int>(_langkah.size())) return;
  const Langkah& l = _langkah[static_cast<size_t>(_i)];
  // Runs first because it may change the stall, for example by sending a customer or refilling
  // stock, and the text and highlight below are read from the stall.
  if (l.masuk) l.masuk();
  const PadaroShop* s = shop.get();
  const bool terakhir = l.akhir || _i == static_cast<int>(_langkah.size()) - 1;
  _teks_dinamis = l.dinamis ? l.dinamis() : l.t;
  _judul->set_text(l.j);
  _judul->set_visible(!l.bawah);
  // A compact card has no separate heading, so title and text share one label in the form "title:
  // text".
  _isi->set_text(l.bawah ? _teks_ringkas(l.j, _teks_dinamis) : _teks_dinamis);
  _isi->set_visible(!_isi->text().empty());
  // The text is 30 units narrower than a normal card and 40 narrower than a compact one.
  _isi->set_custom_minimum_size({(l.bawah ? LEBAR_KARTU_RINGKAS : LEBAR_KARTU) - 30 - (l.bawah ? 10 : 0), 0});
  _kartu->set_custom_minimum_size({l.bawah ? LEBAR_KARTU_RINGKAS : LEBAR_KARTU, 0});
  _btn_lanjut->set_visible(_tunggu_lanjut(l));
  // The first run must be played through, and the drinks lesson is short.
  const bool boleh_lewat = s && !PadaroShop::tutorial_wajib() && !s->tutorial_minuman;
  _btn_lewati->set_visible(!terakhir && !l.bawah && boleh_lewat);
  // Hides the whole button row when both buttons are hidden, so an empty row takes no height in
  // the card. Both buttons must have been set before this.
  _btn_lewati->get_parent_control()->set_visible(_btn_lewati->is_visible() || _btn_lanjut->is_visible());
  _kartu->set_visible(!l.diam);
  if (!l.diam) _kartu->restart_press_guard();
  _sorot = _sorot_sekarang();
  // Placed once this frame's layout has settled.
  eng::call_deferred([this] { _taruh_kartu(); }, lifetime());
}

// Gives the current highlight in global coordinates, or an empty rectangle when the step has none
// or its target is covered. An empty result means no frame is drawn and the card has nothing to
// avoid there.
eng::Rect2 PadaroTutorial::_sorot_sekarang() const {
  if (_i < 0 || _i >= static_cast<int>(_langkah.size())) return {};
  const Langkah& l = _langkah[static_cast<size_t>(_i)];
  const PadaroShop* s = shop.get();
  if (!l.sorot || !s) return {};
  // The payment panels and the picker cover the counter: nothing under them to point at.
  const ChangePanel* kembalian = s->panel_kembalian();
  const QrisPanel* qris = s->panel_qris();
  if ((kembalian && kembalian->is_visible_in_tree()) || (qris && qris->is_visible_in_tree()) || s->picker_terbuka()) return {};
  return l.sorot();
}

void PadaroTutorial::_process(double delta) {
  _t += delta;
  // Windows the stall opens later (the tray picker) must not cover the strips and the card.
  if (eng::Node* p = parent(); p && index_in_parent() != static_cast<int>(p->child_count()) - 1) {
    eng::NodeRef<eng::Node> induk(p);
    eng::NodeRef<PadaroTutorial> self(this);
    // The move is put off so the parent's child list does not change during the frame's
    // processing. By the time it runs either node may be gone or the tutorial may have another
    // parent, so all of that is checked again.
    eng::call_deferred([induk, self] {
      if (induk.get() && self.get() && self->parent() == induk.get()) induk->move_child(self.get(), -1);
    }, lifetime());
  }
  if (_selesai_kirim || _i < 0 || _i >= static_cast<int>(_langkah.size())) return;
  const int i = _i;
  const Langkah& l = _langkah[static_cast<size_t>(i)];
  if (l.dinamis) {
    std::string t = l.dinamis();
    // The text is rebuilt every frame, but the label and the card are touched only when it
    // differs, since a new text can change the card's height.
    if (t != _teks_dinamis) {
      _teks_dinamis = std::move(t);
      _isi->set_text(l.bawah ? _teks_ringkas(l.j, _teks_dinamis) : _teks_dinamis);
      _taruh_kartu();
    }
  }
  // The order counts here: the highlight feeds the obstacle list, and the bubble's place depends
  // on whether the card is showing. The card is moved last, once everything it must avoid is
  // known.
  _sorot = _sorot_sekarang();
  _taruh_strip();
  _kartu->set_visible(!l.diam && !KelolaPanel::is_open());
  _taruh_balon();
  if (!l.diam && tanda(_halangan()) != _tanda_halangan) _taruh_kartu();
  // A silent step with nothing to wait for would hold every touch for ever.
  if ((l.selesai && l.selesai()) || (l.diam && !l.selesai && !l.akhir)) {
    // Done is tested before falling back, so a step that meets both conditions goes forward. Each
    // frame changes step at most once, as l and i still describe the old one.
    _maju();
    return;
  }
  if (l.mundur) {
    const int ke = l.mundur();
    // Only a jump to an earlier step is accepted; a callback returns -1 to stay where it is.
    if (ke >= 0 && ke < i) {
      _i = ke;
      _masuk();
      return;
    }
  }
  const PadaroShop* s = shop.get();
  const int akhir = static_cast<int>(_langkah.size()) - 1;
  // The stall can close in the middle of a lesson. The remaining steps could then never be met, so
  // the final card is shown beside the report.
  if (s && s->fase == PadaroShop::Fase::LAPORAN && !l.akhir && i != akhir) {
    _i = akhir;
    _masuk();
  }
}

// Ends the tutorial once only, whichever path gets here first; later calls do nothing. The
// argument tells listeners whether the player skipped it.
void PadaroTutorial::_kirim_selesai(bool dilewati) {
  if (_selesai_kirim) return;
  _selesai_kirim = true;
  // Comes after the flag is set, since that makes _taruh_balon put a moved bubble back. No later
  // frame would do it, because _process returns early from now on.
  _taruh_balon();
  if (eng::Control* k = _kartu.get()) k->hide();
  _sorot = {};
  for (eng::NodeRef<eng::Control>& s : _strip) {
    // The strips must go, or they would keep blocking touches on the stall after the lesson.
    if (eng::Control* c = s.get()) c->queue_free();
    s.reset();
  }
  // Emitted last, so nothing of this object is used after a listener has reacted.
  selesai.emit(dilewati);
}

bool PadaroTutorial::_tunggu_lanjut(const Langkah& l) {
  // A step that never ends by itself waits for "Lanjut", so it cannot hold the player.
  return l.lanjut || (!l.selesai && !l.akhir && !l.diam);
}

// Finds the part of the open payment panel that the bubble must stay clear of. The node paths have
// to match the trees of the two panels. With neither panel showing the result is empty.
eng::Rect2 PadaroTutorial::_rect_pembayaran() const {
  const PadaroShop* s = shop.get();
  if (!s) return {};
  if (const ChangePanel* p = s->panel_kembalian(); p && p->is_visible_in_tree()) {
    return rect_ctrl(p->get_node_as<eng::Control>("Isi/Tengah/Kartu"));
  }
  if (const QrisPanel* p = s->panel_qris(); p && p->is_visible_in_tree()) return rect_ctrl(p->get_node_as<eng::Control>("Isi/Area"));
  return {};
}

// On a compact payment step the customer's bubble is moved below the payment window, where it
// stays readable. At other times, or when it does not fit there, it goes back to its remembered
// place.
void PadaroTutorial::_taruh_balon() {
  PadaroShop* s = shop.get();
  ShopCustomer* c = s ? s->pelanggan() : nullptr;
  if (!c || !c->balon()) return;
  const bool ringkas = !_selesai_kirim && _i >= 0 && _i < static_cast<int>(_langkah.size()) &&
                       _langkah[static_cast<size_t>(_i)].bawah && _kartu && _kartu->is_visible();
  const eng::Rect2 jendela = ringkas ? _rect_pembayaran() : eng::Rect2();
  const eng::Vector2 atas{12.0f, jendela.end().y + 6.0f};
  // Example: on a screen 720 high, a window ending at y 500 puts the bubble at 506. A bubble 120
  // high then ends at 626, within the limit of 716, so it is moved.
  if (!kosong(jendela) && atas.y + c->balon()->size().y <= _layar().y - 4.0f) {
    // Stored only on the first move; storing it every frame would overwrite the original place
    // with the moved one.
    if (!_balon_asal) _balon_asal = c->posisi_balon;
    // The bubble's place is relative to the customer, so the screen point is converted through the
    // customer's current transform. Doing this each frame keeps the bubble still on screen if the
    // customer moves.
    const eng::Vector2 di_sini = c->global_transform().affine_inverse().xform(atas);
    if (c->posisi_balon != di_sini) c->pindah_balon(di_sini, false);
  } else if (_balon_asal) {
    c->pindah_balon(*_balon_asal);
    // Cleared so that the next payment step records a fresh starting place.
    _balon_asal.reset();
  }
}

// Before the first layout the overlay may still have no size, and the stall's base size stands in
// for it.
eng::Vector2 PadaroTutorial::_layar() const {
  return size().x > 0 && size().y > 0 ? size() : PadaroShop::BASE_SIZE;
}

// Lays the strips around the area izin leaves open. strip_untuk returns at most four rectangles,
// one per strip, and strips left over are hidden.
void PadaroTutorial::_taruh_strip() {
  std::vector<eng::Rect2> rs;
  if (!_selesai_kirim) rs = strip_untuk(izin(), _layar());
  for (size_t i = 0; i < 4; ++i) {
    eng::Control* c = _strip[i].get();
    if (!c) continue;
    c->set_visible(i < rs.size());
    if (i >= rs.size()) continue;
    c->set_position(rs[i].position);
    c->set_size(rs[i].size);
  }
}

std::vector<eng::Rect2> PadaroTutorial::strip_tampak() const {
  std::vector<eng::Rect2> out;
  for (const eng::NodeRef<eng::Control>& s : _strip) {
    const eng::Control* c = s.get();
    if (c && c->is_visible_in_tree()) out.push_back(c->get_global_rect());
  }
  return out;
}

// Collects the global rectangles the card should keep off. The current highlight is part of it, so
// _sorot must be up to date before this is called.
std::vector<eng::Rect2> PadaroTutorial::_halangan() const {
  std::vector<eng::Rect2> out;
  const PadaroShop* s = shop.get();
  if (!s) return out;
  if (const eng::Control* picker = s->picker()) {
    if (const auto* pilihan = picker->find_descendant<eng::PanelContainer>()) out.push_back(pilihan->get_global_rect());
  }
  if (const eng::Rect2 setup = rect_ctrl(s->panel_setup()); !kosong(setup)) out.push_back(setup);
  // The last card is read with the shift report: it keeps off the report's heading and stars.
  if (const ShiftReport* r = s->laporan(); r && r->is_visible_in_tree()) {
    if (const eng::Rect2 laporan = rect_ctrl(r->kartu()); !kosong(laporan)) out.push_back(laporan);
  }
  if (!kosong(_sorot)) out.push_back(_sorot.grown(10));
  // A fixed area stands for the bubble, so the bubble's own movements do not make the card jump
  // about.
  if (s->cust != PadaroShop::Cust::KOSONG) out.push_back(BALON_PELANGGAN);
  return out;
}

void PadaroTutorial::_taruh_kartu() {
  eng::Control* k = _kartu.get();
  if (!k || _selesai_kirim || _i < 0 || _i >= static_cast<int>(_langkah.size())) return;
  const Langkah& l = _langkah[static_cast<size_t>(_i)];
  // The size is set back to the minimum first, so the card shrinks again after a longer text. The
  // position below is worked out from this size.
  k->set_size(k->get_combined_minimum_size());
  const std::vector<eng::Rect2> h = _halangan();
  _tanda_halangan = tanda(h);
  const eng::Vector2 layar = _layar();
  const eng::Vector2 ukuran = k->size();
  // A compact card is centred at the top whatever lies there. On a screen 1280 wide, a card 400
  // wide goes to x 440. Other cards look for the place with the least overlap.
  k->set_position(l.bawah ? eng::Vector2{std::round((layar.x - ukuran.x) * 0.5f), 6.0f} : posisi_kartu(ukuran, layar, h));
}

void PadaroTutorial::_draw(eng::Canvas& canvas) {
  if (_selesai_kirim || kosong(_sorot)) return;
  // Pulses between 1 and 9 units around the highlighted thing.
  const float tumbuh = 5.0f + 4.0f * std::sin(6.0f * static_cast<float>(_t));
  eng::Color isi = ShopUI::KUNING;
  isi.a = 0.10f;
  eng::Color tepi = ShopUI::KUNING;
  tepi.a = 0.95f;
  const eng::StyleBoxFlat kotak = ShopUI::box(isi, tepi, 18, 4, 0);
  eng::Rect2 r = _sorot.grown(tumbuh);
  // The highlight is kept in global coordinates, while drawing is relative to this node.
  r.position -= get_global_rect().position;
  canvas.draw_style_box(kotak, r);
}

// --- For the steps -------------------------------------------------------------------------------

eng::Rect2 PadaroTutorial::rect_obj(const ShopObject* o) {
  if (!o || !o->is_inside_tree() || !o->is_visible_in_tree()) return {};
  const eng::Transform2D g = o->global_transform();
  const eng::Vector2 skala = g.scale();
  return {g.xform(o->area_klik.position), {o->area_klik.size.x * skala.x, o->area_klik.size.y * skala.y}};
}

eng::Rect2 PadaroTutorial::rect_stage(const eng::Rect2& r) const {
  const PadaroShop* s = shop.get();
  const eng::Node2D* stage = s ? s->panggung() : nullptr;
  if (!stage) return {};
  return stage->global_transform().xform_rect(r);
}

// Looks a tray up by its place in the stall's list. An index out of range gives null, which
// rect_obj turns into an empty highlight.
EtalaseSlot* PadaroTutorial::slot(int i) const {
  const PadaroShop* s = shop.get();
  if (!s || i < 0) return nullptr;
  const std::vector<EtalaseSlot*> trays = s->_slots();
  return static_cast<size_t>(i) < trays.size() ? trays[static_cast<size_t>(i)] : nullptr;
}

// Accepts the dish on whichever tray it lies, so a filling step also ends when the player uses
// another tray than the highlighted one.
bool PadaroTutorial::ada_di_etalase(const std::string& id) const {
  const PadaroShop* s = shop.get();
  if (!s) return false;
  const std::vector<EtalaseSlot*> trays = s->_slots();
  return std::any_of(trays.begin(), trays.end(), [&id](const EtalaseSlot* t) { return t->item_id() == id; });
}

eng::Node* PadaroTutorial::node(const std::string& nama) const {
  const PadaroShop* s = shop.get();
  eng::Node2D* stage = s ? s->panggung() : nullptr;
  return stage ? cari_nama(*stage, nama) : nullptr;
}

// Lists what the steps need but the menu or the scene lacks; an empty list means nothing on this
// check list is missing. The names and counts mirror the steps built in _susun_langkah and must
// change along with them.
std::vector<std::string> PadaroTutorial::kekurangan(const PadaroMenu& menu, const eng::Node& panggung) {
  std::vector<std::string> kurang;
  for (const char* id : {"nasi", "telur", "ayam"}) {
    if (!menu.get_item(id)) kurang.push_back(std::string(PadaroMenu::PATH) + ": " + id);
  }
  const std::string tata = "scenes/minigame/padaro_shop: ";
  std::vector<ShopObject*> objek = panggung.find_descendants<ShopObject>();
  // The argument is a null pointer that only carries the type to count. The cast also counts
  // objects of derived classes.
  auto hitung = [&objek](auto* contoh) {
    using T = std::remove_pointer_t<decltype(contoh)>;
    return std::count_if(objek.begin(), objek.end(), [](ShopObject* o) { return dynamic_cast<T*>(o) != nullptr; });
  };
  // Three are needed because the first filling steps point at trays 0, 1 and 2.
  if (hitung(static_cast<EtalaseSlot*>(nullptr)) < 3) kurang.push_back(tata + "Etalase1-3");
  if (hitung(static_cast<Tatakan*>(nullptr)) < 1) kurang.push_back(tata + "Tatakan");
  for (const char* nama : {"TumpukanPiring", "Bungkusan"}) {
    if (!dynamic_cast<const ShopObject*>(cari_nama(panggung, nama))) kurang.push_back(tata + nama);
  }
  if (!dynamic_cast<const Wajan*>(cari_nama(panggung, "Wajan1"))) kurang.push_back(tata + "Wajan1");
  // The frying lesson ends only when this rack holds a piece, so without the rack that step could
  // not be completed.
  const bool rak_ayam = std::any_of(objek.begin(), objek.end(), [](ShopObject* o) {
    const auto* r = dynamic_cast<RakMatang*>(o);
    return r && r->item_id == "ayam";
  });
  if (!rak_ayam) kurang.push_back(tata + "RakMatang ayam");
  return kurang;
}

Wajan* PadaroTutorial::wajan() const { return dynamic_cast<Wajan*>(node("Wajan1")); }

// The box reaches 140 units to either side of the customer's position, 300 above it and 30 below.
// A customer at (600, 500) gives (460, 200, 280, 330) in stage units, which is then turned into
// global ones.
eng::Rect2 PadaroTutorial::pelanggan_rect() const {
  const PadaroShop* s = shop.get();
  const ShopCustomer* c = s ? s->pelanggan() : nullptr;
  if (!c) return {};
  const eng::Vector2 p = c->position();
  return rect_stage({p.x - 140, p.y - 300, 280, 330});
}

int64_t PadaroTutorial::total(const std::vector<std::string>& items) const {
  const PadaroShop* s = shop.get();
  // Without a shop, or with a shop that has no menu yet, the prices come from the loaded menu.
  const PadaroMenu* menu = s && s->menu ? s->menu : &PadaroMenu::muat();
  int64_t jumlah = 0;
  for (const std::string& id : items) jumlah += menu->harga(id);
  return jumlah;
}

// The first scripted order: eaten here and paid with a single 20000 note. The card texts name
// these dishes and that amount, so both must change together. The two prices must add up to less
// than 20000, or there is no change to give.
PadaroShop::SkripPelanggan PadaroTutorial::pelanggan1() {
  PadaroShop::SkripPelanggan p;
  p.items = {"nasi", "telur"};
  p.bungkus = false;
  p.bayar = "tunai";
  p.lembar = {20000};
  p.warga = 7;
  return p;
}

// The second order teaches wrapping, frying and QR payment. It carries no notes, and the later
// card texts depend on its dishes just the same.
PadaroShop::SkripPelanggan PadaroTutorial::pelanggan2() {
  PadaroShop::SkripPelanggan p;
  p.items = {"nasi", "ayam"};
  p.bungkus = true;
  p.bayar = "qris";
  p.warga = 1;
  return p;
}

// Builds all the steps in playing order. The callbacks look the stall and its objects up each time
// they run instead of keeping pointers, so they cope with things that appear or vanish later.
// Adding or moving a step shifts the positions used by isi_lagi and by the frying step.
void PadaroTutorial::_susun_langkah() {
  _langkah.clear();
  using Fase = PadaroShop::Fase;
  using Cust = PadaroShop::Cust;
  auto kartu = [this](std::string j, std::string t) -> Langkah& { return _langkah_baru(std::move(j), std::move(t)); };
  auto fase = [this](Fase f) {
    const PadaroShop* s = shop.get();
    return s && s->fase == f;
  };
  auto cust = [this](Cust c) {
    const PadaroShop* s = shop.get();
    return s && s->cust == c;
  };
  // The change panel, or the QR panel, is up.
  auto bayar_tampak = [this](bool qris) {
    const PadaroShop* s = shop.get();
    const eng::Control* p = !s ? nullptr : qris ? static_cast<const eng::Control*>(s->panel_qris()) : s->panel_kembalian();
    return p && p->is_visible_in_tree();
  };
  // All the listed dishes must be on the tray; extra ones do not matter here.
  auto tatakan_punya = [this](std::initializer_list<const char*> ids) {
    const PadaroShop* s = shop.get();
    const Tatakan* t = s ? s->tatakan() : nullptr;
    return t && std::all_of(ids.begin(), ids.end(), [t](const char* id) { return t->has(id); });
  };
  auto mode_tatakan = [this](Tatakan::Mode m) {
    const PadaroShop* s = shop.get();
    return s && s->tatakan() && s->tatakan()->mode() == m;
  };
  // Wraps a function that picks a button into a highlight callback. The button is fetched again at
  // every call, and a null or hidden one gives no highlight.
  auto tombol = [this](eng::Control* (*ambil)(const PadaroShop&)) {
    return [this, ambil]() -> eng::Rect2 {
      const PadaroShop* s = shop.get();
      return s ? rect_ctrl(ambil(*s)) : eng::Rect2();
    };
  };
  auto selesaikan = tombol([](const PadaroShop& s) -> eng::Control* { return s.btn_selesaikan(); });
  auto nampan = [this](int i) { return [this, i] { return rect_obj(slot(i)); }; };
  auto wajan_rect = [this] { return rect_obj(wajan()); };
  auto keadaan_wajan = [this](std::initializer_list<Wajan::State> st) {
    const Wajan* w = wajan();
    return w && std::find(st.begin(), st.end(), w->state()) != st.end();
  };
  // A dish taken off the display while it is being filled (picked over, or a tray dragged onto
  // another) sends the player back to the first tray step that misses its dish, so the stall
  // can still open.
  auto isi_lagi = [this] {
    static const char* const isi[] = {"nasi", "telur", "ayam"};
    for (int k = 0; k < 3; ++k) {
      // The three filling steps sit at positions 1 to 3, so dish k belongs to step k + 1. With the
      // egg missing at step 5 this returns 2. At step 2 itself it returns -1, because only earlier
      // steps are considered.
      if (k + 1 < _i && !ada_di_etalase(isi[k])) return k + 1;
    }
    return -1;
  };

  kartu(tr("Selamat datang di dapur Padaro!"),
        tr("Di sini kamu menata etalase, memasak, melayani pelanggan, dan menerima bayaran. Tutorial ini terpisah dari permainan: memakai stok & uang latihan, dan waktunya otomatis diset Siang supaya warung bisa dibuka. Setelah selesai, kamu kembali ke permainan seperti semula. Ikuti kotak kuning berkedip!")).lanjut = true;
  {
    Langkah& l = kartu(tr("1. Isi etalase: Nasi"),
                       tr("Etalase = tempat lauk dipajang. Tap nampan kiri, lalu pilih Nasi."));
    l.sorot = nampan(0);
    l.selesai = [this] { return ada_di_etalase("nasi"); };
  }
  {
    Langkah& l = kartu(tr("2. Isi etalase: Telur"),
                       tr("Tap nampan tengah dan pilih Telur. (Tips: seret satu nampan ke nampan lain untuk menukar posisinya.)"));
    l.sorot = nampan(1);
    l.selesai = [this] { return ada_di_etalase("telur"); };
    l.mundur = isi_lagi;
  }
  {
    Langkah& l = kartu(tr("3. Isi etalase: Ayam Goreng"),
                       tr("Tap nampan ketiga dan pilih Ayam Goreng. Ayam harus digoreng dulu sebelum dijual, nanti kita coba."));
    l.sorot = nampan(2);
    l.selesai = [this] { return ada_di_etalase("ayam"); };
    l.mundur = isi_lagi;
  }
  {
    Langkah& l = kartu(tr("Tombol Kelola"),
                       tr("Di Kelola kamu mengatur harga jual dan melihat stok. Bahan dibeli di Pasar (Bu Lala & Kang Cecep) atau lewat app Order di HP. Syarat buka warung: ada nasi + minimal 1 lauk lain. Sudah terpenuhi!"));
    // This button is only pointed at: while a card waits for "Lanjut", izin opens no spot, so the
    // strips hold touches on the stall.
    l.lanjut = true;
    l.sorot = tombol([](const PadaroShop& s) -> eng::Control* { return s.btn_kelola(); });
    l.mundur = isi_lagi;
  }
  {
    Langkah& l = kartu(tr("4. Buka warung"),
                       tr("Tekan Buka Warung! Di warung sungguhan, buka warung memakai 1 action di fase itu, dan warung buka sampai waktu habis."));
    l.sorot = tombol([](const PadaroShop& s) -> eng::Control* { return s.btn_buka(); });
    l.selesai = [fase] { return fase(Fase::BUKA); };
    l.mundur = isi_lagi;
  }
  {
    Langkah& l = kartu(tr("Pelanggan pertama datang"), tr("Tunggu pelanggannya masuk..."));
    // Sends the scripted customer when the step is entered. No mundur leads back this far, so it
    // happens once.
    l.masuk = [this] {
      if (PadaroShop* s = shop.get()) s->tutorial_pelanggan(pelanggan1());
    };
    l.selesai = [cust] { return cust(Cust::PESAN); };
  }
  {
    Langkah& l = kartu(tr("Baca pesanannya"),
                       tr("Pesanan ada di balon ucapan: Nasi + Telur, makan di sini. Pelanggan yang menunggu terlalu lama kabur dan reputasimu turun. Di antrian kiri kamu bisa lihat siapa berikutnya."));
    l.lanjut = true;
    l.sorot = [this] { return pelanggan_rect(); };
  }
  {
    Langkah& l = kartu(tr("5. Ambil piring"),
                       tr("Makan di sini = pakai piring. Tap tumpukan piring di kanan (kalau dibungkus, pakai kertas bungkus)."));
    l.sorot = [this] { return rect_obj(dynamic_cast<const ShopObject*>(node("TumpukanPiring"))); };
    l.selesai = [mode_tatakan] { return mode_tatakan(Tatakan::Mode::PIRING); };
  }
  {
    Langkah& l = kartu(tr("6. Taruh nasi & telur"),
                       tr("Tap nampan Nasi lalu nampan Telur di etalase supaya masuk ke piring. Salah ambil? Tekan Clear (stoknya kembali)."));
    // Follows the dishes if the trays were swapped. The merged box also covers whatever lies
    // between them, so a tray in the middle becomes touchable too.
    l.sorot = [this] { return gabung(rect_obj(_slot_isi("nasi", 0)), rect_obj(_slot_isi("telur", 1))); };
    l.selesai = [tatakan_punya] { return tatakan_punya({"nasi", "telur"}); };
  }
  {
    Langkah& l = kartu(tr("7. Selesaikan pesanan"),
                       tr("Cocokkan isi piring dengan pesanan (nasi + telur), lalu tekan Selesaikan."));
    l.sorot = selesaikan;
    // The change panel appearing is taken as the sign that the order went through.
    l.selesai = [bayar_tampak] { return bayar_tampak(false); };
  }
  {
    // Filled every frame with the first customer's bill and change.
    Langkah& l = kartu(tr("8. Kasih kembalian"),
                       tr("Pelanggan membayar Rp 20.000, pesanannya %s. Kembaliannya %s. Tap uang di laci kasir sampai jumlah di nampan PAS, lalu tekan Serahkan. (Uang kecil habis? 'Saranin bayar QRIS' bisa membantu, tapi pelanggan bisa kecewa.)"));
    l.bawah = true;
    // Keeps its own copy of the pattern, as l is only a local reference. A translation must keep
    // both %s in this order, bill first and change second. If the two dishes cost 12000 together,
    // the change shown is 8000.
    l.dinamis = [this, pola = l.t] {
      const PadaroShop::SkripPelanggan p = pelanggan1();
      const int64_t dibayar = std::accumulate(p.lembar.begin(), p.lembar.end(), int64_t{0});
      const int64_t tagihan = total(p.items);
      return eng::formatv(pola, PadaroState::rupiah(tagihan), PadaroState::rupiah(dibayar - tagihan));
    };
    // Works because the step before ended with the panel showing; entered any earlier, this step
    // would end at once.
    l.selesai = [bayar_tampak] { return !bayar_tampak(false); };
  }
  kartu(tr("Bintang & reputasi"),
        tr("Pelanggan memberi bintang: pesanan benar + cepat + harga wajar = bintang tinggi. Bintang menaikkan reputasi, dan reputasi bikin antrian makin panjang. Salah pesanan atau kelamaan = bintang turun.")).lanjut = true;
  {
    // A silent step with no card that holds all touches until the first customer has left. Without
    // it the second customer could be sent while the first is still at the counter.
    Langkah& l = _langkah.emplace_back();
    l.diam = true;
    l.selesai = [cust] { return cust(Cust::KOSONG); };
  }
  {
    Langkah& l = kartu(tr("Pelanggan kedua datang"), tr("Kali ini pesanannya DIBUNGKUS dan ada ayam goreng..."));
    l.masuk = [this] {
      if (PadaroShop* s = shop.get()) s->tutorial_pelanggan(pelanggan2());
    };
    l.selesai = [cust] { return cust(Cust::PESAN); };
  }
  {
    Langkah& l = kartu(tr("9. Ambil kertas bungkus"),
                       tr("Pesanan: Nasi + Ayam Goreng, dibungkus. Tap kertas bungkus (di kiri tumpukan piring)."));
    l.sorot = [this] { return rect_obj(dynamic_cast<const ShopObject*>(node("Bungkusan"))); };
    l.selesai = [mode_tatakan] { return mode_tatakan(Tatakan::Mode::BUNGKUS); };
  }
  {
    Langkah& l = kartu(tr("10. Goreng ayam: tuang minyak"),
                       tr("Ayam harus digoreng dulu. Tap wajan untuk menuang minyak. (Minyak bisa habis, belanja di Bu Lala.)"));
    // Runs again when a burnt piece sends the player back here, so there is always something to
    // fry with.
    l.masuk = [this] { isi_ulang_latihan(); };
    l.sorot = wajan_rect;
    l.selesai = [this] {
      const Wajan* w = wajan();
      return w && w->state() != Wajan::State::KOSONG;
    };
  }
  {
    Langkah& l = kartu(tr("11. Masukkan ayam mentah"),
                       tr("Tahan nampan Ayam lalu SERET ke wajan yang sudah berminyak, lalu lepas."));
    l.masuk = [this] { isi_ulang_latihan(); };
    l.sorot = [this] { return gabung(rect_obj(_slot_isi("ayam", 2)), rect_obj(wajan())); };
    // A piece that is already cooked counts too, in case it gets there between two checks.
    l.selesai = [keadaan_wajan] { return keadaan_wajan({Wajan::State::GORENG, Wajan::State::MATANG}); };
  }
  {
    Langkah& l = kartu(tr("12. Tunggu matang"),
                       tr("Tunggu bar-nya penuh. Begitu matang, TAP wajan supaya ayam pindah ke rak di atas. Jangan kelamaan: bisa gosong!"));
    l.sorot = wajan_rect;
    l.dinamis = [keadaan_wajan, biasa = l.t, gosong = tr("Yah, gosong! Tap wajan untuk membuangnya, lalu ulangi: tuang minyak dan masukkan ayam lagi.")] {
      return keadaan_wajan({Wajan::State::GOSONG}) ? gosong : biasa;
    };
    // Looks at the rack, not the pan: a cooked piece must also have been tapped out of the pan.
    l.selesai = [this] {
      const PadaroShop* s = shop.get();
      const RakMatang* r = s ? s->_rak_for("ayam") : nullptr;
      return r && r->jumlah >= 1;
    };
    // The burnt piece thrown away: pour oil again if it ran dry, then another chicken.
    const int tuang = static_cast<int>(_langkah.size()) - 3;
    // At this point the list holds 19 steps and this one is at position 18. So tuang is 16, the
    // oil step, and tuang + 1 is 17, the raw chicken step. A step inserted between them would
    // break this count. Since done is tested first, a pan emptied while the rack holds a piece
    // does not send the player back.
    l.mundur = [keadaan_wajan, tuang] {
      if (keadaan_wajan({Wajan::State::KOSONG})) return tuang;
      if (keadaan_wajan({Wajan::State::MINYAK})) return tuang + 1;
      return -1;
    };
  }
  {
    Langkah& l = kartu(tr("13. Susun piringnya"),
                       tr("Tap nampan Nasi di etalase, lalu ayam matang dari rak di atas."));
    l.sorot = [this] {
      const PadaroShop* s = shop.get();
      return gabung(rect_obj(_slot_isi("nasi", 0)), rect_obj(s ? s->_rak_for("ayam") : nullptr));
    };
    l.selesai = [tatakan_punya] { return tatakan_punya({"nasi", "ayam"}); };
  }
  {
    Langkah& l = kartu(tr("14. Selesaikan"), tr("Tekan Selesaikan."));
    l.sorot = selesaikan;
    l.selesai = [bayar_tampak] { return bayar_tampak(true); };
  }
  {
    Langkah& l = kartu(tr("15. Bayar QRIS"),
                       tr("Pelanggan ini bayar lewat QRIS. TAHAN lalu geser kartu QRIS ke bawah HP pelanggan sampai scan selesai. HP-nya goyang kiri-kanan, jadi ikuti terus! Uangnya masuk ke saldo bank (bukan cash)."));
    l.bawah = true;
    // As with the change panel, this relies on the step before having ended with the QR panel
    // showing.
    l.selesai = [bayar_tampak] { return !bayar_tampak(true); };
  }
  {
    Langkah& l = _langkah.emplace_back();
    l.diam = true;
    l.selesai = [cust] { return cust(Cust::KOSONG); };
  }
  kartu(tr("Alat tambahan"),
        tr("Nasi bungkus buatanmu sendiri (hadiah untuk warga) bisa dibuat saat Pagi lewat tombol Nasi Bungkus. Nampan, penggorengan, dan wadah sambal/lalapan dijual di Toko Perabotan Mei, di gedung kanan Lapangan.")).lanjut = true;
  {
    Langkah& l = kartu(tr("16. Tutup warung"),
                       tr("Kalau sudah selesai, tekan Tutup Warung. Di warung sungguhan, warung juga tutup otomatis saat waktu habis, dan kamu dapat laporan harian."));
    l.sorot = tombol([](const PadaroShop& s) -> eng::Control* { return s.btn_tutup(); });
    // Anything other than an open stall ends the step, including the stall closing by itself.
    l.selesai = [fase] { return !fase(Fase::BUKA); };
  }
  // The card has neither a done condition nor a button, so no code in this class leaves it; it
  // stays up until the tutorial is ended from outside.
  kartu(tr("Tutorial selesai!"),
        tr("Ini laporan setelah warung tutup. Tutup laporan untuk kembali. Semua stok dan uang aslimu tetap utuh. Selamat berjualan!")).akhir = true;
}

// The reference is meant to be filled in right away. Adding another step may move the stored ones,
// so it must not be kept beyond that.
PadaroTutorial::Langkah& PadaroTutorial::_langkah_baru(std::string j, std::string t) {
  Langkah& l = _langkah.emplace_back();
  l.j = std::move(j);
  l.t = std::move(t);
  return l;
}

// Finds the visible tray that holds the dish now, wherever it was moved to, and falls back to tray
// i when there is none.
EtalaseSlot* PadaroTutorial::_slot_isi(const std::string& id, int i) const {
  const PadaroShop* s = shop.get();
  if (s) {
    for (EtalaseSlot* t : s->_slots()) {
      if (t->item_id() == id && t->is_visible_in_tree()) return t;
    }
  }
  return slot(i);
}

void PadaroTutorial::isi_ulang_latihan() {
  PadaroShop* s = shop.get();
  // The stock below is shared state, so it is topped up only while the shop is in tutorial mode;
  // outside it this would hand out free goods.
  if (!s || !s->tutorial) return;
  const RakMatang* rak = s->_rak_for("ayam");
  bool diisi = false;
  // Chicken is given only when there is none raw and none on the rack, so a lost piece can be
  // replaced without the stock growing at every entry.
  if (PadaroState::stok["ayam"] <= 0 && (!rak || rak->jumlah <= 0)) {
    PadaroState::stok["ayam"] = AYAM_LATIHAN;
    diisi = true;
  }
  if (PadaroState::minyak <= 0) {
    PadaroState::minyak = MINYAK_LATIHAN;
    diisi = true;
  }
  if (diisi) s->_refresh_objects();
}

// Decides what may be touched now. The flag alone means the whole screen, a rectangle without the
// flag means only that area, and an empty result means nothing. The first matching case wins, so
// windows that are open take precedence over the step's own highlight.
PadaroTutorial::Jendela PadaroTutorial::izin() const {
  const PadaroShop* s = shop.get();
  if (!s || _i < 0 || size_t(_i) >= _langkah.size() || s->fase == PadaroShop::Fase::LAPORAN) return {true, {}};
  const ChangePanel* kembalian = s->panel_kembalian();
  const QrisPanel* qris = s->panel_qris();
  if ((kembalian && kembalian->is_visible_in_tree()) || (qris && qris->is_visible_in_tree())) return {true, {}};
  if (const eng::Control* picker = s->picker()) {
    const eng::PanelContainer* pilihan = picker->find_descendant<eng::PanelContainer>();
    if (!pilihan) return {true, {}};
    // The picker replaces the tray as the touchable area, since the player must now choose from
    // its list.
    return {false, pilihan->get_global_rect().grown(6)};
  }
  if (KelolaPanel::is_open()) return {true, {}};
  const Langkah& l = _langkah[size_t(_i)];
  if (_tunggu_lanjut(l) || l.diam || !l.sorot) return {};
  const eng::Rect2 r = l.sorot();
  // If the highlighted thing is not visible yet, everything stays blocked until it appears; the
  // step itself is still polled meanwhile.
  if (r.size.x <= 0 || r.size.y <= 0) return {};
  // The 14 units of margin let a tap just beside the target through.
  return {false, r.grown(14)};
}

// Cuts the screen minus the open window into strips that do not overlap: full width above and
// below, then left and right at the window's height. On a 1280 by 720 screen, a window of (100,
// 200, 300, 150) gives (0, 0, 1280, 200), (0, 350, 1280, 370), (0, 200, 100, 150) and (400, 200,
// 880, 150).
std::vector<eng::Rect2> PadaroTutorial::strip_untuk(const Jendela& j, eng::Vector2 layar) {
  const eng::Rect2 semua(0, 0, layar.x, layar.y);
  if (j.penuh) return {};
  const eng::Rect2 w = j.r.intersection(semua);
  // A window that lies wholly off the screen leaves nothing open, so one strip covers everything.
  if (w.size.x <= 0 || w.size.y <= 0) return {semua};
  const eng::Rect2 calon[] = {
      {0, 0, layar.x, w.position.y},
      {0, w.end().y, layar.x, layar.y - w.end().y},
      {0, w.position.y, w.position.x, w.size.y},
      {w.end().x, w.position.y, layar.x - w.end().x, w.size.y},
  };
  std::vector<eng::Rect2> out;
  for (const eng::Rect2& r : calon) {
    // Drops strips thinner than half a unit, such as the left one when the window touches the left
    // edge.
    if (r.size.x >= 0.5f && r.size.y >= 0.5f) out.push_back(r);
  }
  return out;
}

// An empty rectangle counts as absent. Merged as it is, one at the origin would stretch the
// highlight to the screen's corner.
eng::Rect2 PadaroTutorial::gabung(const eng::Rect2& a, const eng::Rect2& b) {
  const auto kosong = [](const eng::Rect2& r) { return r.size.x <= 0 || r.size.y <= 0; };
  if (kosong(a)) return kosong(b) ? eng::Rect2() : b;
  if (kosong(b)) return a;
  return a.merged(b);
}

eng::Rect2 PadaroTutorial::rect_ctrl(const eng::Control* c) {
  if (!c || !c->is_inside_tree() || !c->is_visible_in_tree()) return {};
  return c->get_global_rect();
}

// Only mouse buttons and touches can be swallowed, so motion passes on. Presses are always
// swallowed; a release is let through only during a drag.
bool PadaroTutorial::telan(const eng::InputEvent& e, bool menyeret) {
  if (!e.is<eng::MouseButtonEvent>() && !e.is<eng::TouchEvent>()) return false;
  return e.is_pressed() || !menyeret;
}

// Picks the place where the card covers the least of the obstacles. The candidates are tried in
// order of preference, and the search stops at the first one with no overlap.
eng::Vector2 PadaroTutorial::posisi_kartu(eng::Vector2 ukuran, eng::Vector2 layar,
                                          const std::vector<eng::Rect2>& halangan) {
  const float tengah = (layar.x - ukuran.x) * 0.5f;
  const float kanan = layar.x - ukuran.x - 8;
  const float bawah = layar.y - ukuran.y - 8;
  const eng::Vector2 calon[] = {{462, 62}, {tengah, 6}, {8, 6}, {kanan, 6}, {8, bawah}, {tengah, bawah}, {kanan, bawah}};
  eng::Vector2 terbaik = calon[0];
  float skor_terbaik = -1;
  for (const eng::Vector2& c : calon) {
    const eng::Rect2 kartu(c, ukuran);
    float skor = 0;
    for (const eng::Rect2& h : halangan) {
      const eng::Rect2 i = kartu.intersection(h);
      // Sums the covered areas; where obstacles overlap each other, the shared part counts for
      // each of them.
      skor += i.size.x * i.size.y;
    }
    // A later place wins only when clearly better, so the card does not flicker between ties.
    if (skor_terbaik < 0 || skor < skor_terbaik - 1) {
      // Example: after a place covering 5000 units, one covering 4999.5 does not replace it, while
      // one covering 4000 does. The starting score of -1 makes the first candidate count as the
      // best so far.
      terbaik = c;
      skor_terbaik = skor;
    }
    if (skor == 0) break;
  }
  return {std::round(terbaik.x), std::round(terbaik.y)};
}

}  // namespace padaro
