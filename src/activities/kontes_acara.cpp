/*
 * Builds the contest window and drives its clock. A subclass calls bangun first, since the
 * buttons, touch layer and cards attach to nodes it creates; the card's button then runs the
 * stored action. Each frame counts down a planned close, then the message's hold and fade, and
 * last hands the time to the subclass through jalan. Closing only emits `selesai`; the coroutine
 * waiting on it reads the result and frees the layer.
 */
#include "activities/kontes_acara.hpp"

#include <algorithm>
#include <utility>

#include "activities/kartu_aktivitas.hpp"
#include "core/music_player.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/translation_server.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
constexpr float GELAP = 0.6f;
constexpr eng::Color PUTIH{1.0f, 1.0f, 1.0f};
constexpr eng::Color GARIS{0.2f, 0.12f, 0.05f};
}  // namespace

KontesAcara::KontesAcara(std::string nama, std::string layar, eng::Vector2 arena)
    : Control(std::move(nama)), _layar_nama(std::move(layar)), _ukuran(arena) {}

void KontesAcara::_enter_tree() {
  _layar = LayarPenuh::buka(_layar_nama);
  if (!_musik.empty()) MusicPlayer::tumpuk(_musik);
}

// Releases by the same key that was pushed, so _musik must not change while the contest is in the
// tree.
void KontesAcara::_exit_tree() {
  if (!_musik.empty()) MusicPlayer::lepas(_musik);
  _layar.lepas();
}

// Call it once. The tree owns the nodes; the members keep plain pointers to those needed later.
// Containers ignore the mouse so that they do not take clicks meant for what lies around them.
void KontesAcara::bangun(std::string_view judul) {
  ShopUI::redupkan(*this, GELAP);
  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::CenterContainer* t = add_child(std::move(tengah));
  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 4, 16);
  panel->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::PanelContainer* p = t->add_child(std::move(panel));
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 10);
  kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::VBoxContainer* k = p->add_child(std::move(kolom));

  auto atas = std::make_unique<eng::HBoxContainer>("Judul");
  atas->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::HBoxContainer* a = k->add_child(std::move(atas));
  auto j = ShopUI::label(std::string(judul), 26, ShopUI::KAYU);
  j->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  j->set_mouse_filter(eng::MouseFilter::IGNORE);
  _judul = a->add_child(std::move(j));
  auto s = ShopUI::label_tetap("", 20, ShopUI::TEKS, eng::HAlign::RIGHT);
  s->set_mouse_filter(eng::MouseFilter::IGNORE);
  _status = a->add_child(std::move(s));

  auto arena = std::make_unique<eng::Control>("Arena");
  arena->set_custom_minimum_size(_ukuran);
  arena->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Capturing this is sound because the arena is a descendant of the contest and does not outlive
  // it.
  arena->set_draw_callback([this](eng::Canvas& c) { gambar_arena(c); });
  _arena = k->add_child(std::move(arena));
  // The portraits lie under the message, the banner over both.
  auto isi = std::make_unique<eng::Control>("Isi");
  isi->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  _isi = _arena->add_child(std::move(isi));
  auto pesan = ShopUI::label_tetap("", 54, PUTIH, eng::HAlign::CENTER);
  pesan->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  pesan->set_vertical_alignment(eng::VAlign::CENTER);
  pesan->add_theme_color_override("font_outline_color", GARIS);
  pesan->add_theme_constant_override("outline_size", 10);
  pesan->set_mouse_filter(eng::MouseFilter::IGNORE);
  _pesan = _arena->add_child(std::move(pesan));

  auto tombol = kartu_aktivitas::deret_tombol();
  _tombol = k->add_child(std::move(tombol));
}

eng::Button* KontesAcara::tambah_tombol(std::string_view teks, eng::Color warna) {
  // Sized for two buttons side by side: in an arena 780 wide each is 380, which leaves 20 for the
  // gap.
  auto b = ShopUI::button(std::string(teks), warna, 26, {_ukuran.x / 2 - 10, 64});
  return _tombol->add_child(std::move(b));
}

eng::Control* KontesAcara::lapisan_sentuh(eng::PointerInput masukan,
                                          std::function<void(const eng::InputEvent&)> terima) {
  auto c = std::make_unique<eng::Control>("Sentuh");
  c->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  c->set_mouse_filter(eng::MouseFilter::STOP);
  c->set_pointer_input(masukan);
  c->gui_input.connect(*this, std::move(terima));
  return _isi->add_child(std::move(c));
}

void KontesAcara::pasang_banner(std::string_view judul, std::string teks, std::string_view tombol) {
  pasang_kartu(judul, std::move(teks), tombol, [this] { mulai(); });
}

void KontesAcara::set_judul(std::string teks) {
  if (!_judul) return;
  // The text arrives translated, so it must not be looked up a second time.
  _judul->set_auto_translate(false);
  _judul->set_text(std::move(teks));
}

void KontesAcara::pasang_kartu(std::string_view judul, std::string teks, std::string_view tombol,
                               std::function<void()> aksi) {
  // A card still up is replaced, and its action with it, so one card at most is waiting for a
  // press.
  if (_banner) _banner->queue_free();
  _aksi = std::move(aksi);
  eng::VBoxContainer* k = kartu_aktivitas::buat(*_arena, "Banner", _banner, _ukuran.x - 160);
  k->add_child(kartu_aktivitas::baris(std::string(judul), 28, ShopUI::KAYU));
  auto l = kartu_aktivitas::baris(std::move(teks), 17, ShopUI::TEKS, true);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  k->add_child(std::move(l));
  auto b = ShopUI::button(std::string(tombol), ShopUI::HIJAU, 22, {200, 54});
  b->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  b->pressed.connect(*this, [this] { tekan_mulai(); });
  k->add_child(std::move(b));
}

// A second press finds _banner null and does nothing. The card is cleared and the action moved out
// before it runs, so the action may itself put up the next card without overwriting the function
// being executed.
void KontesAcara::tekan_mulai() {
  if (!_banner) return;
  _banner->queue_free();
  _banner = nullptr;
  if (auto aksi = std::move(_aksi)) aksi();
}

void KontesAcara::set_status(std::string teks) {
  if (_status) _status->set_text(std::move(teks));
}

void KontesAcara::tampil(std::string teks) {
  // Zero _pudar_total marks a message that stays. Resetting all three also stops a fade in
  // progress, which would otherwise blank the new text when it ran out.
  _pudar = _pudar_total = _tahan = 0.0;
  if (!_pesan) return;
  _pesan->set_text(std::move(teks));
  _pesan->set_modulate(PUTIH);
}

void KontesAcara::seru(std::string teks, double pudar, double tahan) {
  // Must come before the timers are set, because tampil zeroes them.
  tampil(std::move(teks));
  // The floor of 0.01 keeps a fade of 0 from being read as a message that stays.
  _pudar = _pudar_total = std::max(pudar, 0.01);
  _tahan = std::max(tahan, 0.0);
}

std::string KontesAcara::pesan() const { return _pesan && pesan_alfa() > 0.0f ? _pesan->text() : std::string(); }

// Opaque through the hold, as _pudar still equals its total; with 0.2 s left of a 0.5 s fade it is
// 0.4.
float KontesAcara::pesan_alfa() const {
  if (_pudar_total <= 0.0) return 1.0f;
  return float(std::clamp(_pudar / _pudar_total, 0.0, 1.0));
}

void KontesAcara::tutup() {
  if (_terkirim) return;
  // Set before emitting, so a listener that calls back in cannot send the signal twice.
  _terkirim = true;
  selesai.emit();
}

// A negative _tutup means no close is planned, so the clamp turns a negative delay into a close on
// the next frame.
void KontesAcara::tutup_nanti(double detik) { _tutup = std::max(detik, 0.0); }

void KontesAcara::_process(double delta) {
  if (_tutup >= 0.0) {
    _tutup -= delta;
    if (_tutup <= 0.0) {
      // Disarmed first so the countdown fires once; the return then skips the message and jalan
      // for this frame.
      _tutup = -1.0;
      tutup();
      return;
    }
  }
  // The fade starts on the frame after the hold ends; leftover time is not carried over.
  if (_tahan > 0.0) {
    _tahan = std::max(0.0, _tahan - delta);
  } else if (_pudar_total > 0.0) {
    _pudar = std::max(0.0, _pudar - delta);
    if (_pesan) {
      _pesan->set_modulate(eng::Color(1, 1, 1, pesan_alfa()));
      if (_pudar <= 0.0) _pesan->set_text("");
    }
  }
  // Runs with the rules banner up as well, so each contest has to check its own phase before
  // moving anything.
  jalan(delta);
}

}  // namespace padaro
