/*
 * Plays the opening story as a full-screen overlay and tells the caller whether the player skipped
 * it. `mainkan` puts the scene on its own layer and sleeps until `selesai` fires; meanwhile
 * `_ready` builds the nodes and starts `_jalankan`, which walks through the cards and their lines.
 * Each line is typed out by `_process`, and the loop then sleeps on `_lanjut` until a tap or a
 * skip emits it. Three flags keep these paths apart: `_sibuk` shuts out taps during fades,
 * `_dilewati` makes the loop give up at its next check, and `_selesai` lets the end be reported
 * once.
 */
#include "story/intro_ilustrasi.hpp"

#include <cmath>
#include <memory>

#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/gradient.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "engine/utf8_text.hpp"
#include "story/gambar_goyang.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

using namespace eng;

constexpr Color EMAS{1.0f, 0.8f, 0.38f};
constexpr Color EMAS_PUCAT{1.0f, 0.93f, 0.72f};
constexpr Color HITAM{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color PUTIH{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float UKURAN_KUNANG = 48.0f;

// Takes the colour by value, so the caller's own colour keeps its alpha.
Color dengan_alpha(Color c, float a) {
  c.a = a;
  return c;
}

// Runs the tween to its end; a skip or a tween killed meanwhile ends the wait too.
Task<> tunggu_tween(WeakRef<Tween> tween, const bool& berhenti) {
  // The flag is held by reference so that a skip made during the wait is seen on the next frame;
  // the bool must therefore outlive this task. The tween is fetched anew from the weak reference
  // every round, because it may be gone after any frame.
  while (!berhenti) {
    Tween* t = tween.get();
    if (!t || !t->is_valid()) break;
    co_await next_frame();
  }
}

}  // namespace

// The script, built once on first use. A card's position also picks its picture through
// NOMOR_GAMBAR, so the two must be kept in step: a fourth card without a fourth number would show
// the first picture again. A non-null title makes `_ganti_kartu` play the title sequence before
// the card opens. Texts are stored untranslated and pass through `tr` when shown.
const std::vector<IntroIlustrasi::Adegan>& IntroIlustrasi::ADEGAN() {
  static const std::vector<Adegan> adegan = {
      {Masuk::HITAM,
       EMAS,
       JUDUL,
       {{"n", "Kamar rumah sakit itu sunyi. Hanya bunyi alat infus yang menemani Ibu malam itu."},
        {"ibu", "Nak... akhirnya kamu datang juga. Ibu kangen."},
        {"ibu", "Warung kita... sudah lama tutup, ya? Ibu kepikiran terus."},
        {"ibu", "Janji sama Ibu, jangan biarkan warung itu mati. Itu warisan keluarga kita."},
        {"aku", "Aku janji, Bu. Warung itu akan buka lagi."}}},
      {Masuk::PUTIH,
       EMAS_PUCAT,
       nullptr,
       {{"n", "Dulu, sepulang sekolah, aku selalu berlari ke warung Ibu. Harum bawang goreng sudah menyambut dari "
              "ujung gang."},
        {"kecil", "Bu, aku yang bungkus nasinya, ya! Aku sudah bisa!"},
        {"ibu", "Pelan-pelan, Nak. Masak itu pakai hati, biar yang makan ikut senang."},
        {"n", "Tahun demi tahun berlalu. Aku merantau ke kota, dan makin jarang pulang."}}},
      {Masuk::HITAM,
       EMAS,
       nullptr,
       {{"n", "Tak lama kemudian Ibu berpulang, dan warung itu ikut tutup. Saat aku kembali, yang tersisa hanya meja "
              "berdebu dan papan nama yang pudar."},
        {"aku", "Jadi ini... warung Ibu."},
        {"aku", "Mulai hari ini, aku yang menjalankannya. Janjiku pada Ibu tidak akan kuingkari."}}},
  };
  return adegan;
}

Task<bool> IntroIlustrasi::mainkan(SceneTree& tree) {
  auto layer = std::make_unique<CanvasLayer>("IntroIlustrasi");
  layer->set_layer(LAYER);
  NodeRef<IntroIlustrasi> ref = layer->add_child(std::make_unique<IntroIlustrasi>());
  // Frees the layer however this ends, also when the scene that awaits it goes first.
  struct Pembuang {
    NodeRef<CanvasLayer> layer;
    ~Pembuang() {
      // The free is queued because the signal that wakes this task comes from a node inside the
      // layer, whose `_akhiri` may still be on the call stack. The reference is tested since the
      // tree may have taken the layer down already.
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer))};
  const bool dilewati = co_await ref->selesai.wait();
  co_return dilewati;
}

IntroIlustrasi::IntroIlustrasi() : Control("IntroIlustrasi") {}

IntroIlustrasi::~IntroIlustrasi() = default;

std::string IntroIlustrasi::jalur_gambar(int kartu) {
  // The index wraps, so a card number past the end still finds a picture. Card 2 gives number 4,
  // hence "assets/intro/intro4_cowo.jpg" for COWOK; card 3 would wrap to number 1.
  const int nomor = NOMOR_GAMBAR[static_cast<size_t>(kartu) % NOMOR_GAMBAR.size()];
  return formatv(GAMBAR, nomor, PlayerProfile::gender == PlayerProfile::Gender::COWOK ? "cowo" : "cewe");
}

// Narration gets an empty name. Any code other than "n", "ibu" and "kecil" counts as the player,
// so a mistyped code shows the player's name instead of failing. The custom nickname is used as
// typed, while the fallback "Aku" and the suffix are translated.
std::string IntroIlustrasi::nama_pembicara(const char* kode) {
  const std::string k = kode;
  if (k == "n") return {};
  if (k == "ibu") return tr("Ibu");
  const std::string nama = PlayerProfile::panggilan_kustom.empty() ? tr("Aku") : PlayerProfile::panggilan_kustom;
  return k == "kecil" ? nama + tr(" (kecil)") : nama;
}

void IntroIlustrasi::_ready() {
  _bangun();
  // Started only after `_bangun`, since the sequence uses the node pointers without null checks.
  spawn(*this, _jalankan());
}

// Children are added from back to front: picture, fireflies and text box lie under the curtain,
// while the title and the skip button come after it and stay visible when it is closed. The
// decorative nodes ignore the mouse so that taps reach this control's own handler.
void IntroIlustrasi::_bangun() {
  // Covers the screen and takes every pointer: nothing below can be touched.
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::STOP);
  gui_input.connect(*this, [this](const InputEvent& event) {
    auto p = Control::primary_pointer(event);
    if (!p || p->kind != Control::Pointer::PRESS) return;
    accept_event();
    ketuk();
  });

  auto latar = std::make_unique<ColorRect>("Latar");
  latar->set_color(HITAM);
  latar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  latar->set_mouse_filter(MouseFilter::IGNORE);
  _latar = add_child(std::move(latar));

  auto gambar = std::make_unique<GambarGoyang>("Gambar");
  gambar->set_mouse_filter(MouseFilter::IGNORE);
  _gambar = add_child(std::move(gambar));

  auto kunang = std::make_unique<CpuParticles2D>("Kunang");
  kunang->set_amount(JUMLAH_KUNANG);
  kunang->set_lifetime(7.0);
  // Simulates one whole lifetime in advance, so a card opens on a full swarm instead of an empty
  // one.
  kunang->set_preprocess(7.0);
  kunang->set_emission_shape(CpuParticles2D::EmissionShape::RECTANGLE);
  kunang->set_direction({1.0f, 0.0f});
  kunang->set_spread(180.0f);
  kunang->set_gravity({0.0f, 0.0f});
  kunang->set_initial_velocity(6.0f, 22.0f);
  kunang->set_scale_amount(0.12f, 0.45f);
  // Round dots look the same turned, and a turned picture costs the software renderer a
  // triangle pair each. A range of nothing still takes its random draw: the same fireflies fly.
  kunang->set_angular_velocity(0.0f, 0.0f);
  kunang->set_orbit_velocity(-0.04f, 0.04f);
  kunang->set_damping(0.0f, 4.0f);
  kunang->set_texture_image(ProceduralTexture::soft_dot(static_cast<int>(UKURAN_KUNANG)));
  kunang->set_color_ramp(Gradient{{0.0f, Color(1, 1, 1, 0)},
                                  {0.25f, Color(1, 1, 1, 0.95f)},
                                  {0.75f, Color(1, 1, 1, 0.8f)},
                                  {1.0f, Color(1, 1, 1, 0)}});
  kunang->set_blend_mode(BlendMode::ADD);
  kunang->set_emitting(false);
  _kunang = add_child(std::move(kunang));

  StyleBoxFlat gaya;
  gaya.bg_color = Color(0.04f, 0.03f, 0.05f, 0.72f);
  gaya.set_corner_radius_all(18);
  gaya.set_content_margin_all(22);
  gaya.content_margin[int(Side::LEFT)] = gaya.content_margin[int(Side::RIGHT)] = 30;
  auto kotak = std::make_unique<PanelContainer>("Kotak");
  kotak->add_theme_stylebox_override("panel", gaya);
  kotak->set_anchors_preset(LayoutPreset::BOTTOM_WIDE);
  kotak->set_offsets(60, -210, -60, -28);
  kotak->set_mouse_filter(MouseFilter::IGNORE);
  _kotak = add_child(std::move(kotak));

  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 8);
  isi->set_mouse_filter(MouseFilter::IGNORE);
  VBoxContainer* kolom = _kotak->add_child(std::move(isi));
  auto nama = ShopUI::label("", 24, EMAS);
  nama->set_name("Nama");
  nama->set_auto_translate(false);  // translated when set
  _nama = kolom->add_child(std::move(nama));
  auto teks = ShopUI::label("", 26, WARNA_UCAPAN);
  teks->set_name("Teks");
  // The line arrives already translated from `_tampilkan_baris`; a second pass could also upset
  // the character count used for typing.
  teks->set_auto_translate(false);
  teks->set_autowrap_mode(AutowrapMode::WORD);
  teks->set_size_flags_vertical(SIZE_EXPAND_FILL);
  _teks = kolom->add_child(std::move(teks));

  auto petunjuk = ShopUI::label("▼", 22, EMAS_PUCAT, HAlign::RIGHT);
  petunjuk->set_name("Petunjuk");
  petunjuk->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  petunjuk->set_offsets(-130, -70, -84, -40);
  petunjuk->set_mouse_filter(MouseFilter::IGNORE);
  petunjuk->hide();
  _petunjuk = add_child(std::move(petunjuk));

  auto tirai = std::make_unique<ColorRect>("Tirai");
  // Starts opaque, which hides the first card until its title has played.
  tirai->set_color(HITAM);
  tirai->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  tirai->set_mouse_filter(MouseFilter::IGNORE);
  _tirai = add_child(std::move(tirai));

  auto judul = ShopUI::label(JUDUL, 72, EMAS, HAlign::CENTER);
  judul->set_name("Judul");
  judul->set_vertical_alignment(VAlign::CENTER);
  judul->add_theme_constant_override("outline_size", 8);
  judul->add_theme_color_override("font_outline_color", Color(0.25f, 0.12f, 0.02f));
  judul->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  judul->set_mouse_filter(MouseFilter::IGNORE);
  judul->set_modulate(Color(1, 1, 1, 0));
  judul->hide();
  _judul = add_child(std::move(judul));

  auto lewati = ShopUI::button(TOMBOL_LEWATI, Color(0.2f, 0.18f, 0.16f), 20, {190, 48});
  lewati->set_name("Lewati");
  lewati->set_anchors_preset(LayoutPreset::TOP_RIGHT);
  lewati->set_offsets(-214, 24, -24, 72);
  lewati->pressed.connect(*this, [this] { tekan_lewati(); });
  _lewati = add_child(std::move(lewati));
}

// Fades the curtain from its present colour to the given one. A fade still running is killed
// first, otherwise two tweens would write the same colour; this is also how a skip takes over from
// a fade in progress.
Tween* IntroIlustrasi::_tirai_ke(Color warna, double detik) {
  if (Tween* lama = _tween_tirai.get()) lama->kill();
  Tween* t = tree()->create_tween(this);
  t->tween_property(_tirai, &ColorRect::color, &ColorRect::set_color, warna, detik);
  _tween_tirai = t;
  return t;
}

Task<> IntroIlustrasi::_jalankan() {
  const auto& adegan = ADEGAN();
  for (int i = 0; i < static_cast<int>(adegan.size()); ++i) {
    co_await _ganti_kartu(i);
    for (size_t b = 0; b < adegan[i].baris.size(); ++b) {
      // Catches a skip made during the card change, which returns early with the card unfinished.
      if (_dilewati) co_return;
      _baris = static_cast<int>(b);
      _tampilkan_baris(adegan[i].baris[b]);
      co_await _lanjut.wait();
    }
    // Catches a skip that released the wait on the card's last line.
    if (_dilewati) co_return;
  }
  _sibuk = true;
  _kotak->hide();
  _petunjuk->hide();
  co_await tunggu_tween(_tirai_ke(HITAM, 0.9), _dilewati);
  // After a skip the callback set in `tekan_lewati` reports the end, so this path must stay
  // silent.
  if (!_dilewati) _akhiri(false);
}

Task<> IntroIlustrasi::_ganti_kartu(int i) {
  const Adegan& a = ADEGAN()[static_cast<size_t>(i)];
  const Color masuk = a.masuk == Masuk::PUTIH ? PUTIH : HITAM;
  _sibuk = true;
  _kartu = i;
  // No line is on show yet. `ketuk` refuses a negative line, which also covers the moment between
  // the end of this change and the first line.
  _baris = -1;
  if (i > 0) {
    _kotak->hide();
    _petunjuk->hide();
    // Changes the hue while keeping the alpha, so that only opacity is animated. Going from a
    // clear black curtain straight to opaque white would pass through grey; this way it is white
    // all along.
    _tirai->set_color(dengan_alpha(masuk, _tirai->color().a));
    co_await tunggu_tween(_tirai_ke(masuk, 0.45), _dilewati);
    if (_dilewati) co_return;
  }
  // The picture is swapped while the curtain is opaque, so the change is not seen.
  _gambar->set_texture_path(jalur_gambar(i));
  // The "closed" notice on the shut stall's shutters, in the language shown; its ink is the
  // picture's, under the grey of that picture's air.
  if (NOMOR_GAMBAR[static_cast<size_t>(i) % NOMOR_GAMBAR.size()] == 4) {
    _gambar->set_tulisan(TulisanGambar("TUTUP", "", 639.0f, 355.0f, 26, Color::html("#724437")));
  } else {
    // All cards share one picture node, so words set for another card have to be removed.
    _gambar->set_tulisan(std::nullopt);
  }
  _kunang->set_color(a.kunang);
  _kunang->restart();
  _kunang->set_emitting(true);
  // Emptied before the box returns, or the previous card's last line would show as the curtain
  // opens.
  _nama->set_text("");
  _teks->set_text("");
  _kotak->show();
  if (a.judul) {
    _tirai->set_color(HITAM);
    _judul->show();
    // The title takes 0.9 s to appear, holds for 1.1 s and fades in 0.7 s: 2.7 s in all, over a
    // black curtain.
    Tween* t = tree()->create_tween(this);
    auto get = [this] { return _judul->modulate(); };
    auto set = [this](const Color& c) { _judul->set_modulate(c); };
    t->tween_property<Color>(get, set, Color(1, 1, 1, 1), 0.9);
    t->tween_interval(1.1);
    t->tween_property<Color>(get, set, Color(1, 1, 1, 0), 0.7);
    co_await tunggu_tween(t, _dilewati);
    _judul->hide();
    if (_dilewati) co_return;
  }
  _tirai->set_color(masuk);
  co_await tunggu_tween(_tirai_ke(dengan_alpha(masuk, 0.0f), a.masuk == Masuk::HITAM ? 0.8 : 0.6), _dilewati);
  if (_dilewati) co_return;
  _sibuk = false;
}

void IntroIlustrasi::_tampilkan_baris(const Baris& b) {
  _nama->set_text(nama_pembicara(b.pembicara));
  // Wrapped in a string because comparing two char pointers would compare addresses, not text.
  _teks->add_theme_color_override("font_color", std::string(b.pembicara) == "n" ? WARNA_NARASI : WARNA_UCAPAN);
  const std::string teks = tr(b.teks);
  _teks->set_text(teks);
  // Counted in characters, not bytes, to match the visible-character limit that `_process` sets.
  _panjang = utf8_length(teks);
  _teks->set_visible_characters(0);
  _waktu_ketik = 0.0;
  _mengetik = true;
  _petunjuk->hide();
}

// Reached both when typing runs out and when a tap cuts it short; -1 lifts the character limit.
void IntroIlustrasi::_selesai_ketik() {
  _mengetik = false;
  _teks->set_visible_characters(-1);
  _petunjuk->show();
}

void IntroIlustrasi::ketuk() {
  if (_sibuk || _selesai || _dilewati || _baris < 0) return;
  if (_mengetik) {
    _selesai_ketik();
  } else {
    _lanjut.emit();
  }
}

void IntroIlustrasi::tekan_lewati() {
  if (_selesai || _dilewati) return;
  // A running countdown means the question is on show. A press at 0 s sets it to 2.5; a second at
  // 1 s finds about 1.5 left and skips, while one at 3 s only asks again.
  if (_konfirmasi <= 0.0) {
    _konfirmasi = DETIK_KONFIRMASI;
    _lewati->set_text(TOMBOL_YAKIN);
    return;
  }
  // Must be set before `_lanjut` is emitted, so that the released loop sees the skip and does not
  // show another line.
  _dilewati = true;
  _mengetik = false;
  _lanjut.emit();  // a line that waits lets go
  _lewati->set_text(TOMBOL_LEWATI);
  Tween* t = _tirai_ke(HITAM, 0.4);
  t->tween_callback([this] { _akhiri(true); });
}

void IntroIlustrasi::_akhiri(bool dilewati_) {
  if (_selesai) return;
  _selesai = true;
  _sibuk = true;
  selesai.emit(dilewati_);
}

void IntroIlustrasi::_process(double delta) {
  _waktu += delta;
  if (_konfirmasi > 0.0) {
    _konfirmasi -= delta;
    if (_konfirmasi <= 0.0 && !_dilewati) _lewati->set_text(TOMBOL_LEWATI);
  }
  if (_mengetik) {
    _waktu_ketik += delta;
    // Derived from total elapsed time, so typing speed does not depend on the frame rate: at 0.022
    // s a letter, 1 s shows 45. An empty text is complete on the first frame.
    const auto n = static_cast<size_t>(std::floor(_waktu_ketik / DETIK_HURUF));
    if (n >= _panjang) {
      _selesai_ketik();
    } else {
      _teks->set_visible_characters(static_cast<int>(n));
    }
  }
  if (_petunjuk->is_visible()) {
    // Pulses the alpha between 0.10 and 1.00, about once a second.
    _petunjuk->set_modulate(Color(1, 1, 1, static_cast<float>(0.55 + 0.45 * std::sin(6.0 * _waktu))));
  }
  _goyang();
}

// As if held in the hand: a slow drift with a little tremor, around the picture's centre.
void IntroIlustrasi::_goyang() {
  const double t = _waktu;
  const Vector2 layar = size();
  // The sines add up to at most 5.1 pixels sideways and 4.5 up or down; their differing rates keep
  // the motion from looking like a loop.
  const Vector2 geser{static_cast<float>(3.0 * std::sin(1.7 * t) + 1.6 * std::sin(3.1 * t + 1.3) + 0.5 * std::sin(7.3 * t)),
                      static_cast<float>(2.6 * std::cos(1.3 * t) + 1.4 * std::sin(2.6 * t + 0.4) + 0.5 * std::sin(6.1 * t))};
  // At most 0.16 degrees, small enough for the strip drawing in GambarGoyang.
  const double derajat = 0.12 * std::sin(1.1 * t) + 0.04 * std::sin(2.9 * t);
  // Stays between 1.008 and 1.016, a slight enlargement that hides much of the drift at the edges.
  const auto skala = static_cast<float>(1.012 + 0.004 * std::sin(0.8 * t));
  // Set every frame because the picture has no anchors; this is what makes it follow a change of
  // screen size.
  _gambar->set_size(layar);
  _gambar->set_pivot_offset(layar * 0.5f);
  _gambar->set_position(geser);
  _gambar->set_miring(static_cast<float>(derajat * M_PI / 180.0));
  _gambar->set_scale({skala, skala});
  // The picture brings its own black edges; the full backdrop is for the time without one.
  _latar->set_visible(_gambar->texture() == nullptr);
  // Extents reach out from the centre, so half the screen each way covers all of it.
  _kunang->set_position(layar * 0.5f);
  _kunang->set_emission_rect_extents(layar * 0.5f);
}

void IntroIlustrasi::_unhandled_input(const InputEvent& event) {
  if (!event.is_action_pressed("ui_accept")) return;
  // Marked as handled before the tap is acted on, so the same key press does not also reach the
  // game below.
  if (tree()) tree()->set_input_as_handled();
  ketuk();
}

}  // namespace padaro
