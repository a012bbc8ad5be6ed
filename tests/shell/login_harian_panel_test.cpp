// The daily login panel: its boxes and status follow the streak, a claim ticks today's box and
// names what was received, and the automatic opening keeps off the first game day, waits its
// start delay and then for a free game (no dialogue, no stall tutorial due), one run at a time.
#include "shell/login_harian_panel.hpp"

#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/serializer.hpp"
#include "engine/task.hpp"
#include "engine/user_data.hpp"
#include "shell/login_harian.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

using Keadaan = LoginHarianPanel::Keadaan;

// Starts each test on game day 2 with no automatic opening under way. Tests write a login record
// with catatan() when the streak matters, then open the panel directly with buka() or through
// tampilkan_jika_perlu(), which has its own waiting rules.
class LoginHarianPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    // The automatic opening does nothing on day 1, so the tests need a later day by default.
    cal->day = 2;
    // The flag is static and outlives a test. Left set, it would make the next automatic opening
    // give up at once, so it is cleared before and after each test.
    LoginHarianPanel::_menunggu = false;
  }
  void TearDown() override {
    LoginHarianPanel::_menunggu = false;
    TestGame::TearDown();
  }

  // Writes a login record whose last claim was selisih days ago: 1 means yesterday, so a claim is
  // due today, and 0 means today's is already taken. The file must be written before muat_ulang()
  // reads it back.
  static void catatan(int64_t selisih, int64_t streak) {
    eng::Dictionary d;
    d.set("terakhir", LoginHarian::hari_ini() - selisih);
    d.set("streak", streak);
    eng::Serializer ser;
    auto bytes = ser.encode(eng::Variant(d));
    // A failed ASSERT leaves only this helper, not the calling test, and it needs the helper to
    // return void.
    ASSERT_TRUE(bytes && eng::UserData::write_bytes_atomic(LoginHarian::berkas, *bytes));
    LoginHarian::muat_ulang();
  }

  LoginHarianPanel* buka() {
    eng::spawn(*root(), LoginHarianPanel::buka(tree()));
    step();
    return LoginHarianPanel::instance.get();
  }

  // Reduces a row of boxes to their states, so a whole row can be compared with one list.
  static std::vector<Keadaan> keadaan(const std::vector<LoginHarianPanel::_Kotak*>& baris) {
    std::vector<Keadaan> out;
    for (const auto* k : baris) out.push_back(k->keadaan);
    return out;
  }

  GameCalendar* cal = nullptr;
};

// Short names so that a row of five boxes reads as a pattern, such as D, H, M, M, M.
constexpr Keadaan M = Keadaan::MENUNGGU, H = Keadaan::HARI_INI, D = Keadaan::DIKLAIM;

TEST_F(LoginHarianPanelTest, ClaimTicksTodaysBoxAndNamesTheReward) {
  // One claim, made yesterday, makes today day 2 of the streak: box 1 is ticked, box 2 is today's
  // and the other three wait.
  catatan(1, 1);
  auto* player = root()->make_child<Player>();
  player->can_control = true;
  LoginHarianPanel* p = buka();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(player->can_control);
  EXPECT_EQ(keadaan(p->kotak_uang()), (std::vector<Keadaan>{D, H, M, M, M}));
  // The money row and the package row must move together, since one claim gives both.
  EXPECT_EQ(keadaan(p->kotak_paket()), keadaan(p->kotak_uang()));
  EXPECT_EQ(p->tombol_klaim()->text(), "Klaim Hari ke-2");
  EXPECT_EQ(p->status()->text(), "Hari ini: Rp 20.000 + paket bahan");

  // The cash is prepared before it is counted, so the difference after the claim is the reward
  // alone.
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total(PadaroState::kas);
  ASSERT_TRUE(tap_control_with_text("Klaim Hari ke-2"));
  EXPECT_EQ(PadaroState::total(PadaroState::kas), kas + 20000);
  EXPECT_EQ(keadaan(p->kotak_uang()), (std::vector<Keadaan>{D, D, M, M, M}));
  EXPECT_TRUE(p->tombol_klaim()->is_disabled());
  EXPECT_EQ(p->tombol_klaim()->text(), "Sudah diklaim hari ini");
  EXPECT_EQ(p->status()->text(), "Diterima: Rp 20.000 (masuk dompet)\n+ Bahan warung: Oreg Tempe ×5");

  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step();
  EXPECT_FALSE(LoginHarianPanel::is_open());
  // Control was taken when the panel opened and must come back when it closes, or the player stays
  // stuck.
  EXPECT_TRUE(player->can_control);
}

TEST_F(LoginHarianPanelTest, OpenedWithNothingDue) {
  struct Kasus {
    const char* nama;
    int64_t streak;
    std::vector<Keadaan> kotak;
    const char* status;
  };
  const Kasus kasus[] = {
      {"hari ketiga sudah diklaim", 3, {D, D, D, M, M},
       "Datang lagi BESOK untuk hari ke-4 (jangan bolos, nanti mengulang dari hari 1)."},
      {"siklus selesai", 5, {D, D, D, D, D}, "Semua 5 hari selesai! Siklus baru dimulai besok."},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    // A record of today means nothing is due, so no box is in the HARI_INI state. Streak 3 ticks
    // three boxes and promises day 4; streak 5 ticks all of them and promises a new cycle.
    catatan(0, k.streak);
    LoginHarianPanel* p = buka();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(keadaan(p->kotak_uang()), k.kotak);
    EXPECT_TRUE(p->tombol_klaim()->is_disabled());
    EXPECT_EQ(p->tombol_klaim()->text(), "Sudah diklaim hari ini");
    EXPECT_EQ(p->status()->text(), k.status);
    p->tutup();
    // The panel must be gone before the next case opens its own.
    step(2);
    ASSERT_FALSE(LoginHarianPanel::is_open());
  }
}

TEST_F(LoginHarianPanelTest, NothingOpensOnTheFirstGameDay) {
  cal->day = 1;
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  // The flag stays down as well: the run ends at once instead of waiting for a later day. The 3
  // seconds are well past the start delay.
  EXPECT_FALSE(LoginHarianPanel::_menunggu);
  run_seconds(3.0);
  EXPECT_FALSE(LoginHarianPanel::is_open());
}

TEST_F(LoginHarianPanelTest, WaitsItsDelayAndThenForTheDialogueToClose) {
  auto* box = root()->make_child<DialogueBox>();
  box->is_open = true;
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  // A second day change during the wait starts no second run.
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(3.0);
  EXPECT_FALSE(LoginHarianPanel::is_open());
  box->is_open = false;
  // The start delay has long passed, so only the dialogue held the panel back, and it opens within
  // about half a second of the closing.
  run_seconds(0.55);
  EXPECT_TRUE(LoginHarianPanel::is_open());
  // Closed without a claim, so the reward is still due. A second waiting run would therefore open
  // the panel again within the next 2 seconds.
  LoginHarianPanel::instance->tutup();
  run_seconds(2.0);
  EXPECT_FALSE(LoginHarianPanel::is_open()) << "the second run must not have waited too";
}

TEST_F(LoginHarianPanelTest, NeverBeforeTheStartDelay) {
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  // The two checks bracket the delay: still closed after 1.1 seconds, open by 1.3.
  run_seconds(1.1);
  EXPECT_FALSE(LoginHarianPanel::is_open());
  run_seconds(0.2);
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

TEST_F(LoginHarianPanelTest, WaitsWhileTheStallTutorialIsDue) {
  // The tutorial is due while intro_selesai is set and tutor_warung is not. Setting the second
  // flag frees the panel.
  GameFlags::set_flag("intro_selesai");
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(4.0);
  EXPECT_FALSE(LoginHarianPanel::is_open());
  GameFlags::set_flag("tutor_warung");
  run_seconds(0.6);
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

TEST_F(LoginHarianPanelTest, WaitsForTheDaysReportToBeReadFirst) {
  // On waking the bed holds the report through the fade, then shows it: the panel comes after.
  DailyReport::tahan = true;
  DailyReport::pending.set("hari", "Tgl 1");
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(3.0);
  EXPECT_FALSE(LoginHarianPanel::is_open());
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  run_seconds(3.0);
  ASSERT_TRUE(DailyReportPanel::is_open());
  EXPECT_FALSE(LoginHarianPanel::is_open());
  // Emitting selesai ends the report as reading it would; the login panel may follow only then.
  DailyReportPanel::instance->selesai.emit();
  run_seconds(0.6);
  EXPECT_FALSE(DailyReportPanel::is_open());
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

TEST_F(LoginHarianPanelTest, AGameLeftDuringTheWaitLetsTheNextOneWait) {
  // The waiting run belongs to this node and not to the root, so freeing the node ends the run in
  // the middle of its wait.
  auto* pemilik = root()->make_child<eng::Node>("Main");
  auto* box = root()->make_child<DialogueBox>();
  box->is_open = true;
  eng::spawn(*pemilik, LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(2.0);
  EXPECT_TRUE(LoginHarianPanel::_menunggu);
  pemilik->queue_free();
  step();
  // The flag must drop even though the run never reached its end. Otherwise the run started below
  // would take it for a wait still going on and never open the panel.
  EXPECT_FALSE(LoginHarianPanel::_menunggu);
  box->is_open = false;
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(1.3);
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

TEST_F(LoginHarianPanelTest, NothingDueOpensNothing) {
  // Today's claim is already recorded, so even after the delay there is nothing to show.
  catatan(0, 1);
  eng::spawn(*root(), LoginHarianPanel::tampilkan_jika_perlu(tree()));
  run_seconds(2.0);
  EXPECT_FALSE(LoginHarianPanel::is_open());
}

}  // namespace
}  // namespace padaro
