// Day-night lighting: the tint per phase and weather, its transitions, the lamps and the rain.
#include "weather/day_night_cycle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/game_calendar.hpp"
#include "engine/map_build_context.hpp"
#include "engine/map_root.hpp"
#include "engine/node_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tiled_map.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "weather/cuaca.hpp"
#include "weather/time_light.hpp"
#include "weather/weather_fx.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"

namespace {

using padaro::Cuaca;
using padaro::DayNightCycle;
using padaro::GameCalendar;
using padaro::Phase;
using Jenis = padaro::Cuaca::Jenis;

// Builds small scenes from a bare map, a tint node and forced weather, so the lighting can be
// checked without loading a real map.
class DayNightTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    padaro::EventKampung::set_records({});
  }
  // The forced weather is static and outlives the test; without the reset it would leak into the
  // next one.
  void TearDown() override {
    Cuaca::reset();
    padaro::EventKampung::reset();
    TestGame::TearDown();
  }
  // Both fields are needed: the flag switches forcing on, the other says which weather.
  void cuaca(Jenis j) {
    Cuaca::paksa_aktif = true;
    Cuaca::paksa = j;
  }
  // suasana 0 is outdoors, 1 indoors and 2 no ambience. The info and the group are set before the
  // map enters the tree, so nodes added afterwards find it complete. The root owns the map; the
  // pointer is borrowed.
  eng::MapRoot* map(int suasana) {
    auto m = std::make_unique<eng::MapRoot>("Peta");
    m->set_map_info("scenes/maps/uji", "GameMap", eng::Dictionary{{"suasana", suasana}});
    m->add_to_group("game_map");
    return root()->add_child(std::move(m));
  }
  DayNightCycle* tint(eng::Node* parent) { return parent->add_child(std::make_unique<DayNightCycle>()); }
};

// Alpha is not compared.
void expect_color(eng::Color c, float r, float g, float b) {
  EXPECT_NEAR(c.r, r, 1e-3);
  EXPECT_NEAR(c.g, g, 1e-3);
  EXPECT_NEAR(c.b, b, 1e-3);
}

TEST_F(DayNightTest, TintAtEachPhaseAndWeather) {
  DayNightCycle* luar = tint(map(0));
  struct Case {
    Jenis cuaca;
    Phase fase;
    bool dalam;
    float r, g, b;
  };
  // Both nodes live side by side under their own maps; color_for works from the node's map and the
  // forced weather, so no calendar is needed.
  DayNightCycle* dalam = tint(map(1));
  for (const Case& c : {
           Case{Jenis::CERAH, Phase::PAGI, false, 1.0f, 0.92f, 0.82f},
           Case{Jenis::CERAH, Phase::SIANG, false, 1.0f, 1.0f, 1.0f},
           Case{Jenis::CERAH, Phase::MALAM, true, 0.16f, 0.19f, 0.38f},
           Case{Jenis::MENDUNG, Phase::SIANG, false, 0.592f, 0.643f, 0.745f},
           Case{Jenis::HUJAN, Phase::SIANG, false, 0.49f, 0.5325f, 0.66f},
           Case{Jenis::HUJAN, Phase::SIANG, true, 0.8215f, 0.8364f, 0.881f},
           Case{Jenis::HUJAN, Phase::MALAM, false, 0.112f, 0.1425f, 0.3344f},
           Case{Jenis::MENDUNG, Phase::MALAM, false, 0.136f, 0.1672f, 0.361f},
       }) {
    cuaca(c.cuaca);
    SCOPED_TRACE(static_cast<int>(c.cuaca) * 10 + static_cast<int>(c.fase));
    expect_color((c.dalam ? dalam : luar)->color_for(c.fase), c.r, c.g, c.b);
  }
  EXPECT_DOUBLE_EQ(DayNightCycle::night_for(Phase::MALAM), 1.0);
  EXPECT_DOUBLE_EQ(DayNightCycle::night_for(Phase::SIANG), 0.0);
}

TEST_F(DayNightTest, PhaseChangesMoveTheTintOverTheTransition) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  // Set before the tint node exists, so that entering the tree, not a transition, gives the first
  // colour.
  cal->pasang_tanggal({.phase = Phase::SIANG});
  DayNightCycle* dn = tint(map(0));
  expect_color(dn->color(), 1.0f, 1.0f, 1.0f);  // applied at once on entering

  cal->set_phase(Phase::MALAM);
  // One second lies inside the default transition of 2.5 s, so the night amount must be strictly
  // between its ends.
  run_seconds(1.0);
  EXPECT_GT(dn->night_amount(), 0.0);
  EXPECT_LT(dn->night_amount(), 1.0);
  // A change during a transition starts from where the tint is.
  const eng::Color mid = dn->color();
  cal->set_phase(Phase::PAGI);
  step();
  EXPECT_NEAR(dn->color().r, mid.r, 0.05);
  // Just over a full 2.5 s, counted from the second change: the interrupted transition restarts
  // its time but not its colour.
  run_seconds(2.6);
  expect_color(dn->color(), 1.0f, 0.92f, 0.82f);
  EXPECT_DOUBLE_EQ(dn->night_amount(), 0.0);
  EXPECT_FALSE(dn->is_transitioning());
}

TEST_F(DayNightTest, WithoutCalendarTheTintStaysAsPlaced) {
  DayNightCycle* dn = tint(map(0));
  expect_color(dn->color(), 1.0f, 1.0f, 1.0f);
  EXPECT_DOUBLE_EQ(dn->night_amount(), 0.0);
  // The node joins its group even without a calendar, so a lookup by group still finds it.
  EXPECT_EQ(tree().get_first_node_in_group("day_night"), dn);
}

TEST_F(DayNightTest, LampsLightAtNight) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->pasang_tanggal({.phase = Phase::SIANG});
  eng::MapRoot* m = map(0);
  // The lamp goes in before the tint node on purpose: it must cope with none being there and pick
  // up one that arrives later.
  auto* lampu = m->add_child(std::make_unique<padaro::TimeLight>());
  step();
  EXPECT_FALSE(lampu->is_enabled());  // no tint node yet: off
  tint(m);
  step();
  EXPECT_FALSE(lampu->is_enabled());
  EXPECT_DOUBLE_EQ(lampu->energy(), 0.0);

  cal->set_phase(Phase::MALAM);
  run_seconds(3.0);
  EXPECT_TRUE(lampu->is_enabled());
  // The energy flickers around terang, so the check allows twice kedip, 0.06 with the default of
  // 0.03.
  EXPECT_NEAR(lampu->energy(), lampu->terang, 2 * lampu->kedip + 1e-9);
  cal->set_phase(Phase::PAGI);
  run_seconds(3.0);
  EXPECT_FALSE(lampu->is_enabled());
}

TEST_F(DayNightTest, RainOnlyOverOutdoorMaps) {
  auto* fx = root()->add_child(std::make_unique<padaro::WeatherFX>());
  cuaca(Jenis::HUJAN);
  run_seconds(1.5);
  EXPECT_DOUBLE_EQ(fx->aktif(), 0.0);  // no map: no rain

  eng::MapRoot* luar = map(2);  // ambience off counts as outdoors
  // The first frame of rain already has the screen full of drops (run ahead by a second of
  // 0.9 s lives), not a first row at the top.
  step();
  ASSERT_TRUE(fx->emitter()->is_emitting());
  EXPECT_GT(fx->emitter()->active_count(), fx->jumlah_tetes / 2);
  // Each streak lies along its own fall, slanted with the rain, not upright.
  int miring_salah = 0;
  // An unrotated streak points down the y axis, (0, 1); turned by the drop's angle it becomes
  // (-sin, cos). Its dot product with the unit velocity is the cosine of the angle between them,
  // so a drop more than 3 degrees off is counted as wrong.
  for (const auto& drop : fx->emitter()->particles()) {
    // Unused slots of the pool hold no falling drop, so their angle and velocity mean nothing.
    if (!drop.active) continue;
    const eng::Vector2 panjang{-std::sin(drop.angle), std::cos(drop.angle)};
    const eng::Vector2 arah = drop.velocity.normalized();
    if (panjang.x * arah.x + panjang.y * arah.y < std::cos(3.0 * 3.14159265 / 180.0)) ++miring_salah;
  }
  EXPECT_EQ(miring_salah, 0);
  run_seconds(1.3);
  EXPECT_DOUBLE_EQ(fx->aktif(), 1.0);
  EXPECT_TRUE(fx->emitter()->is_emitting());
  EXPECT_GT(fx->emitter()->active_count(), 0);

  luar->queue_free();
  // A GameMap carries its ambience as a field instead of map info; the tint and the rain must
  // treat it as indoors just the same.
  auto dalam = std::make_unique<padaro::GameMap>();
  dalam->suasana = padaro::GameMap::Suasana::DALAM_RUANGAN;
  DayNightCycle* dn = tint(root()->add_child(std::move(dalam)));
  run_seconds(1.3);
  // Indoors the tint takes the weather at a third of its strength.
  expect_color(dn->color_for(Phase::SIANG), 0.8215f, 0.8364f, 0.881f);
  EXPECT_DOUBLE_EQ(fx->aktif(), 0.0);
  EXPECT_FALSE(fx->emitter()->is_emitting());
}

TEST_F(DayNightTest, LightningComesOnlyInFullRain) {
  auto* fx = root()->add_child(std::make_unique<padaro::WeatherFX>());
  map(0);
  cuaca(Jenis::HUJAN);
  run_seconds(1.0);  // still fading in: the countdown waits
  EXPECT_DOUBLE_EQ(fx->timer_kilat(), 12.0);
  // The rest of the fade takes up to about 0.3 s and the countdown 12 s, so the flash falls
  // shortly before this wait ends. The new countdown has then run for less than a second, hence
  // the margin of 1.0 below.
  run_seconds(12.5);
  EXPECT_GE(fx->timer_kilat(), fx->jeda_kilat.x - 1.0);  // flashed and reset

  auto* tanpa = root()->add_child(std::make_unique<padaro::WeatherFX>());
  // A zero range turns lightning off: after 14 s the countdown still stands at 12, though the rain
  // is at full strength and would have let it run.
  tanpa->jeda_kilat = {0.0f, 0.0f};
  run_seconds(14.0);
  EXPECT_DOUBLE_EQ(tanpa->timer_kilat(), 12.0);
  EXPECT_DOUBLE_EQ(tanpa->aktif(), 1.0);
}

}  // namespace

namespace {

TEST_F(DayNightTest, MapObjectsBuildTheLightingWithTheirSettings) {
  // The registry finds classes by name, so they must be registered before the first build.
  padaro::register_world_classes();
  eng::TiledMapData data;
  data.path = "scenes/maps/uji";
  eng::MapBuildContext ctx(data);
  eng::TiledObject tint_obj;
  tint_obj.layer = "Root";
  tint_obj.class_name = "DayNightCycle";
  // Covers a colour, a number out of range and a phase given by name; lama_transisi is left out
  // and must keep its default.
  tint_obj.properties = eng::Dictionary{{"warna_malam", eng::Color{0.1f, 0.2f, 0.3f}},
                                        {"kekuatan_dalam_ruangan", 3.0},
                                        {"preview_fase", "PAGI"}};
  auto node = eng::NodeRegistry::build(tint_obj, ctx);
  auto* dn = dynamic_cast<DayNightCycle*>(node.get());
  ASSERT_NE(dn, nullptr);
  expect_color(dn->warna_malam, 0.1f, 0.2f, 0.3f);
  EXPECT_DOUBLE_EQ(dn->kekuatan_dalam_ruangan, 1.0);  // clamped
  EXPECT_EQ(dn->preview_fase, Phase::PAGI);
  EXPECT_DOUBLE_EQ(dn->lama_transisi, 2.5);

  eng::TiledObject lamp_obj;
  lamp_obj.layer = "Dekor";
  lamp_obj.class_name = "TimeLight";
  // One bad property must not spoil the others: terang is taken although kedip holds text instead
  // of a number.
  lamp_obj.properties = eng::Dictionary{{"terang", 2.5}, {"kedip", "banyak"}};
  auto lamp = eng::NodeRegistry::build(lamp_obj, ctx);
  auto* tl = dynamic_cast<padaro::TimeLight*>(lamp.get());
  ASSERT_NE(tl, nullptr);
  EXPECT_DOUBLE_EQ(tl->terang, 2.5);
  EXPECT_DOUBLE_EQ(tl->kedip, 0.03);  // mistyped: default
}

}  // namespace
