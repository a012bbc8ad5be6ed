// Window spots: reach without a target map, refusal while the router is busy or the window is
// open, the title handed to the opener, and the spots the maps may name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/node_registry.hpp"
#include "engine/signal.hpp"
#include "hud/tanda_seru.hpp"
#include "items/penyimpanan_spot.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_board.hpp"
#include "shops/butik_kasir.hpp"
#include "shops/kasir_spot.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

// A window that stays open until the test closes it.
struct Jendela {
  // Static because the opener is static as well. These values outlive a test, so the fixture's
  // SetUp resets the flag and the list.
  static inline bool terbuka = false;
  static inline std::vector<std::string> dibuka;
  static inline eng::Signal<> ditutup;
  // The title comes by value: a coroutine keeps such a parameter in its own frame, whereas a
  // reference could dangle while the task waits.
  static eng::Task<> buka(eng::SceneTree& /*tree*/, std::string judul) {
    // Returns before the title is recorded, so dibuka counts real openings and not calls.
    if (terbuka) co_return;
    // Set before the task suspends, so the spot sees the window as open from its first moment
    // until ditutup is emitted.
    terbuka = true;
    dibuka.push_back(judul);
    co_await ditutup.wait();
    terbuka = false;
  }
};

class SpotUji : public KasirSpot {
 public:
  // The second argument is the title that judul() gives back and buka_jendela passes on.
  SpotUji() : KasirSpot("SpotUji", "Toko Uji") {}

 protected:
  bool jendela_terbuka() const override { return Jendela::terbuka; }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return Jendela::buka(tree, judul()); }
};

class KasirSpotTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Jendela::terbuka = false;
    Jendela::dibuka.clear();
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    spot = root()->make_child<SpotUji>();
    spot->set_position({300, 300});
    // Twenty units from the spot, which is within its reach; the tests then change one condition
    // at a time.
    player->set_position({300, 320});
    step();
  }

  // Borrowed pointers: the tree owns the nodes.
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  SpotUji* spot = nullptr;
};

TEST_F(KasirSpotTest, OpensItsWindowOnceAndIsOutOfReachWhileItIsOpen) {
  EXPECT_TRUE(spot->target_map.empty());
  ASSERT_TRUE(spot->can_interact(*player));
  spot->interact(*player);
  step();
  EXPECT_EQ(Jendela::dibuka, (std::vector<std::string>{"Toko Uji"}));
  EXPECT_FALSE(spot->can_interact(*player));
  // Called although can_interact has just said no, to show that even a direct call opens no second
  // window.
  spot->interact(*player);
  step();
  EXPECT_EQ(Jendela::dibuka.size(), 1u);

  // Resumes the waiting task, which clears terbuka and so brings the spot back within reach.
  Jendela::ditutup.emit();
  step();
  EXPECT_TRUE(spot->can_interact(*player));
}

TEST_F(KasirSpotTest, RefusesWhileTheRouterIsBusyOrThePlayerIsAway) {
  // The player stands in reach here, so only the busy router can cause the refusal. It is cleared
  // again before the distance is tried.
  router->busy = true;
  EXPECT_FALSE(spot->can_interact(*player));
  router->busy = false;
  // Same height as the spot, so the distance is exactly the radius plus 5.
  player->set_position({300 + spot->interact_radius + 5, 300});
  EXPECT_FALSE(spot->can_interact(*player));
}

TEST_F(KasirSpotTest, MapsNameEveryCounterAndTheirTitles) {
  register_map_classes();
  for (const char* name : {"AtmSpot", "BangunanKasir", "ButikKasir", "HadiahKasir", "KafeKasir", "LemariSpot",
                           "BedSpot", "PenyimpananSpot", "QuestBoard"}) {
    EXPECT_TRUE(eng::NodeRegistry::has(name)) << name;
  }
  EXPECT_EQ(ButikKasir().judul(), "Toko Butik Cantika");
}

TEST_F(KasirSpotTest, TheStorageCupboardIsThereOnlyOnceTheStallOwnsIt) {
  // Placed where the player can reach it, so that ownership alone decides both visibility and use.
  auto* lemari = root()->make_child<PenyimpananSpot>();
  lemari->set_position({300, 300});
  step();
  EXPECT_FALSE(lemari->is_visible());
  EXPECT_FALSE(lemari->can_interact(*player));

  PadaroState::peralatan["penyimpanan"] = 1;
  step();
  EXPECT_TRUE(lemari->is_visible());
  EXPECT_TRUE(lemari->can_interact(*player));
}

TEST_F(KasirSpotTest, TheQuestBoardMarksADayWithAQuestToTake) {
  auto* cal = root()->make_child<GameCalendar>();
  auto* papan = root()->make_child<QuestBoard>();
  step();
  ASSERT_NE(papan->tanda(), nullptr);
  EXPECT_TRUE(papan->sembunyikan_panah);
  EXPECT_TRUE(papan->tanda()->is_visible());
  // A figure standing in front of the board covers its mark, not the other way round.
  auto* sosok = root()->make_child<eng::Node2D>("Sosok");
  EXPECT_LE(papan->tanda()->absolute_z_index(), sosok->absolute_z_index());

  struct Kasus {
    const char* apa;
    eng::Variant hari;
    bool aktif;
    bool tanda;
  };
  // The mark needs two things: the last quest was not taken today, and none is running. Yesterday
  // without a quest shows it; yesterday with one still running does not.
  const int hari_ini = cal->get_total_day();
  for (const Kasus& k : {Kasus{"taken today", hari_ini, false, false}, Kasus{"taken yesterday", hari_ini - 1, false, true},
                         Kasus{"one still running", hari_ini - 1, true, false}}) {
    // Clears what the previous case stored, so each case sees only its own day and quest.
    GameFlags::reset();
    GameFlags::set_flag(DailyQuest::KUNCI_HARI, k.hari);
    if (k.aktif) {
      eng::Dictionary q;
      q["tipe"] = "ikan";
      q["npc"] = "pak_yanto";
      q["item"] = "ikan_lele";
      q["jumlah"] = 1;
      // Two days ahead, so the quest still counts as running today.
      q["batas"] = hari_ini + 2;
      GameFlags::set_flag(DailyQuest::KUNCI, q);
    }
    step();
    EXPECT_EQ(papan->tanda()->is_visible(), k.tanda) << k.apa;
  }
}

}  // namespace
}  // namespace padaro
