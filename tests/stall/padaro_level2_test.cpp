// The level-2 stall: the build days after a purchase, Bu Lala's starter pack that arrives once,
// the finished stall's map, and the map refresh that only acts on the stall's map.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/log.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using padaro::BahanMinuman;
using padaro::GameFlags;
using padaro::PadaroLevel2;
using padaro::PadaroState;

namespace {

class PadaroLevel2Test : public padaro_test::TestGame {
 protected:
  // The base set-up has to run first, because the calendar is looked up in the tree it provides.
  void SetUp() override {
    TestGame::SetUp();
    cal = padaro::GameCalendar::pastikan(tree());
  }
  void hari(int total) { cal->day = total; }  // within the first season
  // Adds up the stock of all drink ingredients, so one number tells whether a pack has arrived: 0
  // before it, the same total after each later daily run.
  int64_t stok_minuman() {
    int64_t n = 0;
    for (std::string_view id : BahanMinuman::ids()) n += PadaroState::stok[std::string(id)];
    return n;
  }

  padaro::GameCalendar* cal = nullptr;
};

TEST_F(PadaroLevel2Test, BoughtOnDayTenTheBuilderWorksThreeDaysAndThePackArrivesOnce) {
  EXPECT_EQ(PadaroLevel2::teks_status(), "Belum dibeli");
  hari(10);
  PadaroLevel2::mulai_pembangunan();
  EXPECT_TRUE(PadaroLevel2::dalam_pembangunan());
  EXPECT_FALSE(PadaroLevel2::aktif());
  // The finish day is the purchase day plus the build days, 10 + 3 = 13. The days left count down
  // to it, so day 11 gives 13 - 11 = 2.
  EXPECT_EQ(PadaroLevel2::hari_selesai(), 13);
  struct Case {
    int hari;
    int64_t sisa;
    bool joko;
    const char* status;
  };
  for (Case c : {Case{10, 3, true, "Sedang dibangun · sisa 3 hari"}, Case{11, 2, true, "Sedang dibangun · sisa 2 hari"},
                 Case{12, 1, true, "Sedang dibangun · sisa 1 hari"}}) {
    hari(c.hari);
    EXPECT_EQ(PadaroLevel2::sisa_hari(), c.sisa) << c.hari;
    EXPECT_EQ(PadaroLevel2::joko_bekerja(), c.joko) << c.hari;
    EXPECT_EQ(PadaroLevel2::teks_status(), c.status) << c.hari;
    PadaroLevel2::harian();
    EXPECT_EQ(stok_minuman(), 0) << c.hari;  // no pack during the build days
  }
  // The build days are over but the finishing flag is not set yet. In this state the builder is
  // gone, the stall is not active, and the daily run delivers the pack.
  hari(13);
  EXPECT_EQ(PadaroLevel2::sisa_hari(), 0);
  EXPECT_FALSE(PadaroLevel2::joko_bekerja());
  EXPECT_EQ(PadaroLevel2::teks_status(), "Hampir selesai");
  PadaroLevel2::harian();
  EXPECT_TRUE(GameFlags::has(PadaroLevel2::FLAG_PAKET));
  EXPECT_EQ(PadaroState::stok["mnm_teh"], 2000);
  EXPECT_EQ(PadaroState::stok["mnm_kopi"], 1500);
  EXPECT_EQ(PadaroState::stok["mnm_es"], 80);
  // The total after one delivery. The repeated run on day 13 and the run on day 14 must both leave
  // it unchanged, or the player would collect a pack a day.
  const int64_t satu_paket = stok_minuman();
  PadaroLevel2::harian();  // the day hook can run again for the same day
  hari(14);
  PadaroLevel2::harian();
  EXPECT_EQ(stok_minuman(), satu_paket);
  EXPECT_FALSE(BahanMinuman::punya_stall());

  // The finishing cutscene: the stall is active and its map is the level-2 variant.
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  EXPECT_TRUE(PadaroLevel2::aktif());
  EXPECT_TRUE(BahanMinuman::punya_stall());
  EXPECT_EQ(PadaroLevel2::teks_status(), "Sudah jadi");
  EXPECT_EQ(PadaroLevel2::map_untuk(PadaroLevel2::MAP_PADARO), PadaroLevel2::MAP_PADARO_LV2);
  EXPECT_EQ(PadaroLevel2::map_untuk("scenes/maps/pasar"), "scenes/maps/pasar");
}

TEST_F(PadaroLevel2Test, AGameLoadedAfterTheBuildDaysGetsThePackAtItsStart) {
  // The state as a save would hold it: the purchase flag, and the purchase day under the same name
  // with "@hari" added. The build ended on day 10 + 3 = 13, so on day 20 the pack is a week
  // overdue and still has to come.
  GameFlags::flags = eng::Dictionary{{"padaro_lv2_beli", true}, {"padaro_lv2_beli@hari", 10}};
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
  hari(20);
  PadaroLevel2::harian();  // the game scene runs it once at start
  EXPECT_EQ(PadaroState::stok["mnm_susu"], 1200);
}

TEST_F(PadaroLevel2Test, FinishedBeforeAnyDailyRunAfterTheBuildDaysNoPackIsSent) {
  hari(10);
  PadaroLevel2::mulai_pembangunan();
  hari(13);
  // The stall becomes active before the daily run gets its turn on day 13. The run then finds a
  // finished stall, sends nothing and leaves the pack flag unset.
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  PadaroLevel2::harian();
  EXPECT_TRUE(PadaroLevel2::aktif());
  EXPECT_FALSE(GameFlags::has(PadaroLevel2::FLAG_PAKET));
  EXPECT_EQ(stok_minuman(), 0);
}

TEST_F(PadaroLevel2Test, ASecondBuildStartsAfreshAndAPurchaseDayThatIsNoWholeNumberReadsZero) {
  hari(10);
  PadaroLevel2::mulai_pembangunan();
  GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI);
  GameFlags::set_flag(PadaroLevel2::FLAG_PAKET);
  // The new purchase day replaces the old one, 30 + 3 = 33. Both flags of the first build must be
  // cleared as well, or the new build would count as finished and its pack as delivered.
  hari(30);
  PadaroLevel2::mulai_pembangunan();
  EXPECT_EQ(PadaroLevel2::hari_selesai(), 33);
  EXPECT_FALSE(GameFlags::has(PadaroLevel2::FLAG_SELESAI));
  EXPECT_FALSE(GameFlags::has(PadaroLevel2::FLAG_PAKET));

  // Text, a fraction and an array are all read as day 0, so the finish day is just the build time.
  // On day 30 that lies far in the past, and the days left stop at 0 instead of going down to 3 -
  // 30 = -27.
  for (eng::Variant hari_rusak : {eng::Variant("sepuluh"), eng::Variant(10.5), eng::Variant(eng::Array{})}) {
    GameFlags::set_flag("padaro_lv2_beli@hari", hari_rusak);
    EXPECT_EQ(PadaroLevel2::hari_selesai(), PadaroLevel2::HARI_BANGUN);
    EXPECT_EQ(PadaroLevel2::sisa_hari(), 0);
  }

  // A tool owned without the purchase flag (the developer panel) is active at once.
  GameFlags::reset();
  EXPECT_TRUE(PadaroLevel2::aktif());
  // With no purchase flag there is no build to count, so the finish day is 0 and not 0 + 3.
  EXPECT_EQ(PadaroLevel2::hari_selesai(), 0);
}

// Adds real map loading to the level-2 fixture: three small maps are written to a temporary data
// root, then a world, a player and a router are set up to load them. The data root must exist
// before the maps are written into it.
class SegarkanMapTest : public PadaroLevel2Test {
 protected:
  void SetUp() override {
    PadaroLevel2Test::SetUp();
    data.emplace();
    padaro::register_map_classes();
    test_support::PetaUji padaro;
    padaro.spawns = {{"Awal", 40, 40}};
    test_support::tulis_peta(*data, "padaro", padaro);
    test_support::PetaUji lv2 = padaro;
    // With cells of 32 units, the point (100, 110) lies in column 3, row 3. That cell is open on
    // the first map and blocked on this one.
    lv2.grid = {"........", "........", "........", "#######."};  // the new counter stands low
    test_support::tulis_peta(*data, "padaro_lv2", lv2);
    test_support::tulis_peta(*data, "pasar", padaro);
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<padaro::Player>();
    router = root()->make_child<padaro::SceneRouter>();
    router->setup(world, player);
  }
  void TearDown() override {
    data.reset();
    PadaroLevel2Test::TearDown();
  }

  // Optional so that SetUp and TearDown decide when the temporary folder exists, not the life of
  // the fixture object.
  std::optional<test_support::TempDataRoot> data;
  // These nodes belong to the tree's root; the fixture just points at them.
  eng::Node2D* world = nullptr;
  padaro::Player* player = nullptr;
  padaro::SceneRouter* router = nullptr;
};

TEST_F(SegarkanMapTest, TheFinishedStallShowsInPlaceOnlyOnTheStallsMap) {
  ASSERT_TRUE(router->load_map("scenes/maps/pasar"));
  player->set_global_position({100, 110});
  padaro::GameMap* pasar = router->current_map();
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;  // active
  PadaroLevel2::segarkan_map();
  // Comparing pointers shows that the market map was not even reloaded, which a comparison of
  // paths would miss.
  EXPECT_EQ(router->current_map(), pasar);
  EXPECT_EQ(player->global_position(), eng::Vector2(100, 110));

  // The tool is taken away again so that the stall's map first loads in its plain form, giving the
  // refresh something to change.
  PadaroState::peralatan.erase(PadaroLevel2::ALAT);
  ASSERT_TRUE(router->load_map(PadaroLevel2::MAP_PADARO));
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/padaro");
  player->set_global_position({100, 110});  // where the level-2 counter will stand
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
  PadaroLevel2::segarkan_map();
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/padaro_lv2");
  // The player would be stuck in the counter at column 3, row 3. The cell above it is open, and
  // its centre is (3 * 32 + 16, 2 * 32 + 16) = (112, 80).
  EXPECT_EQ(player->global_position(), eng::Vector2(112, 80));  // the nearest walkable cell's centre

  // Without a router nothing happens.
  router->queue_free();
  // queue_free only marks the router for removal; the step lets the tree drop it, so the next call
  // really runs without one.
  step();
  PadaroLevel2::segarkan_map();
}

}  // namespace
