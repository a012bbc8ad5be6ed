/*
 * Runs a fishing outing as a full-screen panel, one cast after another, until the cast limit or
 * the player quits. Each cast moves through the stages SIAP, LEMPAR, TUNGGU, NYAMBAR, TARIK and
 * HASIL; _process advances them by time, while pointer and keys are reduced to one held flag in
 * set_holding, which starts the throw and the strike. Every cast ends in _akhir_lempar, which
 * counts it and shows the result card. While the quit question is open, both input and time stand
 * still. _akhiri closes the outing by emitting the caught fish once through finished.
 */
#include "activities/fishing_panel.hpp"

#include "activities/buka_overlay.hpp"
#include "activities/kartu_aktivitas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/music_player.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "engine/tween.hpp"
#include "items/buff_makanan.hpp"
#include "items/item_icon.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using kartu_aktivitas::baris;
using eng::Color;
using eng::Vector2;

constexpr double lerp(double a, double b, double t) { return a + (b - a) * t; }
constexpr float MARGIN = 10.0f;
constexpr eng::Rect2 TUTUP{676.0f, 14.0f, 130.0f, 42.0f};

}  // namespace

// --- Opening -----------------------------------------------------------------------------------

eng::Task<FishingPanel::Tangkapan> FishingPanel::mancing(eng::SceneTree& tree) {
  // A call while a panel is already open returns an empty catch at once instead of stacking a
  // second one.
  if (is_open()) co_return Tangkapan{};
  co_return co_await buka_overlay(tree, "FishingLayer", &FishingPanel::finished);
}

FishingPanel::FishingPanel() : Control("FishingPanel") {}

void FishingPanel::_enter_tree() {
  instance = this;
  _layar = LayarPenuh::buka("mancing");
  // The flag pairs each push of the fishing track with exactly one pop in _exit_tree, even if the
  // panel enters the tree again.
  if (!_musik) {
    MusicPlayer::tumpuk("fishing");
    _musik = true;
  }
}

void FishingPanel::_exit_tree() {
  if (_musik) {
    MusicPlayer::lepas("fishing");
    _musik = false;
  }
  // Clears the pointer only if it still names this panel, so a panel registered later is not
  // forgotten.
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

void FishingPanel::_ready() {
  // From the shared generator, so seeded runs fish the same water.
  _rng.seed(eng::global_rng().randi());
  // Buff, rod and bait are fetched once here, so the whole outing uses the same ones. Rod and bait
  // are copies, while the bait count is read from the bag afresh each time.
  _buff = BuffMakanan::ambil("mancing");
  _rod = FishDB::current_rod();
  _bait = FishDB::current_bait();
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  gui_input.connect(*this, [this](const eng::InputEvent& e) { _terima(e); });
  // The window must exist before the first _paskan, which does nothing without it.
  _bangun();
  resized.connect(*this, [this] { _paskan(); });
  _paskan();
  // Grows in from 90 % with a slight overshoot.
  _tumbuh = 0.9;
  // The tween's callback goes through a reference that can turn null, so a step arriving after the
  // panel is gone does nothing.
  eng::NodeRef<FishingPanel> self = this;
  auto atur = [self](const double& f) {
    if (FishingPanel* p = self.get()) {
      p->_tumbuh = f;
      p->_paskan();
    }
  };
  if (eng::SceneTree* t = tree()) {
    t->create_tween(this)->tween_method<double>(atur, 0.9, 1.0, 0.18).set_trans(eng::Trans::BACK).set_ease(eng::Ease::OUT);
  }
}

// Children are added back to front: the dimming, then the window, whose drawing layer lies under
// the labels and the button. All but the button ignore the mouse, so a press anywhere else reaches
// the panel's own gui_input.
void FishingPanel::_bangun() {
  auto redup = std::make_unique<eng::Control>("Redup");
  redup->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  redup->set_mouse_filter(eng::MouseFilter::IGNORE);
  redup->set_draw_callback([this](eng::Canvas& c) { _gambar_redup(c); });
  add_child(std::move(redup));

  auto jendela = std::make_unique<eng::Control>("Jendela");
  jendela->set_size(WIN);
  jendela->set_pivot_offset(WIN * 0.5f);
  jendela->set_mouse_filter(eng::MouseFilter::IGNORE);
  _jendela = add_child(std::move(jendela));

  auto lapisan = std::make_unique<eng::Control>("Lapisan");
  lapisan->set_size(WIN);
  lapisan->set_mouse_filter(eng::MouseFilter::IGNORE);
  lapisan->set_draw_callback([this](eng::Canvas& c) { _gambar(c); });
  _jendela->add_child(std::move(lapisan));

  auto judul = ShopUI::label("Mancing", 28, ShopUI::KAYU);
  judul->set_position({28, 14});
  judul->set_mouse_filter(eng::MouseFilter::IGNORE);
  _jendela->add_child(std::move(judul));

  auto status = ShopUI::label("", 15, ShopUI::TEKS);
  status->set_name("Status");
  // The text arrives already translated from status(), and must not be looked up a second time.
  status->set_auto_translate(false);
  status->set_position({160, 24});
  status->set_mouse_filter(eng::MouseFilter::IGNORE);
  _status = _jendela->add_child(std::move(status));

  auto hint = ShopUI::label("", 16, ShopUI::TEKS, eng::HAlign::CENTER);
  hint->set_name("Petunjuk");
  hint->set_auto_translate(false);
  hint->set_position({WATER.position.x, WATER.end().y + 12});
  hint->set_custom_minimum_size({WIN.x - 2 * WATER.position.x, 0});
  hint->set_size({WIN.x - 2 * WATER.position.x, 0});
  hint->set_mouse_filter(eng::MouseFilter::IGNORE);
  _hint = _jendela->add_child(std::move(hint));

  auto tutup = ShopUI::button("✕  Tutup", ShopUI::MERAH, 16, TUTUP.size);
  tutup->set_position(TUTUP.position);
  tutup->set_size(TUTUP.size);
  tutup->pressed.connect(*this, [this] { minta_udahan(); });
  _jendela->add_child(std::move(tutup));
  _segarkan_teks();
}

// Shrinks the window to fit a small screen but never enlarges it, apart from the opening
// animation's factor. The position uses the unscaled size because scaling happens around the pivot
// in the middle, which keeps the window centred.
void FishingPanel::_paskan() {
  if (!_jendela) return;
  const Vector2 layar = size();
  const float k = std::min({1.0f, (layar.x - 2 * MARGIN) / WIN.x, (layar.y - 2 * MARGIN) / WIN.y}) * float(_tumbuh);
  _jendela->set_position({std::round((layar.x - WIN.x) / 2), std::round((layar.y - WIN.y) / 2)});
  _jendela->set_scale({k, k});
}

// --- Input -------------------------------------------------------------------------------------

void FishingPanel::_terima(const eng::InputEvent& event) {
  const std::optional<Pointer> p = primary_pointer(event);
  // Motion is dropped, so dragging while holding neither releases nor renews the hold.
  if (!p || p->kind == Pointer::MOTION) return;
  accept_event();
  set_holding(p->kind == Pointer::PRESS);
}

void FishingPanel::_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  // Key repeats must be dropped: _akhir_lempar clears the hold while the key may still be down,
  // and a repeat would then pass for a new press.
  if (!k || k->echo || (k->key != eng::Key::SPACE && k->key != eng::Key::E)) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  set_holding(k->pressed);
}

// The one entry for presses and releases, from pointer and keys alike; a call that changes nothing
// is ignored. Letting go in SIAP throws, but only above a power of 0.02, so a brief touch costs no
// bait.
void FishingPanel::set_holding(bool held) {
  if (_konfirmasi || _berakhir || held == _holding) return;
  _holding = held;
  if (_tahap == Tahap::SIAP && !held && _power > 0.02) {
    _lempar();
  } else if (_tahap == Tahap::NYAMBAR && held) {
    // Only a new press strikes: a hold carried into the bite never changes the state here.
    _sambar();
  }
}

// --- A cast ------------------------------------------------------------------------------------

void FishingPanel::_lempar() {
  // The bait is spent at the throw, whatever happens later. Without bait the stage stays SIAP and
  // the cast is not counted.
  if (!Inventory::remove(_bait.id_barang(), 1)) {
    _power = 0.0;
    _holding = false;
    Sfx::play(this, "tap", -4.0);
    return;
  }
  _tahap = Tahap::LEMPAR;
  _t_state = 0.0;
  Sfx::play(this, "fish_cast");
  // Power decides where the bobber lands: 0.5 gives d = 0.675 and a spot near x 403, y 239, while
  // full power reaches x 520, y 210.
  const double d = lerp(0.35, 1.0, _power);
  _bobber = {float(lerp(160, 520, d)), float(lerp(300, 210, d))};
  // A strong throw shortens the wait. A roll of 4.0 s with a bait factor of 1.0 at full power
  // gives 4.0 × 0.75 = 3.0 s, and 1.8 s with the kafe_teh_manis buff.
  _wait = _rng.randf_range(2.0, 5.0) * _bait.kali_tunggu * lerp(1.25, 0.75, _power) *
          (_buff == "kafe_teh_manis" ? 0.6 : 1.0);
  _nibble = _rng.randf_range(0.8, 1.6);
}

void FishingPanel::_sambar() {
  _tahap = Tahap::TARIK;
  _t_state = 0.0;
  const GameCalendar* cal = GameCalendar::instance.get();
  // The fish is chosen only at the strike, so a missed bite never had one. The rod and bait
  // fetched at opening are passed in, and phase 0 stands in when there is no calendar.
  _fish = FishDB::pick(_rng, cal ? int(cal->phase) : 0, &_bait, &_rod);
  // Nothing that can bite now: the fish got away rather than the line holding nothing.
  if (!_fish) {
    _akhir_lempar(false);
    return;
  }
  _size = int(_rng.randi_range(_fish->ukuran_min, _fish->ukuran_max));
  const double k = _fish->kesulitan;
  // Heights and positions are fractions of the bar. Difficulty 0.3 gives a zone of 0.298 with no
  // bonuses, and about 0.37 with the kafe_jus_jeruk buff.
  _zone_h = lerp(0.34, 0.2, k) * (1.0 + _rod.bonus_area) * (_buff == "kafe_jus_jeruk" ? 1.25 : 1.0) * (1.0 + kemudahan);
  _zone_pos = 0.0;
  _zone_vel = 0.0;
  _fish_pos = 0.35;
  _fish_target = 0.5;
  // The starting meter is the player's slack: at difficulty 0.3 and no kemudahan it drains 0.196 a
  // second, so it lasts about 1.5 s with the fish outside the zone.
  _meter = 0.3;
  Sfx::play(this, "fish_reel");
}

void FishingPanel::_tarik(double dt) {
  // Holding accelerates the zone upwards and letting go pulls it down, so it has momentum and must
  // be steered ahead of time. The speed is capped at 1.6 bars a second either way.
  _zone_vel = std::clamp(_zone_vel + (_holding ? 2.6 : -2.2) * dt, -1.6, 1.6);
  _zone_pos += _zone_vel * dt;
  // At the bottom the zone bounces with 35 % of its speed, so -1.0 becomes +0.35; at the top it
  // stops dead. Both keep the whole zone within 0 to 1.
  if (_zone_pos < 0.0) {
    _zone_pos = 0.0;
    _zone_vel = -_zone_vel * 0.35;
  } else if (_zone_pos > 1.0 - _zone_h) {
    _zone_pos = 1.0 - _zone_h;
    _zone_vel = 0.0;
  }

  const double k = _fish->kesulitan;
  _retarget -= dt;
  if (_retarget <= 0.0) {
    // Each manner picks a new target and how long to keep it. TENANG strays at most 0.3 from where
    // it is, LINCAH and NGACAK may pick anywhere from 0.05 to 0.95, and TENGGELAM goes low seven
    // times in ten.
    switch (_fish->gerak) {
      case FishItem::Gerak::TENANG:
        _fish_target = std::clamp(_fish_pos + _rng.randf_range(-0.3, 0.3), 0.05, 0.95);
        _retarget = _rng.randf_range(1.0, 2.0);
        break;
      case FishItem::Gerak::LINCAH:
        _fish_target = _rng.randf_range(0.05, 0.95);
        _retarget = _rng.randf_range(0.4, 1.0);
        break;
      case FishItem::Gerak::NGACAK:
        _fish_target = _rng.randf_range(0.05, 0.95);
        _retarget = _rng.randf_range(0.2, 1.4);
        break;
      case FishItem::Gerak::TENGGELAM:
        _fish_target = _rng.randf() < 0.7 ? _rng.randf_range(0.02, 0.45) : _rng.randf_range(0.5, 0.95);
        _retarget = _rng.randf_range(0.6, 1.4);
        break;
    }
  }
  const double laju = lerp(0.6, 2.4, k) * (1.0 - kemudahan);
  // The speed eases towards one proportional to the distance left, so the fish slows as it nears
  // its target. Capping the blend at 1.0 keeps a frame longer than 0.25 s from overshooting the
  // wanted speed.
  _fish_vel = lerp(_fish_vel, (_fish_target - _fish_pos) * laju * 2.2, std::min(4.0 * dt, 1.0));
  _fish_pos = std::clamp(_fish_pos + _fish_vel * dt, 0.0, 1.0);

  if (fish_inside()) {
    // With no rod bonus, a fish kept inside fills the meter from 0.3 to 1.0 in about 2.2 s.
    _meter += dt * 0.32 * (1.0 + _rod.bonus_tarik);
    _reel_tick -= dt;
    // Spaces the reel sound at least 0.14 s apart instead of playing it each frame.
    if (_reel_tick <= 0.0) {
      _reel_tick = 0.14;
      Sfx::play(this, "fish_reel", -6.0, _rng.randf_range(0.9, 1.1));
    }
  } else {
    _meter -= dt * lerp(0.16, 0.28, k) * (1.0 - kemudahan);
  }
  if (_meter >= 1.0) {
    _meter = 1.0;
    // The fish enters the bag the moment the meter fills, not when the panel closes, so quitting
    // from the result card does not lose it.
    Inventory::add(_fish->id, 1);
    _akhir_lempar(true);
  } else if (_meter <= 0.0) {
    _meter = 0.0;
    // _akhir_lempar moves the stage to HASIL in the same call, so _tarik does not run again with a
    // null fish.
    _fish = nullptr;
    _akhir_lempar(false);
  }
}

// The only place where a cast is counted, whether landed, lost or never struck. The count must
// rise before the card is built, since the card compares it with the limit. With dapat true, _fish
// must be set, because it joins the caught list.
void FishingPanel::_akhir_lempar(bool dapat) {
  ++_lemparan;
  _tahap = Tahap::HASIL;
  _t_state = 0.0;
  _holding = false;
  Sfx::play(this, dapat ? "fish_catch" : "fish_escape");
  if (dapat) _caught.push_back(_fish);
  _tampilkan_kartu(dapat);
}

// --- Per frame ---------------------------------------------------------------------------------

void FishingPanel::_process(double delta) {
  // The quit question holds the cast still: timers, fish and zone wait for the answer.
  if (_konfirmasi || _berakhir) return;
  _clock += delta;
  _t_state += delta;
  switch (_tahap) {
    case Tahap::SIAP:
      if (_holding) {
        // The charge swings up and down while held, taking about 0.83 s each way. A hold of 1 s
        // has passed the peak and is back near 0.8, so timing matters more than patience.
        _power += _arah * delta * 1.2;
        if (_power >= 1.0) {
          _power = 1.0;
          _arah = -1.0;
        } else if (_power <= 0.0) {
          _power = 0.0;
          _arah = 1.0;
        }
      }
      break;
    case Tahap::LEMPAR:
      if (_t_state >= 0.5) {
        _tahap = Tahap::TUNGGU;
        // Each stage restarts this clock, so _wait counts from the splash and not from the throw.
        _t_state = 0.0;
        Sfx::play(this, "fish_splash");
      }
      break;
    case Tahap::TUNGGU:
      _nibble -= delta;
      // No false nibble in the last 0.6 s: the real bite is not mistaken for one.
      if (_nibble <= 0.0 && _t_state < _wait - 0.6) {
        _nibble = _rng.randf_range(0.9, 1.8);
        Sfx::play(this, "fish_splash", -14.0, 1.6);
      }
      if (_t_state >= _wait) {
        _tahap = Tahap::NYAMBAR;
        _t_state = 0.0;
        Sfx::play(this, "fish_bite");
      }
      break;
    case Tahap::NYAMBAR:
      // Too late: no fish was drawn, but the bait is gone and the cast counts.
      if (_t_state >= waktu_sambar) _akhir_lempar(false);
      break;
    case Tahap::TARIK:
      _tarik(delta);
      break;
    case Tahap::HASIL:
      break;
  }
  // Runs after the stage step, so the hint already matches the stage just entered.
  _segarkan_teks();
}

std::string FishingPanel::status() const {
  const bool jalan = _tahap == Tahap::LEMPAR || _tahap == Tahap::TUNGGU || _tahap == Tahap::NYAMBAR || _tahap == Tahap::TARIK;
  // _lemparan rises only when a cast ends, so a running one is added here: during the third cast
  // it is 2 and the line shows 3. The cap keeps the number within the limit.
  const int ke = std::min(_lemparan + (jalan ? 1 : 0), maks_lempar());
  return trf("%s · %s ×%d · dapat %d · lemparan %d/%d", tr(_rod.nama), tr(_bait.nama),
                      Inventory::count(_bait.id_barang()), int(_caught.size()), ke, maks_lempar());
}

std::string FishingPanel::hint() const {
  switch (_tahap) {
    case Tahap::SIAP:
      return Inventory::count(_bait.id_barang()) > 0 ? tr("TAHAN untuk ambil ancang-ancang, LEPAS untuk melempar")
                                                     : tr("Umpan habis! Beli lagi di Pak Yanto.");
    case Tahap::LEMPAR:
    case Tahap::TUNGGU: return tr("Tunggu ikannya nyambar...");
    case Tahap::NYAMBAR: return tr("SEKARANG! Tap / tekan!");
    case Tahap::TARIK: return tr("TAHAN = kotak naik · LEPAS = turun · jaga ikan di dalam kotak");
    case Tahap::HASIL: return {};
  }
  return {};
}

void FishingPanel::_segarkan_teks() {
  if (_status) _status->set_text(status());
  if (_hint) _hint->set_text(hint());
}

// --- The result card and the quit question -----------------------------------------------------

void FishingPanel::_tampilkan_kartu(bool dapat) {
  // Drops any earlier card first, so two never lie on top of each other.
  _tutup_kartu();
  if (!_jendela) return;
  eng::VBoxContainer* k = kartu_aktivitas::buat(*_jendela, "Kartu", _kartu, 380);
  if (dapat && _fish) {
    k->add_child(baris(_fish->sampah ? "Yah..." : "Dapat!", 30, ShopUI::KAYU));
    auto ikon = std::make_unique<ItemIcon>();
    ikon->set_custom_minimum_size({150, 110});
    ikon->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    ikon->set_item_id(_fish->id);
    k->add_child(std::move(ikon));
    k->add_child(baris(_fish->nama, 22));
    // Rubbish goes into the bag like a fish, but its size and price are not shown.
    if (!_fish->sampah) {
      k->add_child(baris(trf("%d cm · harga jual %s", _size, PadaroState::rupiah(_fish->harga_jual)), 17,
                         ShopUI::TEKS, true));
    }
    k->add_child(baris("Masuk ke tas (Inventory)", 15, ShopUI::HIJAU));
  } else {
    k->add_child(baris("Ikannya lepas...", 28, ShopUI::KAYU));
    k->add_child(baris("Coba lagi lain kali!", 18));
  }
  auto tombol = kartu_aktivitas::deret_tombol();
  // After the last cast the only way on is the finishing button, which skips the quit question.
  // Before that, the button names the cast to come, so two finished casts out of five read 3/5.
  if (_lemparan >= maks_lempar()) {
    auto l = baris(trf("Sudah %d kali lempar. Cukup mancingnya, badan udah pegal!", maks_lempar()), 16,
                   ShopUI::TEKS, true);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    k->add_child(std::move(l));
    auto b = ShopUI::button("Selesai", ShopUI::HIJAU, 20, {180, 52});
    b->pressed.connect(*this, [this] { selesai_mancing(); });
    tombol->add_child(std::move(b));
  } else {
    auto lagi = ShopUI::button(trf("Mancing lagi (%d/%d)", _lemparan + 1, maks_lempar()), ShopUI::HIJAU, 19,
                               {210, 52});
    lagi->pressed.connect(*this, [this] { mancing_lagi(); });
    tombol->add_child(std::move(lagi));
    auto udah = ShopUI::button("Udahan", ShopUI::ORANYE, 19, {140, 52});
    udah->pressed.connect(*this, [this] { minta_udahan(); });
    tombol->add_child(std::move(udah));
  }
  k->add_child(std::move(tombol));
}

void FishingPanel::_tutup_kartu() {
  // The press that leads here can come from a button on this very card, so the card is queued for
  // freeing rather than destroyed during its own signal. The pointer is cleared at once.
  if (_kartu) _kartu->queue_free();
  _kartu = nullptr;
}

// Returns from HASIL to SIAP with the charge at zero and rising. The hold is cleared too, so a
// press made over the card does not start charging the next throw.
void FishingPanel::mancing_lagi() {
  if (_tahap != Tahap::HASIL || _lemparan >= maks_lempar() || _konfirmasi || _berakhir) return;
  _tutup_kartu();
  _fish = nullptr;
  _power = 0.0;
  _arah = 1.0;
  _holding = false;
  _tahap = Tahap::SIAP;
  _t_state = 0.0;
  _segarkan_teks();
}

// Can be asked at any stage. Setting _konfirmasi is what freezes _process and set_holding, and the
// full-size cover catches pointer input meant for the panel below.
void FishingPanel::minta_udahan() {
  if (_konfirmasi || _berakhir) return;
  // The release would be ignored while the question is open, so without this the hold would stick
  // after resuming. A charge already built up in SIAP stays.
  _holding = false;
  auto dim = std::make_unique<eng::Control>("Konfirmasi");
  dim->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::STOP);
  dim->set_draw_callback([this](eng::Canvas& c) { c.draw_rect(eng::Rect2({}, size()), Color(0, 0, 0, 0.35f)); });
  _konfirmasi = add_child(std::move(dim));
  _konfirmasi->set_size(size());
  eng::Control* tengah = nullptr;
  eng::VBoxContainer* k = kartu_aktivitas::buat(*_konfirmasi, "Tanya", tengah, 400);
  k->add_child(baris("Udahan mancingnya?", 26, ShopUI::KAYU));
  const GameCalendar* cal = GameCalendar::instance.get();
  // Only a preview: 3 actions left read as 3 → 2, and 0 stays 0 → 0. Nothing is deducted here.
  const int sisa = cal ? std::max(cal->actions_left, 0) : 0;
  k->add_child(baris(trf("Ini akan memakai 1 action (sisa %d → %d).", sisa, std::max(sisa - 1, 0)), 17,
                     ShopUI::TEKS, true));
  if (_tahap == Tahap::TARIK) k->add_child(baris("Ikan yang lagi ditarik bakal lepas!", 17, ShopUI::MERAH));
  auto tombol = kartu_aktivitas::deret_tombol();
  auto lanjut = ShopUI::button("Lanjut mancing", ShopUI::HIJAU, 19, {180, 52});
  lanjut->pressed.connect(*this, [this] { lanjut_mancing(); });
  tombol->add_child(std::move(lanjut));
  auto ya = ShopUI::button("Ya, udahan", ShopUI::MERAH, 19, {150, 52});
  ya->pressed.connect(*this, [this] { ya_udahan(); });
  tombol->add_child(std::move(ya));
  k->add_child(std::move(tombol));
}

// Clearing the pointer lets time run on. The stage clocks did not move meanwhile, so a bite keeps
// the rest of its window.
void FishingPanel::lanjut_mancing() {
  if (!_konfirmasi) return;
  _konfirmasi->queue_free();
  _konfirmasi = nullptr;
}

void FishingPanel::ya_udahan() {
  if (!_konfirmasi) return;
  // A fish on the line is lost: it reaches neither the bag nor the list.
  if (_tahap == Tahap::TARIK) _fish = nullptr;
  _akhiri();
}

void FishingPanel::selesai_mancing() {
  // Valid only on the card after the last cast; an earlier exit has to go through minta_udahan.
  if (_tahap != Tahap::HASIL || _lemparan < maks_lempar()) return;
  _akhiri();
}

void FishingPanel::_akhiri() {
  // Guards finished against a second emit, and _berakhir then keeps further input and frames from
  // changing the result.
  if (_berakhir) return;
  _berakhir = true;
  _holding = false;
  finished.emit(_caught);
}

}  // namespace padaro
