/*
 * Checks when a villager sends a romantic chat, who may send one and which text comes next. Send
 * days are computed from the villager id and the week number, the daily call drops a message into
 * the inbox on such a day, and the text comes from the list for the current relationship tier. The
 * inbox, the relationships and the per-list counters in the game flags are static state, which the
 * tests read back after each step.
 */
#include "phone/sms_romantis.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "phone/sms_inbox.hpp"
#include "phone/sms_konten.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

namespace padaro {
namespace {

class SmsRomantisTest : public padaro_test::TestGame {
 protected:
  // The player's gender decides who can be courted, so it is fixed here; the inbox is emptied
  // last, after its node has been stepped, so that message counts start from zero.
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    PlayerProfile::gender = PlayerProfile::Gender::COWOK;
    inbox = root()->make_child<SmsInbox>();
    step();
    SmsInbox::reset();
  }
  // The first day of the week on which the villager chats.
  int hari_chat(const char* id, int minggu) { return SmsRomantis::hari_kirim(id, minggu).front(); }
  GameCalendar* cal = nullptr;
  SmsInbox* inbox = nullptr;
};

TEST_F(SmsRomantisTest, ChatDaysAreFixedPerWeekAndApart) {
  for (const char* id : {"rani", "dani", "tirto", "laras"}) {
    for (int minggu = 0; minggu < 40; ++minggu) {
      const std::vector<int> hari = SmsRomantis::hari_kirim(id, minggu);
      ASSERT_GE(hari.size(), 1u);
      ASSERT_LE(hari.size(), size_t(SmsRomantis::MAKS_PER_MINGGU));
      EXPECT_EQ(hari, SmsRomantis::hari_kirim(id, minggu));
      // Weeks count from 0 and days from 1, so week 3 covers days 22 to 28.
      for (int h : hari) {
        EXPECT_GE(h, minggu * 7 + 1);
        EXPECT_LE(h, minggu * 7 + 7);
      }
      if (hari.size() == 2) {
        EXPECT_GE(std::abs(hari[0] - hari[1]), 3) << id << " " << minggu;
      }
    }
  }
}

TEST_F(SmsRomantisTest, OnlyKnownCourtableVillagersChatOnceOnTheirDay) {
  Relationship::kenalan("rani");
  Relationship::kenalan("tirto");  // open to a female player only
  const int hari = hari_chat("rani", 3);
  EXPECT_EQ(SmsRomantis::penerima(), (std::vector<std::string>{"rani"}));
  SmsRomantis::harian(hari);
  // Must add nothing, so the count below stays at one.
  SmsRomantis::harian(hari);  // the day announced again
  ASSERT_EQ(SmsInbox::pesan.size(), 1u);
  const eng::Dictionary m = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(m.get_string("dari"), "Rani");
  EXPECT_EQ(m.get_string("npc"), "rani");
  EXPECT_TRUE(m.get_bool("romantis"));
  // The remaining days of the week must stay silent. A second send day, if the week has one, is
  // left out because a message would be right there.
  const std::vector<int> semua = SmsRomantis::hari_kirim("rani", 3);
  for (int h = 3 * 7 + 1; h <= 3 * 7 + 7; ++h) {
    if (std::find(semua.begin(), semua.end(), h) == semua.end()) SmsRomantis::harian(h);
  }
  EXPECT_EQ(SmsInbox::pesan.size(), 1u);
}

TEST_F(SmsRomantisTest, TiersSwitchAtTheirPointsAndEachListWraps) {
  struct Kasus {
    int64_t poin;
    const char* tier;
  };
  // Each pair sits on both sides of a limit: 19 and 20, then 39 and 40, so the lower bound belongs
  // to the higher tier.
  for (const Kasus& k : {Kasus{19, "rendah"}, Kasus{20, "sedang"}, Kasus{39, "sedang"}, Kasus{40, "tinggi"}}) {
    EXPECT_STREQ(SmsRomantis::tingkat(k.poin), k.tier) << k.poin;
  }
  Relationship::tambah("laras", 5);
  const std::vector<std::string>* rendah = SmsKonten::daftar(SmsKonten::romantis(), "laras", "rendah");
  ASSERT_NE(rendah, nullptr);
  std::set<std::string> putaran;
  std::vector<std::string> pertama;
  for (size_t i = 0; i < rendah->size(); ++i) pertama.push_back(SmsRomantis::pesan_berikut("laras"));
  putaran.insert(pertama.begin(), pertama.end());
  EXPECT_EQ(putaran.size(), rendah->size());  // every text once before any repeats
  EXPECT_EQ(SmsRomantis::pesan_berikut("laras"), pertama[0]);
  // The counter keeps growing past the end of the list instead of going back to zero: a list of 8
  // texts shows 9 after the repeat.
  EXPECT_EQ(GameFlags::flags.get_int("sms_chat_n_laras_rendah"), int64_t(rendah->size()) + 1);
  // The order is the same in every game.
  EXPECT_EQ(SmsRomantis::urutan("laras|rendah", rendah->size()), SmsRomantis::urutan("laras|rendah", rendah->size()));
  // 5 + 35 = 40 points, exactly where the top tier starts.
  Relationship::tambah("laras", 35);
  const std::vector<std::string>* tinggi = SmsKonten::daftar(SmsKonten::romantis(), "laras", "tinggi");
  const std::string t = SmsRomantis::pesan_berikut("laras");
  EXPECT_NE(std::find(tinggi->begin(), tinggi->end(), t), tinggi->end());
  EXPECT_EQ(SmsRomantis::pesan_berikut("nobody"), "");
}

}  // namespace
}  // namespace padaro
