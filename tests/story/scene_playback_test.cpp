// Special-scene playback: the fixture scene that uses every step type played end to end, single
// steps as a table, the staging (actors standing in for residents, the cast turning to whoever
// speaks, walks ending with their actor, the standing fix) and the text card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "activities/kuli_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/music_player.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/camera2d.hpp"
#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_registry.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_level2.hpp"
#include "shops/gear_shop_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "story/efek_dialog.hpp"
#include "story/intro_ilustrasi.hpp"
#include "story/scene_director.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using Tipe = SceneStep::Tipe;

namespace {

// Reads from the game's built-in data root and not from the temporary one that SetUp installs, so
// it can be called after data.emplace(). A fixture that can't be opened gives an empty string,
// which shows up later as a JSON parse exception or a dialogue without content rather than as a
// file error here.
std::string baca_fixture(const std::string& path) {
  std::ifstream in(eng::Engine::built_in_data_root() + "/tests/fixtures/" + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A small world for the scene director: two generated maps, a player, a dialogue box and a router,
// with no director until a test calls mulai(). The members are public because the step table's
// lambdas reach them through a ScenePlaybackTest reference from outside the class.
class ScenePlaybackTest : public padaro_test::TestGame {
 public:
  void SetUp() override {
    TestGame::SetUp();
    // No stall scene another test registered: the drinks lesson's step must find none to open,
    // whichever tests ran before.
    eng::SceneRegistry::clear();
    NpcData::DATA();  // the villager table is read once, from the game's own data
    data.emplace();
    register_map_classes();
    test_support::PetaUji peta;
    peta.grid.assign(25, std::string(40, '.'));
    // Row 2 with tiles of 32 px covers y 64 to 96, and columns 0 to 5 cover x 0 to 192. The test
    // that leaves the player in a wall relies on these numbers.
    for (int x = 0; x < 6; ++x) peta.grid[2][size_t(x)] = '#';  // a wall at the top left
    // The player's start. Offsets in the scene steps count from the player, so an offset of -110
    // along x puts an actor at x 530.
    peta.spawns = {{"Awal", 640, 450}};
    // The markers are the names steps use as targets; "Depan" also carries a facing, which an
    // actor takes on arrival. The two villagers are the map's own residents, whom a scene has to
    // clear away and bring back, as opposed to the actors it creates itself.
    peta.objek = {
        {"TitikAdegan", "CutsceneMarker", "Datang", 100, 450, {}},
        {"TitikAdegan", "CutsceneMarker", "Depan", 500, 450, {{"hadap", "ATAS"}}},
        {"TitikAdegan", "CutsceneMarker", "Jalan", 700, 500, {}},
        {"TitikAdegan", "CutsceneMarker", "Pindah", 800, 600, {}},
        {"NPC", "NPC", "DamarDiWarung", 300, 300,
         {{"npc_id", "pak_damar"}, {"display_name", "Pak Damar"}, {"behavior", "DIAM"}, {"lama_fade", 0.0}}},
        {"NPC", "NPC", "LalaLewat", 900, 300,
         {{"npc_id", "bu_lala"}, {"display_name", "Bu Lala"}, {"behavior", "DIAM"}, {"lama_fade", 0.0}}},
    };
    test_support::tulis_peta(*data, "uji", peta);
    // The second map keeps the grid and the spawn but has no markers and no residents, which is
    // enough as the destination of a change of map.
    peta.objek.clear();
    test_support::tulis_peta(*data, "dua", peta);
    // Scene steps name dialogues by their path under assets/dialogue, so the two fixtures are
    // copied to that path in the temporary root.
    for (const char* f : {"uji_efek_cukup.dlg", "uji_efek_kurang.dlg"}) {
      data->write(std::string("assets/dialogue/") + f, baca_fixture(std::string("dialogue/") + f));
    }

    calendar = root()->make_child<GameCalendar>();
    // The weekday matters: the fixture scene picks its alternative guest on a Wednesday.
    calendar->day = 3;  // a Wednesday
    auto* world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    root()->make_child<DialogueBox>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
    ASSERT_TRUE(router->load_map("scenes/maps/uji", "Awal"));
    KuliMinigame::pengganti_uji = nullptr;
  }
  // Undoes the static state first and drops the temporary data root before the base class takes
  // the game down, the reverse of the order in SetUp.
  void TearDown() override {
    KuliMinigame::pengganti_uji = nullptr;
    SceneDirector::debug = false;
    data.reset();
    TestGame::TearDown();
  }

  // Creating the director loads the scene folder, so a test writes its JSON records before calling
  // this. With an empty folder no scene starts, and the director is free to run single steps. The
  // free function padaro_test::mulai is something else: it starts a task and hands back its result
  // holder.
  SceneDirector* mulai() {
    director = root()->make_child<SceneDirector>();
    return director;
  }
  // Finds a resident placed by the current map, under its "NPC" layer. Actors of a scene are
  // fetched with director->aktor() and their key instead. The pointer belongs to the map, so it
  // must not be used once the router has loaded another one.
  NPC* warga(const std::string& nama) {
    return dynamic_cast<NPC*>(router->current_map()->find_child("NPC")->find_child(nama));
  }
  // Plays a step as its scene would, answering what it asks as a player would.
  void jalankan(SceneStep step, double maks = 30.0) {
    // The holder stays without a value until the step's coroutine has run to its end, and that is
    // what the loop below polls.
    auto selesai = padaro_test::mulai(*director, selesai_sebagai_bool(std::move(step)));
    main_sampai([&] { return selesai->has_value(); }, maks);
  }
  // Wraps a step, which yields nothing, in a task with a result, so that has_value() can tell when
  // it is over. The true says nothing about success. The step is taken by value: the coroutine
  // frame then owns it across every suspension, even when the caller's object was a temporary.
  eng::Task<bool> selesai_sebagai_bool(SceneStep step) {
    co_await director->jalankan_langkah(std::move(step));
    co_return true;
  }
  // Runs frames until the condition holds, for at most maks seconds of frame time, and answers
  // prompts on the way. The condition is evaluated before each frame's input and once more at the
  // end, so it must be cheap to repeat and free of side effects. Being a helper, its ASSERT
  // returns from here alone: the calling test goes on, and has to check again before it
  // dereferences something it waited for.
  template <class F>
  void main_sampai(F selesai, double maks) {
    for (double t = 0; t < maks && !selesai(); t += FRAME) {
      // One advance per frame carries a dialogue to its end unaided. Since the condition is looked
      // at first, waiting for DialogueBox::is_active() stops with the line still open.
      if (DialogueBox* box = DialogueBox::instance.get(); box && box->is_open) box->advance();
      // Where an earlier test of the same run registered the stall, the drinks lesson opens
      // it: the player closes it at once.
      if (PadaroShop* shop = PadaroShop::instance.get()) shop->closed.emit();
      // A labourer job: start, then stop and confirm at once.
      for (const char* teks : {"Mengerti", "Lewati ▸", "Yakin? Ketuk lagi", "Mulai!", "Berhenti", "Yakin?"}) {
        // The order of the labels lets one pass answer a whole chain: tapping "Lewati ▸" turns the
        // button into "Yakin? Ketuk lagi", which is the next label tried, and "Berhenti" likewise
        // comes before "Yakin?".
        if (eng::Gui::of(tree()).find_control_showing(teks)) tap_control_with_text(teks);
      }
      step();
    }
    // Evaluated afresh, so a condition met by the very last frame still counts.
    ASSERT_TRUE(selesai());
  }

  // Optional so that SetUp can decide when the temporary root takes effect, after the villager
  // table has been read, and TearDown when it goes. The pointers below are owned by the scene
  // tree.
  std::optional<test_support::TempDataRoot> data;
  GameCalendar* calendar = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  SceneDirector* director = nullptr;
};

TEST_F(ScenePlaybackTest, TheFixtureScenePlaysEveryStepToTheEndAndGivesControlBack) {
  // The same text is parsed here to check the record and written to the scene folder for the
  // director to play.
  const std::string rekaman = baca_fixture("scenes_spesial/semua_langkah.json");
  std::vector<std::string> peringatan;
  std::optional<SpecialScene> scene = SpecialScene::dari_json(nlohmann::json::parse(rekaman), "fixture", peringatan);
  ASSERT_TRUE(scene);
  EXPECT_TRUE(peringatan.empty());
  std::set<int> tipe;
  for (const SceneStep& s : scene->langkah) tipe.insert(static_cast<int>(s.tipe));
  // The set holds distinct type numbers, so its size reaches the last type plus one when each type
  // from 0 upward occurs. Adding a step type therefore fails here until the fixture scene uses it.
  EXPECT_EQ(tipe.size(), size_t(SceneStep::TIPE_TERAKHIR + 1));
  data->write(std::string(SceneDirector::FOLDER) + "semua_langkah.json", rekaman);
  // Decides the step meant for male players, whose flag must stay unset below.
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  KuliMinigame::Mode diminta = KuliMinigame::Mode::PASIR;
  KuliMinigame::pengganti_uji = [&](KuliMinigame::Mode m) {
    diminta = m;
    // 80 percent is the lowest score in these tests that earns the point, counted in Rani's total
    // below.
    return 80;
  };
  SceneDirector::debug = true;
  // Has to exist before the director does, so that the lines of the first steps are captured too.
  eng::log::Capture log;
  // Fetched while their map is loaded and used only until the scene moves to the other map. The
  // second one is the resident with the id bu_lala.
  NPC* damar_warung = warga("DamarDiWarung");
  NPC* laras = warga("LalaLewat");
  mulai();
  step(2);
  ASSERT_TRUE(director->playing);
  EXPECT_FALSE(player->can_control);
  EXPECT_TRUE(SaveGame::terkunci_adegan());
  EXPECT_TRUE(damar_warung->dikendalikan);  // the map's people leave the stage
  EXPECT_TRUE(laras->dikendalikan);

  // The actors come in: Pak Damar walks to his marker and takes its facing; on a Wednesday the
  // guest is the alternative villager.
  main_sampai([&] { return director->aktor("tamu") && director->aktor("damar"); }, 5.0);
  EXPECT_EQ(director->aktor("tamu")->npc_id, "mei");
  EXPECT_TRUE(Relationship::sudah_kenal("pak_damar"));
  // Stops at the first open line, when the walk to the marker "Depan" at (500, 450) is over. The
  // tolerance below allows for a walk that ends a little short of its target.
  main_sampai([&] { return DialogueBox::is_active(); }, 10.0);
  EXPECT_LT(director->aktor("damar")->global_position().distance_to({500, 450}), 3.5f);

  main_sampai([&] { return !director->playing; }, 60.0);
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(player->dikendalikan);
  EXPECT_EQ(director->jumlah_aktor(), 0u);
  // Effects of both dialogues: the first list in full but its unknown pieces, the second
  // refused by the drawer after its points.
  EXPECT_TRUE(GameFlags::has("sudah_sapa"));
  EXPECT_EQ(GameFlags::flags.get("warna"), eng::Variant("merah"));
  EXPECT_TRUE(log.contains("Efek dialog tidak dikenal: 'entah apa'"));
  EXPECT_TRUE(GameFlags::has(EfekDialog::FLAG_BATAL));
  // These come from the second dialogue: its points are given before the drawer refuses the rest,
  // so a refusal does not take them back.
  EXPECT_EQ(Relationship::get_poin("pak_damar"), 2);
  // The rest: 3 from the dialogue, 4 from the step, 1 for three stars at the brick job.
  EXPECT_EQ(Relationship::get_poin("rani"), 3 + 4 + 1);
  EXPECT_EQ(diminta, KuliMinigame::Mode::BATA);
  EXPECT_EQ(Inventory::count("es_teh"), 2);
  EXPECT_TRUE(GameFlags::has("uji_bendera"));
  EXPECT_FALSE(GameFlags::has("khusus_cowok"));  // a male-only step for a female player
  EXPECT_FALSE(GameFlags::has("tidak_dilewati"));  // the illustration was skipped
  EXPECT_TRUE(director->ilustrasi_dilewati());
  EXPECT_EQ(calendar->phase, Phase::MALAM);
  // The change of map: the new map, in view, and the hold on it.
  EXPECT_EQ(router->current_map()->scene_path(), "scenes/maps/dua");
  EXPECT_FLOAT_EQ(router->fade_alpha(), 0.0f);
  EXPECT_TRUE(director->tahan_sampai_pindah());
  EXPECT_TRUE(log.contains("[adegan] NPC_DATANG damar Depan"));
  EXPECT_TRUE(log.contains("[adegan] DIALOG damar  assets/dialogue/uji_efek_cukup.dlg"));
}

TEST_F(ScenePlaybackTest, TheMapsPeopleComeBackWhenTheSceneEnds) {
  // In these records "tipe" is the number of the SceneStep::Tipe value; 0 brings an actor in. The
  // actor is the same villager as the resident "DamarDiWarung", for whom it stands in.
  data->write(std::string(SceneDirector::FOLDER) + "a.json",
              R"({"id": "a", "langkah": [{"tipe": 0, "kunci_npc": "d", "npc_scene": "scenes/npc/pak_damar"}]})");
  NPC* damar = warga("DamarDiWarung");
  mulai();
  // Plain frames and not main_sampai, to look at the resident in the middle of the scene. Out of
  // the Interactable group it can't be picked for a talk while the actor is on stage.
  run_seconds(0.9);
  EXPECT_FALSE(damar->is_in_group(Interactable::GROUP));
  main_sampai([&] { return !director->playing; }, 10.0);
  EXPECT_FALSE(damar->dikendalikan);
  EXPECT_TRUE(damar->is_in_group(Interactable::GROUP));
}

TEST_F(ScenePlaybackTest, TheCameraFramesTheCastWithinReachAndTheMusicIsTheCutscenesMeanwhile) {
  test_support::PetaUji lebar;
  // 100 columns of 32 px make 3200 px with the player in the middle. An actor 1400 px to the left
  // then still stands on the map, at x 200, and the camera has room to move.
  lebar.grid.assign(25, std::string(100, '.'));
  lebar.spawns = {{"Awal", 1600, 450}};
  test_support::tulis_peta(*data, "lebar", lebar);
  ASSERT_TRUE(router->load_map("scenes/maps/lebar", "Awal"));
  auto* musik = root()->make_child<MusicPlayer>();
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 0, "kunci_npc": "d", "npc_scene": "scenes/npc/pak_damar", "offset_muncul": [-1400, 0], "offset_tujuan": [-1400, 0]},
      {"tipe": 3, "detik": 3.0}]})");
  mulai();
  // The wait of 3 seconds comes after the scene's opening and the actor's entrance, so the scene
  // is still running at this moment with the camera settled.
  run_seconds(3.0);
  ASSERT_TRUE(director->playing);
  // Looks for the key anywhere in the stack of music requests, whichever entry is on top.
  const auto ada_cutscene = [&] {
    return std::any_of(musik->tumpukan().begin(), musik->tumpukan().end(),
                       [](const MusicPlayer::Entri& e) { return e.key == SceneDirector::KUNCI_MUSIK; });
  };
  EXPECT_TRUE(ada_cutscene());
  eng::Camera2D* cam = player->camera();
  // Half way to the actor would be 700 px: held to 560.
  EXPECT_NEAR(cam->offset().x, -SceneDirector::GESER_KAMERA_MAKS, 5.0f);
  // The view kept above the map's lower edge.
  const float separuh = 360.0f / cam->zoom().y;
  EXPECT_LE(cam->global_position().y + cam->offset().y + separuh, float(cam->limit_bottom()) + 1.0f);
  main_sampai([&] { return !director->playing; }, 5.0);
  // Time for the camera to glide back to the player after the scene has ended.
  run_seconds(0.6);
  EXPECT_NEAR(cam->offset().x, 0.0f, 0.5f);
  EXPECT_FALSE(ada_cutscene());
}

TEST_F(ScenePlaybackTest, AnActorIsItsVillagersTemplateElseTheVillagerTablesRow) {
  // Pak Damar gets a template in the temporary root and Mei gets none. The name "Pak RT" is set in
  // this template and differs from the resident's "Pak Damar", so it shows which source the actor
  // was built from.
  data->write("scenes/npc/pak_damar.tj", R"({"type": "template", "object": {"name": "pak_damar", "type": "NPC",
      "point": true, "properties": [{"name": "npc_id", "type": "string", "value": "pak_damar"},
      {"name": "display_name", "type": "string", "value": "Pak RT"},
      {"name": "dialogue_file", "type": "string", "value": "assets/dialogue/uji_efek_cukup.dlg"}]}})");
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 0, "kunci_npc": "d", "npc_scene": "scenes/npc/pak_damar"},
      {"tipe": 0, "kunci_npc": "m", "npc_scene": "scenes/npc/mei"},
      {"tipe": 3, "detik": 2.0}]})");
  mulai();
  // The steps run in order, so once Mei is there Pak Damar has come in before her.
  main_sampai([&] { return director->aktor("m") != nullptr; }, 5.0);
  const NPC* damar = director->aktor("d");
  ASSERT_TRUE(damar);
  EXPECT_EQ(damar->display_name, "Pak RT");
  EXPECT_EQ(damar->dialogue_file, "assets/dialogue/uji_efek_cukup.dlg");
  EXPECT_TRUE(damar->dikendalikan);
  EXPECT_EQ(director->aktor("m")->display_name, "Mei");
  EXPECT_EQ(director->aktor("m")->npc_id, "mei");
}

// One row of the step table: the name shown on a failure, the step to run, and the check, which
// gets the fixture to look at the state the step left.
struct KasusLangkah {
  const char* nama;
  SceneStep step;
  std::function<void(ScenePlaybackTest&)> periksa;
};

// Builds a step from its type, leaving the other fields at their defaults unless isi changes them.
// Calling an empty std::function would throw, hence the test before it. The filler runs at once,
// so it may capture the caller's locals by reference.
SceneStep langkah(Tipe t, std::function<void(SceneStep&)> isi = {}) {
  SceneStep s;
  s.tipe = t;
  if (isi) isi(s);
  return s;
}

TEST_F(ScenePlaybackTest, SingleStepsDoWhatTheirTypeSays) {
  mulai();
  step();
  // The rows share one game and run from top to bottom, so each starts from what the rows before
  // it left. The first sets MALAM, which makes PAGI in the second a real change and not the
  // starting value. The relationship rows each use a different villager, so their totals don't
  // mix.
  const std::vector<KasusLangkah> kasus = {
      {"SET_FASE Malam", langkah(Tipe::SET_FASE, [](SceneStep& s) { s.teks = "Malam"; }),
       [](ScenePlaybackTest& t) { EXPECT_EQ(t.calendar->phase, Phase::MALAM); }},
      {"SET_FASE sore", langkah(Tipe::SET_FASE, [](SceneStep& s) { s.teks = "sore"; }),
       [](ScenePlaybackTest& t) { EXPECT_EQ(t.calendar->phase, Phase::PAGI); }},
      {"HADAP_ARAH TETAP faces down",
       langkah(Tipe::HADAP_ARAH, [](SceneStep& s) { s.untuk_pemain = true, s.arah = 0; }),
       [](ScenePlaybackTest& t) { EXPECT_EQ(t.player->dir_index, 2); }},
      {"HADAP_ARAH KIRI", langkah(Tipe::HADAP_ARAH, [](SceneStep& s) { s.untuk_pemain = true, s.arah = 3; }),
       [](ScenePlaybackTest& t) { EXPECT_EQ(t.player->dir_index, 4); }},
      {"NPC_PERGI without an actor", langkah(Tipe::NPC_PERGI),
       [](ScenePlaybackTest& t) { EXPECT_EQ(t.director->jumlah_aktor(), 0u); }},
      {"BERI_BARANG", langkah(Tipe::BERI_BARANG, [](SceneStep& s) { s.id = "kopi", s.jumlah = 3; }),
       [](ScenePlaybackTest&) { EXPECT_EQ(Inventory::count("kopi"), 3); }},
      {"TAMBAH_RELASI", langkah(Tipe::TAMBAH_RELASI, [](SceneStep& s) { s.id = "mei", s.jumlah = 6; }),
       [](ScenePlaybackTest&) { EXPECT_EQ(Relationship::get_poin("mei"), 6); }},
      {"MINIGAME of an unknown key: no stars, no point",
       langkah(Tipe::MINIGAME, [](SceneStep& s) { s.teks = "tidak_ada", s.id = "jamal"; }),
       [](ScenePlaybackTest&) { EXPECT_EQ(Relationship::get_poin("jamal"), 0); }},
      {"MINIGAME of a labourer job that did not run: no point",
       langkah(Tipe::MINIGAME, [](SceneStep& s) { s.teks = "kuli_pasir", s.id = "joko"; }),
       [](ScenePlaybackTest&) { EXPECT_EQ(Relationship::get_poin("joko"), 0); }},
      {"MINIGAME tutor_minuman counts no stars",
       langkah(Tipe::MINIGAME, [](SceneStep& s) { s.teks = "tutor_minuman", s.id = "laras"; }),
       [](ScenePlaybackTest&) { EXPECT_EQ(Relationship::get_poin("laras"), 0); }},
  };
  for (const KasusLangkah& k : kasus) {
    SCOPED_TRACE(k.nama);
    // Runs the step to its end, answering prompts, before the row's check looks at the result.
    jalankan(k.step);
    k.periksa(*this);
  }
}

TEST_F(ScenePlaybackTest, TheFinishedStallsFlagRefreshesTheStallMapBehindAFadeAndOnlyThere) {
  test_support::PetaUji warung;
  warung.grid.assign(10, std::string(20, '.'));
  warung.spawns = {{"Awal", 100, 100}};
  test_support::tulis_peta(*data, "padaro", warung);
  // Both stall maps exist with the same content, so the path is what tells them apart after the
  // refresh.
  test_support::tulis_peta(*data, "padaro_lv2", warung);
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;  // the level-2 stall stands
  mulai();
  step();
  // Used twice, first away from the stall and then on it; jalankan takes a copy.
  const SceneStep selesai = langkah(Tipe::SET_FLAG, [](SceneStep& s) { s.teks = PadaroLevel2::FLAG_SELESAI; });
  // Maps are compared by address: reloading the same path would give another object, so an equal
  // pointer proves that nothing was reloaded.
  const GameMap* uji = router->current_map();
  jalankan(selesai);
  EXPECT_TRUE(GameFlags::has(PadaroLevel2::FLAG_SELESAI));
  EXPECT_EQ(router->current_map(), uji);  // another map: only the flag

  ASSERT_TRUE(router->load_map(PadaroLevel2::MAP_PADARO));
  const GameMap* lama = router->current_map();
  auto selesai_langkah = padaro_test::mulai(*director, selesai_sebagai_bool(selesai));
  // Looks in while the step is under way, to see that the map is swapped behind black and not in
  // view.
  run_seconds(0.3);
  EXPECT_GT(router->fade_alpha(), 0.5f);
  main_sampai([&] { return selesai_langkah->has_value(); }, 5.0);
  // The old map may be gone by now, so its pointer is compared and never followed.
  EXPECT_NE(router->current_map(), lama);
  EXPECT_EQ(router->current_map()->map_path(), PadaroLevel2::MAP_PADARO_LV2);
  EXPECT_FLOAT_EQ(router->fade_alpha(), 0.0f);
}

TEST_F(ScenePlaybackTest, ALabourerJobScoreBecomesStarsByItsRule) {
  mulai();
  step();
  // Key, score in percent and points expected. 80 is the edge: it gives the point and 79 does not,
  // because a point takes three stars. The last key names no known job and is played as PASIR.
  const std::vector<std::tuple<const char*, int, int>> kasus = {
      {"kuli_bata", 80, 1}, {"kuli_bata", 79, 0}, {"kuli_karung", 100, 1}, {"kuli_lain", 45, 0}};
  std::vector<KuliMinigame::Mode> diminta;
  KuliMinigame::pengganti_uji = [&](KuliMinigame::Mode m) {
    // Recorded first, so the size minus one is the index of the current row: on the first call the
    // size is 1 and row 0 gives 80. This holds as long as each row asks for exactly one job.
    diminta.push_back(m);
    return std::get<1>(kasus[diminta.size() - 1]);
  };
  for (const auto& [kunci, persen, poin] : kasus) {
    // Points add up over the rows for the same villager, so each row is judged by the difference.
    const int64_t sebelum = Relationship::get_poin("rani");
    jalankan(langkah(Tipe::MINIGAME, [&](SceneStep& s) { s.teks = kunci, s.id = "rani"; }));
    EXPECT_EQ(Relationship::get_poin("rani") - sebelum, poin) << kunci << " " << persen;
  }
  EXPECT_EQ(diminta, (std::vector<KuliMinigame::Mode>{KuliMinigame::Mode::BATA, KuliMinigame::Mode::BATA,
                                                      KuliMinigame::Mode::KARUNG, KuliMinigame::Mode::PASIR}));
}

TEST_F(ScenePlaybackTest, ADialogStepAppliesOnlyItsOwnEndingAndWaitsForAnOpenBox) {
  mulai();
  step();
  DialogueBox* box = DialogueBox::instance.get();
  // A leftover from an earlier dialogue. If the step took the box's last action without having
  // played its own lines, the flag "lama" would be set.
  box->last_action = "efek:flag lama";
  // Another caller's line is still open: the step waits for it, then plays its own.
  auto lain = padaro_test::mulai(*root(), [](DialogueBox* b) -> eng::Task<bool> {
    // The box comes in as a parameter and not as a capture: the lambda is a temporary that is gone
    // after this statement, while a parameter is copied into the coroutine frame. This caller
    // plays the lines without applying the ending, so its flag must stay unset even though the box
    // reports that ending.
    co_await b->start(DialogueParser::parse("[start]\nNarasi: Sebentar.\n-> @efek:flag punya_orang_lain"));
    co_return true;
  }(box));
  ASSERT_TRUE(box->is_open);
  jalankan(langkah(Tipe::DIALOG, [](SceneStep& s) { s.file_dialog = "assets/dialogue/uji_efek_cukup.dlg"; }));
  // The other caller's dialogue has run to its end as well; the step did not cut it off.
  EXPECT_TRUE(*lain);
  EXPECT_TRUE(GameFlags::has("sudah_sapa"));
  EXPECT_FALSE(GameFlags::has("lama"));
  EXPECT_FALSE(GameFlags::has("punya_orang_lain"));

  // A missing file: the load error and nothing else, not the last ending once more.
  GameFlags::flags.erase("sudah_sapa");
  // The flag was erased just before, so applying the previous dialogue's ending again would bring
  // it back and be noticed.
  eng::log::Capture log;
  jalankan(langkah(Tipe::DIALOG, [](SceneStep& s) { s.file_dialog = "assets/dialogue/tidak_ada.dlg"; }));
  EXPECT_TRUE(log.contains("tidak_ada.dlg"));
  EXPECT_FALSE(GameFlags::has("sudah_sapa"));
}

TEST_F(ScenePlaybackTest, ADialogEndingOnBeliPancingOpensTheGearShop) {
  data->write("assets/dialogue/pancing.dlg", "[start]\nPak Yanto: Mau lihat pancing?\n-> @beli_pancing");
  mulai();
  step();
  // Started by hand and not through jalankan, which would wait for the step to finish while the
  // shop holds it open.
  auto selesai = padaro_test::mulai(*director, selesai_sebagai_bool(langkah(
                                                   Tipe::DIALOG, [](SceneStep& s) { s.file_dialog = "assets/dialogue/pancing.dlg"; })));
  main_sampai([] { return GearShopPanel::is_open(); }, 10.0);
  // Asked again because a timeout in main_sampai does not end this test, and the next line follows
  // the panel's instance.
  ASSERT_TRUE(GearShopPanel::is_open());
  EXPECT_EQ(GearShopPanel::instance->title, "Toko Pancing Pak Yanto");
  EXPECT_FALSE(selesai->has_value());  // the scene waits for the shop
  // main_sampai closes the stall's shop but not this panel, so the test plays the player leaving
  // it.
  GearShopPanel::instance->closed.emit();
  main_sampai([&] { return selesai->has_value(); }, 5.0);
  EXPECT_TRUE(selesai->has_value());
}

TEST_F(ScenePlaybackTest, TheListenerIsTheActorNamedInThePlayersLine) {
  // The line is spoken by the player and names Mei, with two actors on stage: Mei 200 px to the
  // left and Rani 200 px above. The name is what makes Mei the one the player turns to.
  data->write("assets/dialogue/dua.dlg", "[start]\nKamu: Mei, coba lihat ini.\n-> end");
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 0, "kunci_npc": "a", "npc_scene": "scenes/npc/mei", "offset_muncul": [-300, 0], "offset_tujuan": [-200, 0], "kecepatan": 900},
      {"tipe": 0, "kunci_npc": "b", "npc_scene": "scenes/npc/rani", "offset_muncul": [0, -300], "offset_tujuan": [0, -200], "kecepatan": 900},
      {"tipe": 12, "kunci_npc": "a", "arah": 4}, {"tipe": 12, "kunci_npc": "b", "arah": 4},
      {"tipe": 1, "file_dialog": "assets/dialogue/dua.dlg"}]})");
  mulai();
  // Stops with the line still open, while the cast is turned toward the speaker. In the direction
  // index 0 is right, 2 is down and 4 is left.
  main_sampai([&] { return DialogueBox::is_active(); }, 10.0);
  EXPECT_EQ(player->dir_index, 4);           // toward Mei, on the left
  EXPECT_EQ(director->aktor("a")->dir_index, 0);  // Mei faces the player
  EXPECT_EQ(director->aktor("b")->dir_index, 2);  // Rani too, looking down at the speaker
}

TEST_F(ScenePlaybackTest, AnActorWalkingWithoutWaitingIsRemovedWhenTheSceneEnds) {
  // The actor stands at about x 530 and is sent to x 100. At a speed of 5 px per second these 430
  // px would take some 86 seconds, so the walk is still going on when the scene ends.
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 0, "kunci_npc": "j", "npc_scene": "scenes/npc/joko", "offset_muncul": [-100, 0], "offset_tujuan": [-110, 0]},
      {"tipe": 9, "kunci_npc": "j", "titik_tujuan": "Datang", "kecepatan": 5, "tanpa_menunggu": true}]})");
  mulai();
  main_sampai([&] { return director->aktor("j") != nullptr; }, 2.0);
  // A node reference turns false when its node is destroyed; a plain pointer could not show that.
  eng::NodeRef<NPC> joko(director->aktor("j"));
  main_sampai([&] { return !director->playing; }, 10.0);
  step();
  EXPECT_FALSE(joko);
}

TEST_F(ScenePlaybackTest, ThePlayerLeftInAWallIsPutOnTheNearestStandablePoint) {
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 10, "offset_tujuan": [0, 0], "titik_tujuan": "", "hadap_lawan": false}]})");
  mulai();
  step();
  // Set during the scene's opening, before it can end: columns 0 to 5 of the wall row include x
  // 64.
  player->set_global_position({64, 80});  // inside the wall's row (y 64..96)
  main_sampai([&] { return !director->playing; }, 10.0);
  EXPECT_TRUE(player->can_stand(player->global_position()));
  // Two tiles at most: a player sent back to the spawn at (640, 450) would also be standing, but
  // would fail here.
  EXPECT_LT(player->global_position().distance_to({64, 80}), 64.0f);
}

TEST_F(ScenePlaybackTest, WithTheSpeedUpWaitsRunFasterButWalkingDoesNot) {
  mulai();
  step();
  eng::Engine::time_scale = 1.7;
  // Real time is measured because it is not stretched by the time scale: a wait of 1.7 seconds at
  // a scale of 1.7 takes 1.0.
  const double awal = tree().real_time();
  jalankan(langkah(Tipe::TUNGGU, [](SceneStep& s) { s.detik = 1.7; }));
  EXPECT_NEAR(tree().real_time() - awal, 1.0, 0.05);

  const eng::Vector2 dari = player->global_position();
  const double mulai_jalan = tree().real_time();
  jalankan(langkah(Tipe::PEMAIN_JALAN, [](SceneStep& s) { s.titik_tujuan = "Jalan", s.kecepatan = 100; }));
  // From the spawn at (640, 450) this is about 78 px, so 0.78 seconds at a speed of 100. Sped up
  // by 1.7 it would take 0.46, well outside the tolerance.
  const float jarak = dari.distance_to({700, 500});
  EXPECT_NEAR(tree().real_time() - mulai_jalan, jarak / 100.0, 0.1);
  // The scale is static and would carry over into later tests. The checks above are EXPECTs, so
  // this line is reached even when one of them fails.
  eng::Engine::time_scale = 1.0;
}

TEST_F(ScenePlaybackTest, TheTextCardKeepsABlackScreenBlackAndFadesALitOneOutAndIn) {
  mulai();
  step();
  // On a lit screen: out, the card, back in.
  auto selesai = padaro_test::mulai(*director, selesai_sebagai_bool(langkah(Tipe::TEKS_LAYAR, [](SceneStep& s) {
                                      s.teks = "Keesokan harinya";
                                      // Longer than the test waits in all, so the card can't be
                                      // over by itself before the key is pressed.
                                      s.detik = 3.0;
                                    })));
  run_seconds(1.0);
  EXPECT_GT(router->fade_alpha(), 0.9f);
  ASSERT_TRUE(eng::Gui::of(tree()).find_control_showing("Keesokan harinya"));
  tap_key(eng::Key::ENTER);  // accept ends the hold at once
  // Two seconds have passed in total, less than the card's hold of three, so a finished step
  // proves that the key cut it short.
  run_seconds(1.0);
  EXPECT_TRUE(*selesai);
  EXPECT_FLOAT_EQ(router->fade_alpha(), 0.0f);

  // On black it stays black.
  router->set_fade_now(true);
  // The card is given no duration here and runs for its default hold.
  jalankan(langkah(Tipe::TEKS_LAYAR, [](SceneStep& s) { s.teks = "Malamnya"; }));
  EXPECT_FLOAT_EQ(router->fade_alpha(), 1.0f);
}

TEST_F(ScenePlaybackTest, ASceneEndingBehindTheFadeFadesIn) {
  // Type 15 darkens the screen and no later step lights it again, so the scene ends on black. The
  // director then has to fade in itself, and it logs the id of the scene.
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "gelap", "langkah": [{"tipe": 15}]})");
  eng::log::Capture log;
  mulai();
  // The hold is set when a scene has ended, whereas "not playing" could already be true before the
  // first frame.
  main_sampai([&] { return director->tahan_sampai_pindah(); }, 10.0);
  EXPECT_FLOAT_EQ(router->fade_alpha(), 0.0f);
  EXPECT_TRUE(log.contains("gelap"));
}

TEST_F(ScenePlaybackTest, AStepNamingAMissingMarkerOrVillagerLogsItAndTheSceneGoesOn) {
  // Two steps that can't be carried out come before one that sets a flag; the flag shows that the
  // scene got past both.
  data->write(std::string(SceneDirector::FOLDER) + "a.json", R"({"id": "a", "langkah": [
      {"tipe": 0, "kunci_npc": "x", "npc_scene": "scenes/npc/bukan_warga"},
      {"tipe": 11, "titik_tujuan": "Hilang", "offset_tujuan": [0, 0]},
      {"tipe": 7, "teks": "sampai_akhir"}]})");
  eng::log::Capture log;
  mulai();
  // No frame has run since the director was created, so "not playing" alone might hold before the
  // scene begins. The scene's own flag proves that it was played.
  main_sampai([&] { return !director->playing && GameFlags::has("a"); }, 10.0);
  EXPECT_TRUE(log.contains("scenes/npc/bukan_warga"));
  EXPECT_TRUE(log.contains("Adegan: titik 'Hilang' tidak ada di map"));
  EXPECT_TRUE(GameFlags::has("sampai_akhir"));
}

}  // namespace
