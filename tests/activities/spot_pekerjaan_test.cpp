// Job and lesson spots: when each is on offer (weekday, phase, the doctor's flag, the phase's
// done mark), the tired refusal that writes and starts nothing, the doctor's job by its stars,
// the lesson's introduction and Rani's answer, the last action moving the clock, and the spot
// out of reach while its game is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "activities/bantu_tirto_spot.hpp"
#include "activities/hiragana_minigame.hpp"
#include "activities/kelas_spot.hpp"
#include "activities/kerja_spot.hpp"
#include "activities/kuli_minigame.hpp"
#include "activities/kuli_spot.hpp"
#include "activities/pekerjaan_rt.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/engine.hpp"
#include "engine/rich_text_label.hpp"
#include "minigames/tirto_berkas.hpp"
#include "stall/padaro_state.hpp"
#include "support/minigame_test.hpp"
#include "villagers/relationship.hpp"
#include "world/player.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

// Runs one use of a spot to its end and then raises the flag. The parameters are taken by value,
// so the coroutine frame holds its own share of the flag however long the use waits on a dialogue
// or a game.
eng::Task<> pakai_lalu(SpotPekerjaan* spot, Player* player, std::shared_ptr<bool> selesai) {
  co_await spot->pakai(player);
  *selesai = true;
}

// Puts the four spots, a player, a dialogue box and the calendar in one tree. The tests set the
// date with pada(), start a use with pakai(), and then play the dialogues and games that it opens
// while the use stays suspended.
class SpotPekerjaanTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    // The lesson's introduction is the game's own dialogue file.
    root_lama = eng::Engine::data_root();
    eng::Engine::set_data_root(eng::Engine::built_in_data_root());
    cal = GameCalendar::pastikan(tree());
    box = root()->add_child(std::make_unique<DialogueBox>());
    box->char_time = 0;
    // Closings are counted because is_open alone cannot show that one dialogue ended when another
    // opens straight after it.
    box->finished.connect(*root(), [this] { ++dialog_tutup; });
    player = root()->make_child<Player>();
    tirto = root()->make_child<BantuTirtoSpot>();
    kelas = root()->make_child<KelasSpot>();
    kuli = root()->make_child<KuliSpot>();
    kerja = root()->make_child<KerjaSpot>();
    // The till starts empty, so total_kas() later shows just the wage.
    PadaroState::siapkan_kas({});
    step();
  }
  void TearDown() override {
    MinigameTest::TearDown();
    // The data root is static and outlives the fixture, so the one saved in SetUp goes back.
    eng::Engine::set_data_root(root_lama);
  }
  // The day of the season (day 1 is a Monday) and the phase, with a full allowance.
  void pada(int day, Phase phase) {
    // The date is assigned directly, without advance_phase() or set_phase(). Season and year stay
    // as they were, and the spots' visibility follows only after a step().
    cal->day = day;
    cal->phase = phase;
    cal->actions_left = 3;
  }
  // Starts the use and runs one frame. The flag returned is still false while the use waits for a
  // line, a game or a card to close, which lets a test check the state halfway through.
  std::shared_ptr<bool> pakai(SpotPekerjaan* spot) {
    auto selesai = std::make_shared<bool>(false);
    eng::spawn(*root(), pakai_lalu(spot, player, selesai));
    step();
    return selesai;
  }
  // A closed box gives an empty string, so text left from an earlier dialogue cannot satisfy a
  // check.
  std::string baris() const { return box->is_open ? box->text_label()->get_parsed_text() : std::string(); }
  // Reads the dialogue showing to its end (and only that one).
  void tutup_dialog() {
    const int awal = dialog_tutup;
    // The limit of 20 keeps a dialogue that never closes from hanging the test.
    for (int i = 0; i < 20 && box->is_open && dialog_tutup == awal; ++i) {
      box->advance();
      step();
    }
  }
  // Takes the open lesson and fails it: every card read, every answer wrong, then "Selesai".
  void gagalkan_pelajaran() {
    // The hiragana lesson is reached through IqroMinigame's instance, whose card and quiz calls it
    // shares.
    IqroMinigame* m = IqroMinigame::instance.get();
    // A fatal assertion in a helper returns from the helper only; the calling test carries on.
    ASSERT_NE(m, nullptr);
    for (size_t i = 0; i < m->pelajaran().item.size(); ++i) m->ketuk_kartu(i);
    m->mulai_kuis();
    for (int n = 0; n < IqroMinigame::JUMLAH_SOAL; ++n) {
      const SoalKuis& s = m->soal()[m->nomor()];
      // Takes the first choice that differs from the right one, so each question needs at least
      // one wrong choice.
      const auto salah = std::find_if(s.pilihan.begin(), s.pilihan.end(), [&](const std::string& p) { return p != s.benar; });
      m->jawab(size_t(salah - s.pilihan.begin()));
      // Waits slightly longer than the pause between questions, so that nomor() has moved on
      // before the next answer is picked.
      run_seconds(IqroMinigame::JEDA_SOAL + 0.05);
    }
    m->tekan_selesai();
    // These frames let the game close and the suspended use continue to Rani's closing line.
    step(2);
  }
  // Files every paper in order: no swaps, three stars.
  void rapikan_semua(TirtoBerkas& g) {
    for (int no = 1; no <= TirtoBerkas::JUMLAH; ++no) {
      const int i = g.indeks_no(no);
      Vector2 p = g.kertas()[size_t(i)].pos;
      // Another paper may lie over this one's middle, so a grid of points 10 px apart is searched
      // for one where kertas_di() reports this paper. The break leaves only the inner loop; the
      // outer one then stops because p now hits the paper. If no point is free, p stays at the
      // paper's own position.
      for (float dy = -60; dy <= 60 && g.kertas_di(p) != i; dy += 10) {
        for (float dx = -45; dx <= 45; dx += 10) {
          if (g.kertas_di(g.kertas()[size_t(i)].pos + Vector2{dx, dy}) == i) {
            p = g.kertas()[size_t(i)].pos + Vector2{dx, dy};
            break;
          }
        }
      }
      // Keeps the grip offset so that the paper itself, not the finger, ends at the middle of the
      // folder. Gripped 20 px right of its position, it is dropped 20 px right of the centre.
      const Vector2 ke = TirtoBerkas::MAP.center() - (g.kertas()[size_t(i)].pos - p);
      tekan(p);
      gerak(ke);
      lepas(ke);
    }
  }

  std::string root_lama;
  int dialog_tutup = 0;
  GameCalendar* cal = nullptr;
  DialogueBox* box = nullptr;
  Player* player = nullptr;
  BantuTirtoSpot* tirto = nullptr;
  KelasSpot* kelas = nullptr;
  KuliSpot* kuli = nullptr;
  KerjaSpot* kerja = nullptr;
};

// Every row is checked twice: through the static tersedia(), and after a frame through the
// visibility of the spot in the tree, so the two cannot drift apart.
TEST_F(SpotPekerjaanTest, EachSpotIsOnOfferByItsDaysPhasesAndDoneMark) {
  enum Tanda { TANPA, FASE_INI, FASE_LALU };
  struct Kasus {
    const char* nama;
    // Weekdays repeat every seven days: day 11 gives (11 - 1) % 7 = 3, the same as day 4, so both
    // are Thursdays.
    int day;
    Phase phase;
    bool antrean;  // the doctor's story has opened his job
    Tanda tanda;   // every spot's mark
    bool tirto, kelas, kuli;
  } kasus[] = {
      {"Monday morning", 1, Phase::PAGI, true, TANPA, true, false, true},
      {"Tuesday midday", 2, Phase::SIANG, true, TANPA, true, false, true},
      {"Wednesday", 3, Phase::PAGI, true, TANPA, false, false, true},
      {"Thursday morning", 4, Phase::PAGI, true, TANPA, true, true, true},
      {"Thursday midday", 4, Phase::SIANG, true, TANPA, true, true, true},
      {"Thursday night", 4, Phase::MALAM, true, TANPA, false, false, false},
      {"Friday", 5, Phase::SIANG, true, TANPA, true, false, true},
      {"Saturday", 6, Phase::PAGI, true, TANPA, false, false, true},
      {"Sunday", 7, Phase::PAGI, true, TANPA, false, false, true},
      {"before the doctor's story", 4, Phase::PAGI, false, TANPA, false, true, true},
      {"done this phase", 4, Phase::SIANG, true, FASE_INI, false, false, false},
      {"done last phase", 4, Phase::SIANG, true, FASE_LALU, true, true, true},
      {"next Thursday", 11, Phase::PAGI, true, TANPA, true, true, true},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    // Without this, the story flag and the marks of one row would carry over into the next.
    GameFlags::reset();
    pada(k.day, k.phase);
    if (k.antrean) GameFlags::set_flag(BantuTirtoSpot::FLAG_BUKA);
    if (k.tanda != TANPA) {
      // Phase keys are consecutive, so one less is the mark of the phase just before. It must not
      // block the job now.
      const int64_t kunci = SpotPekerjaan::kunci_fase() - (k.tanda == FASE_LALU ? 1 : 0);
      for (const char* f : {BantuTirtoSpot::FLAG, KelasSpot::FLAG, KuliSpot::FLAG}) GameFlags::set_flag(f, kunci);
    }
    EXPECT_EQ(BantuTirtoSpot::tersedia(), k.tirto);
    EXPECT_EQ(KelasSpot::tersedia(), k.kelas);
    EXPECT_EQ(KuliSpot::tersedia(), k.kuli);
    // The nodes refresh their visibility during a frame, so the new date shows only after this
    // step.
    step();
    EXPECT_EQ(tirto->is_visible(), k.tirto);
    EXPECT_EQ(kelas->is_visible(), k.kelas);
    EXPECT_EQ(kuli->is_visible(), k.kuli);
    // The chores spot follows the week's chores days.
    EXPECT_EQ(kerja->is_visible(), PekerjaanRT::tersedia(kerja->job_id));
  }
}

// A mark is never cleared here when the phase ends. It holds the key of the phase in which the job
// was done and counts only while it equals the current key.
TEST_F(SpotPekerjaanTest, AMarkFromAnotherPhaseOrOfTheWrongTypeIsNotDone) {
  pada(4, Phase::PAGI);
  // Mornings are three keys apart, which leaves one key for each phase of the day. A total day of
  // 4 gives 12 for its morning.
  EXPECT_EQ(SpotPekerjaan::kunci_fase(), int64_t(cal->get_total_day()) * 3);
  // The right number stored as a string does not count as a mark; the integer stored below does.
  GameFlags::set_flag(KuliSpot::FLAG, std::to_string(SpotPekerjaan::kunci_fase()));
  EXPECT_TRUE(KuliSpot::tersedia());
  GameFlags::set_flag(KuliSpot::FLAG, SpotPekerjaan::kunci_fase());
  EXPECT_FALSE(KuliSpot::tersedia());
  cal->advance_phase();
  EXPECT_TRUE(KuliSpot::tersedia());
}

TEST_F(SpotPekerjaanTest, WithNoActionLeftEachSpotSaysItsTiredLineAndStartsNothing) {
  GameFlags::set_flag(BantuTirtoSpot::FLAG_BUKA);
  struct Kasus {
    SpotPekerjaan* spot;
    // The expected speaker also decides the waiting check below: an empty one stands for a spot
    // whose use ends while its line is still showing.
    const char* pembicara;
  } kasus[] = {{tirto, ""}, {kelas, "Rani"}, {kuli, ""}, {kerja, ""}};
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.spot->teks_capek());
    pada(4, Phase::SIANG);
    // Must follow pada(), which refills the allowance to three.
    cal->actions_left = 0;
    const auto selesai = pakai(k.spot);
    EXPECT_EQ(baris(), k.spot->teks_capek());
    EXPECT_EQ(box->speaker(), k.pembicara);
    // Only the lesson waits for its line to close.
    EXPECT_EQ(*selesai, std::string(k.pembicara).empty());
    EXPECT_FALSE(MeiMinigame::is_open());
    EXPECT_TRUE(player->can_control);
    tutup_dialog();
    EXPECT_TRUE(*selesai);
    // The refusal neither takes the count below zero nor moves the phase on.
    EXPECT_EQ(cal->actions_left, 0);
    EXPECT_EQ(cal->phase, Phase::SIANG);
  }
  for (const char* f : {BantuTirtoSpot::FLAG, KelasSpot::FLAG, KuliSpot::FLAG, "kerja_rumput"}) {
    EXPECT_FALSE(GameFlags::has(f)) << f;
  }
  // The refused lesson must leave these unset, or the first real lesson would start without its
  // introduction.
  EXPECT_FALSE(GameFlags::has(KelasSpot::FLAG_INTRO));
  EXPECT_FALSE(Relationship::sudah_kenal("rani"));
}

// Leaving through "Lewati" ends the use with the player freed, but with no wage, no action spent
// and no mark, so the same phase can offer the job again.
TEST_F(SpotPekerjaanTest, SkippingTheDoctorsPapersSpendsNothingAndTheJobStaysOnOffer) {
  GameFlags::set_flag(BantuTirtoSpot::FLAG_BUKA);
  pada(1, Phase::PAGI);
  const auto selesai = pakai(tirto);
  ASSERT_TRUE(MeiMinigame::is_open());
  EXPECT_FALSE(player->can_control);
  ASSERT_TRUE(tap_control_with_text("Lewati"));
  step(2);
  EXPECT_TRUE(*selesai);
  EXPECT_TRUE(player->can_control);
  EXPECT_EQ(cal->actions_left, 3);
  EXPECT_EQ(PadaroState::total_kas(), 0);
  EXPECT_FALSE(GameFlags::has(BantuTirtoSpot::FLAG));
  EXPECT_TRUE(BantuTirtoSpot::tersedia());
}

TEST_F(SpotPekerjaanTest, ThreeStarsForTheDoctorPay12000AndSpendOneAction) {
  // The wage is 3000 plus 3000 a star, with nothing for no star. Above three stars it stays at
  // 12000, as the 7 below shows.
  EXPECT_EQ(BantuTirtoSpot::upah_untuk(0), 0);
  EXPECT_EQ(BantuTirtoSpot::upah_untuk(1), 6000);
  EXPECT_EQ(BantuTirtoSpot::upah_untuk(2), 9000);
  EXPECT_EQ(BantuTirtoSpot::upah_untuk(7), 12000);
  GameFlags::set_flag(BantuTirtoSpot::FLAG_BUKA);
  pada(1, Phase::PAGI);
  const auto selesai = pakai(tirto);
  // The cast gives null when a different game is open, so the assertion also proves that this spot
  // started the paper game.
  auto* g = dynamic_cast<TirtoBerkas*>(MeiMinigame::instance.get());
  ASSERT_TRUE(g);
  // While the papers are open the desk is out of reach, even standing on it.
  player->set_global_position(tirto->global_position());
  EXPECT_FALSE(tirto->can_interact(*player));
  rapikan_semua(*g);
  step();
  ASSERT_TRUE(lanjut());
  step(2);
  // Wage, action and mark are settled before the thank-you card closes, so they do not depend on
  // the player dismissing it.
  EXPECT_EQ(PadaroState::total_kas(), 12000);
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(BantuTirtoSpot::tersedia());
  EXPECT_FALSE(*selesai);  // the thank-you card is up
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step();
  EXPECT_TRUE(*selesai);
  // Closing the card does not spend a second action.
  EXPECT_EQ(cal->actions_left, 2);
}

TEST_F(SpotPekerjaanTest, TheFirstLessonOpensWithRanisIntroductionAndEveryLessonEndsWithHerWord) {
  pada(4, Phase::PAGI);
  auto selesai = pakai(kelas);
  // The introduction counts as given as soon as it is on screen, not once it has been read.
  EXPECT_TRUE(GameFlags::has(KelasSpot::FLAG_INTRO));
  EXPECT_TRUE(Relationship::sudah_kenal("rani"));
  ASSERT_TRUE(box->is_open);
  EXPECT_EQ(box->speaker(), "Rani");
  EXPECT_NE(baris().find("kelas hiragana"), std::string::npos) << baris();
  EXPECT_FALSE(player->can_control);
  EXPECT_FALSE(KelasSpot::tersedia());  // marked before the lesson
  tutup_dialog();
  // Her lesson opens; failed, it gives one point and Rani's word for next Thursday.
  ASSERT_TRUE(HiraganaMinigame::is_open());
  EXPECT_TRUE(kelas->game_terbuka());
  gagalkan_pelajaran();
  EXPECT_FALSE(HiraganaMinigame::is_open());
  ASSERT_TRUE(box->is_open);
  // rfind with position 0 returns 0 only when the line starts with this text; what follows is left
  // open.
  EXPECT_EQ(baris().rfind("Tidak apa-apa, ", 0), 0u) << baris();
  EXPECT_EQ(Relationship::get_poin("rani"), 1);
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_TRUE(player->can_control);
  tutup_dialog();
  EXPECT_TRUE(*selesai);

  // Once more at midday, without the introduction.
  cal->set_phase(Phase::SIANG);
  EXPECT_TRUE(KelasSpot::tersedia());
  selesai = pakai(kelas);
  // The helper needs the lesson open already, so this call also shows that no introduction came
  // first.
  gagalkan_pelajaran();
  EXPECT_EQ(baris().rfind("Tidak apa-apa, ", 0), 0u) << baris();
  tutup_dialog();
  EXPECT_TRUE(*selesai);
  EXPECT_EQ(Relationship::get_poin("rani"), 2);
  EXPECT_FALSE(KelasSpot::tersedia());
}

TEST_F(SpotPekerjaanTest, LabouringWithThePhasesLastActionMovesTheClockAndTheJobIsBack) {
  pada(2, Phase::PAGI);
  cal->actions_left = 1;
  const auto selesai = pakai(kuli);
  step();
  // The job opens with the player held; stopping at once still pays the least wage.
  KuliMinigame* job = KuliMinigame::instance.get();
  ASSERT_NE(job, nullptr);
  EXPECT_FALSE(player->can_control);
  job->mulai();
  job->henti();
  job->henti();
  job->selesai_tekan();
  step(2);
  EXPECT_TRUE(*selesai);
  EXPECT_TRUE(player->can_control);
  // Spending the only action left moves morning to midday, which refills the allowance to three.
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_EQ(cal->actions_left, 3);
  // The mark is still stored but holds the morning's key. The job is on offer again at midday
  // because the clock moved, not because the mark was removed.
  EXPECT_TRUE(GameFlags::has(KuliSpot::FLAG));
  EXPECT_TRUE(KuliSpot::tersedia());
  player->set_global_position(kuli->global_position());
  EXPECT_TRUE(kuli->can_interact(*player));
}

}  // namespace
