/*
 * Checks the player's stored state: flags, bag, name, form of address, outfits, weekly schedule
 * and relationship points. These live in static services shared by the whole process, so the
 * fixture resets them around each test. Flags tie the parts together: one unlocks a bought outfit
 * and another turns the guard's titles into police titles, while acquaintance with a villager
 * decides which name a line of dialogue uses. Several tests also load damaged dictionaries and
 * expect the bad entries to be dropped and the good ones kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "engine/translation_server.hpp"
#include "items/outfit_data.hpp"
#include "quests/dani_polisi.hpp"
#include "stall/daily_report.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using padaro::DaniPolisi;
using padaro::GameFlags;
using padaro::Inventory;
using padaro::OutfitData;
using padaro::PlayerProfile;
using padaro::Relationship;
using Gender = padaro::PlayerProfile::Gender;

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  // Resetting before the test guards against state left by other suites, and resetting after it
  // keeps this test's state from reaching them.
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

TEST_F(ProfileTest, FlagsCountAsPresentWhateverTheirValue) {
  GameFlags::set_flag("a", false);
  GameFlags::set_flag("b", 0);
  GameFlags::set_flag("c");
  EXPECT_TRUE(GameFlags::has("a"));
  EXPECT_TRUE(GameFlags::has("b"));
  // Setting a flag without a value stores true.
  EXPECT_EQ(GameFlags::flags.get("c"), eng::Variant(true));
  EXPECT_FALSE(GameFlags::has("d"));
  GameFlags::reset();
  EXPECT_FALSE(GameFlags::has("a"));
}

TEST_F(ProfileTest, BagCountsRemovalsAndOrder) {
  Inventory::add("kangkung", 2);
  Inventory::add("bandeng");
  // A second addition raises the count to 2 + 1 = 3 but leaves the item at its first place in the
  // order.
  Inventory::add("kangkung");
  Inventory::add("telur", 0);  // nothing to add: no entry either
  Inventory::add("", 3);
  EXPECT_EQ(Inventory::ids(), (std::vector<std::string>{"kangkung", "bandeng"}));
  EXPECT_EQ(Inventory::count("kangkung"), 3);

  EXPECT_FALSE(Inventory::remove("bandeng", 2));  // only 1 held: unchanged
  EXPECT_EQ(Inventory::count("bandeng"), 1);
  EXPECT_TRUE(Inventory::remove("kangkung", 2));
  EXPECT_EQ(Inventory::count("kangkung"), 1);
  // The amount defaults to 1. The count reaches 0 here, so the entry itself disappears from the
  // list of ids.
  EXPECT_TRUE(Inventory::remove("kangkung"));
  EXPECT_EQ(Inventory::ids(), (std::vector<std::string>{"bandeng"}));
  // A negative amount is refused, as subtracting it would add items.
  EXPECT_FALSE(Inventory::remove("bandeng", -1));
  EXPECT_FALSE(Inventory::remove("tidak_ada"));

  // Loading keeps only entries with a non-empty text key and a positive number. The text "3" is
  // not converted, while 2.0 is accepted as 2.
  Inventory::items_dari_dict(eng::Dictionary{
      {"a", 2}, {"b", 0}, {"c", -1}, {"d", "3"}, {5, 1}, {"e", 2.0}, {"", 4}});
  EXPECT_EQ(Inventory::ids(), (std::vector<std::string>{"a", "e"}));
  EXPECT_EQ(Inventory::items_ke_dict(), (eng::Dictionary{{"a", 2}, {"e", 2}}));
}

TEST_F(ProfileTest, NamesAreCleaned) {
  struct Case {
    const char* raw;
    const char* clean;
  };
  // The limit is 12 code points, and spaces are trimmed again after the cut: 11 letters and a
  // space fill the 12 places, then the space goes, leaving 11. The last row splits its literals
  // because a hex escape would otherwise take in the following "A" as another digit.
  const Case cases[] = {
      {"  Budi    Santoso  ", "Budi Santoso"},
      {"      ", ""},
      {"\tSiti\n\r Nur\x01", "Siti Nur"},
      {"Abcdefghijklmnop", "Abcdefghijkl"},
      {"abcdefghijk lmn", "abcdefghijk"},             // the cut lands after the space
      {"Ñandú Ñandú Ñandú", "Ñandú Ñandú"},            // code points, not bytes
      {"\xff" "Ani", "\xef\xbf\xbd" "Ani"},           // invalid bytes repaired
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerProfile::bersihkan_nama(c.raw), c.clean) << c.raw;
}

TEST_F(ProfileTest, VillagersUseTheNameOnlyOnceTheyKnowThePlayer) {
  // The placeholder appears twice to show that each occurrence is replaced.
  const std::string line = "Halo, {panggilan}! {panggilan}?";
  EXPECT_EQ(PlayerProfile::format(line, "bu_lala"), "Halo, Mbak! Mbak?");
  PlayerProfile::panggilan_kustom = "Sari";
  EXPECT_EQ(PlayerProfile::format(line, "bu_lala"), "Halo, Mbak! Mbak?");
  Relationship::kenalan("bu_lala");
  EXPECT_EQ(PlayerProfile::format(line, "bu_lala"), "Halo, Sari! Sari?");
  // Without a villager id there is nobody who could know the player, so the general form is used.
  EXPECT_EQ(PlayerProfile::format(line), "Halo, Mbak! Mbak?");
  Relationship::tambah("jamal", 1);  // points alone make an acquaintance
  EXPECT_EQ(PlayerProfile::panggilan_untuk("jamal"), "Sari");
  GameFlags::set_flag("kenal_orang_asing");
  EXPECT_EQ(PlayerProfile::panggilan_untuk("orang_asing"), "Mbak");  // not a villager
  PlayerProfile::gender = Gender::COWOK;
  // Rani has not met the player, so she uses the general form, which follows the new gender.
  EXPECT_EQ(PlayerProfile::panggilan_untuk("rani"), "Mas");

  // A name that looks like the placeholder must come out as it is: inserted text is not searched
  // again, which could otherwise go on without end.
  PlayerProfile::panggilan_kustom = "{panggilan}";
  EXPECT_EQ(PlayerProfile::format("Hai {panggilan}", "bu_lala"), "Hai {panggilan}");

  // The promotion depends on the flag being present, so even the value false turns it on. The
  // formatter applies the police wording to its result.
  GameFlags::set_flag(DaniPolisi::FLAG, false);
  EXPECT_EQ(PlayerProfile::format("Pak Hansip dan para hansip"), "Pak Polisi dan para polisi");

  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  // The gender is still male, whose untranslated form is "Mas", so a different word shows that the
  // catalog was used.
  EXPECT_NE(PlayerProfile::sebutan_umum(), "Mas");
}

TEST_F(ProfileTest, PoliceRewriteOfTheGuardWords) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Only whole words change, so "guardian" and "safeguard" stay. The phrases "on guard" and "guard
  // duty" stay too, but "on neighborhood guard" changes because another word stands between. A
  // capitalised "Guard" is kept as a name unless "Mr." comes before it.
  const Case cases[] = {
      {"the neighborhood guards", "the police officers"},
      {"the guard's post", "the police officer's post"},
      {"stay on guard", "stay on guard"},
      {"guard duty", "guard duty"},
      {"a guardian", "a guardian"},
      {"safeguard", "safeguard"},
      {"Guard Dani", "Guard Dani"},
      {"on neighborhood guard", "on neighborhood police officer"},
      {"Mr. Guard waves", "Officer waves"},
      {"guards, guard.", "police officers, police officer."},
      {"a watchman and the watchman", "a police officer and the police officer"},
      {"Hansip Dani", "Polisi Dani"},
      {"", ""},
  };
  // The same table runs first without the flag, when each text must come back unchanged.
  for (const Case& c : cases) EXPECT_EQ(DaniPolisi::ubah(c.before), c.before);  // not promoted
  EXPECT_EQ(DaniPolisi::julukan(), "Hansip muda");
  GameFlags::set_flag(DaniPolisi::FLAG);
  for (const Case& c : cases) EXPECT_EQ(DaniPolisi::ubah(c.before), c.after) << c.before;
  EXPECT_EQ(DaniPolisi::julukan(), "Polisi muda");
  EXPECT_EQ(DaniPolisi::peran(), "Polisi / petugas keamanan");
}

TEST_F(ProfileTest, OutfitsAndTheWeeklySchedule) {
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_biasa");
  PlayerProfile::set_outfit("cewe_outfit1");  // a standard outfit never bought
  EXPECT_EQ(PlayerProfile::outfit_cewek, "cewe_outfit1");
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_biasa");
  GameFlags::set_flag(OutfitData::flag_beli("cewe_outfit1"));
  // The earlier choice was stored although it was not owned, so the purchase flag alone brings it
  // into effect without choosing again.
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_outfit1");
  PlayerProfile::set_outfit("cowo_premium2");  // the other gender's: stored for that gender
  EXPECT_EQ(PlayerProfile::outfit_cowok, "cowo_premium2");
  EXPECT_EQ(PlayerProfile::outfit_cewek, "cewe_outfit1");
  PlayerProfile::set_outfit("tidak_ada");
  EXPECT_EQ(PlayerProfile::outfit_cewek, "cewe_outfit1");

  // Days run from 0 to 6, so 7 is the first one refused.
  EXPECT_FALSE(PlayerProfile::set_jadwal(7, "cewe_premium1"));
  EXPECT_FALSE(PlayerProfile::set_jadwal(0, "cowo_premium1"));  // other gender
  EXPECT_FALSE(PlayerProfile::set_jadwal(0, "cewe_outfit2"));   // not owned
  EXPECT_FALSE(PlayerProfile::set_jadwal(0, "tidak_ada"));
  // The premium outfit is accepted without a purchase flag, unlike the standard one refused above.
  EXPECT_TRUE(PlayerProfile::set_jadwal(2, "cewe_premium1"));
  EXPECT_TRUE(PlayerProfile::set_jadwal(3, "cewe_outfit1"));
  // The result is true only if the worn outfit really changes, which is why the same day gives
  // false the second time.
  EXPECT_TRUE(PlayerProfile::terapkan_jadwal(2));
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_premium1");
  EXPECT_FALSE(PlayerProfile::terapkan_jadwal(2));  // already worn
  EXPECT_FALSE(PlayerProfile::terapkan_jadwal(4));  // nothing scheduled
  // An empty id clears the day.
  EXPECT_TRUE(PlayerProfile::set_jadwal(2, ""));
  EXPECT_EQ(PlayerProfile::jadwal_hari(2), "");

  PlayerProfile::jadwal_dari_dict(eng::Dictionary{
      {"cowok", eng::Array{"cewe_premium1", "cowo_premium1", 5, "x", "cowo_biasa", "", "",
                           "cowo_premium3"}},
      {"cewek", "bukan daftar"}});
  // Of the eight loaded entries, the other gender's outfit, the number and the unknown id become
  // empty days, and the eighth is beyond the week. The valid ones keep their positions.
  EXPECT_EQ(PlayerProfile::jadwal_cowok,
            (PlayerProfile::Jadwal{"", "cowo_premium1", "", "", "cowo_biasa", "", ""}));
  // A value that is not a list leaves that gender's whole week empty.
  EXPECT_EQ(PlayerProfile::jadwal_cewek, PlayerProfile::Jadwal{});
  PlayerProfile::gender = Gender::COWOK;
  EXPECT_EQ(PlayerProfile::jadwal_hari(1), "cowo_premium1");
  eng::Dictionary saved = PlayerProfile::jadwal_ke_dict();
  PlayerProfile::jadwal_dari_dict(saved);
  EXPECT_EQ(PlayerProfile::jadwal_ke_dict(), saved);

  // The basic outfit uses the folder without a suffix, while the others carry their full id in
  // both folder and file name.
  EXPECT_EQ(OutfitData::frames_path("cowo_biasa"),
            "assets/characters/karakter_cowo/karakter_cowo_frames");
  EXPECT_EQ(OutfitData::frames_path("cewe_outfit1"),
            "assets/characters/karakter_cewe_outfit1/karakter_cewe_outfit1_frames");
  EXPECT_EQ(OutfitData::frames_path("x"), "");
  EXPECT_EQ(OutfitData::untuk_gender(Gender::COWOK).size(), 7u);
}

TEST_F(ProfileTest, RelationshipPointsStayInRangeAndLoadTypeChecked) {
  Relationship::tambah("bu_lala", 98);
  // 98 + 5 stops at 100, so only 2 points are really added, and the day's report below shows 98 +
  // 2 = 100.
  Relationship::tambah("bu_lala", 5);
  EXPECT_EQ(Relationship::get_poin("bu_lala"), 100);
  EXPECT_EQ(Relationship::level("bu_lala"), 10);
  Relationship::tambah("mei", 39);
  // A level is ten points, rounded down: 39 gives 3.
  EXPECT_EQ(Relationship::level("mei"), 3);
  Relationship::tambah("jamal", -2);  // at 0: no change made
  EXPECT_FALSE(Relationship::sudah_kenal("jamal"));
  // The day's report hears of the changes really made only.
  EXPECT_EQ(padaro::DailyReport::relasi,
            (std::vector<std::pair<std::string, int64_t>>{{"bu_lala", 100}, {"mei", 39}}));

  eng::Dictionary saved = Relationship::to_dict();
  Relationship::from_dict(saved);
  EXPECT_EQ(Relationship::to_dict(), saved);

  // Points are brought into range, 250 to 100 and -5 to 0, and text counts as 0. A section of the
  // wrong type loads as empty, and an unknown taste such as "entah" is dropped without losing its
  // neighbour.
  Relationship::from_dict(eng::Dictionary{
      {"poin", eng::Dictionary{{"rani", 250}, {"dani", "x"}, {"tirto", -5}}},
      {"ngobrol", eng::Array{}},
      {"terungkap", eng::Dictionary{{"rani", eng::Dictionary{{"hadiah_syal", "suka"},
                                                             {"hadiah_peci", "entah"}}},
                                    {"dani", 3}}}});
  EXPECT_EQ(Relationship::get_poin("rani"), 100);
  EXPECT_EQ(Relationship::get_poin("tirto"), 0);
  EXPECT_EQ(Relationship::get_poin("dani"), 0);
  EXPECT_TRUE(Relationship::hari_ngobrol.empty());
  // The size is asserted first because the indexing below would insert a missing villager instead
  // of failing.
  ASSERT_EQ(Relationship::selera_terungkap.size(), 1u);
  EXPECT_EQ(Relationship::selera_terungkap["rani"].size(), 1u);
}

}  // namespace
