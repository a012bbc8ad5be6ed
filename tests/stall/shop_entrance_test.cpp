// The stall's door and one visit through it: the label by phase, the world paused while the
// stall is up, closing and closing for a while, the tutorial's sandbox, and a scene that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/sprite2d.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/log.hpp"
#include "engine/scene_registry.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/tutorial_minuman_warung.hpp"
#include "stall/rak_matang.hpp"
#include "stall/tata_warung.hpp"
#include "stall/shop_entrance.hpp"
#include "stall/wajan.hpp"
#include "support/test_game.hpp"
#include "villagers/speech_bubble.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

// Builds a small world with a router, a HUD, a player and a door, and drives whole visits through
// them. The calendar and router hang from the root and not from the world, because a visit
// disables the world node. Most tests set PadaroState first, enter with masuk, act on the stall,
// leave, and let the transition finish with selesai.
class ShopEntranceTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroShop::register_scene();
    cal = root()->make_child<GameCalendar>();
    router = root()->make_child<SceneRouter>();
    world = root()->make_child<eng::Node>("World");
    hud = root()->make_child<eng::CanvasLayer>("HUD");
    hud->add_to_group("hud");
    player = world->make_child<Player>();
    router->setup(world, player);
    auto pintu = std::make_unique<ShopEntrance>();
    pintu->label = "Buka Warung";
    door = world->add_child(std::move(pintu));
    door->set_position({200, 200});
    player->set_position({200, 210});
    step();
  }
  void TearDown() override {
    // A stall closed for a while is held outside the visit that made it. Dropping it before the
    // base teardown keeps it from leaking into the next test.
    PadaroShop::buang_jeda();
    TestGame::TearDown();
  }

  // Uses the door and waits until the stall is up.
  PadaroShop* masuk() {
    door->interact(*player);
    // Waits for both the stall and the end of the transition, for at most 200 frames. If the stall
    // never comes up the result is null, so callers check it before use.
    for (int i = 0; i < 200 && !(PadaroShop::instance.get() && !router->busy); ++i) step();
    return PadaroShop::instance.get();
  }
  // Gives a transition time to finish; the state of the router, player and HUD is read after it.
  void selesai() { run_seconds(2.0); }
  // Enters in phase p with nasi and ayam on two trays and opens the shift.
  PadaroShop* buka_shift(Phase p, std::vector<std::string> isi = {"nasi", "ayam"}) {
    // Phase, trays and display are in place before the stall is entered. The call to start_shift
    // can still be refused, so a non-null result means that the stall is up, not that the shift is
    // open.
    cal->set_phase(p);
    PadaroState::peralatan["nampan"] = 2;
    PadaroState::etalase = std::move(isi);
    PadaroShop* shop = masuk();
    if (shop) shop->start_shift();
    return shop;
  }

  GameCalendar* cal = nullptr;
  SceneRouter* router = nullptr;
  eng::Node* world = nullptr;
  eng::CanvasLayer* hud = nullptr;
  Player* player = nullptr;
  ShopEntrance* door = nullptr;
};

TEST_F(ShopEntranceTest, LabelFollowsThePhaseAndTheClosedShift) {
  cal->set_phase(Phase::PAGI);
  // The label changes on a frame and not inside set_phase, so every change here is followed by a
  // step.
  step();
  EXPECT_EQ(door->label, "Persiapan Warung");
  cal->set_phase(Phase::SIANG);
  step();
  EXPECT_EQ(door->label, "Buka Warung");
  // The closed mark holds the key of one phase. Moving on to night changes the current key, so the
  // door offers opening again without the mark being cleared.
  PadaroState::fase_tutup = PadaroState::kunci_fase();
  step();
  EXPECT_EQ(door->label, "Persiapan Warung");
  cal->set_phase(Phase::MALAM);
  step();
  EXPECT_EQ(door->label, "Buka Warung");
}

TEST_F(ShopEntranceTest, AVisitPausesTheWorldAndGivesControlBack) {
  cal->set_phase(Phase::SIANG);
  PadaroShop* shop = masuk();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(router->busy);
  EXPECT_FALSE(player->can_control);
  EXPECT_FALSE(hud->is_visible());
  // The world is switched off as well as the player's control, so nothing in it runs on while the
  // stall is up. Leaving has to undo each of these separately.
  EXPECT_EQ(world->process_mode(), eng::ProcessMode::DISABLED);
  EXPECT_FALSE(door->can_interact(*player));
  EXPECT_EQ(shop->fase, PadaroShop::Fase::SETUP);
  // The stall sets up its stock on first opening.
  EXPECT_TRUE(PadaroState::_stok_siap);

  shop->kembali();
  selesai();
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  EXPECT_FALSE(router->busy);
  EXPECT_TRUE(player->can_control);
  EXPECT_TRUE(hud->is_visible());
  EXPECT_NE(world->process_mode(), eng::ProcessMode::DISABLED);
}

TEST_F(ShopEntranceTest, ASceneThatIsNoStallUndoesTheVisit) {
  // The scene loads without error but yields a plain node, so the visit fails after it has begun.
  // The router, player, HUD and world must all come back, or the game would stay locked.
  eng::SceneRegistry::register_scene("scenes/bukan_warung", [] { return std::make_unique<eng::Node>("X"); });
  door->shop_scene = "scenes/bukan_warung";
  door->interact(*player);
  // masuk would wait here for an instance that does not come, so the test just lets the time pass.
  selesai();
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  EXPECT_FALSE(router->busy);
  EXPECT_TRUE(player->can_control);
  EXPECT_TRUE(hud->is_visible());
  EXPECT_NE(world->process_mode(), eng::ProcessMode::DISABLED);
}

TEST_F(ShopEntranceTest, OpeningSpendsAnActionEvenTheLast) {
  cal->set_phase(Phase::SIANG);
  // With no actions left the shift still opens. The count stays at 0 instead of going negative,
  // and the phase does not move on while the stall is open.
  cal->actions_left = 0;
  PadaroState::peralatan["nampan"] = 3;
  PadaroState::etalase = {"nasi", "telur", ""};
  PadaroShop* shop = masuk();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->etalase_siap());
  shop->start_shift();
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
  EXPECT_EQ(cal->actions_left, 0);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_DOUBLE_EQ(shop->time_left, 300.0);
}

TEST_F(ShopEntranceTest, RiceAloneOrDishesAloneDoNotOpen) {
  cal->set_phase(Phase::SIANG);
  PadaroState::peralatan["nampan"] = 2;
  // Rice without a dish, dishes without rice, and a dish in the third place with just two trays
  // owned. The last shows that places beyond the owned trays do not count.
  for (const auto& isi : {std::vector<std::string>{"nasi", ""}, {"telur", "ayam"}, {"nasi", "", "ayam"}}) {
    PadaroState::etalase = isi;
    PadaroShop* shop = masuk();
    ASSERT_NE(shop, nullptr);
    shop->start_shift();
    EXPECT_EQ(shop->fase, PadaroShop::Fase::SETUP);
    EXPECT_EQ(shop->teks_toast(), "Etalase harus ada nasi dan minimal 1 lauk lain!");
    // Each round leaves the stall, so the next one enters through the door with its own display.
    shop->kembali();
    selesai();
  }
}

TEST_F(ShopEntranceTest, ClosedForAWhileResumesInThePhaseAndIsDroppedAfter) {
  PadaroState::peralatan["papan_jeda"] = 1;
  PadaroShop* shop = buka_shift(Phase::SIANG, {"nasi", "telur"});
  ASSERT_NE(shop, nullptr);
  // Just under the one-minute limit: the stall refuses and stays up, which is why the same pointer
  // can be used for the second try.
  shop->time_left = 59.0;
  shop->jeda();
  EXPECT_EQ(shop->teks_toast(), "Sisa waktu kurang dari 1 menit, tidak bisa tutup sementara!");
  shop->time_left = 200.0;
  shop->jeda();
  selesai();
  EXPECT_TRUE(PadaroShop::ada_jeda());
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  EXPECT_TRUE(player->can_control);
  step();
  EXPECT_EQ(door->label, "Lanjut Warung");

  PadaroShop* lagi = masuk();
  // The same object comes back, not a new stall built from saved data, and the shift is open
  // without another start_shift. While it is up it no longer counts as kept.
  EXPECT_EQ(lagi, shop);
  EXPECT_EQ(lagi->fase, PadaroShop::Fase::BUKA);
  EXPECT_FALSE(PadaroShop::ada_jeda());
  lagi->jeda();
  selesai();
  ASSERT_TRUE(PadaroShop::ada_jeda());
  // The kept stall goes at the moment the phase changes, before another frame runs. The step that
  // follows is for the door's label.
  cal->advance_phase();
  EXPECT_FALSE(PadaroShop::ada_jeda());
  step();
  EXPECT_EQ(door->label, "Buka Warung");
}

TEST_F(ShopEntranceTest, EndingAShiftShowsTheReportAndMarksThePhase) {
  PadaroShop* shop = buka_shift(Phase::SIANG);
  ASSERT_NE(shop, nullptr);
  run_seconds(1.0);
  EXPECT_LT(shop->time_left, 300.0);
  shop->end_shift(false);
  // The phase is marked as closed inside end_shift, while the report needs some time to appear.
  // The mark therefore does not depend on the player closing the report.
  EXPECT_EQ(PadaroState::fase_tutup, PadaroState::kunci_fase());
  run_seconds(1.0);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
}

TEST_F(ShopEntranceTest, TheTutorialPutsTheStallAndTheDateBackExactly) {
  cal->set_phase(Phase::PAGI);
  cal->actions_left = 1;
  // Values the lesson's own stock would overwrite: 0 minyak, one "telur" on display, 1 "ayam". If
  // any of them came back changed, the comparison with the snapshot would fail.
  PadaroState::minyak = 0;
  PadaroState::reputasi = 7;
  PadaroState::etalase = {"telur"};
  PadaroState::stok["ayam"] = 1;
  const eng::Dictionary sebelum = PadaroState::to_dict();
  const GameCalendar::Tanggal tanggal = cal->tanggal();
  GameFlags::set_flag("tutor_ulang");
  ASSERT_TRUE(ShopEntrance::perlu_tutorial());
  PadaroShop* shop = masuk();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->tutorial);
  // The lesson runs at midday though the player came in the morning, so the date has to be
  // restored along with the stock.
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_EQ(PadaroState::stok["nasi"], 6);
  EXPECT_TRUE(shop->boleh_buka());
  // The player's first tutorial offers no way back.
  const eng::Button* kembali = nullptr;
  for (const eng::Button* b : shop->find_descendants<eng::Button>()) {
    if (b->name() == "Kembali") kembali = b;
  }
  ASSERT_NE(kembali, nullptr);
  EXPECT_EQ(kembali->is_visible(), !PadaroShop::tutorial_wajib());
  shop->kembali();
  selesai();
  EXPECT_EQ(PadaroState::to_dict(), sebelum);
  EXPECT_EQ(PadaroState::minyak, 0);
  EXPECT_EQ(cal->tanggal().phase, tanggal.phase);
  EXPECT_EQ(cal->actions_left, 1);
  // Leaving the lesson settles it: tutor_warung is set and the request to repeat it is cleared, so
  // the door does not ask for it again.
  EXPECT_TRUE(GameFlags::has("tutor_warung"));
  EXPECT_FALSE(GameFlags::has("tutor_ulang"));
}

// A damaged menu or counter record would leave the compulsory lesson asking for rice on a tray
// that is not there: the stall refuses the lesson before it shows, says why, gives the player
// back the world, and changes nothing — the lesson stays owed for a repaired game.
TEST_F(ShopEntranceTest, ALessonThatCannotBeDoneWithTheLoadedContentIsRefusedWithAWord) {
  // Static because the factory hands the stall a pointer to it. The registered scene can be built
  // more than once, and a local menu would be gone after the test body ends.
  static const PadaroMenu kosong;
  eng::SceneRegistry::register_scene("scenes/warung_tanpa_menu", [] {
    auto shop = std::make_unique<PadaroShop>();
    shop->penuh = true;
    shop->menu = &kosong;
    return std::unique_ptr<eng::Node>(std::move(shop));
  });
  GameFlags::set_flag("intro_selesai");
  cal->set_phase(Phase::PAGI);
  // A change to the stock before the snapshot, so that the comparison would show a reset to
  // default values.
  PadaroState::stok["ayam"] = 3;
  const eng::Dictionary sebelum = PadaroState::to_dict();
  const GameCalendar::Tanggal tanggal = cal->tanggal();
  auto tampak = [this](const std::string& teks) {
    const std::vector<std::string> layar = screen_texts();
    return std::find(layar.begin(), layar.end(), teks) != layar.end();
  };
  eng::log::Capture log;
  door->shop_scene = "scenes/warung_tanpa_menu";
  for (int kali = 0; kali < 2; ++kali) {  // the door asks again: refused again, the same way
    door->interact(*player);
    selesai();
    EXPECT_EQ(PadaroShop::instance.get(), nullptr);
    EXPECT_TRUE(tampak(PadaroTutorial::JUDUL_TOLAK));
    // Dismissing the notice is part of the refusal: control, HUD and world are checked after it
    // has been tapped away.
    ASSERT_TRUE(tap_control_with_text("Mengerti"));
    selesai();
    EXPECT_FALSE(tampak(PadaroTutorial::JUDUL_TOLAK));
    EXPECT_FALSE(router->busy);
    EXPECT_TRUE(player->can_control);
    EXPECT_TRUE(hud->is_visible());
    EXPECT_NE(world->process_mode(), eng::ProcessMode::DISABLED);
  }
  EXPECT_TRUE(log.contains("the stall lesson needs assets/minigame/menu: nasi"));
  EXPECT_EQ(PadaroState::to_dict(), sebelum);
  // sama_hari compares the day, so the phase is checked on its own in the next line.
  EXPECT_TRUE(cal->tanggal().sama_hari(tanggal));
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_FALSE(GameFlags::has("tutor_warung")) << "the lesson stays owed";
  EXPECT_TRUE(PadaroTutorial::ditolak);
}

TEST(TutorialKekurangan, NamesWhatTheLessonNeedsFromTheMenuAndTheCounter) {
  // This test has no fixture, so it resets the shared services itself before loading the menu and
  // counter.
  padaro_test::reset_all_services();
  const PadaroMenu& menu = PadaroMenu::muat();
  TataWarung::Hasil utuh = TataWarung::muat();
  EXPECT_TRUE(PadaroTutorial::kekurangan(menu, *utuh.panggung).empty());
  // An empty JSON object yields a counter without any of the parts the lesson needs, which
  // together with an empty menu gives the longest list.
  TataWarung::Hasil rusak = TataWarung::bangun(nlohmann::json::object(), TataWarung::PATH);
  const std::vector<std::string> kurang = PadaroTutorial::kekurangan(PadaroMenu{}, *rusak.panggung);
  // Compared as a whole vector, so the order counts: menu items first, then the parts of the
  // counter. The three display places are reported in one line.
  const std::vector<std::string> harap = {
      "assets/minigame/menu: nasi", "assets/minigame/menu: telur", "assets/minigame/menu: ayam",
      "scenes/minigame/padaro_shop: Etalase1-3", "scenes/minigame/padaro_shop: Tatakan",
      "scenes/minigame/padaro_shop: TumpukanPiring", "scenes/minigame/padaro_shop: Bungkusan",
      "scenes/minigame/padaro_shop: Wajan1", "scenes/minigame/padaro_shop: RakMatang ayam"};
  EXPECT_EQ(kurang, harap);
}

TEST_F(ShopEntranceTest, MiddayTimeOutGoesOnIntoTheNight) {
  PadaroShop* shop = buka_shift(Phase::SIANG);
  ASSERT_NE(shop, nullptr);
  shop->stats["dilayani"] = 4;
  // Half a second remains and one and a half pass, so the clock runs out during the run and the
  // stall pauses itself to ask.
  shop->time_left = 0.5;
  run_seconds(1.5);
  EXPECT_TRUE(shop->paused());
  // The frozen clock stands.
  const double sisa = shop->time_left;
  run_seconds(1.0);
  EXPECT_EQ(shop->time_left, sisa);
  ASSERT_TRUE(tap_control_with_text("Lanjutkan ke Malam"));
  step();
  EXPECT_EQ(cal->phase, Phase::MALAM);
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
  // The same shift carries on with a fresh 300 seconds. The tolerance covers the frame that ran
  // after the tap, and the served count of 4 is kept, not reset.
  EXPECT_NEAR(shop->time_left, 300.0, 0.1);
  EXPECT_EQ(shop->stats["dilayani"], 4);
  EXPECT_FALSE(shop->paused());
}

TEST_F(ShopEntranceTest, TheLastMiddayShiftMovesOnToNightWhenTheReportCloses) {
  // Opening spends one action, so the rounds start with 1 and 2 and have 0 and 1 left. Closing the
  // report moves on to night in the first round and stays at midday in the second.
  for (const int sisa : {0, 1}) {
    cal->set_phase(Phase::SIANG);
    cal->actions_left = sisa + 1;
    // The first round marks midday as closed, and the second plays in the same phase, so the mark
    // must be removed in between.
    PadaroState::fase_tutup.clear();
    PadaroState::peralatan["nampan"] = 2;
    PadaroState::etalase = {"nasi", "ayam"};
    PadaroShop* shop = masuk();
    ASSERT_NE(shop, nullptr);
    shop->start_shift();
    shop->end_shift(false);
    run_seconds(1.5);
    ASSERT_EQ(shop->fase, PadaroShop::Fase::LAPORAN);
    ASSERT_TRUE(tap_control_with_text("Oke")) << sisa;
    selesai();
    EXPECT_EQ(PadaroShop::instance.get(), nullptr);
    EXPECT_EQ(cal->phase, sisa == 0 ? Phase::MALAM : Phase::SIANG) << sisa;
  }
}

TEST_F(ShopEntranceTest, ManualPauseStopsTheClockUntilResumed) {
  PadaroShop* shop = buka_shift(Phase::MALAM);
  ASSERT_NE(shop, nullptr);
  shop->pause_manual();
  ASSERT_TRUE(shop->paused());
  const double sisa = shop->time_left;
  run_seconds(2.0);
  // Exact equality is right here, as a stopped clock subtracts nothing, not even a small step.
  EXPECT_EQ(shop->time_left, sisa);
  ASSERT_TRUE(tap_control_with_text("▶ Lanjutkan"));
  run_seconds(1.0);
  EXPECT_FALSE(shop->paused());
  EXPECT_LT(shop->time_left, sisa);
}

TEST_F(ShopEntranceTest, ThePanPoursFriesBurnsAndStandsWhileFrozen) {
  PadaroShop* shop = buka_shift(Phase::MALAM);
  ASSERT_NE(shop, nullptr);
  Wajan* pan = shop->panggung()->find_descendant<Wajan>();
  ASSERT_NE(pan, nullptr);
  ASSERT_EQ(pan->state(), Wajan::State::KOSONG);
  // A dry pan refuses the piece and explains why in a toast; it has to be tapped before it takes
  // food.
  shop->taruh_di_wajan(*pan, "ayam");
  EXPECT_EQ(shop->teks_toast(), "Wajannya kering! Klik wajan untuk tuang minyak.");

  const int64_t minyak = PadaroState::minyak;
  shop->tap_wajan(*pan);
  EXPECT_EQ(pan->state(), Wajan::State::MINYAK);
  // Tapping fills the pan but takes nothing from minyak. The unit is spent when a piece goes in,
  // together with one from the stock.
  EXPECT_EQ(PadaroState::minyak, minyak);
  const int64_t ayam = PadaroState::stok["ayam"];
  shop->taruh_di_wajan(*pan, "ayam");
  EXPECT_EQ(pan->state(), Wajan::State::GORENG);
  EXPECT_EQ(PadaroState::minyak, minyak - 1);
  EXPECT_EQ(PadaroState::stok["ayam"], ayam - 1);
  EXPECT_GT(pan->sisa_min_satu(), 0.0);

  // Ten seconds is longer than the six a piece needs, so the pan would have moved on if it kept
  // running during the pause.
  shop->_set_paused(true);
  run_seconds(10.0);
  EXPECT_EQ(pan->state(), Wajan::State::GORENG);
  shop->_set_paused(false);
  // The piece is done 6 seconds after it went in: still frying at 5.9 and done at 6.1. It burns 8
  // seconds later, at 14: still good at 13.9 and burnt at 14.1. The pause in between does not
  // count.
  run_seconds(5.9);
  EXPECT_EQ(pan->state(), Wajan::State::GORENG);
  run_seconds(0.2);
  EXPECT_EQ(pan->state(), Wajan::State::MATANG);
  run_seconds(7.8);
  EXPECT_EQ(pan->state(), Wajan::State::MATANG);
  run_seconds(0.2);
  EXPECT_EQ(pan->state(), Wajan::State::GOSONG);
  // Tapping a burnt piece throws it away. It is counted in the statistics, its stock is not
  // returned, and the pan is ready for the next piece without pouring again.
  shop->tap_wajan(*pan);
  EXPECT_EQ(shop->stats["gosong"], 1);
  EXPECT_EQ(pan->state(), Wajan::State::MINYAK);
  EXPECT_EQ(PadaroState::stok["ayam"], ayam - 1);

  // A done piece goes onto its rack.
  shop->taruh_di_wajan(*pan, "ayam");
  // Half a second past done and well before burning, so the tap finds a finished piece.
  run_seconds(6.5);
  ASSERT_EQ(pan->state(), Wajan::State::MATANG);
  RakMatang* rak = nullptr;
  for (RakMatang* r : shop->panggung()->find_descendants<RakMatang>()) {
    if (r->item_id == "ayam") rak = r;
  }
  ASSERT_NE(rak, nullptr);
  const int di_rak = rak->jumlah;
  shop->tap_wajan(*pan);
  EXPECT_EQ(rak->jumlah, di_rak + 1);
  EXPECT_EQ(pan->state(), Wajan::State::MINYAK);
}

TEST_F(ShopEntranceTest, FoodOnThePansIsNotLostWhenTheShiftEnds) {
  PadaroState::peralatan["wajan"] = 3;
  PadaroShop* shop = buka_shift(Phase::MALAM);
  ASSERT_NE(shop, nullptr);
  RakMatang* rak = nullptr;
  for (RakMatang* r : shop->panggung()->find_descendants<RakMatang>()) {
    if (r->item_id == "ayam") rak = r;
  }
  ASSERT_NE(rak, nullptr);
  // Leaves one free place on the rack, so of the two pieces still frying one fits and the other
  // has to go elsewhere.
  rak->jumlah = rak->maks - 1;
  const auto pans = shop->panggung()->find_descendants<Wajan>();
  ASSERT_GE(pans.size(), 3u);
  // Sets the pans directly and takes nothing from stock. The stock is read afterwards, so the
  // expected gain of one comes from end_shift alone.
  pans[0]->mulai_goreng("ayam");
  pans[1]->mulai_goreng("ayam");
  pans[2]->set_state(Wajan::State::GOSONG, "ayam");
  const int64_t stok = PadaroState::stok["ayam"];
  shop->end_shift(false);
  // One fills the rack, the other goes back to stock, the burnt one is gone.
  EXPECT_EQ(rak->jumlah, rak->maks);
  EXPECT_EQ(PadaroState::stok["ayam"], stok + 1);
  // All three pans must be empty at the end, or a piece could be both put back and still lie on
  // its pan.
  for (const Wajan* w : pans) EXPECT_TRUE(w->item_id.empty());
}

TEST_F(ShopEntranceTest, AKeptStallDroppedOnLoadStoresNothing) {
  PadaroState::peralatan["papan_jeda"] = 1;
  PadaroShop* shop = buka_shift(Phase::SIANG);
  ASSERT_NE(shop, nullptr);
  // Gives the kept stall racks worth storing, so that writing them back would show up in
  // PadaroState.
  for (RakMatang* r : shop->panggung()->find_descendants<RakMatang>()) r->jumlah = 2;
  shop->jeda();
  selesai();
  ASSERT_TRUE(PadaroShop::ada_jeda());
  // What a loaded slot brought along.
  PadaroState::rak_matang.clear();
  PadaroState::rak_hari = 99;
  // Dropping the stall must not overwrite what was just loaded. The frames that follow give any
  // delayed clean-up time to run before the racks and the day number are checked.
  PadaroShop::buang_jeda();
  step(2);
  EXPECT_TRUE(PadaroState::rak_matang.empty());
  EXPECT_EQ(PadaroState::rak_hari, 99);
}

}  // namespace
}  // namespace padaro

namespace padaro {
namespace {

TEST_F(ShopEntranceTest, AfterSellingOutThePlayerRemarksOnTheStockOnce) {
  PadaroShop* shop = buka_shift(Phase::MALAM);
  ASSERT_NE(shop, nullptr);
  // Selling out first shows a notice and then the report, so two taps are needed before the player
  // is back outside.
  shop->stok_habis();
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  run_seconds(1.0);
  ASSERT_TRUE(tap_control_with_text("Oke"));
  selesai();
  ASSERT_TRUE(player->can_control);
  // The request for the remark is already cleared while the bubble is still showing, so a later
  // visit does not repeat it.
  EXPECT_FALSE(PadaroState::ucap_habis);
  auto* balon = dynamic_cast<SpeechBubble*>(player->find_child("UcapStokHabis"));
  ASSERT_NE(balon, nullptr);
  EXPECT_TRUE(balon->is_showing());
  run_seconds(5.0);
  // The bubble removes itself from the player and is not just hidden; find_child would still find
  // a hidden one.
  EXPECT_EQ(player->find_child("UcapStokHabis"), nullptr);
}

}  // namespace
}  // namespace padaro

namespace padaro {
namespace {

TEST_F(ShopEntranceTest, TheDrinksLessonOpensAtOnceOnTheDrinksCounterAndLeavesNothingBehind) {
  cal->set_phase(Phase::MALAM);
  const eng::Dictionary sebelum = PadaroState::to_dict();
  // Starts the visit directly and not through the door, then waits in the same way as masuk, with
  // the same limit of 200 frames.
  eng::spawn(*world, ShopEntrance::jalankan_warung(tree(), ShopEntrance::SCENE_WARUNG, true, player, true));
  for (int i = 0; i < 200 && !(PadaroShop::instance.get() && !router->busy); ++i) step();
  PadaroShop* shop = PadaroShop::instance.get();
  ASSERT_NE(shop, nullptr);
  step();
  // No start_shift is called here: the lesson opens the shift itself and fills the first two
  // trays.
  EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
  EXPECT_EQ(PadaroState::etalase[0], "nasi");
  EXPECT_EQ(PadaroState::etalase[1], "telur");
  EXPECT_TRUE(PadaroState::punya(BahanMinuman::ALAT));
  EXPECT_GT(BahanMinuman::stok(BahanMinuman::ES), 0);
  ASSERT_NE(shop->tutor.get(), nullptr);
  // The cast tells the drinks lesson from the ordinary one, as the stall holds either in the same
  // member.
  EXPECT_NE(dynamic_cast<TutorialMinumanWarung*>(shop->tutor.get()), nullptr);
  auto* latar = dynamic_cast<eng::Sprite2D*>(shop->panggung()->find_child("Latar"));
  ASSERT_NE(latar, nullptr);
  EXPECT_NE(latar->texture_path().find("background_upgrade"), std::string::npos);

  shop->end_shift(false);
  run_seconds(1.0);
  ASSERT_TRUE(tap_control_with_text("Oke"));
  selesai();
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  // Even after a full shift with its report, the stall's state must equal the snapshot, so neither
  // the lesson's stock nor its equipment stays with the player.
  EXPECT_EQ(PadaroState::to_dict(), sebelum);
  EXPECT_EQ(cal->phase, Phase::MALAM);
}

}  // namespace
}  // namespace padaro
