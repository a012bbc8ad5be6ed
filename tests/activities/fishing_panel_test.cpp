// A fishing outing at the jetty, stepped at a fixed frame with the outing's generator seeded:
// the spot's refusals, the hold that must be a new press at the bite, the seven casts, the
// catch zone, the tea buff, quitting while reeling, and a strike with nothing to bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "activities/fishing_panel.hpp"
#include "activities/fishing_spot.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/layar_penuh.hpp"
#include "items/buff_makanan.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/viewport.hpp"
#include "support/task_hasil.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;
using Tahap = FishingPanel::Tahap;

namespace {

// %K and %W are filled in by tulis(). With a single fish listed, whatever bites is known in
// advance.
constexpr const char* DAFTAR = R"({
  "pancingan": [{"id": "bambu", "level": 0}],
  "umpan": [{"id": "cacing", "kali_tunggu": 1.0}],
  "ikan": [{"id": "nila", "kesulitan": %K, "ukuran_min": 20, "ukuran_max": 24, "waktu": %W}]
})";

// The flag is shared, so it outlives whichever of the test and the coroutine ends first. It turns
// true only once pakai() has returned, which tells a finished use from one still waiting.
eng::Task<> pakai_lalu(FishingSpot* spot, Player* player, std::shared_ptr<bool> selesai) {
  co_await spot->pakai(player);
  *selesai = true;
}

class FishingTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // Difficulty 0 and mask 7, every phase, are the starting point; tests needing something else
    // write the list again before opening a panel.
    tulis(0.0, 7);
    Inventory::add("pancing_bambu");
    Inventory::add("umpan_cacing", 5);
  }
  void TearDown() override {
    // The game is taken down before the data folder its panels were opened on.
    TestGame::TearDown();
    data.reset();
  }
  void tutup(FishingPanel& p) {
    // Leaving takes a question and its answer. The two steps let the panel go, so a test can check
    // is_open() or open another right after.
    p.minta_udahan();
    p.ya_udahan();
    step(2);
  }
  void tulis(double kesulitan, int waktu) {
    // The old root is destroyed before the new one is made, so two never exist together.
    data.reset();
    data.emplace();
    std::string s = DAFTAR;
    // The text is copied afresh from the template on each call, so both marks are there to be
    // found; 0.0 is written as 0.000000.
    s.replace(s.find("%K"), 2, std::to_string(kesulitan));
    s.replace(s.find("%W"), 2, std::to_string(waktu));
    data->write("assets/fishing/fish_list.json", s);
  }
  FishingPanel* buka() {
    // The outing runs as a task whose result stays empty until the panel closes; one step lets the
    // panel appear.
    hasil = padaro_test::mulai(*root(), FishingPanel::mancing(tree()));
    step();
    FishingPanel* p = FishingPanel::instance.get();
    // Reseeding at each opening gives every outing the same numbers, which lets the tea test
    // compare two waits.
    if (p) p->rng().seed(7);
    return p;
  }
  // Holds for the frames, then lets go: a cast unless the power stayed tiny.
  void lempar(FishingPanel& p, int frames = 30) {
    // Power builds up over the held frames and the release casts, so the hold must come before the
    // steps.
    p.set_holding(true);
    step(frames);
    p.set_holding(false);
  }
  bool sampai(FishingPanel& p, Tahap t, int batas = 900) {
    // The stage is checked before stepping, so a stage already reached costs no frame, and the
    // limit turns a stage that never comes into a failed check instead of an endless loop.
    for (int i = 0; i < batas && p.tahap() != t; ++i) step();
    return p.tahap() == t;
  }
  bool tampak(const std::string& teks) {
    const auto t = screen_texts();
    // The whole text has to match, not a part of it.
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Optional, so that tulis() can swap the folder in the middle of a test.
  std::optional<test_support::TempDataRoot> data;
  std::shared_ptr<std::optional<FishingPanel::Tangkapan>> hasil;
};

TEST_F(FishingTest, TheSpotRefusesTiredThenWithoutRodThenWithoutBaitAndSpendsNothing) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  auto* spot = root()->make_child<FishingSpot>();
  // Takes back the rod and bait from SetUp, so that all three reasons to refuse hold at once and
  // the order of the checks shows.
  Inventory::reset();
  cal->actions_left = 0;
  EXPECT_EQ(spot->alasan_tolak(), FishingSpot::TEKS_CAPEK);
  cal->actions_left = 2;
  EXPECT_EQ(spot->alasan_tolak(), FishingSpot::TEKS_TANPA_PANCING);  // no bait either
  Inventory::add("pancing_bambu");
  EXPECT_EQ(spot->alasan_tolak(), FishingSpot::TEKS_UMPAN_HABIS);
  auto* player = root()->make_child<Player>();
  auto selesai = std::make_shared<bool>(false);
  eng::spawn(*root(), pakai_lalu(spot, player, selesai));
  step(3);
  EXPECT_TRUE(*selesai);
  EXPECT_FALSE(FishingPanel::is_open());
  // The refused use went through pakai() itself and still cost no action.
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_TRUE(player->can_control);
}

TEST_F(FishingTest, AHoldCarriedIntoTheBiteDoesNotStrikeButANewPressDoes) {
  FishingPanel* p = buka();
  ASSERT_TRUE(p);
  EXPECT_TRUE(LayarPenuh::terbuka("mancing"));
  EXPECT_NE(p->status().find("lemparan 0/7"), std::string::npos);
  lempar(*p);
  EXPECT_EQ(p->tahap(), Tahap::LEMPAR);
  // The bait is spent at the cast, not at the catch.
  EXPECT_EQ(Inventory::count("umpan_cacing"), 4);
  EXPECT_NE(p->status().find("lemparan 1/7"), std::string::npos) << p->status();
  ASSERT_TRUE(sampai(*p, Tahap::TUNGGU));
  // Pressed during the wait and held on: the press came before the bite, so it must not strike.
  p->set_holding(true);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  step(10);
  EXPECT_EQ(p->tahap(), Tahap::NYAMBAR);
  // Letting go is what makes the next press count as new. The twenty frames spent here still fall
  // within the bite.
  p->set_holding(false);
  step(10);
  p->set_holding(true);
  // No step in between: the strike is handled inside set_holding().
  EXPECT_EQ(p->tahap(), Tahap::TARIK);
  ASSERT_TRUE(p->fish());
  EXPECT_GE(p->size_cm(), 20);
  EXPECT_LE(p->size_cm(), 24);
  EXPECT_NE(p->status().find("lemparan 1/7"), std::string::npos);
}

TEST_F(FishingTest, PressesComeFromTheMouseOnceAndFromSpaceWithoutRepeats) {
  FishingPanel* p = buka();
  ASSERT_TRUE(p);
  step(12);  // grown in
  pointer_down({200, 360});
  EXPECT_TRUE(p->holding());
  step(20);
  pointer_up({200, 360});
  EXPECT_EQ(p->tahap(), Tahap::LEMPAR);
  // One press and one release spent one bait, so the click was not counted twice.
  EXPECT_EQ(Inventory::count("umpan_cacing"), 4);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  push(eng::KeyEvent{.key = eng::Key::SPACE, .pressed = true, .echo = true});
  step();
  EXPECT_EQ(p->tahap(), Tahap::NYAMBAR);  // a key repeat is no press
  // E strikes as well, being a fresh press and not a repeat.
  press_key(eng::Key::E);
  step();
  EXPECT_EQ(p->tahap(), Tahap::TARIK);
}

TEST_F(FishingTest, TheLastBaitCastsAndThenAReleaseOnlyResetsThePower) {
  // Leaves one of the five baits.
  Inventory::remove("umpan_cacing", 4);
  FishingPanel* p = buka();
  lempar(*p);
  EXPECT_EQ(p->tahap(), Tahap::LEMPAR);
  EXPECT_EQ(Inventory::count("umpan_cacing"), 0);
  // Nobody presses at the bite, so the cast runs out to its result by itself.
  ASSERT_TRUE(sampai(*p, Tahap::HASIL));
  p->mancing_lagi();
  EXPECT_EQ(p->hint(), "Umpan habis! Beli lagi di Pak Yanto.");
  // The same hold as before, but without bait the release only clears the power, and the count of
  // casts stays at 1.
  lempar(*p);
  EXPECT_EQ(p->tahap(), Tahap::SIAP);
  EXPECT_DOUBLE_EQ(p->power(), 0.0);
  EXPECT_FALSE(p->holding());
  EXPECT_EQ(p->lemparan(), 1);
}

TEST_F(FishingTest, SevenCastsOfAnyOutcomeLeaveOnlySelesai) {
  FishingPanel* p = buka();
  ASSERT_TRUE(p);
  for (int i = 0; i < FishingPanel::maks_lempar(); ++i) {
    lempar(*p);
    ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
    // A missed bite is a used cast too.
    ASSERT_TRUE(sampai(*p, Tahap::HASIL));  // the bite missed
    EXPECT_EQ(p->lemparan(), i + 1);
    if (i < 6) {
      EXPECT_TRUE(tampak("Udahan"));
      p->mancing_lagi();
      EXPECT_EQ(p->tahap(), Tahap::SIAP);
    }
    // The five baits of the bag last five casts.
    if (i == 4) Inventory::add("umpan_cacing", 3);
  }
  step();
  EXPECT_TRUE(tampak("Selesai"));
  EXPECT_FALSE(tampak("Udahan"));
  EXPECT_NE(p->status().find("lemparan 7/7"), std::string::npos);
  // After the seventh cast, asking for another changes nothing.
  p->mancing_lagi();
  EXPECT_EQ(p->tahap(), Tahap::HASIL);
  ASSERT_TRUE(tap_control_with_text("Selesai"));
  step();
  ASSERT_TRUE(hasil->has_value());
  // The result is present but empty: the outing has ended and nothing was caught.
  EXPECT_TRUE((*hasil)->empty());
  EXPECT_FALSE(FishingPanel::is_open());
  EXPECT_FALSE(LayarPenuh::ada());
}

TEST_F(FishingTest, TheCatchZoneShrinksWithDifficulty) {
  struct Kasus {
    double kesulitan;
    double zona;
  };
  for (const Kasus k : {Kasus{0.0, 0.408}, Kasus{1.0, 0.24}}) {
    // The list is rewritten while no panel is open, so the next outing reads the new difficulty.
    tulis(k.kesulitan, 7);
    FishingPanel* p = buka();
    ASSERT_TRUE(p);
    lempar(*p);
    ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
    p->set_holding(true);
    ASSERT_EQ(p->tahap(), Tahap::TARIK);
    // Read at the strike, before any step: the hardest fish leaves 0.24 of the 0.408 given by the
    // easiest.
    EXPECT_NEAR(p->zone_h(), k.zona, 1e-9) << k.kesulitan;
    tutup(*p);
    EXPECT_FALSE(FishingPanel::is_open());
  }
}

TEST_F(FishingTest, TheSweetTeaShortensEveryWaitAndIsGoneAfterAnOutingWithoutACast) {
  auto tunggu = [&] {
    FishingPanel* p = buka();
    lempar(*p);
    // Wait and buff are copied out before tutup(), since the panel may not be touched once it has
    // closed.
    const double w = p->wait();
    const std::string buff = p->buff();
    tutup(*p);
    return std::pair{w, buff};
  };
  const auto [biasa, tanpa] = tunggu();
  EXPECT_EQ(tanpa, "");
  Inventory::add("kafe_teh_manis");
  ASSERT_TRUE(BuffMakanan::konsumsi("kafe_teh_manis"));
  const auto [manis, buff] = tunggu();
  EXPECT_EQ(buff, "kafe_teh_manis");
  // Both outings cast with the same seed and the same hold, so the tea alone accounts for the
  // factor of 0.6.
  EXPECT_NEAR(manis, biasa * 0.6, 1e-9);

  Inventory::add("kafe_teh_manis");
  ASSERT_TRUE(BuffMakanan::konsumsi("kafe_teh_manis"));
  FishingPanel* p = buka();
  // The buff is taken when the panel opens, and closing without a cast does not give it back.
  EXPECT_EQ(BuffMakanan::intip("mancing"), "");
  tutup(*p);
  EXPECT_EQ(BuffMakanan::intip("mancing"), "");
}

TEST_F(FishingTest, QuittingWhileReelingLosesTheFishAndStillSpendsTheAction) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  cal->actions_left = 2;
  auto* spot = root()->make_child<FishingSpot>();
  auto* player = root()->make_child<Player>();
  auto selesai = std::make_shared<bool>(false);
  eng::spawn(*root(), pakai_lalu(spot, player, selesai));
  step();
  // Opened through the spot and not through buka(), because the action and the player's control
  // belong to the spot's side.
  FishingPanel* p = FishingPanel::instance.get();
  ASSERT_TRUE(p);
  EXPECT_FALSE(player->can_control);
  lempar(*p);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  p->set_holding(true);
  ASSERT_EQ(p->tahap(), Tahap::TARIK);
  // While a fish is on the line, closing first asks; the outing goes on until the answer.
  ASSERT_TRUE(tap_control_with_text("✕  Tutup"));
  EXPECT_TRUE(p->konfirmasi_terbuka());
  EXPECT_TRUE(tampak("Ikan yang lagi ditarik bakal lepas!"));
  EXPECT_TRUE(tampak("Ini akan memakai 1 action (sisa 2 → 1)."));
  // The cast stands still while the question is open.
  const double meter = p->meter();
  step(30);
  EXPECT_DOUBLE_EQ(p->meter(), meter);
  ASSERT_TRUE(tap_control_with_text("Ya, udahan"));
  step(2);
  ASSERT_TRUE(*selesai);
  EXPECT_EQ(Inventory::count("nila"), 0);
  // The lost fish does not refund the outing: 2 actions become 1.
  EXPECT_EQ(cal->actions_left, 1);
  EXPECT_TRUE(player->can_control);
}

TEST_F(FishingTest, ACatchGoesIntoTheBagAndAStrikeWithNothingToBiteEscapes) {
  FishingPanel* p = buka();
  p->kemudahan = 0.5;
  lempar(*p);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  p->set_holding(true);
  // Keeps the zone on the fish by holding while it is above the zone's middle.
  for (int i = 0; i < 1200 && p->tahap() == Tahap::TARIK; ++i) {
    // With the zone at 0.3 and 0.4 high its middle is 0.5: a fish at 0.6 means hold, one at 0.45
    // means let go.
    p->set_holding(p->fish_pos() > p->zone_pos() + p->zone_h() * 0.5);
    step();
  }
  // Also fails if the pull outlasted the 1200 frames.
  ASSERT_EQ(p->tahap(), Tahap::HASIL);
  ASSERT_EQ(p->caught().size(), 1u);
  EXPECT_EQ(Inventory::count("nila"), 1);
  EXPECT_TRUE(tampak("Dapat!"));

  // Closed before the list changes, so the next panel starts on the new one.
  tutup(*p);
  tulis(0.0, 2);  // only at midday: nothing bites in the morning
  p = buka();
  lempar(*p);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  p->set_holding(true);
  // The draw finds no candidate, so the strike goes straight to the result without reeling, and
  // the cast still counts.
  EXPECT_EQ(p->tahap(), Tahap::HASIL);
  EXPECT_EQ(p->lemparan(), 1);
  EXPECT_TRUE(tampak("Ikannya lepas..."));
}

// Reeling moves the fish every frame and turns it with its swimming; each way it faces is
// painted once for the whole pull.
TEST_F(FishingTest, TheReeledFishIsPaintedOnceEachWayItFaces) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(screen);
  eng::Viewport viewport(tree(), screen.get());
  eng::SdlCanvas canvas(*screen);
  FishingPanel* p = buka();
  p->kemudahan = 0.5;
  lempar(*p);
  ASSERT_TRUE(sampai(*p, Tahap::NYAMBAR));
  p->set_holding(true);
  ASSERT_EQ(p->tahap(), Tahap::TARIK);
  int bingkai = 0;
  for (; bingkai < 240 && p->tahap() == Tahap::TARIK; ++bingkai) {
    p->set_holding(p->fish_pos() > p->zone_pos() + p->zone_h() * 0.5);
    step();
    viewport.draw(canvas);
  }
  // Over only a few frames, a fish repainted every time could pass the limit below.
  ASSERT_GT(bingkai, 30) << "a pull long enough to see";
  EXPECT_GE(p->gambar_ikan_kali(), 1);
  // One is enough if the fish never turned; a third would mean painting again a way already
  // painted.
  EXPECT_LE(p->gambar_ikan_kali(), 2);
  tutup(*p);
}

TEST_F(FishingTest, TheJettyIsPaintedOnceAndTheSeaEverySecondFrame) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(screen);
  eng::Viewport viewport(tree(), screen.get());
  eng::SdlCanvas canvas(*screen);
  FishingPanel* p = buka();
  for (int i = 0; i < 10; ++i) {
    step();
    viewport.draw(canvas);
  }
  EXPECT_EQ(p->gambar_statik_kali(), 1);
  // Ten drawn frames, every second one painting the sea: 5.
  EXPECT_EQ(p->gambar_air_kali(), 5);
  tutup(*p);
}

}  // namespace
