// Speaker and sender names resolve to villager ids by the table's name rule.
#include <gtest/gtest.h>

#include "villagers/npc_data.hpp"

namespace padaro {
namespace {

TEST(NpcDataTest, NamesMatchExactlyOrAfterATitle) {
  struct Kasus {
    const char* nama;
    const char* id;
  } kasus[] = {
      {"Bu Lala", "bu_lala"}, {"Rani", "rani"},     {"Bu Rani", "rani"},
      {"Pak Joko", "joko"},   {"Joko", ""},         {"rani", ""},
      {"Rani ", ""},          {"Kamu", ""},         {"Narasi", ""},
      {"", ""},               {"Mbak Mei", "mei"},  {"Pak Damar", "pak_damar"},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(NpcData::id_dari_nama(k.nama), k.id) << k.nama;
}

TEST(NpcDataTest, NoPortraitForThePlayerOrStrangers) {
  EXPECT_EQ(NpcData::bustup_untuk_nama("Kamu"), "");
  EXPECT_EQ(NpcData::bustup_untuk_nama("Orang Asing"), "");
}

}  // namespace
}  // namespace padaro
