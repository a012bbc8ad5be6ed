// The kite fight stepped at a fixed frame: the wear of crossing lines, the round order and points,
// which finger steers and catches, the standings, and the pause between rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/layangan_minigame.hpp"
#include "core/layar_penuh.hpp"
#include "engine/input_event.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using eng::Vector2;
using LM = LayanganMinigame;
using Fase = LM::Fase;

namespace {

class LayanganTest : public padaro_test::TestGame {
 protected:
  LM* buka(std::vector<std::string> lawan = {}, int ronde = LM::RONDE_BAWAAN) {
    hasil = padaro_test::mulai(*root(), LM::main(tree(), std::move(lawan), ronde));
    step();
    LM* m = LM::instance.get();
    if (m) m->rng().seed(5);
    return m;
  }
  // From the banner (or a round's end) to the first frame of the next flight, with the wind
  // calm and every opponent holding still above its anchor.
  void terbang(LM& m) {
    if (m.fase() == Fase::BANNER) m.tekan_mulai();
    for (int i = 0; i < 60 * 8 && m.fase() != Fase::TERBANG; ++i) step();
    m.set_angin({}, 1e9);
    for (size_t i = 1; i < m.kites().size(); ++i) m.diamkan(i);
  }
  // Kite i at p, heading nowhere.
  static void taruh(LM& m, size_t i, Vector2 p) {
    m.layang(i).pos = p;
    m.layang(i).target = p;
  }
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
};

TEST_F(LayanganTest, CrossingLinesWearAsTheTableSays) {
  struct Kasus {
    const char* nama;
    bool tarik, denyut;
    double tegang;
    double kamu, lawan;  // wear per second
  };
  const std::vector<Kasus> kasus = {
      {"pulls, opponent rests", true, false, 0, 4, 23},
      {"pulls, opponent pulses", true, true, 0, 31, 23},
      {"lets out, opponent rests", false, false, 0, 1.8, 4},
      {"lets out, opponent pulses", false, true, 0, 13.95, 4},
      // just let go with the tension in the red: the red zone still bites until it falls to 80
      {"lets out in the red", false, false, 95, 1.8 + 30, 4},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    LM* m = buka({"Jamal"});
    ASSERT_NE(m, nullptr);
    terbang(*m);
    // The lines from (130, 412) and (380, 412) cross.
    taruh(*m, 0, {400, 150});
    taruh(*m, 1, {110, 150});
    m->layang(1).denyut = k.denyut ? 1.0 : 0.0;
    m->layang(0).tegang = k.tegang;
    if (k.tarik) m->sentuh_turun(3, m->kites()[0].pos);
    step();
    EXPECT_TRUE(m->sedang_beradu());
    EXPECT_EQ(m->tarik(), k.tarik);
    EXPECT_NEAR((LM::BENANG_MAKS - m->kites()[0].benang) * 60, k.kamu, 1e-6);
    EXPECT_NEAR((LM::BENANG_MAKS - m->kites()[1].benang) * 60, k.lawan, 1e-6);
    EXPECT_EQ(m->petunjuk(), k.tegang > LM::ZONA_MERAH && m->waktu() < 0.2
                                 ? "Tegangan terlalu tinggi! Angkat jarimu!"
                                 : "Benang beradu! TAHAN jari untuk mengikis, ANGKAT jari bila lawan menarik!");
    // The tension read the crossing of the frame before (none): pulling it stays at 0, letting
    // out it falls by 105 per second.
    EXPECT_NEAR(m->kites()[0].tegang, std::max(0.0, k.tegang - (k.tarik ? 30.0 : 105.0) / 60), 1e-9);
    if (k.tarik) {
      step();
      EXPECT_NEAR(m->kites()[0].tegang, 55.0 / 60, 1e-9);
    }
    root()->find_child(LM::LAPISAN)->queue_free();
    step();
  }
}

TEST_F(LayanganTest, ARoundWithoutCrossingsGoesTheFullMinuteInKiteOrder) {
  LM* m = buka();
  terbang(*m);
  EXPECT_EQ(m->info(), "Ronde 1/3 · Poin 0 · 60 dtk");
  // The seconds left count down whole and never below zero.
  int detik_terakhir = 60;
  while (m->fase() == Fase::TERBANG) {
    step();
    if (m->fase() != Fase::TERBANG) break;
    const std::string info = m->info();
    const int detik = std::stoi(info.substr(info.rfind(' ', info.size() - 5) + 1));
    EXPECT_GE(detik, 0);
    EXPECT_LE(detik, detik_terakhir);
    detik_terakhir = detik;
  }
  EXPECT_LE(detik_terakhir, 1);
  EXPECT_EQ(m->info(), "");
  EXPECT_NEAR(m->waktu(), LM::DURASI, 0.02);
  EXPECT_EQ(m->poin(), (std::vector<int>{3, 2, 1, 0}));
  for (const LM::Layang& k : m->kites()) EXPECT_EQ(k.benang, LM::BENANG_MAKS);
  EXPECT_EQ(m->pesan(), "Waktu habis!\nRonde 1: peringkat 1 (+3 poin)");
}

TEST_F(LayanganTest, CuttingTheLastOpponentEndsTheRoundBeforeItCanBeCaught) {
  LM* m = buka({"Jamal"});
  terbang(*m);
  taruh(*m, 0, {400, 150});
  taruh(*m, 1, {110, 150});
  m->layang(1).benang = 0.1;
  m->sentuh_turun(0, {400, 150});
  step();
  EXPECT_EQ(m->fase(), Fase::RONDE_USAI);
  EXPECT_EQ(m->pesan(), "Semua lawan putus!\nRonde 1: peringkat 1 (+3 poin)");
  EXPECT_EQ(m->poin(), (std::vector<int>{3, 2}));
  EXPECT_EQ(m->jari_arah(), -1);
  m->sentuh_naik(0);
  m->sentuh_turun(1, m->kites()[1].pos);
  EXPECT_EQ(m->bonus(), 0);
}

TEST_F(LayanganTest, ThePlayerCutWhileTwoFlyAndOneFellEarlierIsThird) {
  LM* m = buka();
  terbang(*m);
  // Rani's line crosses the player's while the player pulls: hers goes first.
  taruh(*m, 0, {300, 150});
  taruh(*m, 3, {100, 160});
  m->layang(3).benang = 0.1;
  m->sentuh_turun(0, {300, 150});
  step();
  ASSERT_FALSE(m->kites()[3].hidup);
  ASSERT_EQ(m->fase(), Fase::TERBANG);
  // Then Jamal's crosses the player's worn line.
  taruh(*m, 1, {100, 150});
  m->layang(0).benang = 0.01;
  step();
  EXPECT_EQ(m->fase(), Fase::RONDE_USAI);
  EXPECT_EQ(m->urut_putus(), (std::vector<size_t>{3, 0}));
  EXPECT_EQ(m->rank_terakhir(), (std::vector<int>{2, 1, 0, 3}));
  EXPECT_EQ(m->poin(), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(m->pesan(), "Benangmu putus…\nRonde 1: peringkat 3 (+1 poin)");
}

TEST_F(LayanganTest, OnlyTheFirstFingerDownInFlightSteersAndCatches) {
  LM* m = buka();
  m->tekan_mulai();
  step(30);
  // A mouse press during the countdown, held into the flight: not tracked.
  pointer_down(m->ke_layar({200, 200}));
  terbang(*m);
  step();
  EXPECT_EQ(m->jari_arah(), -1);
  EXPECT_FALSE(m->tarik());
  pointer_up(m->ke_layar({200, 200}));
  // Jamal and Dani cut each other; Rani still flies.
  taruh(*m, 1, {620, 150});
  taruh(*m, 2, {360, 150});
  m->layang(1).benang = m->layang(2).benang = 0.01;
  step();
  ASSERT_FALSE(m->kites()[1].hidup);
  ASSERT_FALSE(m->kites()[2].hidup);
  ASSERT_EQ(m->fase(), Fase::TERBANG);
  taruh(*m, 1, {400, 200});
  taruh(*m, 2, {440, 200});
  // The mouse is finger 0: it steers. A second finger near both cut kites does nothing.
  pointer_down(m->ke_layar({150, 250}));
  EXPECT_EQ(m->jari_arah(), 0);
  EXPECT_TRUE(m->tarik());
  push(eng::TouchEvent{.finger = 1, .position = m->ke_layar({420, 200}), .pressed = true});
  step();
  EXPECT_EQ(m->bonus(), 0);
  EXPECT_EQ(m->kites()[0].target, (Vector2{150, 250}));
  push(eng::TouchEvent{.finger = 1, .position = m->ke_layar({420, 200}), .pressed = false});
  pointer_up(m->ke_layar({150, 250}));
  EXPECT_EQ(m->jari_arah(), -1);
  // One new touch within 60 px of both catches both.
  taruh(*m, 1, {400, 200});
  taruh(*m, 2, {440, 200});
  m->sentuh_turun(0, {420, 200});
  EXPECT_EQ(m->bonus(), 2);
  EXPECT_EQ(m->pesan(), "Dapat layangan putus!");
  m->sentuh_naik(0);
  m->sentuh_turun(0, {420, 200});
  EXPECT_EQ(m->bonus(), 2);
  m->sentuh_naik(0);

  // The next round: a kite caught before can be caught again once it is cut.
  m->putuskan(3);
  ASSERT_EQ(m->fase(), Fase::TERBANG);
  step();
  ASSERT_EQ(m->fase(), Fase::RONDE_USAI);
  terbang(*m);
  EXPECT_EQ(m->ronde(), 2);
  EXPECT_FALSE(m->kites()[1].dipungut);
  m->putuskan(1);
  taruh(*m, 1, {500, 200});
  m->sentuh_turun(0, {510, 210});
  EXPECT_EQ(m->bonus(), 3);
}

TEST_F(LayanganTest, EqualTotalsGoToTheBetterLastRound) {
  LM* m = buka({}, 2);
  terbang(*m);
  // Round 1 to the time limit: the player, Dani, Rani, then Jamal with the weakest line.
  m->layang(1).benang = 50;
  while (m->fase() == Fase::TERBANG) step();
  EXPECT_EQ(m->poin(), (std::vector<int>{3, 0, 2, 1}));
  terbang(*m);
  // Round 2: the player is cut crossing Rani: Jamal, Dani, Rani, the player.
  // The player's line passes above Jamal's and Dani's kites and crosses only Rani's.
  taruh(*m, 0, {850, 100});
  taruh(*m, 1, {380, 310});
  taruh(*m, 2, {600, 215});
  taruh(*m, 3, {700, 100});
  m->layang(0).benang = 0.01;
  step();
  ASSERT_FALSE(m->kites()[0].hidup);
  EXPECT_EQ(m->poin(), (std::vector<int>{3, 3, 4, 2}));
  // Player and Jamal level on 3: Jamal won the last round, so the player is third.
  EXPECT_EQ(m->pesan(), "Benangmu putus…\nPeringkat akhir: 3");
  run_seconds(LM::JEDA_AKHIR + 0.1);
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ((*hasil)->get_int("peringkat"), 3);
  EXPECT_EQ((*hasil)->get_int("bonus"), 0);
  EXPECT_FALSE(LM::is_open());
}

TEST_F(LayanganTest, NoRoundStartsOnceTheOverlayHasLeft) {
  LM* m = buka({"Jamal"});
  terbang(*m);
  m->putuskan(0);
  step();
  ASSERT_EQ(m->fase(), Fase::RONDE_USAI);
  EXPECT_FALSE(LayarPenuh::daftar().empty());
  eng::Node* lapisan = root()->find_child(LM::LAPISAN);
  std::unique_ptr<eng::Node> lepas = root()->remove_child(lapisan);
  EXPECT_FALSE(LM::is_open());
  run_seconds(LM::JEDA_RONDE + 4.0);
  EXPECT_EQ(m->ronde(), 1);
  EXPECT_EQ(m->fase(), Fase::RONDE_USAI);
  EXPECT_FALSE(hasil->has_value());
}

TEST_F(LayanganTest, NamesRoundsAndASecondContest) {
  struct Kasus {
    std::vector<std::string> lawan;
    int ronde;
    std::vector<std::string> nama;
    int jumlah_ronde;
  };
  const std::vector<Kasus> kasus = {
      {{}, 3, {"Kamu", "Jamal", "Dani", "Rani"}, 3},
      {{"Mei", "Tirto", "Joko", "Laras"}, 0, {"Kamu", "Mei", "Tirto", "Joko"}, 1},
      {{"Dani"}, 2, {"Kamu", "Dani"}, 2},
  };
  for (const Kasus& k : kasus) {
    LM* m = buka(k.lawan, k.ronde);
    ASSERT_NE(m, nullptr);
    std::vector<std::string> nama;
    for (const LM::Layang& l : m->kites()) nama.push_back(l.nama);
    EXPECT_EQ(nama, k.nama);
    EXPECT_EQ(m->jumlah_ronde(), k.jumlah_ronde);
    EXPECT_TRUE(LayarPenuh::terbuka("layangan"));
    // Temperaments by name; anyone else is neutral.
    for (const LM::Layang& l : m->kites()) {
      const double agresif = l.nama == "Jamal" ? 1.3 : l.nama == "Rani" ? 0.9 : 1.0;
      EXPECT_DOUBLE_EQ(l.agresif, agresif) << l.nama;
      EXPECT_DOUBLE_EQ(l.lincah, l.nama == "Dani" ? 1.25 : 1.0) << l.nama;
    }
    auto kedua = padaro_test::mulai(*root(), LM::main(tree(), {"Jamal"}));
    step();
    ASSERT_TRUE(kedua->has_value());
    EXPECT_EQ((*kedua)->get_int("peringkat"), 4);
    EXPECT_EQ((*kedua)->get_int("bonus"), 0);
    root()->find_child(LM::LAPISAN)->queue_free();
    step();
  }
}

}  // namespace
