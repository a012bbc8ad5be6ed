// The special scenes the game ships: every record reads cleanly, the opening is the first scene
// of a new game on the stall map, and what the steps name exists: dialogue files that parse,
// markers on the scene's map, villagers in the table, English for every line.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/tiled_map.hpp"
#include "story/scene_director.hpp"
#include "villagers/npc_data.hpp"

using namespace padaro;

namespace {

TEST(SceneContent, ShippedScenesNameOnlyWhatExists) {
  const std::vector<SpecialScene> scenes = SceneDirector::muat_folder(SceneDirector::FOLDER);
  ASSERT_FALSE(scenes.empty());
  const std::optional<eng::PoCatalog> po =
      eng::PoCatalog::load(eng::Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  for (const SpecialScene& scene : scenes) {
    SCOPED_TRACE(scene.id);
    std::set<std::string> titik;
    if (!scene.map.empty()) {
      const eng::TiledMapData map = eng::TiledMap::read_map(scene.map + ".tmj");
      for (const eng::TiledObject& o : map.objects) {
        if (o.class_name == "CutsceneMarker") titik.insert(o.name);
      }
    }
    for (const SceneStep& step : scene.langkah) {
      for (const std::string& nama : {step.titik_muncul, step.titik_tujuan}) {
        if (!nama.empty()) {
          EXPECT_TRUE(titik.contains(nama)) << nama;
        }
      }
      for (const std::string& warga : {step.npc_scene, step.npc_scene_alt}) {
        if (!warga.empty()) {
          EXPECT_TRUE(NpcData::has(warga.substr(warga.rfind('/') + 1))) << warga;
        }
      }
      if (step.file_dialog.empty()) continue;
      std::optional<DialogueData> data = DialogueParser::load_file(step.file_dialog);
      ASSERT_TRUE(data) << step.file_dialog;
      EXPECT_TRUE(DialogueParser::last_errors.empty()) << step.file_dialog;
      for (const DialogueEntry& e : data->entries) {
        for (const std::string& baris : e.lines) {
          std::string teks;
          DialogueBox::pisah_tag(baris, teks);
          EXPECT_TRUE(po->find(teks)) << step.file_dialog << ": " << teks;
        }
      }
    }
  }
}

TEST(SceneContent, TheOpeningIsTheFirstSceneOfANewGameOnTheStallMap) {
  const std::vector<SpecialScene> scenes = SceneDirector::muat_folder(SceneDirector::FOLDER);
  ASSERT_FALSE(scenes.empty());
  const SpecialScene& pembuka = scenes.front();
  EXPECT_EQ(pembuka.id, "intro_warisan");
  EXPECT_EQ(pembuka.map, "scenes/maps/padaro");
  EXPECT_EQ(pembuka.hari_max, 1);
  EXPECT_TRUE(pembuka.sekali);
  ASSERT_FALSE(pembuka.langkah.empty());
  EXPECT_EQ(pembuka.langkah.front().tipe, SceneStep::Tipe::ILUSTRASI_INTRO);
  // The screen comes back even when the illustration was skipped; the opening's last step
  // makes the stall tutorial due.
  bool terang = false;
  for (const SceneStep& s : pembuka.langkah) {
    if (s.tipe == SceneStep::Tipe::FADE_TERANG) terang = !s.lewati_saat_skip;
  }
  EXPECT_TRUE(terang);
  EXPECT_EQ(pembuka.langkah.back().tipe, SceneStep::Tipe::SET_FLAG);
  EXPECT_EQ(pembuka.langkah.back().teks, "intro_selesai");
}

}  // namespace
