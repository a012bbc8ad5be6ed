/*
 * Checks the chatter villagers send by chance: on which days one may go out, which villager and
 * tier can be picked, and how texts are used up before they repeat. harian() rolls for the day and
 * notes a sending in the sms_acak_hari flag, from which the next gap is measured. kandidat() lists
 * the possible pairs from friendship points and the player's gender, and pilih_teks() remembers
 * used texts in sms_acak_dipakai. All of this is shared state, so a test sets day, points and
 * gender before it calls them.
 */
#include "phone/sms_acak.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "phone/sms_inbox.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

namespace padaro {
namespace {

using Entri = std::pair<std::string, std::string>;

class SmsAcakTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    root()->make_child<SmsInbox>();
    step();
  }
  // Rolls the day until the 10 % chance comes up (the generator is seeded by the fixture).
  bool kirim_hari_ini() {
    // At 10 % a roll, 500 misses in a row have a chance of about 1 in 10^23, so false here means
    // that the day is closed and not that luck was bad.
    for (int i = 0; i < 500; ++i) {
      if (SmsAcak::harian()) return true;
    }
    return false;
  }
  GameCalendar* cal = nullptr;
};

TEST_F(SmsAcakTest, ChatterWaitsForDayThreeAndKeepsTwoDaysApart) {
  Relationship::tambah("bu_lala", 12);
  cal->day = 2;
  EXPECT_FALSE(kirim_hari_ini());
  EXPECT_FALSE(GameFlags::has("sms_acak_hari"));
  cal->day = 3;
  ASSERT_TRUE(kirim_hari_ini());
  EXPECT_EQ(GameFlags::flags.get_int("sms_acak_hari"), 3);
  EXPECT_FALSE(kirim_hari_ini()) << "one a day";
  // The gap counts from the sending on day 3: day 4 is one day later and refused, day 5 is two
  // days later and allowed.
  cal->day = 4;
  EXPECT_FALSE(kirim_hari_ini());
  cal->day = 5;
  EXPECT_TRUE(kirim_hari_ini());
  const eng::Dictionary m = SmsInbox::pesan[0].as_dictionary();
  EXPECT_EQ(m.get_string("dari"), "Bu Lala");
  EXPECT_EQ(m.get_string("npc"), "bu_lala");
  EXPECT_EQ(m.get_string("tier"), "biasa");
  // The default is true, so a record that lacks the key fails as well.
  EXPECT_FALSE(m.get_bool("romantis", true));
}

TEST_F(SmsAcakTest, TiersOpenByPointsAndRomanceByGender) {
  // The points sit on different steps: 45 opens all three tiers, 30 opens biasa and dekat, and 9
  // opens none, so mei is in neither list.
  Relationship::tambah("rani", 45);
  Relationship::tambah("kang_cecep", 30);
  Relationship::tambah("mei", 9);
  Relationship::kenalan("jamal");  // known, 0 points: nothing yet
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  // Romantis stands in the list three times, so an even draw would give it 3 of the 7 places.
  const std::vector<Entri> cowok = {{"kang_cecep", "biasa"}, {"kang_cecep", "dekat"}, {"rani", "biasa"},
                                    {"rani", "dekat"},       {"rani", "romantis"},   {"rani", "romantis"},
                                    {"rani", "romantis"}};
  EXPECT_EQ(SmsAcak::kandidat(), cowok);
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  const std::vector<Entri> cewek = {{"kang_cecep", "biasa"}, {"kang_cecep", "dekat"}, {"rani", "biasa"}, {"rani", "dekat"}};
  EXPECT_EQ(SmsAcak::kandidat(), cewek);
}

TEST_F(SmsAcakTest, AListIsSentThroughBeforeItRepeatsWhileOthersKeepTheirPlace) {
  const std::string dekat = SmsAcak::pilih_teks("bu_lala", "dekat");
  std::set<std::string> putaran;
  // Three picks giving three different texts show that none repeats within a pass.
  for (int i = 0; i < 3; ++i) putaran.insert(SmsAcak::pilih_teks("bu_lala", "biasa"));
  EXPECT_EQ(putaran.size(), 3u);
  SmsAcak::pilih_teks("bu_lala", "biasa");  // a new pass
  const eng::Array dipakai = GameFlags::flags.get_array("sms_acak_dipakai");
  // The fourth biasa pick clears only the biasa keys of bu_lala before adding its own, so 1 + 1
  // keys remain; the dekat text picked at the start still counts as used.
  EXPECT_EQ(dipakai.size(), 2u) << "one biasa key of the new pass and the dekat key";
  EXPECT_NE(SmsAcak::pilih_teks("bu_lala", "dekat"), dekat);
  EXPECT_EQ(SmsAcak::pilih_teks("nobody", "biasa"), "");
}

}  // namespace
}  // namespace padaro
