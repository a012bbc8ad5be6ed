// The day's report window as the player meets it: one window per report, the money boxes and
// the balance, the tips box paid once into the drawer, and the automatic showing that waits for
// a dialogue to end.
#include "stall/daily_report_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogue/dialogue_box.hpp"
#include "engine/label.hpp"
#include "save/save_game.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::DailyReport;
using padaro::DailyReportPanel;
using padaro::PadaroState;

class DailyReportPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::reset();
    PadaroState::siapkan_kas();
    DailyReport::reset();
  }
  void tutup(int64_t masuk, int64_t keluar) {
    DailyReport::catat_masuk("padaro", masuk);
    DailyReport::catat_keluar("padaro", keluar);
    DailyReport::tutup_hari("Tgl 3, Rabu");
  }
  int jumlah_panel() { return int(root()->find_descendants<DailyReportPanel>().size()); }
  std::string teks(const std::string& nama) {
    for (eng::Label* l : root()->find_descendants<eng::Label>()) {
      if (l->name() == nama && l->is_visible_in_tree()) return l->text();
    }
    return "<none>";
  }
  bool tampil(const std::string& t) {
    const auto s = screen_texts();
    return std::find(s.begin(), s.end(), t) != s.end();
  }
};

TEST_F(DailyReportPanelTest, TwoShowingsOpenOneWindowAndTheReportOnlyOnce) {
  tutup(12000, 0);
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  EXPECT_EQ(jumlah_panel(), 1);
  EXPECT_TRUE(DailyReportPanel::is_open());
  EXPECT_TRUE(DailyReport::pending.empty());
  EXPECT_TRUE(tampil("Laporan Harian · Tgl 3, Rabu"));
  EXPECT_EQ(teks("AngkaSaldo"), "Rp 12.000");
  EXPECT_TRUE(tampil("+Rp 12.000"));

  run_seconds(0.5);
  ASSERT_TRUE(tap_control_with_text("Lanjut"));
  step(2);
  EXPECT_FALSE(DailyReportPanel::is_open());
  EXPECT_EQ(jumlah_panel(), 0);
  // Nothing is pending any more: a new showing opens nothing.
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  EXPECT_EQ(jumlah_panel(), 0);
}

TEST_F(DailyReportPanelTest, AnExpenseOnlyDayShowsZeroIncomeAndARedBalanceWithoutRelations) {
  tutup(0, 12000);
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  EXPECT_EQ(teks("AngkaSaldo"), "-Rp 12.000");
  EXPECT_TRUE(tampil("-Rp 12.000"));
  EXPECT_TRUE(tampil("Rp 0"));
  EXPECT_FALSE(tampil("Hubungan"));
}

TEST_F(DailyReportPanelTest, RelationshipChangesShowAsAvatarsUpThenDown) {
  DailyReport::catat_relasi("tirto", -3);
  DailyReport::catat_relasi("lala", 4);
  tutup(0, 0);
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  EXPECT_TRUE(tampil("Hubungan"));
  EXPECT_TRUE(tampil("▲"));
  EXPECT_TRUE(tampil("▼"));
}

TEST_F(DailyReportPanelTest, TheTipIsPaidOnceIntoTheDrawerAndLanjutWaitsForTheCoins) {
  tutup(20000, 5000);
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  run_seconds(0.5);
  DailyReportPanel* panel = DailyReportPanel::instance.get();
  ASSERT_NE(panel, nullptr);
  const int64_t kas = PadaroState::total_kas();

  panel->buka_tips();
  const int64_t tip = panel->tip();
  EXPECT_GE(tip, 5000);
  EXPECT_LE(tip, 100000);
  EXPECT_EQ(PadaroState::total_kas(), kas + tip);
  EXPECT_TRUE(panel->animasi());

  panel->lanjut();
  panel->buka_tips();
  step(2);
  EXPECT_TRUE(DailyReportPanel::is_open());
  EXPECT_EQ(PadaroState::total_kas(), kas + tip);

  run_seconds(4);
  EXPECT_FALSE(panel->animasi());
  EXPECT_EQ(teks("AngkaSaldo"), PadaroState::rupiah(15000 + tip));
  EXPECT_EQ(teks("AngkaTip"), "+" + PadaroState::rupiah(tip));
  EXPECT_TRUE(tampil("Kotak tips sudah dibuka"));
  panel->buka_tips();
  EXPECT_EQ(PadaroState::total_kas(), kas + tip);
  // The tip is pocket money, not the stall's: the day's books never see it.
  EXPECT_EQ(DailyReport::total_masuk(), 0);

  ASSERT_TRUE(tap_control_with_text("Lanjut"));
  step(2);
  EXPECT_FALSE(DailyReportPanel::is_open());
}

TEST_F(DailyReportPanelTest, CoinsAndShortNames) {
  EXPECT_EQ(DailyReportPanel::jumlah_koin(5000), 6);
  EXPECT_EQ(DailyReportPanel::jumlah_koin(40000), 10);
  EXPECT_EQ(DailyReportPanel::jumlah_koin(100000), 16);
  EXPECT_EQ(DailyReportPanel::jumlah_koin(250000), 16);
  EXPECT_EQ(DailyReportPanel::nama_pendek("Bu Lala"), "Lala");
  EXPECT_EQ(DailyReportPanel::nama_pendek("Ustad Saipul"), "Saipul");
  EXPECT_EQ(DailyReportPanel::nama_pendek("Rani Putri"), "Rani");
  EXPECT_EQ(DailyReportPanel::nama_pendek("Pak"), "Pak");
}

TEST_F(DailyReportPanelTest, TheAutomaticShowingWaitsForTheDialogueAndStandsAsideForTheBed) {
  tutup(1000, 0);
  DailyReport::tahan = true;
  eng::spawn(*root(), DailyReportPanel::cek_otomatis(tree()));
  step(2);
  EXPECT_FALSE(DailyReportPanel::is_open());
  EXPECT_FALSE(DailyReport::pending.empty());

  DailyReport::tahan = false;
  auto* box = root()->add_child(std::make_unique<padaro::DialogueBox>());
  step();
  box->is_open = true;
  eng::spawn(*root(), DailyReportPanel::cek_otomatis(tree()));
  run_seconds(2);
  EXPECT_FALSE(DailyReportPanel::is_open());
  box->is_open = false;
  run_seconds(0.32);
  EXPECT_TRUE(DailyReportPanel::is_open());
}

}  // namespace

namespace {

// The day's report waits in the slot until the player has seen it through: closing the game
// before it showed, or while it shows with its tip box still shut, brings it back after a
// restart, tip included; once the tip is taken it is gone for good.
TEST_F(DailyReportPanelTest, APendingReportAndItsTipSurviveARestart) {
  using padaro::SaveGame;
  auto mulai_ulang = [this] {
    ASSERT_TRUE(SaveGame::save());
    // Nothing of this run outlives it, the panel's layer on the root included.
    for (DailyReportPanel* p : root()->find_descendants<DailyReportPanel>()) p->parent()->queue_free();
    tree().change_scene_to(nullptr);
    step(2);
    padaro_test::reset_all_services();
    ASSERT_TRUE(SaveGame::load_game());
  };
  tutup(12000, 0);
  mulai_ulang();
  ASSERT_FALSE(DailyReport::pending.empty()) << "not yet shown";

  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  ASSERT_TRUE(tampil("Laporan Harian · Tgl 3, Rabu"));
  mulai_ulang();  // closed while it shows, the tip box shut
  ASSERT_FALSE(DailyReport::pending.empty()) << "shown, but the tip not taken";

  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  const int64_t kas = PadaroState::total(PadaroState::kas);
  run_seconds(0.5);
  ASSERT_TRUE(tap_control_with_text("Buka Kotak Tips"));
  step();
  EXPECT_GT(PadaroState::total(PadaroState::kas), kas);
  mulai_ulang();
  EXPECT_TRUE(DailyReport::pending.empty()) << "the tip is paid once";
  eng::spawn(*root(), DailyReportPanel::tampilkan(tree()));
  step(2);
  EXPECT_EQ(jumlah_panel(), 0);
}

}  // namespace
