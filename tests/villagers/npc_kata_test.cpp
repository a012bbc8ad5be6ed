// The villagers' words as the game ships them: each villager's talk keys, bands and line counts,
// their chatter and greetings, placeholders only where their kind is filled, no tags, lines
// that reach the dialogue box as written, and an English entry for every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/dialogue_parser.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/resources.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {
namespace {

using json = nlohmann::ordered_json;
using Counts = std::vector<int>;

// The id is pasted into two key names: "kampung_meriah" gives "obrolan_event_kampung_meriah" for
// berjalan and "obrolan_event_kampung_meriah_selesai" for selesai.
struct Acara {
  const char* id;
  int berjalan;  // while it runs
  int selesai;   // its evening
};

// One villager's words. A phase table lists its bands' counts in band order; an empty one means
// the villager has no such table. ultah 0: the built-in birthday lines serve.
struct Warga {
  const char* id;
  int umum;
  // An empty list and a list of zeros differ: {} demands that the file lacks the key, while {0, 0,
  // 0} demands the table with all its bands, each holding an empty list.
  Counts pagi, siang, malam;
  std::vector<Acara> acara;
  // Zero means the file must have no "obrolan_khusus" key at all.
  int khusus;
  int suka, normal, tidak_suka;
  int ultah;
  int sapa = 3;
  std::vector<std::pair<std::string, Counts>> hari = {};  // weekday and weekday-map tables
};

// Stands above WARGA because the rows copy it while they are built, and these objects are
// initialised in the order they are defined.
const std::vector<Acara> DUA_ACARA = {{"kampung_meriah", 2, 1}, {"cerdas_cermat", 1, 1}};

// Rows are filled by position, so a new field anywhere but at the end shifts the numbers after it.
// In bu_yani's row the tail 3, 1, 1, 1, 1, 4 reads as three special entries, one line for each of
// the three gift reactions, one birthday line and four greetings.
const Warga WARGA[] = {
    {"bu_lala", 7, {}, {}, {}, {}, 2, 2, 2, 2, 0},
    {"kang_cecep", 6, {}, {}, {}, {}, 0, 2, 2, 2, 1},
    {"bu_yani", 6, {4, 4, 4}, {4, 4, 4}, {0, 0, 0}, DUA_ACARA, 3, 1, 1, 1, 1, 4},
    {"pak_yanto", 6, {5, 3, 3}, {5, 3, 3}, {5, 3, 3}, DUA_ACARA, 0, 2, 2, 2, 0},
    {"jamal", 6, {4, 4, 4}, {4, 4, 4}, {0, 0, 0}, DUA_ACARA, 4, 1, 1, 1, 1},
    {"ustad_saipul", 6, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, DUA_ACARA, 1, 1, 1, 1, 1},
    {"rani", 6, {4, 4, 4, 4}, {4, 4, 4, 4}, {3, 3, 3, 3}, DUA_ACARA, 0, 1, 1, 1, 0},
    {"pak_damar", 6, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}, DUA_ACARA, 0, 1, 1, 1, 0},
    {"mei", 7, {4, 4, 4}, {4, 4, 4}, {0, 0, 0}, DUA_ACARA, 0, 1, 1, 1, 0, 3,
     {{"obrolan_selasa_pagi_puskesmas", {3, 3, 3}}, {"obrolan_jumat_pagi", {3, 3, 3}}, {"obrolan_jumat_siang", {3, 3, 3}}}},
    {"tirto", 7, {4, 4, 4}, {4, 4, 4}, {0, 0, 0}, {{"kampung_meriah", 1, 1}, {"cerdas_cermat", 1, 1}}, 0, 1, 1, 1, 0},
    {"laras", 6, {4, 4, 4}, {4, 4, 4}, {3, 3, 3},
     {{"kampung_meriah", 1, 1}, {"cerdas_cermat", 1, 1}, {"adu_layangan", 1, 1}}, 0, 1, 1, 1, 0},
    {"joko", 6, {5, 3, 3}, {5, 3, 3}, {5, 3, 3},
     {{"kampung_meriah", 2, 1}, {"cerdas_cermat", 1, 1}, {"adu_layangan", 1, 1}}, 0, 2, 2, 2, 0},
    {"dani", 6, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, DUA_ACARA, 0, 1, 1, 1, 0},
};

// A chatter id with its counts of "umum" and "sapa" lines.
struct Celotuk {
  std::string id;
  // Only these two counts vary by id; the chatter test holds the other four kinds at two lines
  // each.
  int umum, sapa;
};

// Every villager chatters, and so does the builder at work, who is no villager of his own.
std::vector<Celotuk> semua_celotuk() {
  std::vector<Celotuk> out;
  for (const Warga& w : WARGA) out.push_back({w.id, 4, w.sapa});
  out.push_back({"joko_bangun", 6, 3});
  return out;
}

// Order matters here: cek_tabel compares these names with the file's keys in the order they are
// written.
const std::vector<std::string> TIGA_PITA = {"0-20", "21-50", "51-100"};
const std::vector<std::string> EMPAT_PITA = {"0-20", "21-50", "51-80", "81-100"};
const std::vector<std::string> JENIS_CELOTUK = {"umum", "pagi", "siang", "malam", "sapa", "sapa_akrab"};

// Sets which rules cek_teks applies: only HADIAH may use {nama_item}, only OBROLAN may hold
// several lines split by '|', and CELOTUK skips the dialogue parser.
enum class Jenis { OBROLAN, HADIAH, CELOTUK };

std::vector<std::string> pecah(const std::string& s, char c) {
  // Starting with one empty piece means the result is never empty, and empty pieces are kept:
  // "a||b" gives "a", "", "b". cek_teks relies on that to catch a doubled or trailing bar.
  std::vector<std::string> out(1);
  for (char ch : s) {
    if (ch == c) {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}

// The placeholders a text uses (a translation may name the player fewer times, never not at all).
std::set<std::string> tanda(const std::string& s) {
  static const std::regex re(R"(\{[^{}]*\})");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) {
    out.insert(it->str());
  }
  return out;
}

class NpcKataTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    po = eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
    // A fatal failure in SetUp keeps the test body from running, so cek_teks can use po without
    // checking it.
    ASSERT_TRUE(po.has_value());
  }

  static json baca(const std::string& path) {
    std::optional<std::string> teks = eng::Resources::read_text(path);
    EXPECT_TRUE(teks.has_value()) << path;
    // Exceptions are off, so broken JSON comes back as a discarded value and a missing file as
    // null. Neither is an object, and the callers' is_object() assertion stops the test there.
    return teks ? json::parse(*teks, nullptr, false) : json();
  }

  // One text of a villager: its placeholders, tags, form and English entry.
  void cek_teks(const std::string& s, Jenis jenis, const std::string& dimana) {
    SCOPED_TRACE(dimana + ": " + s);
    for (const std::string& t : tanda(s)) {
      EXPECT_TRUE(t == "{panggilan}" || (t == "{nama_item}" && jenis == Jenis::HADIAH)) << t;
    }
    EXPECT_EQ(s.find_first_of("<>[]"), std::string::npos) << "a tag";
    if (jenis != Jenis::OBROLAN) {
      EXPECT_EQ(s.find('|'), std::string::npos) << "one line only";
    }
    const std::vector<std::string> baris = pecah(s, '|');
    if (jenis != Jenis::CELOTUK) {
      // The talk code hands the lines to the dialogue parser as one block: each must come out
      // as a plain line of the villager, not a speaker, a choice or a comment.
      std::string blok = "[start]";
      // "Halo|Apa kabar?" becomes "[start]", "Halo" and "Apa kabar?" on three lines, and must
      // parse to one entry without a speaker whose lines are those two.
      for (const std::string& b : baris) blok += "\n" + b;
      const DialogueData d = DialogueParser::parse(blok, "kata");
      EXPECT_TRUE(DialogueParser::last_errors.empty());
      // Fatal, since the checks below index the first entry. It only leaves cek_teks; the caller
      // goes on to the next text.
      ASSERT_EQ(d.entries.size(), 1u);
      EXPECT_EQ(d.entries[0].speaker, "");
      EXPECT_TRUE(d.entries[0].choices.empty());
      EXPECT_EQ(d.entries[0].lines, baris);
    }
    for (const std::string& b : baris) {
      EXPECT_FALSE(b.empty());
      // Each piece between bars is its own catalogue key, so the English entry is looked up per
      // line and not for the whole text.
      const eng::PoEntry* e = po->find(b);
      ASSERT_NE(e, nullptr) << "no English entry for \"" << b << "\"";
      ASSERT_FALSE(e->msgstr.empty());
      EXPECT_EQ(tanda(e->msgstr[0]), tanda(b)) << e->msgstr[0];
    }
  }

  void cek_daftar(const json& v, int jumlah, Jenis jenis, const std::string& dimana) {
    ASSERT_TRUE(v.is_array()) << dimana;
    EXPECT_EQ(static_cast<int>(v.size()), jumlah) << dimana;
    for (const json& s : v) {
      ASSERT_TRUE(s.is_string()) << dimana;
      cek_teks(s.get<std::string>(), jenis, dimana);
    }
  }

  void cek_tabel(const json& v, const Counts& jumlah, const std::vector<std::string>& pita,
                 const std::string& dimana) {
    ASSERT_TRUE(v.is_object()) << dimana;
    std::vector<std::string> kunci;
    // ordered_json keeps the file's order, so bands that are all there but written out of order
    // fail too.
    for (const auto& [k, isi] : v.items()) kunci.push_back(k);
    ASSERT_EQ(kunci, pita) << dimana;
    // The const operator[] must not be given a missing key, which the comparison above rules out.
    // Indexing jumlah relies on the caller having matched the number of counts to the bands.
    for (size_t i = 0; i < pita.size(); ++i) cek_daftar(v[pita[i]], jumlah[i], Jenis::OBROLAN, dimana + " " + pita[i]);
  }

  std::optional<eng::PoCatalog> po;
};

TEST_F(NpcKataTest, EveryVillagerSaysExactlyTheirLines) {
  for (const Warga& w : WARGA) {
    SCOPED_TRACE(w.id);
    const std::string path = std::string(NpcData::FOLDER) + w.id + ".json";
    const json j = baca(path);
    ASSERT_TRUE(j.is_object());
    std::vector<std::string> warnings;
    EXPECT_TRUE(NpcData::baca_baris(j, path, warnings).has_value());
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    const std::vector<std::string>& pita = std::string(w.id) == "rani" || std::string(w.id) == "dani" ? EMPAT_PITA : TIGA_PITA;
    std::map<std::string, int> daftar = {{"obrolan", w.umum}, {"reaksi_suka", w.suka}, {"reaksi_normal", w.normal},
                                         {"reaksi_tidak_suka", w.tidak_suka}};
    // With 0 the key stays out of the expected set, so a file that has it fails.
    if (w.ultah > 0) daftar["reaksi_ulang_tahun"] = w.ultah;
    for (const Acara& a : w.acara) {
      daftar[std::string("obrolan_event_") + a.id] = a.berjalan;
      daftar[std::string("obrolan_event_") + a.id + "_selesai"] = a.selesai;
    }
    std::map<std::string, Counts> tabel;
    if (!w.pagi.empty()) tabel["obrolan_pagi"] = w.pagi;
    if (!w.siang.empty()) tabel["obrolan_siang"] = w.siang;
    if (!w.malam.empty()) tabel["obrolan_malam"] = w.malam;
    for (const auto& [k, n] : w.hari) tabel[k] = n;

    std::set<std::string> harapan, ada;
    for (const auto& [k, n] : daftar) harapan.insert(k);
    for (const auto& [k, n] : tabel) harapan.insert(k);
    if (w.khusus > 0) harapan.insert("obrolan_khusus");
    for (const auto& [k, v] : j.items()) {
      // Only the talk and reaction keys are collected; other keys in the file play no part in this
      // comparison.
      if (k == "obrolan" || k.starts_with("obrolan_") || k.starts_with("reaksi_")) ada.insert(k);
    }
    // Compared both ways: a missing key and an unexpected one each fail. Not fatal, hence the
    // contains() checks below before a key is read.
    EXPECT_EQ(ada, harapan);

    for (const auto& [k, n] : daftar) {
      if (j.contains(k)) cek_daftar(j[k], n, k.starts_with("reaksi_") ? Jenis::HADIAH : Jenis::OBROLAN, k);
    }
    for (const auto& [k, n] : tabel) {
      ASSERT_EQ(n.size(), pita.size());
      if (j.contains(k)) cek_tabel(j[k], n, pita, k);
    }
    if (w.khusus > 0 && j.contains("obrolan_khusus")) {
      const json& khusus = j["obrolan_khusus"];
      ASSERT_TRUE(khusus.is_array());
      EXPECT_EQ(static_cast<int>(khusus.size()), w.khusus);
      for (const json& e : khusus) {
        ASSERT_TRUE(e.is_object() && e.contains("teks") && e["teks"].is_string());
        cek_teks(e["teks"].get<std::string>(), Jenis::OBROLAN, "obrolan_khusus " + e.value("flag", ""));
      }
    }
  }
}

TEST_F(NpcKataTest, EveryVillagerChattersAndGreetsByName) {
  const json celotuk = baca("assets/data/npc_celotuk.json");
  ASSERT_TRUE(celotuk.is_object());
  for (const Celotuk& w : semua_celotuk()) {
    SCOPED_TRACE(w.id);
    ASSERT_TRUE(celotuk.contains(w.id));
    const json& c = celotuk[w.id];
    ASSERT_TRUE(c.is_object());
    std::vector<std::string> jenis;
    for (const auto& [k, v] : c.items()) jenis.push_back(k);
    std::sort(jenis.begin(), jenis.end());
    std::vector<std::string> harapan = JENIS_CELOTUK;
    std::sort(harapan.begin(), harapan.end());
    ASSERT_EQ(jenis, harapan);
    const std::map<std::string, int> jumlah = {{"umum", w.umum}, {"pagi", 2},    {"siang", 2},
                                               {"malam", 2}, {"sapa", w.sapa}, {"sapa_akrab", 2}};
    for (const auto& [k, n] : jumlah) {
      cek_daftar(c[k], n, Jenis::CELOTUK, k);
      // Matches both "sapa" and "sapa_akrab": each greeting of either kind must contain
      // {panggilan}.
      if (!k.starts_with("sapa")) continue;
      for (const json& s : c[k]) {
        EXPECT_TRUE(s.is_string() && s.get<std::string>().find("{panggilan}") != std::string::npos) << s;
      }
    }
  }
}

}  // namespace
}  // namespace padaro
