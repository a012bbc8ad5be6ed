// The help jobs: their table, who may be asked when, playing the rounds, and the pay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/kerja_rt_minigame.hpp"
#include "activities/kuli_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/node.hpp"
#include "engine/translation_server.hpp"
#include "minigames/mei_minigame.hpp"
#include "quests/daily_quest.hpp"
#include "quests/quest_bantu.hpp"
#include "stall/padaro_state.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;
using eng::Dictionary;

namespace {

// Drives the help jobs from several sides: the static table and star arithmetic, the choice of
// candidates by calendar and acquaintance, the round cards played through the node tree, and the
// hand-over to DailyQuest with its pay. The fixture starts on the morning of day 10, and the tests
// move the shared calendar with pada before they ask QuestBantu anything. Flags, acquaintances,
// forced offers and the two substitute hooks are static state, so what a test sets there is seen
// by the code under test without being passed in.
class QuestBantuTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    NpcLocator::reset();
    cal = GameCalendar::pastikan(tree());
    pada(10, Phase::PAGI);
  }
  // The substitute hooks go first: a test may install a lambda that holds references to its own
  // locals, and these are gone once the test body returns.
  void TearDown() override {
    KerjaRTMinigame::pengganti_uji = nullptr;
    KuliMinigame::pengganti_uji = nullptr;
    DailyQuest::dev_paksa.clear();
    NpcLocator::reset();
    TestGame::TearDown();
  }
  // Total day h of the first season.
  void pada(int h, Phase f) {
    cal->day = h;
    cal->phase = f;
  }
  // Keeps the order of calon, so the results can be compared with lists in table order. Each id
  // must be in the table, because the result of cari is dereferenced unchecked.
  static std::vector<std::string> milik(const std::vector<std::string>& calon, std::string_view npc) {
    std::vector<std::string> out;
    for (const std::string& id : calon) {
      if (QuestBantu::cari(id)->npc == npc) out.push_back(id);
    }
    return out;
  }
  // A phase of day h in which the villager is somewhere in the village.
  bool hadir_pada(int h, std::string_view npc) {
    for (Phase f : {Phase::PAGI, Phase::SIANG}) {
      pada(h, f);
      if (!NpcLocator::lokasi_info(npc).empty()) return true;
    }
    return false;
  }
  // Plays job id through its round cards; each entry of rounds ends one round with that many
  // stars once its game is open (0 through "Lewati").
  std::optional<int> mainkan(const std::string& id, const std::vector<int>& ronde) {
    auto* pemanggil = root()->make_child<eng::Node>("Pemanggil");
    auto hasil = padaro_test::mulai(*pemanggil, QuestBantu::main(tree(), id));
    step();
    for (int b : ronde) {
      // A job can end before its rounds are used up. Without this break the next pass would look
      // for a "Mulai" card that is no longer there and fail.
      if (hasil->has_value()) break;
      EXPECT_TRUE(tap_control_with_text("Mulai"));
      step();
      MeiMinigame* g = MeiMinigame::instance.get();
      if (!g) continue;  // a chore or labourer round answers at once
      if (b == 0) {
        EXPECT_TRUE(tap_control_with_text("Lewati"));
      } else {
        // The game's own end: its layer goes and the stars come back.
        g->parent()->queue_free();
        g->selesai.emit(b);
      }
      step(2);
    }
    step();
    return *hasil;
  }
  GameCalendar* cal = nullptr;
};

TEST_F(QuestBantuTest, TheTableHoldsTheTwelveJobsAndTheirEnglish) {
  // One expected row. The pay is given for 1 and 3 stars, and the value for 2 is only checked to
  // lie above the first.
  struct Baris {
    const char* id;
    const char* npc;
    int64_t upah1, upah3;
    size_t ronde;
    PekerjaanBantu::Jalan jalan;
    const char* harus_di;
  };
  using J = PekerjaanBantu::Jalan;
  // Rows are compared by index, so their order must match DAFTAR(); a job inserted in the middle
  // shifts all rows after it.
  const std::vector<Baris> tabel = {
      {"damar_kandang", "pak_damar", 8000, 16000, 2, J::MINIGAME, ""},
      {"damar_gatot", "pak_damar", 9000, 18000, 1, J::MINIGAME, ""},
      {"damar_lampu", "pak_damar", 9000, 18000, 2, J::MINIGAME, ""},
      {"mei_rakit", "mei", 8000, 16000, 3, J::MINIGAME, ""},
      {"mei_nota", "mei", 7000, 14000, 2, J::MINIGAME, ""},
      {"tirto_berkas", "tirto", 7000, 14000, 2, J::MINIGAME, "puskesmas"},
      {"tirto_vitamin", "tirto", 7000, 14000, 1, J::MINIGAME, "puskesmas"},
      {"ustad_serambi", "ustad_saipul", 7000, 14000, 2, J::RT, ""},
      {"ustad_sajadah", "ustad_saipul", 7000, 14000, 1, J::MINIGAME, ""},
      {"lala_dagangan", "bu_lala", 8000, 16000, 2, J::KULI, ""},
      {"yani_rumput", "bu_yani", 6000, 12000, 2, J::RT, ""},
      {"dani_jalan", "dani", 9000, 18000, 2, J::KULI, ""},
  };
  const std::vector<PekerjaanBantu>& daftar = QuestBantu::DAFTAR();
  // Fatal on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(daftar.size(), tabel.size());
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  // A text counts as translated when tr returns something other than its input. A phrase whose
  // English is spelled the same as the source would fail here.
  auto inggris = [](const std::string& t) { return !t.empty() && eng::TranslationServer::tr(t) != t; };
  for (size_t i = 0; i < tabel.size(); ++i) {
    const Baris& b = tabel[i];
    const PekerjaanBantu& p = daftar[i];
    EXPECT_EQ(p.id, b.id);
    EXPECT_EQ(p.npc, b.npc) << b.id;
    EXPECT_TRUE(NpcData::has(p.npc)) << b.id;
    EXPECT_EQ(QuestBantu::upah_bintang(b.id, 1), b.upah1);
    EXPECT_EQ(QuestBantu::upah_bintang(b.id, 3), b.upah3);
    EXPECT_EQ(QuestBantu::upah_bintang(b.id, 9), b.upah3);  // stars held to 1..3
    EXPECT_GT(QuestBantu::upah_bintang(b.id, 2), b.upah1);
    EXPECT_EQ(p.ronde.size(), b.ronde) << b.id;
    EXPECT_EQ(p.jalan, b.jalan) << b.id;
    EXPECT_EQ(p.harus_di, b.harus_di) << b.id;
    // Only jobs on this path start a registered game by name; RT and KULI jobs go through their
    // own classes.
    if (p.jalan == J::MINIGAME) {
      EXPECT_TRUE(MeiMinigame::terdaftar(p.minigame)) << b.id << ": " << p.minigame;
    }
    for (const std::string& t : {p.nama, p.minta, p.sukses}) EXPECT_TRUE(inggris(t)) << b.id << ": " << t;
    for (const std::string& t : p.ronde) EXPECT_TRUE(inggris(t)) << b.id << ": " << t;
  }
  // Index 2 is damar_lampu.
  EXPECT_EQ(daftar[2].opsi, (Dictionary{{"jumlah", 4}, {"waktu", 55.0}}));
  // An id outside the table is not an error: it is reported as absent and its pay is 0.
  EXPECT_FALSE(QuestBantu::ada("rapikan_buku"));
  EXPECT_EQ(QuestBantu::upah_bintang("rapikan_buku", 3), 0);
}

TEST_F(QuestBantuTest, StarsFromPercentagesAndTheMeanOfTheRounds) {
  // Both borders are tested from each side: 80 gives 3 stars and 79 gives 2, 45 gives 2 and 44
  // gives 1. Even 0 % earns one star.
  for (auto [persen, bintang] : {std::pair{80, 3}, {100, 3}, {79, 2}, {45, 2}, {44, 1}, {0, 1}}) {
    EXPECT_EQ(QuestBantu::bintang_dari_persen(persen), bintang) << persen;
  }
  struct Kasus {
    std::vector<int> ronde;
    int rata;
  };
  // The mean is rounded to the nearest star with halves going up: {3, 2} is 2.5 and gives 3, {3,
  // 2, 2} is 2.33 and gives 2, {1, 1, 2} is 1.33 and gives 1.
  for (const Kasus& k : {Kasus{{3, 2}, 3}, Kasus{{1, 2}, 2}, Kasus{{3, 2, 2}, 2}, Kasus{{1, 1, 2}, 1}, Kasus{{3}, 3},
                         Kasus{{1, 1}, 1}}) {
    EXPECT_EQ(QuestBantu::bintang_rata(k.ronde), k.rata) << k.ronde.size() << " rounds";
  }
}

TEST_F(QuestBantuTest, CandidatesNeedAKnownPresentVillagerRestedForAWeekAndNotAtNight) {
  ASSERT_TRUE(hadir_pada(17, "pak_damar"));
  // The phase found for day 17 is kept so that the end of the rest can be checked at the same day
  // and phase, when the villager is known to be present.
  const Phase fase = cal->phase;
  EXPECT_TRUE(QuestBantu::calon({}).empty());  // nobody known yet
  Relationship::kenalan("pak_damar");
  const std::vector<std::string> damar = {"damar_kandang", "damar_gatot", "damar_lampu"};
  EXPECT_EQ(milik(QuestBantu::calon({}), "pak_damar"), damar);
  // Villagers named in the argument are left out, although they meet the other conditions.
  EXPECT_TRUE(milik(QuestBantu::calon({"pak_damar"}), "pak_damar").empty());
  pada(17, Phase::MALAM);
  EXPECT_TRUE(QuestBantu::calon({}).empty());

  // Helped on day 10: out on days 11 to 16, back on day 17.
  GameFlags::set_flag(QuestBantu::kunci_minggu("pak_damar"), int64_t{10});
  for (int h = 11; h <= 16; ++h) {
    pada(h, fase);
    EXPECT_TRUE(milik(QuestBantu::calon({}), "pak_damar").empty()) << h;
  }
  pada(17, fase);
  EXPECT_EQ(milik(QuestBantu::calon({}), "pak_damar"), damar);

  // Tirto's jobs are at the health post only: not from his café afternoon.
  Relationship::kenalan("tirto");
  pada(3, Phase::SIANG);  // Wednesday
  // Pins the premise: the empty list must come from his being at the wrong place, not from his
  // being nowhere.
  ASSERT_EQ(NpcLocator::lokasi_info("tirto").get_string("map"), "kafe");
  EXPECT_TRUE(milik(QuestBantu::calon({}), "tirto").empty());
  pada(4, Phase::PAGI);  // Thursday
  ASSERT_EQ(NpcLocator::lokasi_info("tirto").get_string("map"), "puskesmas");
  EXPECT_EQ(milik(QuestBantu::calon({}), "tirto"), (std::vector<std::string>{"tirto_berkas", "tirto_vitamin"}));
}

TEST_F(QuestBantuTest, ARoundWithoutStarsAbandonsTheJob) {
  // 3 stars, then "Lewati" in the second round: nothing.
  EXPECT_EQ(mainkan("damar_kandang", {3, 0}), 0);
  EXPECT_FALSE(MeiMinigame::is_open());
  // Two rounds of 3 and 2 stars average 2.5, rounded up to 3.
  EXPECT_EQ(mainkan("damar_kandang", {3, 2}), 3);
  EXPECT_EQ(mainkan("mei_rakit", {1, 1, 2}), 1);
  // An unknown id answers 0 without showing a round card, hence the empty list of rounds.
  EXPECT_EQ(mainkan("rapikan_buku", {}), 0);

  // Chores and labour answer a percentage; one that did not run (a chore already open) earned
  // nothing.
  padaro_test::mulai(*root(), KerjaRTMinigame::kerja(tree(), KerjaRTMinigame::Mode::SAPU));
  step();
  ASSERT_TRUE(KerjaRTMinigame::is_open());
  EXPECT_EQ(mainkan("yani_rumput", {1, 1}), 0);
  // The open chore has to be gone before the next job, or that would again earn nothing.
  KerjaRTMinigame::instance->parent()->queue_free();
  step();
  std::vector<std::pair<KerjaRTMinigame::Mode, double>> diminta;
  // One entry is consumed per call, so the list must hold as many values as the job has rounds.
  std::vector<int> persen = {80, 44};
  KerjaRTMinigame::pengganti_uji = [&](KerjaRTMinigame::Mode m, double w) {
    diminta.emplace_back(m, w);
    const int p = persen.front();
    persen.erase(persen.begin());
    return p;
  };
  // 80 % is 3 stars and 44 % is 1, which average to 2.
  EXPECT_EQ(mainkan("yani_rumput", {1, 1}), 2);
  ASSERT_EQ(diminta.size(), 2u);
  EXPECT_EQ(diminta[0], std::make_pair(KerjaRTMinigame::Mode::RUMPUT, 25.0));
  // The answer depends on the mode, so the stars reveal which modes a job asked for. One PASIR
  // round beside another kind would give (3 + 1) / 2 = 2; the results 3 and 1 mean both rounds
  // were PASIR in dani_jalan and neither was in lala_dagangan.
  KuliMinigame::pengganti_uji = [](KuliMinigame::Mode m) { return m == KuliMinigame::Mode::PASIR ? 100 : 0; };
  EXPECT_EQ(mainkan("dani_jalan", {1, 1}), 3);
  EXPECT_EQ(mainkan("lala_dagangan", {1, 1}), 1);  // 0 % done is still a round played
}

TEST_F(QuestBantuTest, FinishingAHelpQuestPaysTheStarsAndRestsTheVillager) {
  Relationship::kenalan("pak_damar");
  Dictionary q = QuestBantu::buat("damar_kandang");
  // The offer carries the three-star pay as hadiah and the one-star pay as hadiah_min; the real
  // amount is settled when the job is finished.
  EXPECT_EQ(q.get_int("hadiah"), 16000);
  EXPECT_EQ(q.get_int("hadiah_min"), 8000);
  EXPECT_EQ(q.get_string("judul"), "Bantu Pak Damar: pakuin kandang Gatot");
  q["durasi"] = int64_t{1};
  // Slot 0 of today's offers is replaced, which lets ambil(0) take exactly this quest.
  DailyQuest::dev_paksa[0] = q;
  ASSERT_TRUE(DailyQuest::ambil(0));

  // The till is prepared before the balance is read, so the later difference is the pay alone.
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  // No stars, another villager and the ordinary hand-in all pay nothing, and they leave the quest
  // running: the proper finish below still succeeds.
  EXPECT_EQ(DailyQuest::bantu_selesai("pak_damar", 0), 0);
  EXPECT_EQ(DailyQuest::bantu_selesai("mei", 2), 0);
  EXPECT_EQ(DailyQuest::serahkan("pak_damar"), 0);
  EXPECT_EQ(DailyQuest::bantu_selesai("pak_damar", 2), 12000);
  EXPECT_EQ(PadaroState::total_kas(), kas + 12000);
  // The day of the help is stored, not the day the rest ends; calon works out the week from it.
  EXPECT_EQ(GameFlags::flags.get_int(QuestBantu::kunci_minggu("pak_damar")), 10);
  // The finished quest stays saved with its stars, although aktif() no longer returns it.
  const Dictionary simpan = GameFlags::flags.get_dictionary(DailyQuest::KUNCI);
  EXPECT_TRUE(simpan.get_bool("selesai"));
  EXPECT_EQ(simpan.get_int("bintang"), 2);
  EXPECT_TRUE(DailyQuest::aktif().empty());
  // A second finish pays nothing.
  EXPECT_EQ(DailyQuest::bantu_selesai("pak_damar", 3), 0);
  // Done before night: nothing to report when it falls.
  pada(10, Phase::MALAM);
  EXPECT_TRUE(DailyQuest::periksa_gagal().empty());

  EXPECT_EQ(QuestBantu::teks_sukses("damar_kandang", 2, 12000),
            "Hasilnya bagus! Wah, kandangnya jadi kokoh lagi. Gatot pasti betah. Ini sekadar uang lelah dari Bapak, "
            "diterima ya.\nKamu menerima Rp 12.000.");
  // rfind from position 0 can match only at the start, so this checks the opening sentence. Zero
  // stars are worded as a modest result.
  EXPECT_EQ(QuestBantu::teks_sukses("damar_kandang", 0, 8000).rfind("Hasilnya lumayan, terima kasih ya. ", 0), 0u);
}

}  // namespace
