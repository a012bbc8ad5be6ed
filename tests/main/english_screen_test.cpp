// The fixture scripts played in English: every text on screen along the way must be English.
// Three kinds of Indonesian are caught with few false alarms: a text that is itself an entry of
// the catalogue with a different English (set without passing through the catalogue, or in the
// wrong context); a text holding an Indonesian function word (filled before it was translated,
// stored filled, or without an entry); and a text holding a word that only the catalogue's
// Indonesian uses (a dish or shop name left as written). The texts are read from the controls
// (whole) and from what the frame draws (line by line: speech bubbles, signs, and panels and
// pictures that draw their own words). The scripts tap by their Indonesian texts, found here by
// their English, filled templates included; a tap that finds nothing fails, as the play after it
// would go unread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/po_catalog.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/scene_registry.hpp"
#include "engine/text_format.hpp"
#include "engine/script_player.hpp"
#include "engine/translation_server.hpp"
#include "engine/user_data.hpp"
#include "engine/viewport.hpp"
#include "main/demo_scenes.hpp"
#include "main/game_scenes.hpp"
#include "save/save_game.hpp"
#include "settings/bahasa.hpp"
#include "shell/info_awal.hpp"
#include "support/demo_skrip.hpp"
#include "support/test_game.hpp"

namespace {

struct Skrip {
  std::string file;   // under tests/fixtures/scripts
  std::string scene;  // empty: from the title, continuing slot
  std::string slot = {};   // a committed slot (tests/fixtures/slots) put in place as slot 1
  std::string slot2 = {};  // and one as slot 2, for a script that loads it in play
  size_t meleset = 0;      // taps the script itself misses, in Indonesian too (on a panel closed by then)
};

void PrintTo(const Skrip& s, std::ostream* os) { *os << s.file; }

std::vector<Skrip> semua_skrip() {
  std::vector<Skrip> out = {
      // A new game from its opening.
      {"papan_quest.txt", "scenes/main", "", "", 1},
      {"sapa_warga.txt", "scenes/main", "", "", 1},
      {"sleep_in_bed.txt", "scenes/main"},
      {"sms_hari_kedua.txt", "scenes/main"},
      {"hp_aplikasi.txt", "scenes/main"},
      {"hp_pesan.txt", "scenes/main", "", "", 1},
      {"warung_shift.txt", "scenes/main"},
      {"daily_report_tips.txt", "scenes/main"},
      {"walk_village.txt", "scenes/main"},
      {"atm_bank.txt", "scenes/main", "", "", 2},
      {"bangunan_renovasi.txt", "scenes/main"},
      {"cafe_counter_buy.txt", "scenes/main"},
      {"cafe_day_night.txt", "scenes/main"},
      {"kamar_malam.txt", "scenes/main"},
      {"kontak_jadwal.txt", "scenes/main", "", "", 1},
      {"tas_kopi_susu.txt", "scenes/main"},
      {"warga_siang_malam.txt", "scenes/main"},
      {"walk_padaro_jalan2_kamar.txt", "scenes/main"},
      // The demos.
      {"demo_cash.txt", "demo/cash"},
      {"demo_toko.txt", "demo/toko"},
      {"demo_toko_beli.txt", "demo/toko"},
      {"demo_busana.txt", "demo/busana"},
      {"minuman_pesanan.txt", "demo/minuman"},
      {"minuman_bebas.txt", "demo/minuman_bebas"},
      {"minuman_tutor.txt", "demo/minuman_tutor"},
      {"warung_minuman.txt", "demo/warung_minuman"},
      {"warung_minuman_tutor.txt", "demo/warung_minuman_tutor"},
      {"warung_pelanggan.txt", "demo/warung_pelanggan"},
      {"bola.txt", "demo/bola"},
      {"cerdas_cermat.txt", "demo/cerdas_cermat"},
      {"karung.txt", "demo/karung"},
      {"kerupuk.txt", "demo/kerupuk"},
      {"layangan.txt", "demo/layangan"},
      // Later days, continued from the title.
      {"login_harian.txt", "", "login_hari2.dat"},
      {"kalender.txt", "", "kalender.dat"},
      {"tukar_uang.txt", "", "atm_awal.dat"},
      {"kerja_kuli.txt", "", "kuli_awal.dat"},
      {"acara_kampung.txt", "", "acara_awal.dat", "", 1},
      {"warung_tutorial.txt", "", "tutorial_awal.dat"},
      {"tutorial_awal.txt", "", "tutorial_awal.dat"},
      {"unstuck.txt", "", "kuli_awal.dat"},
      {"outings.txt", "", "outing_dermaga.dat", "outing_gunung2.dat"},
      {"pelajaran.txt", "", "kelas_kamis.dat", "iqro_jumat.dat"},
      {"kerja.txt", "", "kerja_taman.dat", "kuli_awal.dat"},
      {"orang_lewat.txt", "", "kuli_awal.dat"},
      {"title_new_game_door_load.txt", ""},
      {"title_new_game_over_slot.txt", "", "login_hari2.dat"},
  };
  // Every help minigame won and lost, from its launcher.
  std::vector<std::string> minigame;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(eng::Engine::built_in_data_root()) /
                                                           "tests/fixtures/scripts/minigame")) {
    minigame.push_back(e.path().filename().string());
  }
  std::sort(minigame.begin(), minigame.end());
  for (const std::string& f : minigame) {
    out.push_back({"minigame/" + f, "demo/minigame/" + f.substr(0, f.rfind('_')), "", ""});
  }
  return out;
}

// Words only Indonesian uses: none is an English word.
const std::set<std::string> KATA_TUGAS = {"dan",    "yang",  "di",   "ke",   "untuk", "belum", "sudah", "tidak",
                                          "dengan", "dari",  "ini",  "itu",  "lagi",  "juga",  "bisa",  "akan",
                                          "sedang", "harus", "kamu", "atau", "sama",  "ada"};
// Names that keep their Indonesian words in English: a street, the honorific of a customer's
// name ("Mbak Dewi"), which the English keeps as it keeps "Pak" and "Bu", the language picker,
// which speaks both languages so that either reader finds it, and a player's name a script types.
const char* const NAMA[] = {"Serba Ada", "Mbak ", "Bahasa Indonesia", "Pilih bahasa / ", "Bahasa / ", "Budi"};

// A canvas that draws nothing and keeps each line of text it is asked to draw.
class TeksCanvas final : public eng::Canvas {
 public:
  std::set<std::string> baris;

 protected:
  void _draw_rect(const eng::Rect2&, eng::Color, bool, float) override {}
  void _draw_style_box(const eng::StyleBoxFlat&, const eng::Rect2&) override {}
  void _draw_circle(eng::Vector2, float, eng::Color, bool, float, bool) override {}
  void _draw_arc(eng::Vector2, float, float, float, int, eng::Color, float, bool) override {}
  void _draw_polyline(std::span<const eng::Vector2>, eng::Color, float, bool) override {}
  void _draw_dashed_line(eng::Vector2, eng::Vector2, eng::Color, float, float) override {}
  void _draw_polygon(std::span<const eng::Vector2>, std::span<const eng::Color>, std::span<const eng::Vector2>,
                     const eng::Texture*) override {}
  void _draw_texture(const eng::Texture&, const eng::Rect2&, const eng::Rect2&, eng::Color,
                     const eng::TextureDraw&) override {}
  void _draw_string(const eng::Font&, eng::Vector2, std::string_view text, int, int, eng::Color) override {
    baris.emplace(text);
  }
  void _clear(eng::Color) override {}
};

std::string satu_baris(const std::string& teks) {
  std::string out;
  for (char c : teks) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// The words of teks in lower case, the names above left out.
std::vector<std::string> kata(std::string teks) {
  for (const char* nama : NAMA) {
    for (size_t at; (at = teks.find(nama)) != std::string::npos;) teks.replace(at, std::string_view(nama).size(), " ");
  }
  std::vector<std::string> out;
  std::string w;
  for (char ch : teks + " ") {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalpha(c)) {
      w += static_cast<char>(std::tolower(c));
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  return out;
}

std::optional<eng::PoCatalog> katalog_inggris() {
  return eng::PoCatalog::load(std::string(eng::Engine::data_root()) + "/assets/i18n/en.po");
}

// The values of teks read against the catalogue template pola ("%s" any text, "%d" a whole
// number), or nothing when it does not fit.
bool cocok(std::string_view pola, std::string_view teks, eng::Array& isi) {
  if (pola.empty()) return teks.empty();
  if (pola.size() >= 2 && pola[0] == '%' && (pola[1] == 's' || pola[1] == 'd')) {
    for (size_t n = 1; n <= teks.size(); ++n) {
      const std::string_view nilai = teks.substr(0, n);
      const bool angka = std::all_of(nilai.begin(), nilai.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
      if (pola[1] == 'd' && (!angka || n > 9)) break;
      isi.push_back(pola[1] == 'd' ? eng::Variant(int64_t(std::stoll(std::string(nilai)))) : eng::Variant(padaro::tr(nilai)));
      if (cocok(pola.substr(2), teks.substr(n), isi)) return true;
      isi.erase_at(isi.size() - 1);
    }
    return false;
  }
  const size_t lit = pola.size() >= 2 && pola.substr(0, 2) == "%%" ? 2 : 1;
  if (teks.empty() || teks[0] != pola[lit - 1]) return false;
  return cocok(pola.substr(lit), teks.substr(1), isi);
}

// What a script's Indonesian text shows in English: its translation (in the buttons' context
// too), a numbered choice's, or a filled template's with its values translated.
std::vector<std::string> dalam_inggris(const eng::PoCatalog& po, const std::string& teks) {
  std::vector<std::string> out{teks, padaro::tr(teks), padaro::tr(teks, padaro::KONTEKS_TOMBOL)};
  if (teks.size() > 3 && std::isdigit(static_cast<unsigned char>(teks[0])) && teks.substr(1, 2) == ". ") {
    out.push_back(teks.substr(0, 3) + padaro::tr(teks.substr(3)));
  }
  for (const eng::PoEntry* e : po.entries()) {
    if (e->msgstr.empty() || e->msgid.find('%') == std::string::npos) continue;
    eng::Array isi;
    if (cocok(e->msgid, teks, isi)) out.push_back(eng::format(e->msgstr[0], isi));
  }
  return out;
}

// Tells an Indonesian text from an English one by the English catalogue.
class Pemeriksa {
 public:
  explicit Pemeriksa(const eng::PoCatalog& po) : _po(po) {
    std::set<std::string> inggris;
    for (const eng::PoEntry* e : po.entries()) {
      for (const std::string& m : e->msgstr) {
        for (std::string& w : kata(m)) inggris.insert(std::move(w));
      }
    }
    for (const eng::PoEntry* e : po.entries()) {
      for (std::string& w : kata(e->msgid)) {
        if (w.size() > 2 && !inggris.count(w)) _kosakata.insert(std::move(w));
      }
    }
  }

  // What is Indonesian about t, or nothing when it reads as English.
  std::optional<std::string> temuan(const std::string& t) const {
    const eng::PoEntry* e = _po.find(t);
    if (e && !e->msgstr.empty() && e->msgstr[0] != t) return "untranslated: " + satu_baris(t);
    for (const std::string& w : kata(t)) {
      if (KATA_TUGAS.count(w) || _kosakata.count(w)) return "Indonesian word '" + w + "': " + satu_baris(t);
    }
    return std::nullopt;
  }

 private:
  const eng::PoCatalog& _po;
  std::set<std::string> _kosakata;  // the words of its Indonesian that none of its English uses
};

TEST(EnglishScreenCheck, TellsIndonesianFromEnglishWithTheGamesNames) {
  const std::optional<eng::PoCatalog> po = katalog_inggris();
  ASSERT_TRUE(po);
  const Pemeriksa cek(*po);
  const struct {
    const char* teks;
    bool indonesia;
  } cases[] = {
      {"Tutup", true},                         // a catalogue text shown as written
      {"Beli bahan di pasar", true},           // function words
      {"- Nasi Putih\n- Telur Dadar", true},  // words only the Indonesian texts use
      {"Closed", false},
      {"Cantika Boutique · Serba Ada Street", false},
      {"Dani is on his night patrol.", false},
      {"QRIS Payment · Mbak Dewi", false},
      {"Pak Damar", false},
  };
  for (const auto& c : cases) EXPECT_EQ(cek.temuan(c.teks).has_value(), c.indonesia) << c.teks;
}

class EnglishScreenTest : public padaro_test::TestGame, public ::testing::WithParamInterface<Skrip> {
 protected:
  void TearDown() override {
    padaro::InfoAwal::sudah_tampil = false;
    tree().change_scene_to(nullptr);
    step(1, 0);
    eng::SceneRegistry::clear();
    TestGame::TearDown();
  }
};

TEST_P(EnglishScreenTest, EveryTextOnScreenIsEnglish) {
  const Skrip& s = GetParam();
  const std::optional<eng::PoCatalog> po = katalog_inggris();
  ASSERT_TRUE(po);
  const Pemeriksa cek(*po);
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  // As a player who picked English in the settings: the game applies that choice as it starts.
  padaro::Bahasa::set_pilihan("en");

  std::optional<eng::ScriptPlayer> sp = padaro_test::muat_skrip(s.file);
  ASSERT_TRUE(sp);
  // The scripts tap by the Indonesian texts: here they find what those texts show in English.
  sp->find_text = [&po](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
    for (const std::string& cari : dalam_inggris(*po, text)) {
      if (eng::Control* c = eng::Gui::of(t).find_control_showing(cari)) return c->get_screen_rect().center();
    }
    return std::nullopt;
  };
  eng::log::Capture log;
  padaro::register_game_scenes();
  padaro::register_demo_scenes();
  const std::string scene = !s.scene.empty() ? s.scene : padaro::first_scene();
  const std::filesystem::path slots = std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots";
  if (!s.slot2.empty()) std::filesystem::copy_file(slots / s.slot2, eng::UserData::root() / padaro::SaveGame::path_slot(2));
  if (!s.slot.empty()) std::filesystem::copy_file(slots / s.slot, eng::UserData::root() / padaro::SaveGame::path_slot(1));
  // The first-run card shows on the title, which the scripts from it tap away.
  padaro::InfoAwal::sudah_tampil = !s.scene.empty();
  if (s.scene.empty() || scene == "scenes/main") padaro::add_run_nodes(tree());
  ASSERT_TRUE(tree().change_scene(scene)) << scene;

  const bool demo = scene.starts_with("demo/");
  eng::Viewport viewport(tree());
  TeksCanvas canvas;
  std::set<std::string> terlihat;
  std::set<std::string> lewati;  // a demo's own status line, read by its tests and not in the game
  for (int i = 0; i < 60 * 60 * 8 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
    if (i % 6 != 0) continue;
    for (eng::Control* c : root()->find_descendants<eng::Control>()) {
      if (!c->is_visible_in_tree()) continue;
      std::string t;
      if (auto* l = dynamic_cast<eng::Label*>(c)) t = l->displayed_text();
      if (auto* b = dynamic_cast<eng::Button*>(c)) t = b->displayed_text();
      if (auto* r = dynamic_cast<eng::RichTextLabel*>(c)) t = r->get_parsed_text();
      if (t.empty()) continue;
      (demo && c->name() == "Hasil" ? lewati : terlihat).insert(std::move(t));
    }
    viewport.draw(canvas);
  }
  EXPECT_TRUE(sp->finished() || sp->wants_quit()) << "the script ran to its end";
  // A tap that found nothing in English leaves the rest of the play off its way, unread.
  std::string meleset;
  size_t n_meleset = 0;
  for (const std::string& l : log.lines()) {
    if (l.find("no control shows") == std::string::npos) continue;
    ++n_meleset;
    meleset += "\n  " + l;
  }
  EXPECT_LE(n_meleset, s.meleset) << "taps that found nothing:" << meleset;
  // A drawn line that is part of a control's text was read whole with it (a text typed out
  // letter by letter draws its word beginnings); the others are the frame's own texts.
  for (const std::string& b : canvas.baris) {
    const auto di_dalam = [&b](const std::set<std::string>& teks) {
      return std::any_of(teks.begin(), teks.end(), [&b](const std::string& t) { return t.find(b) != std::string::npos; });
    };
    if (!di_dalam(terlihat) && !di_dalam(lewati)) terlihat.insert(b);
  }
  for (const std::string& t : terlihat) {
    if (std::optional<std::string> f = cek.temuan(t)) ADD_FAILURE() << s.file << ": " << *f;
  }
}

INSTANTIATE_TEST_SUITE_P(Skrip, EnglishScreenTest, ::testing::ValuesIn(semua_skrip()),
                         [](const ::testing::TestParamInfo<Skrip>& info) {
                           std::string n = info.param.file.substr(0, info.param.file.find('.'));
                           std::replace(n.begin(), n.end(), '/', '_');
                           return n;
                         });

}  // namespace
