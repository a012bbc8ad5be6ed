// Villagers' chatter in their bubbles: the table read from its record, the gate that keeps lines
// apart and out of the way of dialogues and screens, greetings once per approach, mutters by
// phase, and a placement's own barks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/log.hpp"
#include "story/scene_director.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_celotuk.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "villagers/speech_bubble.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

// Places villagers on a small map over a four-row chatter fixture, then moves the player or runs
// simulated time and reads what the bubble shows. Helpers build a villager with predictable
// timing, read its visible line and act out one approach and retreat. The chatter table and the
// time of the last bubble are static and outlast a test, so SetUp replaces both and TearDown loads
// the default table again. Tests that need other timing, facing or mutters change those fields
// themselves.
class NpcCelotukTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // Order matters: this call comes before the temporary data root takes over, so a table loaded
    // on first use reads the game's records and not a folder holding just the chatter fixture.
    NpcData::DATA();  // the villager table stays the game's
    {
      test_support::TempDataRoot root;
      // The stream is a temporary that closes at the end of this statement, so the file is fully
      // written before muat reads it.
      std::ofstream(root.prepare("uji/celotuk.json")) << R"({
        "warga_a": {"umum": ["U1", "U2"], "pagi": ["P1"], "malam": ["M1"], "sapa": ["S1", "S2"],
                    "sapa_akrab": ["A1"]},
        "joko_bangun": {"sapa": ["JB"]},
        "rusak": 5,
        "campur": {"umum": ["ok", 3, ""], "sapa": "bukan daftar"}
      })";
      // Stays inside the block because the path resolves through the temporary root, which ends
      // with it.
      NpcCelotuk::muat("uji/celotuk.json");
    }
    cal = GameCalendar::pastikan(tree());
    box = root()->make_child<DialogueBox>();
    box->char_time = 0;
    map = root()->make_child<GameMap>();
    layer = map->make_child<eng::Node2D>("NPC");
    player = map->make_child<Player>();
    player->set_position({2000, 2000});
    // Static, so a line spoken in an earlier test could still hold the gate shut; a time far in
    // the past opens it.
    NPC::waktu_balon_terakhir = -100000;
  }
  void TearDown() override {
    NpcCelotuk::muat();
    TestGame::TearDown();
  }
  // The layer owns the villager and the returned pointer is borrowed. Fields are set before
  // add_child so they are in place when the node enters the tree. A chance of 1.0 and no cooldown
  // make a greeting certain on approach.
  NPC* warga(const std::string& id, const std::vector<std::string>& own = {}) {
    auto n = std::make_unique<NPC>(id);
    n->npc_id = id;
    n->behavior = NPC::Behavior::DIAM;
    n->celetukan = own;
    n->peluang_sapa = 1.0;
    n->jeda_sapa = 0.0;
    n->jeda_gumam_min = n->jeda_gumam_max = 1000.0;  // mutters only where a test asks
    n->jeda_celetuk_min = n->jeda_celetuk_max = 1000.0;
    n->set_position({200, 200});
    return layer->add_child(std::move(n));
  }
  // Returns the first line of a visible bubble. An empty string stands for silence, whether the
  // villager has no bubble, a hidden one or one without lines.
  static std::string kata(NPC* n) {
    SpeechBubble* b = n->balon();
    if (!b || !b->is_showing() || b->baris().empty()) return {};
    return b->baris().front();
  }
  // Walks the player in to the villager, waits, and returns what the bubble says; then away.
  std::string dekati(NPC* n, float jarak = 100) {
    player->set_global_position(n->global_position() + eng::Vector2(jarak, 0));
    step(2);
    const std::string s = kata(n);
    // Far beyond the re-arm distance; the two steps after it let the villager notice that the
    // player left, so the next call counts as a new approach.
    player->set_global_position({2000, 2000});
    step(2);
    run_seconds(3.5);  // the bubble fades and the gap between lines passes
    return s;
  }

  // A member, so it already listens when SetUp loads the table and catches the warning about the
  // "rusak" row.
  eng::log::Capture log_lines;  // the fixture's broken rows warn
  GameCalendar* cal = nullptr;
  DialogueBox* box = nullptr;
  GameMap* map = nullptr;
  eng::Node2D* layer = nullptr;
  Player* player = nullptr;
};

TEST_F(NpcCelotukTest, TheTableKeepsOnlyTextListsAndAMissingIdIsNoChatter) {
  EXPECT_TRUE(NpcCelotuk::ada("warga_a"));
  EXPECT_FALSE(NpcCelotuk::ada("rusak"));
  EXPECT_TRUE(log_lines.contains("rusak is not a table of kinds"));
  EXPECT_FALSE(NpcCelotuk::ada("tidak_ada"));
  // The bad entries go one by one: the number and the empty text are dropped and "ok" stays. A
  // kind that isn't a list at all, like "sapa" here, reads as empty.
  EXPECT_EQ(NpcCelotuk::daftar("campur", "umum"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(NpcCelotuk::daftar("campur", "sapa").empty());
  EXPECT_TRUE(NpcCelotuk::daftar("warga_a", "siang").empty());
  EXPECT_EQ(NpcCelotuk::daftar("warga_a", "sapa"), (std::vector<std::string>{"S1", "S2"}));
  // Without a row, own lines or goods a placement never gets a bubble.
  EXPECT_EQ(warga("tidak_ada")->balon(), nullptr);
  EXPECT_NE(warga("warga_a")->balon(), nullptr);
}

TEST_F(NpcCelotukTest, NoLineStartsSoonAfterAnotherOrOverADialogueCutsceneOrEventMap) {
  EXPECT_TRUE(NPC::boleh_bicara());
  NPC* a = warga("warga_a");
  a->say("Halo");
  EXPECT_FALSE(NPC::boleh_bicara());
  run_seconds(2.4);
  EXPECT_FALSE(NPC::boleh_bicara());
  // 2.4 + 0.2 = 2.6 seconds after the line, so these two checks place the end of the gap between
  // 2.4 and 2.6.
  run_seconds(0.2);
  EXPECT_TRUE(NPC::boleh_bicara());

  DialogueData d;
  d.entries.push_back(DialogueEntry{"start", "Narasi", {"sebentar"}, {}, {}});
  // start is a coroutine, so it is spawned on the box and runs alongside the steps below. The
  // dialogue has one entry, so a single advance ends it.
  eng::spawn(*box, box->start(d));
  step();
  EXPECT_FALSE(NPC::boleh_bicara());
  box->advance();
  step(3);
  EXPECT_TRUE(NPC::boleh_bicara());

  SceneDirector* director = root()->make_child<SceneDirector>();
  director->playing = true;
  EXPECT_FALSE(NPC::boleh_bicara());
  director->playing = false;
  EXPECT_TRUE(NPC::boleh_bicara());

  SceneRouter* router = root()->make_child<SceneRouter>();
  router->busy = true;  // a map transfer
  EXPECT_FALSE(NPC::boleh_bicara());
  router->busy = false;
  EXPECT_TRUE(NPC::boleh_bicara());

  // On an event field nobody greets.
  map->event_id = "adu_layangan";
  // Outlasts the gap between lines, so the silence below comes from the event field and not from
  // recent talk.
  run_seconds(3);
  EXPECT_EQ(dekati(a), "");
  map->event_id.clear();
  EXPECT_NE(dekati(a), "");
}

TEST_F(NpcCelotukTest, OneGreetingPerApproachReArmedFarAwayAfterTheCooldown) {
  NPC* a = warga("warga_a");
  // Replaces the helper's zero cooldown; with zero, the second approach further down would greet
  // at once.
  a->jeda_sapa = 40.0;
  player->set_global_position(a->global_position() + eng::Vector2(100, 0));
  step(2);
  EXPECT_NE(kata(a), "");
  run_seconds(5);
  EXPECT_EQ(kata(a), "");  // staying near greets once
  // Out to between the radius and 1.6 times it and back: still the same approach.
  player->set_global_position(a->global_position() + eng::Vector2(300, 0));
  step(2);
  player->set_global_position(a->global_position() + eng::Vector2(100, 0));
  step(2);
  EXPECT_EQ(kata(a), "");
  // Far away and back: another chance, but only once the cooldown has run.
  EXPECT_EQ(dekati(a), "");
  // The greeting was over 5 seconds ago and dekati added at least 3.5 more, so 40 further seconds
  // are sure to pass the cooldown.
  run_seconds(40);
  EXPECT_NE(dekati(a), "");
}

TEST_F(NpcCelotukTest, CloseFriendGreetingsFromFortyPointsAndTheBuilderKeepsHisFacing) {
  NPC* a = warga("warga_a");
  Relationship::tambah("warga_a", 39);
  std::set<std::string> said;
  for (int i = 0; i < 12; ++i) said.insert(dekati(a));
  // Exact equality at 39 points: both ordinary greetings must turn up within twelve approaches and
  // A1 must not. One more point makes 40, where A1 has to appear at least once.
  EXPECT_EQ(said, (std::set<std::string>{"S1", "S2"}));
  Relationship::tambah("warga_a", 1);
  said.clear();
  for (int i = 0; i < 12; ++i) said.insert(dekati(a));
  EXPECT_TRUE(said.count("A1"));

  // Built by hand because the facing and the hanya_saat_bangun flag have to be set before
  // add_child, which the helper calls itself.
  auto n = std::make_unique<NPC>("JokoKerja");
  n->npc_id = "joko";
  n->hanya_saat_bangun = true;
  n->behavior = NPC::Behavior::DIAM;
  n->arah_awal = NPCWaypoint::Face::ATAS;
  n->peluang_sapa = 1.0;
  n->set_position({600, 600});
  NPC* joko = layer->add_child(std::move(n));
  joko->present = true;
  joko->show();
  joko->set_physics_process(true);
  EXPECT_EQ(joko->id_celotuk(), "joko_bangun");
  ASSERT_NE(joko->balon(), nullptr);
  // Taken before the player comes up from the left, a side he isn't facing, so a turn towards the
  // player would change the index.
  const int arah = joko->dir_index;
  player->set_global_position(joko->global_position() + eng::Vector2(-100, 0));
  step(2);
  EXPECT_EQ(kata(joko), "JB");
  EXPECT_EQ(joko->dir_index, arah);
}

TEST_F(NpcCelotukTest, MuttersTakeTheGeneralAndThePhaseLinesAndOwnLinesRepeatOrAlternate) {
  auto n = std::make_unique<NPC>("A");
  n->npc_id = "warga_a";
  n->behavior = NPC::Behavior::DIAM;
  n->peluang_sapa = 0.0;
  n->jeda_gumam_min = n->jeda_gumam_max = 3.0;
  n->set_position({200, 200});
  NPC* a = layer->add_child(std::move(n));
  cal->phase = Phase::MALAM;
  std::multiset<std::string> said;
  // Polls in short steps and stops at six lines; the cap of 60 rounds ends the loop if the
  // villager stays silent.
  for (int i = 0; i < 60 && said.size() < 6; ++i) {
    step(6);
    if (const std::string s = kata(a); !s.empty()) {
      said.insert(s);
      run_seconds(3.1);  // the line fades before the next is drawn
    }
  }
  // At night the pool is U1, U2 and M1, without the morning line P1. Six draws are two rounds of
  // three, so each line comes exactly twice.
  EXPECT_EQ(said, (std::multiset<std::string>{"U1", "U1", "U2", "U2", "M1", "M1"}));
  // Removed before the next villagers speak, since the gap between lines is shared by all of them.
  a->queue_free();
  step();

  for (const std::vector<std::string>& own : {std::vector<std::string>{"X"}, std::vector<std::string>{"X", "Y"}}) {
    auto m = std::make_unique<NPC>("B");
    m->npc_id = "tidak_ada";
    m->behavior = NPC::Behavior::DIAM;
    m->celetukan = own;
    m->jeda_celetuk_min = m->jeda_celetuk_max = 4.0;
    m->set_position({400, 400});
    NPC* b = layer->add_child(std::move(m));
    std::vector<std::string> lines;
    for (int i = 0; i < 200 && lines.size() < 4; ++i) {
      step(6);
      // A bubble still fading must not count twice. The timer restarts at 4.0 with a new line, so
      // above 3.0 the line is fresh; after the 3.3 second wait below, about 0.7 is left.
      if (const std::string s = kata(b); !s.empty() && (lines.empty() || b->celetuk_timer() > 3.0)) {
        lines.push_back(s);
        run_seconds(3.3);
      }
    }
    ASSERT_EQ(lines.size(), 4u);
    // A villager with one line must repeat it, so neighbours are equal; with X and Y, no two
    // neighbours may be.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i] == lines[i - 1], own.size() == 1) << i;
    b->queue_free();
    step();
  }
}

}  // namespace
