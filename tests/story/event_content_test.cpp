// The village events' shipped content: every dialogue a record names and every contest
// dialogue exists, parses and has its English lines; each event field has its host with a talk
// that starts the contest, and a place for everyone who may attend. A missing dialogue is
// skipped in play without a word, so this is what catches a wrong name.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/resources.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc_data.hpp"

using namespace padaro;

namespace {

// The file parses cleanly and every line and choice has its English entry; returns its actions.
std::set<std::string> periksa_dialog(const std::string& path, const eng::PoCatalog& po) {
  std::set<std::string> aksi;
  std::optional<DialogueData> data = DialogueParser::load_file(path);
  EXPECT_TRUE(data) << path;
  if (!data) return aksi;
  EXPECT_TRUE(DialogueParser::last_errors.empty()) << path;
  EXPECT_FALSE(data->entries.empty()) << path;
  for (const DialogueEntry& e : data->entries) {
    for (const std::string& baris : e.lines) {
      std::string teks;
      DialogueBox::pisah_tag(baris, teks);
      EXPECT_TRUE(po.find(teks)) << path << ": " << teks;
    }
    for (const DialogueChoice& c : e.choices) {
      EXPECT_TRUE(po.find(c.text)) << path << ": " << c.text;
      if (c.next_id.starts_with("@")) aksi.insert(c.next_id.substr(1));
    }
    if (e.next_id.starts_with("@")) aksi.insert(e.next_id.substr(1));
  }
  return aksi;
}

TEST(EventContent, EveryEventDialogueExistsParsesAndIsTranslated) {
  EventKampung::reset();
  const std::optional<eng::PoCatalog> po =
      eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  ASSERT_EQ(EventKampung::semua().size(), 3u);
  for (const EventKampung& e : EventKampung::semua()) {
    SCOPED_TRACE(e.id);
    const std::vector<std::pair<std::string, std::string>> berkas = {
        {"pembuka", e.dialog_pembuka},   {"juara", e.dialog_juara},
        {"biasa", e.dialog_biasa},       {"kelelahan", e.dialog_kelelahan},
        {"pembawa_selesai", e.dialog_pembawa_selesai}, {"npc_selesai", e.dialog_npc_selesai},
        {"lewatkan", e.dialog_lewatkan},
    };
    for (const auto& [jenis, path] : berkas) {
      ASSERT_FALSE(path.empty()) << jenis;
      const std::set<std::string> aksi = periksa_dialog(path, *po);
      // The evening's talk is the way home.
      if (jenis.ends_with("_selesai")) {
        EXPECT_TRUE(aksi.contains("pulang_acara")) << path;
      }
    }
    ASSERT_FALSE(e.minigame.empty());
    for (const std::string& lomba : e.minigame) periksa_dialog(eng::formatv(EventDirector::DIALOG_LOMBA, e.id, lomba), *po);
    EXPECT_FALSE(e.tahan_cutscene_peta.empty());
  }
  EventKampung::reset();
}

TEST(EventContent, EachEventFieldHasItsHostAndItsWholeCrowd) {
  EventKampung::reset();
  const std::optional<eng::PoCatalog> po =
      eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  const std::vector<std::string> semua = {"pak_damar", "jamal", "dani", "rani", "bu_yani", "pak_yanto",
                                          "ustad_saipul", "mei", "tirto", "laras", "joko", "kang_cecep", "bu_lala"};
  for (const EventKampung& e : EventKampung::semua()) {
    SCOPED_TRACE(e.id);
    const eng::TiledMapData map = eng::TiledMap::read_map(e.map_event + ".tmj");
    ASSERT_TRUE(map.loaded);
    EXPECT_EQ(map.properties.get_string("event_id"), e.id);
    std::set<std::string> ada;
    bool titik = false;
    for (const eng::TiledObject& o : map.objects) {
      if (o.class_name == "CutsceneMarker" && o.name == EventDirector::TITIK_ACARA) titik = true;
      if (o.class_name != "NPC") continue;
      const std::string id = o.properties.get_string("npc_id");
      EXPECT_TRUE(ada.insert(id).second) << "twice: " << id;
      EXPECT_FALSE(o.properties.get_string("dialogue_file").empty()) << id;
      if (id == e.pembawa_acara) {
        const std::set<std::string> aksi = periksa_dialog(o.properties.get_string("dialogue_file"), *po);
        EXPECT_TRUE(aksi.contains("mulai_event"));
      }
    }
    EXPECT_TRUE(titik);
    for (const std::string& id : semua) {
      const bool tetap = std::find(e.npc_tetap.begin(), e.npc_tetap.end(), id) != e.npc_tetap.end();
      EXPECT_EQ(ada.contains(id), !tetap) << id;
    }
  }
  EventKampung::reset();
}

}  // namespace
