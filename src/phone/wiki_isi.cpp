/*
 * Turns the wiki's texts, the shop schedules and the fish and insect catalogues into columns of
 * cards. WikiIsi::bangun picks one builder by tab key, lets it fill the column and then sets the
 * pointer filters over the finished tree. Articles, shops and schedules become foldable WikiKartu
 * cards, while fish and insects become fixed cards in a two-column grid. Calendar, weather and rod
 * are read during the build, so a page has to be built again to show a change in them.
 */
#include "phone/wiki_isi.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/texture.hpp"
#include "engine/grid_container.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "items/item_icon.hpp"
#include "phone/wiki_data.hpp"
#include "phone/wiki_ikon.hpp"
#include "phone/wiki_jadwal.hpp"
#include "stall/padaro_state.hpp"
#include "weather/cuaca.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;

constexpr Color ABU{0.45f, 0.42f, 0.38f};
constexpr const char* PANAH_TUTUP = "▾";
constexpr const char* PANAH_BUKA = "▴";

// Texts given already translated, wrapped at word boundaries.
std::unique_ptr<eng::Label> teks(const std::string& s, int ukuran, Color w) {
  auto l = ShopUI::label_tetap(s, ukuran, w);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  // The label takes the width its container offers, which gives the word wrap a line length to
  // work with.
  l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  return l;
}

std::unique_ptr<eng::PanelContainer> panel_kartu(Color tepi) {
  return ShopUI::panel(ShopUI::KREM, tepi, 14, 2, 10);
}

std::unique_ptr<eng::Control> chip(const std::string& s) {
  auto p = ShopUI::panel(ShopUI::HIJAU, ShopUI::HIJAU.darkened(0.2f), 10, 1, 4);
  // Keeps the green chip at the width of its text; it would otherwise fill the card.
  p->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_BEGIN);
  p->add_child(ShopUI::label_tetap(s, 13, Color{1, 1, 1}));
  return p;
}

// An insect's picture when it has one, else its drawing.
class GambarSerangga : public eng::Control {
 public:
  explicit GambarSerangga(const SeranggaItem& s) : eng::Control("Gambar"), _s(s) {
    set_mouse_filter(eng::MouseFilter::IGNORE);
  }

 protected:
  void _draw(eng::Canvas& c) override {
    if (const eng::Texture* t = _s.tekstur()) {
      // The height is capped at 44 and the width follows the picture's proportions: in a control
      // 48 high, a 64 by 32 texture is drawn 88 by 44. A texture without height is drawn square,
      // which avoids dividing by zero.
      const float h = std::min(size().y, 44.0f);
      const float l = t->height() > 0 ? h * static_cast<float>(t->width()) / static_cast<float>(t->height()) : h;
      c.draw_texture_rect(*t, {{(size().x - l) / 2, (size().y - h) / 2}, {l, h}});
    } else {
      _s.gambar(c, size() / 2, 44);
    }
  }

 private:
  SeranggaItem _s;  // a copy: the page may outlive a catalogue reload
};

struct Saat {
  int fase = 0;
  int musim = 0;
};
Saat saat_ini() {
  Saat s;
  // Without a calendar both values stay 0, so the pages can still be built.
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    s.fase = static_cast<int>(cal->phase);
    s.musim = static_cast<int>(cal->season);
  }
  return s;
}

void tambah_kartu(eng::VBoxContainer& kolom, size_t i, const std::string& ikon, Color warna, const std::string& judul,
                  const std::string& ringkas, const std::string& detail) {
  auto k = std::make_unique<WikiKartu>(ikon, warna, judul, ringkas, detail);
  k->set_name("Kartu" + std::to_string(i));
  kolom.add_child(std::move(k));
}

void tab_cara(eng::VBoxContainer& kolom) {
  const auto& cara = WikiData::cara();
  for (size_t i = 0; i < cara.size(); ++i) {
    // The whole body is translated before it is split. The lookup therefore uses the text with its
    // "\n" joints exactly as WikiData builds it, and a translation may have a different number of
    // lines.
    const std::string isi = tr(cara[i].isi);
    std::vector<std::string> baris;
    size_t awal = 0;
    // "A\n\nB" gives "A" and "B": the empty piece is skipped. The last piece sets awal to size +
    // 1, which ends the loop.
    while (awal <= isi.size()) {
      size_t akhir = isi.find('\n', awal);
      if (akhir == std::string::npos) akhir = isi.size();
      if (akhir > awal) baris.push_back(isi.substr(awal, akhir - awal));
      awal = akhir + 1;
    }
    std::string detail;
    for (size_t b = 1; b < baris.size(); ++b) detail += (detail.empty() ? "" : "\n") + baris[b];
    // Icons go by position, not by title, so moving an article in the record gives it another
    // icon. Rows past the end of the list get an empty kind, which is drawn as a dot.
    const char* ikon = i < WikiIsi::IKON_CARA.size() ? WikiIsi::IKON_CARA[i] : "";
    tambah_kartu(kolom, i, ikon, WikiIkon::warna_ke(i), tr(cara[i].judul), baris.empty() ? "" : baris[0], detail);
  }
}

void tab_toko(eng::VBoxContainer& kolom) {
  const auto& toko = WikiData::toko();
  for (size_t i = 0; i < toko.size(); ++i) {
    // Matched by position as in tab_cara: the order of the shop rows and of IKON_TOKO must change
    // together.
    const char* ikon = i < WikiIsi::IKON_TOKO.size() ? WikiIsi::IKON_TOKO[i] : "";
    tambah_kartu(kolom, i, ikon, WikiIkon::warna_ke(i), tr(toko[i].apa), trf("Di: %s", tr(toko[i].di)),
                 tr(toko[i].catatan));
  }
}

void tab_jadwal(eng::VBoxContainer& kolom) {
  // The clock card is no part of the schedule list. It takes number 0, which is why the rows below
  // use i + 1 for their name and colour.
  tambah_kartu(kolom, 0, "waktu", WikiIkon::warna_ke(0), tr("Jam di Game"),
               tr("Tidak ada jam: hari dibagi Pagi, Siang, dan Malam."), tr(WikiData::jam_di_game()));
  const auto& daftar = WikiJadwal::daftar();
  for (size_t i = 0; i < daftar.size(); ++i) {
    const WikiJadwal::Baris& b = daftar[i];
    std::string ringkas, detail;
    // An entry still to come gets no detail, so its card has no arrow and ignores taps.
    if (b.segera) {
      ringkas = tr("Segera hadir");
    } else {
      const std::vector<std::string> baris = WikiJadwal::ringkas(b.hari);
      // A single line sums up the whole schedule and can stand on the closed card; several lines
      // are replaced by a hint to tap. The detail lists the lines in both cases.
      ringkas = baris.size() == 1 ? baris[0] : tr("Jadwal berbeda tiap hari (ketuk)");
      for (const std::string& l : baris) detail += (detail.empty() ? "" : "\n") + l;
      if (!b.lokasi.empty()) detail += "\n" + trf("Lokasi: %s", tr(b.lokasi));
      if (!b.catatan.empty()) detail += "\n" + tr(b.catatan);
    }
    tambah_kartu(kolom, i + 1, b.ikon, WikiIkon::warna_ke(i + 1), tr(b.nama), ringkas, detail);
  }
}

std::unique_ptr<eng::GridContainer> grid() {
  auto g = std::make_unique<eng::GridContainer>("Grid");
  g->set_columns(2);
  g->add_theme_constant_override("h_separation", 8);
  g->add_theme_constant_override("v_separation", 8);
  g->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  return g;
}

eng::VBoxContainer* isi_kartu(eng::GridContainer& g, size_t i) {
  auto p = panel_kartu(WikiIkon::warna_ke(i));
  p->set_name("Kartu" + std::to_string(i));
  p->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  // Fetched before the panel is moved into the grid. The pointer stays good because the move
  // passes on ownership and leaves the nodes where they are, so the caller can go on filling the
  // card.
  auto* kolom = p->add_child(std::make_unique<eng::VBoxContainer>("Isi"));
  kolom->add_theme_constant_override("separation", 2);
  g.add_child(std::move(p));
  return kolom;
}

void tab_ikan(eng::VBoxContainer& kolom) {
  kolom.add_child(teks(tr("Ikan yang ada tanda hijau \"Bisa dipancing sekarang\" cocok dengan fase, musim, cuaca, dan "
                          "pancingmu saat ini."),
                       14, ABU));
  const Saat s = saat_ini();
  const int cuaca = static_cast<int>(Cuaca::sekarang());
  // The current rod is asked for only when the player owns one; otherwise the level counts as 0.
  const int level = FishDB::punya_pancing() ? FishDB::current_rod().level : 0;
  auto g = grid();
  size_t i = 0;
  for (const FishItem& f : FishDB::data().ikan) {
    // Junk catches get no card. Since i grows only for fish that are shown, card names and accent
    // colours run on without gaps.
    if (f.sampah) continue;
    eng::VBoxContainer* k = isi_kartu(*g, i++);
    // Its picture, or its kind drawn in code: painted once by the icon, not every frame.
    auto gb = std::make_unique<ItemIcon>();
    gb->set_name("Gambar");
    gb->set_item_id(f.id);
    gb->set_custom_minimum_size({112, 56});
    gb->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_CENTER);
    k->add_child(std::move(gb));
    k->add_child(teks(tr(f.nama), 16, ShopUI::TEKS));
    k->add_child(teks(PadaroState::rupiah(f.harga_jual) + " · " + WikiIsi::bintang(f.kesulitan), 13, ShopUI::KAYU));
    k->add_child(teks(trf("Jam: %s", WikiIsi::nama_set(f.waktu, WikiIsi::WAKTU)), 13, ABU));
    k->add_child(teks(trf("Musim: %s", WikiIsi::nama_set(f.musim, WikiIsi::MUSIM)), 13, ABU));
    k->add_child(teks(trf("Cuaca: %s", WikiIsi::nama_set(f.cuaca, WikiIsi::CUACA)), 13, ABU));
    // The clamp keeps the index inside PANCING, which has four names: 2 gives "Minimal Karbon" and
    // 5 is treated as 3, "Pro". 0 means that no particular rod is needed.
    const int min = std::clamp(f.pancing_min, 0, 3);
    const std::string pancing =
        min == 0 ? tr("Apa saja") : trf("Minimal %s", tr(WikiIsi::PANCING[static_cast<size_t>(min)]));
    k->add_child(teks(trf("Pancing: %s", pancing), 13, ABU));
    std::vector<std::string> fav;
    // An empty set means no preference and is left out here, because nama_set would turn it into
    // "-".
    if (f.favorit_waktu) fav.push_back(WikiIsi::nama_set(f.favorit_waktu, WikiIsi::WAKTU));
    if (f.favorit_musim) fav.push_back(WikiIsi::nama_set(f.favorit_musim, WikiIsi::MUSIM));
    if (f.favorit_cuaca) fav.push_back(WikiIsi::nama_set(f.favorit_cuaca, WikiIsi::CUACA));
    if (!fav.empty()) {
      std::string l = tr("Lebih sering") + ": ";
      for (size_t n = 0; n < fav.size(); ++n) l += (n ? " · " : "") + fav[n];
      k->add_child(teks(l, 13, ShopUI::KAYU));
    }
    // Phase, season, weather and rod level are handed over together, so the chip follows the
    // catalogue's own rule and not the lines printed above.
    if (f.bisa_muncul(s.fase, s.musim, cuaca, level)) k->add_child(chip(tr("Bisa dipancing sekarang")));
  }
  kolom.add_child(std::move(g));
}

void tab_serangga(eng::VBoxContainer& kolom) {
  kolom.add_child(teks(tr("Serangga hanya ada di Puncak Gunung. Boleh berkali-kali, tiap sesi memakai 1 action."), 14, ABU));
  const Saat s = saat_ini();
  auto g = grid();
  size_t i = 0;
  for (const SeranggaItem& x : SeranggaDB::data().serangga) {
    eng::VBoxContainer* k = isi_kartu(*g, i++);
    auto gb = std::make_unique<GambarSerangga>(x);
    // No minimum width, so the grid decides it; the height of 48 leaves room for the picture's 44.
    gb->set_custom_minimum_size({0, 48});
    k->add_child(std::move(gb));
    k->add_child(teks(tr(x.nama), 16, ShopUI::TEKS));
    k->add_child(teks(PadaroState::rupiah(x.harga_jual) + " · " + tr(WikiIsi::kelangkaan(x.bobot)), 13, ShopUI::KAYU));
    k->add_child(teks(trf("Waktu: %s", WikiIsi::nama_set(x.waktu, WikiIsi::WAKTU)), 13, ABU));
    // Insects bound to a season have this line in the red accent to stand out from the grey ones.
    k->add_child(teks(trf("Musim: %s", WikiIsi::nama_set(x.musim, WikiIsi::MUSIM)), 13,
                      x.khusus_musim() ? WikiIkon::warna_ke(3) : ABU));
    const size_t g_ke = static_cast<size_t>(x.gerak);
    // A movement kind without an entry in CARA_TANGKAP leaves the line out and is not read past
    // the end of the table.
    if (g_ke < WikiIsi::CARA_TANGKAP.size()) k->add_child(teks(tr(WikiIsi::CARA_TANGKAP[g_ke]), 13, ABU));
    // Unlike the fish, insects are tested on phase and season alone.
    if (x.muncul_di(s.fase) && x.muncul_di_musim(s.musim)) k->add_child(chip(tr("Ada sekarang")));
  }
  kolom.add_child(std::move(g));
}

// Only buttons and foldable cards take the pointer; the rest lets a drag reach the scroll area.
void biarkan_lewat(eng::Node& n) {
  for (const auto& anak : n.children()) {
    eng::Node* c = anak.get();
    // Replaces whatever filter a control was given while it was built. Buttons keep theirs, but
    // their children are still visited. A card with a detail passes the pointer on, so it can
    // notice a tap while the scroll area still gets the drag.
    if (auto* ctl = dynamic_cast<eng::Control*>(c); ctl && !dynamic_cast<eng::Button*>(c)) {
      auto* kartu = dynamic_cast<WikiKartu*>(c);
      ctl->set_mouse_filter(kartu && kartu->punya_detail() ? eng::MouseFilter::PASS : eng::MouseFilter::IGNORE);
    }
    biarkan_lewat(*c);
  }
}
}  // namespace

WikiKartu::WikiKartu(const std::string& ikon, Color warna, const std::string& judul, const std::string& ringkas,
                     const std::string& detail)
    : eng::PanelContainer("WikiKartu") {
  add_theme_stylebox_override("panel", ShopUI::box(ShopUI::KREM, warna, 14, 2, 10));
  set_size_flags_horizontal(SIZE_EXPAND_FILL);
  auto* kolom = add_child(std::make_unique<eng::VBoxContainer>("Isi"));
  auto* baris = kolom->add_child(std::make_unique<eng::HBoxContainer>("Atas"));
  baris->add_theme_constant_override("separation", 10);
  baris->add_child(WikiIkon::buat(ikon, warna));
  auto* teks_atas = baris->add_child(std::make_unique<eng::VBoxContainer>("Judul"));
  // The titles take the spare width, which pushes the arrow, added after them, to the right edge.
  teks_atas->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  teks_atas->set_size_flags_vertical(SIZE_SHRINK_CENTER);
  teks_atas->add_child(teks(judul, 18, warna.darkened(0.4f)));
  if (!ringkas.empty()) teks_atas->add_child(teks(ringkas, 14, ShopUI::TEKS));
  // Arrow, detail and input handler are created together or not at all. _masukan relies on this
  // and uses both pointers unchecked; punya_detail() tests just one of them.
  if (!detail.empty()) {
    auto panah = ShopUI::label_tetap(PANAH_TUTUP, 20, warna.darkened(0.3f));
    panah->set_size_flags_vertical(SIZE_SHRINK_CENTER);
    _panah = baris->add_child(std::move(panah));
    auto d = teks(detail, 14, ShopUI::TEKS);
    d->set_visible(false);
    _detail = kolom->add_child(std::move(d));
    gui_input.connect(*this, [this](const eng::InputEvent& e) { _masukan(e); });
  }
}

const std::string& WikiKartu::panah() const {
  // The function returns a reference, so a card without an arrow needs an empty string that
  // outlives the call.
  static const std::string kosong;
  return _panah ? _panah->text() : kosong;
}

void WikiKartu::_masukan(const eng::InputEvent& e) {
  const auto p = primary_pointer(e);
  if (!p) return;
  if (p->kind == Pointer::PRESS) {
    _tekan = p->position;
  } else if (p->kind == Pointer::RELEASE && _tekan) {
    // Pressed at (100, 200) and released at (106, 208), the pointer moved 10 and the card folds;
    // released at (100, 215) it moved 15, a swipe. Exactly 14 is a swipe too.
    const bool ketuk = (p->position - *_tekan).length() < BATAS_KETUK;
    // Cleared for taps and swipes alike, so a later release without its own press does nothing.
    _tekan.reset();
    if (!ketuk) return;
    _detail->set_visible(!_detail->is_visible());
    // Reads the visibility after the switch above, so the arrow matches the new state.
    _panah->set_text(_detail->is_visible() ? PANAH_BUKA : PANAH_TUTUP);
  }
}

std::unique_ptr<eng::VBoxContainer> WikiIsi::bangun(std::string_view tab) {
  auto kolom = std::make_unique<eng::VBoxContainer>("WikiIsi");
  kolom->add_theme_constant_override("separation", 8);
  kolom->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  if (tab == "cara") tab_cara(*kolom);
  else if (tab == "toko") tab_toko(*kolom);
  else if (tab == "jadwal") tab_jadwal(*kolom);
  else if (tab == "ikan") tab_ikan(*kolom);
  else if (tab == "serangga") tab_serangga(*kolom);
  // Has to follow the builders, since it reaches only nodes that already exist. It leaves the
  // column itself alone, which is why the next line sets that one.
  biarkan_lewat(*kolom);
  kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
  return kolom;
}

std::string WikiIsi::bintang(double kesulitan) {
  // 0.5 gives 2.5, rounded up to three stars. The clamp shows one star for 0 and at most five
  // above 1.
  const int n = std::clamp(static_cast<int>(std::round(kesulitan * 5)), 1, 5);
  std::string s;
  for (int i = 0; i < 5; ++i) s += i < n ? "★" : "☆";
  return s;
}

const char* WikiIsi::kelangkaan(double bobot) {
  // A larger weight means a more common insect. The limits belong to the upper class: 6 is "Biasa"
  // and 20 is "Umum".
  if (bobot < 6) return "Langka";
  if (bobot < 20) return "Biasa";
  return "Umum";
}

std::string WikiIsi::nama_set(int set, const std::array<const char*, 3>& nama) {
  // Only the lowest three bits count: 7 and 15 both give "Semua", while 8 gives "-".
  if ((set & 7) == 7) return tr("Semua");
  std::string s;
  for (size_t i = 0; i < nama.size(); ++i) {
    // Bit i stands for name i, so 5 with WAKTU gives "Pagi · Malam". The shift binds tighter than
    // the &, so this tests one bit.
    if (!(set >> i & 1)) continue;
    if (!s.empty()) s += " · ";
    s += tr(nama[i]);
  }
  return s.empty() ? "-" : s;
}

}  // namespace padaro
