// Friendship that grows once a day: talks and gifts by the calendar's day, gift points by the
// villager's tastes and birthday, and the tastes a gift teaches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_calendar.hpp"
#include "stall/daily_report.hpp"
#include "stall/nasi_bungkus.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

namespace padaro {
namespace {

using Report = std::vector<std::pair<std::string, int64_t>>;

// Each test gets its own calendar under the root. Talks and gifts take their day from it, so
// moving the date is enough to make a villager ready for another gift.
class RelationshipTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = root()->make_child<GameCalendar>();
  }
  // Writes the fields directly, so the date jumps without sleeping; phase and year stay as they
  // were.
  void pada(Season musim, int hari) {
    cal->season = musim;
    cal->day = hari;
  }
  GameCalendar* cal = nullptr;
};

TEST_F(RelationshipTest, GiftPointsAreCutAtTheBoundsAndOnlyRealChangesAreReported) {
  // 98 leaves room for 2 points, less than a liked gift brings, so the total stops at 100 and the
  // report must say 2.
  Relationship::tambah("bu_lala", 98);
  // Emptied so that the comparison below sees the gifts' entries alone.
  DailyReport::relasi.clear();
  EXPECT_EQ(Relationship::hadiah("bu_lala", "bandeng"), "suka");
  EXPECT_EQ(Relationship::get_poin("bu_lala"), 100);
  EXPECT_EQ(DailyReport::relasi, (Report{{"bu_lala", 2}}));

  // mei starts at 0, so a disliked gift cannot lower her points; nothing changed, and the report
  // keeps its single entry.
  EXPECT_EQ(Relationship::hadiah("mei", "sambal_hijau"), "tidak_suka");
  EXPECT_EQ(Relationship::get_poin("mei"), 0);
  EXPECT_EQ(DailyReport::relasi, (Report{{"bu_lala", 2}}));
}

TEST_F(RelationshipTest, TalksAndGiftsCountOncePerDayAcrossASaveAndLoad) {
  pada(Season::PANAS, 3);
  EXPECT_TRUE(Relationship::ngobrol("rani"));
  EXPECT_FALSE(Relationship::ngobrol("rani"));
  EXPECT_EQ(Relationship::hadiah("rani", "hadiah_syal"), "normal");
  EXPECT_TRUE(Relationship::sudah_dikasih_hadiah("rani"));

  // The days of the last talk and gift must pass through the dictionary with the points, or a
  // reload would allow a second round on day 3.
  Relationship::from_dict(Relationship::to_dict());
  EXPECT_FALSE(Relationship::ngobrol("rani"));
  // An empty result means the gift was refused: no points are added and, as checked below, no
  // taste is learned.
  EXPECT_EQ(Relationship::hadiah("rani", "hadiah_buket_bunga"), "");
  EXPECT_EQ(Relationship::get_poin("rani"), 1 + 2);
  EXPECT_FALSE(Relationship::selera_diketahui("rani", "hadiah_buket_bunga"));

  pada(Season::PANAS, 4);
  EXPECT_FALSE(Relationship::sudah_dikasih_hadiah("rani"));
  EXPECT_TRUE(Relationship::ngobrol("rani"));
  EXPECT_EQ(Relationship::hadiah("rani", "hadiah_buket_bunga"), "suka");
  EXPECT_EQ(Relationship::get_poin("rani"), 3 + 1 + 10);
}

// The nobody rows pin the fallback: 5 for a liked gift, and 3 for a reaction the table does not
// know.
TEST_F(RelationshipTest, BirthdaysDoubleLikedAndNormalGiftsButNeverDislikedOnes) {
  struct Kasus {
    const char* npc;
    const char* rasa;
    int64_t biasa, ultah;
  } kasus[] = {
      {"joko", "suka", 5, 10},  {"joko", "normal", 3, 6},       {"joko", "tidak_suka", -2, -2},
      {"rani", "suka", 10, 20}, {"rani", "normal", 2, 4},       {"rani", "tidak_suka", -3, -3},
      {"nobody", "suka", 5, 5}, {"nobody", "entah", 3, 3},
  };
  for (const Kasus& k : kasus) {
    pada(Season::PANAS, 1);
    EXPECT_EQ(Relationship::poin_hadiah(k.npc, k.rasa), k.biasa) << k.npc << " " << k.rasa;
  }
  // Row order matters: the date stays where the last match put it, so the nobody rows run on
  // rani's birthday and must still give the plain points.
  for (const Kasus& k : kasus) {
    if (std::string(k.npc) == "joko") pada(Season::PANAS, 24);
    if (std::string(k.npc) == "rani") pada(Season::CERAH, 11);
    EXPECT_EQ(Relationship::poin_hadiah(k.npc, k.rasa), k.ultah) << k.npc << " " << k.rasa << " on the birthday";
  }
}

TEST_F(RelationshipTest, AMixedPackIsNormalAndTeachesBothTastesOnce) {
  const std::string pack = NasiBungkus::buat_id({"nasi", "ayam", "kangkung", "telur"});
  // One liked and one disliked ingredient cancel out to a normal gift.
  EXPECT_EQ(Relationship::hadiah("jamal", pack), "normal");
  EXPECT_EQ(Relationship::get_poin("jamal"), 2);
  EXPECT_TRUE(Relationship::selera_diketahui("jamal", "ayam"));
  EXPECT_TRUE(Relationship::selera_diketahui("jamal", "kangkung"));
  EXPECT_FALSE(Relationship::selera_diketahui("jamal", "telur"));  // neutral: nothing to learn
  EXPECT_EQ(Relationship::selera_terungkap["jamal"],
            (std::map<std::string, std::string>{{"ayam", "suka"}, {"kangkung", "tidak_suka"}}));

  // True means something new was learned. A known taste, a pack of known tastes and an unknown
  // villager all give false, and the latter must not gain an entry in the map.
  EXPECT_FALSE(Relationship::ungkap_selera("jamal", "ayam"));
  EXPECT_FALSE(Relationship::ungkap_selera("jamal", pack));
  EXPECT_FALSE(Relationship::ungkap_selera("jamal", "hadiah_syal"));
  EXPECT_FALSE(Relationship::ungkap_selera("nobody", "ayam"));
  EXPECT_EQ(Relationship::selera_terungkap.size(), 1u);
  EXPECT_TRUE(Relationship::ungkap_selera("jamal", "hadiah_puzzle"));
}

TEST_F(RelationshipTest, WithoutACalendarTodayIsDayOne) {
  // Removal is deferred, so a frame must run before the calendar is really gone.
  cal->queue_free();
  step();
  EXPECT_TRUE(Relationship::ngobrol("mei"));
  EXPECT_EQ(Relationship::hari_ngobrol["mei"], 1);
}

}  // namespace
}  // namespace padaro
