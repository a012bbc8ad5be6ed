// Villager profiles: one per villager of the table, and dani's police copy after the storyline.
#include <gtest/gtest.h>

#include "core/game_flags.hpp"
#include "engine/utf8_text.hpp"
#include "quests/dani_polisi.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_profil.hpp"

namespace padaro {
namespace {

class NpcProfilTest : public padaro_test::TestGame {};

TEST_F(NpcProfilTest, EveryVillagerHasAFullProfileAndNoOneElse) {
  // Equal sizes together with ada() for each id below leave no room for an extra profile, as long
  // as the ids in URUTAN differ.
  EXPECT_EQ(NpcProfil::DATA().size(), std::size(NpcData::URUTAN));
  for (const char* id : NpcData::URUTAN) {
    ASSERT_TRUE(NpcProfil::ada(id)) << id;
    const eng::Dictionary p = NpcProfil::get_profil(id);
    for (const char* key : NpcProfil::BIDANG) EXPECT_FALSE(p.get_string(key).empty()) << id << "." << key;
    // Counted in characters, not bytes, so a dash such as "—" counts once and not as its three
    // bytes. Both limits below are allowed values.
    const size_t panjang = eng::utf8_length(p.get_string("ringkas"));
    EXPECT_TRUE(panjang >= 76 && panjang <= 167) << id << " " << panjang;
  }
  EXPECT_EQ(NpcProfil::get_profil("kang_cecep").get_string("usia"), "—");
  EXPECT_EQ(NpcProfil::get_profil("rani").get_string("usia"), "28–32 tahun");
  EXPECT_FALSE(NpcProfil::ada("nobody"));
  EXPECT_TRUE(NpcProfil::get_profil("nobody").empty());
}

TEST_F(NpcProfilTest, DaniReadsAsPoliceAfterTheStorylineWithoutChangingTheStoredProfile) {
  // Read before the flag is set, so it holds the original wording. The last check compares it with
  // the stored table after the police reading, which fails if get_profil writes its changes into
  // the table instead of into what it returns.
  const eng::Dictionary hansip = NpcProfil::get_profil("dani");
  EXPECT_EQ(hansip.get_string("julukan"), "Hansip muda");
  EXPECT_EQ(hansip.get_string("peran"), "Hansip / petugas keamanan lingkungan");
  GameFlags::set_flag(DaniPolisi::FLAG);
  const eng::Dictionary polisi = NpcProfil::get_profil("dani");
  EXPECT_EQ(polisi.get_string("julukan"), "Polisi muda");
  EXPECT_EQ(polisi.get_string("peran"), "Polisi / petugas keamanan");
  EXPECT_EQ(polisi.get_string("usia"), hansip.get_string("usia"));
  EXPECT_EQ(polisi.get_string("ringkas"), hansip.get_string("ringkas"));
  EXPECT_EQ(NpcProfil::DATA().get_dictionary("dani"), hansip);
}

}  // namespace
}  // namespace padaro
