// The stall on the screen: the stage fitted to any screen, and the panels placed on it.
#include <algorithm>
#include <cmath>

#include <string>

#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/label.hpp"
#include "engine/node2d.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "hud/hud_icon.hpp"
#include "stall/antrian_hud.hpp"
#include "stall/lampu_malam.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

// Fits the fixed-size stage to the screen and keeps the heads-up display laid out and up to date.
// _sesuaikan scales and centres the stage, fills the bars around it and places the panels, then
// hands the clock, money column and toast to _sesuaikan_hud. The _bangun methods create the nodes
// once and keep references; _perbarui_hud and toast later change their texts and lay them out
// again, since sizes follow the text. _jalankan_toast needs a call per frame to time a message
// out, and _apply_night tints the background and raises the lamps.
void PadaroShop::_sesuaikan() {
  eng::Node2D* stage = _panggung.get();
  if (!stage) return;
  const eng::Control* ui = _ui.get();
  // Before the UI has been given a size it reports zero, which would scale the stage to nothing;
  // the base size stands in until then.
  const eng::Vector2 layar = ui && ui->size().x > 0 && ui->size().y > 0 ? ui->size() : BASE_SIZE;
  // The smaller ratio keeps the whole stage in view. With a base of 1280 × 720, a 1600 × 720
  // screen gives min(1.25, 1) = 1 and an origin of (160, 0), leaving bars of 160 at the left and
  // right.
  const float s = std::min(layar.x / BASE_SIZE.x, layar.y / BASE_SIZE.y);
  stage->set_scale({s, s});
  const eng::Vector2 asal{std::round((layar.x - BASE_SIZE.x * s) / 2.0f), std::round((layar.y - BASE_SIZE.y * s) / 2.0f)};
  stage->set_position(asal);

  // The bars around the stage: left, right, top, bottom.
  const eng::Vector2 ujung = asal + BASE_SIZE * s;
  // The side bars take the full height; the top and bottom ones span just the stage's width, so
  // the corners are not covered twice.
  const eng::Rect2 bar[4] = {{0, 0, asal.x, layar.y},
                             {ujung.x, 0, layar.x - ujung.x, layar.y},
                             {asal.x, 0, ujung.x - asal.x, asal.y},
                             {asal.x, ujung.y, ujung.x - asal.x, layar.y - ujung.y}};
  // The background is painted for the stage: 1280 × 720 pixels.
  auto* latar = dynamic_cast<eng::Sprite2D*>(stage->find_child("Latar"));
  const std::string tex = latar && latar->is_visible() ? latar->texture_path() : std::string();
  bool ada_bar = false;
  for (int i = 0; i < 4; ++i) {
    auto* p = dynamic_cast<eng::Sprite2D*>(_pinggir[i].get());
    if (!p) continue;
    // Rounding the origin can leave a sliver beside the stage, so a bar of half a pixel or less
    // counts as none.
    const bool tampak = !tex.empty() && bar[i].size.x > 0.5f && bar[i].size.y > 0.5f;
    // Does not depend on the texture: without a visible background the strips stay hidden, but the
    // plain letterbox still fills the bars.
    ada_bar = ada_bar || (bar[i].size.x > 0.5f && bar[i].size.y > 0.5f);
    p->set_visible(tampak);
    if (!tampak) continue;
    const float tw = BASE_SIZE.x;
    const float th = BASE_SIZE.y;
    // A band 4 pixels deep from the matching edge of the background. Stretched over a bar 160 wide
    // it is scaled 40 times across, so the edge colours carry on outwards.
    const eng::Rect2 strip = i == 0 ? eng::Rect2{0, 0, 4, th}
                             : i == 1 ? eng::Rect2{tw - 4, 0, 4, th}
                             : i == 2 ? eng::Rect2{0, 0, tw, 4}
                                      : eng::Rect2{0, th - 4, tw, 4};
    if (p->texture_path() != tex) p->set_texture_path(tex);
    p->set_region_rect(strip);
    p->set_position(bar[i].position);
    p->set_scale({bar[i].size.x / strip.size.x, bar[i].size.y / strip.size.y});
  }
  if (eng::Control* lb = _letterbox.get()) {
    lb->set_visible(ada_bar);
    lb->set_position({0, 0});
    lb->set_size(layar);
  }

  if (eng::Control* a = _aksi.get()) {
    const eng::Node2D* titik = dynamic_cast<const eng::Node2D*>(stage->find_child("TitikTombol"));
    const eng::Vector2 pusat = stage->to_global(titik ? titik->position() : eng::Vector2{1180, 40});
    const eng::Vector2 ukuran = a->get_combined_minimum_size();
    // Centres the buttons on the marker but keeps 8 pixels free at the right: at a width of 1280
    // and a size of 200, a centre of 1180 would give 1080 and is held at 1072. The inner max keeps
    // the upper bound from going below zero, which std::clamp does not allow.
    const float x = std::clamp(pusat.x - ukuran.x / 2.0f, 0.0f, std::max(0.0f, layar.x - 8.0f - ukuran.x));
    a->set_position({std::round(x), std::round(pusat.y - ukuran.y / 2.0f)});
    a->set_size(ukuran);
  }
  // The set-up panel sits low over the counter, clear of the right edge.
  if (eng::Control* p = _panel.get()) {
    const eng::Vector2 ukuran = p->get_combined_minimum_size();
    const float x = stage->to_global({870, 500}).x - ukuran.x / 2.0f;
    // The outer max wins, so a panel wider than the screen starts at the left edge rather than off
    // it.
    p->set_position({std::round(std::max(0.0f, std::min(x, layar.x - 8.0f - ukuran.x))),
                     std::round(layar.y - 12.0f - ukuran.y)});
    p->set_size(ukuran);
  }
  _sesuaikan_hud();
}

namespace {

// "Rp 12.500" without its prefix.
std::string angka_rupiah(int64_t n) {
  std::string s = PadaroState::rupiah(n);
  const auto at = s.find("Rp ");
  // Text without the prefix is returned unchanged.
  if (at != std::string::npos) s.erase(at, 3);
  return s;
}

// Shared dark panel for the clock, the money and the toast. It ignores the mouse, so it does not
// swallow presses meant for the counter beneath.
std::unique_ptr<eng::PanelContainer> pil(const char* nama) {
  auto p = ShopUI::panel({0.16f, 0.1f, 0.06f, 0.82f}, {0.16f, 0.1f, 0.06f, 0.82f}, 16, 0, 8);
  p->set_name(nama);
  p->set_mouse_filter(eng::MouseFilter::IGNORE);
  return p;
}

}  // namespace

// Builds the display once and keeps references to the parts that change. The labels start empty
// and are filled by _perbarui_hud. Automatic translation is off for them because that method sets
// text that is already translated or composed.
void PadaroShop::_bangun_hud(eng::Control& ui) {
  // Top centre: the phase and the clock.
  auto jam = pil("PilJam");
  auto baris = std::make_unique<eng::HBoxContainer>("Isi");
  baris->add_theme_constant_override("separation", 8);
  auto ikon = std::make_unique<HudIcon>("IkonFase");
  ikon->set_custom_minimum_size({28, 28});
  _ikon_fase = baris->add_child(std::move(ikon));
  _lbl_fase = baris->add_child(ShopUI::label("", 20, ShopUI::KREM));
  _lbl_fase->set_auto_translate(false);
  baris->add_child(ShopUI::label("|", 20, ShopUI::KREM))->set_auto_translate(false);
  _jam = baris->add_child(ShopUI::label("", 20, ShopUI::KREM));
  _jam->set_auto_translate(false);
  jam->add_child(std::move(baris));
  _pil_jam = ui.add_child(std::move(jam));

  // Top right: money and reputation, and under them the shift's buttons.
  auto kolom = std::make_unique<eng::VBoxContainer>("KolomKanan");
  kolom->add_theme_constant_override("separation", 6);
  kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto uang = pil("PilUang");
  _lbl_uang = uang->add_child(ShopUI::label("", 16, ShopUI::KREM, eng::HAlign::RIGHT));
  _lbl_uang->set_auto_translate(false);
  kolom->add_child(std::move(uang));
  auto tombol = std::make_unique<eng::HBoxContainer>("HudShift");
  tombol->add_theme_constant_override("separation", 6);
  tombol->set_alignment(eng::BoxAlignment::END);
  auto* tutup = tombol->add_child(ShopUI::button("Tutup Warung", ShopUI::MERAH, 16, {0, 42}));
  tutup->set_name("TutupWarung");
  tutup->pressed.connect([this] { end_shift(false); });
  _btn_tutup = tutup;
  auto* pause_btn = tombol->add_child(ShopUI::button("⏸ Pause", ShopUI::KAYU, 16, {0, 42}));
  pause_btn->set_name("Pause");
  pause_btn->pressed.connect([this] { pause_manual(); });
  _btn_pause = pause_btn;
  auto* jeda_btn = tombol->add_child(ShopUI::button("Tutup Sementara", ShopUI::ORANYE, 16, {0, 42}));
  jeda_btn->set_name("TutupSementara");
  jeda_btn->pressed.connect([this] { jeda(); });
  _btn_jeda = jeda_btn;
  // _hud is just the row of shift buttons, so hiding it outside BUKA leaves the money above it on
  // screen.
  _hud = kolom->add_child(std::move(tombol));
  _kolom_kanan = ui.add_child(std::move(kolom));

  auto antri = std::make_unique<AntrianHud>(maks_antrian);
  // Hidden until _perbarui_hud finds someone in the queue while the stall is open.
  antri->set_visible(false);
  _antrian = ui.add_child(std::move(antri));
}

// The label does not translate by itself, since toast already passes the text through tr.
void PadaroShop::_bangun_toast(eng::Control& ui) {
  auto panel = pil("Toast");
  auto l = ShopUI::label("", 20, ShopUI::KREM, eng::HAlign::CENTER);
  l->set_auto_translate(false);
  _lbl_toast = panel->add_child(std::move(l));
  panel->set_visible(false);
  _panel_toast = ui.add_child(std::move(panel));
}

// Shows one message at a time: a new one replaces the old and restarts the timing. The text and
// timers are set even when the panel does not exist yet.
void PadaroShop::toast(const std::string& teks, double detik) {
  _toast = teks;
  _toast_sisa = detik;
  _toast_pudar = 0.0;
  eng::Control* p = _panel_toast.get();
  eng::Label* l = _lbl_toast.get();
  if (!p || !l) return;
  l->set_text(tr(teks));
  // Restores full opacity, in case the previous message was caught halfway through its fade.
  p->set_modulate({1, 1, 1, 1});
  p->set_visible(true);
  // Must follow set_visible, because _sesuaikan_hud places the toast just when it is visible.
  _sesuaikan();
}

void PadaroShop::_jalankan_toast(double delta) {
  if (_toast_sisa > 0.0) {
    _toast_sisa -= delta;
    if (_toast_sisa <= 0.0) _toast_pudar = 0.3;
    return;
  }
  if (_toast_pudar <= 0.0) return;
  _toast_pudar -= delta;
  eng::Control* p = _panel_toast.get();
  if (_toast_pudar <= 0.0) {
    // The stored text is cleared at the end of the fade, not at its start, so it lasts as long as
    // the panel can be seen.
    _toast.clear();
    if (p) p->set_visible(false);
  } else if (p) {
    p->set_modulate({1, 1, 1, static_cast<float>(_toast_pudar / 0.3)});
  }
}

// Rereads phase, calendar, clock, money and queue into the display. Parts that are not built are
// skipped, so it can be called early.
void PadaroShop::_perbarui_hud() {
  const bool buka = fase == Fase::BUKA;
  if (eng::Control* h = _hud.get()) h->set_visible(buka);
  if (eng::Button* j = _btn_jeda.get()) {
    j->set_visible(buka && !tutorial && PadaroState::punya("papan_jeda"));
    // Fades the button when less than JEDA_MIN_SISA remains; this changes its look, not whether it
    // is shown.
    j->set_modulate({1, 1, 1, time_left < JEDA_MIN_SISA ? 0.5f : 1.0f});
  }
  if (eng::Button* p = _btn_pause.get()) p->set_visible(buka && !tutorial);
  const GameCalendar* cal = GameCalendar::instance.get();
  if (HudIcon* i = _ikon_fase.get()) {
    i->set_visible(cal != nullptr);
    if (cal) i->set_phase(static_cast<int>(cal->phase));
  }
  if (eng::Label* f = _lbl_fase.get()) f->set_text(cal ? cal->get_phase_text() : "");
  if (eng::Label* jam = _jam.get()) {
    std::string teks;
    switch (fase) {
      case Fase::BUKA: {
        // Rounds up, so the clock reads 0:00 just when time has run out: 59.2 shows as 1:00 and
        // 0.3 as 0:01. The max keeps a slightly negative remainder from showing.
        const int s = std::max(0, static_cast<int>(std::ceil(time_left)));
        teks = eng::formatv("%d:%02d", s / 60, s % 60);
        break;
      }
      case Fase::SETUP: teks = tr("Persiapan"); break;
      case Fase::BUNGKUS: teks = tr("Nasi Bungkus"); break;
      case Fase::TUTUP:
      case Fase::LAPORAN: teks = tr("Tutup"); break;
    }
    jam->set_text(teks);
  }
  if (eng::Label* u = _lbl_uang.get()) {
    // Looked up with find so that reading does not add an entry; before the first sale the income
    // shows as 0.
    const auto it = stats.find("pendapatan");
    u->set_text(trf("Cash %s · Bank %s · Jual +%s", angka_rupiah(PadaroState::total_kas()),
                             angka_rupiah(PadaroState::saldo_bank), angka_rupiah(it != stats.end() ? it->second : 0)) +
                "   " + eng::formatv("★ %d", PadaroState::reputasi));
  }
  if (AntrianHud* a = _antrian.get()) a->set_visible(buka && !a->antrian().empty());
  // New texts change the minimum sizes, so the clock must be centred and the money column aligned
  // to the right again.
  _sesuaikan_hud();
}

std::string PadaroShop::teks_jam() const {
  const eng::Label* j = _jam.get();
  return j ? j->text() : "";
}

// Also true during the fade, as the panel is hidden when that ends.
bool PadaroShop::toast_tampak() const {
  const eng::Control* p = _panel_toast.get();
  return p && p->is_visible();
}

// The edge fill: four strips of the background's edges stretched over the free bars.
void PadaroShop::_bangun_pinggir() {
  auto box = std::make_unique<eng::ColorRect>("Letterbox");
  box->set_color(warna_pinggir);
  box->set_mouse_filter(eng::MouseFilter::IGNORE);
  box->set_visible(false);
  // Added before the strips, so they are drawn over the plain colour.
  _letterbox = add_child(std::move(box));
  for (int i = 0; i < 4; ++i) {
    auto s = std::make_unique<eng::Sprite2D>("Pinggir" + std::to_string(i));
    // With the origin at the top left corner, _sesuaikan can use a bar's position directly.
    s->set_centered(false);
    s->set_region_enabled(true);
    s->set_modulate(warna_isian_pinggir);
    s->set_visible(false);
    _pinggir[i] = add_child(std::move(s));
  }
}

// Places the parts whose width follows their text, in screen pixels and independent of the stage's
// scale. For a screen 1280 wide, a clock of 200 goes to x = 540.
void PadaroShop::_sesuaikan_hud() {
  const eng::Control* ui = _ui.get();
  const eng::Vector2 layar = ui && ui->size().x > 0 && ui->size().y > 0 ? ui->size() : BASE_SIZE;
  if (eng::Control* j = _pil_jam.get()) {
    const eng::Vector2 uk = j->get_combined_minimum_size();
    j->set_position({std::round((layar.x - uk.x) / 2.0f), 8.0f});
    j->set_size(uk);
  }
  if (eng::Control* k = _kolom_kanan.get()) {
    const eng::Vector2 uk = k->get_combined_minimum_size();
    k->set_position({std::round(layar.x - 10.0f - uk.x), 8.0f});
    k->set_size(uk);
  }
  if (eng::Control* t = _panel_toast.get(); t && t->is_visible()) {
    const eng::Vector2 uk = t->get_combined_minimum_size();
    t->set_position({std::round((layar.x - uk.x) / 2.0f), 66.0f});
    t->set_size(uk);
  }
}

// Night applies when the calendar says so and never in the tutorial; otherwise the same path
// brings back daylight. With instant set the look changes at once, else over 2 seconds.
void PadaroShop::_apply_night(bool instant) {
  const GameCalendar* cal = GameCalendar::instance.get();
  const bool malam = !tutorial && cal && cal->phase == Phase::MALAM;
  eng::Node2D* stage = _panggung.get();
  auto* latar = stage ? dynamic_cast<eng::Node2D*>(stage->find_child("Latar")) : nullptr;
  auto* lampu = stage ? dynamic_cast<LampuMalam*>(stage->find_child("LampuMalam")) : nullptr;
  const eng::Color warna = malam ? warna_malam : eng::Color(1, 1, 1);
  const double terang = malam ? 1.0 : 0.0;
  // Stops a change still running, or two tweens would pull the same colour and lamps in different
  // directions.
  if (eng::Tween* t = _tween_malam.get()) t->kill();
  _tween_malam.reset();
  eng::SceneTree* t = tree();
  // Without a tree no tween can be made, so the final values are set directly.
  if (instant || !t) {
    if (latar) latar->set_modulate(warna);
    if (lampu) lampu->set_terang(terang);
  } else {
    eng::Tween* tw = t->create_tween(this);
    // Background and lamps change together rather than one after the other.
    tw->set_parallel();
    if (latar) {
      tw->tween_property(static_cast<eng::CanvasItem*>(latar), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                         warna, 2.0);
    }
    if (lampu) tw->tween_property(lampu, &LampuMalam::terang, &LampuMalam::set_terang, terang, 2.0);
    _tween_malam = tw;
  }
  // The display may not be built yet when the night look is first applied.
  if (_hud.get()) _perbarui_hud();
}

}  // namespace padaro
