// The bed played as the player uses it: the menu of the phase, resting and sleeping behind the
// fade with the closed day's report, the greeting, and what refuses or changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/label.hpp"
#include "engine/rich_text_label.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/bed_spot.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

class BedTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = root()->make_child<GameCalendar>();
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    box = root()->add_child(std::make_unique<DialogueBox>());
    box->char_time = 0;
    bed = root()->make_child<BedSpot>();
    bed->set_position({200, 200});
    player->set_position({200, 210});
    cal->day_changed.connect([this](int d) {
      events.push_back("hari:" + std::to_string(d) + (DailyReport::tahan ? ":tahan" : "") +
                       (router->fade_alpha() == 1.0f ? ":hitam" : ""));
    });
    cal->phase_changed.connect([this](Phase p) {
      events.push_back(std::string("fase:") + GameCalendar::PHASE_NAMES[static_cast<int>(p)] +
                       (player->can_control ? "" : ":terkunci") + (bed->is_busy() ? ":sibuk" : ""));
    });
    step();
  }
  void TearDown() override {
    PadaroShop::sedang_jeda.reset();
    TestGame::TearDown();
  }

  void mulai_di(Phase p) {
    cal->set_phase(p);
    events.clear();
    bed->interact(*player);
    step();
  }
  // Picks a menu choice by its number.
  void pilih(int nomor) { tap_key(static_cast<eng::Key>(static_cast<int>(eng::Key::DIGIT_1) + nomor - 1)); }
  std::string line() { return box->text_label()->text(); }

  GameCalendar* cal = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  DialogueBox* box = nullptr;
  BedSpot* bed = nullptr;
  std::vector<std::string> events;
};

TEST_F(BedTest, MenusFollowThePhase) {
  mulai_di(Phase::PAGI);
  EXPECT_EQ(line(), "Capek juga ya... mau ngapain?");
  const auto siang = screen_texts();
  EXPECT_NE(std::find(siang.begin(), siang.end(), "1. Istirahat sebentar (lanjut ke fase berikutnya)"), siang.end());
  EXPECT_NE(std::find(siang.begin(), siang.end(), "2. Tidur sampai besok pagi"), siang.end());
  EXPECT_NE(std::find(siang.begin(), siang.end(), "3. Nggak jadi"), siang.end());
  pilih(3);

  mulai_di(Phase::MALAM);
  EXPECT_EQ(line(), "Udah malem nih... tidur aja kali ya.");
  const auto malam = screen_texts();
  EXPECT_NE(std::find(malam.begin(), malam.end(), "1. Tidur sampai besok pagi"), malam.end());
  EXPECT_NE(std::find(malam.begin(), malam.end(), "2. Nggak jadi"), malam.end());
  for (const std::string& t : malam) EXPECT_EQ(t.find("Istirahat"), std::string::npos) << t;
}

TEST_F(BedTest, RestingMovesToTheNextPhaseOfTheSameDay) {
  struct Case {
    Phase dari;
    const char* fase;
    const char* salam;
  };
  for (const Case& c : {Case{Phase::PAGI, "Siang Hari", "Udah siang hari nih."},
                        Case{Phase::SIANG, "Malam Hari", "Udah malam hari nih."}}) {
    SCOPED_TRACE(c.fase);
    mulai_di(c.dari);
    pilih(1);
    EXPECT_TRUE(bed->is_busy());
    EXPECT_FALSE(player->can_control);
    run_seconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("fase:") + c.fase + ":terkunci:sibuk"}));
    EXPECT_EQ(cal->day, 1);
    EXPECT_EQ(cal->actions_left, 3);
    EXPECT_TRUE(player->can_control);
    EXPECT_FALSE(bed->is_busy());
    EXPECT_FALSE(DailyReport::tahan);
    EXPECT_EQ(router->fade_alpha(), 0.0f);
    EXPECT_TRUE(DialogueBox::is_active());
    EXPECT_EQ(line(), c.salam);
    box->advance();
    step();
    EXPECT_FALSE(DialogueBox::is_active());
  }
}

TEST_F(BedTest, SleepingFromAnyPhaseEndsAtTheNextMorningAfterTheReport) {
  struct Case {
    Phase dari;
    int pilihan;
  };
  int hari = 1;
  for (const Case& c : {Case{Phase::PAGI, 2}, Case{Phase::SIANG, 2}, Case{Phase::MALAM, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.dari));
    mulai_di(c.dari);
    pilih(c.pilihan);
    ++hari;
    run_seconds(3);
    // The day closes first, on black with the report held; the morning follows.
    EXPECT_EQ(events, (std::vector<std::string>{"hari:" + std::to_string(hari) + ":tahan:hitam",
                                                "fase:Pagi Hari:terkunci:sibuk"}));
    EXPECT_EQ(cal->phase, Phase::PAGI);
    EXPECT_TRUE(DailyReport::pending.empty());  // handed to the report window
    EXPECT_FALSE(DailyReport::tahan);
    // The morning waits until the player is done with the report.
    ASSERT_TRUE(DailyReportPanel::is_open());
    EXPECT_FALSE(player->can_control);
    DailyReportPanel::instance->lanjut();
    step(2);
    EXPECT_FALSE(DailyReportPanel::is_open());
    EXPECT_TRUE(player->can_control);
    EXPECT_EQ(line(), "Selamat pagi! " + cal->get_date_text());
    box->advance();
    step();
  }
  EXPECT_EQ(line(), "Selamat pagi! Tgl 4, Kamis");
}

TEST_F(BedTest, DecliningOrAPausedShiftChangesNothing) {
  mulai_di(Phase::SIANG);
  pilih(3);
  run_seconds(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(DialogueBox::is_active());
  EXPECT_FALSE(bed->is_busy());
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(DailyReport::tahan);

  // A shift put aside in this phase sends the player back to the stall with a card.
  auto* jeda = root()->make_child<PadaroShop>();
  jeda->kunci_jeda = PadaroState::kunci_fase();
  PadaroShop::sedang_jeda = jeda;
  mulai_di(Phase::SIANG);
  EXPECT_FALSE(DialogueBox::is_active());
  // The interact key pressed again under the card asks nothing more.
  EXPECT_FALSE(bed->can_interact(*player));
  bed->interact(*player);
  step();
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  EXPECT_FALSE(tap_control_with_text("Mengerti")) << "a second card was stacked";
  EXPECT_FALSE(bed->is_busy());
  run_seconds(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_TRUE(PadaroShop::sedang_jeda);

  // One from an earlier phase is thrown away, and the bed works again.
  jeda->kunci_jeda = "0";
  mulai_di(Phase::SIANG);
  EXPECT_FALSE(PadaroShop::sedang_jeda);
  EXPECT_TRUE(DialogueBox::is_active());
}

TEST_F(BedTest, TwoQuickUsesStartOneSleep) {
  mulai_di(Phase::MALAM);
  bed->interact(*player);  // during the menu
  step();
  pilih(1);
  EXPECT_FALSE(bed->can_interact(*player));
  bed->interact(*player);  // on the way to black
  run_seconds(0.5);
  bed->interact(*player);  // on black
  run_seconds(3);
  EXPECT_EQ(events, (std::vector<std::string>{"hari:2:tahan:hitam", "fase:Pagi Hari:terkunci:sibuk"}));
  EXPECT_EQ(cal->day, 2);
}

TEST_F(BedTest, ReachRefusesWhileBusyOrAway) {
  EXPECT_TRUE(bed->can_interact(*player));
  router->busy = true;
  EXPECT_FALSE(bed->can_interact(*player));
  router->busy = false;
  player->set_position({200 + bed->interact_radius + 5, 200});
  EXPECT_FALSE(bed->can_interact(*player));
  // Unlike a door the bed needs no target map.
  EXPECT_TRUE(bed->target_map.empty());
}

}  // namespace
}  // namespace padaro
