/*
 * Builds the status pill, action bars, skip button and hint line, and fills them from the
 * GameCalendar. _sambung is tried on entering the tree and again from _process until a calendar
 * exists; after that the calendar's signals drive the refreshes, while the skip button's state is
 * polled every frame. Skipping takes two presses: the first arms a countdown that _process runs
 * down, and a second before it ends asks the calendar to advance the phase. The hint and the
 * pill's pulse each keep a weak reference to their tween, so a new run can stop the old one.
 */
#include "hud/status_hud.hpp"

#include <cstdio>
#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_speed.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "shell/tutorial_director.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "weather/cuaca.hpp"
#include "widgets/shop_ui.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

eng::StyleBoxFlat gaya_bar(eng::Color isi) {
  eng::StyleBoxFlat s;
  s.bg_color = isi;
  s.border_color = {1.0f, 1.0f, 1.0f, 0.95f};
  s.set_border_width_all(2.0f);
  s.set_corner_radius_all(6.0f);
  s.shadow_color = {0.0f, 0.0f, 0.0f, 0.45f};
  s.shadow_size = 2.0f;
  return s;
}

eng::StyleBoxFlat gaya_lewati(float alpha) {
  eng::StyleBoxFlat s;
  s.bg_color = {0.12f, 0.09f, 0.07f, alpha};
  s.border_color = {1.0f, 1.0f, 1.0f, 0.2f};
  s.set_border_width_all(1.0f);
  s.set_corner_radius_all(10.0f);
  return s;
}

eng::Label* buat_label(eng::Node& parent, const char* name, int size) {
  auto* l = parent.add_child(std::make_unique<eng::Label>(name));
  // These labels receive finished text from code, so automatic translation must leave them alone.
  l->set_auto_translate(false);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  l->add_theme_font_size_override("font_size", size);
  l->add_theme_color_override("font_outline_color", {0.05f, 0.04f, 0.03f, 1.0f});
  l->add_theme_constant_override("outline_size", 3);
  return l;
}

}  // namespace

StatusHud::StatusHud() : eng::VBoxContainer("StatusHud") {
  set_mouse_filter(eng::MouseFilter::IGNORE);
  add_theme_constant_override("separation", 4);
  // Top centre, between the left column and the top-right buttons.
  set_anchor(eng::Side::LEFT, 0.5f);
  set_anchor(eng::Side::RIGHT, 0.5f);
  set_offset(eng::Side::TOP, 10.0f);
  // With both anchors at 0.5, growth in both directions keeps the display centred as its text gets
  // wider or narrower.
  set_h_grow_direction(eng::GrowDirection::BOTH);

  auto pill = std::make_unique<eng::PanelContainer>("Pill");
  eng::StyleBoxFlat ps;
  ps.bg_color = {0.12f, 0.09f, 0.07f, 0.78f};
  ps.border_color = {1.0f, 1.0f, 1.0f, 0.25f};
  ps.set_border_width_all(1.0f);
  ps.set_corner_radius_all(18.0f);
  ps.set_content_margin_all(8.0f);
  pill->add_theme_stylebox_override("panel", ps);
  _pill = add_child(std::move(pill));
  auto* isi = _pill->add_child(std::make_unique<eng::HBoxContainer>("Isi"));
  isi->add_theme_constant_override("separation", 8);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  _phase_icon = isi->add_child(std::make_unique<HudIcon>("PhaseIcon"));
  _phase_icon->set_custom_minimum_size({30.0f, 30.0f});
  auto* teks = isi->add_child(std::make_unique<eng::VBoxContainer>("Teks"));
  teks->set_mouse_filter(eng::MouseFilter::IGNORE);
  teks->add_theme_constant_override("separation", 0);
  _phase_label = buat_label(*teks, "PhaseLabel", 16);
  _date_label = buat_label(*teks, "DateLabel", 13);
  _season_icon = isi->add_child(std::make_unique<HudIcon>("SeasonIcon"));
  _season_icon->set_custom_minimum_size({30.0f, 30.0f});
  _pill->gui_input.connect(*this, [this](const eng::InputEvent& ev) {
    auto p = eng::Control::primary_pointer(ev);
    if (!p || p->kind != eng::Control::Pointer::PRESS) return;
    tampilkan_hint();
    // Marks the press as handled by the pill so that it does not go on to what lies beneath.
    _pill->accept_event();
  });

  auto baris = std::make_unique<eng::HBoxContainer>("AksiBar");
  baris->set_alignment(eng::BoxAlignment::CENTER);
  baris->add_theme_constant_override("separation", 5);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);
  _bar_baris = add_child(std::move(baris));
  // All three bars are made up front; _warnai_bar later hides those beyond
  // GameCalendar::jatah_action.
  for (size_t i = 0; i < _bar.size(); ++i) {
    auto* bar = _bar_baris->add_child(std::make_unique<eng::PanelContainer>("Bar" + std::to_string(i)));
    bar->set_mouse_filter(eng::MouseFilter::IGNORE);
    bar->set_custom_minimum_size({40.0f, 12.0f});
    _bar[i] = bar;
    // _set_warna writes through _bar[i], so the pointer has to be stored before this call.
    _set_warna(static_cast<int>(i), WARNA_ACTION_ADA);
  }

  auto lewati = std::make_unique<eng::Button>("Lewati");
  lewati->set_text(TEKS_LEWATI);
  lewati->add_theme_font_size_override("font_size", 12);
  lewati->set_custom_minimum_size({108.0f, 24.0f});
  // A vertical box would otherwise stretch the button across the full width of the display.
  lewati->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_CENTER);
  lewati->set_focus_mode(eng::FocusMode::NONE);
  lewati->set_tooltip_text("Lewati 1 fase (tidak bisa lewati hari: tidur dulu)");
  for (const char* state : {"normal", "pressed", "disabled", "focus"}) {
    lewati->add_theme_stylebox_override(state, gaya_lewati(0.7f));
  }
  lewati->add_theme_stylebox_override("hover", gaya_lewati(0.9f));
  for (const char* c : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"}) {
    lewati->add_theme_color_override(c, {1.0f, 0.9f, 0.7f, 1.0f});
  }
  _lewati = add_child(std::move(lewati));
  _lewati->pressed.connect(*this, [this] { _tekan_lewati(); });

  _hint = buat_label(*this, "SeasonHint", 13);
  _hint->set_horizontal_alignment(eng::HAlign::CENTER);
  _hint->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
  // Its line is kept even while empty, so what sits below the display (the objective banner)
  // never comes under the season line when it shows on load.
  _hint->set_custom_minimum_size({0.0f, 18.0f});
}

// Entering the tree again is harmless to the signals: _tersambung stays true, so they are not
// connected twice. The hint is made transparent in case it was left partly faded.
void StatusHud::_enter_tree() {
  _hint->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
  _sambung();
}

// Returns with the flag still unset while there is no calendar, which is what makes _process try
// again on the next frame.
void StatusHud::_sambung() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (_tersambung || !cal) return;
  _tersambung = true;
  cal->phase_changed.connect(*this, [this](Phase) { segarkan(true); });
  cal->day_changed.connect(*this, [this](int) {
    segarkan(false);
    if (eng::SceneTree* t = tree()) eng::spawn(*this, DailyReportPanel::cek_otomatis(*t));
  });
  cal->season_changed.connect(*this, [this](Season) { tampilkan_hint(); });
  cal->actions_changed.connect(*this, [this](int) { _warnai_bar(true); });
  // The phase and date lines are filled in code: a language switch in the settings redoes them.
  eng::TranslationServer::locale_changed().connect(*this, [this] { segarkan(false); });
  // The signals report later changes only, so the current state is drawn once by hand.
  segarkan(false);
  tampilkan_hint();
  // A report the last session closed on comes back once the game has started.
  if (eng::SceneTree* t = tree()) eng::spawn(*this, DailyReportPanel::cek_otomatis(*t));
}

// i must be 0 to 2; the index is not checked.
bool StatusHud::bar_tampil(int i) const { return _bar[i]->is_visible(); }

// Does nothing without a calendar. The bars are set to their colours at once here, while a change
// in the actions left fades them.
void StatusHud::segarkan(bool pulse) {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  _phase_icon->set_phase(static_cast<int>(cal->phase));
  _phase_label->set_text(cal->get_phase_text());
  _season_icon->set_season(static_cast<int>(cal->season));
  _date_label->set_text(cal->get_date_text());
  _warnai_bar(false);
  if (!pulse || !tree()) return;
  if (eng::Tween* t = _pulse_tween.get()) t->kill();
  // The pivot is set each time because new text can change the pill's size; from the centre it
  // swells evenly to all sides.
  _pill->set_pivot_offset(_pill->size() / 2.0f);
  eng::Tween* t = tree()->create_tween(_pill);
  eng::Control* pill = _pill;
  // The pill grows to 1.08 in 0.12 s and returns to 1 in 0.18 s. The getter reads the scale at
  // hand, so a pulse that replaces an unfinished one goes on from there and still ends at 1.
  t->tween_property<eng::Vector2>([pill] { return pill->scale(); }, [pill](const eng::Vector2& s) { pill->set_scale(s); },
                                  eng::Vector2{1.08f, 1.08f}, 0.12);
  t->tween_property<eng::Vector2>([pill] { return pill->scale(); }, [pill](const eng::Vector2& s) { pill->set_scale(s); },
                                  eng::Vector2{1.0f, 1.0f}, 0.18);
  _pulse_tween = t;
}

// _warna mirrors the colour inside the bar's style, giving the fade a value to read and warna_bar
// its answer. Change a bar's colour through here only, or the two drift apart.
void StatusHud::_set_warna(int i, eng::Color c) {
  _warna[i] = c;
  _bar[i]->add_theme_stylebox_override("panel", gaya_bar(c));
}

// Bars fill from the left: with 3 actions allowed and 1 left, bar 0 is green and bars 1 and 2 are
// dark red. With 2 allowed, bar 2 is hidden.
void StatusHud::_warnai_bar(bool pudar) {
  GameCalendar* cal = GameCalendar::instance.get();
  const int sisa = cal ? cal->actions_left : 0;
  for (int i = 0; i < static_cast<int>(_bar.size()); ++i) {
    _bar[i]->set_visible(i < GameCalendar::jatah_action());
    const eng::Color tujuan = i < sisa ? WARNA_ACTION_ADA : WARNA_ACTION_HABIS;
    if (!pudar || !tree()) {
      _set_warna(i, tujuan);
      continue;
    }
    eng::Tween* t = tree()->create_tween(_bar[i]);
    // The fade starts from the colour now in _warna, and each step goes through _set_warna, so the
    // style and the stored colour move together. i is captured by value, one per bar.
    t->tween_property<eng::Color>([this, i] { return _warna[i]; }, [this, i](const eng::Color& c) { _set_warna(i, c); },
                                  tujuan, 0.3);
  }
}

void StatusHud::tampilkan_hint() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || !tree()) return;
  // The pattern comes from the language file: fill it safely, whatever directives it holds.
  _hint->set_text(trf("%s  ·  Tahun %d  ·  %s", cal->get_season_text(),
                               cal->year, tr(Cuaca::nama(Cuaca::sekarang()))));
  // A hint still on screen is stopped and made transparent, so the new one runs its full course:
  // 0.25 s in, 2.5 s held, 0.5 s out, 3.25 s in all.
  if (eng::Tween* t = _hint_tween.get()) t->kill();
  _hint->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
  eng::Tween* t = tree()->create_tween(_hint);
  auto* item = static_cast<eng::CanvasItem*>(_hint);
  t->tween_property(item, &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate, eng::Color{1, 1, 1, 1}, 0.25);
  t->tween_interval(2.5);
  t->tween_property(item, &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate, eng::Color{1, 1, 1, 0}, 0.5);
  _hint_tween = t;
}

bool StatusHud::boleh_lewati() {
  GameCalendar* cal = GameCalendar::instance.get();
  // Night cannot be skipped: the day ends by sleeping, as the button's tooltip tells the player.
  if (!cal || cal->phase == Phase::MALAM) return false;
  SceneRouter* router = SceneRouter::instance.get();
  if (!router || router->busy || !router->player()) return false;
  // A missing scene director does not block the skip, unlike a missing calendar or router, without
  // which the answer is no.
  if (SceneDirector* d = SceneDirector::instance.get(); d && d->playing) return false;
  if (DialogueBox::is_active() || GameSpeed::minigame_terbuka()) return false;
  if (EventKampung::aktif() != nullptr || PadaroShop::ada_jeda()) return false;
  return !TutorialDirector::perlu();
}

void StatusHud::_tekan_lewati() {
  // This has to come before boleh_lewati, which is also false while ada_jeda holds; the player
  // gets a message instead of a press without effect.
  if (PadaroShop::ada_jeda()) {
    if (eng::SceneTree* t = tree()) eng::spawn(*this, PadaroShop::beritahu_jeda(*t));
    return;
  }
  // Asked again at the press, since the button's disabled state dates from the last _process.
  if (!boleh_lewati()) return;
  // A first press sets 2.0 s. A second 1.2 s later finds 0.8 left and skips; one 2.5 s later finds
  // 0 and only arms the button again.
  if (_konfirmasi <= 0.0) {
    _konfirmasi = KONFIRMASI_DETIK;
    _lewati->set_text(TEKS_YAKIN);
    // The confirming tap is a tap of its own, not the bounce of a quick double tap: four
    // quick taps would otherwise run the morning into the night.
    _lewati->set_press_guard(ShopUI::JEDA_KETUK);
    return;
  }
  // Disarmed before the phase advances, so the next phase needs two presses of its own.
  _konfirmasi = 0.0;
  _lewati->set_text(TEKS_LEWATI);
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->advance_phase();
}

void StatusHud::_process(double delta) {
  _sambung();
  GameCalendar* cal = GameCalendar::instance.get();
  _lewati->set_visible(cal && cal->phase != Phase::MALAM);
  // The button stays enabled while ada_jeda holds, although skipping is refused, so that a press
  // can still bring up the message in _tekan_lewati.
  _lewati->set_disabled(!boleh_lewati() && !PadaroShop::ada_jeda());
  if (_konfirmasi > 0.0) {
    _konfirmasi -= delta;
    if (_konfirmasi <= 0.0) {
      // Set to exactly 0, the unarmed value, because the last subtraction usually ends below it.
      _konfirmasi = 0.0;
      _lewati->set_text(TEKS_LEWATI);
    }
  }
}

}  // namespace padaro
