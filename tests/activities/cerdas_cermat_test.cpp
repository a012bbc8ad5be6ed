// The quiz tournament with scripted opponents' answers: who takes the point, how a match ends
// (3-0, 2-1 and 1-0 after five, 2-2 going on), never answering, the result of each ending, the
// opponents drawn and a bank run dry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "activities/cerdas_cermat_minigame.hpp"
#include "activities/kuis_bank.hpp"
#include "core/layar_penuh.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using CC = CerdasCermatMinigame;
using Fase = CC::Fase;

namespace {

class CerdasCermatTest : public padaro_test::TestGame {
 protected:
  CC* buka() {
    hasil = padaro_test::mulai(*root(), CC::main(tree()));
    step();
    CC* m = CC::instance.get();
    if (m) m->tekan_mulai();
    return m;
  }
  int benar(CC& m) { return int(m.soal().get_int("benar", 0)); }
  // One question: the opponent's scripted answer, then the player's (-1: no answer) after t s.
  void soal(CC& m, bool lawan_benar, double lawan_waktu, int kamu, double t = 1.0) {
    ASSERT_EQ(m.fase(), Fase::MENJAWAB);
    m.set_jawaban_lawan(lawan_benar, lawan_waktu);
    if (kamu < 0) {
      while (m.fase() == Fase::MENJAWAB) step();
    } else {
      run_seconds(t);
      m.jawab(kamu);
    }
    ASSERT_EQ(m.fase(), Fase::HASIL);
    terakhir = m.hasil_teks();
    run_seconds(CC::JEDA_HASIL + 0.05);
  }
  void kamu_skor(CC& m) { soal(m, false, 5.0, benar(m)); }
  void lawan_skor(CC& m) { soal(m, true, 0.5, (benar(m) + 1) % 4); }
  void kosong(CC& m) { soal(m, false, 5.0, (benar(m) + 1) % 4); }
  std::shared_ptr<std::optional<eng::Dictionary>> hasil;
  std::string terakhir;  // the result line of the last question played
};

TEST_F(CerdasCermatTest, WhoTakesThePoint) {
  CC* m = buka();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(LayarPenuh::terbuka("cerdas_cermat"));
  // A right answer at exactly the opponent's time wins it (the clock steps in whole frames).
  m->set_jawaban_lawan(true, 0.0);
  m->jawab(benar(*m));
  EXPECT_EQ(m->hasil_teks(), "Benar! +1 untukmu");
  EXPECT_EQ(m->poin_kamu(), 1);
  run_seconds(CC::JEDA_HASIL + 0.05);
  // A right answer after a right opponent loses it.
  soal(*m, true, 0.5, benar(*m), 1.0);
  EXPECT_EQ(m->poin_lawan(), 1);
  EXPECT_NE(terakhir.find("lebih cepat (+1)"), std::string::npos);
  // A wrong answer, however fast, gives it to a right opponent.
  soal(*m, true, 11.0, (benar(*m) + 1) % 4, 0.0);
  EXPECT_EQ(m->poin_lawan(), 2);
  EXPECT_NE(terakhir.find("menjawab benar (+1)"), std::string::npos);
}

TEST_F(CerdasCermatTest, ThreeNilEndsTheMatchAtOnceAndNoTextRepeats) {
  CC* m = buka();
  for (int i = 0; i < 3; ++i) kamu_skor(*m);
  EXPECT_EQ(m->fase(), Fase::KARTU);
  EXPECT_EQ(m->menang(), 1);
  EXPECT_EQ(m->babak(), 1);
  m->tekan_mulai();
  EXPECT_EQ(m->nomor(), 1);
  for (int i = 0; i < 3; ++i) kamu_skor(*m);
  m->tekan_mulai();
  EXPECT_EQ(m->lawan()[2], "rani");
  for (int i = 0; i < 3; ++i) kamu_skor(*m);
  EXPECT_TRUE(m->juara());
  const eng::Array dipakai = m->dipakai();
  std::set<std::string> teks;
  for (const eng::Variant& v : dipakai) teks.insert(v.as_string());
  EXPECT_EQ(teks.size(), dipakai.size());
  m->tekan_mulai();
  step();
  ASSERT_TRUE(hasil->has_value());
  EXPECT_TRUE((*hasil)->get_bool("juara", false));
  EXPECT_EQ((*hasil)->get_int("menang", -1), 3);
  EXPECT_FALSE(CC::instance);
}

TEST_F(CerdasCermatTest, TheLeaderAfterFiveWinsAndATieGoesOn) {
  CC* m = buka();
  // 2-1 after five.
  kamu_skor(*m), lawan_skor(*m), kamu_skor(*m), kosong(*m);
  EXPECT_EQ(m->fase(), Fase::MENJAWAB);
  kosong(*m);
  EXPECT_EQ(m->fase(), Fase::KARTU);
  EXPECT_EQ(m->menang(), 1);
  m->tekan_mulai();
  // 1-0 after five.
  kamu_skor(*m), kosong(*m), kosong(*m), kosong(*m), kosong(*m);
  EXPECT_EQ(m->menang(), 2);
  m->tekan_mulai();
  // 2-2 goes on through scoreless questions until one side leads: the final lost.
  kamu_skor(*m), lawan_skor(*m), kamu_skor(*m), lawan_skor(*m), kosong(*m);
  EXPECT_EQ(m->fase(), Fase::MENJAWAB);
  kosong(*m), kosong(*m);
  EXPECT_EQ(m->fase(), Fase::MENJAWAB);
  lawan_skor(*m);
  EXPECT_EQ(m->fase(), Fase::KARTU);
  EXPECT_EQ(m->nomor(), 8);
  m->tekan_mulai();
  step();
  ASSERT_TRUE(hasil->has_value());
  EXPECT_FALSE((*hasil)->get_bool("juara", true));
  EXPECT_EQ((*hasil)->get_int("menang", -1), 2);
}

TEST_F(CerdasCermatTest, NeverAnsweringLosesTheQualifier) {
  CC* m = buka();
  soal(*m, false, 5.0, -1);
  EXPECT_EQ(terakhir.rfind("Waktu habis! Jawaban: ", 0), 0u);
  EXPECT_EQ(m->poin_kamu() + m->poin_lawan(), 0);
  while (m->fase() != Fase::KARTU) soal(*m, true, 5.0, -1);
  EXPECT_EQ(m->poin_lawan(), 3);
  m->tekan_mulai();
  step();
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ((*hasil)->get_int("menang", -1), 0);
  const eng::Array lawan = (*hasil)->get_array("lawan");
  ASSERT_EQ(lawan.size(), 3u);
  EXPECT_NE(lawan[0].as_string(), lawan[1].as_string());
  EXPECT_EQ(lawan[2].as_string(), "rani");
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(std::find(CC::POOL_LAWAN.begin(), CC::POOL_LAWAN.end(), lawan[size_t(i)].as_string()),
              CC::POOL_LAWAN.end());
  }
}

TEST_F(CerdasCermatTest, ABankRunDryEndsTheMatchOnPointsWithALevelScoreToThePlayer) {
  CC* m = buka();
  lawan_skor(*m);
  kamu_skor(*m);
  // Every question the bank can make already asked: the refill comes back empty.
  eng::RandomNumberGenerator rng(9);
  for (int i = 0; i < 3; ++i) (void)KuisBank::buat(rng, 3000, m->dipakai());
  m->antrean() = eng::Array();
  const int nomor = m->nomor();
  kosong(*m);
  EXPECT_EQ(m->fase(), Fase::KARTU);
  EXPECT_EQ(m->nomor(), nomor);
  EXPECT_EQ(m->menang(), 1);
}

TEST_F(CerdasCermatTest, ASecondQuizWhileOneIsOpenReturnsNothingAtOnce) {
  ASSERT_NE(buka(), nullptr);
  auto kedua = padaro_test::mulai(*root(), CC::main(tree()));
  ASSERT_TRUE(kedua->has_value());
  EXPECT_FALSE((*kedua)->get_bool("juara", true));
  EXPECT_EQ((*kedua)->get_int("menang", -1), 0);
  EXPECT_TRUE((*kedua)->get_array("lawan").empty());
}

}  // namespace
