#include "minigames/mei_minigame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/panel_container.hpp"
#include "engine/texture.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float MARGIN = 10.0f;
constexpr float TEPI = 6.0f;
constexpr float SUDUT = 22.0f;
constexpr float GARIS_Y = 112.0f;
constexpr float PETUNJUK_LEBAR = 640.0f;  // the window less the skip button's side
constexpr Rect2 LEWATI{730.0f, 18.0f, 110.0f, 40.0f};
constexpr float KARTU_LEBAR_MIN = 380.0f;

std::string_view jenis_setelan(const std::variant<int*, double*, bool*, std::string*>& t) {
  switch (t.index()) {
    case 0: return "a whole number";
    case 1: return "a number";
    case 2: return "true or false";
    default: return "a text";
  }
}

// Whether v fits the setting; a whole float counts for an int (records written by hand).
bool pasang(const std::variant<int*, double*, bool*, std::string*>& t, const Variant& v) {
  if (int* const* i = std::get_if<int*>(&t)) {
    if (v.is_int()) {
      const int64_t n = v.as_int();
      if (n < INT32_MIN || n > INT32_MAX) return false;
      **i = int(n);
      return true;
    }
    if (v.is_float() && std::isfinite(v.as_float()) && v.as_float() == std::trunc(v.as_float()) &&
        std::abs(v.as_float()) < 2e9) {
      **i = int(v.as_float());
      return true;
    }
    return false;
  }
  if (double* const* d = std::get_if<double*>(&t)) {
    if (!v.is_number() || !std::isfinite(v.as_float())) return false;
    **d = v.as_float();
    return true;
  }
  if (bool* const* b = std::get_if<bool*>(&t)) {
    if (!v.is_bool()) return false;
    **b = v.as_bool();
    return true;
  }
  if (!v.is_string()) return false;
  *std::get<std::string*>(t) = v.as_string();
  return true;
}

}  // namespace

// --- Opening -------------------------------------------------------------------------------------

Task<int> MeiMinigame::mainkan(SceneTree& tree, std::string nama, Dictionary opsi) {
  if (is_open()) co_return 0;
  std::unique_ptr<MeiMinigame> game = buat(nama);
  if (!game) co_return 0;
  game->_nama = std::move(nama);
  co_return co_await mainkan_objek(tree, std::move(game), std::move(opsi));
}

Task<int> MeiMinigame::mainkan_objek(SceneTree& tree, std::unique_ptr<MeiMinigame> game,
                                     Dictionary opsi) {
  if (is_open() || !game) co_return 0;
  game->terapkan_opsi(opsi);

  auto layer = std::make_unique<CanvasLayer>("MinigameLayer");
  layer->set_layer(LAYER);
  NodeRef<MeiMinigame> ref = layer->add_child(std::move(game));
  tree.root()->add_child(std::move(layer));
  // The game frees its own layer once the result is out, so nothing stays on screen even when
  // the caller has gone meanwhile.
  const int b = co_await ref->selesai.wait();
  co_return b;
}

float MeiMinigame::skala_untuk(Vector2 layar) {
  return std::min({1.0f, (layar.x - 2 * MARGIN) / WIN.x, (layar.y - 2 * MARGIN) / WIN.y});
}

MeiMinigame::MeiMinigame() : Control("MeiMinigame") {}

void MeiMinigame::terapkan_opsi(const Dictionary& opsi) {
  for (const auto& [kunci_opsi, nilai] : opsi) {
    const std::string* nama_opsi = kunci_opsi.string_ptr();
    if (!nama_opsi) continue;
    auto it = std::find_if(_setelan.begin(), _setelan.end(),
                           [&](const Setelan& s) { return s.nama == *nama_opsi; });
    if (it == _setelan.end()) continue;
    if (!pasang(it->tempat, nilai)) {
      log::warn("MeiMinigame", _nama + ": option '" + *nama_opsi + "' wants " +
                                   std::string(jenis_setelan(it->tempat)) + ", got " +
                                   nilai.to_debug_string() + "; keeping the default");
    }
  }
}

// --- Life in the tree ------------------------------------------------------------------------------

void MeiMinigame::_enter_tree() {
  instance = this;
  _layar = LayarPenuh::buka("minigame");
}

void MeiMinigame::_exit_tree() {
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

void MeiMinigame::_ready() {
  if (benih_uji) {
    rng.seed(*benih_uji);
  } else {
    rng.randomize();
  }
  // Covers the screen and takes every press on it: nothing beneath can be touched.
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::STOP);
  // The second tap on the "Mulai" that opened the game must not land on the board unseen.
  set_press_guard(ShopUI::JEDA_KETUK);
  _siapkan();
  _bangun_jendela();
  resized.connect(*this, [this] { _paskan(); });
  _paskan();
}

void MeiMinigame::_bangun_jendela() {
  // The dim leaves out what the opaque window covers: a full-screen blend is the dearest
  // thing the software renderer draws here.
  auto dim = std::make_unique<Control>("Redup");
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  dim->set_mouse_filter(MouseFilter::IGNORE);
  dim->set_draw_callback([this](Canvas& c) { _gambar_redup(c); });
  add_child(std::move(dim));

  auto jendela = std::make_unique<Control>("Jendela");
  jendela->set_size(WIN);
  jendela->set_pivot_offset(WIN * 0.5f);
  jendela->set_mouse_filter(MouseFilter::STOP);
  jendela->gui_input.connect(*this, [this](const InputEvent& e) { _terima(e); });
  _jendela = add_child(std::move(jendela));

  // The frame, the static layer and the dynamic layer with the effects, in one item: the first
  // two come from a cached picture.
  auto lapisan = std::make_unique<Control>("Lapisan");
  lapisan->set_size(WIN);
  lapisan->set_mouse_filter(MouseFilter::IGNORE);
  lapisan->set_draw_callback([this](Canvas& c) { _gambar(c); });
  _jendela->add_child(std::move(lapisan));

  auto label_judul = ShopUI::label(judul, 28, ShopUI::KAYU);
  label_judul->set_name("Judul");
  label_judul->set_position({26, 14});
  label_judul->set_mouse_filter(MouseFilter::IGNORE);
  _jendela->add_child(std::move(label_judul));

  auto label_petunjuk = ShopUI::label(petunjuk, 16, WARNA_PETUNJUK);
  label_petunjuk->set_name("Petunjuk");
  label_petunjuk->set_autowrap_mode(AutowrapMode::WORD);
  // Three lines of a long hint still end above the header's rule.
  label_petunjuk->add_theme_constant_override("line_spacing", -3);
  label_petunjuk->set_position({26, 60});
  label_petunjuk->set_custom_minimum_size({PETUNJUK_LEBAR, 0});
  label_petunjuk->set_size({PETUNJUK_LEBAR, 0});
  label_petunjuk->set_mouse_filter(MouseFilter::IGNORE);
  _jendela->add_child(std::move(label_petunjuk));

  auto lewati = ShopUI::button("Lewati", WARNA_LEWATI, 16, LEWATI.size);
  lewati->set_name("Lewati");
  lewati->set_position(LEWATI.position);
  lewati->set_size(LEWATI.size);
  lewati->pressed.connect(*this, [this] { _akhiri(0); });
  _lewati = _jendela->add_child(std::move(lewati));

  // The star card, centred in the window and hidden until a result of 1–3.
  auto tengah = std::make_unique<CenterContainer>("Kartu");
  tengah->set_size(WIN);
  tengah->set_mouse_filter(MouseFilter::IGNORE);
  // The second tap of a double tap that made the last move must not skip the stars unread.
  tengah->set_press_guard(ShopUI::JEDA_KETUK);
  tengah->hide();
  CenterContainer* t = _jendela->add_child(std::move(tengah));
  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::ORANYE, 18, 3, 22);
  panel->set_name("Panel");
  panel->set_mouse_filter(MouseFilter::IGNORE);  // presses beside "Lanjut" reach the game
  PanelContainer* p = t->add_child(std::move(panel));
  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 14);
  kolom->set_mouse_filter(MouseFilter::IGNORE);
  VBoxContainer* k = p->add_child(std::move(kolom));
  auto bintang_label = ShopUI::label("", 46, ShopUI::ORANYE, HAlign::CENTER);
  bintang_label->set_name("Bintang");
  bintang_label->set_auto_translate(false);
  _kartu_bintang = k->add_child(std::move(bintang_label));
  auto hasil = ShopUI::label("", 19, ShopUI::TEKS, HAlign::CENTER);
  hasil->set_name("Hasil");
  hasil->set_autowrap_mode(AutowrapMode::WORD);
  hasil->set_custom_minimum_size({KARTU_LEBAR_MIN, 0});
  _kartu_teks = k->add_child(std::move(hasil));
  auto lanjut = ShopUI::button("Lanjut", ShopUI::HIJAU, 20, {200, 52});
  lanjut->set_name("Lanjut");
  lanjut->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  lanjut->pressed.connect(*this, [this] { _kirim(bintang); });
  k->add_child(std::move(lanjut));
  _kartu = t;
}

// Centred on the screen, never enlarged, with its input and drawing still in window units.
void MeiMinigame::_paskan() {
  if (!_jendela) return;
  const Vector2 layar = size();
  const float k = skala_untuk(layar);
  _jendela->set_position({std::round((layar.x - WIN.x) / 2), std::round((layar.y - WIN.y) / 2)});
  _jendela->set_scale({k, k});
}

Vector2 MeiMinigame::ke_layar(Vector2 p) const {
  return _jendela ? _jendela->get_screen_transform().xform(p) : p;
}

// --- Every frame -----------------------------------------------------------------------------------

void MeiMinigame::_process(double delta) {
  _t += delta;
  if (!selesai_main) _tiap_frame(delta);
  for (MiniGfx::Efek& e : _efek) e.umur += delta;
  std::erase_if(_efek, [](const MiniGfx::Efek& e) { return e.umur >= e.durasi; });
}

void MeiMinigame::_gambar(Canvas& c) {
  _statik.gambar(*this, c, WIN, [this](Canvas& k) {
    _gambar_bingkai(k);
    _gambar_statik(k);
  });
  _gambar_dinamis(c);
  MiniGfx::efek_gambar(c, _efek);
}

void MeiMinigame::_gambar_redup(Canvas& c) const {
  constexpr Color REDUP(0, 0, 0, 0.5f);
  const Vector2 layar = size();
  if (!_jendela) {
    c.draw_rect(Rect2({}, layar), REDUP);
    return;
  }
  const Rect2 w = _jendela->get_global_rect();
  const float x0 = std::max(0.0f, w.position.x), y0 = std::max(0.0f, w.position.y);
  const float x1 = std::min(layar.x, w.end().x), y1 = std::min(layar.y, w.end().y);
  if (x0 >= x1 || y0 >= y1) {
    c.draw_rect(Rect2({}, layar), REDUP);
    return;
  }
  c.draw_rect(Rect2(0, 0, layar.x, y0), REDUP);
  c.draw_rect(Rect2(0, y1, layar.x, layar.y - y1), REDUP);
  c.draw_rect(Rect2(0, y0, x0, y1 - y0), REDUP);
  c.draw_rect(Rect2(x1, y0, layar.x - x1, y1 - y0), REDUP);
  // The window's rounded corners let the world show through.
  const float r = SUDUT * _jendela->scale().x;
  for (Vector2 p : {w.position, Vector2{w.end().x - r, w.position.y}, Vector2{w.position.x, w.end().y - r},
                    w.end() - Vector2{r, r}}) {
    c.draw_rect(Rect2(p, {r, r}), REDUP);
  }
}

void MeiMinigame::_gambar_bingkai(Canvas& c) const {
  MiniGfx::kotak(c, Rect2({}, WIN), ShopUI::KREM, SUDUT, KAYU, TEPI, false);
  c.draw_rect(Rect2(AREA.position.x, GARIS_Y - 1, AREA.size.x, 2), GARIS_KEPALA);
}

// --- Input -------------------------------------------------------------------------------------------

void MeiMinigame::_terima(const InputEvent& event) {
  std::optional<Pointer> p = primary_pointer(event);
  // One finger plays; a second one resting on the glass must not pull pieces about.
  if (!p || (p->id != Pointer::MOUSE && p->id != 0)) return;
  accept_event();
  _masukan(*p);
}

// --- Effects -----------------------------------------------------------------------------------------

void MeiMinigame::efek_teks(Vector2 p, std::string_view s, Color warna) {
  MiniGfx::Efek e;
  e.jenis = MiniGfx::Efek::Jenis::TEKS;
  e.posisi = p;
  e.teks = tr(s);
  e.warna = warna;
  e.durasi = UMUR_TEKS;
  _efek.push_back(std::move(e));
}

void MeiMinigame::efek_percik(Vector2 p, Color warna, int jumlah) {
  for (int i = 0; i < jumlah; ++i) {
    const double arah = rng.randf_range(0.0, Canvas::TAU);
    const double laju = rng.randf_range(50.0, 170.0);
    MiniGfx::Efek e;
    e.jenis = MiniGfx::Efek::Jenis::PERCIKAN;
    e.posisi = p;
    e.kecepatan = Vector2{float(std::cos(arah) * laju), float(std::sin(arah) * laju)};
    e.warna = warna;
    e.durasi = UMUR_PERCIK;
    _efek.push_back(std::move(e));
  }
}

// --- The end -----------------------------------------------------------------------------------------

void MeiMinigame::_akhiri(int b) {
  if (selesai_main) return;
  selesai_main = true;
  bintang = std::clamp(b, 0, 3);
  if (_lewati) _lewati->hide();
  if (bintang == 0) {
    _kirim(0);
    return;
  }
  Sfx::play(this, "coin", -4.0);
  _tampilkan_kartu();
}

void MeiMinigame::_tampilkan_kartu() {
  if (!_kartu) return;
  std::string s;
  for (int i = 0; i < 3; ++i) s += i < bintang ? "★" : "☆";
  _kartu_bintang->set_text(s);
  _kartu_teks->set_text(size_t(bintang) < teks_hasil.size() ? teks_hasil[size_t(bintang)] : "");
  _kartu->show();
}

void MeiMinigame::_kirim(int b) {
  // "Lanjut" pressed twice in one frame must not answer twice.
  if (_terkirim) return;
  _terkirim = true;
  if (Node* layer = parent(); layer && dynamic_cast<CanvasLayer*>(layer)) {
    layer->queue_free();
  } else {
    queue_free();
  }
  selesai.emit(b);
}

}  // namespace padaro
