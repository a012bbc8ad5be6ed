/*
 * Builds the phone's window, its home screen and the frame that the app screens share, and
 * animates the turn between portrait and landscape. _ready nests three nodes, the body _phone, the
 * glass _layar and the column _screen; a new screen empties that column and fills it again. A tap
 * on an icon goes through _open_app, which builds a portrait screen at once, starts
 * _buka_landscape, or closes the phone for the calendar. _buka_landscape and _tutup_kontak test
 * _sibuk and _landscape before they start a turn, and the turn itself sets both. Each turn leaves
 * the glass transparent, so _muncul_layar has to follow once the new screen is built.
 */
#include "phone/phone_ui.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/deferred.hpp"
#include "engine/grid_container.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/panel.hpp"
#include "engine/tween.hpp"
#include "phone/ikon_app.hpp"
#include "phone/sms_inbox.hpp"
#include "shell/kalender_panel.hpp"
#include "villagers/npc_avatar.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Vector2;

constexpr Color BINGKAI{0.11f, 0.12f, 0.15f};
constexpr Color BINGKAI_TEPI{0.32f, 0.34f, 0.4f};
constexpr Color LAYAR{0.96f, 0.97f, 0.98f};
constexpr Color TEKS_STATUS{0.35f, 0.37f, 0.42f};
constexpr Color TEKS_GELAP{0.16f, 0.17f, 0.2f};
// Same white as PENUH with zero alpha, so a fade between the two changes only the transparency,
// not the tint.
constexpr Color BENING{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color PENUH{1.0f, 1.0f, 1.0f, 1.0f};
// The bezel: thin along the long sides, wide at the ends (speaker and home bar).
constexpr float BEZEL_SISI = 12.0f;
constexpr float BEZEL_UJUNG = 34.0f;
constexpr float TEPI_ISI = 12.0f;
// A quarter turn in radians, about 1.571.
constexpr float SEPEREMPAT = std::numbers::pi_v<float> / 2.0f;

// A tween step on a value through a setter of the phone's own.
template <class V, class F>
void langkah(eng::Tween* t, F set, V dari, V ke, double detik, eng::Trans trans, eng::Ease ease) {
  t->tween_method<V>(std::function<void(const V&)>(std::move(set)), dari, ke, detik).set_trans(trans).set_ease(ease);
}

}  // namespace

// Compares the text of the ids, one entry after another. The result points into the static table,
// so it stays valid; an unknown id gives null.
const PhoneUI::App* PhoneUI::app(std::string_view id) {
  for (const App& a : APPS) {
    if (id == a.id) return &a;
  }
  return nullptr;
}

// --- Opening and closing ------------------------------------------------------------------------

eng::Task<> PhoneUI::open_phone(eng::SceneTree& tree) {
  if (is_open()) co_return;
  co_await buka_jendela(tree, std::make_unique<PhoneUI>());
}

Vector2 PhoneUI::posisi_portrait(Vector2 layar) {
  const float x = layar.x - TEPI_KANAN - SIZE.x;
  // Below 620 px of height the upper limit of the clamp would drop under its lower one, which
  // std::clamp does not allow, so the body is pinned to the top margin instead.
  if (layar.y < SIZE.y + 2.0f * TEPI_MIN) return {x, TEPI_MIN};
  // On a 1280 by 720 screen x is 1280 - 40 - 330 = 910 and y is (720 - 600) / 2 = 60.
  const float y = std::clamp((layar.y - SIZE.y) * 0.5f, TEPI_MIN, layar.y - SIZE.y - TEPI_MIN);
  return {x, y};
}

// 99 still reads "99" and 100 is the first to read "99+"; a negative count is treated as none.
std::string PhoneUI::teks_kapsul(int64_t unread) {
  if (unread <= 0) return {};
  if (unread >= BATAS_KAPSUL) return "99+";
  return std::to_string(unread);
}

PhoneUI::PhoneUI() : Jendela("PhoneUI") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  set_modal(true);
  set_press_guard(ShopUI::JEDA_KETUK);
}

PhoneUI::~PhoneUI() = default;

// Closing works once: the flag is set before the signal goes out, so a repeated call, even one
// made from a listener, does not emit again.
void PhoneUI::tutup() {
  if (_ditutup) return;
  _ditutup = true;
  closed.emit();
}

void PhoneUI::_ready() {
  auto dim = std::make_unique<eng::ColorRect>("Redup");
  dim->set_color(Color(0, 0, 0, REDUP));
  dim->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::STOP);
  eng::ColorRect* d = add_child(std::move(dim));
  // Our engine reports wheel turns as buttons: a turn over the dim is no press.
  d->gui_input.connect(*this, [this](const eng::InputEvent& e) {
    const auto* mb = e.as<eng::MouseButtonEvent>();
    const bool tekan = mb && mb->pressed &&
                       (mb->button == eng::MouseButton::LEFT || mb->button == eng::MouseButton::RIGHT ||
                        mb->button == eng::MouseButton::MIDDLE);
    const auto* t = e.as<eng::TouchEvent>();
    // Closes on the press, not on the release. A touch marked as emulated does not count as a
    // touch here.
    if (tekan || (t && t->pressed && !t->emulated)) tutup();
  });

  auto phone = std::make_unique<eng::Panel>("Phone");
  phone->add_theme_stylebox_override("panel", ShopUI::box(BINGKAI, BINGKAI_TEPI, 38, 3, 0));
  // The body takes presses itself, so one on the bezel does not reach the dim behind it and close
  // the phone.
  phone->set_mouse_filter(eng::MouseFilter::STOP);
  // The phone fades in, turns to its side and back, and its screen fades between apps.
  phone->set_animated_as_picture(true);
  // add_child takes ownership and returns a plain pointer; _phone, _layar and _screen are such
  // pointers and own nothing.
  _phone = add_child(std::move(phone));
  auto layar = std::make_unique<eng::Panel>("Layar");
  layar->add_theme_stylebox_override("panel", ShopUI::box(LAYAR, Color(0.05f, 0.05f, 0.07f), 22, 2, 0));
  layar->set_mouse_filter(eng::MouseFilter::IGNORE);
  layar->set_clip_contents(true);
  layar->set_animated_as_picture(true);
  _layar = _phone->add_child(std::move(layar));
  auto screen = std::make_unique<eng::VBoxContainer>("Screen");
  screen->add_theme_constant_override("separation", static_cast<int>(JARAK_BARIS));
  screen->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // In portrait the bezel leaves a glass of 306 by 532, and this margin leaves 282 by 508 for the
  // rows.
  screen->set_offsets(TEPI_ISI, TEPI_ISI, -TEPI_ISI, -TEPI_ISI);
  screen->set_mouse_filter(eng::MouseFilter::IGNORE);
  _screen = _layar->add_child(std::move(screen));

  _set_body(SIZE, posisi_portrait(_ukuran_layar()));
  // Stays transparent until _masuk fades it in; otherwise the phone would show at its final place
  // for a frame and then jump down to slide in.
  _phone->set_modulate(BENING);
  _home();
  eng::spawn(*this, _masuk());
}

eng::Task<> PhoneUI::_masuk() {
  co_await eng::next_frame();
  // The place is worked out again after the wait, because the overlay's own size may still have
  // been zero in _ready. At 1280 by 720 the body then slides from y 120 up to 60.
  const Vector2 tuju = posisi_portrait(_ukuran_layar());
  _set_body(SIZE, tuju + Vector2{0, GESER_MASUK});
  eng::Tween* t = tree()->create_tween(_phone);
  t->set_parallel(true);
  eng::Control* p = _phone;
  langkah<Vector2>(t, [p](const Vector2& v) { p->set_position(v); }, tuju + Vector2{0, GESER_MASUK}, tuju,
                   WAKTU_MASUK, eng::Trans::QUAD, eng::Ease::OUT);
  // Runs beside the slide and ends sooner, 0.15 s against 0.2 s, so the phone is fully visible for
  // the last part of its way.
  langkah<Color>(t, [p](const Color& c) { p->set_modulate(c); }, BENING, PENUH, WAKTU_MUNCUL, eng::Trans::LINEAR,
                 eng::Ease::IN_OUT);
}

void PhoneUI::_process(double) {
  _dibuang.clear();
  _sembunyikan_jauh();
}

// Prefers the overlay's own size, which fills the parent; before the first layout it asks the GUI,
// and without a tree it assumes 1280 by 720.
Vector2 PhoneUI::_ukuran_layar() const {
  if (size().x > 0 && size().y > 0) return size();
  return tree() ? eng::Gui::of(*tree()).screen_size() : Vector2{1280, 720};
}

// Sets size, place and bezel together, so it can be called for each step of a tween. 330 by 600
// gives insets of 12 and 34; 840 by 470 swaps them and leaves a glass of 772 by 446. A square body
// counts as upright.
void PhoneUI::_set_body(Vector2 ukuran, Vector2 posisi) {
  _phone->set_size(ukuran);
  _phone->set_position(posisi);
  const bool tegak = ukuran.y >= ukuran.x;
  const float x = tegak ? BEZEL_SISI : BEZEL_UJUNG;
  const float y = tegak ? BEZEL_UJUNG : BEZEL_SISI;
  _layar->set_anchors_preset(eng::LayoutPreset::FULL_RECT);
  _layar->set_offsets(x, y, -x, -y);
}

// --- Screens ------------------------------------------------------------------------------------

void PhoneUI::_buang_baris() {
  while (_screen->child_count() > 0) _dibuang.push_back(_screen->remove_child(_screen->child(0)));
}

// Empties the screen and forgets the open thread with it. _blok_thread holds plain pointers to
// blocks in these rows, so it must be emptied along with them: _process frees the rows and calls
// _sembunyikan_jauh straight after.
void PhoneUI::_clear() {
  _thread_aktif.clear();
  _gulir_thread.reset();
  _blok_thread.clear();
  _buang_baris();
}

void PhoneUI::_status_bar() {
  auto baris = std::make_unique<eng::HBoxContainer>("StatusBar");
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Without a calendar the label is empty but still expands, which keeps the signal text at the
  // right edge.
  GameCalendar* cal = GameCalendar::instance.get();
  auto fase = ShopUI::label(cal ? cal->get_phase_text() : std::string(), 13, TEKS_STATUS);
  fase->set_auto_translate(false);
  fase->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  baris->add_child(std::move(fase));
  auto sinyal = ShopUI::label("▮▮▮ 4G", 13, TEKS_STATUS, eng::HAlign::RIGHT);
  sinyal->set_auto_translate(false);
  baris->add_child(std::move(sinyal));
  _screen->add_child(std::move(baris));
}

// Starts a portrait app screen. It clears the column first, so a caller must add its own rows
// afterwards. The back button calls _home directly, with no turn, so this header does not suit a
// landscape screen.
void PhoneUI::_app_header(const std::string& judul, Color warna) {
  _clear();
  _status_bar();
  auto baris = std::make_unique<eng::HBoxContainer>("Header");
  baris->add_theme_constant_override("separation", 8);
  auto kembali = ShopUI::button("‹", warna, 24, {44, 40});
  kembali->set_auto_translate(false);
  kembali->pressed.connect(*this, [this] {
    Sfx::play(this, "tap", SUARA_TAP_DB);
    _home();
  });
  baris->add_child(std::move(kembali));
  auto l = ShopUI::label(judul, 24, warna.darkened(0.15f));
  l->set_vertical_alignment(eng::VAlign::CENTER);
  l->set_size_flags_vertical(eng::Control::SIZE_FILL);
  baris->add_child(std::move(l));
  _screen->add_child(std::move(baris));
}

// Returns the inner column, not the scroll area, so callers add their rows straight to it. The
// area expands to the height left in _screen, so rows added to _screen later end up below it.
// Sideways scrolling is off and the list expands to the area's width.
eng::VBoxContainer* PhoneUI::_scroll_list() {
  auto scroll = std::make_unique<SwipeScroll>("Gulir");
  scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  scroll->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  SwipeScroll* s = _screen->add_child(std::move(scroll));
  auto list = std::make_unique<eng::VBoxContainer>("List");
  list->add_theme_constant_override("separation", 8);
  list->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  return s->add_child(std::move(list));
}

std::unique_ptr<LencanaBulat> PhoneUI::_avatar(std::string_view nama, Color, bool kosong) {
  return NpcAvatar::buat(nama, 40, kosong);
}

// The landscape counterpart of _app_header: it clears first too, but has no status bar and returns
// the row so that a caller can add to it. A back action passed in replaces the turn to portrait,
// and with it the tap sound that _tutup_kontak plays.
eng::HBoxContainer* PhoneUI::_landscape_atas(const std::string& judul, eng::Color w, std::function<void()> kembali_ke) {
  _clear();
  auto baris = std::make_unique<eng::HBoxContainer>("Atas");
  baris->add_theme_constant_override("separation", 10);
  auto kembali = ShopUI::button("‹", w, 24, {44, 40});
  kembali->set_auto_translate(false);
  if (kembali_ke) kembali->pressed.connect(*this, std::move(kembali_ke));
  else kembali->pressed.connect(*this, [this] { _tutup_kontak(); });
  baris->add_child(std::move(kembali));
  auto l = ShopUI::label(judul, 22, w.darkened(0.15f));
  l->set_size_flags_vertical(eng::Control::SIZE_FILL);
  l->set_vertical_alignment(eng::VAlign::CENTER);
  baris->add_child(std::move(l));
  return _screen->add_child(std::move(baris));
}

// Lays out the home screen for the portrait body and does not turn the phone itself; from
// landscape the way here is _tutup_landscape, which turns first.
void PhoneUI::_home() {
  _clear();
  _status_bar();
  GameCalendar* cal = GameCalendar::instance.get();
  auto tanggal = ShopUI::label(cal ? cal->get_date_text() : std::string(), 26, TEKS_GELAP, eng::HAlign::CENTER);
  tanggal->set_auto_translate(false);
  _screen->add_child(std::move(tanggal));
  auto musim = ShopUI::label(cal ? cal->get_season_text() : std::string(), 16, TEKS_STATUS, eng::HAlign::CENTER);
  musim->set_auto_translate(false);
  _screen->add_child(std::move(musim));
  auto celah = std::make_unique<eng::Control>("Celah");
  celah->set_custom_minimum_size({0, 6});
  celah->set_mouse_filter(eng::MouseFilter::IGNORE);
  _screen->add_child(std::move(celah));

  auto scroll = std::make_unique<SwipeScroll>("GulirApp");
  scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  scroll->set_vertical_scroll_mode(eng::ScrollMode::SHOW_NEVER);
  // The icons take the height left over, which holds the close button at the bottom. Ten apps in
  // four columns make rows of 4, 4 and 2.
  scroll->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  SwipeScroll* s = _screen->add_child(std::move(scroll));
  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto* c = s->add_child(std::move(tengah));
  auto grid = std::make_unique<eng::GridContainer>("Apps");
  grid->set_columns(KOLOM_APP);
  grid->add_theme_constant_override("h_separation", 10);
  grid->add_theme_constant_override("v_separation", 10);
  grid->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto* g = c->add_child(std::move(grid));
  for (const App& a : APPS) {
    auto sel = std::make_unique<eng::VBoxContainer>(std::string("App_") + a.id);
    sel->add_theme_constant_override("separation", 4);
    sel->set_mouse_filter(eng::MouseFilter::IGNORE);
    auto ikon = std::make_unique<IkonApp>(a.id, a.warna);
    // Each handler keeps its own copy of the id, which _open_app views during the call.
    const std::string id = a.id;
    ikon->pressed.connect(*this, [this, id] { _open_app(id); });
    sel->add_child(std::move(ikon));
    // The label under an icon opens the app too, as on a real phone.
    auto* label = sel->add_child(ShopUI::label(a.label, 13, TEKS_GELAP, eng::HAlign::CENTER));
    // The cell around the label ignores the mouse, so the label has to take the tap itself.
    label->set_mouse_filter(eng::MouseFilter::STOP);
    saat_diketuk(*label, *this, [this, id] { _open_app(id); });
    g->add_child(std::move(sel));
  }

  auto tombol = ShopUI::button("Tutup HP", ShopUI::MERAH, 18, {0, 44});
  tombol->pressed.connect(*this, [this] { tutup(); });
  _screen->add_child(std::move(tombol));
}

// Five ids build a portrait screen at once, four turn the phone first, and "kalender" leaves it.
// An unknown id plays the tap sound and does nothing more.
void PhoneUI::_open_app(std::string_view id) {
  Sfx::play(this, "tap", SUARA_TAP_DB);
  if (id == "sms") return _sms();
  if (id == "bank") return _bank();
  if (id == "review") return _review();
  if (id == "ojek") return _ojek();
  if (id == "order") return _order();
  if (id == "kontak") return eng::spawn(*this, _buka_landscape(Layar::KONTAK));
  if (id == "peta") return eng::spawn(*this, _buka_landscape(Layar::PETA));
  if (id == "wiki") return eng::spawn(*this, _buka_landscape(Layar::WIKI));
  if (id == "resep") return eng::spawn(*this, _buka_landscape(Layar::RESEP));
  if (id == "kalender") {
    // The phone goes first; the calendar then takes the player's control itself.
    eng::SceneTree* t = tree();
    // The tree pointer is fetched before this call, so what follows does not have to ask the phone
    // for it after it has closed.
    tutup();
    if (t && t->root()) {
      eng::Node* akar = t->root();
      // The calendar's task belongs to the root, since a task owned by the phone would end with
      // it. Deferring the call keeps the calendar from starting inside this press, and the root's
      // lifetime is passed along to guard the pointer.
      eng::call_deferred([t, akar] { eng::spawn(*akar, KalenderPanel::buka(*t)); }, akar->lifetime());
    }
  }
}

// --- Turning ------------------------------------------------------------------------------------

eng::Task<> PhoneUI::_buka_landscape(Layar layar) {
  // Stops a second landscape app from starting while the phone is turning or already on its side.
  // The test comes before the map's preparation, so a refused turn builds no canvas.
  if (_sibuk || _landscape) co_return;
  if (layar == Layar::PETA) eng::spawn(*this, _siapkan_peta());
  // The screen is built only after the turn, when the body has its full landscape size.
  co_await _ke_landscape();
  switch (layar) {
    case Layar::KONTAK: _kontak(); break;
    case Layar::PETA: _peta(); break;
    case Layar::WIKI: _wiki(); break;
    case Layar::RESEP: _resep(); break;
  }
  // The turn has faded the glass out; without this the new screen would be there but invisible.
  _muncul_layar();
}

// Turns back from whichever landscape screen is showing, not only the contacts: it is the default
// back action of _landscape_atas. A press during a turn, or in portrait, is ignored.
void PhoneUI::_tutup_kontak() {
  if (_sibuk || !_landscape) return;
  Sfx::play(this, "tap", SUARA_TAP_DB);
  eng::spawn(*this, _tutup_landscape());
}

// The order matters: _ke_portrait leaves an empty, transparent glass, _home fills it at portrait
// size, and the fade then shows it.
eng::Task<> PhoneUI::_tutup_landscape() {
  co_await _ke_portrait();
  _home();
  _muncul_layar();
}

// Fades only the glass; the body around it stays as it is. It starts from fully transparent, so
// calling it on a visible screen would make that blink.
void PhoneUI::_muncul_layar() {
  eng::Tween* t = tree()->create_tween(_layar);
  eng::Panel* l = _layar;
  langkah<Color>(t, [l](const Color& c) { l->set_modulate(c); }, BENING, PENUH, WAKTU_MUNCUL_LAYAR,
                 eng::Trans::LINEAR, eng::Ease::IN_OUT);
}

// Turns the body about its centre while it moves to the middle of the screen, swaps it for an
// unrotated one lying on its side, then grows that to LANDSCAPE; 0.32 s and 0.28 s. It sets _sibuk
// without testing it, so the caller must have checked that no turn is running.
eng::Task<> PhoneUI::_ke_landscape() {
  _sibuk = true;
  const Vector2 layar = _ukuran_layar();
  const Vector2 pusat = layar * 0.5f;
  eng::Control* p = _phone;
  eng::Panel* l = _layar;
  // With the pivot at the centre the body spins in place instead of swinging around its corner.
  p->set_pivot_offset(p->size() * 0.5f);
  {
    eng::Tween* t = tree()->create_tween(_phone);
    t->set_parallel(true);
    // Starts from the current value, so a fade still under way does not jump. The content is gone
    // after 0.12 s, well before the turn ends.
    langkah<Color>(t, [l](const Color& c) { l->set_modulate(c); }, l->modulate(), BENING, WAKTU_PUDAR_KE_LANDSCAPE,
                   eng::Trans::LINEAR, eng::Ease::IN_OUT);
    langkah<float>(t, [p](const float& r) { p->set_rotation(r); }, p->rotation(), SEPEREMPAT, WAKTU_PUTAR,
                   eng::Trans::QUAD, eng::Ease::IN_OUT);
    // At 1280 by 720 the corner moves from {910, 60} to {475, 60}, which centres the body.
    langkah<Vector2>(t, [p](const Vector2& v) { p->set_position(v); }, p->position(), pusat - p->size() * 0.5f,
                     WAKTU_PUTAR, eng::Trans::QUAD, eng::Ease::IN_OUT);
    co_await t->finished.wait();
  }
  // The same picture, now upright and on its side.
  const Vector2 miring{SIZE.y, SIZE.x};
  p->set_rotation(0.0f);
  p->set_pivot_offset({});
  // A 330 by 600 body turned by a quarter covers the same area as an unrotated one of 600 by 330,
  // wide bezel ends included, so the swap does not show. At 1280 by 720 the new corner is {340,
  // 195}. The glass has to be blank by now, or its rows would be seen jumping.
  _set_body(miring, pusat - miring * 0.5f);
  {
    eng::Tween* t = tree()->create_tween(_phone);
    auto tumbuh = [this, miring, pusat](const float& k) {
      // Halfway the body measures 720 by 400. It is wider than tall at every step, so the bezel
      // does not flip, and the corner is recomputed each time to keep the centre still.
      const Vector2 u = miring.lerp(LANDSCAPE, k);
      _set_body(u, pusat - u * 0.5f);
    };
    langkah<float>(t, tumbuh, 0.0f, 1.0f, WAKTU_TUMBUH, eng::Trans::QUAD, eng::Ease::OUT);
    co_await t->finished.wait();
  }
  // Set only once the body has stopped growing: during the turn is_landscape still tells the old
  // state and is_sibuk is true.
  _landscape = true;
  _sibuk = false;
}

// Runs the other turn backwards: fade, shrink to 600 by 330, swap for a rotated upright body, then
// turn while sliding back to the right. The steps follow one another for 0.1 s, 0.25 s and 0.32 s.
// Here too the caller checks the flags first.
eng::Task<> PhoneUI::_ke_portrait() {
  _sibuk = true;
  const Vector2 layar = _ukuran_layar();
  const Vector2 pusat = layar * 0.5f;
  eng::Control* p = _phone;
  eng::Panel* l = _layar;
  {
    eng::Tween* t = tree()->create_tween(_layar);
    langkah<Color>(t, [l](const Color& c) { l->set_modulate(c); }, l->modulate(), BENING, WAKTU_PUDAR_KE_PORTRAIT,
                   eng::Trans::LINEAR, eng::Ease::IN_OUT);
    co_await t->finished.wait();
  }
  // After the fade, so the rows are not seen vanishing, and before the shrinking, so they need not
  // fit a smaller column at each step.
  _clear();
  const Vector2 miring{SIZE.y, SIZE.x};
  {
    // Shrinks from the size the body really has rather than from the LANDSCAPE constant.
    const Vector2 awal = p->size();
    eng::Tween* t = tree()->create_tween(_phone);
    auto susut = [this, awal, miring, pusat](const float& k) {
      const Vector2 u = awal.lerp(miring, k);
      _set_body(u, pusat - u * 0.5f);
    };
    langkah<float>(t, susut, 0.0f, 1.0f, WAKTU_SUSUT, eng::Trans::QUAD, eng::Ease::IN);
    co_await t->finished.wait();
  }
  // The same swap in reverse. The pivot must be the centre of the upright body, or the quarter
  // turn would place it away from where the shrunken one lay.
  _set_body(SIZE, pusat - SIZE * 0.5f);
  p->set_pivot_offset(SIZE * 0.5f);
  p->set_rotation(SEPEREMPAT);
  {
    eng::Tween* t = tree()->create_tween(_phone);
    t->set_parallel(true);
    langkah<float>(t, [p](const float& r) { p->set_rotation(r); }, SEPEREMPAT, 0.0f, WAKTU_PUTAR, eng::Trans::QUAD,
                   eng::Ease::IN_OUT);
    langkah<Vector2>(t, [p](const Vector2& v) { p->set_position(v); }, p->position(), posisi_portrait(layar),
                     WAKTU_PUTAR, eng::Trans::QUAD, eng::Ease::IN_OUT);
    co_await t->finished.wait();
  }
  // At zero rotation the pivot has no visible effect, so it can go back to the corner;
  // _ke_landscape sets it anew.
  p->set_pivot_offset({});
  _landscape = false;
  _sibuk = false;
}

}  // namespace padaro
