// Doors: reach by the iso distance, the indicator's near state and fade, the busy lock of a
// transfer, and the village-event refusals (must sleep, the event's map, the evening after).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/viewport.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/door_indicator.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using eng::Vector2;
using test_support::PetaUji;

namespace {

// Builds three small maps in a temporary data folder and a calendar, world, player, router and
// dialogue box under the tree root, then drives doors through them. A test loads a map with
// buka(), places the player near or far from the door at (600, 200), and steps the tree so that
// door, indicator and router can react. The static state that events, flags and door hooks share
// is cleared before or after each test, since it outlives the fixture.
class MapDoorTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    EventKampung::reset();
    GameFlags::reset();
    register_map_classes();
    PetaUji satu;
    satu.grid.assign(12, std::string(24, '.'));
    satu.spawns = {{"Awal", 100, 100}};
    // The door stands at (600, 200) with a reach of 80 and leads to the spawn "DariSatu" on the
    // map "dua", which is why that map has to define a spawn of this name.
    satu.pintu = {{"KeDua", 600, 200, "dua", "DariSatu", 80, false}};
    test_support::tulis_peta(*data, "satu", satu);
    // "lapangan" is the same map with an event id added, so the two differ only in belonging to
    // the event. The id is set after "satu" has been written, which leaves "satu" free of it.
    satu.properties = {{"event_id", "meriah"}};
    test_support::tulis_peta(*data, "lapangan", satu);
    PetaUji dua;
    dua.grid.assign(10, std::string(20, '.'));
    dua.spawns = {{"DariSatu", 300, 150}};
    test_support::tulis_peta(*data, "dua", dua);

    calendar = root()->make_child<GameCalendar>();
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
    box = root()->add_child(std::make_unique<DialogueBox>());
    box->char_time = 0;
    step();
  }
  void TearDown() override {
    // The hooks are static and a test may have filled them with lambdas that hold references to
    // its local counters. Left in place, they would point at variables that no longer exist.
    MapDoor::konfirmasi_keluar = nullptr;
    MapDoor::pulang = nullptr;
    EventKampung::reset();
    GameFlags::reset();
    data.reset();
    TestGame::TearDown();
  }

  // The player arrives at the spawn (100, 100), far outside the door's reach, so a test that needs
  // the door must move him first. The pointer belongs to the map just loaded and has to be fetched
  // again after another load.
  MapDoor* buka(const std::string& map) {
    EXPECT_TRUE(router->load_map("scenes/maps/" + map, "Awal"));
    step();
    return router->current_map()->get_node_as<MapDoor>("Doors/KeDua");
  }
  // Today's event, running in the morning, on the map "lapangan".
  void acara_hari_ini() {
    // The id matches the event_id of "lapangan", and season and day are read from the calendar, so
    // the event falls on today whatever date the calendar starts with.
    EventKampung e;
    e.id = "meriah";
    e.musim = static_cast<int>(calendar->season);
    e.hari = calendar->day;
    e.map_event = "scenes/maps/lapangan";
    EventKampung::set_records({e});
  }

  std::optional<test_support::TempDataRoot> data;
  GameCalendar* calendar = nullptr;
  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  DialogueBox* box = nullptr;
};

TEST_F(MapDoorTest, ReachIsTheIsoDistanceWithTheVerticalDoubled) {
  MapDoor* door = buka("satu");
  ASSERT_NE(door, nullptr);
  // The distance is hypot(dx, 2 * dy) and the limit of 80 itself still counts as near. One pixel
  // further down than 40 gives 82 and is out.
  struct Case {
    Vector2 at;
    bool near;
  } cases[] = {
      {{680, 200}, true},  {{681, 200}, false},  // 80 across
      {{600, 240}, true},  {{600, 241}, false},  // 40 down counts 80
      {{600, 160}, true},  {{560, 230}, true},   // hypot(40, 60) = 72
      {{550, 240}, false},                       // hypot(50, 80) = 94
  };
  // The door's answer and the indicator's state are checked together, because a lit indicator on a
  // door that refuses, or the reverse, would mislead the player.
  for (const Case& c : cases) {
    player->set_global_position(c.at);
    step();
    EXPECT_EQ(door->can_interact(*player), c.near) << c.at.x << "," << c.at.y;
    EXPECT_EQ(door->indicator()->is_near(), c.near) << c.at.x << "," << c.at.y;
  }
  door->target_map.clear();  // a door that leads nowhere is never in reach
  // Standing exactly on the door makes the distance 0, so the empty target is the sole reason left
  // for a refusal.
  player->set_global_position({600, 200});
  step();
  EXPECT_FALSE(door->can_interact(*player));
  EXPECT_FALSE(door->indicator()->is_near());
}

TEST_F(MapDoorTest, IndicatorFadesInWhenNearAndBackToFaintOutOfReach) {
  MapDoor* door = buka("satu");
  ASSERT_NE(door, nullptr);
  // From the spawn the distance is hypot(500, 200), about 539, so the indicator settles in its
  // out-of-reach state: a faint arrow and no label.
  run_seconds(1.0);
  EXPECT_FLOAT_EQ(door->indicator()->arrow_alpha(), 0.55f);
  EXPECT_FLOAT_EQ(door->indicator()->label_alpha(), 0.0f);
  EXPECT_EQ(door->indicator()->position(), Vector2(600, 160));
  // Ten pixels below the door count as 20, well inside the reach of 80.
  player->set_global_position({600, 210});
  run_seconds(0.5);
  EXPECT_FLOAT_EQ(door->indicator()->arrow_alpha(), 1.0f);
  EXPECT_FLOAT_EQ(door->indicator()->label_alpha(), 1.0f);
  // With this off, the arrow's resting alpha out of reach is 0 instead of 0.55.
  door->always_show_arrow = false;
  player->set_global_position({100, 100});
  run_seconds(0.5);
  EXPECT_FLOAT_EQ(door->indicator()->arrow_alpha(), 0.0f);
  EXPECT_FLOAT_EQ(door->indicator()->label_alpha(), 0.0f);
}

TEST_F(MapDoorTest, NoDoorIsInReachWhileATransferRuns) {
  MapDoor* door = buka("satu");
  ASSERT_NE(door, nullptr);
  player->set_global_position({600, 210});
  step();
  // Reach is confirmed before the transfer, so the later refusal comes from the busy router and
  // not from the player's place.
  ASSERT_TRUE(door->can_interact(*player));
  door->interact(*player);
  step();
  ASSERT_TRUE(router->busy);
  EXPECT_FALSE(door->can_interact(*player));
  door->interact(*player);  // ignored: one transfer at a time
  run_seconds(2.0);
  EXPECT_FALSE(router->busy);
  EXPECT_EQ(router->current_map()->name(), "dua");
  // The player ends on the spawn named by the door, which shows that the second interact() did not
  // disturb the transfer already running.
  EXPECT_EQ(player->global_position(), Vector2(300, 150));
}

TEST_F(MapDoorTest, EventRulesKeepThePlayerWhereHeIs) {
  int keluar = 0, pulang = 0;
  // Both hooks just count their calls. Nothing in them changes the map, so a changed map would
  // mean the door had started a transfer by itself.
  MapDoor::konfirmasi_keluar = [&](eng::SceneTree&) { ++keluar; };
  MapDoor::pulang = [&](eng::SceneTree&) { ++pulang; };
  acara_hari_ini();

  // The running event's own map asks before leaving; another map's door works as usual.
  MapDoor* door = buka("lapangan");
  ASSERT_NE(door, nullptr);
  player->set_global_position({600, 210});
  step();
  door->interact(*player);
  run_seconds(2.0);
  EXPECT_EQ(keluar, 1);
  EXPECT_EQ(router->current_map()->name(), "lapangan");

  // The evening gathering: any door of the event map goes home.
  calendar->phase = Phase::MALAM;
  // The flag carries the id of the event, the same one that "lapangan" has as its event_id.
  GameFlags::set_flag(EventKampung::FLAG_PASCA, "meriah");
  door->interact(*player);
  run_seconds(2.0);
  EXPECT_EQ(pulang, 1);
  // Still 1 from the morning: in the evening the door goes straight to the way home without asking
  // first.
  EXPECT_EQ(keluar, 1);
  EXPECT_EQ(router->current_map()->name(), "lapangan");

  // Home, must sleep: every plain door answers with the line and leads nowhere.
  GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR);
  // "satu" has no event id, so its door is a plain one even though the evening flag is still set.
  // The door is fetched anew because the old pointer belongs to "lapangan".
  door = buka("satu");
  player->set_global_position({600, 210});
  step();
  door->interact(*player);
  run_seconds(2.0);
  EXPECT_TRUE(box->is_open);
  EXPECT_EQ(box->speaker(), DialogueBox::PEMAIN);
  EXPECT_EQ(box->text_label()->text(), MapDoor::TEKS_WAJIB_TIDUR);
  EXPECT_EQ(router->current_map()->name(), "satu");
  // One call each from the two earlier parts; the sleep refusal must not reach either hook.
  EXPECT_EQ(keluar + pulang, 2);
}

TEST_F(MapDoorTest, LabelTapInteractsOnlyWithControlAndNoDialogue) {
  MapDoor* door = buka("satu");
  ASSERT_NE(door, nullptr);
  player->set_global_position({600, 210});
  step();
  Vector2 label_at =
      door->indicator()->global_position() + DoorIndicator::label_rect(door->label, door->arrow_angle).center();
  // The label's place is in world coordinates while a touch arrives in those of the viewport, so
  // the canvas transform has to be applied or the tap would miss once the view has moved.
  if (const eng::Viewport* vp = door->indicator()->viewport()) label_at = vp->canvas_transform().xform(label_at);
  // Press and release are each followed by a step, so they reach the tree as two separate moments
  // of one tap.
  auto tap = [&] {
    push(eng::TouchEvent{0, label_at, true, false});
    step();
    push(eng::TouchEvent{0, label_at, false, false});
    step();
  };
  player->can_control = false;
  tap();
  EXPECT_FALSE(router->busy);
  player->can_control = true;
  // The same tap at the same point now starts a transfer, which proves that the first one was
  // refused for lack of control and had not simply missed the label.
  tap();
  EXPECT_TRUE(router->busy);
}

}  // namespace
