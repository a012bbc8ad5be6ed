// The contacts app: the villagers the player knows, how close each is, the special scene that
// can be seen now, and a page per villager with the story so far, the profile, the tastes
// learned from gifts and the week's schedule. Everything is read at the moment a screen is
// built; nothing here changes the game.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/fish_db.hpp"
#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/center_container.hpp"
#include "engine/deferred.hpp"
#include "engine/grid_container.hpp"
#include "engine/h_flow_container.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "phone/phone_ui.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/nasi_bungkus.hpp"
#include "story/scene_director.hpp"
#include "story/special_scene.hpp"
#include "villagers/cerita_npc.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/npc_profil.hpp"
#include "villagers/relationship.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

using eng::Color;

namespace {

constexpr Color WARNA_APP{0.95f, 0.55f, 0.2f};
constexpr Color PINK_ROMANTIS{0.88f, 0.3f, 0.55f};
constexpr Color EMAS{0.8f, 0.58f, 0.08f};
constexpr Color KARTU_KENAL{1.0f, 1.0f, 1.0f};
constexpr Color KARTU_ASING{0.88f, 0.88f, 0.9f};
constexpr Color TEPI_KARTU{0.82f, 0.8f, 0.78f};
constexpr Color TEKS{0.16f, 0.17f, 0.2f};
constexpr Color ABU{0.55f, 0.56f, 0.6f};
constexpr Color HIJAU{0.2f, 0.6f, 0.3f};
constexpr Color MERAH{0.82f, 0.28f, 0.25f};
constexpr Color ORANYE{0.92f, 0.5f, 0.1f};
constexpr Color TEAL{0.1f, 0.55f, 0.55f};

// Pass terjemah as false for text that is already translated or formatted and for names and
// symbols, so that the label does not look it up again. The label ignores the pointer, which
// leaves taps and drags to whatever lies behind it.
std::unique_ptr<eng::Label> teks(std::string isi, int ukuran, Color warna, bool terjemah = true) {
  auto l = ShopUI::label(std::move(isi), ukuran, warna);
  l->set_auto_translate(terjemah);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return l;
}

// Wrapping needs a width to wrap at, so the label also expands to fill its container.
std::unique_ptr<eng::Label> paragraf(std::string isi, int ukuran, Color warna, bool terjemah = true) {
  auto l = teks(std::move(isi), ukuran, warna, terjemah);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  return l;
}

Color warna_npc(std::string_view id) { return NpcData::romantis(id) ? PINK_ROMANTIS : EMAS; }

// Every control inside a card lets the pointer through to the card.
void abaikan_pointer(eng::Node& n) {
  // Only the descendants are changed, not n itself, so the caller still has to choose the card's
  // own filter. Nodes that are not controls are left as they are but still searched, since
  // controls may sit below them.
  for (const auto& c : n.children()) {
    if (auto* k = dynamic_cast<eng::Control*>(c.get())) k->set_mouse_filter(eng::MouseFilter::IGNORE);
    abaikan_pointer(*c);
  }
}

}  // namespace

// The result is LEVEL_MAKS symbols long: level 2 gives two filled ones and the rest hollow, hearts
// for a romantic villager and stars for others. A level outside the range gives an all hollow or
// all filled row.
std::string PhoneUI::garis_level(int level, bool romantis) {
  std::string out;
  for (int i = 0; i < Relationship::LEVEL_MAKS; ++i) {
    out += i < level ? (romantis ? "♥" : "★") : (romantis ? "♡" : "☆");
  }
  return out;
}

// Moves the known tastes to the front. Each known item is inserted at the very start, so the known
// ones come out in reverse while the unknown keep their order: from a, b, c, d with b and d known,
// the result is d, b, a, c.
std::vector<std::string> PhoneUI::urutan_selera(std::string_view npc_id, const std::vector<std::string>& daftar) {
  std::vector<std::string> out;
  for (const std::string& item : daftar) {
    if (Relationship::selera_diketahui(npc_id, item)) out.insert(out.begin(), item);
    else out.push_back(item);
  }
  return out;
}

// Returns the first scene tied to this villager whose story conditions hold now, or null when
// there is none or no director exists. The pointer leads into the director's own list, so use it
// while building the screen and do not keep it in a handler.
const SpecialScene* PhoneUI::_scene_spesial(std::string_view npc_id) {
  SceneDirector* d = SceneDirector::instance.get();
  if (!d) return nullptr;
  for (const SpecialScene& s : d->scenes) {
    if (s.relasi_npc == npc_id && s.syarat_cerita_terpenuhi()) return &s;
  }
  return nullptr;
}

// Makes the whole card one tap target. The children must ignore the pointer, otherwise a label or
// the avatar could take the event before the card sees it.
void PhoneUI::_buat_bisa_diketuk(eng::Control& kartu, std::function<void()> aksi) {
  abaikan_pointer(kartu);
  // Passed on, so a drag that starts on the card still scrolls the list; the scroll consumes
  // the release that ends a drag, so only a tap reaches the card's release.
  kartu.set_mouse_filter(eng::MouseFilter::PASS);
  kartu.gui_input.connect(*this, [this, aksi = std::move(aksi)](const eng::InputEvent& e) {
    const auto* mb = e.as<eng::MouseButtonEvent>();
    // Other events, other buttons and the press itself are ignored; the action belongs to the
    // release of the left button.
    if (!mb || mb->button != eng::MouseButton::LEFT || mb->pressed) return;
    // The action usually clears the screen, and with it the card whose input is still being
    // handled, so it waits until the handler has returned. Passing lifetime() ties the waiting
    // call to the phone.
    eng::call_deferred(aksi, lifetime());
  });
}

// Goes through the villagers twice: first to collect the ids and count them, because the top row
// shows both totals, and then to build a card for each id collected.
void PhoneUI::_kontak() {
  int total = 0, kenal = 0;
  const eng::Dictionary& data = NpcData::DATA();
  std::vector<std::string> ids;
  for (const auto& [kunci, baris] : data) {
    const std::string id = kunci.as_string();
    // A villager who is not available gets no card and is left out of the total as well.
    if (!NpcData::tersedia(id)) continue;
    ids.push_back(id);
    ++total;
    if (Relationship::sudah_kenal(id)) ++kenal;
  }
  eng::HBoxContainer* atas = _landscape_atas("Kontak", WARNA_APP);
  // The formatted line is already translated, so the label's own translation is off. The arguments
  // follow the text, known first: with 4 of 12 met they are 4 and 12.
  auto petunjuk = teks(trf("Ketuk warga yang sudah dikenal untuk lihat detail  ·  Sudah kenal %d dari %d orang", kenal, total),
                       13, ABU, false);
  petunjuk->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  petunjuk->set_horizontal_alignment(eng::HAlign::RIGHT);
  petunjuk->set_vertical_alignment(eng::VAlign::CENTER);
  petunjuk->set_size_flags_vertical(eng::Control::SIZE_FILL);
  atas->add_child(std::move(petunjuk));

  eng::VBoxContainer* list = _scroll_list();
  auto grid = std::make_unique<eng::GridContainer>("Kartu");
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 8);
  grid->add_theme_constant_override("v_separation", 8);
  grid->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  // The grid lies between the cards and the scroll area, so it must not hold on to the pointer in
  // the gaps.
  grid->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::GridContainer* g = list->add_child(std::move(grid));

  for (const std::string& id : ids) {
    const bool dikenal = Relationship::sudah_kenal(id);
    const std::string nama = data.get(id).as_dictionary().get_string("nama");
    const bool rom = NpcData::romantis(id);
    const Color w = warna_npc(id);
    auto kartu = ShopUI::panel(dikenal ? KARTU_KENAL : KARTU_ASING, TEPI_KARTU, 12, 2, 8);
    kartu->set_name("Kontak_" + id);
    kartu->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
    auto isi = std::make_unique<eng::HBoxContainer>("Isi");
    isi->add_theme_constant_override("separation", 10);
    isi->add_child(_avatar(nama, w, !dikenal));
    auto kolom = std::make_unique<eng::VBoxContainer>("Baris");
    kolom->add_theme_constant_override("separation", 2);
    kolom->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
    auto pertama = std::make_unique<eng::HBoxContainer>("Nama");
    pertama->add_theme_constant_override("separation", 6);
    pertama->add_child(teks(dikenal ? nama : "???", 17, TEKS, false));
    // The scene is looked up only for a villager already met, so a stranger's card gives no hint
    // that one is waiting. The same result drives both the star beside the name and the line under
    // the level.
    const SpecialScene* scene = dikenal ? _scene_spesial(id) : nullptr;
    if (scene) pertama->add_child(teks("*", 17, WARNA_SPESIAL, false));
    if (dikenal) pertama->add_child(teks(rom ? "Romantis" : "Teman", 14, w));
    kolom->add_child(std::move(pertama));
    if (!dikenal) {
      kolom->add_child(teks("Belum pernah ketemu", 13, ABU));
    } else {
      kolom->add_child(teks(garis_level(Relationship::level(id), rom), 15, w, false));
      if (scene) kolom->add_child(paragraf(eng::formatv("(%s)", scene->teks_info()), 12, WARNA_SPESIAL, false));
    }
    isi->add_child(std::move(kolom));
    kartu->add_child(std::move(isi));
    // The raw pointer stays usable after the move because the grid now owns the card; the pointer
    // handling is set up once all the children are in place, since abaikan_pointer reaches only
    // those that exist.
    eng::PanelContainer* k = g->add_child(std::move(kartu));
    if (dikenal) {
      // id is captured by value, as the vector it comes from ends with this method.
      _buat_bisa_diketuk(*k, [this, id] { _kontak_detail(id); });
    } else {
      abaikan_pointer(*k);
      // A stranger's card has no action but still passes the pointer on, so a drag that begins on
      // it scrolls the list.
      k->set_mouse_filter(eng::MouseFilter::PASS);
    }
  }
}

// Expects an id from NpcData. It is entered from a tap on a card, and the tap sound is played here
// because _buat_bisa_diketuk plays none.
void PhoneUI::_kontak_detail(const std::string& id) {
  Sfx::play(this, "tap", SUARA_TAP_DB);
  const std::string nama = NpcData::get_npc(id).get_string("nama");
  const bool rom = NpcData::romantis(id);
  const Color w = warna_npc(id);
  // Without this callback the back button would call _tutup_kontak; with it, the player returns to
  // the grid, which is built anew.
  _landscape_atas(nama, w, [this] {
    Sfx::play(this, "tap", SUARA_TAP_DB);
    _kontak();
  });

  auto scroll = std::make_unique<SwipeScroll>("Gulir");
  scroll->set_horizontal_scroll_mode(eng::ScrollMode::DISABLED);
  scroll->set_size_flags_vertical(eng::Control::SIZE_EXPAND_FILL);
  SwipeScroll* s = _screen->add_child(std::move(scroll));
  auto dua = std::make_unique<eng::HBoxContainer>("Kolom");
  dua->add_theme_constant_override("separation", 16);
  dua->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  eng::HBoxContainer* kolom = s->add_child(std::move(dua));

  auto kiri = std::make_unique<eng::VBoxContainer>("Kiri");
  kiri->add_theme_constant_override("separation", 6);
  // The left column keeps at least 150 units for the avatar and the story marks, and the right one
  // expands into the remaining width.
  kiri->set_custom_minimum_size({150, 0});
  auto pusat = std::make_unique<eng::CenterContainer>("Avatar");
  pusat->add_child(NpcAvatar::buat(nama, 96));
  kiri->add_child(std::move(pusat));
  auto level = teks(garis_level(Relationship::level(id), rom), 15, w, false);
  level->set_horizontal_alignment(eng::HAlign::CENTER);
  kiri->add_child(std::move(level));
  auto jenis = teks(rom ? "Romantis" : "Teman", 14, w);
  jenis->set_horizontal_alignment(eng::HAlign::CENTER);
  kiri->add_child(std::move(jenis));
  // The block is null for a villager without a story, so it is tested before it is added.
  if (auto cerita = _blok_cerita(id)) kiri->add_child(std::move(cerita));
  kolom->add_child(std::move(kiri));

  auto kanan = std::make_unique<eng::VBoxContainer>("Kanan");
  kanan->add_theme_constant_override("separation", 6);
  kanan->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  const eng::Dictionary profil = NpcProfil::get_profil(id);
  // A villager without a profile loses only these lines; the tastes, the schedule and the gift
  // hint follow in either case.
  if (!profil.empty()) {
    kanan->add_child(teks(profil.get_string("julukan"), 17, w.darkened(0.1f)));
    kanan->add_child(_baris_info("Peran", profil.get_string("peran")));
    kanan->add_child(_baris_info("Usia", profil.get_string("usia")));
    // The birthday is checked in NpcData, not in the profile, and a placeholder takes its place
    // when it is empty.
    const bool ada_ultah = !NpcData::ulang_tahun(id).empty();
    kanan->add_child(_baris_info("Ulang tahun", ada_ultah ? NpcData::teks_ulang_tahun(id) : "Tidak diketahui"));
    kanan->add_child(paragraf(profil.get_string("ringkas"), 14, TEKS));
  }
  kanan->add_child(_blok_selera(id, "suka", "Disukai", HIJAU));
  kanan->add_child(_blok_selera(id, "tidak_suka", "Tidak disukai", MERAH));
  kanan->add_child(_blok_jadwal(id));
  // The backslash keeps two question marks and the quote after them from being read as a trigraph
  // by compilers that still support those.
  kanan->add_child(paragraf("Beri hadiah ke warga ini untuk mengetahui selera ('??\?' akan terbuka satu per satu).", 12, ABU));
  kolom->add_child(std::move(kanan));
  _muncul_layar();
}

// Returns null when the villager has no story entries, which the caller takes as no block at all.
// Otherwise it gives a count, one mark per entry in list order, a legend and, if there is one, a
// hint.
std::unique_ptr<eng::Control> PhoneUI::_blok_cerita(const std::string& id) {
  const std::vector<CeritaNpc::Entri> daftar = CeritaNpc::daftar(id);
  if (daftar.empty()) return nullptr;
  auto blok = std::make_unique<eng::VBoxContainer>("Cerita");
  blok->add_theme_constant_override("separation", 3);
  const auto [selesai, semua] = CeritaNpc::hitung(id);
  auto judul = teks(trf("Cerita %d/%d", selesai, semua), 14, TEKS, false);
  judul->set_horizontal_alignment(eng::HAlign::CENTER);
  blok->add_child(std::move(judul));
  auto baris = std::make_unique<eng::HFlowContainer>("Langkah");
  baris->set_alignment(eng::BoxAlignment::CENTER);
  baris->add_theme_constant_override("h_separation", 3);
  for (const CeritaNpc::Entri& e : daftar) {
    // There is no default branch, so a status added to the enum needs its own mark here and in the
    // legend below, or its step would be left out of the row.
    switch (e.status) {
      case CeritaNpc::Status::SELESAI: baris->add_child(teks("●", 16, HIJAU, false)); break;
      case CeritaNpc::Status::SIAP: baris->add_child(teks("◎", 16, WARNA_SPESIAL, false)); break;
      case CeritaNpc::Status::BELUM: baris->add_child(teks("○", 16, ABU, false)); break;
    }
  }
  blok->add_child(std::move(baris));
  auto legenda = teks("● selesai  ◎ siap  ○ belum", 11, ABU);
  legenda->set_horizontal_alignment(eng::HAlign::CENTER);
  blok->add_child(std::move(legenda));
  const CeritaNpc::Petunjuk p = CeritaNpc::petunjuk(id);
  // The hint takes the special colour when its step is ready, matching the ready mark above, and
  // grey otherwise. An empty hint adds no line.
  if (!p.teks.empty()) blok->add_child(paragraf(p.teks, 12, p.siap ? WARNA_SPESIAL : ABU, false));
  return blok;
}

// The key and the value are translated one by one before they are joined, because the joined line
// is not itself a text to look up. That is why the label's own translation is turned off.
std::unique_ptr<eng::Label> PhoneUI::_baris_info(const std::string& kunci, const std::string& nilai) {
  return paragraf(trf("%s: %s", tr(kunci), tr(nilai)), 14, TEKS, false);
}

// The grid has four columns and fills in the order of adding: 4 headings, then 7 rows of a day
// name and 3 places, 32 cells in all. A cell left out would shift all that follow, so an unknown
// place still gets one.
std::unique_ptr<eng::Control> PhoneUI::_blok_jadwal(const std::string& id) {
  auto blok = std::make_unique<eng::VBoxContainer>("Jadwal");
  blok->add_theme_constant_override("separation", 4);
  blok->add_child(teks("Jadwal", 15, TEKS));
  auto grid = std::make_unique<eng::GridContainer>("Tabel");
  grid->set_columns(4);
  grid->add_theme_constant_override("h_separation", 10);
  grid->add_theme_constant_override("v_separation", 2);
  for (const char* k : {"Hari", "Pagi", "Siang", "Malam"}) grid->add_child(teks(k, 12, ABU));
  GameCalendar* cal = GameCalendar::instance.get();
  // Without a calendar both values are -1, which no loop index equals, so nothing is highlighted.
  const int hari_ini = cal ? cal->get_weekday() : -1;
  // The cast relies on the phase values matching the column order, with 0 for Pagi, 1 for Siang
  // and 2 for Malam. A value beyond those would highlight the day's name but no place.
  const int fase_ini = cal ? static_cast<int>(cal->phase) : -1;
  for (int hari = 0; hari < 7; ++hari) {
    grid->add_child(teks(GameCalendar::nama_hari(hari), 12, hari == hari_ini ? ORANYE : TEKS, false));
    for (int fase = 0; fase < 3; ++fase) {
      const std::string tempat = NpcLocator::lokasi_jadwal(id, hari, fase);
      // The current moment is tested first, so its cell is orange even when the place is unknown.
      // With weekday 2 and phase 1, the orange cells are the name of the third day and its Siang
      // entry; elsewhere an empty place is grey and a known one teal.
      const Color w = hari == hari_ini && fase == fase_ini ? ORANYE : tempat.empty() ? ABU : TEAL;
      // Only the placeholder is translated here; the place name is shown just as the locator
      // returned it.
      auto sel = teks(tempat.empty() ? tr("(tidak diketahui)") : tempat, 12, w, false);
      sel->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
      grid->add_child(std::move(sel));
    }
  }
  blok->add_child(std::move(grid));
  return blok;
}

// Taste ids come from more than one catalogue. Gifts and fish get their name from FishDB, and
// every other id is taken to be a rice filling.
std::string PhoneUI::_nama_selera(const std::string& item_id) {
  if (HadiahData::adalah(item_id) || FishDB::get_fish(item_id)) return FishDB::nama_barang(item_id);
  return NasiBungkus::nama_isian(item_id);
}

// The exact value "suka" selects the likes; any other value selects the dislikes. jenis also goes
// into the node name, which keeps the two blocks apart.
std::unique_ptr<eng::Control> PhoneUI::_blok_selera(const std::string& id, const std::string& jenis,
                                                    const std::string& judul, Color warna) {
  const std::vector<std::string> daftar =
      urutan_selera(id, jenis == "suka" ? NpcData::daftar_suka(id) : NpcData::daftar_tidak_suka(id));
  int terbuka = 0;
  // Counts with the same test that uncovers the chips below, so the heading and the chips agree:
  // two known out of five reads as 2/5.
  for (const std::string& item : daftar) terbuka += Relationship::selera_diketahui(id, item) ? 1 : 0;
  auto blok = std::make_unique<eng::VBoxContainer>("Selera_" + jenis);
  blok->add_theme_constant_override("separation", 4);
  blok->add_child(teks(trf("%s (%d/%d)", tr(judul), terbuka, static_cast<int>(daftar.size())), 15,
                       warna.darkened(0.1f), false));
  auto chip = std::make_unique<eng::HFlowContainer>("Chip");
  chip->add_theme_constant_override("h_separation", 6);
  chip->add_theme_constant_override("v_separation", 6);
  chip->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  for (const std::string& item : daftar) {
    const bool tahu = Relationship::selera_diketahui(id, item);
    // A known taste gets its colour moved four fifths of the way to white: the green 0.2, 0.6, 0.3
    // becomes 0.84, 0.92, 0.86, pale enough for the darkened text on it.
    const Color isi = tahu ? warna.lerp(Color(1, 1, 1), 0.8f) : Color(0.9f, 0.9f, 0.92f);
    auto c = ShopUI::panel(isi, tahu ? warna : TEPI_KARTU, 10, 1, 5);
    c->set_mouse_filter(eng::MouseFilter::IGNORE);
    // An unknown taste still gets a chip, so the player sees how many are left to find but not
    // what they are. The name is translated here, and the label therefore does not translate it
    // again.
    c->add_child(teks(tahu ? tr(_nama_selera(item)) : "???", 12, tahu ? warna.darkened(0.3f) : ABU, false));
    chip->add_child(std::move(c));
  }
  blok->add_child(std::move(chip));
  return blok;
}

}  // namespace padaro
