// The quest board's window and the HUD's quest tracker in the game scene: second taps, rebuilds
// after a take and a cancel, a cancel that cannot be paid, the help card, and when the tracker
// shows. With PADARO_SHOT_DIR set the window is also written there as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/layar_penuh.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/button.hpp"
#include "engine/task.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_bantu.hpp"
#include "quests/quest_panel.hpp"
#include "quests/quest_tracker.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"
#include "support/game_scene_shot.hpp"
#include "villagers/relationship.hpp"
#include "world/player.hpp"

using namespace padaro;
using eng::Dictionary;

namespace {

// Opens the quest board inside the real game scene and reads it back through the texts on screen,
// its buttons and its confirmation state, then does the same for the tracker. Quests are taken and
// settled through DailyQuest, so each test can compare what the window shows with the quest state
// behind it. Forced offers in dev_paksa give a test a known quest; they are static and are cleared
// after each one.
class QuestPanelTest : public padaro_test::GameSceneShot {
 protected:
  void SetUp() override {
    GameSceneShot::SetUp();
    // Every possible recipient is made known first.
    for (const char* id : DailyQuest::PENERIMA) Relationship::kenalan(id);
    run_seconds(0.2);
  }
  void TearDown() override {
    DailyQuest::dev_paksa.clear();
    GameSceneShot::TearDown();
  }
  // The window runs as a task of its own, so the test goes on while it is open. The result is null
  // if no window has appeared after half a second.
  QuestPanel* buka() {
    eng::spawn(*root(), QuestPanel::buka(tree()));
    run_seconds(0.5);
    return QuestPanel::instance.get();
  }
  // Compares whole texts, so a label that merely contains the words does not count.
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Searches by node name, because the label changes while a button waits for its second tap.
  std::vector<std::string> tombol_ambil() {
    std::vector<std::string> out;
    for (eng::Button* b : QuestPanel::instance->find_descendants<eng::Button>()) {
      if (b->name() == "Ambil") out.push_back(b->text());
    }
    return out;
  }
  QuestTracker* tracker() { return root()->find_descendant<QuestTracker>(); }
};

TEST_F(QuestPanelTest, ASecondTapMovesTheConfirmationAndTakingRebuildsIntoTheRunningCard) {
  QuestPanel* p = buka();
  ASSERT_NE(p, nullptr);
  Player* player = dynamic_cast<Player*>(tree().get_first_node_in_group(Player::GROUP));
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->can_control);
  EXPECT_TRUE(tampil("Papan Quest"));
  EXPECT_TRUE(tampil("Tawaran 1"));
  EXPECT_TRUE(tampil("Tawaran 3"));
  EXPECT_TRUE(foto("papan_quest_tawaran"));
  // Read before the take, to prove later that the second offer was the one taken.
  const std::string judul2 = DailyQuest::judul(DailyQuest::tawaran()[1]);

  // Three buttons carry this label and the first is hit, so offer 0 waits for confirmation.
  ASSERT_TRUE(tap_control_with_text("Ambil Quest"));
  EXPECT_EQ(p->konfirmasi(), 0);
  EXPECT_EQ(tombol_ambil(), (std::vector<std::string>{"Yakin? Tap lagi", "Ambil Quest", "Ambil Quest"}));
  // Called directly, since two buttons still share the label and a tap by text could not choose
  // the third offer or the second.
  p->ketuk_ambil(1);
  EXPECT_EQ(p->konfirmasi(), 1);
  EXPECT_TRUE(DailyQuest::aktif().empty()) << "the second tap only moved the confirmation";
  run_seconds(0.1);
  EXPECT_TRUE(foto("papan_quest_konfirmasi"));
  // Only one button waits at a time, so this text now belongs to offer 1.
  ASSERT_TRUE(tap_control_with_text("Yakin? Tap lagi"));
  step(2);
  ASSERT_FALSE(DailyQuest::aktif().empty());
  EXPECT_EQ(DailyQuest::judul(DailyQuest::aktif()), judul2);
  run_seconds(0.1);
  EXPECT_TRUE(tampil("Batalkan Quest (Rp 5.000)"));
  EXPECT_FALSE(tampil("Tawaran 1"));
  EXPECT_TRUE(foto("papan_quest_berjalan"));

  // Cancelled: today's offers again.
  PadaroState::siapkan_kas();
  ASSERT_TRUE(tap_control_with_text("Batalkan Quest (Rp 5.000)"));
  // The first tap on cancel only asks; the quest is still running.
  EXPECT_TRUE(DailyQuest::aktif().empty() == false);
  ASSERT_TRUE(tap_control_with_text("Yakin batalkan? Tap lagi"));
  run_seconds(0.1);
  EXPECT_TRUE(DailyQuest::aktif().empty());
  EXPECT_TRUE(tampil("Tawaran 1"));

  tap_key(eng::Key::ESCAPE);
  run_seconds(0.2);
  EXPECT_FALSE(QuestPanel::is_open());
  // Closing gives the player back the control that opening took away.
  EXPECT_TRUE(player->can_control);
}

TEST_F(QuestPanelTest, ACancelThatCannotBePaidSaysSoOnItsButton) {
  DailyQuest::dev_paksa[0] = Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                        {"jumlah", int64_t{1}}, {"hadiah", int64_t{21000}}};
  ASSERT_TRUE(DailyQuest::ambil(0));
  PadaroState::_kas_siap = true;
  // Three notes of 1000 and an empty bank account make Rp 3.000, less than the Rp 5.000 fee.
  PadaroState::kas = {{1000, 3}};
  PadaroState::saldo_bank = 0;
  QuestPanel* p = buka();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tampil("Quest berjalan · sisa 3 hari"));
  EXPECT_TRUE(tampil("Barang belum lengkap. Serahkan sebelum batas waktu!"));
  p->ketuk_batal();
  // The first tap asked for confirmation and this one tries to pay. The refusal withdraws the
  // confirmation and keeps the quest, so another attempt starts again from the first tap.
  p->ketuk_batal();
  step();
  EXPECT_TRUE(tampil("Uang tidak cukup untuk membatalkan quest (Rp 5.000)."));
  EXPECT_FALSE(p->konfirmasi_batal());
  EXPECT_FALSE(DailyQuest::aktif().empty());
  // Handed in: the board is done for today.
  Inventory::add("lele", 1);
  ASSERT_GT(DailyQuest::serahkan("pak_yanto"), 0);
  // Ends the open window, so that the next one is built from the state after the hand-in.
  p->closed.emit();
  run_seconds(0.2);
  buka();
  EXPECT_TRUE(tampil("Quest sudah diambil / selesai.\nPapan akan terisi quest baru besok."));
}

TEST_F(QuestPanelTest, ARunningHelpQuestShowsItsBadgePayRangeAndNight) {
  DailyQuest::dev_paksa[0] = QuestBantu::buat("mei_rakit");
  ASSERT_TRUE(DailyQuest::ambil(0));
  buka();
  // A help quest ends at nightfall, so it shows neither days left nor a deadline in days.
  EXPECT_TRUE(tampil("Quest berjalan · sampai malam"));
  EXPECT_TRUE(tampil("BANTU"));
  // The range runs from the one-star to the three-star pay, as the reward is not fixed until the
  // job is played.
  EXPECT_TRUE(tampil("Upah: Rp 8.000 - Rp 16.000 (tergantung hasil minigame)"));
  EXPECT_FALSE(tampil("Batas waktu: 1 hari"));
  EXPECT_TRUE(foto("papan_quest_bantu"));
}

TEST_F(QuestPanelTest, TheTrackerListsQuestAndOrdersAndHidesWhileTheGameIsBusy) {
  QuestTracker* t = tracker();
  ASSERT_NE(t, nullptr);
  step();
  // With neither a quest nor an order there is nothing to list, and the tracker stays hidden.
  EXPECT_FALSE(t->is_visible());
  // The same id goes into the order and later into the inventory; the order is matched by it.
  const std::string ayam = NasiBungkus::buat_id({"nasi", "ayam"});
  // The limit of day 6 less day 1 gives the 5 days shown, and the two equal entries in isi are
  // counted together as 2 packets.
  GameFlags::set_flag(PesananNpc::KUNCI, eng::Array{Dictionary{{"npc", "laras"}, {"hari", int64_t{1}}, {"batas", int64_t{6}},
                                                               {"isi", eng::Array{ayam, ayam}}, {"hadiah", int64_t{27000}}}});
  step();
  EXPECT_TRUE(t->is_visible());
  EXPECT_EQ(QuestTracker::teks(), "Pesanan Laras: 2 nasi bungkus\nHadiah Rp 27.000 · sisa 5 hari · belum lengkap");
  Inventory::add(ayam, 2);
  // The text is worked out on each call, so the new stock shows without a frame in between.
  EXPECT_EQ(QuestTracker::teks(), "Pesanan Laras: 2 nasi bungkus\nHadiah Rp 27.000 · sisa 5 hari · LENGKAP, antar sekarang!");

  DailyQuest::dev_paksa[0] = Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                        {"jumlah", int64_t{1}}, {"hadiah", int64_t{21000}}};
  ASSERT_TRUE(DailyQuest::ambil(0));
  const std::string teks = QuestTracker::teks();
  // The quest comes first, then a blank line, then the order. Only the start is compared, as the
  // rest was checked above.
  EXPECT_EQ(teks.rfind("Quest: " + DailyQuest::judul(DailyQuest::aktif()) + "\nHadiah Rp 21.000 · sisa 3 hari · barang belum lengkap\n\nPesanan Laras", 0), 0u) << teks;
  step();
  EXPECT_TRUE(foto("hud_quest_tracker"));

  {
    // The ticket marks the screen as taken for as long as it lives; the end of the block gives it
    // back and the tracker returns.
    const LayarPenuh::Tiket minigame = LayarPenuh::buka("uji");
    step();
    EXPECT_FALSE(t->is_visible());
  }
  step();
  EXPECT_TRUE(t->is_visible());
  DialogueBox* box = DialogueBox::instance.get();
  ASSERT_NE(box, nullptr);
  // The flag is set by hand because the tracker only has to notice an open dialogue, not a real
  // conversation.
  box->is_open = true;
  step();
  EXPECT_FALSE(t->is_visible());
  box->is_open = false;
  step();
  EXPECT_TRUE(t->is_visible());
  // The tracker lies over the game, so it must let taps through to what is beneath it.
  EXPECT_EQ(t->mouse_filter(), eng::MouseFilter::IGNORE);
}

}  // namespace
