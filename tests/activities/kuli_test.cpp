// The labourer jobs, stepped at a fixed frame: pay, percentage and verdict by score, the sand
// bar's bands and carries, the sack zone, the barrow's reach (and no brick for a barrow left
// standing), stopping, and the unpaid form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/kuli_minigame.hpp"
#include "core/player_profile.hpp"
#include "engine/input_event.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using Mode = KuliMinigame::Mode;
using Tahap = KuliMinigame::Tahap;

namespace {

// Opens jobs and remembers the cash from before them, so a test can check both the pay a job
// returns and what reached the drawer.
class KuliTest : public padaro_test::TestGame {
 protected:
  // pengganti_uji is static and would carry over from another test, so it is cleared. The cash is
  // prepared before kas_awal is read, which leaves later differences to the pay alone.
  void SetUp() override {
    TestGame::SetUp();
    KuliMinigame::pengganti_uji = nullptr;
    PadaroState::siapkan_kas();
    kas_awal = PadaroState::total_kas();
  }
  // Skips the intro card by calling mulai() directly. Each call replaces upah, so it holds the
  // answer of the latest job only.
  KuliMinigame* buka(Mode mode) {
    upah = padaro_test::mulai(*root(), KuliMinigame::kerja(tree(), mode));
    step();
    KuliMinigame* m = KuliMinigame::instance.get();
    if (m) m->mulai();
    return m;
  }
  std::shared_ptr<std::optional<int64_t>> upah;
  int64_t kas_awal = 0;
};

TEST_F(KuliTest, PayPercentAndVerdictFollowTheScoreAgainstTheTarget) {
  struct Kasus {
    Mode mode;
    int skor;  // tenths
    int64_t upah;
    int persen;
    const char* vonis;
  };
  // Pay runs from 6000 to 30000 with the share of the target reached, in steps of 500. A brick
  // score of 40 against 160 is 25%, so 6000 + 0.25 x 24000 = 12000. Sand at 63 against 120 is
  // 52.5%, shown as 53; its 18600 becomes 18500. The sack score of 200 lies above its target and
  // stays at 100%.
  for (const Kasus k : {Kasus{Mode::PASIR, 0, 6000, 0, "Lumayan buat pemula..."},
                        Kasus{Mode::KARUNG, 200, 30000, 100, "Kerja luar biasa!"},
                        Kasus{Mode::BATA, 160, 30000, 100, "Kerja luar biasa!"},
                        Kasus{Mode::BATA, 40, 12000, 25, "Lumayan buat pemula..."},
                        Kasus{Mode::BATA, 50, 13500, 31, "Kerja selesai!"},
                        Kasus{Mode::BATA, 80, 18000, 50, "Kerja selesai!"},
                        Kasus{Mode::BATA, 150, 28500, 94, "Kerja luar biasa!"},
                        Kasus{Mode::PASIR, 63, 18500, 53, "Kerja selesai!"},
                        Kasus{Mode::PASIR, 21, 10000, 18, "Lumayan buat pemula..."},
                        Kasus{Mode::KARUNG, 70, 18000, 50, "Kerja selesai!"},
                        Kasus{Mode::KARUNG, 94, 22000, 67, "Kerja selesai!"}}) {
    // The job is built without entering the tree, as these results depend only on the mode and the
    // score passed in.
    KuliMinigame m(k.mode, false);
    EXPECT_EQ(m.hitung_upah(k.skor), k.upah) << k.skor;
    EXPECT_EQ(m.hitung_persen(k.skor), k.persen) << k.skor;
    EXPECT_STREQ(m.vonis(k.skor), k.vonis) << k.skor;
  }
  // Scores are kept in tenths; a whole number is shown without its decimal.
  EXPECT_EQ(KuliMinigame::fmt(63), "6.3");
  EXPECT_EQ(KuliMinigame::fmt(70), "7");
}

// What the foreman's card says before the work, and the keys that shovel once it starts.
TEST_F(KuliTest, TheIntroNamesTheJobAndThePayAndSpaceOrEShovelOnlyOnceStarted) {
  struct Kasus {
    PlayerProfile::Gender gender;
    bool quest;
    const char* ajak;
    const char* waktu;
  };
  for (const Kasus k :
       {Kasus{PlayerProfile::Gender::COWOK, false, "Mandor: \"Ayo, Mas, bantu sebentar. Upahnya langsung dibayar!\"",
              "Waktu 30 detik · upah Rp 6.000 - Rp 30.000"},
        Kasus{PlayerProfile::Gender::CEWEK, true, "Mandor: \"Ayo, Mbak, bantu sebentar. Upahnya langsung dibayar!\"",
              "Waktu 30 detik"}}) {
    // Set before the job starts, because the card's greeting depends on it.
    PlayerProfile::gender = k.gender;
    auto hasil = k.quest ? padaro_test::mulai(*root(), KuliMinigame::kerja_quest(tree(), Mode::PASIR)) : nullptr;
    if (!k.quest) upah = padaro_test::mulai(*root(), KuliMinigame::kerja(tree(), Mode::PASIR));
    step(2);
    KuliMinigame* m = KuliMinigame::instance.get();
    ASSERT_NE(m, nullptr);
    const std::vector<std::string> teks = screen_texts();
    for (const char* t : {"Kerja Kuli: Pindahin Pasir dari Mobil", k.ajak,
                          "• TAP saat penunjuk ada di zona HIJAU: sekop terisi penuh (tengah zona = sempurna).",
                          "• Pasir dituang ke gerobak. Zona bergeser tiap sekop & penunjuk makin cepat.",
                          "• Pindahkan sebanyak mungkin sebelum waktu habis!", k.waktu, "Mulai!"}) {
      EXPECT_NE(std::find(teks.begin(), teks.end(), t), teks.end()) << t;
    }
    // Keys do nothing while the card is up.
    tap_key(eng::Key::SPACE);
    EXPECT_EQ(m->tahap(), Tahap::INTRO);
    ASSERT_TRUE(tap_control_with_text("Mulai!"));
    ASSERT_EQ(m->tahap(), Tahap::MAIN);
    for (eng::Key key : {eng::Key::SPACE, eng::Key::E}) {
      // Pointer and zone centre coincide, which makes each shovel a perfect 10; the two keys
      // together give the 20 checked below.
      m->set_zona(0.5);
      m->set_kursor(0.5);
      // A key held down repeats: the repeat is no second shovel.
      push(eng::InputEvent(eng::KeyEvent{key, true, true}));
      step();
      EXPECT_FALSE(m->membawa());
      tap_key(key);
      EXPECT_TRUE(m->membawa());
      // Outlasts the carry, so the next key finds the shovel free and the points have been added.
      run_seconds(0.6);
    }
    EXPECT_EQ(m->skor(), 20);
    // The first press only asks and the second confirms. The paid form then waits on its result
    // card for selesai_tekan(), while the quest form closes by itself.
    m->henti();
    m->henti();
    if (!k.quest) m->selesai_tekan();
    step(3);
    EXPECT_FALSE(KuliMinigame::is_open());
  }
}

TEST_F(KuliTest, SandBandsAndACarryThatTapsCannotInterrupt) {
  KuliMinigame* m = buka(Mode::PASIR);
  ASSERT_NE(m, nullptr);
  struct Kasus {
    double jarak;
    int nilai;
  };
  int skor = 0;
  // Each pair of distances straddles a band's edge: up to 0.036 gives 10, up to 0.1 gives 7, and
  // anything farther still gives 2.
  for (const Kasus k : {Kasus{0.036, 10}, Kasus{0.037, 7}, Kasus{0.1, 7}, Kasus{0.101, 2}, Kasus{0.6, 2}}) {
    // Set again for every case, since the zone shifts after each shovel.
    m->set_zona(0.3);
    m->set_kursor(0.3 + k.jarak);
    m->tap();
    ASSERT_TRUE(m->membawa());
    m->tap();  // ignored while carrying
    run_seconds(0.6);
    EXPECT_FALSE(m->membawa());
    skor += k.nilai;
    EXPECT_EQ(m->skor(), skor) << k.jarak;
  }
  // A shovel still in the air when time runs out does not count.
  run_seconds(m->sisa() - 0.2);
  m->tap();
  // Only 0.2 seconds were left at the tap, less than a carry takes, so the time runs out with the
  // sand still in the air.
  run_seconds(0.5);
  EXPECT_EQ(m->tahap(), Tahap::HASIL);
  EXPECT_EQ(m->skor(), skor);
}

TEST_F(KuliTest, ASackLiftsWithinFiftyPixelsAndAMissSprainsWithoutLengthening) {
  KuliMinigame* m = buka(Mode::KARUNG);
  ASSERT_NE(m, nullptr);
  // Holds back new sacks, so the belt carries only those the test puts there.
  m->tunda_karung(100);
  // Exactly 50 px from the zone's middle at 570, the farthest that still lifts. No step comes
  // before the tap, so the sack has not moved.
  m->karung() = {{520.0f, 0.0, 0}};
  m->tap();
  EXPECT_EQ(m->skor(), 7);
  EXPECT_EQ(m->karung()[0].nasib, 1);
  // The first sack is 51 px away, one too far; the second is well within reach but already lifted.
  // With neither to take, the tap is a miss.
  m->karung() = {{519.0f, 0.0, 0}, {565.0f, 0.0, 0}};
  m->karung()[1].nasib = 1;  // already lifted: not a candidate
  m->tap();
  EXPECT_DOUBLE_EQ(m->keseleo(), 0.7);
  EXPECT_EQ(m->skor(), 7);
  step();
  // Now in the middle of the zone, so only the sprain can keep it from being lifted.
  m->karung()[0].x = 570.0f;
  m->tap();  // during the sprain: nothing, and it does not start over
  EXPECT_EQ(m->skor(), 7);
  EXPECT_LT(m->keseleo(), 0.7);
  run_seconds(0.7);
  m->karung() = {{572.0f, 0.0, 0}};
  m->tap();
  // Near the middle a sack gives 10, on top of the 7 from the edge.
  EXPECT_EQ(m->skor(), 17);
  // Past the belt's end a sack falls without a sprain.
  m->karung() = {{639.0f, 0.0, 0}};
  step();
  // 2 marks a fallen sack, 1 a lifted one.
  EXPECT_EQ(m->karung()[0].nasib, 2);
  EXPECT_DOUBLE_EQ(m->keseleo(), 0.0);
}

TEST_F(KuliTest, TheBarrowCatchesWithinFiftyEightPixels) {
  for (const auto& [jarak, tangkap] : {std::pair{58.0f, true}, std::pair{59.0f, false}}) {
    KuliMinigame* m = buka(Mode::BATA);
    ASSERT_NE(m, nullptr);
    m->tunda_lempar(100);
    m->set_gerobak(400);
    // The brick starts just above the barrow and falls, so the single step below decides whether
    // it is caught.
    m->bata() = {{{400.0f + jarak, 453.0f}, {0.0f, 60.0f}, 0.0, 400.0f + jarak}};
    step();
    EXPECT_TRUE(m->bata().empty());
    EXPECT_EQ(m->skor(), tangkap ? 10 : 0) << jarak;
    EXPECT_EQ(m->jatuh(), tangkap ? 0 : 1) << jarak;
    // Closes this job completely, as only one can be open at a time and the next pass opens its
    // own.
    m->henti();
    m->henti();
    m->selesai_tekan();
    step(2);
  }
}

TEST_F(KuliTest, ABarrowLeftStandingCatchesNoBrick) {
  // The foreman throws to where the barrow is not: a player who never moves it has not helped.
  auto persen = padaro_test::mulai(*root(), KuliMinigame::kerja_quest(tree(), Mode::BATA));
  step();
  // The job may free itself inside the loop. A NodeRef then turns false, where a raw pointer would
  // dangle.
  eng::NodeRef<KuliMinigame> m = KuliMinigame::instance;
  ASSERT_TRUE(m);
  m->mulai();
  // The job closes itself when its time is up: read its count while it is still there.
  int64_t skor = 0, jatuh = 0;
  // 31 seconds of frames, one more than the job lasts, so it surely runs out.
  for (int i = 0; i < 31 * 60 && m; ++i) {
    skor = m->skor();
    jatuh = m->jatuh();
    step();
  }
  EXPECT_EQ(skor, 0);
  EXPECT_GT(jatuh, 20);
  if (m) m->selesai_tekan();
  step(2);
  // The fallback of -5 tells a job that never answered from one that answered 0 percent.
  EXPECT_EQ(persen->value_or(-5), 0);
}

TEST_F(KuliTest, StoppingNeedsTwoPressesWithinTwoSecondsAndPaysIntoTheDrawer) {
  KuliMinigame* m = buka(Mode::BATA);
  ASSERT_NE(m, nullptr);
  m->tunda_lempar(100);
  m->set_skor(80);
  m->henti();
  run_seconds(2.1);
  // The first press lapsed after two seconds, so this one counts as a first press again and the
  // job goes on.
  m->henti();
  EXPECT_EQ(m->tahap(), Tahap::MAIN);
  m->henti();
  EXPECT_EQ(m->tahap(), Tahap::HASIL);
  // Half the brick target pays 18000. The money is in the drawer as soon as the job stops, before
  // the result card is dismissed.
  EXPECT_EQ(PadaroState::total_kas(), kas_awal + 18000);
  auto kedua = padaro_test::mulai(*root(), KuliMinigame::kerja(tree(), Mode::PASIR));
  auto quest = padaro_test::mulai(*root(), KuliMinigame::kerja_quest(tree(), Mode::PASIR));
  step();
  EXPECT_EQ(kedua->value_or(-5), 0);
  // The quest form refuses with a value of its own, because 0 is a real result there: a job done
  // with no score.
  EXPECT_EQ(quest->value_or(-5), KuliMinigame::TIDAK_JALAN);
  m->selesai_tekan();
  step(2);
  EXPECT_EQ(upah->value_or(-1), 18000);
  EXPECT_FALSE(KuliMinigame::is_open());
}

TEST_F(KuliTest, TheUnpaidFormAnswersThePercentAtOnceAndPaysNothing) {
  auto persen = padaro_test::mulai(*root(), KuliMinigame::kerja_quest(tree(), Mode::PASIR));
  step();
  KuliMinigame* m = KuliMinigame::instance.get();
  ASSERT_NE(m, nullptr);
  m->mulai();
  m->set_skor(63);
  m->henti();
  m->henti();
  // No selesai_tekan() here: the unpaid form has to answer and close without a press.
  step(2);
  EXPECT_EQ(persen->value_or(-5), 53);
  // The same score of 63 would earn 18500 in the paid form, so an unchanged total shows that
  // nothing was paid.
  EXPECT_EQ(PadaroState::total_kas(), kas_awal);
  EXPECT_FALSE(KuliMinigame::is_open());
}

}  // namespace
