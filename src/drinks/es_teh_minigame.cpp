/*
 * Runs the drink game on screen, either as free play with a clock and random customers or as a
 * side view for a single order. The openers build the node, add it to the tree and wait for a
 * signal, which keluar or _selesaikan_pesanan emits once. Touches go from _terima to tekan and on
 * to the vessel in _gelas; buttons call the player actions directly. _process advances the clocks,
 * updates the vessel and passes on its queued effects. The stage in _tahap and the feedback timer
 * _umpan_t decide together whether input and pouring count.
 */
#include "drinks/es_teh_minigame.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/music_player.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "items/item_icon.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/platform.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::Dictionary;
using eng::Rect2;
using eng::Task;
using eng::Vector2;

namespace {
constexpr Color LATAR{0.22f, 0.13f, 0.07f};
// The dimmer's opacity once the view is fully in.
constexpr double REDUP_PENUH = 0.28;

// The order view's dimmer: takes every touch, so the stall beneath cannot be touched.
class Redup : public eng::Control {
 public:
  Redup() : Control("Redup") {
    set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
    set_mouse_filter(eng::MouseFilter::STOP);
    set_draw_callback([this](Canvas& c) {
      if (alpha > 0) c.draw_rect(Rect2({}, size()), Color(0, 0, 0, static_cast<float>(alpha)));
    });
  }
  double alpha = 0;
};

// Slides the order view in (0 → 1) and out, with the dimmer following it.
struct Geser {
  // References rather than plain pointers, because either node may be gone when a tween step runs;
  // each is checked before use.
  eng::NodeRef<EsTehMinigame> game;
  eng::NodeRef<Redup> redup;
};
}  // namespace

// --- Openers -----------------------------------------------------------------------------------

Task<int64_t> EsTehMinigame::buka(eng::SceneTree& tree) {
  // Refuses a second game while one is open and reports no earnings.
  if (is_open()) co_return 0;
  auto layer = std::make_unique<eng::CanvasLayer>("EsTehLayer");
  layer->set_layer(LAYER_BEBAS);
  auto game = std::make_unique<EsTehMinigame>(false);
  game->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  eng::NodeRef<EsTehMinigame> ref = layer->add_child(std::move(game));
  eng::NodeRef<eng::CanvasLayer> lapisan = tree.root()->add_child(std::move(layer));
  // Sleeps here until keluar emits the money earned. The layer may have been freed meanwhile, so
  // it is looked up again afterwards.
  const int64_t total = co_await ref->selesai.wait();
  if (eng::CanvasLayer* l = lapisan.get()) l->queue_free();
  co_return total;
}

// Opens the view for one order and returns its result record once the view has slid out. Contents
// from an earlier visit can be passed in through isi_awal.
Task<Dictionary> EsTehMinigame::layani(eng::SceneTree& tree, int idx, std::string nama, std::string tex,
                                       bool stok, double sabar, Dictionary isi_awal) {
  if (is_open()) co_return Dictionary{{"sajian", false}, {"idx", idx}};
  auto layer = std::make_unique<eng::CanvasLayer>("EsTehPesananLayer");
  layer->set_layer(LAYER_PESANAN);
  auto redup = std::make_unique<Redup>();
  auto game = std::make_unique<EsTehMinigame>(true);
  game->set_pakai_stok(stok);
  // The order is set up before the node joins the tree, so _enter_tree and the first frame already
  // see the right drink and contents.
  game->siapkan_pesanan(idx, std::move(nama), std::move(tex), sabar, std::move(isi_awal));
  Geser g;
  g.game = redup->add_child(std::move(game));
  g.redup = layer->add_child(std::move(redup));
  eng::NodeRef<eng::CanvasLayer> lapisan = tree.root()->add_child(std::move(layer));

  // Captures the references by value, since the tween keeps its own copy of this function.
  auto atur = [g](const double& f) {
    if (EsTehMinigame* m = g.game.get()) m->_geser = f;
    if (Redup* d = g.redup.get()) {
      d->alpha = REDUP_PENUH * f;
      d->queue_redraw();
    }
  };
  eng::Tween* masuk = tree.create_tween(g.redup.get());
  masuk->tween_method<double>(atur, 0.0, 1.0, 0.3).set_trans(eng::Trans::CUBIC).set_ease(eng::Ease::OUT);

  Dictionary hasil = co_await g.game->selesai_pesanan.wait();
  // If the view was removed during the wait there is nothing to slide out, and the result is
  // returned at once.
  if (g.redup) {
    eng::Tween* keluar = tree.create_tween(g.redup.get());
    keluar->tween_method<double>(atur, 1.0, 0.0, 0.24).set_trans(eng::Trans::CUBIC).set_ease(eng::Ease::IN);
    co_await keluar->finished.wait();
  }
  if (eng::CanvasLayer* l = lapisan.get()) l->queue_free();
  co_return hasil;
}

// --- Setting up --------------------------------------------------------------------------------

EsTehMinigame::EsTehMinigame(bool mode_pesanan)
    : Control("EsTehMinigame"), _mode_pesanan(mode_pesanan), _gelas(mode_pesanan) {
  set_clip_contents(true);
  // Plain dark brown in the bars beside a design area of other proportions; the area itself is
  // covered by its backdrop, so nothing is filled twice.
  set_draw_callback([this](Canvas& c) {
    // The callback is set before _bangun creates the area.
    if (!_st) return;
    // The area's rectangle on screen; _tata scales both axes by the same factor, so x alone is
    // enough.
    const Rect2 area(_st->position(), EsTehTata::area(_mode_pesanan).ukuran * _st->scale().x);
    const float x1 = area.end().x, y1 = area.end().y;
    // Bars thinner than half a pixel are rounding noise and are not drawn.
    if (area.position.x > 0.5f) c.draw_rect(Rect2(0, 0, area.position.x, size().y), LATAR);
    if (size().x - x1 > 0.5f) c.draw_rect(Rect2(x1, 0, size().x - x1, size().y), LATAR);
    if (area.position.y > 0.5f) c.draw_rect(Rect2(0, 0, size().x, area.position.y), LATAR);
    if (size().y - y1 > 0.5f) c.draw_rect(Rect2(0, y1, size().x, size().y - y1), LATAR);
  });
  _rng.randomize();
  _gelas.seed(_rng.randi());
  // A fixed seed, when set, replaces the random ones so that a run can be repeated.
  if (benih_uji != 0) seed(benih_uji);
  _bangun();
  // An order has no intro: play starts at once.
  if (_mode_pesanan) _tahap = Tahap::MAIN;
  _atur_tombol();
}

void EsTehMinigame::seed(uint64_t s) {
  _rng.seed(s);
  // A different seed for the vessel, so the two generators don't run through the same numbers.
  _gelas.seed(s + 1);
}

// Builds the area, its two drawing layers and the buttons. All are placed in design units, and
// _tata scales the area as a whole.
void EsTehMinigame::_bangun() {
  const EsTehTata::Area& a = EsTehTata::area(_mode_pesanan);
  auto st = std::make_unique<eng::Control>("Area");
  st->set_size(a.ukuran);
  st->set_mouse_filter(eng::MouseFilter::STOP);
  // The only entry for touches on the containers; the two drawing layers ignore the pointer so
  // that they don't block it.
  st->gui_input.connect(*this, [this](const eng::InputEvent& e) { _terima(e); });
  _st = add_child(std::move(st));

  auto statik = std::make_unique<eng::Control>("Statik");
  statik->set_size(a.ukuran);
  statik->set_mouse_filter(eng::MouseFilter::IGNORE);
  statik->set_draw_callback([this](Canvas& c) { _gambar_statik(c); });
  _st->add_child(std::move(statik));

  auto dinamis = std::make_unique<eng::Control>("Dinamis");
  dinamis->set_size(a.ukuran);
  dinamis->set_mouse_filter(eng::MouseFilter::IGNORE);
  dinamis->set_draw_callback([this](Canvas& c) { _gambar_dinamis(c); });
  _dinamis = _st->add_child(std::move(dinamis));

  const EsTehTata::Tombol& t = EsTehTata::tombol(_mode_pesanan);
  struct Def {
    const char* nama;
    const char* teks;
    Color warna;
    int ukuran;
    Rect2 r;
  };
  const Def defs[] = {
      {"sajikan", "Sajikan", ShopUI::HIJAU, 22, t.sajikan},
      {"buang", "Buang", Color(0.8f, 0.45f, 0.3f), 20, t.buang},
      {"gelas", "Gelas", Color(0.3f, 0.55f, 0.85f), 19, t.gelas},
      {"cangkir", "Cangkir", Color(0.9f, 0.5f, 0.2f), 19, t.cangkir},
      {"x", "X", ShopUI::MERAH, 20, t.tutup_x},
      {"mulai", "Mulai", ShopUI::HIJAU, 26, t.mulai},
      {"tutup", "Tutup", Color(0.9f, 0.85f, 0.72f), 24, t.tutup},
  };
  for (const Def& d : defs) {
    // A rectangle without width means that this view lacks the button, so tombol can return null
    // for it.
    if (d.r.size.x <= 0) continue;
    const bool wadah = std::string_view(d.nama) == "gelas" || std::string_view(d.nama) == "cangkir";
    auto b = wadah ? _tombol_wadah(d.teks, std::string_view(d.nama) == "gelas" ? "minuman_es" : "minuman_panas")
                   : ShopUI::button(d.teks, d.warna, d.ukuran, d.r.size);
    if (std::string_view(d.nama) == "tutup") {
      // A close button, not the shops' "closed" sign: translated in the buttons' own context.
      b->set_auto_translate(false);
      b->set_text(tr("Tutup", KONTEKS_TOMBOL));
    }
    b->set_position(d.r.position);
    b->set_size(d.r.size);
    eng::Button* tombol = _st->add_child(std::move(b));
    // The handler keeps its own copy of the name, because defs ends with this function.
    const std::string nama = d.nama;
    tombol->pressed.connect(*this, [this, nama] {
      if (nama == "sajikan") sajikan();
      else if (nama == "buang") buang();
      else if (nama == "gelas") pilih_wadah("gelas");
      else if (nama == "cangkir") pilih_wadah("cangkir");
      else if (nama == "mulai") mulai();
      else keluar();
    });
    _tombol.emplace_back(nama, tombol);
  }
  resized.connect(*this, [this] { _tata(); });
  _segarkan_tombol_wadah();
}

// Icon, text and tick sit in a row inside a button without text of its own. The row and its
// children ignore the pointer, so a press anywhere on them reaches the button.
std::unique_ptr<eng::Button> EsTehMinigame::_tombol_wadah(const char* teks, const char* ikon) {
  auto b = std::make_unique<eng::Button>();
  b->set_text("");
  auto baris = std::make_unique<eng::HBoxContainer>();
  baris->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  baris->set_alignment(eng::BoxAlignment::CENTER);
  baris->add_theme_constant_override("separation", 8);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto gambar = std::make_unique<ItemIcon>();
  gambar->set_item_id(ikon);
  gambar->set_custom_minimum_size({38, 38});
  gambar->set_size_flags_vertical(eng::Control::SIZE_SHRINK_CENTER);
  gambar->set_mouse_filter(eng::MouseFilter::IGNORE);
  baris->add_child(std::move(gambar));
  auto label = ShopUI::label(teks, 19, ShopUI::TEKS);
  label->set_name("Label");
  label->set_size_flags_vertical(eng::Control::SIZE_SHRINK_CENTER);
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  baris->add_child(std::move(label));
  auto centang = ShopUI::label("✓", 20, Color(1, 1, 1));
  // _gaya_wadah finds the tick by this name; a rename has to be made in both places.
  centang->set_name("Centang");
  centang->set_auto_translate(false);
  centang->set_size_flags_vertical(eng::Control::SIZE_SHRINK_CENTER);
  centang->set_mouse_filter(eng::MouseFilter::IGNORE);
  baris->add_child(std::move(centang));
  b->add_child(std::move(baris));
  return b;
}

// The chosen vessel gets a filled box, white text and the tick; the other a pale box with a
// coloured border. All five button states are overridden, so none falls back to the theme.
void EsTehMinigame::_gaya_wadah(eng::Button& b, std::string_view wadah, bool dipilih) {
  const Color warna = wadah == "gelas" ? Color(0.3f, 0.55f, 0.88f) : Color(0.93f, 0.5f, 0.18f);
  const eng::StyleBoxFlat biasa = dipilih ? ShopUI::box(warna, warna.lightened(0.35f), 14, 4, 6)
                                          : ShopUI::box(Color(1.0f, 0.96f, 0.86f), warna, 14, 3, 6);
  eng::StyleBoxFlat sorot = biasa;
  sorot.bg_color = biasa.bg_color.lightened(0.12f);
  eng::StyleBoxFlat tekan = biasa;
  tekan.bg_color = warna.darkened(0.1f);
  b.add_theme_stylebox_override("normal", biasa);
  b.add_theme_stylebox_override("focus", biasa);
  b.add_theme_stylebox_override("hover", sorot);
  b.add_theme_stylebox_override("pressed", tekan);
  b.add_theme_stylebox_override("hover_pressed", tekan);
  for (eng::Label* l : b.find_descendants<eng::Label>()) {
    if (l->name() == "Centang") l->set_visible(dipilih);
    else l->add_theme_color_override("font_color", dipilih ? Color(1, 1, 1) : ShopUI::TEKS);
  }
}

void EsTehMinigame::_segarkan_tombol_wadah() {
  for (const char* w : {"gelas", "cangkir"}) {
    if (eng::Button* b = tombol(w)) _gaya_wadah(*b, w, _gelas.wadah() == w);
  }
}

eng::Button* EsTehMinigame::tombol(std::string_view nama) const {
  for (const auto& [n, b] : _tombol) {
    if (n == nama) return b;
  }
  return nullptr;
}

// Fits the whole design area into the node and centres it. A design of 1000 by 500 in a node of
// 1200 by 500 keeps scale 1 and gets 100 on either side.
void EsTehMinigame::_tata() {
  const Vector2 ukuran = EsTehTata::area(_mode_pesanan).ukuran;
  const float s = std::min(size().x / ukuran.x, size().y / ukuran.y);
  // Before the first layout the size can be 0; scaling to nothing is skipped until resized brings
  // a real size.
  if (s <= 0) return;
  _st->set_scale({s, s});
  _st->set_position((size() - ukuran * s) * 0.5f);
}

// Shows the buttons of the current stage, so it has to be called after each change of _tahap. X
// gives way to the close button on the result screen; both end in keluar.
void EsTehMinigame::_atur_tombol() {
  for (const auto& [nama, b] : _tombol) {
    bool tampil = false;
    if (nama == "x") tampil = _tahap != Tahap::HASIL;
    else if (nama == "mulai") tampil = _tahap == Tahap::INTRO;
    else if (nama == "tutup") tampil = _tahap == Tahap::HASIL;
    else tampil = _tahap == Tahap::MAIN;
    b->set_visible(tampil);
  }
  _segarkan_tombol_wadah();
}

void EsTehMinigame::siapkan_pesanan(int idx, std::string nama, std::string tex, double sabar,
                                    Dictionary isi_awal) {
  // The index is used directly on the menu later, so an out-of-range order is pulled to the
  // nearest drink.
  _idx_pesanan = std::clamp(idx, 0, MinumanData::JUMLAH - 1);
  _nama_pelanggan = std::move(nama);
  _tex_pelanggan = std::move(tex);
  // A patience of 0 or less means no time limit.
  _sabar_total = _sabar_sisa = std::max(sabar, 0.0);
  _isi_awal = std::move(isi_awal);
  _mulai_pesanan();
}

// --- Life in the tree --------------------------------------------------------------------------

void EsTehMinigame::_enter_tree() {
  instance = this;
  _layar = LayarPenuh::buka("minuman");
  // _musik remembers the stacked track, so that entering twice stacks it once and _exit_tree
  // releases it once.
  if (!_mode_pesanan && !_musik) {
    MusicPlayer::tumpuk("serangga");
    _musik = true;
  }
  // Starts fully off screen; the opener's tween brings it in.
  if (_mode_pesanan) _geser = 0.0;
  _tata();
}

void EsTehMinigame::_exit_tree() {
  // Covers a view removed in mid-play. After a finished order the record has been handed over, so
  // nothing is given back twice.
  _gelas.kembalikan_stok();
  if (_musik) {
    MusicPlayer::lepas("serangga");
    _musik = false;
  }
  // A newer game may have registered itself already and must keep its place.
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

// --- Free play ---------------------------------------------------------------------------------

std::vector<int> EsTehMinigame::menu_tersedia() const {
  std::vector<int> out;
  for (int i = 0; i < MinumanData::JUMLAH; ++i) {
    // Without stock in use the whole menu is on offer; otherwise only drinks whose ingredients
    // suffice.
    if (!_gelas.pakai_stok || BahanMinuman::cukup(MinumanData::MENU()[i])) out.push_back(i);
  }
  return out;
}

void EsTehMinigame::mulai() {
  // Free play starts from the intro alone, so a second press cannot restart a running game.
  if (_mode_pesanan || _tahap != Tahap::INTRO) return;
  _tahap = Tahap::MAIN;
  _sisa = waktu_total;
  _sajian = _bintang = 0;
  _total = 0;
  _pesanan_sblm = -1;
  _bahan_habis = false;
  _atur_tombol();
  _pesanan_baru();
}

// Picks the drink, then the customer, then empties the vessel. It relies on the last drink's stock
// having been settled, because kosongkan doesn't give it back.
void EsTehMinigame::_pesanan_baru() {
  const std::vector<int> calon = menu_tersedia();
  // No drink can be made any more: the game ends early, and the flag lets the result tell this
  // apart from the clock running out.
  if (calon.empty()) {
    _bahan_habis = true;
    _gelas.lepas();
    _pesanan = -1;
    _akhiri();
    return;
  }
  const auto acak = [this](const std::vector<int>& v) {
    return v[static_cast<size_t>(_rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))];
  };
  int pilih = acak(calon);
  // The first customer gets the first drink on the menu if it can be made.
  if (_pesanan_sblm < 0 && std::find(calon.begin(), calon.end(), 0) != calon.end()) {
    pilih = 0;
  } else if (pilih == _pesanan_sblm && calon.size() > 1) {
    std::vector<int> lain;
    for (int i : calon) {
      if (i != _pesanan_sblm) lain.push_back(i);
    }
    // Draws again without the last drink. The list cannot be empty here, since there were at least
    // two different candidates.
    pilih = acak(lain);
  }
  _pesanan = _pesanan_sblm = pilih;
  _gelas.set_wadah("gelas");
  _gelas.set_resep(&MinumanData::MENU()[pilih]);
  ++_no;

  const int n = static_cast<int>(WARGA.size());
  int w = static_cast<int>(_rng.randi_range(0, n - 1));
  // The same customer doesn't come twice in a row if another is available.
  if (w == _pelanggan) w = (w + 1) % n;
  // Walks on to the next available villager, at most once around the list, so it ends even when
  // nobody is available.
  for (int langkah = 0; langkah < n && !NpcData::tersedia(WARGA[w]); ++langkah) w = (w + 1) % n;
  _pelanggan = w;
  _nama_pelanggan = NpcData::get_npc(WARGA[w]).get_string("nama", WARGA[w]);
  _tex_pelanggan = NpcData::bustup_untuk_nama(_nama_pelanggan);
  _gelas.kosongkan();
  _atur_tombol();
}

// Whatever was in the vessel unserved goes back to stock. After a serve the record is already
// empty, so a drink that was paid for is not returned.
void EsTehMinigame::_akhiri() {
  _gelas.kembalikan_stok();
  _tahap = Tahap::HASIL;
  _gelas.lepas();
  _atur_tombol();
}

// Leaving an order view delivers the vessel as it stands; leaving free play returns the stock and
// reports the earnings.
void EsTehMinigame::keluar() {
  if (_mode_pesanan) {
    _selesaikan_pesanan();
    return;
  }
  if (_sudah_selesai) return;
  _sudah_selesai = true;
  // Settled before the signal, because the opener waiting on it removes the view.
  _gelas.kembalikan_stok();
  selesai.emit(_total);
}

// --- Order view --------------------------------------------------------------------------------

void EsTehMinigame::_mulai_pesanan() {
  _tahap = Tahap::MAIN;
  // Puts the free-play clock out of reach; an order is timed by _sabar_sisa instead.
  waktu_total = _sisa = 1e9;
  _no = 1;
  _sajian = _bintang = 0;
  _total = 0;
  _pesanan = _idx_pesanan;
  _gelas.set_wadah("gelas");
  _gelas.set_resep(&MinumanData::MENU()[_pesanan]);
  // Clears spill and hold before the restore, which fills in only layers, cubes and stock.
  _gelas.kosongkan();
  if (!_isi_awal.empty()) _pulihkan_isi(_isi_awal);
  _atur_tombol();
}

void EsTehMinigame::_pulihkan_isi(const Dictionary& isi) {
  // The record comes back from the stall, maybe through a save: take only what makes sense.
  std::map<std::string, int64_t> dipakai;
  for (const auto& [k, v] : isi.get_dictionary("dipakai")) {
    const std::string* id = k.string_ptr();
    // Only known ingredients with a positive whole amount count, since these amounts may later be
    // given back to stock.
    if (id && BahanMinuman::adalah(*id) && v.is_int() && v.as_int() > 0) dipakai[*id] = v.as_int();
  }
  // Set before the contents, because the cubes' resting places depend on the vessel's shape.
  _gelas.set_wadah(isi.get_string("wadah", "gelas"));
  std::vector<EsTehGelas::Lapis> lapis;
  double level = 0;
  for (const eng::Variant& v : isi.get_array("lapis")) {
    const Dictionary* d = v.dictionary_ptr();
    if (!d) continue;
    const std::string id = d->get_string("id");
    // Limits each layer to the room left: after 0.7, a stored 0.5 is cut to 0.3, so the level
    // never passes full.
    const double jml = std::clamp(d->get_float("jml"), 0.0, 1.0 - level);
    if (EsTehTata::rak_dari_kunci(id) < 1 || jml <= 0) continue;
    lapis.push_back({id, jml});
    level += jml;
  }
  // Clamped while still 64 bits wide, so a huge stored number cannot wrap when narrowed.
  _gelas.pulihkan(lapis, static_cast<int>(std::clamp<int64_t>(isi.get_int("es"), 0, EsTehGelas::KUBUS_MAKS)),
                  std::move(dipakai));
}

// Writes the keys that _pulihkan_isi reads; the two have to change together. An empty vessel gives
// an empty record.
Dictionary EsTehMinigame::ambil_isi() const {
  if (_gelas.kosong()) return {};
  eng::Array lapis;
  for (const EsTehGelas::Lapis& l : _gelas.lapis()) lapis.push_back(Dictionary{{"id", l.id}, {"jml", l.jml}});
  Dictionary dipakai;
  for (const auto& [id, n] : _gelas.dipakai()) dipakai.set(id, n);
  return Dictionary{{"wadah", _gelas.wadah()},
                    {"lapis", std::move(lapis)},
                    {"es", static_cast<int64_t>(_gelas.kubus().size())},
                    {"dipakai", std::move(dipakai)}};
}

void EsTehMinigame::_selesaikan_pesanan() {
  // The end can come from the feedback timer, the patience clock or the close button; only the
  // first counts.
  if (_sudah_selesai) return;
  _sudah_selesai = true;
  Dictionary hasil;
  // An empty vessel is reported as nothing served, without score or money.
  if (_gelas.kosong()) {
    hasil.set("sajian", false);
  } else {
    const EsTehGelas::Nilai n = _gelas.nilai(MinumanData::MENU()[_pesanan]);
    hasil.set("sajian", true);
    hasil.set("bintang", n.bintang);
    hasil.set("skor", n.skor);
    hasil.set("wadah_benar", n.wadah_benar);
    hasil.set("tumpah", n.tumpah);
    hasil.set("kubus_salah", n.kubus_salah);
    hasil.set("rp", n.rp);
  }
  hasil.set("idx", _pesanan);
  hasil.set("waktu_pakai", _waktu_pakai);
  // Copied before serahkan_stok, which empties the record. In the other order the stock would be
  // missing from the result.
  hasil.set("isi", ambil_isi());
  // The stock of the contents now travels with the record.
  _gelas.serahkan_stok();
  if (_sabar_total > 0 && _sabar_sisa <= 0) hasil.set("habis_waktu", true);
  // Sent last, when the record is complete and the stock no longer belongs to this view.
  selesai_pesanan.emit(hasil);
}

// --- What the player does ----------------------------------------------------------------------

void EsTehMinigame::_terima(const eng::InputEvent& event) {
  std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  if (p->kind == Pointer::PRESS) {
    accept_event();
    tekan(p->position);
  } else if (p->kind == Pointer::RELEASE) {
    accept_event();
    // A release ends the hold wherever the finger is by then, even off the container.
    _gelas.lepas();
  }
}

void EsTehMinigame::tekan(Vector2 d) {
  // The same guard stands in the other player actions: nothing can change the vessel during
  // feedback or after the end.
  if (_tahap != Tahap::MAIN || _umpan_t > 0 || _sudah_selesai) return;
  for (int i = 0; i < EsTehTata::JUMLAH_RAK; ++i) {
    // The order view tests panels, free play the distance to the container's middle. The first hit
    // wins.
    const bool kena = _mode_pesanan ? EsTehTata::kotak_panel(i).has_point(d)
                                    : d.distance_to(EsTehTata::slot(i, false)) < EsTehTata::JARAK_SENTUH_BEBAS;
    if (kena) {
      _gelas.tekan(i);
      return;
    }
  }
}

// Judges the drink and starts the feedback. The vessel stays as it is until _process sees the
// timer run out and goes on to the next order or the end.
void EsTehMinigame::sajikan() {
  if (_tahap != Tahap::MAIN || _umpan_t > 0 || _sudah_selesai || _gelas.kosong()) return;
  const EsTehGelas::Nilai n = _gelas.nilai(MinumanData::MENU()[_pesanan]);
  // What was served is drunk: its stock is used up.
  if (!_mode_pesanan) _gelas.serahkan_stok();
  ++_sajian;
  _bintang += n.bintang;
  _total += n.rp;
  _mood = n.skor;
  _umpan_teks = n.teks;
  _umpan_bintang = n.bintang;
  _umpan_rp = n.rp;
  _umpan_t = _mode_pesanan ? UMPAN_PESANAN : lama_umpan;
  _gelas.lepas();
  if (_mode_pesanan) _bunyi("tap", -4, 1.1);
  else _bunyi(n.bintang >= 1 ? "coin" : "fish_escape", 0, 1.0);
}

void EsTehMinigame::buang() {
  if (_tahap != Tahap::MAIN || _umpan_t > 0 || _sudah_selesai) return;
  _gelas.buang(14);
  _bunyi("fish_splash", -6, 0.8);
}

void EsTehMinigame::pilih_wadah(std::string_view wadah) {
  if (_tahap != Tahap::MAIN || _umpan_t > 0 || _sudah_selesai || wadah == _gelas.wadah()) return;
  // Letting go comes before the check, so the hold ends even when the change is refused.
  _gelas.lepas();
  // A drink cannot move between vessels; the player is asked to empty this one first.
  if (!_gelas.kosong()) {
    _info_teks = "Buang dulu isinya!";
    _info_t = UMUR_INFO;
    _bunyi("fish_escape", -8, 1.2);
    return;
  }
  _gelas.set_wadah(wadah);
  _segarkan_tombol_wadah();
  _gelas.percik(Color(1, 1, 1), 6);
  _bunyi("tap", -6, 1.1);
}

void EsTehMinigame::_beri_tahu_habis(const std::string& nama_bahan) {
  // While the notice is showing, further attempts neither restart it nor repeat its sound.
  if (_habis_t > 0) return;
  _habis_teks = trf("%s habis!", tr(nama_bahan));
  _habis_t = UMUR_INFO;
  _bunyi("fish_escape", -8, 1.2);
}

void EsTehMinigame::_bunyi(std::string_view nama, double db, double pitch) { Sfx::play(this, nama, db, pitch); }

void EsTehMinigame::_getar(int ms) {
  if (getar && eng::Platform::has_feature("mobile")) eng::Platform::vibrate(ms);
}

// Plays what the vessel queued since the last frame, from touches as well as from its own update.
// The queues are emptied afterwards, or each effect would repeat every frame.
void EsTehMinigame::_salurkan_efek() {
  for (const EsTehGelas::Bunyi& b : _gelas.bunyi) _bunyi(b.nama, b.db, b.pitch);
  _gelas.bunyi.clear();
  for (int ms : _gelas.getar) _getar(ms);
  _gelas.getar.clear();
  if (_gelas.habis) {
    _beri_tahu_habis(*_gelas.habis);
    _gelas.habis.reset();
  }
}

// --- Every frame -------------------------------------------------------------------------------

void EsTehMinigame::_process(double delta) {
  if (_mode_pesanan) {
    // Docked to the right edge at full height, slid in as far as the opener says.
    if (const auto* induk = dynamic_cast<const eng::Control*>(parent())) {
      const Vector2 layar = induk->size();
      // Full height, with the width following from the design's proportions.
      const float lebar = layar.y * EsTehTata::PESANAN.ukuran.x / EsTehTata::PESANAN.ukuran.y;
      // Set only on a real change, so the layout isn't redone every frame.
      if (size() != Vector2(lebar, layar.y)) set_size({lebar, layar.y});
      // At 0 the view lies just past the right edge, at 1 it is docked. On a screen 1600 wide with
      // a view of 600, halfway in puts it at 1300.
      set_position({layar.x - lebar * static_cast<float>(_geser), 0});
    }
  }
  _t += delta;
  if (_tahap == Tahap::MAIN && !_sudah_selesai) {
    // Both game clocks stand still while feedback shows, so reading the verdict costs no time.
    if (_umpan_t > 0) {
      _umpan_t -= delta;
      if (_umpan_t <= 0) {
        _umpan_t = 0;
        // Feedback over: an order is complete, while free play goes on to the next customer unless
        // the time is up.
        if (_mode_pesanan) _selesaikan_pesanan();
        else if (_sisa <= 0) _akhiri();
        else _pesanan_baru();
      }
    } else {
      if (!_mode_pesanan) {
        _sisa -= delta;
        if (_sisa <= 0) {
          _sisa = 0;
          // Time up ends the round without judging the drink in hand.
          _akhiri();
        }
      }
      if (_mode_pesanan && _sabar_total > 0) {
        _sabar_sisa -= delta;
        // Time spent is counted only for orders with a patience limit.
        _waktu_pakai += delta;
        if (_sabar_sisa <= 0) {
          _sabar_sisa = 0;
          _gelas.lepas();
          // Out of patience, the customer gets whatever is in the vessel, and the result is marked
          // habis_waktu.
          _selesaikan_pesanan();
        }
      }
    }
  }
  _habis_t = std::max(_habis_t - delta, 0.0);
  _info_t = std::max(_info_t - delta, 0.0);
  // Worked out after the clocks, which may have ended play in this very frame.
  const bool aktif = _tahap == Tahap::MAIN && _umpan_t <= 0 && !_sudah_selesai;
  // Called even when play is stopped, so that containers sink back and drops finish falling.
  _gelas.perbarui(delta, aktif, _t);
  _salurkan_efek();
}

}  // namespace padaro
