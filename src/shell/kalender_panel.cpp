/*
 * Shows one season of the current year as a grid of days, with a notes panel for the chosen day:
 * weather, event, birthdays and money. buka puts the panel on its own layer and waits until it is
 * closed. The season on view and the chosen day are separate state, so paging through seasons
 * leaves the notes alone. A cell's press goes through its signal to pilih, which moves the mark
 * and refills the notes, while paging rebuilds the grid. Nodes taken out by a rebuild are kept
 * until the next frame's _process and destroyed there.
 */
#include "shell/kalender_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/font.hpp"
#include "engine/grid_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "shell/pegang_modal.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "weather/cuaca.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {

constexpr int HARI = GameCalendar::DAYS_PER_SEASON;
constexpr int MUSIM = GameCalendar::SEASON_COUNT;
constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
constexpr Color LATAR_KOTAK{1.0f, 0.99f, 0.95f};
constexpr Color LATAR_LALU{0.93f, 0.9f, 0.84f};
constexpr Color LATAR_PILIH{1.0f, 0.95f, 0.7f};
constexpr Color TEPI_KOTAK{0.8f, 0.72f, 0.6f};
constexpr Color ORANYE_HARI_INI{0.98f, 0.55f, 0.1f};
constexpr Color ORANYE_TUA{0.78f, 0.36f, 0.05f};
constexpr Color MATAHARI{1.0f, 0.78f, 0.15f};
constexpr Color AWAN_ABU{0.7f, 0.72f, 0.76f};
constexpr Color AWAN_HUJAN{0.45f, 0.48f, 0.55f};
constexpr Color TETES{0.25f, 0.5f, 0.9f};
constexpr Color PANJI{0.88f, 0.18f, 0.18f};
constexpr Color TIANG{0.35f, 0.25f, 0.18f};
constexpr Color ABU{0.42f, 0.4f, 0.37f};
constexpr Color HIJAU_UANG{0.2f, 0.55f, 0.25f};
constexpr Color MERAH_UANG{0.82f, 0.2f, 0.18f};
constexpr Color GARIS{0.8f, 0.72f, 0.6f};

GameCalendar* kalender() { return GameCalendar::instance.get(); }

// Falls back to year 1 without a calendar, so titles and day numbers can still be formed.
int tahun() {
  const GameCalendar* cal = kalender();
  return cal ? cal->year : 1;
}

std::string judul_musim(int musim) {
  return trf("%s · Tahun %d", GameCalendar::nama_musim(musim), tahun());
}

eng::Label* baris(eng::VBoxContainer& induk, const std::string& teks, int ukuran, Color warna) {
  auto l = ShopUI::label(teks, ukuran, warna);
  // The text arrives already translated and often has names or numbers filled in, so the label
  // must not look it up again. The label is returned for callers that want to name it.
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  return induk.add_child(std::move(l));
}

void pemisah(eng::VBoxContainer& induk) {
  auto g = std::make_unique<eng::ColorRect>("Pemisah");
  g->set_color(GARIS);
  g->set_custom_minimum_size({0, 2});
  g->set_mouse_filter(eng::MouseFilter::IGNORE);
  induk.add_child(std::move(g));
}

// A label on the left and a value on the right of one row.
void baris_nilai(eng::VBoxContainer& induk, const std::string& kiri, const std::string& kanan, Color warna) {
  auto h = std::make_unique<eng::HBoxContainer>("Baris");
  auto a = ShopUI::label(kiri, 16, ShopUI::TEKS);
  a->set_auto_translate(false);
  // The left label takes all spare width, which pushes the value to the right edge and lines the
  // values up from row to row.
  a->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  h->add_child(std::move(a));
  auto b = ShopUI::label(kanan, 16, warna, eng::HAlign::RIGHT);
  b->set_auto_translate(false);
  h->add_child(std::move(b));
  induk.add_child(std::move(h));
}

std::string nama_npc(const std::string& id) {
  const std::string nama = NpcData::get_npc(id).get_string("nama");
  // A villager without a stored name is shown by its id, so the row is not left blank.
  return nama.empty() ? id : nama;
}

void gambar_matahari(eng::Canvas& c, Vector2 o) {
  // Eight rays 45 degrees apart: i = 0 points right, and i = 2 points down because y grows
  // downwards. They run from 8 to 12 pixels out, leaving a gap of 2 around the disc of radius 6.
  for (int i = 0; i < 8; ++i) {
    const float a = std::numbers::pi_v<float> * float(i) / 4.0f;
    const Vector2 arah{std::cos(a), std::sin(a)};
    c.draw_line(o + arah * 8.0f, o + arah * 12.0f, MATAHARI, 2.0f, true);
  }
  c.draw_circle(o, 6.0f, MATAHARI);
}

void gambar_awan(eng::Canvas& c, Vector2 o, Color w) {
  c.draw_circle(o + Vector2{-5, 1}, 5.0f, w);
  c.draw_circle(o + Vector2{1, -3}, 6.5f, w);
  c.draw_circle(o + Vector2{7, 1}, 5.0f, w);
  // Fills the space between the two outer circles and gives the cloud a flat base: the rectangle
  // ends at y + 6, exactly where those circles reach lowest.
  c.draw_rect({o + Vector2{-5, 1}, {12, 5}}, w);
}

}  // namespace

// --- The day cell ------------------------------------------------------------------------------

KalenderPanel::_Kotak::_Kotak(int hari_, int musim_)
    : eng::Button("Hari" + std::to_string(hari_)), hari(hari_), musim(musim_), pekan_hari((hari_ - 1) % 7) {
  // Flat, because _draw paints the frame itself from the cell's state.
  set_flat(true);
  set_focus_mode(eng::FocusMode::NONE);
  set_custom_minimum_size({LEBAR_KOTAK, TINGGI_KOTAK});
  pressed.connect(*this, [this] {
    Sfx::play(this, "tap", SUARA_KETUK_DB);
    // The cell does not mark itself; the panel's pilih sets terpilih on all cells so that only one
    // carries the mark.
    dipilih.emit(musim, hari);
  });
}

void KalenderPanel::_Kotak::_draw(eng::Canvas& c) {
  // One pixel in from each edge, which keeps the frame inside the cell.
  const eng::Rect2 r{{1, 1}, size() - Vector2{2, 2}};
  eng::StyleBoxFlat s;
  s.set_corner_radius_all(10);
  // Being chosen outranks the day's status: a chosen past day is yellow, not greyed, and a chosen
  // today has the dark frame instead of the bright one.
  s.bg_color = terpilih ? LATAR_PILIH : status < 0 ? LATAR_LALU : LATAR_KOTAK;
  s.border_color = terpilih ? ORANYE_TUA : status == 0 ? ORANYE_HARI_INI : TEPI_KOTAK;
  s.set_border_width_all(terpilih || status == 0 ? 4 : 1);
  c.draw_style_box(s, r);

  Color angka = warna_pekan(pekan_hari);
  // Only the opacity changes, so a past Sunday can still be told by its colour.
  if (status < 0) angka.a = 0.65f;
  if (const eng::Font* f = eng::Font::get_default()) {
    // Text is placed by its baseline; adding the ascent puts the top of the number 6 pixels below
    // the cell's edge.
    c.draw_string(f, {9, 6 + f->get_ascent(18)}, std::to_string(hari), eng::HAlign::LEFT, -1, 18, angka);
  }
  // Centre of the weather icon, in the lower left corner. For a day to come cuaca is -1, none of
  // the branches match and the corner stays empty.
  const Vector2 ikon{18, size().y - 18};
  if (cuaca == int(Cuaca::Jenis::CERAH)) {
    gambar_matahari(c, ikon);
  } else if (cuaca == int(Cuaca::Jenis::MENDUNG)) {
    gambar_awan(c, ikon, AWAN_ABU);
  } else if (cuaca == int(Cuaca::Jenis::HUJAN)) {
    // The cloud is raised by 3 pixels, so its base ends at y + 3 and the drops from y + 6 to y +
    // 12 stand clear of it.
    gambar_awan(c, ikon + Vector2{0, -3}, AWAN_HUJAN);
    for (float x : {-5.0f, 1.0f, 7.0f}) c.draw_line(ikon + Vector2{x, 6}, ikon + Vector2{x - 2, 12}, TETES, 2.0f);
  }
  if (acara) {
    // The pennant hangs in the upper right corner, away from the number at the upper left and the
    // weather at the lower left.
    const Vector2 tiang{size().x - 22, 8};
    c.draw_line(tiang, tiang + Vector2{0, 20}, TIANG, 2.0f);
    const std::array<Vector2, 3> panji{tiang + Vector2{1, 0}, tiang + Vector2{14, 5}, tiang + Vector2{1, 10}};
    c.draw_colored_polygon(panji, PANJI);
  }
}

// --- The days ----------------------------------------------------------------------------------

Color KalenderPanel::warna_pekan(int pekan_hari) {
  // Weekdays count from 0, so 5 is Saturday and 6 is Sunday.
  return pekan_hari == 6 ? WARNA_MINGGU : pekan_hari == 5 ? WARNA_SABTU : WARNA_BIASA;
}

int KalenderPanel::status_hari(int musim, int hari) {
  const GameCalendar* cal = kalender();
  // Without a calendar every day counts as still to come, so neither weather nor a report is
  // looked up for it.
  if (!cal) return 1;
  // Both sides are days of the year counted from 1: day 3 of season 1 is HARI + 3. The result is
  // -1 for past, 0 for today and 1 for later.
  const int ini = musim * HARI + hari;
  const int hari_ini = cal->day_of_year();
  return ini < hari_ini ? -1 : ini == hari_ini ? 0 : 1;
}

int KalenderPanel::cuaca_hari(int musim, int hari) {
  const int status = status_hari(musim, hari);
  // Weather to come is not given away; -1 means unknown to both the cell and the notes.
  if (status > 0) return -1;
  // A forced weather applies to today alone; past days keep the one computed for their date.
  if (status == 0 && Cuaca::paksa_aktif) return int(Cuaca::paksa);
  // Cuaca::untuk_hari wants the day counted over all years: day 1 of season 0 in year 2 is
  // DAYS_PER_YEAR + 1.
  return int(Cuaca::untuk_hari((tahun() - 1) * GameCalendar::DAYS_PER_YEAR + musim * HARI + hari));
}

std::string KalenderPanel::singkat_hari(int pekan_hari) {
  const std::string nama = GameCalendar::nama_hari(pekan_hari);
  // Three letters, not three bytes: a translation may spell a weekday with accents.
  size_t i = 0;
  // Each round steps over one lead byte and then over its continuation bytes. A name whose second
  // letter is a two-byte accented one gives 4 bytes for three letters; a name shorter than three
  // letters comes back whole.
  for (int huruf = 0; huruf < 3 && i < nama.size(); ++huruf) {
    ++i;
    while (i < nama.size() && (static_cast<unsigned char>(nama[i]) & 0xC0) == 0x80) ++i;
  }
  return nama.substr(0, i);
}

// --- Opening and closing -----------------------------------------------------------------------

eng::Task<> KalenderPanel::buka(eng::SceneTree& tree) {
  // A second call while the panel is open returns at once instead of stacking another panel on
  // top.
  if (is_open() || !tree.root()) co_return;
  auto layer = std::make_unique<eng::CanvasLayer>("Kalender");
  layer->set_layer(LAYER);
  layer->set_process_mode(eng::ProcessMode::ALWAYS);
  // Taken while the layer is still at hand, since the next line moves it away. A reference can be
  // tested before the wait; a raw pointer could not.
  eng::NodeRef<KalenderPanel> ref = layer->add_child(std::make_unique<KalenderPanel>());
  // Has to remain a named local: it takes the layer over and lives until the wait below is
  // finished.
  PegangModal pegang(tree, std::move(layer), true);
  if (ref) co_await ref->closed.wait();
}

KalenderPanel::KalenderPanel() : PanelModal("KalenderPanel") {
  if (const GameCalendar* cal = kalender()) {
    // One is taken off before dividing, so the last day of a season, HARI, still gives season 0
    // and HARI + 1 gives season 1. The clamp keeps the season inside the grid's range whatever the
    // calendar reports.
    _musim = _pilih_musim = std::clamp(cal->day_of_year() - 1, 0, GameCalendar::DAYS_PER_YEAR - 1) / HARI;
    _pilih_hari = cal->day;
  }
}

void KalenderPanel::_process(double) {
  // Destroys what _buang_anak took out. Rebuilds start inside button handlers, so nodes are only
  // detached there and freed here, when no press is being handled.
  if (!_dibuang.empty()) _dibuang.clear();
}

void KalenderPanel::_buang_anak(eng::Node& induk) {
  while (induk.child_count() > 0) _dibuang.push_back(induk.remove_child(induk.child(0)));
}

void KalenderPanel::_ready() {
  // Needed for _process to run; without it the removed nodes would pile up in _dibuang until the
  // panel closes.
  set_process(true);
  set_process_unhandled_input(true);
  // The dim swallows every press: a tap beside the panels does nothing.
  ShopUI::redupkan(*this, 0.55f);

  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // This container spans the whole screen; ignoring the mouse lets presses beside the panels
  // through to the dim.
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto sisi = std::make_unique<eng::HBoxContainer>("Sisi");
  sisi->add_theme_constant_override("separation", 14);

  // The grid panel.
  auto kiri = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 14);
  kiri->set_name("PanelGrid");
  auto v = std::make_unique<eng::VBoxContainer>("Isi");
  v->add_theme_constant_override("separation", 8);
  auto atas = std::make_unique<eng::HBoxContainer>("Atas");
  auto mundur = ShopUI::button("◀", ShopUI::ORANYE, 20, {52, 44});
  mundur->set_name("Mundur");
  // The arrow is a symbol, not a word to look up.
  mundur->set_auto_translate(false);
  mundur->pressed.connect(*this, [this] {
    Sfx::play(this, "tap", SUARA_KETUK_DB);
    geser(-1);
  });
  atas->add_child(std::move(mundur));
  auto judul = ShopUI::label("", 22, ShopUI::TEKS, eng::HAlign::CENTER);
  judul->set_auto_translate(false);
  judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  // Kept without text for now; _bangun_grid writes season and year into it on every rebuild.
  _judul = atas->add_child(std::move(judul));
  auto maju = ShopUI::button("▶", ShopUI::ORANYE, 20, {52, 44});
  maju->set_name("Maju");
  maju->set_auto_translate(false);
  maju->pressed.connect(*this, [this] {
    Sfx::play(this, "tap", SUARA_KETUK_DB);
    geser(1);
  });
  atas->add_child(std::move(maju));
  v->add_child(std::move(atas));

  auto kepala = std::make_unique<eng::GridContainer>("Kepala");
  // Columns, cell width and horizontal gap match those of the day grid below. Change them in both
  // places, or the weekday names no longer stand above their days.
  kepala->set_columns(7);
  kepala->add_theme_constant_override("h_separation", 4);
  for (int i = 0; i < 7; ++i) {
    auto kotak = ShopUI::panel(warna_pekan(i), warna_pekan(i), 8, 0, 2);
    kotak->set_custom_minimum_size({LEBAR_KOTAK, 0});
    auto l = ShopUI::label(singkat_hari(i), 16, PUTIH, eng::HAlign::CENTER);
    l->set_auto_translate(false);
    kotak->add_child(std::move(l));
    kepala->add_child(std::move(kotak));
  }
  v->add_child(std::move(kepala));

  auto grid = std::make_unique<eng::GridContainer>("Grid");
  // Seven columns place each weekday in its own column without blank cells at the start, because
  // day 1 of every season is weekday 0.
  grid->set_columns(7);
  grid->add_theme_constant_override("h_separation", 4);
  grid->add_theme_constant_override("v_separation", 4);
  _grid = v->add_child(std::move(grid));
  // Tied to the grid once; after that pilih and _bangun_grid must call tandai() whenever cells
  // change. The notes have a counterpart that works the same way.
  _lukisan_grid.pasang(*_grid, ShopUI::KREM);

  auto bawah = std::make_unique<eng::HBoxContainer>("Bawah");
  bawah->add_theme_constant_override("separation", 12);
  bawah->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  auto hari_ini = ShopUI::button(tr("Hari ini"), ShopUI::HIJAU, 18, {150, 44});
  hari_ini->set_name("HariIni");
  hari_ini->set_auto_translate(false);
  hari_ini->pressed.connect(*this, [this] { ke_hari_ini(); });
  bawah->add_child(std::move(hari_ini));
  auto tutup_ = ShopUI::button("Tutup", ShopUI::MERAH, 18, {150, 44});
  tutup_->set_name("Tutup");
  // The context lets this short word be translated as a button caption, apart from other uses of
  // it.
  tutup_->set_translation_context(KONTEKS_TOMBOL);
  tutup_->pressed.connect(*this, [this] { tutup(); });
  bawah->add_child(std::move(tutup_));
  v->add_child(std::move(bawah));
  kiri->add_child(std::move(v));
  sisi->add_child(std::move(kiri));

  // The notes panel.
  auto kanan = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 16);
  kanan->set_name("PanelCatatan");
  // The minimum width keeps the notes from shrinking around a day with little to tell; their long
  // lines wrap.
  kanan->set_custom_minimum_size({LEBAR_CATATAN, 0});
  auto catatan = std::make_unique<eng::VBoxContainer>("Catatan");
  catatan->add_theme_constant_override("separation", 8);
  _catatan = kanan->add_child(std::move(catatan));
  _lukisan_catatan.pasang(*_catatan, ShopUI::KREM);
  sisi->add_child(std::move(kanan));

  tengah->add_child(std::move(sisi));
  add_child(std::move(tengah));
  // Both fills come last because they write into _judul, _grid and _catatan, which are set above.
  _bangun_grid();
  _bangun_catatan();
}

// --- What the buttons do -----------------------------------------------------------------------

void KalenderPanel::geser(int arah) {
  // The second addition of MUSIM is needed because % keeps the sign in C++: going back from season
  // 0 gives -1, which becomes MUSIM - 1. Going forward from the last season gives 0. The year does
  // not change with it, and the chosen day and its notes stay.
  _musim = ((_musim + arah) % MUSIM + MUSIM) % MUSIM;
  _bangun_grid();
}

void KalenderPanel::ke_hari_ini() {
  const GameCalendar* cal = kalender();
  if (!cal) return;
  Sfx::play(this, "tap", SUARA_KETUK_DB);
  _musim = std::clamp(cal->day_of_year() - 1, 0, GameCalendar::DAYS_PER_YEAR - 1) / HARI;
  // This rebuild still marks by the previous choice; pilih then moves the mark to today and
  // refills the notes.
  _bangun_grid();
  pilih(_musim, cal->day);
}

void KalenderPanel::pilih(int musim, int hari) {
  _pilih_musim = musim;
  _pilih_hari = hari;
  // Cells are only re-marked, not rebuilt, so the cell whose press led here stays in place while
  // its handler runs. The season is compared too: day 5 of another season is a different day.
  for (_Kotak* k : _kotak) k->terpilih = k->musim == musim && k->hari == hari;
  _lukisan_grid.tandai();
  _bangun_catatan();
}

// --- Building ----------------------------------------------------------------------------------

void KalenderPanel::_bangun_grid() {
  if (!_grid) return;
  _judul->set_text(judul_musim(_musim));
  _buang_anak(*_grid);
  _lukisan_grid.tandai();
  // These are plain pointers to the grid's children. The old cells are destroyed at the next
  // _process, so the list must be emptied in the same rebuild that removes them.
  _kotak.clear();
  for (int d = 1; d <= HARI; ++d) {
    auto k = std::make_unique<_Kotak>(d, _musim);
    k->status = status_hari(_musim, d);
    k->cuaca = cuaca_hari(_musim, d);
    // Worked out from the stored choice, so the mark returns when the player pages back to the
    // season of the chosen day.
    k->terpilih = _musim == _pilih_musim && d == _pilih_hari;
    k->acara = EventKampung::cari(_musim, d) != nullptr;
    k->ultah = NpcData::ulang_tahun_pada(_musim, d);
    // Portraits start at the lower right corner and go left. Each step is 0.6 of a portrait's
    // width, so neighbours overlap and two take up 1.6 widths instead of 2.
    float x = LEBAR_KOTAK - 4 - UKURAN_ULTAH_KOTAK;
    for (const std::string& id : k->ultah) {
      auto foto = NpcAvatar::buat(nama_npc(id), UKURAN_ULTAH_KOTAK);
      // Lets a press on a portrait reach the cell underneath.
      foto->set_mouse_filter(eng::MouseFilter::IGNORE);
      foto->set_position({x, TINGGI_KOTAK - 4 - UKURAN_ULTAH_KOTAK});
      x -= UKURAN_ULTAH_KOTAK * 0.6f;
      k->add_child(std::move(foto));
    }
    k->dipilih.connect(*this, [this](int m, int h) { pilih(m, h); });
    _kotak.push_back(_grid->add_child(std::move(k)));
  }
}

void KalenderPanel::_bangun_catatan() {
  if (!_catatan) return;
  _buang_anak(*_catatan);
  _lukisan_catatan.tandai();
  const int s = _pilih_musim;
  const int d = _pilih_hari;
  const int status = status_hari(s, d);
  eng::VBoxContainer& v = *_catatan;

  baris(v, trf("%s, %d", GameCalendar::nama_hari((d - 1) % 7), d), 26, ShopUI::KAYU)
      ->set_name("Tanggal");
  // The "today" suffix depends on the chosen day, not on the season on view in the grid.
  baris(v, judul_musim(s) + (status == 0 ? tr("  (hari ini)") : std::string()), 16, ABU);
  pemisah(v);

  // Indexed with the number of a Cuaca::Jenis value, so the order here must follow that enum.
  static constexpr std::array<const char*, 3> TEKS_CUACA = {"Cerah", "Mendung", "Hujan seharian"};
  const int cuaca = cuaca_hari(s, d);
  // The test for -1 has to come before the lookup; cast to size_t, -1 would index far outside the
  // array.
  baris_nilai(v, tr("Cuaca"), cuaca < 0 ? tr("belum diketahui") : tr(TEKS_CUACA[size_t(cuaca)]), ShopUI::TEKS);
  pemisah(v);

  // Null on an ordinary day, and then the section and its separator are both left out.
  if (const EventKampung* e = EventKampung::cari(s, d)) {
    baris(v, trf("Acara bulanan: %s", tr(e->nama)), 18, PANJI);
    baris(v, tr(e->deskripsi) + tr(" (Pagi & Siang di Lapangan, semua warga kumpul; cuaca pasti cerah.)"), 14, ABU);
    pemisah(v);
  }

  const std::vector<std::string> ultah = NpcData::ulang_tahun_pada(s, d);
  if (ultah.empty()) baris(v, tr("Tidak ada yang berulang tahun."), 15, ABU);
  // Several villagers may share a birthday; each gets a row of its own.
  for (const std::string& id : ultah) {
    auto h = std::make_unique<eng::HBoxContainer>("Ultah");
    h->add_theme_constant_override("separation", 10);
    h->add_child(NpcAvatar::buat(nama_npc(id), UKURAN_ULTAH_CATATAN));
    auto l = ShopUI::label(trf("Ulang tahun %s!", nama_npc(id)), 17, ShopUI::TEKS);
    l->set_auto_translate(false);
    l->set_size_flags_vertical(SIZE_SHRINK_CENTER);
    h->add_child(std::move(l));
    v.add_child(std::move(h));
  }
  pemisah(v);

  baris(v, tr("Laporan keuangan"), 18, ShopUI::KAYU);
  // Everything above is shown for days to come as well; only the money section ends here for them.
  if (status > 0) {
    baris(v, tr("Belum ada laporan (hari belum tiba)."), 15, ABU);
    return;
  }
  // The key is the day of the year, without the year in it, unlike the day number cuaca_hari
  // passes on.
  const eng::Dictionary c = DailyReport::catatan_hari(s * HARI + d);
  if (c.empty()) {
    baris(v, tr("Tidak ada catatan untuk hari ini."), 15, ABU);
    return;
  }
  const int64_t masuk = c.get_int("masuk");
  const int64_t keluar = c.get_int("keluar");
  const int64_t selisih = masuk - keluar;
  baris_nilai(v, tr("Penghasilan"), PadaroState::rupiah(masuk), ShopUI::TEKS);
  baris_nilai(v, tr("Pengeluaran"), PadaroState::rupiah(keluar), ShopUI::TEKS);
  // The sign is written by hand and the amount passed on as a positive number: 5000 in and 8000
  // out give -3000, shown as "-" before the text for 3000, in red. Zero counts as a gain and gets
  // "+" in green.
  baris_nilai(v, tr("Selisih"),
              (selisih >= 0 ? "+" : "-") + PadaroState::rupiah(selisih < 0 ? -selisih : selisih),
              selisih >= 0 ? HIJAU_UANG : MERAH_UANG);
  baris_nilai(v, tr("Total pendapatan"), PadaroState::rupiah(c.get_int("total")), ShopUI::TEKS);
  // Today's figures can still change, so they carry a note that the day is not over.
  if (status == 0) baris(v, tr("*hari ini masih berjalan"), 13, ABU);
}

}  // namespace padaro
