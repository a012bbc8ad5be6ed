// The HUD's left column: the fold and its counting button, the hider while a minigame is open,
// and when each notice shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/box_container.hpp"
#include "engine/translation_server.hpp"
#include "engine/user_data.hpp"
#include "hud/kolom_kiri_lipat.hpp"
#include "hud/kolom_kiri_sembunyi.hpp"
#include "hud/malam_notif.hpp"
#include "hud/simpan_notif.hpp"
#include "hud/stok_notif.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "save/save_game.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::KolomKiriLipat;
using padaro::Phase;
using padaro::StokNotif;

bool stok_kosong = false;
bool stok_palsu() { return stok_kosong; }

// The column as the game scene builds it, with a calendar and a stock test the case controls.
class KolomKiriTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    KolomKiriLipat::terlipat = false;
    StokNotif::stok_kurang = &stok_palsu;
    stok_kosong = false;
    cal = padaro::GameCalendar::pastikan(tree());
    kolom = root()->add_child(std::make_unique<eng::VBoxContainer>("KolomKiri"));
    kolom->add_child(std::make_unique<padaro::KolomKiriSembunyi>());
    lipat = kolom->add_child(std::make_unique<KolomKiriLipat>());
    malam = lipat->isi->add_child(std::make_unique<padaro::MalamNotif>());
    stok = lipat->isi->add_child(std::make_unique<StokNotif>());
  }
  void TearDown() override {
    StokNotif::stok_kurang = static_cast<bool (*)()>(&padaro::PadaroState::stok_kurang);
    KolomKiriLipat::terlipat = false;
    TestGame::TearDown();
  }
  // Long enough for every poll (every 3rd and 4th frame, the half-second stock check).
  void tunggu() { step(40); }
  std::string teks_tombol() const { return lipat->tombol()->text(); }

  padaro::GameCalendar* cal = nullptr;
  eng::VBoxContainer* kolom = nullptr;
  KolomKiriLipat* lipat = nullptr;
  padaro::MalamNotif* malam = nullptr;
  StokNotif* stok = nullptr;
};

TEST_F(KolomKiriTest, NoVisibleNoteShowsNoButtonFoldedOrNot) {
  EXPECT_FALSE(lipat->tombol()->is_visible());
  tunggu();
  EXPECT_FALSE(lipat->tombol()->is_visible());
  lipat->balik();
  tunggu();
  EXPECT_TRUE(KolomKiriLipat::terlipat);
  EXPECT_FALSE(lipat->tombol()->is_visible());
  EXPECT_FALSE(lipat->isi->is_visible());
}

TEST_F(KolomKiriTest, FoldCountsTheVisibleNotesAndKeepsCountingWhileFolded) {
  cal->phase = Phase::MALAM;
  padaro::GameFlags::set_flag("tutor_warung");
  stok_kosong = true;
  tunggu();
  ASSERT_TRUE(malam->is_visible());
  ASSERT_TRUE(stok->is_visible());
  EXPECT_TRUE(lipat->tombol()->is_visible());
  EXPECT_EQ(teks_tombol(), "Sembunyikan ▾");

  ASSERT_TRUE(tap_control_with_text("Sembunyikan ▾"));
  EXPECT_TRUE(KolomKiriLipat::terlipat);
  EXPECT_FALSE(lipat->isi->is_visible());
  EXPECT_EQ(teks_tombol(), "Catatan ▸ (2)");

  cal->phase = Phase::PAGI;
  step(4);
  EXPECT_EQ(teks_tombol(), "Catatan ▸ (1)");

  stok_kosong = false;
  tunggu();
  EXPECT_FALSE(lipat->tombol()->is_visible());

  // A note that turns visible is counted although its box stays folded away.
  cal->phase = Phase::MALAM;
  tunggu();
  EXPECT_TRUE(lipat->tombol()->is_visible());
  EXPECT_EQ(teks_tombol(), "Catatan ▸ (1)");
  EXPECT_FALSE(lipat->isi->is_visible());

  ASSERT_TRUE(tap_control_with_text("Catatan ▸ (1)"));
  EXPECT_FALSE(KolomKiriLipat::terlipat);
  EXPECT_TRUE(lipat->isi->is_visible());
}

TEST_F(KolomKiriTest, FoldStateOutlivesTheColumn) {
  cal->phase = Phase::MALAM;
  tunggu();
  lipat->balik();
  lipat->queue_free();
  step();
  auto* baru = kolom->add_child(std::make_unique<KolomKiriLipat>());
  baru->isi->add_child(std::make_unique<padaro::MalamNotif>());
  tunggu();
  EXPECT_FALSE(baru->isi->is_visible());
  EXPECT_EQ(baru->tombol()->text(), "Catatan ▸ (1)");
}

TEST_F(KolomKiriTest, ButtonTextsAreTranslatedBeforeTheCount) {
  cal->phase = Phase::MALAM;
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  tunggu();
  EXPECT_EQ(teks_tombol(), "Hide ▾");
  lipat->balik();
  EXPECT_EQ(teks_tombol(), "Notes ▸ (1)");
}

TEST_F(KolomKiriTest, AnOpenMinigameHidesTheWholeColumnWithinThreeFrames) {
  cal->phase = Phase::MALAM;
  tunggu();
  ASSERT_TRUE(lipat->tombol()->is_visible());
  eng::Node* shop = root()->add_child(std::make_unique<padaro::PadaroShop>());
  step(3);
  EXPECT_FALSE(kolom->is_visible());
  EXPECT_FALSE(lipat->tombol()->is_visible_in_tree());
  // A minigame that pauses the world does not leave the column hidden after it.
  tree().set_pause(true);
  shop->queue_free();
  step(3);
  EXPECT_TRUE(kolom->is_visible());
  tree().set_pause(false);
  EXPECT_TRUE(lipat->tombol()->is_visible_in_tree());
  EXPECT_TRUE(malam->is_visible());
}

// An autosave the disk refused is told above the fold, in the player's language, once a phase;
// while a stall hides the column the notice waits to be seen.
TEST_F(KolomKiriTest, AFailedAutosaveIsToldOnceAPhaseAndWaitsWhileTheColumnIsHidden) {
  auto* notif = lipat->atas->add_child(std::make_unique<padaro::SimpanNotif>());
  lipat->balik();
  auto autosave_gagal = [] {
    eng::UserData::fail_writes(eng::UserData::FailStep::WRITE, 1000);
    EXPECT_FALSE(padaro::SaveGame::simpan_otomatis());
    eng::UserData::fail_writes(eng::UserData::FailStep::NONE, 0);
  };
  tunggu();
  EXPECT_EQ(notif->teks(), "");
  autosave_gagal();
  step();
  EXPECT_EQ(notif->teks(), "Simpan otomatis gagal: ruang penyimpanan perangkat penuh. Permainan belum tersimpan.");
  EXPECT_TRUE(notif->is_visible_in_tree()) << "above the fold";

  eng::Node* shop = root()->add_child(std::make_unique<padaro::PadaroShop>());
  step(3);
  ASSERT_FALSE(kolom->is_visible());
  run_seconds(padaro::SimpanNotif::LAMA + 1.0);
  shop->queue_free();
  tunggu();
  EXPECT_TRUE(notif->is_visible_in_tree()) << "not yet seen";
  autosave_gagal();  // the same phase: no second notice
  run_seconds(padaro::SimpanNotif::LAMA + 0.1);
  EXPECT_EQ(notif->teks(), "");

  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  cal->phase = Phase::MALAM;
  autosave_gagal();
  step();
  EXPECT_EQ(notif->teks(), "Autosave failed: the device's storage is full. Your game is not saved.");
}

TEST_F(KolomKiriTest, NightNoticeFollowsThePhase) {
  for (Phase p : {Phase::PAGI, Phase::SIANG, Phase::MALAM, Phase::PAGI}) {
    cal->phase = p;
    step();
    EXPECT_EQ(malam->is_visible(), p == Phase::MALAM) << int(p);
  }
  cal->phase = Phase::MALAM;
  cal->queue_free();
  step(2);
  EXPECT_FALSE(malam->is_visible());
}

TEST_F(KolomKiriTest, StockNoticeNeedsTutorialShortageAndNoMinigame) {
  struct Case {
    bool tutor;
    bool kurang;
    bool minigame;
    bool tampil;
  };
  for (const Case& c : {Case{true, true, false, true}, Case{false, true, false, false},
                        Case{true, false, false, false}, Case{true, true, true, false}}) {
    padaro::GameFlags::reset();
    if (c.tutor) padaro::GameFlags::set_flag("tutor_warung");
    stok_kosong = c.kurang;
    eng::Node* shop = c.minigame ? root()->add_child(std::make_unique<padaro::PadaroShop>()) : nullptr;
    tunggu();
    EXPECT_EQ(stok->is_visible(), c.tampil) << c.tutor << c.kurang << c.minigame;
    if (shop) shop->queue_free();
    step();
  }
}

TEST_F(KolomKiriTest, StockNoticeChecksOnItsFirstFrameThenEveryHalfSecond) {
  padaro::GameFlags::set_flag("tutor_warung");
  stok_kosong = true;
  auto* baru = lipat->isi->add_child(std::make_unique<StokNotif>());
  EXPECT_FALSE(baru->is_visible());
  step();
  EXPECT_TRUE(baru->is_visible());
  stok_kosong = false;
  step(20);  // a third of a second: not checked yet
  EXPECT_TRUE(baru->is_visible());
  step(15);
  EXPECT_FALSE(baru->is_visible());
}

// Unless a test puts its own, the notice asks the stall's rule, which knows fried dishes and sides.
TEST(StokNotifDasar, TheNoticeAsksTheStallsOwnRule) {
  padaro_test::reset_all_services();
  padaro::GameFlags::set_flag("tutor_warung");
  EXPECT_FALSE(StokNotif::perlu_tampil());  // stock not set up yet
  padaro::PadaroState::siapkan_stok(padaro::PadaroMenu::muat());
  EXPECT_FALSE(StokNotif::perlu_tampil());
  for (auto& [id, n] : padaro::PadaroState::stok) n = id == "nasi" || id == "ayam" || id == "sambal_merah" ? 5 : 0;
  EXPECT_FALSE(StokNotif::perlu_tampil());
  padaro::PadaroState::minyak = 0;  // the chicken cannot be fried, and a side is no meal
  EXPECT_TRUE(StokNotif::perlu_tampil());
  padaro_test::reset_all_services();
}

}  // namespace
