// A day at the quest board in the running game: an offer taken, handed in and paid, then a quest
// left to run out, whose failure reaches the phone's inbox at the day change.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "main/main.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;
using eng::Dictionary;

namespace {

// Runs the main scene through several day changes to see the board, the till and the inbox work
// together. The villagers are introduced before the scene is built, then one delivery is taken,
// filled from the inventory and paid; after a night a second is taken and left until its deadline
// passes. The quest's details are read while it is active, because the later checks need them once
// it is over.
class QuestHariMainTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    NpcLocator::reset();
    siapkan_dunia();
  }
  void TearDown() override {
    NpcLocator::reset();
    TestGame::TearDown();
  }
  // The index of today's first delivery offer; -1 when there is none.
  static int antaran() {
    const std::vector<Dictionary> daftar = DailyQuest::tawaran();
    for (size_t i = 0; i < daftar.size(); ++i) {
      if (daftar[i].get_string("tipe") != "bantu") return int(i);
    }
    return -1;
  }
  // Counts by sender, so other messages in the inbox do not disturb the result.
  static int dari_papan() {
    const eng::Array& pesan = SmsInbox::pesan;
    return int(std::count_if(pesan.begin(), pesan.end(), [](const eng::Variant& p) {
      return p.as_dictionary().get_string("dari") == "Papan Quest";
    }));
  }
};

TEST_F(QuestHariMainTest, TakenHandedInAndPaidThenAMissedQuestTextsThePlayer) {
  for (const char* id : {"bu_lala", "mei", "pak_yanto"}) Relationship::kenalan(id);
  auto main = Main::build();
  tree().change_scene_to(std::move(main), Main::SCENE);
  step(3);
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(SmsInbox::instance.get(), nullptr);

  const int i = antaran();
  ASSERT_GE(i, 0);
  ASSERT_TRUE(DailyQuest::ambil(i));
  const Dictionary q = DailyQuest::aktif();
  Inventory::add(q.get_string("item"), q.get_int("jumlah"));
  PadaroState::siapkan_kas();
  const int64_t kas = PadaroState::total_kas();
  EXPECT_EQ(DailyQuest::serahkan(q.get_string("npc")), q.get_int("hadiah"));
  EXPECT_EQ(PadaroState::total_kas(), kas + q.get_int("hadiah"));
  // A finished quest still uses up the day: the board opens again only after the sleep below.
  EXPECT_FALSE(DailyQuest::bisa_ambil());

  cal->sleep();
  step(2);
  EXPECT_EQ(dari_papan(), 0);  // a finished quest goes silently
  ASSERT_TRUE(DailyQuest::bisa_ambil());
  const int j = antaran();
  ASSERT_GE(j, 0);
  ASSERT_TRUE(DailyQuest::ambil(j));
  const int batas = DailyQuest::batas(DailyQuest::aktif());
  // Read now, since no quest is active any more when the failure text is compared.
  const std::string npc = DailyQuest::nama_npc(DailyQuest::aktif().get_string("npc"));
  // Starts above the 6 points that the message reports as lost.
  PadaroState::reputasi = 10;  // a good name to lose
  // The deadline day itself still counts. With a limit of day 5, the loop sleeps through day 5 and
  // stops on day 6, the first day on which the message may exist.
  while (cal->get_total_day() <= batas) {
    EXPECT_EQ(dari_papan(), 0) << cal->get_total_day();
    cal->sleep();
    step(2);
  }
  // Exactly one message, and fatal otherwise, because the search below dereferences what it finds.
  ASSERT_EQ(dari_papan(), 1);
  const auto it = std::find_if(SmsInbox::pesan.begin(), SmsInbox::pesan.end(), [](const eng::Variant& p) {
    return p.as_dictionary().get_string("dari") == "Papan Quest";
  });
  EXPECT_EQ(SmsInbox::teks_tampil(it->as_dictionary()),
            "Quest gagal: batas waktu lewat, " + npc + " tidak sampai. Reputasi warung turun 6.");
  EXPECT_TRUE(DailyQuest::aktif().empty());
  EXPECT_TRUE(DailyQuest::bisa_ambil());
}

}  // namespace
